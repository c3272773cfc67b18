/*
 * Runs a table of step functions in a fixed order, then turns system sleep, wake and device
 * topology notices into later calls of the steps that handle them. The default steps forward to
 * the coordinator, the settings and the services; start() runs six of them and installs the
 * observers. Notices pass through runLater(), which queues the step on the scheduler. stop() takes
 * the observers away but does not run stopRuntime, which the quit path calls for itself.
 */
#include "app/AppBootstrapper.h"

#include "app/AppCoordinator.h"
#include "app/AppRuntime.h"
#include "core/AppLog.h"
#include "core/MasterSwitch.h"
#include "core/Notifications.h"
#include "core/SettingsStore.h"
#include "core_kit/HookCall.h"
#include "core_kit/MainThread.h"
#include "core_kit/Scheduler.h"
#include "platform/SystemSleep.h"

#include <QPointer>

namespace velmora {

AppBootstrapper::AppBootstrapper(Steps steps, SystemSleep& systemSleep, NotificationCenter& appCenter,
                                 Scheduler& scheduler, QObject* parent)
    : QObject(parent), steps_(std::move(steps)), systemSleep_(systemSleep), appCenter_(appCenter),
      scheduler_(scheduler) {}

// The notification center keeps its observers by token, so they would stay registered after this
// object if stop() did not remove them.
AppBootstrapper::~AppBootstrapper() {
    stop();
}

AppBootstrapper::Steps AppBootstrapper::makeDefaultSteps(AppCoordinator& coordinator, SettingsStore& settings,
                                                         Services& services) {
    Steps steps;
    steps.createDisplaySleepTracker = [&services] { services.createDisplaySleepTracker(); };
    steps.startPermissions = [&services] { services.startPermissions(); };
    steps.startMasterSwitch = [&coordinator] { coordinator.masterSwitch().refresh(); };
    steps.initializeSettings = [&settings, &inputSources = coordinator.runtime().inputSources] {
        // A stored default source wins; a suggestion is asked for only while the setting is empty.
        if (!settings.defaultSourceID().isEmpty()) return;
        settings.suggestDefaultSourceID(inputSources.suggestedDefaultSourceID());
    };
    steps.startRuntime = [&coordinator] { coordinator.start(); };
    steps.stopRuntime = [&coordinator] { coordinator.stop(); };
    steps.loadActions = [&services] { services.loadActions(); };
    steps.handleWillSleep = [&coordinator] {
        // willSleep() answering false means the supervisor already counts the system as asleep;
        // the repeat is only logged.
        if (!coordinator.lifecycleSupervisor().willSleep())
            logInfo(QStringLiteral(
                "lifecycle event=willSleep reason=already_sleeping debounced=true duration_ms=0"));
    };
    steps.handleDidWake = [&coordinator] { coordinator.lifecycleSupervisor().didWake(); };
    steps.handleDeviceTopologyChanged = [&coordinator] { coordinator.handleDeviceTopologyChanged(); };
    return steps;
}

void AppBootstrapper::start() {
    if (hasStarted_) return;
    hasStarted_ = true;
    // The list sets the order. The master switch and the default input source must be settled
    // before startRuntime, because the coordinator reads both while it applies its first state.
    for (auto step : {&Steps::createDisplaySleepTracker, &Steps::startPermissions, &Steps::startMasterSwitch,
                      &Steps::initializeSettings, &Steps::startRuntime, &Steps::loadActions})
        callHook(steps_.*step);
    // Installed last, so no notice can queue a step for a runtime that has not been started yet.
    installObservers();
}

void AppBootstrapper::stop() {
    for (auto& connection : sleepObservers_)
        disconnect(connection);
    // Emptying both lists makes a second stop(), such as the one from the destructor, do nothing.
    sleepObservers_.clear();
    for (auto token : observerTokens_)
        appCenter_.removeObserver(token);
    observerTokens_.clear();
}

// Each notice runs its handler on a later turn of the main loop, never inside the notice itself.
void AppBootstrapper::installObservers() {
    sleepObservers_.push_back(
        connect(&systemSleep_, &SystemSleep::willSleep, this, [this] { runLater(&Steps::handleWillSleep); }));
    sleepObservers_.push_back(
        connect(&systemSleep_, &SystemSleep::didWake, this, [this] { runLater(&Steps::handleDidWake); }));
    QPointer<AppBootstrapper> self(this);
    observerTokens_.push_back(appCenter_.addObserver(
        QString::fromLatin1(Notifications::mouseDeviceTopologyChanged), [self](const Notification&) {
            // The device layer may post from a worker; the scheduler lives on the main thread.
            auto hop = [self] {
                if (self) self->runLater(&Steps::handleDeviceTopologyChanged);
            };
            if (isMainThread())
                hop();
            else
                postToMain(hop);
        }));
    QString reason;
    if (!systemSleep_.isSupported(&reason))
        logWarning(QStringLiteral("System sleep notices unavailable: ") + reason);
}

void AppBootstrapper::runLater(std::function<void()> Steps::*step) {
    QPointer<AppBootstrapper> self(this);
    // stop() does not cancel a step already queued here; the pointer check covers only a
    // bootstrapper that has been destroyed.
    scheduler_.schedule(0, [self, step] {
        if (self) callHook(self->steps_.*step);
    });
}

} // namespace velmora
