#pragma once

#include <QObject>

#include <functional>
#include <mutex>

namespace velmora {

class DisplayPower;
class NotificationCenter;

namespace Notifications {
inline constexpr const char* displaySleepStateDidSleep = "com.harbex.Velmora.displaySleepStateDidSleep";
inline constexpr const char* displaySleepStateDidWake = "com.harbex.Velmora.displaySleepStateDidWake";
} // namespace Notifications

// Knows whether every display is asleep and announces each change once on the notification centre.
// Created at start-up so it sees every transition; isAsleep() may be read from any thread.
class DisplaySleepState : public QObject {
    Q_OBJECT
public:
    using StateProvider = std::function<bool()>;

    // `provider` answers "are all displays asleep now"; by default the display power service's answer.
    DisplaySleepState(DisplayPower& displays, NotificationCenter& transitions, StateProvider provider = {},
                      QObject* parent = nullptr);
    static DisplaySleepState& shared();

    bool isAsleep() const;

private:
    void screensDidSleep();
    void screensDidWake();
    void post(bool asleep);

    NotificationCenter& transitions_;
    StateProvider provider_;
    mutable std::mutex stateLock_;
    bool asleep_ = false;
};

} // namespace velmora
