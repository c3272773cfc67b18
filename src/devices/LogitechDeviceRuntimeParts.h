// What the runtime's files (LogitechDeviceRuntime*.cpp) share: the background helper and a few facts.
#pragma once

#include "core_kit/MainThread.h"
#include "devices/LogitechDeviceRuntime.h"
#include "devices/MouseTransportType.h"

namespace velmora {

// Small helpers over MouseDevice, the constants that pace the receiver work (times in seconds),
// and the template that moves blocking work off the main thread. inBackground() runs the job
// through env_, then posts its value to the main thread, where it is delivered only while the
// runtime is alive.
inline constexpr int runtimeDormantIdentityAttempts = 20;
inline constexpr double runtimeBatteryInterval = 60.0;
inline constexpr double runtimeHIDPP1RetryDelay = 3.0;
inline constexpr std::uint16_t runtimeModeSwitchCID = 0x00C4;

inline bool runtimeIsReceiverDevice(const MouseDevice& device) {
    return device.vendorID == kLogitechVendorID && device.transportTypeRaw == QStringLiteral("usbReceiver");
}

// Slot "SM" answers with the fixed control id whatever the profile stores. Other slots need a
// stored id from 0 to 0xFFFF, so the cast cannot truncate.
inline std::optional<std::uint16_t> runtimeSlotCID(const MouseDevice& device, const QString& slot) {
    if (!device.profile) return std::nullopt;
    for (const auto& button : device.profile->buttons) {
        if (button.slot != slot || !button.configurable) continue;
        if (slot == QStringLiteral("SM")) return runtimeModeSwitchCID;
        if (!button.cid || *button.cid < 0 || *button.cid > 0xFFFF) return std::nullopt;
        return static_cast<std::uint16_t>(*button.cid);
    }
    return std::nullopt;
}

inline void runtimeApplyDPI(MouseDevice& device, const LogitechDPIInfo& info) {
    device.currentDPI = info.current;
    device.defaultDPI = info.defaultDPI;
    device.dpiRange = MouseDevice::DPIRange{info.low, info.high};
    device.dpiStep = info.step;
    if (info.discrete) {
        device.dpiDiscrete = std::vector<std::int64_t>(info.discrete->begin(), info.discrete->end());
    } else {
        device.dpiDiscrete.reset();
    }
}

template <typename T>
void LogitechDeviceRuntime::inBackground(std::function<T()> work, std::function<void(T)> deliver) {
    std::weak_ptr<bool> alive = alive_;
    env_.runInBackground([alive, work = std::move(work), deliver = std::move(deliver)] {
        T value = work();
        postToMain([alive, value = std::move(value), deliver] {
            // Checked at delivery, on the main thread: the runtime may go while the work runs, and
            // the value is then dropped.
            const auto still = alive.lock();
            if (still && *still) deliver(value);
        });
    });
}

} // namespace velmora
