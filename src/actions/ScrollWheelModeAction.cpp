#include "actions/ScrollWheelModeAction.h"

#include "actions/ActionJson.h"

#include <QCoreApplication>

namespace velmora {

namespace {
QCoro::Task<void> nothing() {
    co_return;
}
} // namespace

QString ScrollWheelModeAction::displayName() const {
    return QCoreApplication::translate("ActionType", "Toggle Scroll Wheel Mode", "Action type");
}

QCoro::Task<void> ScrollWheelModeAction::execute() const {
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
