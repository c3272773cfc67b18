/*
 * Wires a real dispatcher and monitor to a clock, scheduler and taps local to the struct, with its
 * store and defaults in a temporary folder. The constructor fills the monitor's environment first,
 * because the dispatcher's needs the finished monitor.
 */
#pragma once

#include "actions/ActionDispatcher.h"
#include "actions/AppGestureOverrideStore.h"
#include "actions/HorizontalScrollTriggerTable.h"
#include "core/MasterSwitch.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"
#include "mouse_input/ModifierHoldController.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/sim/SimMouseEventTaps.h"

#include <QTemporaryDir>

#include <memory>

namespace velmora::bench {

// A dispatcher over a private store and monitor, as the tests build it.
struct DispatcherOverStore {
    // Declared first so that it is destroyed last: the store and the defaults have their paths
    // under it.
    QTemporaryDir dir;
    PersistenceController persistence{dir.path() + QStringLiteral("/Velmora.sqlite")};
    AppGestureOverrideStore overrides{persistence.viewContext()};
    UserDefaults defaults{dir.path() + QStringLiteral("/defaults.json")};
    MasterSwitch master{defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    SimMouseEventTaps taps;
    // Time is fixed at 0 and the key callback does nothing, so a hold sends no modifier key
    // anywhere.
    ModifierHoldController holds{[] { return std::uint64_t{0}; }, [](ModifierKey, std::uint64_t) {}};
    NotificationCenter notifications;
    HorizontalScrollTriggerTable scrollHandlers;
    // Pointers, as their environments are filled in the constructor. Members are destroyed in
    // reverse order, so the dispatcher goes before the monitor it points to.
    std::unique_ptr<MouseEventMonitor> monitor;
    std::unique_ptr<ActionDispatcher> dispatcher;

    DispatcherOverStore() {
        MouseEventMonitor::Environment monitorEnv;
        monitorEnv.clock = &clock;
        monitorEnv.scheduler = &scheduler;
        monitorEnv.taps = &taps;
        monitorEnv.modifierHolds = &holds;
        monitorEnv.hooks.isAccessibilityTrusted = [] { return true; };
        monitor = std::make_unique<MouseEventMonitor>(monitorEnv);
        ActionDispatcher::Environment env;
        env.context = &persistence.viewContext();
        env.overrideStore = &overrides;
        env.monitor = monitor.get();
        env.scrollHandlers = &scrollHandlers;
        env.modifierHolds = &holds;
        env.masterSwitch = &master;
        env.notifications = &notifications;
        // env.memory is left as it is: the dispatcher does not require it.
        dispatcher = std::make_unique<ActionDispatcher>(env, ActionDispatcherHost::standalone());
    }
};

} // namespace velmora::bench
