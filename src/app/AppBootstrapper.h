#pragma once

#include "core/NotificationCenter.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <vector>

namespace velmora {

class AppCoordinator;
class Scheduler;
class SettingsStore;
class SystemSleep;

// Brings the program's services up once per process in a fixed order and installs the observers
// that feed system sleep, wake and device hot-plug into the runtime. The order is data: each step
// is a function, so a differently wired bootstrapper runs the same sequence. Main thread.
class AppBootstrapper : public QObject {
    Q_OBJECT
public:
    struct Steps {
        std::function<void()> startPermissions;
        std::function<void()> startMasterSwitch;
        std::function<void()> startOnboardingCoordinator;
        std::function<void()> initializeSettings;
        std::function<void()> startRuntime;
        std::function<void()> stopRuntime;
        std::function<void()> loadActions;
        std::function<void()> handleWillSleep;
        std::function<void()> handleDidWake;
        std::function<void()> handleDeviceTopologyChanged;
    };

    // The fixed parts of the start that are not steps: the display-sleep tracker (made first so it
    // sees every transition), the action feedback overlay and the selection monitor (made last).
    struct StartHooks {
        std::function<void()> createDisplaySleepTracker;
        std::function<void()> installActionFeedbackOverlay;
        std::function<void()> startSelectionMonitor;
    };

    // Services the default steps need besides the coordinator and its runtime.
    struct DefaultServices {
        std::function<void()> startPermissions;
        std::function<void()> startOnboardingCoordinator;
        std::function<void()> loadActions; // merges duplicate records, observes them, reloads mappings
    };

    AppBootstrapper(Steps steps, StartHooks startHooks, SystemSleep& systemSleep,
                    NotificationCenter& appCenter, Scheduler& scheduler, QObject* parent = nullptr);
    ~AppBootstrapper() override;

    // The steps over the coordinator, its runtime and the settings.
    static Steps makeDefaultSteps(AppCoordinator& coordinator, SettingsStore& settings,
                                  DefaultServices services);

    // Runs the start sequence once; later calls return at once.
    void start();
    // Removes every observer it installed; leaves hasStarted and the runtime alone.
    void stop();
    bool hasStarted() const { return hasStarted_; }
    // Cleared by the application delegate at termination.
    void clearStarted() { hasStarted_ = false; }
    const Steps& steps() const { return steps_; }

private:
    void installObservers();
    void runLater(std::function<void()> Steps::*step);

    Steps steps_;
    StartHooks startHooks_;
    SystemSleep& systemSleep_;
    NotificationCenter& appCenter_;
    Scheduler& scheduler_;
    bool hasStarted_ = false;
    std::vector<QMetaObject::Connection> sleepObservers_;
    std::vector<NotificationCenter::Token> observerTokens_;
};

} // namespace velmora
