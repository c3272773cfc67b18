/*
 * Collects the presses of one listening run and turns them into a map from slot names to button
 * numbers. handlePress() filters a press, lets resolveSlot() classify it and records the result.
 * complete() and expireIfIdle() end the run and hand the map over through commitMappings(), while
 * cancel() ends it without doing so. Once left, the listening state never comes back, so later
 * presses are dropped.
 */
#include "devices/ButtonIdentificationSession.h"

#include "core_kit/Clock.h"

#include <algorithm>

namespace velmora {

// Idle time counts from construction, so a run without a single press times out too.
ButtonIdentificationSession::ButtonIdentificationSession(MouseDatabaseRoot database, ButtonCode buttonCode,
                                                         Clock& clock,
                                                         std::function<QPointF()> pointerLocation)
    : database_(std::move(database)), buttonCode_(std::move(buttonCode)), clock_(clock),
      pointerLocation_(std::move(pointerLocation)), lastEventAt_(clock.uptime()) {}

void ButtonIdentificationSession::handlePress(const std::set<std::uint16_t>& controlIDs,
                                              std::optional<std::int16_t> rawButton) {
    if (state_ != State::listening) return;
    // Returns before the idle time restarts: clicking elsewhere on the screen does not prolong the
    // run.
    if (captureFrame_ && pointerLocation_ && !captureFrame_->contains(pointerLocation_())) return;
    if (controlIDs.empty() && !rawButton) return;
    // Every press that reaches this point restarts the idle time, even one that is then ignored.
    lastEventAt_ = clock_.uptime();
    const Resolution resolution = resolveSlot(controlIDs, rawButton);
    switch (resolution.outcome) {
    case Resolution::Outcome::ignored:
        return;
    case Resolution::Outcome::unknown:
        // Reading *rawButton needs no test here, as resolveSlot() reports unknown only when there
        // is a button number.
        if (std::find(unknownButtons_.begin(), unknownButtons_.end(), *rawButton) != unknownButtons_.end())
            return;
        unknownButtons_.push_back(*rawButton);
        events_.push_back(IdentificationEvent::ofUnknown(*rawButton));
        return;
    case Resolution::Outcome::slot:
        if (identifiedSlots_.insert(resolution.slot).second)
            events_.push_back(IdentificationEvent::ofSlot(resolution.slot));
        // Outside the insert test on purpose of order: a slot first seen through a control id can
        // still get its number from a later raw press, and a newer number replaces an older one.
        if (rawButton) slotButtonIDs_[resolution.slot] = *rawButton;
        return;
    }
}

ButtonIdentificationSession::Resolution
ButtonIdentificationSession::resolveSlot(const std::set<std::uint16_t>& controlIDs,
                                         std::optional<std::int16_t> rawButton) const {
    // std::set is ordered ascending: the lowest control id is tried first.
    for (const std::uint16_t controlID : controlIDs) {
        // The first profile in database order with a slot for this control id wins.
        for (const MouseProfile& profile : database_.devices) {
            const auto button = std::find_if(profile.buttons.begin(), profile.buttons.end(),
                                             [&](const auto& b) { return b.cid && *b.cid == controlID; });
            // A button without a slot sends the search on to the next profile.
            if (button != profile.buttons.end() && button->slot)
                return {Resolution::Outcome::slot, *button->slot};
        }
    }
    // Control ids that led to no slot, with no button number to fall back on, end as ignored.
    if (!rawButton) return {};
    const QString code = buttonCode_(*rawButton);
    // A leading "B" marks a number outside the code table: "B9" is recorded as unknown, "S1" is a
    // slot.
    if (code.startsWith(QLatin1Char('B'))) return {Resolution::Outcome::unknown, {}};
    return {Resolution::Outcome::slot, code};
}

void ButtonIdentificationSession::complete() {
    if (state_ != State::listening) return;
    // The state changes before the owner's callback runs, so a press or a second complete() from
    // inside it has no effect.
    state_ = State::completed;
    commitMappings();
}

void ButtonIdentificationSession::cancel() {
    if (state_ == State::listening) state_ = State::cancelled;
}

void ButtonIdentificationSession::expireIfIdle() {
    // With the last press at 100 s, the run goes on at 129.9 s and times out at exactly 130 s.
    if (state_ != State::listening || clock_.uptime() - lastEventAt_ < idleTimeout) return;
    state_ = State::timedOut;
    commitMappings();
}

void ButtonIdentificationSession::commitMappings() {
    // Slots known only through a control id carry no button and stay out of the map.
    Mappings mappings = slotButtonIDs_;
    // Unknown buttons join under their code, so button 9 becomes "B9" -> 9.
    for (const std::int16_t button : unknownButtons_)
        mappings[buttonCode_(button)] = button;
    if (!mappings.empty() && onPersistMappings_) onPersistMappings_(mappings);
}

} // namespace velmora
