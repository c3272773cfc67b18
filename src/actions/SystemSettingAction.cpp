/*
 * Wraps one system setting type as an action: its name and icon come from the type's free
 * functions, its run goes to the shared performer, and its JSON holds the type's name.
 */
#include "actions/SystemSettingAction.h"

#include "actions/SystemSettingPerformer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {

namespace {
// Written by toJSONString() and read by fromJSONString(); changing it makes stored actions
// unreadable.
const QString settingTypeKey = QStringLiteral("settingType");

// Takes the type by value, so nothing refers back to the action while the performer is awaited.
QCoro::Task<void> performShared(SystemSettingType type) {
    co_await SystemSettingPerformer::shared().perform(type);
}
} // namespace

QString SystemSettingAction::displayName() const {
    // The qualification is needed: inside the class the plain name finds this member and hides the
    // free function.
    return velmora::displayName(settingType_);
}

QString SystemSettingAction::icon() const {
    return velmora::icon(settingType_);
}

QCoro::Task<void> SystemSettingAction::execute() const {
    return performShared(settingType_);
}

QString SystemSettingAction::toJSONString() const {
    const QJsonObject object{{settingTypeKey, toString(settingType_)}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool SystemSettingAction::showsFeedback() const {
    return settingType_ != SystemSettingType::switchSpaceLeft &&
           settingType_ != SystemSettingType::switchSpaceRight;
}

std::shared_ptr<SystemSettingAction> SystemSettingAction::fromJSONString(const QString& json) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return nullptr;
    const auto value = document.object().value(settingTypeKey);
    if (!value.isString()) return nullptr;
    // A name the catalogue does not know gives a null action, just as broken JSON does.
    const auto type = systemSettingTypeFromString(value.toString());
    if (!type) return nullptr;
    return std::make_shared<SystemSettingAction>(*type);
}

} // namespace velmora
