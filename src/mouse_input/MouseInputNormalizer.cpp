#include "mouse_input/MouseInputNormalizer.h"

#include "core/SettingsStore.h"

#include <algorithm>

namespace velmora {

void MouseInputNormalizer::recordRawHint(std::int16_t button, const QString& deviceID, bool isDown) {
    const double now = clock_.uptime();
    std::vector<Hint> expired;
    for (const auto& hint : hints_)
        if (isExpired(hint, now)) expired.push_back(hint);
    hints_.push_back({button, deviceID, isDown, now});
    std::erase_if(hints_, [&](const Hint& hint) { return isExpired(hint, now); });
    for (const auto& hint : expired)
        reportExpired(hint, now);
    if (onDiagnostic && SettingsStore::isSessionDiagnosticsEnabled())
        onDiagnostic(QStringLiteral("raw_hint button=%1 device=%2 down=%3")
                         .arg(button)
                         .arg(deviceID, isDown ? QStringLiteral("true") : QStringLiteral("false")));
}

void MouseInputNormalizer::reportExpired(const Hint& hint, double now) {
    if (hint.button < 3 || !hint.isDown) return;
    if (!hasMappedHandler || !hasMappedHandler(hint.button, hint.deviceID)) return;
    const QString key =
        hint.deviceID + QLatin1Char('|') + QString::number(hint.button) + QStringLiteral("|true");
    if (auto it = expiryLogAt_.find(key); it != expiryLogAt_.end() && now - it->second < kExpiryLogCooldown)
        return;
    expiryLogAt_[key] = now;
    if (!onDiagnostic || !SettingsStore::isSessionDiagnosticsEnabled()) return;
    const auto ageMs = static_cast<long long>((now - hint.time) * 1000.0 + 1e-9);
    onDiagnostic(QStringLiteral("not_execute button=%1 device=%2 age_ms=%3 ttl_ms=150 "
                                "reason=raw_detected_but_no_followup_event")
                     .arg(hint.button)
                     .arg(hint.deviceID)
                     .arg(ageMs));
}

std::optional<QString> MouseInputNormalizer::resolve(std::int16_t button, bool isDown) {
    if (hints_.empty()) return std::nullopt;
    const double now = clock_.uptime();
    std::erase_if(hints_, [&](const Hint& hint) { return isExpired(hint, now); });
    for (auto it = hints_.rbegin(); it != hints_.rend(); ++it) {
        if (it->button != button || it->isDown != isDown) continue;
        QString device = it->deviceID;
        hints_.erase(std::next(it).base());
        return device;
    }
    return std::nullopt;
}

} // namespace velmora
