/*
 * Runs the action's script through the shared ScriptExecutor and converts the action to and from
 * its JSON record. The text is put together by hand because QJsonObject sorts its keys and would
 * write scriptContent before scriptName.
 */
#include "actions/CustomScriptAction.h"

#include "actions/ScriptExecutor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {

namespace {
// Taking the source by value puts a copy in the coroutine frame, so the script text stays valid
// even if the action is destroyed during the run.
QCoro::Task<void> runScript(QString source) {
    co_await ScriptExecutor::shared().run(std::move(source));
}

// A JSON string literal, escaped as the JSON writer escapes it.
QString jsonString(const QString& text) {
    // The text is written as a one-element array and the two brackets are cut off: ["Hi"] becomes
    // "Hi" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
} // namespace

QCoro::Task<void> CustomScriptAction::execute() const {
    return runScript(scriptContent);
}

QString CustomScriptAction::toJSONString() const {
    // Members in declaration order, as the records were always written.
    return QStringLiteral("{\"scriptName\":") + jsonString(scriptName) +
           QStringLiteral(",\"scriptContent\":") + jsonString(scriptContent) + QStringLiteral("}");
}

std::shared_ptr<CustomScriptAction> CustomScriptAction::fromJSONString(const QString& json) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return nullptr;
    const auto object = document.object();
    const auto name = object.value(QStringLiteral("scriptName"));
    const auto content = object.value(QStringLiteral("scriptContent"));
    // Empty strings are accepted here; isValid() is what rejects them.
    if (!name.isString() || !content.isString()) return nullptr;
    return std::make_shared<CustomScriptAction>(name.toString(), content.toString());
}

} // namespace velmora
