#include "core/ApplicationChoices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A data folder with applications installed as their packages install them; a second folder's entries
// come after the first's.
struct InstalledApplications {
    QTemporaryDir data, later;
    InstalledApplications() {
        QDir(data.path()).mkpath(QStringLiteral("applications"));
        QDir(later.path()).mkpath(QStringLiteral("applications"));
        write(data, "org.gnome.TextEditor.desktop", "Name=Text Editor\nExec=gnome-text-editor\n");
        write(data, "google-chrome.desktop",
              "Name=Google Chrome\nExec=google-chrome\nStartupWMClass=Google-chrome\n");
        write(data, "org.kde.konsole.desktop", "Name=Konsole\nExec=konsole\n");
        write(data, "debian-xterm.desktop", "Name=XTerm\nExec=xterm\nStartupWMClass=XTerm\n");
        write(data, "debian-uxterm.desktop", "Name=UXTerm\nExec=uxterm\nStartupWMClass=UXTerm\n");
        // A second entry of the same program (a launcher for a profile, say): one application.
        write(data, "xterm-large.desktop", "Name=XTerm (large)\nExec=xterm -fs 20\nStartupWMClass=XTerm\n");
        write(data, "org.example.Hidden.desktop", "Name=Hidden\nExec=hidden\nNoDisplay=true\n");
        write(data, "app.velmora.Velmora.desktop", "Name=Velmora\nExec=velmora\nStartupWMClass=velmora\n");
        write(later, "org.gnome.TextEditor.desktop", "Name=Shadowed Editor\nExec=other\n");
    }
    static void write(const QTemporaryDir& dir, const char* id, const char* body) {
        QFile file(dir.filePath(QStringLiteral("applications/") + QLatin1String(id)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Desktop Entry]\nType=Application\n") + body);
    }
    ApplicationIdentity identity() const {
        return ApplicationIdentity(DesktopEntryIndex({data.path(), later.path()}),
                                   {QStringLiteral("app.velmora.Velmora"), QStringLiteral("Velmora")});
    }
};

// X11 names a window by its class or by _GTK_APPLICATION_ID, Wayland desktops by app_id or desktop-file
// name, the installed list by desktop-file id: each application comes out as one id.
TEST(ApplicationIdentity, EveryNameOfAnApplicationGivesTheSameId) {
    InstalledApplications installed;
    const ApplicationIdentity identity = installed.identity();
    struct Case {
        const char* name;
        std::optional<QString> id;
    };
    const Case cases[] = {
        {"org.gnome.TextEditor", QStringLiteral("org.gnome.TextEditor")}, // _GTK_APPLICATION_ID, app_id
        {"org.gnome.texteditor", QStringLiteral("org.gnome.TextEditor")}, // a class lowered by KWin
        {"org.kde.konsole.desktop", QStringLiteral("org.kde.konsole")},   // KWin's desktop-file name
        {"google-chrome", QStringLiteral("Google-chrome")},               // the installed entry's id
        {"Google-chrome", QStringLiteral("Google-chrome")},               // its X11 class
        {"debian-xterm", QStringLiteral("XTerm")},                        // id and class differ
        {"XTerm", QStringLiteral("XTerm")},
        {"xterm-large", QStringLiteral("XTerm")},
        {"UXTerm", QStringLiteral("UXTerm")},
        {"foot", QStringLiteral("foot")}, // nothing installed names it
        {"unknown.app.desktop", QStringLiteral("unknown.app")},
        // This program, under each of its names, is one id of its own.
        {"app.velmora.Velmora", QStringLiteral("com.harbex.Velmora")},
        {"Velmora", QStringLiteral("com.harbex.Velmora")},
        {"velmora", QStringLiteral("com.harbex.Velmora")},
        {"com.harbex.Velmora", QStringLiteral("com.harbex.Velmora")},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(identity.of(QString::fromUtf8(c.name)), c.id) << c.name;
}

TEST(ApplicationChoices, RunningFirstThenInstalledEachApplicationOnceByName) {
    InstalledApplications installed;
    const auto choices = applicationChoices(
        {"XTerm", "org.gnome.TextEditor", "foot", "XTerm", "", "Velmora", "app.velmora.Velmora"},
        installed.identity());
    const QString apps = installed.data.filePath("applications/");
    const std::vector<ApplicationChoice> expected = {
        {"foot", "foot", "", true}, // running without an entry: named by its id
        {"org.gnome.TextEditor", "Text Editor", apps + "org.gnome.TextEditor.desktop", true},
        {"XTerm", "XTerm", apps + "debian-xterm.desktop", true},
        {"Google-chrome", "Google Chrome", apps + "google-chrome.desktop", false},
        {"org.kde.konsole", "Konsole", apps + "org.kde.konsole.desktop", false},
        {"UXTerm", "UXTerm", apps + "debian-uxterm.desktop", false},
    };
    EXPECT_EQ(choices, expected);
    EXPECT_EQ(applicationChoiceFor(choices, "gone").name, "gone");
}

} // namespace
} // namespace velmora
