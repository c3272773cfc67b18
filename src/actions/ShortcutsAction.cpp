/*
 * Stores a shortcut name as JSON and hands it to the shared ShortcutsTool when the action is run.
 */
#include "actions/ShortcutsAction.h"

#include "actions/ShortcutsTool.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {

namespace {
const QString shortcutNameKey = QStringLiteral("shortcutName");

// Takes the name by value, so the coroutine owns its copy and a suspended run does not depend on
// the action object still existing.
QCoro::Task<void> runShared(QString name) {
    co_await ShortcutsTool::shared().runShortcut(std::move(name));
}
} // namespace

QCoro::Task<void> ShortcutsAction::execute() const {
    return runShared(shortcutName);
}

QString ShortcutsAction::toJSONString() const {
    const QJsonObject object{{shortcutNameKey, shortcutName}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Malformed JSON, a non-object and a missing or non-string name give null. An empty name is
// accepted, and isValid() then reports false.
std::shared_ptr<ShortcutsAction> ShortcutsAction::fromJSONString(const QString& json) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return nullptr;
    const auto name = document.object().value(shortcutNameKey);
    if (!name.isString()) return nullptr;
    return std::make_shared<ShortcutsAction>(name.toString());
}

QCoro::Task<QStringList> ShortcutsAction::fetchAvailableShortcuts() {
    QStringList names = co_await ShortcutsTool::shared().listShortcuts();
    co_return names;
}

} // namespace velmora
