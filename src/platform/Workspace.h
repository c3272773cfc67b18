#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

// Where the frontmost application comes from, as the settings show it.
struct FrontmostSourceStatus {
    bool working = false;
    QString detail; // one short sentence: the source, or why there is none
};

// Applications and documents of the desktop session.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Bundle identifier of the frontmost application; nothing when unknown.
    virtual std::optional<QString> frontmostBundleID() = 0;
    // Process of the frontmost application's window; 0 when unknown.
    virtual std::int64_t frontmostProcessID() { return 0; }
    // The title of the window in front, where the desktop gives it; empty otherwise.
    virtual QString frontmostWindowTitle() { return {}; }
    // Calls `observer` on the main thread each time the frontmost application changes. A desktop
    // that gives no activation notices never calls it.
    virtual void observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) {
        (void)observer;
    }
    // Bundle identifiers of the applications that have windows, each once, in the desktop's order. A
    // desktop that lists no windows to other programs gives the frontmost application alone.
    virtual std::vector<QString> runningApplicationIDs() {
        if (auto frontmost = frontmostBundleID()) return {*frontmost};
        return {};
    }
    // Calls `observer` on the main thread each time applications' windows come or go, until the
    // observation it answers is stopped; 0 (and no calls) where the desktop tells nothing of it.
    virtual int observeRunningApplications(std::function<void()> observer) {
        (void)observer;
        return 0;
    }
    virtual void stopObservingRunningApplications(int observation) { (void)observation; }
    // The top-level window shown on top at the point (screen coordinates), by the desktop's stacking
    // order: an X11 window id; nothing where the desktop doesn't tell or no window is there.
    virtual std::optional<std::uint64_t> topWindowAt(QPointF point) {
        (void)point;
        return std::nullopt;
    }
    // Nothing where there is nothing to say.
    virtual std::optional<FrontmostSourceStatus> frontmostSourceStatus() const { return std::nullopt; }
    // Path of the application with that bundle identifier; nothing when not installed.
    virtual std::optional<QString> applicationPath(const QString& bundleID) = 0;
    // Opens a file-system item (an application, a folder, a document) with its default handler;
    // false when it could not be opened.
    virtual bool openPath(const QString& path) = 0;
    // Starts a program (an absolute path) with its arguments, detached and without a shell; false when
    // it could not be started or the desktop starts no programs.
    virtual bool launchApplication(const QString& program, const QStringList& arguments,
                                   const QString& workingDirectory) {
        (void)program, (void)arguments, (void)workingDirectory;
        return false;
    }
};

} // namespace velmora
