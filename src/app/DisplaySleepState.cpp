#include "app/DisplaySleepState.h"

#include "core_kit/NotificationCenter.h"
#include "platform/DisplayPower.h"
#include "platform/Platform.h"

namespace velmora {

DisplaySleepState::DisplaySleepState(DisplayPower& displays, NotificationCenter& transitions,
                                     StateProvider provider, QObject* parent)
    : QObject(parent), transitions_(transitions), provider_(std::move(provider)) {
    if (!provider_) provider_ = [&displays] { return displays.allDisplaysAsleep(); };
    asleep_ = provider_();
    // Connections end with this object, so a destroyed tracker gets no more notices.
    connect(&displays, &DisplayPower::screensDidSleep, this, &DisplaySleepState::screensDidSleep);
    connect(&displays, &DisplayPower::screensDidWake, this, &DisplaySleepState::screensDidWake);
}

DisplaySleepState& DisplaySleepState::shared() {
    static DisplaySleepState* state =
        new DisplaySleepState(*Platform::current().displayPower, NotificationCenter::shared());
    return *state;
}

bool DisplaySleepState::isAsleep() const {
    std::lock_guard lock(stateLock_);
    return asleep_;
}

// Sleeping screens are taken at their word; the displays are not asked.
void DisplaySleepState::screensDidSleep() {
    {
        std::lock_guard lock(stateLock_);
        if (asleep_) return;
        asleep_ = true;
    }
    post(true);
}

// A wake notice may come while some display still sleeps: ask the displays.
void DisplaySleepState::screensDidWake() {
    const bool answer = provider_();
    {
        std::lock_guard lock(stateLock_);
        if (answer == asleep_) return;
        asleep_ = answer;
    }
    post(answer);
}

void DisplaySleepState::post(bool asleep) {
    transitions_.post(QString::fromLatin1(asleep ? Notifications::displaySleepStateDidSleep
                                                 : Notifications::displaySleepStateDidWake));
}

} // namespace velmora
