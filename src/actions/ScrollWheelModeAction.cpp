#include "actions/ScrollWheelModeAction.h"

#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "actions/WheelModeSwitch.h"
#include "core/AppLog.h"

#include <QCoreApplication>

namespace velmora {

namespace {
QCoro::Task<void> refuse(ActionError error) {
    throw error;
    co_return;
}

QCoro::Task<void> nothing() {
    co_return;
}
} // namespace

QString ScrollWheelModeAction::displayName() const {
    return velmora::displayName(ActionType::scrollWheelMode);
}

QCoro::Task<void> ScrollWheelModeAction::execute() const {
    // Run directly (not through the dispatcher, which knows the mapping's device), only an explicit
    // target can be switched; without one nothing can take effect: the run fails and the log says why.
    if (!targetDeviceID) {
        logWarning(QStringLiteral("Scroll wheel mode not switched: no target device"));
        return refuse(ActionError::invalidAction());
    }
    if (!WheelModeSwitch::shared().toggleScrollWheelMode(*targetDeviceID))
        return refuse(ActionError::invalidAction());
    return nothing();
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
