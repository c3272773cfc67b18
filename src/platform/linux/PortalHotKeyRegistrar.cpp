/*
 * Offers global hot keys through the desktop portal on D-Bus. Registering or removing a hot key
 * only changes the list of entries and schedules a binding; on the next main-loop turn a session
 * is created if there is none, and then the whole list is sent. The portal answers each request
 * later with a Response signal, which is where the session handle and the set of accepted
 * shortcuts come from. Presses and releases arrive as signals too, and are matched to the session
 * and the entries before they reach the sink.
 */
#include "platform/linux/PortalHotKeyRegistrar.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/MacKeysymTable.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QScopeGuard>
#include <QTimer>

#include <xkbcommon/xkbcommon.h>

namespace velmora {

namespace {

// Milliseconds allowed for the reply to a method call. The outcome of a request comes separately
// in its Response signal, so this does not limit how long the user may take over a dialog.
constexpr int portalCallTimeoutMs = 2000;

// One Carbon modifier mask and its name in a portal trigger. The order of the rows below is the
// order of the names in the trigger text.
struct PortalModifier {
    std::uint32_t carbon;
    const char* name;
};
// Carbon masks: command 0x100, shift 0x200, option 0x800, control 0x1000.
constexpr PortalModifier portalModifiers[] = {
    {0x1000, "CTRL"}, {0x800, "ALT"}, {0x200, "SHIFT"}, {0x100, "LOGO"}};

// The static makes the registration happen once, however many registrars are made. Qt must know
// both types before a list of shortcuts can be written to or read from a message.
void portalRegisterTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        return true;
    }();
    (void)registered;
}

} // namespace

// Writes the D-Bus structure (sa{sv}): the id, then its properties. The reading operator below
// must keep the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// Example: key code 0x00 with modifiers 0x300 (command and shift) gives keysym XK_a and the text
// "SHIFT+LOGO+a". An empty result means that the key has no keysym in the table or the keysym has
// no name; registerHotKey() turns that into Invalid. Modifier bits without a row are ignored.
QString portalTrigger(std::uint32_t keyCode, std::uint32_t carbonModifiers) {
    const auto keysym = keysymForMacKeyCode(std::uint16_t(keyCode));
    if (!keysym) return {};
    char name[64] = {};
    if (xkb_keysym_get_name(xkb_keysym_t(*keysym), name, sizeof name) <= 0) return {};
    QStringList parts;
    for (const auto& modifier : portalModifiers)
        if (carbonModifiers & modifier.carbon) parts << QLatin1String(modifier.name);
    parts << QString::fromLatin1(name);
    return parts.join(u'+');
}

PortalHotKeyRegistrar::PortalHotKeyRegistrar(QDBusConnection bus) : bus_(std::move(bus)) {
    portalRegisterTypes();
    bus_.connect(QLatin1String(service), QLatin1String(path), QLatin1String(interface),
                 QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
    bus_.connect(QLatin1String(service), QLatin1String(path), QLatin1String(interface),
                 QStringLiteral("Deactivated"), this, SLOT(onDeactivated(QDBusMessage)));
}

// Built in one place so that askAhead() and isOffered() put the same question.
QDBusMessage PortalHotKeyRegistrar::versionQuestion() {
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({QLatin1String(interface), QStringLiteral("version")});
    return get;
}

void PortalHotKeyRegistrar::askAhead(const QDBusConnection& bus) {
    // The namespace is spelled out because the member of the same name hides the free function.
    velmora::askAhead(bus, versionQuestion(), portalCallTimeoutMs);
}

bool PortalHotKeyRegistrar::isOffered(const QDBusConnection& bus) {
    if (!bus.isConnected()) return false;
    // Any proper reply counts, whatever version it names; an error reply means that the portal
    // does not offer the interface.
    return answerOf(bus, versionQuestion(), portalCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// Signature 5 with id 3 gives "velmora-5-3". This text is the key of entries_ and also the id the
// portal sends back, so both sides must get it from here.
QString PortalHotKeyRegistrar::shortcutID(HotKeyId id) {
    return QStringLiteral("velmora-%1-%2").arg(id.signature).arg(id.id);
}

// Registered means that a trigger could be formed and a binding is on its way; the desktop may
// still decline it, which isBoundByDesktop() tells later. Registering an id again replaces its
// trigger.
HotKeyStatus PortalHotKeyRegistrar::registerHotKey(std::uint32_t keyCode, std::uint32_t carbonModifiers,
                                                   HotKeyId id) {
    const QString trigger = portalTrigger(keyCode, carbonModifiers);
    if (trigger.isEmpty()) return HotKeyStatus::Invalid;
    entries_[shortcutID(id)] = {id, trigger};
    scheduleBind();
    return HotKeyStatus::Registered;
}

void PortalHotKeyRegistrar::unregisterHotKey(HotKeyId id) {
    // An id that was not registered erases nothing and so causes no call to the portal.
    if (entries_.erase(shortcutID(id))) scheduleBind();
}

bool PortalHotKeyRegistrar::installEventSink(HotKeyEventSink& sink) {
    // Only the address is kept, so the sink must outlive the events delivered to it. A later call
    // replaces the earlier sink.
    sink_ = &sink;
    return true;
}

void PortalHotKeyRegistrar::setDelivery(bool hotKeyEvents, bool) {
    // Switching delivery off keeps the bindings: events still arrive and deliver() drops them.
    deliverHotKeys_ = hotKeyEvents; // raw keys of open menus: the toolkit has them under Wayland
}

// The portal derives a request's object path from the caller's unique bus name and token. For
// ":1.42" and "velmora_0" the sender part becomes "1_42" and the path ends in "/1_42/velmora_0".
QString PortalHotKeyRegistrar::requestPath(const QString& token) const {
    QString sender = bus_.baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalHotKeyRegistrar::scheduleBind() {
    if (bindScheduled_) return;
    bindScheduled_ = true; // every change in one main-loop turn makes one binding
    QTimer::singleShot(0, this, [this] {
        // Cleared before the work, so a change made from here on schedules a turn of its own.
        // Whether a session exists is asked now, not when the change came, as one may have opened
        // in between.
        bindScheduled_ = false;
        if (session_.isEmpty())
            createSession();
        else
            bind();
    });
}

void PortalHotKeyRegistrar::createSession() {
    // While a request is under way, further changes only gather in entries_; bind() sends them all
    // once the session is there.
    if (creatingSession_) return;
    creatingSession_ = true;
    // Remembers which bus connection owns the portal's name; later responses and key signals are
    // checked against it.
    portal_ = dbusOwnerOf(bus_, QLatin1String(service));
    const QString token = QStringLiteral("velmora_%1").arg(nextToken_++);
    // Subscribed before the call is sent: a quick Response could otherwise come before anyone
    // listens. The fresh token gives each request a path of its own.
    bus_.connect(QLatin1String(service), requestPath(token), QStringLiteral("org.freedesktop.portal.Request"),
                 QStringLiteral("Response"), this, SLOT(onSessionResponse(QDBusMessage)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path), QLatin1String(interface),
                                       QStringLiteral("CreateSession"));
    call.setArguments({QVariantMap{{QStringLiteral("handle_token"), token},
                                   {QStringLiteral("session_handle_token"), QStringLiteral("velmora")}}});
    watchCall(bus_.asyncCall(call, portalCallTimeoutMs), QStringLiteral("CreateSession"));
}

// Looks at failures only, as a successful reply merely says that the request was taken and its
// result follows in the Response.
void PortalHotKeyRegistrar::watchCall(const QDBusPendingCall& call, const QString& method) {
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        // Deleted later because the watcher is still emitting the signal that runs this code.
        watcher->deleteLater();
        if (!watcher->isError()) return;
        // No Response will follow a failed call, so the flag is released here; left set, it would
        // block each later attempt. The next change of the hot keys tries again.
        if (method == QLatin1String("CreateSession")) creatingSession_ = false;
        logError(QStringLiteral("hot_keys_unavailable reason=portal_call_failed method=%1 error=%2")
                     .arg(method, watcher->error().message()));
    });
}

// A request's Response carries (response code, results); anything else from the portal is no answer.
std::optional<std::pair<uint, QVariantMap>> PortalHotKeyRegistrar::readResponse(const QDBusMessage& message,
                                                                                const QString& what) const {
    if (!checkedDBusSender(message, portal_, what)) return std::nullopt;
    const auto arguments = checkedDBusArguments(message, "ua{sv}", what);
    if (!arguments) return std::nullopt;
    // The results map arrives still packed as a D-Bus argument, which qdbus_cast unpacks.
    return std::pair(arguments->at(0).toUInt(), qdbus_cast<QVariantMap>(arguments->at(1)));
}

void PortalHotKeyRegistrar::onSessionResponse(const QDBusMessage& message) {
    const QString what = QStringLiteral("hot_keys portal CreateSession response");
    // Checked before the flag is touched, so that a message from another sender does not end the
    // wait for the real answer.
    if (!checkedDBusSender(message, portal_, what)) return;
    creatingSession_ = false; // a malformed answer is a refusal: the next change asks again
    const auto answer = readResponse(message, what);
    if (!answer) return;
    const auto& [response, results] = *answer;
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    // Takes the handle either as an object path or as a plain string.
    session_ = handle.canConvert<QDBusObjectPath>() && handle.userType() == qMetaTypeId<QDBusObjectPath>()
                   ? handle.value<QDBusObjectPath>().path()
                   : handle.toString();
    // Response code 0 is success. On a refusal the handle is cleared too, since an empty session_
    // is what makes the next change create a session rather than bind.
    if (response != 0 || session_.isEmpty()) {
        session_.clear();
        logError(
            QStringLiteral("hot_keys_unavailable reason=portal_session_refused response=%1").arg(response));
        return;
    }
    bind();
}

// Sends the complete list of entries, not just what changed, and needs an open session.
void PortalHotKeyRegistrar::bind() {
    QList<PortalShortcut> shortcuts;
    for (const auto& [id, entry] : entries_)
        shortcuts.append({id, QVariantMap{{QStringLiteral("description"), tr("Velmora hot key")},
                                          {QStringLiteral("preferred_trigger"), entry.trigger}}});
    const QString token = QStringLiteral("velmora_%1").arg(nextToken_++);
    bus_.connect(QLatin1String(service), requestPath(token), QStringLiteral("org.freedesktop.portal.Request"),
                 QStringLiteral("Response"), this, SLOT(onBindResponse(QDBusMessage)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path), QLatin1String(interface),
                                       QStringLiteral("BindShortcuts"));
    // The wrapped values keep their exact D-Bus types, so the call goes out with the signature
    // oa(sa{sv})sa{sv} that BindShortcuts takes.
    call.setArguments({QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts),
                       QString(), QVariantMap{{QStringLiteral("handle_token"), token}}});
    watchCall(bus_.asyncCall(call, portalCallTimeoutMs), QStringLiteral("BindShortcuts"));
}

// nullopt means not known: no answer has come yet, or the id is not registered. False means that
// the latest answer did not list it.
std::optional<bool> PortalHotKeyRegistrar::isBoundByDesktop(HotKeyId id) const {
    const QString key = shortcutID(id);
    if (!answered_ || !entries_.contains(key)) return std::nullopt;
    return bound_.contains(key);
}

void PortalHotKeyRegistrar::onBindResponse(const QDBusMessage& message) {
    const auto answer = readResponse(message, QStringLiteral("hot_keys portal BindShortcuts response"));
    if (!answer) return;
    const auto& [response, results] = *answer;
    // Emptied before the response code is looked at, so a refusal leaves no hot key counted as
    // bound from an earlier answer.
    bound_.clear();
    answered_ = true;
    // Whatever the answer, those who show it hear of it once it is recorded.
    const auto tell = qScopeGuard([this] {
        // Runs on each way out from here on, after bound_ has been filled or left empty, so the
        // observer can query isBoundByDesktop() at once.
        if (answerObserver_) answerObserver_();
    });
    if (response != 0) {
        logError(QStringLiteral("hot_keys_refused reason=portal_bind response=%1").arg(response));
        return;
    }
    const auto value = checkedDBusValue(results.value(QStringLiteral("shortcuts")), "a(sa{sv})",
                                        QStringLiteral("hot_keys portal BindShortcuts response"));
    // A missing or malformed list counts as empty, and each entry is then reported as not bound.
    const auto list = value ? qdbus_cast<QList<PortalShortcut>>(*value) : QList<PortalShortcut>();
    for (const auto& shortcut : list)
        bound_ << shortcut.id;
    for (const auto& [id, entry] : entries_)
        if (!bound_.contains(id))
            logWarning(QStringLiteral("hot_key_not_bound id=%1 trigger=%2 reason=desktop_declined")
                           .arg(id, entry.trigger));
}

void PortalHotKeyRegistrar::onActivated(const QDBusMessage& message) {
    deliver(message, KeyEventPhase::Down);
}

void PortalHotKeyRegistrar::onDeactivated(const QDBusMessage& message) {
    deliver(message, KeyEventPhase::Up);
}

// Activated and Deactivated carry (session handle, shortcut id, timestamp, options).
void PortalHotKeyRegistrar::deliver(const QDBusMessage& message, KeyEventPhase phase) {
    const QString what = phase == KeyEventPhase::Down ? QStringLiteral("hot_keys portal Activated")
                                                      : QStringLiteral("hot_keys portal Deactivated");
    if (!checkedDBusSender(message, portal_, what)) return;
    // Object path, string, 64-bit unsigned number and options map; a message of another shape is
    // dropped.
    const auto arguments = checkedDBusArguments(message, "osta{sv}", what);
    if (!arguments) return;
    const QString session = arguments->at(0).value<QDBusObjectPath>().path();
    // The signal is matched to our own session, and with none open nothing passes.
    if (session.isEmpty() || session != session_) return;
    const auto it = entries_.find(arguments->at(1).toString());
    // An event may still be on its way when its hot key is removed; it finds no entry and is
    // dropped.
    if (it == entries_.end() || !sink_ || !deliverHotKeys_) return;
    // Gives the sink the HotKeyId from registration, not the portal's text id.
    sink_->handleHotKeyEvent({it->second.id, phase});
}

} // namespace velmora
