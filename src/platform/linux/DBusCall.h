#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantList>

#include <optional>

namespace velmora {

// Every input-source call waits at most this long: a hung desktop service must not stall the program.
inline constexpr int inputSourceCallTimeoutMs = 500;

// One method call with the bounded wait; the reply, or an error message.
inline QDBusMessage callInputSourceService(const QDBusConnection& bus, const QString& service,
                                           const QString& path, const QString& interface,
                                           const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, inputSourceCallTimeoutMs);
}

// Whether `service` has an owner on `bus` (answerOf() its ownerQuestion()).
bool hasOwner(const QDBusConnection& bus, const QString& service);
QDBusMessage ownerQuestion(const QString& service);

// A question sent before its answer is needed, so that the answer travels while the start does other
// work; from any thread. answerOf() takes that answer, once, for the same question on the same
// connection, and asks a question not asked ahead itself, waiting at most `timeoutMs`; a question already
// asked there is not sent ahead any more, as nothing would take its answer. Neither runs an event loop.
void askAhead(const QDBusConnection& bus, const QDBusMessage& question, int timeoutMs);
QDBusMessage answerOf(const QDBusConnection& bus, const QDBusMessage& question, int timeoutMs);

// Checked reading. Anyone may own a service's name on the session bus, so what a reply or signal
// carries is read only once its D-Bus types are the expected ones; other types mean "no such service
// here" and are logged once per `what`, never read into the wrong type.

// The D-Bus signature of one value as Qt hands it over ("" when D-Bus has none for it).
QString dbusSignatureOf(const QVariant& value);

// Variants inside variants down to the value itself.
QVariant unwrapDBusVariants(QVariant value);

// Logs, once per `what`, that a service answered with types other than the expected ones.
void reportUnexpectedDBusTypes(const QString& what, const QString& expected, const QString& received);

// A reply's (or signal's) arguments when it carries exactly `signature`. An error reply gives nothing
// silently (the caller has its own words for it); another signature is reported.
std::optional<QVariantList> checkedDBusArguments(const QDBusMessage& message, const char* signature,
                                                 const QString& what);

// The first argument of a reply of exactly `signature` (a one-value reply).
std::optional<QVariant> checkedDBusReply(const QDBusMessage& message, const char* signature,
                                         const QString& what);

// A value (variants unwrapped) whose signature is `signature`, else nothing and a report.
std::optional<QVariant> checkedDBusValue(const QVariant& value, const char* signature, const QString& what);

// Whether a signal came from `sender` (a unique name, or "org.freedesktop.DBus" for the bus itself).
// Any client may send a signal with any path and interface; one from another sender is logged once per
// `what` and is to be dropped.
bool checkedDBusSender(const QDBusMessage& message, const QString& sender, const QString& what);

// The unique name owning `service` now, asked of the bus (a blocking call to the bus daemon, which
// answers at once; bounded all the same); empty when nobody owns it.
QString dbusOwnerOf(const QDBusConnection& bus, const QString& service);

// Names as the D-Bus rules allow them. libdbus aborts the process when a message is addressed
// to anything else, and Qt's own check lets some through (a one-element name such as "anthy"), so a
// name or path another program handed over is checked here before any call uses it.
bool isValidDBusBusName(QStringView name);
bool isValidDBusObjectPath(QStringView path);

// Whether a (bus name, object path) reference another program gave may be called; an invalid one is
// reported once per `what` and is to be treated as absent.
bool checkedDBusObjectReference(const QString& service, const QString& path, const QString& what);

} // namespace velmora
