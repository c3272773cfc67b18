/*
 * Answers questions about other applications' interface elements, and edits their text, through
 * blocking D-Bus calls on the accessibility bus. An element is a process id plus an address that
 * joins a bus name and an object path. Remote questions pass through call(), which gets the bus
 * from connection(), checks the reply's types and turns D-Bus errors into AccessibilityError.
 * Walks over several elements ask mayCallFurther() between calls; it can end the walk or set the
 * time-out of the next call. The bus address is found on first use and dropped after the bus
 * launcher changes owner, under a mutex, as callers may be on several threads.
 */
#include "platform/linux/AtspiAccessibility.h"

#include "platform/linux/AtspiNames.h"
#include "platform/linux/DBusCall.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QSet>
#include <QUuid>

#include <cmath>
#include <limits>
#include <thread>

namespace velmora {

namespace {

using atspi::accessibleInterface;
using atspi::nullPath;
using atspi::objectReference;
using atspi::registryService;
using atspi::rootPath;
using atspi::stateActive;
using atspi::stateFocused;
using atspi::stateMultiLine;
using atspi::stateShowing;
using atspi::stateVisible;
const QString textInterface = QStringLiteral("org.a11y.atspi.Text");
const QString componentInterface = QStringLiteral("org.a11y.atspi.Component");
const QString editableTextInterface = QStringLiteral("org.a11y.atspi.EditableText");
// A bit number in the state set, tested by shifting: a set whose first word is 0x80 has bit 7 on
// and takes edits.
constexpr int stateEditable = 7;
// Unsigned on purpose: QtDBus picks the wire type from the C++ type, and GetRangeExtents takes its
// coordinate type as a D-Bus "u".
constexpr uint windowCoordinates = 1; // ATSPI_COORD_TYPE_WINDOW
// An edit's calls wait this long each, whatever time-out a capture set last.
constexpr int editTimeoutMs = 1000;

// Which error comes out decides how callers go on: the walks stop at cannotComplete and
// apiDisabled but step over an element that fails otherwise, and textError() looks again at
// invalidElement.
AccessibilityError errorOf(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ErrorMessage) return AccessibilityError::success;
    const QString name = reply.errorName();
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
        name == QLatin1String("org.freedesktop.DBus.Error.TimedOut"))
        return AccessibilityError::cannotComplete;
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return AccessibilityError::invalidElement;
    if (name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface") ||
        name == QLatin1String("org.freedesktop.DBus.Error.UnknownProperty"))
        return AccessibilityError::attributeUnsupported;
    if (name == QLatin1String("org.freedesktop.DBus.Error.Disconnected"))
        return AccessibilityError::apiDisabled;
    // A D-Bus error not named above still counts as an error, just without a known cause.
    return AccessibilityError::failure;
}

// Undoes address(). The first bar is the border, since a D-Bus bus name can't contain one:
// ":1.42|/a/b" gives ":1.42" and "/a/b". An address without a bar gives two empty strings.
std::pair<QString, QString> split(const AccessibilityElement& element) {
    const qsizetype bar = element.address.indexOf(u'|');
    if (bar < 0) return {};
    return {element.address.left(bar), element.address.mid(bar + 1)};
}

// AT-SPI role names in the capture's vocabulary.
QString roleFor(const QString& name, bool multiLine) {
    // Built once, on the first call. Several AT-SPI roles share one result, so the original role
    // can't be told from it: "entry" and "password text" both become AXTextField, and only the
    // subrole sets them apart.
    static const QHash<QString, QString> roles{{"entry", "AXTextField"},
                                               {"password text", "AXTextField"},
                                               {"combo box", "AXComboBox"},
                                               {"document web", "AXWebArea"},
                                               {"document frame", "AXWebArea"},
                                               {"frame", "AXWindow"},
                                               {"window", "AXWindow"},
                                               {"dialog", "AXWindow"},
                                               {"application", "AXApplication"},
                                               {"list", "AXList"},
                                               {"list box", "AXList"},
                                               {"table", "AXTable"},
                                               {"table cell", "AXCell"},
                                               {"table row", "AXRow"},
                                               {"tree", "AXOutline"},
                                               {"tree table", "AXOutline"},
                                               {"menu item", "AXMenuItem"},
                                               {"label", "AXStaticText"},
                                               {"paragraph", "AXStaticText"},
                                               {"static", "AXStaticText"},
                                               {"heading", "AXStaticText"},
                                               {"terminal", "AXTextArea"},
                                               {"document text", "AXTextArea"},
                                               {"scroll pane", "AXScrollArea"}};
    // Kept out of the table because the name alone doesn't decide: the same role serves one-line
    // fields and larger text areas.
    if (name == QLatin1String("text"))
        return multiLine ? QStringLiteral("AXTextArea") : QStringLiteral("AXTextField");
    // A role the table doesn't list is treated as a plain container.
    return roles.value(name, QStringLiteral("AXGroup"));
}

} // namespace

// QtDBus keeps connections by name for the whole process, so the random part of the name gives
// each instance a connection of its own, which its destructor can close without touching
// another's.
AtspiAccessibility::AtspiAccessibility(std::optional<QDBusConnection> session)
    : session_(session.value_or(QDBusConnection::sessionBus())),
      connectionName_(QStringLiteral("velmora-atspi-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    busWatcher_ = std::make_unique<QDBusServiceWatcher>(QStringLiteral("org.a11y.Bus"), session_,
                                                        QDBusServiceWatcher::WatchForOwnerChange);
    // The watcher is also the context object, so the connection ends with it and the lambda
    // doesn't run afterwards.
    QObject::connect(busWatcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, busWatcher_.get(),
                     [this] { busOwnerChanged(); });
    active_ = std::make_unique<AtspiActiveApplications>();
}

// Only notes the change; the next connection() call drops the old bus, on whichever thread that
// is. The flag is set before the observer runs, so an observer that asks isTrusted() gets an
// answer about the new bus.
void AtspiAccessibility::busOwnerChanged() {
    busChanged_ = true;
    if (trustObserver_) trustObserver_();
}

// The lock covers only the assignment, because connection() reads session_ under it. It must be
// free again before busOwnerChanged(): the observer may call isTrusted(), which takes the same
// mutex.
void AtspiAccessibility::useSessionBus(QDBusConnection session) {
    {
        std::lock_guard lock(mutex_);
        session_ = session;
    }
    busWatcher_->setConnection(session);
    busOwnerChanged();
}

// Keeps one observer: a later call replaces the earlier one, and an empty function ends the
// notices.
void AtspiAccessibility::observeTrustChanges(std::function<void()> observer) {
    trustObserver_ = std::move(observer);
}

// Removes the name from QtDBus; the connection itself closes once the last QDBusConnection object
// that refers to it is gone.
AtspiAccessibility::~AtspiAccessibility() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

QString AtspiAccessibility::address(const QString& service, const QString& path) {
    return service + u'|' + path;
}

// busAddress_ has three states: unset means nobody has asked yet, empty means no bus was found,
// and text is the address that was tried. The empty state is kept too, so a session without an
// accessibility bus pays for the question once and not on each call, until the launcher's owner
// changes.
std::optional<QDBusConnection> AtspiAccessibility::connection() {
    std::lock_guard lock(mutex_);
    // The exchange stands first so that the flag is cleared even when no address is known yet; the
    // search below starts afresh in that case anyway.
    if (busChanged_.exchange(false) && busAddress_) {
        // Another launcher, another bus: the old connection leads nowhere.
        QDBusConnection::disconnectFromBus(connectionName_);
        // Unset rather than empty, so that the block below looks for the address again.
        busAddress_.reset();
    }
    if (!busAddress_) {
        // An address in the environment wins, and the session bus is then not asked at all.
        QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
        if (address.isEmpty()) {
            QDBusMessage ask = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
            // Waits at most a second. The mutex is held meanwhile, so other threads that need the
            // bus wait for this answer instead of asking as well.
            const QDBusMessage reply = session_.call(ask, QDBus::Block, 1000);
            if (const auto given = checkedDBusReply(reply, "s", QStringLiteral("AT-SPI bus address")))
                address = given->toString();
        }
        busAddress_ = address;
        if (!address.isEmpty()) {
            QDBusConnection::connectToBus(address, connectionName_);
            // On the main thread, whichever thread connected: the bus's answers come to its loop.
            QMetaObject::invokeMethod(
                active_.get(),
                [active = active_.get(), name = connectionName_] { active->follow(QDBusConnection(name)); },
                Qt::QueuedConnection);
        }
    }
    // No address was found, so no connection of this name was opened.
    if (busAddress_->isEmpty()) return std::nullopt;
    QDBusConnection bus(connectionName_);
    // A bus that refused the connection or has gone away ends here. The address stays known, so no
    // new connection is tried until the launcher's owner changes.
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

// Not a mere look: the first call may ask for the bus address and connect, and so may block.
bool AtspiAccessibility::isTrusted() {
    return connection().has_value();
}

// Sends one blocking method call to the element's application. A negative timeoutMs takes the
// shared time-out that setTimeout() or mayCallFurther() set last. On success the reply has passed
// the check against `signature`, which is why callers read arguments by position without testing
// their types.
AtspiAccessibility::Reply AtspiAccessibility::call(const AccessibilityElement& element,
                                                   const QString& interface, const QString& method,
                                                   const char* signature, const QVariantList& arguments,
                                                   int timeoutMs) {
    const auto bus = connection();
    if (!bus) return {AccessibilityError::apiDisabled, {}};
    const auto [service, path] = split(element);
    // libdbus aborts on an invalid destination or path: such an element cannot exist.
    if (!isValidDBusBusName(service) || !isValidDBusObjectPath(path))
        return {AccessibilityError::invalidElement, {}};
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply =
        bus->call(message, QDBus::Block, timeoutMs >= 0 ? timeoutMs : timeoutMs_.load());
    // Only a successful reply is checked against the signature, as an error reply carries other
    // arguments. An answer of the wrong types becomes a plain failure, whatever it holds.
    const AccessibilityError error = errorOf(reply);
    if (error == AccessibilityError::success &&
        !checkedDBusArguments(reply, signature, QStringLiteral("AT-SPI ") + method))
        return {AccessibilityError::failure, {}};
    return {error, reply};
}

// Properties.Get wraps its answer in a variant, so the signature is checked twice: "v" for the
// reply, then the caller's type for the value inside.
AtspiAccessibility::Reply AtspiAccessibility::property(const AccessibilityElement& element,
                                                       const QString& interface, const QString& name,
                                                       const char* signature) {
    Reply reply = call(element, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), "v",
                       {interface, name});
    if (reply.error != AccessibilityError::success) return reply;
    const auto value =
        checkedDBusValue(reply.message.arguments().first(), signature, QStringLiteral("AT-SPI ") + name);
    if (!value) return {AccessibilityError::failure, {}};
    // The unwrapped value becomes the only argument of a new reply, so callers read a property
    // just as they read the result of call().
    reply.message = reply.message.createReply(QVariantList{*value});
    return reply;
}

// The registry's children are the roots of the applications on the bus. The first whose connection
// belongs to the process is the answer; noValue means the registry answered but listed none that
// matches.
AccessibilityAnswer<AccessibilityElement> AtspiAccessibility::findApplication(qint32 processID) {
    const auto bus = connection();
    if (!bus) return {AccessibilityError::apiDisabled, {}};
    const AccessibilityElement root{0, address(registryService, rootPath)};
    const Reply reply = call(root, accessibleInterface, QStringLiteral("GetChildren"), "a(so)");
    if (reply.error != AccessibilityError::success) return {reply.error, {}};
    if (reply.message.arguments().isEmpty()) return {AccessibilityError::failure, {}};
    for (const auto& [service, path] : atspi::readObjectReferences(reply.message.arguments().first())) {
        // The bus daemon answers this, not the application, so an application that hangs doesn't
        // delay the search. A name that has left the bus meanwhile gives an invalid reply and is
        // passed over.
        const QDBusReply<uint> pid = bus->interface()->servicePid(service);
        if (pid.isValid() && static_cast<qint32>(pid.value()) == processID)
            return {AccessibilityError::success, AccessibilityElement{processID, address(service, path)}};
    }
    return {AccessibilityError::noValue, {}};
}

std::optional<qint32> AtspiAccessibility::activeApplicationProcess(const QString& appId,
                                                                   const QString& windowTitle) {
    // Called for its side effect, the queued follow(); its result isn't needed here.
    connection(); // a bus come since is followed from now on
    const std::optional<qint32> process = active_->processOf(appId, windowTitle);
    // A miss is still answered with nothing. The relearning is queued to the thread of active_, so
    // only a later call can profit from it.
    if (!process)
        QMetaObject::invokeMethod(
            active_.get(), [active = active_.get()] { active->relearn(); }, Qt::QueuedConnection);
    return process;
}

// The element is ignored: one time-out serves all elements. Seconds are rounded up to whole
// milliseconds and kept at 1 or more, so 0.25 gives 250, 0.0014 gives 2 and 0 gives 1.
AccessibilityError AtspiAccessibility::setTimeout(const AccessibilityElement&, float seconds) {
    if (!connection()) return AccessibilityError::apiDisabled;
    timeoutMs_ = std::max(1, static_cast<int>(std::ceil(seconds * 1000.0f)));
    return AccessibilityError::success;
}

// Joins the 32-bit words of the state set into one number, first word lowest, so that state n is
// bit n: the words 0x80 and 1 set bits 7 and 32. `error` is written on each call, also on success.
std::optional<quint64> AtspiAccessibility::states(const AccessibilityElement& element,
                                                  AccessibilityError& error) {
    const Reply reply = call(element, accessibleInterface, QStringLiteral("GetState"), "au");
    error = reply.error;
    if (reply.error != AccessibilityError::success || reply.message.arguments().isEmpty())
        return std::nullopt;
    const auto words = qdbus_cast<QList<uint>>(reply.message.arguments().first());
    quint64 bits = 0;
    // Each word is widened before the shift, since shifting a 32-bit value by 32 is undefined. A
    // third word would need a shift by 64, undefined even for 64 bits, so it is left out; a
    // missing word leaves its bits zero.
    for (qsizetype i = 0; i < words.size() && i < 2; ++i)
        bits |= static_cast<quint64>(words[i]) << (32 * i);
    return bits;
}

AccessibilityAnswer<AccessibilityValue> AtspiAccessibility::role(const AccessibilityElement& element,
                                                                 bool subrole) {
    const Reply reply = call(element, accessibleInterface, QStringLiteral("GetRoleName"), "s");
    if (reply.error != AccessibilityError::success || reply.message.arguments().isEmpty())
        return {reply.error, {}};
    const QString name = reply.message.arguments().first().toString();
    // Password fields are the one case with a subrole. It matters because their role is the same
    // AXTextField as that of an open field.
    if (subrole) {
        if (name == QLatin1String("password text"))
            return {AccessibilityError::success, QStringLiteral("AXSecureTextField")};
        return {AccessibilityError::noValue, {}};
    }
    bool multiLine = false;
    // Only this role needs the second call for the states, so the others cost one round trip.
    if (name == QLatin1String("text")) {
        AccessibilityError error = AccessibilityError::success;
        if (!mayCallFurther()) return {AccessibilityError::cannotComplete, {}};
        // If the states can't be read, the element counts as a one-line field rather than failing
        // the whole question.
        multiLine = (states(element, error).value_or(0) >> stateMultiLine) & 1;
    }
    return {AccessibilityError::success, roleFor(name, multiLine)};
}

// For a text call, invalidElement may mean that the object is gone or merely that it has no such
// interface. Asking for its states settles it: an answer shows the object is alive, so the
// attribute is unsupported; otherwise the first error stands.
AccessibilityError AtspiAccessibility::textError(const AccessibilityElement& element,
                                                 AccessibilityError error) {
    if (error != AccessibilityError::invalidElement) return error;
    if (!mayCallFurther()) return AccessibilityError::cannotComplete;
    AccessibilityError stateError = AccessibilityError::success;
    if (states(element, stateError)) return AccessibilityError::attributeUnsupported;
    return error;
}

// Reads from `start` up to but not including `end`; an `end` of -1 means the end of the text.
AccessibilityAnswer<AccessibilityValue> AtspiAccessibility::text(const AccessibilityElement& element,
                                                                 int start, int end) {
    const Reply reply = call(element, textInterface, QStringLiteral("GetText"), "s", {start, end});
    if (reply.error != AccessibilityError::success || reply.message.arguments().isEmpty())
        return {textError(element, reply.error), {}};
    return {AccessibilityError::success, reply.message.arguments().first().toString()};
}

// AT-SPI counts offsets in characters; ranges are handed on as AT-SPI gives them.
AccessibilityAnswer<AccessibilityValue> AtspiAccessibility::selectedText(const AccessibilityElement& element,
                                                                         bool rangeOnly) {
    // Up to three calls in a row: how many selections there are, the bounds of the first, then its
    // text. The later ones each wait for mayCallFurther().
    const Reply count = call(element, textInterface, QStringLiteral("GetNSelections"), "i");
    if (count.error != AccessibilityError::success || count.message.arguments().isEmpty())
        return {textError(element, count.error), {}};
    // Zero selections is a normal answer, so it gives noValue and not an error.
    if (count.message.arguments().first().toInt() < 1) return {AccessibilityError::noValue, {}};
    if (!mayCallFurther()) return {AccessibilityError::cannotComplete, {}};
    const Reply selection = call(element, textInterface, QStringLiteral("GetSelection"), "ii", {0});
    if (selection.error != AccessibilityError::success || selection.message.arguments().size() < 2)
        return {selection.error, {}};
    const qint64 start = selection.message.arguments().at(0).toInt();
    const qint64 end = selection.message.arguments().at(1).toInt();
    // Another application's numbers: a selection that starts before the text or ends before it
    // starts is none.
    if (start < 0 || end < start) return {AccessibilityError::noValue, {}};
    // AT-SPI gives start and end, the caller gets start and length: 5 and 9 become {5, 4}. Equal
    // bounds pass the check above and give a length of 0.
    if (rangeOnly) return {AccessibilityError::success, AccessibilityRange{start, end - start}};
    if (!mayCallFurther()) return {AccessibilityError::cannotComplete, {}};
    return text(element, static_cast<int>(start), static_cast<int>(end));
}

// `nextCall` answers how many seconds the next call may take, or nothing to stop. It binds only
// the thread that sets it, so work on other threads isn't cut short by this limit; an empty
// function lifts it.
void AtspiAccessibility::setFurtherCalls(std::function<std::optional<float>()> nextCall) {
    std::lock_guard lock(mutex_);
    furtherCalls_ = std::move(nextCall);
    furtherCallsThread_ = std::this_thread::get_id();
}

// To be asked just before each follow-up call. Besides the answer it has an effect: it stores the
// seconds granted as the shared time-out that call() then uses.
bool AtspiAccessibility::mayCallFurther() {
    std::function<std::optional<float>()> nextCall;
    {
        std::lock_guard lock(mutex_);
        if (!furtherCalls_ || furtherCallsThread_ != std::this_thread::get_id()) return true;
        // Copied under the lock and run outside it, so the function may itself use this object
        // without locking the mutex twice.
        nextCall = furtherCalls_;
    }
    const std::optional<float> seconds = nextCall();
    if (!seconds) return false;
    timeoutMs_ = std::max(1, static_cast<int>(std::ceil(*seconds * 1000.0f)));
    return true;
}

// Asks each child of the application for its states until one is active. The listing itself isn't
// preceded by mayCallFurther(); each question after it is.
AccessibilityAnswer<AccessibilityValue>
AtspiAccessibility::activeWindow(const AccessibilityElement& application) {
    AccessibilityError error = AccessibilityError::success;
    for (const AccessibilityElement& window : childElements(application, error, maxChildrenRead)) {
        if (!mayCallFurther()) return {AccessibilityError::cannotComplete, {}};
        const auto bits = states(window, error);
        if (bits && ((*bits >> stateActive) & 1)) return {AccessibilityError::success, window};
        // After a time-out or a lost bus the next windows would most likely fare the same, so the
        // search ends. Other errors concern this window alone and the next one is tried.
        if (error == AccessibilityError::cannotComplete || error == AccessibilityError::apiDisabled)
            return {error, {}};
    }
    // `error` now holds the outcome of the last window asked, or of the listing if there were no
    // windows.
    return {error == AccessibilityError::success ? AccessibilityError::noValue : error, {}};
}

// Breadth-first below the active window, into showing elements only, a bounded number of them.
AccessibilityAnswer<AccessibilityValue>
AtspiAccessibility::focusedElement(const AccessibilityElement& application) {
    const auto window = activeWindow(application);
    if (!window.value) return {window.error, {}};
    // Bounds both the elements visited and the length of the queue, so a huge tree costs a limited
    // number of calls.
    constexpr std::size_t maxVisited = 256;
    std::vector<AccessibilityElement> queue{std::get<AccessibilityElement>(*window.value)};
    QSet<QString> visited;
    for (std::size_t next = 0; next < queue.size() && std::size_t(visited.size()) < maxVisited; ++next) {
        // A copy, not a reference: push_back() below may move the queue's storage while the
        // element is still in use.
        const AccessibilityElement element = queue[next];
        // Children from another bus connection carry process id 0 and are left out here. The set
        // of visited addresses keeps a tree that refers back to itself from being walked twice.
        if (element.processID != application.processID || visited.contains(element.address)) continue;
        visited.insert(element.address);
        AccessibilityError error = AccessibilityError::success;
        if (!mayCallFurther()) return {AccessibilityError::cannotComplete, {}};
        const auto bits = states(element, error);
        if (!bits) {
            if (error == AccessibilityError::cannotComplete || error == AccessibilityError::apiDisabled)
                return {error, {}};
            continue;
        }
        // Tested before the showing state, so a focused element counts even if it doesn't report
        // that it is showing.
        if ((*bits >> stateFocused) & 1) return {AccessibilityError::success, element};
        // The window at index 0 is exempt: it is already known to be active, and its children are
        // read whatever it says about showing.
        if (next > 0 && !((*bits >> stateShowing) & 1)) continue;
        if (queue.size() >= maxVisited) continue; // no more of them could be visited
        if (!mayCallFurther()) return {AccessibilityError::cannotComplete, {}};
        // Asks for no more children than there is room for: with 200 queued, 56. A listing that
        // fails adds none, and the walk goes on with what is queued.
        for (AccessibilityElement& child : childElements(element, error, maxVisited - queue.size()))
            queue.push_back(std::move(child));
    }
    return {AccessibilityError::noValue, {}};
}

// Translates the AX attribute names into AT-SPI questions. Names not listed give
// attributeUnsupported without a call to the application.
AccessibilityAnswer<AccessibilityValue> AtspiAccessibility::attribute(const AccessibilityElement& element,
                                                                      const QString& name) {
    if (name == QLatin1String("AXRole")) return role(element, false);
    if (name == QLatin1String("AXSubrole")) return role(element, true);
    // AT-SPI tells what is visible, the caller asks what is hidden, so the bit is negated.
    if (name == QLatin1String("AXHidden")) {
        AccessibilityError error = AccessibilityError::success;
        const auto bits = states(element, error);
        if (!bits) return {error, {}};
        return {AccessibilityError::success, !((*bits >> stateVisible) & 1)};
    }
    if (name == QLatin1String("AXParent")) {
        const Reply reply = property(element, accessibleInterface, QStringLiteral("Parent"), "(so)");
        if (reply.error != AccessibilityError::success || reply.message.arguments().isEmpty())
            return {reply.error, {}};
        const auto parent =
            objectReference(reply.message.arguments().first(), QStringLiteral("AT-SPI Parent"));
        // No usable parent reference is not an error: the element simply has no parent to give.
        if (!parent) return {AccessibilityError::noValue, {}};
        // Objects of one connection belong to one application; others are foreign here.
        const qint32 pid = parent->first == split(element).first ? element.processID : 0;
        return {AccessibilityError::success,
                AccessibilityElement{pid, address(parent->first, parent->second)}};
    }
    if (name == QLatin1String("AXFocusedWindow")) return activeWindow(element);
    if (name == QLatin1String("AXFocusedUIElement")) return focusedElement(element);
    if (name == QLatin1String("AXSelectedText")) return selectedText(element, false);
    if (name == QLatin1String("AXSelectedTextRange")) return selectedText(element, true);
    if (name == QLatin1String("AXValue")) return text(element, 0, -1);
    if (name == QLatin1String("AXNumberOfCharacters")) {
        const Reply reply = property(element, textInterface, QStringLiteral("CharacterCount"), "i");
        if (reply.error != AccessibilityError::success || reply.message.arguments().isEmpty())
            return {textError(element, reply.error), {}};
        return {AccessibilityError::success, static_cast<qint64>(reply.message.arguments().first().toInt())};
    }
    return {AccessibilityError::attributeUnsupported, {}};
}

// Offers the text of a range and nothing else. Location and length become start and end offsets:
// {5, 4} reads from 5 up to 9.
AccessibilityAnswer<AccessibilityValue> AtspiAccessibility::parameter(const AccessibilityElement& element,
                                                                      const QString& name,
                                                                      const AccessibilityValue& parameter) {
    const auto* range = std::get_if<AccessibilityRange>(&parameter);
    if (name != QLatin1String("AXStringForRange") || !range)
        return {AccessibilityError::attributeUnsupported, {}};
    return text(element, static_cast<int>(range->location),
                static_cast<int>(range->location + range->length));
}

// An empty list has two meanings, told apart by `error`: with success the element has no children,
// otherwise they couldn't be read. Children on the element's own connection inherit its process
// id, others get 0.
std::vector<AccessibilityElement> AtspiAccessibility::childElements(const AccessibilityElement& element,
                                                                    AccessibilityError& error,
                                                                    std::size_t maximum) {
    const Reply reply = call(element, accessibleInterface, QStringLiteral("GetChildren"), "a(so)");
    error = reply.error;
    std::vector<AccessibilityElement> list;
    if (reply.error != AccessibilityError::success || reply.message.arguments().isEmpty()) return list;
    const QString own = split(element).first;
    for (const auto& [service, path] :
         atspi::readObjectReferences(reply.message.arguments().first(), qsizetype(maximum)))
        list.push_back({service == own ? element.processID : 0, address(service, path)});
    return list;
}

AccessibilityAnswer<std::vector<AccessibilityValue>>
AtspiAccessibility::children(const AccessibilityElement& element, int maximum) {
    AccessibilityError error = AccessibilityError::success;
    std::vector<AccessibilityValue> list;
    // A negative maximum is raised to 0 first; converted directly to the unsigned type it would
    // become an enormous limit.
    for (const AccessibilityElement& child : childElements(element, error, std::size_t(std::max(0, maximum))))
        list.emplace_back(child);
    if (error != AccessibilityError::success) return {error, {}};
    return {AccessibilityError::success, list};
}

// The deepest element under the point, found from the active window down.
AccessibilityAnswer<AccessibilityValue> AtspiAccessibility::hit(const AccessibilityElement& application,
                                                                QPointF point) {
    const auto window = activeWindow(application);
    if (!window.value) return {window.error, {}};
    AccessibilityElement current = std::get<AccessibilityElement>(*window.value);
    // The limit ends the descent even if two objects keep naming each other as the one under the
    // point.
    for (int depth = 0; depth < 32; ++depth) {
        if (!mayCallFurther()) return {AccessibilityError::cannotComplete, {}};
        const Reply reply = call(current, componentInterface, QStringLiteral("GetAccessibleAtPoint"), "(so)",
                                 {static_cast<int>(point.x()), static_cast<int>(point.y()), 0u});
        // A failed step is no failure of the search: the element reached so far is the answer, at
        // worst the window itself.
        if (reply.error != AccessibilityError::success || reply.message.arguments().isEmpty()) break;
        const auto next =
            objectReference(reply.message.arguments().first(), QStringLiteral("AT-SPI GetAccessibleAtPoint"));
        // An element that names itself has nothing deeper at this point.
        if (!next || address(next->first, next->second) == current.address) break;
        current = AccessibilityElement{application.processID, address(next->first, next->second)};
    }
    return {AccessibilityError::success, current};
}

AccessibilityError AtspiAccessibility::enableAccessibility(const AccessibilityElement&, const QString&) {
    return AccessibilityError::notImplemented; // AT-SPI applications always expose their full tree
}

AccessibilityAnswer<QRectF> AtspiAccessibility::rangeBoundsInWindow(const AccessibilityElement& element,
                                                                    const AccessibilityRange& range) {
    // Rejects an empty range, which has no box, and an end that the casts to int below couldn't
    // hold.
    if (range.location < 0 || range.length < 1 ||
        range.location + range.length > std::numeric_limits<int>::max())
        return {AccessibilityError::noValue, {}};
    const Reply reply = call(element, textInterface, QStringLiteral("GetRangeExtents"), "iiii",
                             {static_cast<int>(range.location),
                              static_cast<int>(range.location + range.length), windowCoordinates});
    if (reply.error != AccessibilityError::success) return {textError(element, reply.error), {}};
    // The check against "iiii" in call() ensures the four numbers read next: x, y, width and
    // height.
    const QVariantList box = reply.message.arguments();
    const QRectF bounds(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt());
    // Toolkits answer a range they can't place with an empty or negative box.
    if (bounds.width() <= 0 || bounds.height() <= 0 || bounds.x() < 0 || bounds.y() < 0)
        return {AccessibilityError::noValue, {}};
    return {AccessibilityError::success, bounds};
}

// Wants both the editable state and the EditableText interface, since either may be there without
// the other. An error, or no leave for the second call, also answers false.
bool AtspiAccessibility::isTextEditable(const AccessibilityElement& element) {
    AccessibilityError error = AccessibilityError::success;
    const auto bits = states(element, error);
    if (!bits || !((*bits >> stateEditable) & 1) || !mayCallFurther()) return false;
    const Reply interfaces = call(element, accessibleInterface, QStringLiteral("GetInterfaces"), "as");
    return interfaces.error == AccessibilityError::success &&
           interfaces.message.arguments().first().toStringList().contains(editableTextInterface);
}

// Checks that the element takes edits, compares the present text with `expected`, edits, and reads
// the result back. Each call has the fixed edit time-out and mayCallFurther() isn't asked, so a
// capture's limits can't cut an edit off between its steps.
AccessibilityTextEdit AtspiAccessibility::replaceText(const AccessibilityElement& element,
                                                      const AccessibilityRange& range,
                                                      const QString& expected, const QString& text) {
    // The new text's length is included because the final check reads up to start plus that
    // length, which must fit an int as well.
    if (range.location < 0 || range.length < 0 ||
        range.location + range.length + text.size() > std::numeric_limits<int>::max())
        return AccessibilityTextEdit::textChanged;
    const int start = static_cast<int>(range.location);
    const int end = static_cast<int>(range.location + range.length);
    // Success needs more than a reply: the application answers with a boolean, and false means it
    // refused the edit.
    const auto edit = [&](const QString& method, const QVariantList& arguments) {
        const Reply reply = call(element, editableTextInterface, method, "b", arguments, editTimeoutMs);
        return reply.error == AccessibilityError::success && reply.message.arguments().first().toBool();
    };
    const auto textAt = [&](int from, int to) -> std::optional<QString> {
        const Reply reply =
            call(element, textInterface, QStringLiteral("GetText"), "s", {from, to}, editTimeoutMs);
        if (reply.error != AccessibilityError::success) return std::nullopt;
        return reply.message.arguments().first().toString();
    };
    const Reply interfaces =
        call(element, accessibleInterface, QStringLiteral("GetInterfaces"), "as", {}, editTimeoutMs);
    // An element that no longer exists is reported as changed text: what the user had selected
    // isn't there any more.
    if (interfaces.error != AccessibilityError::success)
        return interfaces.error == AccessibilityError::invalidElement ? AccessibilityTextEdit::textChanged
                                                                      : AccessibilityTextEdit::failed;
    if (!interfaces.message.arguments().first().toStringList().contains(editableTextInterface))
        return AccessibilityTextEdit::notEditable;
    // Qt edits a read-only field through the interface all the same: its state says it takes no edits.
    const Reply state =
        call(element, accessibleInterface, QStringLiteral("GetState"), "au", {}, editTimeoutMs);
    if (state.error != AccessibilityError::success) return AccessibilityTextEdit::failed;
    const auto words = qdbus_cast<QList<uint>>(state.message.arguments().first());
    // The editable state is bit 7 and so lies in the first word; the second isn't needed.
    if (words.isEmpty() || !((words.first() >> stateEditable) & 1)) return AccessibilityTextEdit::notEditable;
    // The user may have typed since the selection was read: another text there is not touched.
    const std::optional<QString> before = textAt(start, end);
    if (!before) return AccessibilityTextEdit::failed;
    if (*before != expected) return AccessibilityTextEdit::textChanged;
    // AT-SPI counts characters, not UTF-16 units. The new text goes in after the old before the old
    // goes: a refusal half way loses nothing.
    const int characters = static_cast<int>(text.toUcs4().size());
    // The count differs from text.size() for characters beyond the basic plane: an "a" and one
    // emoji are 3 UTF-16 units but 2 characters. An empty text inserts nothing, which makes the
    // edit a plain deletion.
    if (characters > 0 && !edit(QStringLiteral("InsertText"), {end, text, characters}))
        return AccessibilityTextEdit::failed;
    // The insertion was at `end`, so the old text's offsets still hold. Replacing 5 to 9 with five
    // characters puts them at 9; deleting 5 to 9 then moves them to 5. An empty range has nothing
    // to delete.
    if (end > start && !edit(QStringLiteral("DeleteText"), {start, end}))
        return AccessibilityTextEdit::failed;
    // Reads the new text where it should now stand, 5 to 10 in that example. An application that
    // reports success but changed or dropped the text gives `failed`, as does an unanswered read,
    // so `failed` doesn't prove the field is unchanged.
    return textAt(start, start + characters) == text ? AccessibilityTextEdit::replaced
                                                     : AccessibilityTextEdit::failed;
}

} // namespace velmora
