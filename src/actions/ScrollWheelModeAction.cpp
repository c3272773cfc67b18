#include "actions/ScrollWheelModeAction.h"

#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "actions/WheelModeSwitch.h"
#include "core/AppLog.h"

#include <QCoreApplication>

#include <coroutine>
#include <memory>
#include <optional>

namespace velmora {

namespace {

// Resumes with whether the new mode was written, after the write; false at once when nothing started.
struct WheelModeWritten {
    struct State {
        std::optional<bool> written;
        bool suspended = false;
        std::coroutine_handle<> handle;
    };
    WheelModeSwitch& wheel;
    QString deviceID;
    std::shared_ptr<State> state = std::make_shared<State>();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle) {
        state->handle = handle;
        const bool started = wheel.toggleScrollWheelMode(deviceID, [state = state](bool ok) {
            state->written = ok;
            if (state->suspended) state->handle.resume();
        });
        if (!started || state->written) { // nothing started, or answered already: go on at once
            if (!state->written) state->written = false;
            return false;
        }
        state->suspended = true;
        return true;
    }
    bool await_resume() const { return state->written.value_or(false); }
};

} // namespace

QString ScrollWheelModeAction::displayName() const {
    return velmora::displayName(ActionType::scrollWheelMode);
}

QCoro::Task<void> ScrollWheelModeAction::execute() const {
    // Run directly (not through the dispatcher, which knows the mapping's device), only an explicit
    // target can be switched; without one nothing can take effect: the run fails and the log says why.
    if (!targetDeviceID) {
        logWarning(QStringLiteral("Scroll wheel mode not switched: no target device"));
        throw ActionError::invalidAction();
    }
    // Done only once the mouse took the new mode. A named awaiter: g++ 12 destroys a temporary one
    // twice when it is awaited inside a condition.
    WheelModeWritten written{WheelModeSwitch::shared(), *targetDeviceID};
    const bool ok = co_await written;
    if (!ok) throw ActionError::invalidAction();
}

QString ScrollWheelModeAction::toJSONString() const {
    QJsonObject object;
    if (targetDeviceID) object.insert("targetDeviceID", *targetDeviceID);
    return actionJsonText(object);
}

std::shared_ptr<ScrollWheelModeAction> ScrollWheelModeAction::fromJSONString(const QString& json) {
    const auto object = parseActionObject(json);
    if (!object) return nullptr;
    const QJsonValue target = object->value("targetDeviceID");
    if (target.isUndefined() || target.isNull()) return std::make_shared<ScrollWheelModeAction>();
    if (!target.isString()) return nullptr;
    return std::make_shared<ScrollWheelModeAction>(target.toString());
}

} // namespace velmora
