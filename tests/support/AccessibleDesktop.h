#pragma once

#include "AccessibilityStatus.h"
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace velmora::testing {

// A desktop on the current DISPLAY and the given session bus, as browsers and input methods need it: the
// accessibility bus switched on (as a screen reader's settings switch it on) and a window manager
// (openbox) that activates windows and keeps the keyboard focus with the active one.
class AccessibleDesktop {
public:
    AccessibleDesktop(const QString& sessionBus, const QString& home) : home_(home) {
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("DBUS_SESSION_BUS_ADDRESS", sessionBus);
        environment_.insert("HOME", home);
        environment_.insert("XDG_CONFIG_HOME", home + "/.config");
        environment_.insert("XDG_CACHE_HOME", home + "/.cache");
        environment_.insert("GNOME_ACCESSIBILITY", "1");
        environment_.insert("NO_AT_BRIDGE", "0");
        for (const char* name : {"XMODIFIERS", "GTK_IM_MODULE", "QT_IM_MODULE", "AT_SPI_BUS_ADDRESS"})
            environment_.remove(name);
        for (const char* program : {"openbox", "xdotool"})
            if (QStandardPaths::findExecutable(program).isEmpty()) {
                problem_ = QString::fromLatin1(program) + " is not installed";
                return;
            }
        if (!QFile::exists(atspiLauncher)) {
            problem_ = "at-spi-bus-launcher is not installed (at-spi2-core)";
            return;
        }
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(sessionBus, "accessible-desktop"));
        atspi_ = start(atspiLauncher, {"--launch-immediately"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!bus_->interface()->isServiceRegistered("org.a11y.Bus") &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!switchAccessibilityOn(*bus_)) {
            problem_ = "the accessibility bus could not be switched on";
            return;
        }
        windowManager_ = start("openbox", {});
    }
    ~AccessibleDesktop() {
        for (QProcess* process : {windowManager_.get(), atspi_.get()})
            stop(process);
        bus_.reset();
        QDBusConnection::disconnectFromBus("accessible-desktop");
    }
    bool ok() const { return problem_.isEmpty(); }
    QString problem() const { return problem_; }
    // The environment a program of this desktop starts with.
    const QProcessEnvironment& environment() const { return environment_; }
    QString home() const { return home_; }

    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program, arguments);
        if (!process->waitForStarted(10000)) problem_ = program + " did not start";
        return process;
    }
    static void stop(QProcess* process) {
        if (!process || process->state() == QProcess::NotRunning) return;
        process->terminate();
        if (!process->waitForFinished(10000)) process->kill();
        process->waitForFinished(5000);
    }

private:
    static constexpr const char* atspiLauncher = "/usr/libexec/at-spi-bus-launcher";

    QString home_;
    QProcessEnvironment environment_;
    QString problem_;
    std::unique_ptr<QDBusConnection> bus_;
    std::unique_ptr<QProcess> atspi_;
    std::unique_ptr<QProcess> windowManager_;
};

// How Debian 12's browsers are started in a test: a fresh profile, accessibility on, no first-run pages.
// A further window is asked of the running browser the way a desktop's launcher asks it (the second
// process hands the address over and ends).
struct BrowserLaunch {
    QString program;
    QStringList arguments;
    std::function<QStringList(const QString&url)> newWindow, privateWindow;
    QString windowClass; // xdotool's --class pattern for its windows
};

inline BrowserLaunch chromiumLaunch(const QString& profile, const QStringList& urls) {
    QStringList common{"--force-renderer-accessibility", "--user-data-dir=" + profile, "--no-first-run",
                       "--no-default-browser-check",     "--password-store=basic",     "--disable-gpu"};
    if (::geteuid() == 0) common << "--no-sandbox";
    return {"chromium", common + urls,
            [common](const QString& url) {
                return common + QStringList{"--new-window", url};
            },
            [common](const QString& url) {
                return common + QStringList{"--incognito", url};
            },
            "chromium"};
}

// Without -no-remote: the later windows reach the running browser (on this test's own X server and bus).
inline BrowserLaunch firefoxLaunch(const QString& profile, const QStringList& urls) {
    QDir().mkpath(profile);
    QFile prefs(profile + "/user.js");
    if (prefs.open(QIODevice::WriteOnly))
        prefs.write("user_pref(\"browser.startup.homepage_override.mstone\", \"ignore\");\n"
                    "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"
                    "user_pref(\"datareporting.policy.firstRunURL\", \"\");\n"
                    "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
                    "user_pref(\"browser.aboutwelcome.enabled\", false);\n"
                    "user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                    "user_pref(\"browser.tabs.warnOnClose\", false);\n"
                    "user_pref(\"browser.warnOnQuit\", false);\n"
                    "user_pref(\"browser.sessionstore.resume_from_crash\", false);\n");
    const QStringList common{"-profile", profile};
    return {"firefox-esr", common + urls,
            [common](const QString& url) {
                return common + QStringList{"-new-window", url};
            },
            [common](const QString& url) {
                return common + QStringList{"-private-window", url};
            },
            "firefox"};
}

} // namespace velmora::testing
