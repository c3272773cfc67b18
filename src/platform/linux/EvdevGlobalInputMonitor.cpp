#include "platform/linux/EvdevGlobalInputMonitor.h"

#include "core/AppLog.h"

#include <vector>

namespace velmora {

EvdevGlobalInputMonitor::EvdevGlobalInputMonitor(EvdevButtonRelay& relay) : relay_(relay) {}

EvdevGlobalInputMonitor::~EvdevGlobalInputMonitor() {
    if (subscription_) relay_.unsubscribe(subscription_);
}

GlobalInputMonitor::Token EvdevGlobalInputMonitor::addMonitor(Handler handler) {
    if (!subscription_) {
        subscription_ = relay_.subscribeEveryNode([this](const EvdevRawButton& button) { take(button); });
        // The taps carry to this thread only the buttons they intercept unless asked for more: a
        // selection is made with left and right, which nothing may map. Another button's press would
        // only end a series of clicks, and a click triggers a look as a double click does.
        leftAndRight_ = RawButtonDemand::shared().hold(RawButtonDemand::Reach::leftAndRight);
    }
    if (!unseenLogged_) {
        unseenLogged_ = true;
        logInfo(QStringLiteral("evdev_global_input_monitor: mouse releases are read from the mice; keys "
                               "are not, so a selection made with the keyboard brings no capture"));
    }
    handlers_[next_] = std::make_shared<Handler>(std::move(handler));
    return next_++;
}

void EvdevGlobalInputMonitor::removeMonitor(Token token) {
    if (!handlers_.erase(token) || !handlers_.empty()) return;
    relay_.unsubscribe(subscription_);
    subscription_ = 0;
    leftAndRight_.release();
}

void EvdevGlobalInputMonitor::take(const EvdevRawButton& button) {
    const QPointF where(button.x, button.y);
    if (button.down) {
        if (button.button == 0 && !button.flags && !modifiersLogged_) {
            modifiersLogged_ = true;
            logInfo(QStringLiteral("evdev_global_input_monitor: this session shows no modifier keys; a "
                                   "Shift-click is seen as a plain click"));
        }
        reader_.press(button.button, button.timestamp, where, button.flags);
        return;
    }
    if (!reader_.release(button.button, where)) return;
    std::vector<std::shared_ptr<Handler>> handlers;
    for (const auto& [token, handler] : handlers_)
        handlers.push_back(handler);
    for (const auto& handler : handlers)
        (*handler)();
}

} // namespace velmora
