/*
 * Maps a device's thumb button to a 16-bit button number and hands its down and up transitions to
 * the injected publisher. The number comes from the profile, the stored assignments or a default,
 * and is range-checked before use. The source text is reduced to a coarse kind for the event,
 * while the diagnostic trace keeps it whole.
 */
#include "devices/ThumbButtonService.h"

#include "core/AppLog.h"
#include "core/SettingsStore.h"

#include <limits>

namespace velmora {

std::optional<std::int16_t> checkedButtonNumber(std::int64_t number) {
    if (number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    // The range check must come first, since narrowing would turn 32768 into another button
    // number.
    return static_cast<std::int16_t>(number);
}

bool ThumbButtonService::isThumbEnabled(const MouseDevice& device) {
    if (!device.profile) return true;
    for (const auto& button : device.profile->buttons)
        if (button.slot == QStringLiteral("T") && button.configurable) return true;
    return false;
}

std::optional<std::int16_t> ThumbButtonService::thumbButtonID(const MouseDevice& device) const {
    std::optional<std::int64_t> number;
    if (device.profile) {
        for (const auto& button : device.profile->buttons) {
            if (button.slot != QStringLiteral("T")) continue;
            number = button.id; // only the first "T" button is consulted
            break;
        }
    }
    // Also reached when the profile has no "T" button, not just when there is no profile.
    if (!number && storedSlots_) {
        // Several stored entries for the slot: the lowest number wins (the map is ordered).
        for (const auto& [button, slot] : storedSlots_(device.id)) {
            if (slot == QStringLiteral("T")) {
                number = button;
                break;
            }
        }
    }
    if (!number) return defaultThumbButton;
    // An out-of-range number ends the lookup here: it does not fall back to the stored slots or
    // the default.
    const auto checked = checkedButtonNumber(*number);
    if (!checked)
        logWarning(QStringLiteral("[Thumb] button number out of range, not published device=") + device.id +
                   QStringLiteral(" button=") + QString::number(*number));
    return checked;
}

ThumbSourceKind ThumbButtonService::sourceKind(const QString& source) {
    // Tested before "report", so a source containing both words counts as the HID++ stream.
    if (source.contains(QStringLiteral("hidpp-diverted")) || source.contains(QStringLiteral("hidpp-stream")))
        return ThumbSourceKind::hidppStream;
    if (source.contains(QStringLiteral("report"))) return ThumbSourceKind::report;
    return ThumbSourceKind::unknown;
}

bool ThumbButtonService::publish(const MouseDevice& device, bool isDown, const QString& source) const {
    const auto button = thumbButtonID(device);
    // Whether the thumb is enabled is not checked here; a caller that cares asks isThumbEnabled
    // first.
    if (!button || !publisher_) return false;
    publisher_(device.logicalDeviceID, *button, isDown, sourceKind(source));
    if (SettingsStore::isSessionDiagnosticsEnabled()) {
        AppLog::shared().trace(
            QStringLiteral("Thumb"),
            (isDown ? QStringLiteral("publish down device=") : QStringLiteral("publish up device=")) +
                device.logicalDeviceID + QStringLiteral(" button=") + QString::number(*button) +
                QStringLiteral(" source=") + source);
    }
    return true;
}

} // namespace velmora
