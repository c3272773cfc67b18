/*
 * Checks that the application chooser's menu lists the current applications, grouped as running or
 * installed, and stays up to date while it is open. The field pulls its entries from a callback
 * over the fixture's list, and the simulated workspace supplies the notice that makes an open menu
 * read that list again. A test therefore changes the list first and then the workspace. Observer
 * counts show that the menu listens to the workspace only between opening and closing.
 */
#include "ui/kit/ApplicationChooserField.h"

#include "platform/Platform.h"
#include "platform/sim/SimWorkspace.h"
#include "ui/kit/KitText.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// The field over a list the test changes, as the desktop's applications start and end; the
// desktop's window-list notice comes from the simulated workspace.
struct ChooserFixture : ::testing::Test {
    // The cast is to a reference, so a platform without the simulated workspace throws here and
    // does not run on with a null pointer.
    SimWorkspace& workspace = dynamic_cast<SimWorkspace&>(*Platform::current().workspace);
    std::vector<ApplicationChoice> choices{{"org.example.Mail", "Mail", {}, true},
                                           {"org.example.Editor", "Editor", "/apps/editor.desktop", false}};
    std::vector<ApplicationChoice> chosen;
    // Declared after both lists, so the field is destroyed before the vectors its callbacks use.
    ApplicationChooserField field{QString(), [this] { return choices; },
                                  [this](const ApplicationChoice& choice) { chosen.push_back(choice); }};

    // Group headings are actions too, so their texts appear in the result beside the applications.
    QStringList entries() const {
        QStringList texts;
        for (QAction* action : field.menu()->actions())
            texts << action->text();
        return texts;
    }
    // What the menu shows while it is open, after the desktop said that its windows changed.
    QStringList entriesWhileOpenAfter(const std::function<void()>& change) {
        QStringList seen;
        // exec() blocks, so the change is queued beforehand and runs inside the menu's own event
        // loop. Capturing locals by reference works because exec() returns only after the callback
        // has closed the menu.
        QTimer::singleShot(0, field.menu(), [&] {
            change();
            seen = entries();
            field.menu()->close();
        });
        field.menu()->exec();
        return seen;
    }
    // The workspace belongs to the shared platform and outlives the fixture, so the running list
    // is emptied for the next test.
    ~ChooserFixture() override { workspace.setRunning({}); }
};

TEST_F(ChooserFixture, TheOpenMenuFollowsApplicationsStartingAndEnding) {
    EXPECT_EQ(entries(), (QStringList{"Running", "Mail", "Installed", "Editor"}));
    const std::vector<std::pair<std::vector<ApplicationChoice>, QStringList>> cases = {
        // one starts
        {{{"org.example.Mail", "Mail", {}, true},
          {"org.example.Term", "Terminal", {}, true},
          {"org.example.Editor", "Editor", "/apps/editor.desktop", false}},
         {"Running", "Mail", "Terminal", "Installed", "Editor"}},
        // an installed one starts: it moves up
        {{{"org.example.Editor", "Editor", "/apps/editor.desktop", true},
          {"org.example.Mail", "Mail", {}, true}},
         {"Running", "Editor", "Mail"}},
        // every one ends
        {{}, {menuEntryText(QStringLiteral("No applications found"))}},
    };
    for (const auto& [next, expected] : cases) {
        // The copy into next is needed because lambdas cannot capture structured bindings before
        // C++20.
        const QStringList seen = entriesWhileOpenAfter([&, next = next] {
            choices = next;
            // The name given here matches no entry: the menu's texts come from choices, and this
            // call only raises the notice.
            workspace.setRunning({QStringLiteral("changed")});
        });
        EXPECT_EQ(seen, expected);
    }
    EXPECT_EQ(workspace.runningObserverCount(), 0u); // a closed menu follows nothing
}

TEST_F(ChooserFixture, AChoiceMadeAfterAChangeIsTheNewEntry) {
    entriesWhileOpenAfter([&] {
        choices = {{"org.example.Term", "Terminal", {}, true}};
        workspace.setRunning({QStringLiteral("org.example.Term")});
    });
    QAction* terminal = nullptr;
    for (QAction* action : field.menu()->actions())
        if (action->text() == "Terminal") terminal = action;
    ASSERT_TRUE(terminal);
    terminal->trigger();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], (ApplicationChoice{"org.example.Term", "Terminal", {}, true}));
}

TEST_F(ChooserFixture, OpeningReadsTheApplicationsAgainAndFollowsOnlyWhileOpen) {
    choices = {{"org.example.Term", "Terminal", {}, true}};
    // The list changed with no notice from the workspace, so the new entry can only come from the
    // read made on opening.
    EXPECT_EQ(entriesWhileOpenAfter([] {}), (QStringList{"Running", "Terminal"}));
    std::size_t whileOpen = 0;
    {
        ApplicationChooserField other(
            QString(), [this] { return choices; }, [](const ApplicationChoice&) {});
        QTimer::singleShot(0, other.menu(), [&] {
            whileOpen = workspace.runningObserverCount();
            other.menu()->close();
        });
        other.menu()->exec();
    }
    EXPECT_EQ(whileOpen, 1u);
    EXPECT_EQ(workspace.runningObserverCount(), 0u);
}

} // namespace
