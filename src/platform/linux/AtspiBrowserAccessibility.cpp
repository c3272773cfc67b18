/*
 * Finds a browser on the accessibility bus by its process id, reads its frames, states and
 * document addresses with blocking D-Bus calls, and turns its bus events into notifications. Reads
 * start at accessibilityBus(), which opens the connection once and keeps it; those that begin with
 * a process id also go through applicationOf(), which finds the bus name and remembers it. Both
 * take mutex_, which is not recursive, so neither may be called with it held. observe() joins a
 * relay object to the application's signals, and stopObserving() takes it off again before the
 * relay is destroyed. A failed call ends as an empty result or a status code, not as an exception.
 */
#include "platform/linux/AtspiBrowserAccessibility.h"

#include "core/AppLog.h"
#include "platform/linux/AtspiNames.h"
#include "platform/linux/DBusCall.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>

#include <utility>

namespace velmora {

namespace {

const QString kDocument = QStringLiteral("org.a11y.atspi.Document");
// Qt keeps connections by name, and connecting under a name in use returns the existing
// connection. So each path that gives up the bus also disconnects this name.
const QString kConnectionName = QStringLiteral("velmora-atspi");

// The events the browser context service listens for, and the names it knows them by.
struct EventKind {
    // What the registry is asked for; the interface and member below are what the resulting D-Bus
    // signal carries.
    const char* registryName;
    const char* interface;
    const char* member;
    const char* notification;
};
// observe(), stopObserving() and the relay all walk this table. The relay stops at the first row
// whose interface and member match, so a second StateChanged or PropertyChange row would not be
// reached, and its detail would also have to pass the relay's filters.
constexpr EventKind kEvents[] = {
    {"window:activate", "org.a11y.atspi.Event.Window", "Activate",
     BrowserAccessibility::focusedWindowChanged},
    {"window:create", "org.a11y.atspi.Event.Window", "Create", BrowserAccessibility::windowCreated},
    {"object:state-changed:focused", "org.a11y.atspi.Event.Object", "StateChanged",
     BrowserAccessibility::focusChanged},
    {"object:property-change:accessible-name", "org.a11y.atspi.Event.Object", "PropertyChange",
     BrowserAccessibility::titleChanged},
};

QDBusMessage call(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& arguments = {}) {
    // libdbus aborts on an invalid destination or path; an element named so does not exist.
    if (!isValidDBusBusName(service) || !isValidDBusObjectPath(path))
        return QDBusMessage::createError(QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), path);
    // Invalid names and failed calls both come back as an error message, so callers need a single
    // check of the reply.
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, AtspiBrowserAccessibility::callTimeoutMs);
}

// Callers take the first argument right after this check, so a reply without arguments must count
// as a failure.
bool isReply(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// a(so): the references of an element's children.
std::vector<AccessibleElement> readReferences(const QVariant& value) {
    std::vector<AccessibleElement> elements;
    for (auto& [service, path] : atspi::readObjectReferences(value))
        elements.push_back({std::move(service), std::move(path)});
    return elements;
}

// A failed call and an element without children both give an empty list; callers cannot tell them
// apart.
std::vector<AccessibleElement> childrenOn(const QDBusConnection& bus, const AccessibleElement& element) {
    const QDBusMessage reply =
        call(bus, element.service, element.path, atspi::accessibleInterface, QStringLiteral("GetChildren"));
    return isReply(reply) ? readReferences(reply.arguments().first()) : std::vector<AccessibleElement>{};
}

// The first word of an element's state set; nothing when it cannot be read.
std::optional<quint32> stateWord(const QDBusConnection& bus, const AccessibleElement& element) {
    const QDBusMessage reply =
        call(bus, element.service, element.path, atspi::accessibleInterface, QStringLiteral("GetState"));
    const auto state = checkedDBusReply(reply, "au", QStringLiteral("AT-SPI GetState"));
    if (!state) return std::nullopt;
    // Bit n of this word is state n: stateActive (1) is tested with 1u << 1 = 2, stateShowing (25)
    // with 1u << 25. States from 32 up would be in the second word, which is not returned.
    const auto words = qdbus_cast<QList<quint32>>(*state);
    if (words.isEmpty()) return std::nullopt;
    return words.first();
}

} // namespace

// Receives the observed application's events on the main thread and names them.
class AtspiEventRelay : public QObject {
    Q_OBJECT
public:
    AtspiEventRelay(QString application, BrowserAccessibility::NotificationHandler handler)
        : application_(std::move(application)), handler_(std::move(handler)) {}

public slots:
    void onEvent(const QDBusMessage& message) {
        for (const EventKind& kind : kEvents) {
            if (message.interface() != QLatin1String(kind.interface) ||
                message.member() != QLatin1String(kind.member))
                continue;
            const QString what = QStringLiteral("AT-SPI %1 event").arg(QLatin1String(kind.registryName));
            if (!checkedDBusSender(message, application_, what)) return;
            // Events carry (detail, two numbers, a value, properties); older AT-SPI sent the sender's
            // reference last instead.
            const char* signature =
                message.signature() == QLatin1String("siiv(so)") ? "siiv(so)" : "siiva{sv}";
            const auto arguments = checkedDBusArguments(message, signature, what);
            if (!arguments) return;
            // Both signatures begin with a string, so this holds whichever was chosen. A
            // StateChanged with "focused" reaches the handler as focusChanged, one with "showing"
            // ends here. The numbers that follow are not read, so a focus gained and a focus lost
            // both notify.
            const QString detail = arguments->at(0).toString();
            // Object events carry their kind in the detail: only focus and name changes count.
            if (QLatin1String(kind.member) == QLatin1String("StateChanged") &&
                detail != QLatin1String("focused"))
                return;
            if (QLatin1String(kind.member) == QLatin1String("PropertyChange") &&
                detail != QLatin1String("accessible-name"))
                return;
            if (handler_) handler_(QString::fromLatin1(kind.notification));
            return;
        }
    }

private:
    QString application_; // the observed application's unique name
    BrowserAccessibility::NotificationHandler handler_;
};

AtspiBrowserAccessibility::AtspiBrowserAccessibility(QDBusConnection sessionBus)
    : sessionBus_(std::move(sessionBus)) {}

AtspiBrowserAccessibility::~AtspiBrowserAccessibility() {
    // Must come before the disconnect, as it needs the live connection to take the relay off the
    // signals.
    stopObserving();
    if (bus_) QDBusConnection::disconnectFromBus(kConnectionName);
}

// Only marks the old bus as stale; the next accessibilityBus() drops it. A running observation is
// not carried over to the new bus, so observe() has to be called again for events.
void AtspiBrowserAccessibility::useSessionBus(QDBusConnection sessionBus) {
    std::lock_guard lock(mutex_);
    sessionBus_ = std::move(sessionBus);
    busStale_ = true;
}

std::optional<QDBusConnection> AtspiBrowserAccessibility::accessibilityBus() {
    std::lock_guard lock(mutex_);
    // The flag is cleared even when no bus was open, otherwise the connection made below would be
    // thrown away by the next call.
    if (std::exchange(busStale_, false) && bus_) {
        // The accessibility bus went with the session bus that led to it.
        bus_.reset();
        QDBusConnection::disconnectFromBus(kConnectionName);
        // Unique names such as ":1.42" mean something only on the bus that gave them out, so the
        // remembered ones go with the connection.
        applications_.clear();
    }
    if (bus_) return bus_;
    // An address in the environment wins, and the session bus is then not asked.
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty()) {
        const QDBusMessage reply =
            call(sessionBus_, QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                 QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        if (const auto given = checkedDBusReply(reply, "s", QStringLiteral("AT-SPI bus address")))
            address = given->toString();
    }
    // Nothing is remembered on failure, so the next read tries again from the start.
    if (address.isEmpty()) return std::nullopt;
    QDBusConnection bus = QDBusConnection::connectToBus(address, kConnectionName);
    if (!bus.isConnected()) {
        // Without this the dead connection would stay under its name and the next attempt would
        // get it back.
        QDBusConnection::disconnectFromBus(kConnectionName);
        return std::nullopt;
    }
    bus_ = bus;
    return bus_;
}

// The application registered with the accessibility registry whose connection belongs to the process.
std::optional<QString> AtspiBrowserAccessibility::applicationOf(std::int64_t pid) {
    {
        // The scope ends the lock before accessibilityBus() takes the same mutex, and keeps it
        // free during the bus calls below. A remembered name is returned without asking the bus
        // whether it still exists.
        std::lock_guard lock(mutex_);
        if (const auto it = applications_.find(pid); it != applications_.end()) return it->second;
    }
    const auto bus = accessibilityBus();
    if (!bus) return std::nullopt;
    // The children of the registry's root are the registered applications. The bus itself is asked
    // for the process behind each name, so one that has left in the meantime is skipped, and the
    // first match wins.
    for (const auto& application : childrenOn(*bus, {atspi::registryService, atspi::rootPath})) {
        const auto owner = bus->interface()->servicePid(application.service);
        if (!owner.isValid() || std::int64_t(owner.value()) != pid) continue;
        std::lock_guard lock(mutex_);
        // Only a hit is remembered; an application that registers later is found by a later call.
        applications_[pid] = application.service;
        return application.service;
    }
    return std::nullopt;
}

int AtspiBrowserAccessibility::observe(std::int64_t pid, NotificationHandler handler) {
    // One observation at a time: the previous one ends here even if the new one then fails and
    // returns a negative status.
    stopObserving();
    auto bus = accessibilityBus();
    if (!bus) return statusNoAccessibilityBus;
    {
        std::lock_guard lock(mutex_);
        applications_.erase(pid); // a process may register again after a restart of its accessibility
    }
    const auto application = applicationOf(pid);
    if (!application) return statusNoApplication;
    // The relay has to exist before the connects below, which name it as the receiver.
    relay_ = std::make_unique<AtspiEventRelay>(*application, std::move(handler));
    observedApplication_ = *application;
    for (const EventKind& kind : kEvents) {
        // The answer is not looked at, so a refused registration does not fail observe(). With
        // four kinds and 300 ms each, these calls can block for up to 1.2 s.
        call(*bus, atspi::registryService, QStringLiteral("/org/a11y/atspi/registry"),
             QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"),
             {QString::fromLatin1(kind.registryName)});
        // The empty path matches events from every object of the application, since each element
        // sends from its own path.
        bus->connect(*application, QString(), QString::fromLatin1(kind.interface),
                     QString::fromLatin1(kind.member), relay_.get(), SLOT(onEvent(QDBusMessage)));
    }
    return 0;
}

// Can be called at any time, also twice. The arguments of disconnect must equal those of the
// connect in observe(), or the match would stay.
void AtspiBrowserAccessibility::stopObserving() {
    if (!relay_) return;
    if (bus_)
        for (const EventKind& kind : kEvents)
            bus_->disconnect(observedApplication_, QString(), QString::fromLatin1(kind.interface),
                             QString::fromLatin1(kind.member), relay_.get(), SLOT(onEvent(QDBusMessage)));
    relay_.reset();
}

// Chromium-family browsers build their tree once a screen reader is announced: AT-SPI's own switch.
void AtspiBrowserAccessibility::requestAccessibility(std::int64_t) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    message << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
            << QVariant::fromValue(QDBusVariant(true));
    // A placeholder, to be replaced by a copy taken under the lock; useSessionBus() can then swap
    // the member while this call waits for its answer.
    QDBusConnection sessionBus{QString()};
    {
        std::lock_guard lock(mutex_);
        sessionBus = sessionBus_;
    }
    const QDBusMessage reply = sessionBus.call(message, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        logWarning(QStringLiteral("browser-context: cannot switch on accessibility: ") +
                   reply.errorMessage());
}

std::optional<AccessibleElement> AtspiBrowserAccessibility::focusedWindow(std::int64_t pid) {
    const auto bus = accessibilityBus();
    const auto application = applicationOf(pid);
    if (!bus || !application) return std::nullopt;
    // Asks the frames one by one and stops at the first with the active bit. A frame whose state
    // cannot be read counts as inactive.
    for (const auto& frame : childrenOn(*bus, {*application, atspi::rootPath}))
        if (const auto state = stateWord(*bus, frame); state && (*state & (1u << atspi::stateActive)))
            return frame;
    return std::nullopt;
}

// AT-SPI names no focused element of a window; the search covers it.
std::optional<AccessibleElement> AtspiBrowserAccessibility::focusedElement(const AccessibleElement&) {
    return std::nullopt;
}

// A document's attributes name its address: "DocURL" in Firefox, "URI" in Chromium (whose "DocURL" is
// empty), whichever the document has.
std::optional<QString> AtspiBrowserAccessibility::url(const AccessibleElement& element) {
    const auto bus = accessibilityBus();
    if (!bus) return std::nullopt;
    const QDBusMessage reply =
        call(*bus, element.service, element.path, kDocument, QStringLiteral("GetAttributes"));
    const auto value = checkedDBusReply(reply, "a{ss}", QStringLiteral("AT-SPI document attributes"));
    if (!value) return std::nullopt;
    QMap<QString, QString> attributes;
    // Qt hands over a string map still packed in a QDBusArgument, so it is unpacked here; the
    // signature check above makes that valid.
    value->value<QDBusArgument>() >> attributes;
    // An empty value counts as absent: with "DocURL" empty and "URI" filled, the second is
    // returned.
    for (const char* name : {"DocURL", "URI"})
        if (const QString url = attributes.value(QString::fromLatin1(name)); !url.isEmpty()) return url;
    return std::nullopt;
}

bool AtspiBrowserAccessibility::isShown(const AccessibleElement& element) {
    const auto bus = accessibilityBus();
    if (!bus) return false;
    const auto state = stateWord(*bus, element);
    // The state is asked first, so a hidden element costs one call instead of two.
    if (!state || !(*state & (1u << atspi::stateShowing))) return false;
    // Chromium takes a tab's document out of the tree when another tab is shown, its states unchanged.
    const QDBusMessage reply = call(*bus, element.service, element.path, atspi::accessibleInterface,
                                    QStringLiteral("GetIndexInParent"));
    const auto index = checkedDBusReply(reply, "i", QStringLiteral("AT-SPI GetIndexInParent"));
    // An element outside its parent's children reports -1, which means not shown; so does a
    // missing answer, while index 0 is the first child and counts as shown.
    return index && index->toInt() >= 0;
}

std::vector<AccessibleElement> AtspiBrowserAccessibility::children(const AccessibleElement& element) {
    const auto bus = accessibilityBus();
    return bus ? childrenOn(*bus, element) : std::vector<AccessibleElement>{};
}

} // namespace velmora

#include "AtspiBrowserAccessibility.moc"
