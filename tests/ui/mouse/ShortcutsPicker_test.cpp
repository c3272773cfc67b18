/*
 * Tests the shortcuts picker against a harness that plays both the source of shortcut names and
 * the owner receiving the choice. A test asks the picker to load, runs the event loop so the load
 * can finish, then compares the field text, the menu entries and the recorded choices. The read
 * counter shows whether a load reached the source: a successful list is kept, a failed one is
 * asked for again.
 */
#include "ui/mouse/ActionEditors.h"

#include "core_kit/Error.h"
#include "support/LogWatch.h"

#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class ShortcutsListFailure final : public Error {
public:
    QString localizedDescription() const override { return QStringLiteral("no shortcuts tool"); }
};

struct ShortcutsPickerHarness final : ActionEditorChoices {
    QStringList names;
    bool fail = false;
    int reads = 0;
    std::vector<QString> selected;
    std::vector<ApplicationChoice> launchableApplications() override { return {}; }
    std::optional<QString> systemActionUnavailableReason(SystemSettingType) override { return std::nullopt; }
    std::optional<QString> shortcutsUnavailableReason() override { return std::nullopt; }
    QCoro::Task<QStringList> listShortcuts() override {
        ++reads;
        // The co_return below makes this a coroutine, so the exception is stored in the returned
        // task and surfaces where the task is awaited, not at the call.
        if (fail) throw ShortcutsListFailure();
        co_return names;
    }
    QStringList menuTexts(ShortcutsPickerView& picker) {
        QStringList texts;
        // A checked entry gets a trailing mark, so one list comparison covers names, order and
        // selection.
        for (QAction* action : picker.menu()->actions())
            texts << action->text() + (action->isChecked() ? "✓" : "");
        return texts;
    }
};

TEST(ShortcutsPicker, AnEmptyChoiceTakesTheFirstListedNameOnce) {
    ShortcutsPickerHarness h;
    h.names = {"Alpha", "Beta"};
    // The callback only records the name and never hands it back through setShortcutName, so the
    // picker's own choice stays empty.
    ShortcutsPickerView picker(
        {}, [&](const QString& name) { h.selected.push_back(name); }, h);
    picker.loadShortcutsIfNeeded();
    QCoreApplication::processEvents();
    EXPECT_EQ(h.selected, std::vector<QString>{"Alpha"});
    EXPECT_EQ(picker.fieldText(), "Alpha");
    EXPECT_EQ(h.menuTexts(picker), (QStringList{"Alpha", "Beta"})); // the owner kept the name empty: no mark
    picker.setShortcutName("Beta");
    EXPECT_EQ(h.menuTexts(picker), (QStringList{"Alpha", "Beta✓"}));
    picker.loadShortcutsIfNeeded();
    EXPECT_EQ(h.reads, 1); // read once per picker
}

TEST(ShortcutsPicker, AFailedListingIsLoggedShowsNothingFoundAndIsReadAgain) {
    ShortcutsPickerHarness h;
    h.fail = true;
    velmora::testing::LogWatch watch;
    ShortcutsPickerView picker(
        QStringLiteral("Gone"), [&](const QString& name) { h.selected.push_back(name); }, h);
    picker.loadShortcutsIfNeeded();
    QCoreApplication::processEvents();
    EXPECT_FALSE(picker.hasLoaded());
    EXPECT_FALSE(picker.isLoading());
    EXPECT_EQ(picker.fieldText(), "Gone"); // a chosen name that is not listed still shows
    EXPECT_EQ(h.menuTexts(picker), QStringList{"No shortcuts found"});
    EXPECT_TRUE(watch.contains("shortcuts list 失败：no shortcuts tool"));
    h.fail = false;
    picker.loadShortcutsIfNeeded();
    QCoreApplication::processEvents();
    EXPECT_EQ(h.reads, 2);
    EXPECT_TRUE(h.selected.empty()); // a name was chosen already
}

} // namespace
