#include "ActionTestSupport.h"

#include "actions/ApplicationResolver.h"
#include "actions/OpenApplicationAction.h"
#include "core/DesktopEntry.h"
#include "core/DesktopEntryIndex.h"
#include "core/DiagnosticStores.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/sim/SimWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::test;

namespace {

// A private XDG data folder with a few installed applications, a program and a document.
class OpenApplication : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("share/applications/vendor"));
        ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
        editor = root.filePath("bin/editor");
        writeFile(editor, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(root.filePath("notes.txt"), "not a program\n");
        writeEntry("org.example.Editor.desktop", "Type=Application\nName=Example Editor\nName[de]=Beispiel\n"
                                                 "Exec=" +
                                                     editor + " --new-window %U\nPath=" + root.path() + "\n");
        writeEntry("vendor/viewer.desktop", "Type=Application\nName=Viewer\nIcon=viewer-icon\n"
                                            "Exec=\"" +
                                                editor + "\" %i --title=%c --from %k \"100%%\" %f\n");
        writeEntry("hidden.desktop", "Type=Application\nName=Hidden\nHidden=true\nExec=" + editor + "\n");
        writeEntry("gone.desktop",
                   "Type=Application\nName=Gone\nTryExec=/nonexistent/gone\nExec=" + editor + "\n");
        writeEntry("link.desktop", "Type=Link\nName=Homepage\nURL=https://example.com\n");
    }

    void writeFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void writeEntry(const QString& relative, const QString& body) {
        writeFile(root.filePath("share/applications/" + relative), ("[Desktop Entry]\n" + body).toUtf8());
    }
    DesktopEntryIndex index() const { return DesktopEntryIndex({root.filePath("share")}); }

    QTemporaryDir root;
    QString editor;
};

TEST_F(OpenApplication, StoredValuesResolveToInstalledEntriesOrAreRefused) {
    using Status = ApplicationResolver::Resolution::Status;
    const QString viewerEntry = root.filePath("share/applications/vendor/viewer.desktop");
    struct Case {
        const char* name;
        QString path, appName;
        Status status;
        QString entryId;
        QStringList arguments;
    };
    const QStringList editorArgs{"--new-window"};
    const QStringList viewerArgs{"--icon", "viewer-icon", "--title=Viewer", "--from", viewerEntry, "100%"};
    const std::vector<Case> cases = {
        {"desktop-file id", "org.example.Editor", "", Status::found, "org.example.Editor.desktop",
         editorArgs},
        {"id with its suffix", "org.example.Editor.desktop", "", Status::found, "org.example.Editor.desktop",
         editorArgs},
        {"id of a subfolder entry", "vendor-viewer", "", Status::found, "vendor-viewer.desktop", viewerArgs},
        {"entry file itself", viewerEntry, "", Status::found, viewerEntry, viewerArgs},
        {"name", "/Applications/Editor.app", "example editor", Status::found, "org.example.Editor.desktop",
         editorArgs},
        {"name of a Mac bundle path", "/Applications/Viewer.app", "", Status::found, "vendor-viewer.desktop",
         viewerArgs},
        {"path of the executable", editor, "", Status::found, "org.example.Editor.desktop", editorArgs},
        {"text file", root.filePath("notes.txt"), "Notes", Status::notAnApplication, "", {}},
        {"folder", root.path(), "Example Editor", Status::notAnApplication, "", {}},
        {"entry file of a link",
         root.filePath("share/applications/link.desktop"),
         "",
         Status::notAnApplication,
         "",
         {}},
        {"hidden entry", "hidden", "Hidden", Status::notFound, "", {}},
        {"entry whose TryExec is missing", "gone", "Gone", Status::notFound, "", {}},
        {"nothing installed", "org.example.Missing", "Missing", Status::notFound, "", {}},
        {"nothing stored", "", "", Status::notFound, "", {}},
    };
    const auto applications = index();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = ApplicationResolver(applications).resolve(c.path, c.appName);
        EXPECT_EQ(found.status, c.status);
        if (c.status != Status::found) {
            EXPECT_FALSE(found.detail.isEmpty());
            continue;
        }
        EXPECT_EQ(found.entryId, c.entryId);
        EXPECT_EQ(found.program, editor);
        EXPECT_EQ(found.arguments, c.arguments);
    }
}

TEST_F(OpenApplication, LaunchStartsTheProgramOrThrowsWithoutLaunching) {
    const auto applications = index();
    SimWorkspace workspace;
    struct Case {
        const char* name;
        QString path;
        std::optional<ActionError::Code> error;
    };
    for (const auto& c : std::vector<Case>{
             {"installed", "org.example.Editor", std::nullopt},
             {"document", root.filePath("notes.txt"), ActionError::Code::notPerformed},
             {"not installed", "org.example.Missing", ActionError::Code::applicationNotFound}}) {
        SCOPED_TRACE(c.name);
        workspace.launches.clear();
        workspace.openRequests.clear();
        std::optional<ActionError::Code> thrown;
        try {
            OpenApplicationAction::launch(c.path, "Notes", workspace, applications);
        } catch (const ActionError& error) {
            thrown = error.code();
        }
        EXPECT_EQ(thrown, c.error);
        EXPECT_EQ(workspace.launches.size(), c.error ? 0u : 1u);
        EXPECT_TRUE(workspace.openRequests.isEmpty()) << "never handed to a file opener";
    }
    ASSERT_EQ(workspace.launches.size(), 0u);
    OpenApplicationAction::launch("org.example.Editor", "Editor", workspace, applications);
    ASSERT_EQ(workspace.launches.size(), 1u);
    EXPECT_EQ(workspace.launches[0], (SimWorkspace::Launch{editor, {"--new-window"}, root.path()}));

    // The program does not start: not found, logged.
    workspace.launchSucceeds = false;
    EXPECT_THROW(OpenApplicationAction::launch("org.example.Editor", "Notes", workspace, applications),
                 ActionError);
    EXPECT_TRUE(DiagnosticLogStore::shared().lines(1).value(0).contains("Failed to open: Notes"));
}

TEST(OpenApplicationActionModel, NameIconAndValidity) {
    const OpenApplicationAction action("org.example.Notes", "Notes");
    EXPECT_EQ(action.displayName(), "Open Notes");
    EXPECT_EQ(action.icon(), "app.badge");
    EXPECT_TRUE(action.isValid());
    EXPECT_FALSE(OpenApplicationAction("", "Notes").isValid());
}

TEST(DesktopExec, WordsFollowTheQuotingRules) {
    struct Case {
        const char* exec;
        std::optional<QStringList> words;
    };
    const std::vector<Case> cases = {
        {"editor --new-window %U", QStringList{"editor", "--new-window", "%U"}},
        {"  spaced   words  ", QStringList{"spaced", "words"}},
        {R"("/opt/My App/run" "a b" c)", QStringList{"/opt/My App/run", "a b", "c"}},
        {R"(run "say \"hi\"" "\$HOME" "back\\slash")",
         QStringList{"run", "say \"hi\"", "$HOME", "back\\slash"}},
        {R"(run "unterminated)", std::nullopt},
        {"   ", std::nullopt},
        {"run ; rm -rf ~", QStringList{"run", ";", "rm", "-rf", "~"}}, // words, never a shell line
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitDesktopExec(QString::fromUtf8(c.exec)), c.words) << c.exec;
}

TEST(DesktopEntryFile, MainGroupOnlyUnlocalisedAndUnescaped) {
    const auto entry =
        DesktopEntry::parse("# comment\n[Desktop Action new]\nExec=other\n"
                            "[Desktop Entry]\nType=Application\nName=Two\\sWords\nName[fr]=Deux\n"
                            "Exec=run\nComment=a\\nb\n[Desktop Action x]\nName=Later\n",
                            "/x.desktop");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value("Name"), "Two Words");
    EXPECT_EQ(entry->value("Exec"), "run");
    EXPECT_EQ(entry->value("Comment"), "a\nb");
    EXPECT_TRUE(entry->isApplication());
    EXPECT_FALSE(DesktopEntry::parse("[Other]\nName=x\n"));
    EXPECT_FALSE(DesktopEntry::parse("\x01\x02 garbage"));
    EXPECT_FALSE(DesktopEntry::parse("[Desktop Entry]\nType=Application\nName=NoExec\n")->isApplication());
}

// The real workspace starts the program itself, with its arguments as they are.
TEST_F(OpenApplication, LinuxWorkspaceStartsTheProgramDetachedWithoutAShell) {
    const QString out = root.filePath("args.txt");
    const QString program = root.filePath("bin/record");
    writeFile(program,
              ("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out + ".tmp' && mv '" + out + ".tmp' '" + out + "'\n")
                  .toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    LinuxWorkspace workspace;
    EXPECT_FALSE(workspace.launchApplication("record", {}, {})) << "only absolute programs";
    EXPECT_FALSE(workspace.launchApplication(root.filePath("notes.txt"), {}, {}));
    ASSERT_TRUE(workspace.launchApplication(program, {"$(touch pwned)", "a b"}, root.path()));
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(out) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "$(touch pwned)\na b\n");
    EXPECT_FALSE(QFile::exists(root.filePath("pwned")));
}

} // namespace
