/*
 * Sends D-Bus questions and hands an answer on only when its type signature is the expected one.
 * askAhead() parks a pending call under a key made of the whole question; answerOf() removes it
 * and waits for it, or makes a blocking call when there is none. On the reading side
 * checkedDBusReply() goes through checkedDBusArguments() to the first argument, while
 * checkedDBusValue() first strips nested variants. The table of parked calls and the set of
 * problems already logged last as long as the process, each behind its own mutex.
 */
#include "platform/linux/DBusCall.h"

#include "core/AppLog.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <optional>

namespace velmora {

namespace {

// The connection and the whole question: its address, method and arguments.
QString aheadKey(const QDBusConnection& bus, const QDBusMessage& question) {
    QStringList parts{bus.name(), question.service(), question.path(), question.interface(),
                      question.member()};
    // The type name keeps equal texts apart: the string "1" gives "QString:1", the number 1 gives
    // "int:1".
    for (const QVariant& argument : question.arguments())
        parts << QString::fromLatin1(argument.typeName()) + QLatin1Char(':') + argument.toString();
    // A D-Bus string cannot contain a null character, so neighbouring parts cannot run together
    // into the key of another question.
    return parts.join(QChar(0));
}

// A key is in `calls` or in `askedInPlace`, never in both: each side checks the other container
// under the mutex before it inserts.
struct AskedAhead {
    QMutex mutex;
    QHash<QString, QDBusPendingCall> calls;
    // Questions their place asked before any was sent ahead: one sent later would have no taker.
    QSet<QString> askedInPlace;
};

AskedAhead& askedAhead() {
    static AskedAhead asked;
    return asked;
}

// Removes the parked call for this question and waits for its answer. Without one it records that
// the question was asked in place, which makes later askAhead() calls for it do nothing.
std::optional<QDBusMessage> takeAnswerAskedAhead(const QDBusConnection& bus, const QDBusMessage& question) {
    AskedAhead& asked = askedAhead();
    // Optional because a QDBusPendingCall cannot be made empty; it is filled under the lock and
    // used after it.
    std::optional<QDBusPendingCall> call;
    {
        const QString key = aheadKey(bus, question);
        const QMutexLocker lock(&asked.mutex);
        const auto found = asked.calls.find(key);
        if (found == asked.calls.end()) {
            asked.askedInPlace.insert(key);
            return std::nullopt;
        }
        call = *found;
        asked.calls.erase(found);
    }
    // Waited for outside the lock, so a slow service does not hold up other threads that ask or
    // send ahead meanwhile.
    call->waitForFinished();
    return call->reply();
}

} // namespace

void askAhead(const QDBusConnection& bus, const QDBusMessage& question, int timeoutMs) {
    if (!bus.isConnected()) return;
    const QString key = aheadKey(bus, question);
    AskedAhead& asked = askedAhead();
    // Held over both the check and the insertion: otherwise answerOf() could ask in place between
    // them, and the call sent here would stay in the table untaken.
    const QMutexLocker lock(&asked.mutex);
    if (asked.askedInPlace.contains(key)) return;
    asked.calls.insert(key, bus.asyncCall(question, timeoutMs));
}

QDBusMessage answerOf(const QDBusConnection& bus, const QDBusMessage& question, int timeoutMs) {
    // For a question sent ahead, the wait is bounded by the timeout given to askAhead(), not by
    // this `timeoutMs`.
    if (auto answer = takeAnswerAskedAhead(bus, question)) return *answer;
    return bus.call(question, QDBus::Block, timeoutMs);
}

QDBusMessage ownerQuestion(const QString& service) {
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    question.setArguments({service});
    return question;
}

bool hasOwner(const QDBusConnection& bus, const QString& service) {
    if (!bus.isConnected()) return false;
    // The bus's own default wait, as its interface's isServiceRegistered() takes.
    const QDBusMessage answer = answerOf(bus, ownerQuestion(service), -1);
    // An error reply, a timeout or an answer of another type all count as "no owner".
    const auto owned = checkedDBusReply(answer, "b", QStringLiteral("the bus's NameHasOwner"));
    return owned && owned->toBool();
}

QString dbusSignatureOf(const QVariant& value) {
    if (!value.isValid()) return {};
    // Qt hands over structures and other containers it has not unpacked as a QDBusArgument, which
    // knows its own signature; the metatype would say nothing about the content.
    if (value.userType() == qMetaTypeId<QDBusArgument>())
        return value.value<QDBusArgument>().currentSignature();
    const char* signature = QDBusMetaType::typeToSignature(value.metaType());
    // Null for a type not registered with Qt's D-Bus type system.
    return signature ? QString::fromLatin1(signature) : QString();
}

QVariant unwrapDBusVariants(QVariant value) {
    // A loop, since the nesting depth is up to the sender: a variant holding a variant holding the
    // uint 1 comes out as the uint 1.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

namespace {

// True the first time `what` is seen: each problem is logged once.
bool firstReportOf(const QString& what) {
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(what)) return false;
    reported.insert(what);
    return true;
}

bool isNameCharacter(QChar c, bool allowHyphen) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           (allowHyphen && c == u'-');
}

} // namespace

bool isValidDBusBusName(QStringView name) {
    constexpr qsizetype maxNameLength = 255;
    // Measured before the colon is cut off, so the limit covers the whole name.
    if (name.isEmpty() || name.size() > maxNameLength) return false;
    const bool unique = name.front() == u':';
    if (unique) name = name.mid(1);
    int elements = 0;
    for (const QStringView element : name.split(u'.')) {
        if (element.isEmpty()) return false;
        // Only the elements of a unique name may begin with a digit.
        if (!unique && element.front().isDigit()) return false;
        for (const QChar c : element)
            if (!isNameCharacter(c, true)) return false;
        ++elements;
    }
    // ":1.42" loses its colon and has the elements "1" and "42", so it passes; "anthy" has one
    // element and is refused.
    return elements >= 2;
}

bool isValidDBusObjectPath(QStringView path) {
    if (path.isEmpty() || path.front() != u'/') return false;
    // The root path is the one path that may end in a slash; without this return its empty
    // remainder would be refused below.
    if (path.size() == 1) return true;
    for (const QStringView element : path.mid(1).split(u'/')) {
        if (element.isEmpty()) return false; // "//" or a trailing "/"
        for (const QChar c : element)
            if (!isNameCharacter(c, false)) return false;
    }
    return true;
}

bool checkedDBusObjectReference(const QString& service, const QString& path, const QString& what) {
    if (isValidDBusBusName(service) && isValidDBusObjectPath(path)) return true;
    // The prefix keeps this report apart from a type report with the same `what`, so logging one
    // does not silence the other.
    if (firstReportOf(QStringLiteral("reference:") + what))
        logError(QStringLiteral("%1: an application gave the invalid D-Bus reference (\"%2\", \"%3\"); "
                                "it is ignored")
                     .arg(what, service.left(300), path.left(300)));
    return false;
}

bool checkedDBusSender(const QDBusMessage& message, const QString& sender, const QString& what) {
    // `sender` has to be in the form a received message carries, a unique name such as ":1.42". An
    // empty one matches nothing, so signals are dropped while the owner is unknown.
    if (!sender.isEmpty() && message.service() == sender) return true;
    if (firstReportOf(QStringLiteral("sender:") + what))
        logError(QStringLiteral("%1: a signal from %2, not from %3, is ignored")
                     .arg(what, message.service().left(300),
                          sender.isEmpty() ? QStringLiteral("(unknown)") : sender));
    return false;
}

QString dbusOwnerOf(const QDBusConnection& bus, const QString& service) {
    if (!bus.isConnected()) return {};
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    question.setArguments({service});
    constexpr int busCallTimeoutMs = 1000;
    // Bypasses the table of questions sent ahead, because callers compare the result with a signal
    // that has just arrived and need the present owner.
    const QDBusMessage answer = bus.call(question, QDBus::Block, busCallTimeoutMs);
    const auto owner = checkedDBusReply(answer, "s", QStringLiteral("the bus's GetNameOwner"));
    return owner ? owner->toString() : QString();
}

void reportUnexpectedDBusTypes(const QString& what, const QString& expected, const QString& received) {
    if (!firstReportOf(what)) return;
    logError(QStringLiteral("%1: the service answered with D-Bus types \"%2\" where \"%3\" belongs; "
                            "treating it as unavailable")
                 .arg(what, received, expected));
}

std::optional<QVariantList> checkedDBusArguments(const QDBusMessage& message, const char* signature,
                                                 const QString& what) {
    if (message.type() != QDBusMessage::ReplyMessage && message.type() != QDBusMessage::SignalMessage)
        return std::nullopt;
    // The whole signature is compared, so a message with additional arguments is refused as well.
    if (message.signature() != QLatin1String(signature)) {
        if (message.type() == QDBusMessage::ReplyMessage)
            reportUnexpectedDBusTypes(what, QLatin1String(signature), message.signature());
        else if (firstReportOf(what))
            logError(QStringLiteral("%1: a signal from %2 came with D-Bus types \"%3\" where \"%4\" belongs; "
                                    "it is ignored")
                         .arg(what, message.service().left(300), message.signature().left(300),
                              QLatin1String(signature)));
        return std::nullopt;
    }
    return message.arguments();
}

std::optional<QVariant> checkedDBusReply(const QDBusMessage& message, const char* signature,
                                         const QString& what) {
    const auto arguments = checkedDBusArguments(message, signature, what);
    // A message without arguments passes the check when `signature` is empty, so first() needs
    // this guard.
    if (!arguments || arguments->isEmpty()) return std::nullopt;
    return arguments->first();
}

std::optional<QVariant> checkedDBusValue(const QVariant& value, const char* signature, const QString& what) {
    // `signature` names the innermost type, as the variants around it are gone before the
    // comparison; the unwrapped value is also what the caller receives.
    QVariant inner = unwrapDBusVariants(value);
    const QString received = dbusSignatureOf(inner);
    if (received != QLatin1String(signature)) {
        reportUnexpectedDBusTypes(what, QLatin1String(signature), received);
        return std::nullopt;
    }
    return inner;
}

} // namespace velmora
