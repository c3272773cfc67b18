#include "platform/linux/DBusCall.h"

#include "core/AppLog.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMutex>
#include <QSet>

namespace velmora {

QString dbusSignatureOf(const QVariant& value) {
    if (!value.isValid()) return {};
    if (value.userType() == qMetaTypeId<QDBusArgument>())
        return value.value<QDBusArgument>().currentSignature();
    const char* signature = QDBusMetaType::typeToSignature(value.metaType());
    return signature ? QString::fromLatin1(signature) : QString();
}

QVariant unwrapDBusVariants(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

void reportUnexpectedDBusTypes(const QString& what, const QString& expected, const QString& received) {
    static QMutex mutex;
    static QSet<QString> reported;
    {
        QMutexLocker lock(&mutex);
        if (reported.contains(what)) return;
        reported.insert(what);
    }
    logError(QStringLiteral("%1: the service answered with D-Bus types \"%2\" where \"%3\" belongs; "
                            "treating it as unavailable")
                 .arg(what, received, expected));
}

std::optional<QVariantList> checkedDBusArguments(const QDBusMessage& message, const char* signature,
                                                 const QString& what) {
    if (message.type() != QDBusMessage::ReplyMessage && message.type() != QDBusMessage::SignalMessage)
        return std::nullopt;
    if (message.signature() != QLatin1String(signature)) {
        reportUnexpectedDBusTypes(what, QLatin1String(signature), message.signature());
        return std::nullopt;
    }
    return message.arguments();
}

std::optional<QVariant> checkedDBusReply(const QDBusMessage& message, const char* signature,
                                         const QString& what) {
    const auto arguments = checkedDBusArguments(message, signature, what);
    if (!arguments || arguments->isEmpty()) return std::nullopt;
    return arguments->first();
}

std::optional<QVariant> checkedDBusValue(const QVariant& value, const char* signature, const QString& what) {
    QVariant inner = unwrapDBusVariants(value);
    const QString received = dbusSignatureOf(inner);
    if (received != QLatin1String(signature)) {
        reportUnexpectedDBusTypes(what, QLatin1String(signature), received);
        return std::nullopt;
    }
    return inner;
}

} // namespace velmora
