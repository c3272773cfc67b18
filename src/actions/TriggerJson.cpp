/*
 * Reads members of stored trigger JSON strictly, and also writes triggers as text and starts their
 * handlers. Each reader fetches a value through require(), checks its type and calls fail() on a
 * mismatch, which throws with the key path. Callers pass the path of the enclosing object down, so
 * that nested errors can say where they occurred.
 */
#include "actions/TriggerJson.h"

#include "actions/Trigger.h"
#include "core_kit/MainThread.h"
#include "core_kit/WholeNumber.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace velmora {

QString TriggerDecodingError::localizedDescription() const {
    // Errors about the whole text have no path. Otherwise the result reads like: No value
    // associated with key "button" (at gestureType).
    if (path_.isEmpty()) return message_;
    return message_ + QStringLiteral(" (at ") + path_ + QLatin1Char(')');
}

std::optional<QString> Trigger::toJSONString() const {
    // QJsonObject keeps its keys sorted, so the compact text is the sorted-keys form.
    const QByteArray bytes = QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
    if (bytes.isEmpty()) return std::nullopt;
    return QString::fromUtf8(bytes);
}

void runTriggerHandlerOnMain(Trigger::Handler handler) {
    postToMain([handler = std::move(handler)] {
        // The handler is passed as a parameter, not captured, because a coroutine keeps its
        // parameters in its own frame. A capture would be gone once the posted lambda is
        // destroyed, even if the handler is still suspended.
        [](Trigger::Handler run) -> QCoro::Task<void> {
            try {
                co_await run();
            } catch (...) {
                // The dispatcher has traced the failure; a trigger has nobody to hand it to.
            }
        }(handler);
    });
}

namespace TriggerJson {

namespace {

QJsonValue require(const QJsonObject& object, const char* key, const QString& path) {
    const QJsonValue value = object.value(QLatin1String(key));
    // An explicit null counts as missing. The error carries the path of the object, since the
    // message already names the key.
    if (value.isUndefined() || value.isNull())
        fail(QStringLiteral("No value associated with key \"%1\"").arg(QLatin1String(key)), path);
    return value;
}

// Shared by the fixed-width readers below. A value of the wrong type and a number that Int cannot
// hold give different messages; nothing is clamped or wrapped.
template <class Int>
Int readInteger(const QJsonObject& object, const char* key, const QString& path, const char* typeName) {
    const QJsonValue value = require(object, key, path);
    // The path is spelled out only for an error: every stored row is read through here.
    if (!value.isDouble())
        fail(QStringLiteral("Expected to decode %1 but found another type").arg(QLatin1String(typeName)),
             childPath(path, key));
    const auto number = jsonWholeNumber<Int>(value);
    // For example, 70000 read as Int16 fails here. Seventeen significant digits are enough to
    // identify any double exactly.
    if (!number)
        fail(QStringLiteral("Parsed JSON number <%1> does not fit in %2")
                 .arg(QString::number(value.toDouble(), 'g', 17), QLatin1String(typeName)),
             childPath(path, key));
    return *number;
}

} // namespace

void fail(const QString& message, const QString& path) {
    throw TriggerDecodingError(message, path);
}

QString childPath(const QString& path, const char* key) {
    // An empty parent adds no dot: "" and "gestureType" give "gestureType", and adding "button" to
    // that gives "gestureType.button".
    return path.isEmpty() ? QString::fromLatin1(key) : path + QLatin1Char('.') + QLatin1String(key);
}

QJsonObject parseObject(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("The given data was not valid JSON: ") + error.errorString(), {});
    // Valid JSON with an array at the top is refused too, since the readers look members up by
    // key.
    if (!document.isObject()) fail(QStringLiteral("Expected a JSON object"), {});
    return document.object();
}

QJsonObject readObject(const QJsonObject& object, const char* key, const QString& path) {
    const QJsonValue value = require(object, key, path);
    if (!value.isObject())
        fail(QStringLiteral("Expected to decode an object but found another type"), childPath(path, key));
    return value.toObject();
}

QString readString(const QJsonObject& object, const char* key, const QString& path) {
    const QJsonValue value = require(object, key, path);
    if (!value.isString())
        fail(QStringLiteral("Expected to decode String but found another type"), childPath(path, key));
    return value.toString();
}

std::int16_t readInt16(const QJsonObject& object, const char* key, const QString& path) {
    return readInteger<std::int16_t>(object, key, path, "Int16");
}

std::uint16_t readUInt16(const QJsonObject& object, const char* key, const QString& path) {
    return readInteger<std::uint16_t>(object, key, path, "UInt16");
}

std::uint32_t readUInt32(const QJsonObject& object, const char* key, const QString& path) {
    return readInteger<std::uint32_t>(object, key, path, "UInt32");
}

} // namespace TriggerJson
} // namespace velmora
