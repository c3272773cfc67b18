#pragma once

#include "core_kit/NotificationCenter.h"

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
        std::function<void()> createDisplaySleepTracker; // first, so it sees every transition
        std::function<void()> startPermissions;
        std::function<void()> startMasterSwitch;
        std::function<void()> initializeSettings;
        std::function<void()> startRuntime;
        std::function<void()> stopRuntime;
        std::function<void()> loadActions;
        std::function<void()> handleWillSleep;
        std::function<void()> handleDidWake;
        std::function<void()> handleDeviceTopologyChanged;
    };

    // Services the default steps need besides the coordinator and its runtime; the program gives
    // every one. The feedback overlay and the first-run onboarding are not among them: the program
    // makes both while it assembles, before the start.
    class Services {
    public:
        virtual ~Services() = default;
        virtual void createDisplaySleepTracker() = 0;
        virtual void startPermissions() = 0;
        // Merges duplicate records, observes them, reloads the mappings.
        virtual void loadActions() = 0;
    };

    AppBootstrapper(Steps steps, SystemSleep& systemSleep, NotificationCenter& appCenter,
                    Scheduler& scheduler, QObject* parent = nullptr);
    ~AppBootstrapper() override;

    // The steps over the coordinator, its runtime, the settings and the services (all outlive them).
    static Steps makeDefaultSteps(AppCoordinator& coordinator, SettingsStore& settings, Services& services);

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
    SystemSleep& systemSleep_;
    NotificationCenter& appCenter_;
    Scheduler& scheduler_;
    bool hasStarted_ = false;
    std::vector<QMetaObject::Connection> sleepObservers_;
    std::vector<NotificationCenter::Token> observerTokens_;
};

} // namespace velmora
