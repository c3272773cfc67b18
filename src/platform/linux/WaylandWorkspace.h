#pragma once

#include "core/ApplicationIdentity.h"
#include "platform/Workspace.h"
#include "platform/linux/FrontmostWindowSource.h"
#include "platform/linux/LinuxWorkspace.h"

#include <QDBusConnection>

#include <map>
#include <memory>

namespace velmora {

// The frontmost application of a Wayland session, from the source its desktop offers (chosen at start
// and named once in the log), named by its application identity, as on the X11 road. Only what the
// desktop reports is ever reported; while the source is missing or lost there is no frontmost
// application, so per-application rules give way to the global ones. Opening paths is LinuxWorkspace's.
class WaylandWorkspace final : public Workspace {
public:
    // `source` may be null: this desktop offers none. `index` names applications.
    WaylandWorkspace(std::unique_ptr<FrontmostWindowSource> source, DesktopEntryIndex index);
    ~WaylandWorkspace() override;

    std::optional<QString> frontmostBundleID() override;
    std::int64_t frontmostProcessID() override;
    QString frontmostWindowTitle() override;
    void observeFrontmostChanges(std::function<void(const std::optional<QString>&)> observer) override;
    // Every window's application where the source lists the windows; else the frontmost one alone.
    std::vector<QString> runningApplicationIDs() override;
    int observeRunningApplications(std::function<void()> observer) override;
    void stopObservingRunningApplications(int observation) override;
    std::optional<QString> applicationPath(const QString& bundleID) override {
        return opener_.applicationPath(bundleID);
    }
    bool openPath(const QString& path) override { return opener_.openPath(path); }
    bool launchApplication(const QString& program, const QStringList& arguments,
                           const QString& workingDirectory) override {
        return opener_.launchApplication(program, arguments, workingDirectory);
    }
    std::optional<FrontmostSourceStatus> frontmostSourceStatus() const override;

    FrontmostWindowSource* source() const { return source_.get(); }
    // Follows the source on `sessionBus` from now on (the session bus connected again after a loss),
    // where it is one on the session bus.
    void useSessionBus(const QDBusConnection& sessionBus);

private:
    void sourceChanged();
    void runningMayHaveChanged();
    void follow(std::unique_ptr<FrontmostWindowSource> source);
    void stateLine() const;

    std::unique_ptr<FrontmostWindowSource> source_;
    ApplicationIdentity identity_;
    LinuxWorkspace opener_;
    std::function<void(const std::optional<QString>&)> observer_;
    std::optional<QString> lastReported_;
    std::map<int, std::function<void()>> runningObservers_;
    int lastObservation_ = 0;
    std::vector<QString> lastRunning_;
    FrontmostWindowSource::State lastState_ = FrontmostWindowSource::State::waiting;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // for what runs once the program does
    mutable bool noticePosted_ = false;                          // the enable notice is posted once a run
};

// The source this Wayland desktop offers: the wlroots protocol where the compositor has it, else KWin's
// scripting on KDE, else the program's GNOME Shell extension on GNOME; null elsewhere.
std::unique_ptr<FrontmostWindowSource> chooseWaylandFrontmostSource(const QDBusConnection& sessionBus);
// In a Wayland session, connects to the wlroots protocol on the start's thread, for the choice above to take.
void connectWaylandFrontmostSourceAhead();

} // namespace velmora
