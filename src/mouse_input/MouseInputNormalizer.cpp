/*
 * Pairs raw button hints with core mouse events by button, direction and time. recordRawHint
 * appends to one list in arrival order, and resolve searches it from the newest end and removes
 * the hint it uses. Both drop outdated hints on the way. Lost presses go to reportExpired, which
 * tells the owner at most once per cooldown for each device and button.
 */
#include "mouse_input/MouseInputNormalizer.h"

#include "core/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void MouseInputNormalizer::recordRawHint(std::int16_t button, const QString& deviceID, bool isDown,
                                         std::optional<double> eventTime) {
    const double now = clock_.uptime();
    std::vector<Hint> expired;
    for (const auto& hint : hints_)
        if (isExpired(hint, now)) expired.push_back(hint);
    hints_.push_back({button, deviceID, isDown, eventTime.value_or(now), now, eventTime.has_value()});
    std::erase_if(hints_, [&](const Hint& hint) { return isExpired(hint, now); });
    // Reported from copies, after the list is settled, because reporting calls out to the owner.
    for (const auto& hint : expired)
        reportExpired(hint, now - hint.arrival);
    if (SettingsStore::isSessionDiagnosticsEnabled())
        owner_.normalizerDiagnostic(
            QStringLiteral("raw_hint button=%1 device=%2 down=%3")
                .arg(button)
                .arg(deviceID, isDown ? QStringLiteral("true") : QStringLiteral("false")));
}

void MouseInputNormalizer::reportExpired(const Hint& hint, double age) {
    if (hint.button < 3 || !hint.isDown) return;
    if (!owner_.hasMappedHandler(hint.button, hint.deviceID)) return;
    const QString key =
        hint.deviceID + QLatin1Char('|') + QString::number(hint.button) + QStringLiteral("|true");
    const double now = clock_.uptime();
    if (auto it = expiryLogAt_.find(key); it != expiryLogAt_.end() && now - it->second < kExpiryLogCooldown)
        return;
    // The cooldown starts even while diagnostics are off, so switching them on within that second
    // still logs nothing for this key.
    expiryLogAt_[key] = now;
    if (!SettingsStore::isSessionDiagnosticsEnabled()) return;
    // The cast truncates, so the small addition keeps a product such as 150.99999999999997 at 151
    // instead of 150.
    const auto ageMs = static_cast<long long>(age * 1000.0 + 1e-9);
    owner_.normalizerDiagnostic(QStringLiteral("not_execute button=%1 device=%2 age_ms=%3 ttl_ms=150 "
                                               "reason=raw_detected_but_no_followup_event")
                                    .arg(hint.button)
                                    .arg(hint.deviceID)
                                    .arg(ageMs));
}

std::optional<QString> MouseInputNormalizer::resolve(std::int16_t button, bool isDown,
                                                     std::optional<double> eventTime) {
    if (hints_.empty()) return std::nullopt;
    const double now = clock_.uptime();
    const double at = eventTime.value_or(now);
    std::vector<Hint> overtaken;
    // Core events come in the order they happened: a timed hint a lifetime older than this event
    // has lost its own (a button nobody grabbed, a press that went elsewhere).
    std::erase_if(hints_, [&](const Hint& hint) {
        // An event at 10.20 drops a timed hint from 10.00, since 0.20 exceeds 0.15, although
        // kHintKeep would still hold it.
        if (hint.timed && eventTime && at - hint.time > kHintLifetime) {
            overtaken.push_back(hint);
            return true;
        }
        return isExpired(hint, now);
    });
    for (const auto& hint : overtaken)
        reportExpired(hint, at - hint.time);
    for (auto it = hints_.rbegin(); it != hints_.rend(); ++it) {
        if (it->button != button || it->isDown != isDown) continue;
        // Between a hint and an event that both know when they happened, their own times count.
        const double age = it->timed && eventTime ? std::abs(at - it->time) : now - it->arrival;
        if (age > kHintLifetime) continue;
        QString device = it->deviceID;
        // A reverse iterator's base is one element further on, so stepping first makes erase hit
        // this very hint; the device was copied out before that.
        hints_.erase(std::next(it).base());
        return device;
    }
    return std::nullopt;
}

} // namespace velmora
