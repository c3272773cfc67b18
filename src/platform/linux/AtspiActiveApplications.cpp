/*
 * Keeps a table of the applications on the accessibility bus, keyed by bus name, and works out
 * from it which process is in front for a given application id or window title. Following a bus
 * drops what was known, subscribes to its signals and lists the applications already there.
 * Signals then mark activity and bring in newcomers, while process ids, names and window titles
 * are asked for asynchronously and filled in as replies arrive. A lookup never waits: it judges by
 * what has arrived so far. Replies carry the generation they were asked in, so those from an
 * earlier bus are dropped, and a running event count orders activity.
 */
#include "platform/linux/AtspiActiveApplications.h"

#include "platform/linux/AtspiNames.h"
#include "platform/linux/DBusCall.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <array>
#include <utility>

namespace velmora {

namespace {

// Used both as the bus daemon's service name and as its interface name, which are spelled alike.
const QString dbusService = QStringLiteral("org.freedesktop.DBus");

// The events that tell a window became active or something in it took the focus, as the registry
// names them and as they reach a listener (interface, member).
struct ActiveEvent {
    const char* registered;
    const char* interface;
    const char* member;
};
constexpr std::array<ActiveEvent, 3> activeEvents{{
    {"window:activate", "org.a11y.atspi.Event.Window", "Activate"},
    {"object:state-changed", "org.a11y.atspi.Event.Object", "StateChanged"},
    {"focus:", "org.a11y.atspi.Event.Focus", "Focus"},
}};

// Brings differently written names to one form: "Text Editor", "text-editor" and "Text_Editor" all
// become "texteditor". Dots are kept, so a reversed-domain id still differs from its last part
// alone.
QString normalised(QString name) {
    name = name.toLower();
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('-'));
    name.remove(QLatin1Char('_'));
    return name;
}

} // namespace

AtspiActiveApplications::AtspiActiveApplications(QObject* parent) : QObject(parent) {}

// Compares the name with the whole id and with the part after its last dot. For
// "org.example.Text-Editor.desktop" the suffix goes first, then "Text-Editor" becomes
// "texteditor", which an application called "Text Editor" matches. Without removing the suffix,
// the last part would be "desktop". A name of only spaces, hyphens and underscores normalises to
// nothing and matches no id.
bool AtspiActiveApplications::namesApplication(const QString& accessibleName, const QString& appId) {
    QString id = appId.trimmed();
    if (id.endsWith(QLatin1String(".desktop"))) id.chop(8);
    const QString name = normalised(accessibleName.trimmed());
    if (name.isEmpty() || id.isEmpty()) return false;
    return name == normalised(id) || name == normalised(id.section(QLatin1Char('.'), -1));
}

void AtspiActiveApplications::follow(const QDBusConnection& bus) {
    // Qt 6.4's libdbus aborts the process on a match added or removed through a connection that is gone
    // (a bus that ended while this was queued): such a connection is left alone.
    if (bus_ && bus_->isConnected()) {
        // The arguments have to repeat those given to connect, or Qt finds no subscription to
        // remove; a change to one must be made to the other.
        for (const ActiveEvent& event : activeEvents)
            bus_->disconnect(QString(), QString(), QLatin1String(event.interface),
                             QLatin1String(event.member), this, SLOT(atspiEvent(QDBusMessage)));
        bus_->disconnect(atspi::registryService, atspi::rootPath,
                         QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("ChildrenChanged"),
                         this, SLOT(applicationAdded(QDBusMessage)));
        bus_->disconnect(dbusService, QStringLiteral("/org/freedesktop/DBus"), dbusService,
                         QStringLiteral("NameOwnerChanged"), this,
                         SLOT(ownerChanged(QString, QString, QString)));
    }
    // Replies still under way from the previous bus now fail their generation check. The listing's
    // handler then returns before it clears the flag, so the flag is cleared here; otherwise
    // relearn() would stay blocked.
    ++generation_;
    listing_ = false;
    applications_.clear();
    bus_.reset();
    if (!bus.isConnected()) return; // followed again once the bus is found again
    bus_ = bus;
    for (const ActiveEvent& event : activeEvents) {
        bus_->connect(QString(), QString(), QLatin1String(event.interface), QLatin1String(event.member), this,
                      SLOT(atspiEvent(QDBusMessage)));
        // The subscription above only lets this connection receive the signal; this call tells the
        // registry that somebody listens for the event. Its reply is not looked at.
        QDBusMessage listen = QDBusMessage::createMethodCall(
            atspi::registryService, QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        listen << QString::fromLatin1(event.registered) << QStringList() << QString();
        bus_->asyncCall(listen);
    }
    // Subscribed before the listing is asked for, so an application that comes or goes meanwhile
    // is not missed. One reported both ways is asked only once, as learn() passes over entries
    // already asked.
    bus_->connect(dbusService, QStringLiteral("/org/freedesktop/DBus"), dbusService,
                  QStringLiteral("NameOwnerChanged"), this, SLOT(ownerChanged(QString, QString, QString)));
    // The registry tells of each application that comes, whether or not anybody listens.
    bus_->connect(atspi::registryService, atspi::rootPath, QStringLiteral("org.a11y.atspi.Event.Object"),
                  QStringLiteral("ChildrenChanged"), this, SLOT(applicationAdded(QDBusMessage)));
    listApplications();
}

// Besides finding applications not yet known, a new listing repeats the questions to those whose
// earlier answers failed; the ones already asked cost nothing more.
void AtspiActiveApplications::relearn() {
    if (bus_ && !listing_) listApplications(); // one listing at a time, however often it is missed
}

// The applications already there: a window active before now sends nothing until it changes.
void AtspiActiveApplications::listApplications() {
    const QDBusMessage list = QDBusMessage::createMethodCall(
        atspi::registryService, atspi::rootPath, atspi::accessibleInterface, QStringLiteral("GetChildren"));
    listing_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(list), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation = generation_] {
        watcher->deleteLater();
        if (generation != generation_) return;
        // Cleared before the error check, so a failed listing does not keep a later one from
        // starting.
        listing_ = false;
        if (watcher->isError()) return;
        const QDBusMessage reply = watcher->reply();
        if (reply.arguments().isEmpty()) return;
        for (const auto& [service, path] : atspi::readObjectReferences(reply.arguments().first()))
            learn(service);
    });
}

// Among the applications that match by name or by window title, the one active last wins; a title
// match counts no more than a name match. With matches last active at events 4 and 9, the process
// of 9 is returned, even if others were never seen active. With none seen active, a single match
// is taken and two give no answer. Entries whose process id has not arrived are passed over.
std::optional<qint32> AtspiActiveApplications::processOf(const QString& appId,
                                                         const QString& windowTitle) const {
    const Application* latest = nullptr;
    int neverActive = 0;
    const Application* onlyNeverActive = nullptr;
    for (const Application& application : applications_) {
        // An empty title must not match, or each application whose title is still unread would
        // count as a match.
        const bool titled = !windowTitle.isEmpty() && application.windowTitle == windowTitle;
        if (application.pid <= 0 || (!namesApplication(application.name, appId) && !titled)) continue;
        if (application.activeSeen) {
            if (!latest || application.activeSeen > latest->activeSeen) latest = &application;
        } else {
            ++neverActive;
            onlyNeverActive = &application;
        }
    }
    if (latest) return latest->pid;
    if (neverActive == 1) return onlyNeverActive->pid;
    return std::nullopt; // several of that name and none seen active: which one is in front is unknown
}

// Reduces the three kinds of event to one call of activated(). A window's path is passed on so
// that its title can be read; for a focused element the path is left empty, which marks the
// application active but keeps the title known so far.
void AtspiActiveApplications::atspiEvent(const QDBusMessage& message) {
    // The element that became active is a window; one that took the focus lies somewhere inside one.
    bool window = message.interface() == QLatin1String("org.a11y.atspi.Event.Window");
    if (message.interface() == QLatin1String("org.a11y.atspi.Event.Object")) {
        // StateChanged(detail, detail1, ...): only a state gained, and only the active or focused one.
        const QVariantList args = message.arguments();
        if (args.size() < 2) return;
        const QString detail = args.at(0).toString();
        if ((detail != QLatin1String("active") && detail != QLatin1String("focused")) ||
            args.at(1).toInt() != 1)
            return;
        window = detail == QLatin1String("active");
    }
    if (message.interface() == QLatin1String("org.a11y.atspi.Event.Window") &&
        message.member() != QLatin1String("Activate"))
        return;
    const QString service = message.service();
    // Entries made from events are thus keyed by unique connection names, the names ownerChanged()
    // is told of when a connection ends.
    if (!service.startsWith(QLatin1Char(':'))) return; // the bus stamps each signal with its sender's name
    activated(service, window ? message.path() : QString());
}

void AtspiActiveApplications::applicationAdded(const QDBusMessage& message) {
    // ChildrenChanged("add", index, 0, the child's (so) reference, ...).
    const QVariantList args = message.arguments();
    // Removals are ignored here, since an entry goes when its bus name loses its owner.
    if (args.size() < 4 || args.at(0).toString() != QLatin1String("add")) return;
    const auto added = atspi::objectReference(args.at(3), QStringLiteral("AT-SPI application added"));
    if (added) learn(added->first);
}

void AtspiActiveApplications::ownerChanged(const QString& name, const QString&, const QString& newOwner) {
    if (newOwner.isEmpty()) applications_.remove(name);
}

// Activity is recorded at once, before any reply, so the order of applications follows the order
// of the signals and not the speed of their answers.
void AtspiActiveApplications::activated(const QString& service, const QString& window) {
    if (!bus_) return;
    applications_[service].activeSeen = ++events_;
    learn(service);
    if (window.isEmpty() || !isValidDBusObjectPath(window)) return;
    // Only window activations set this number. If window A is activated at event 7, focus moves at
    // 8 and window B is activated at 9, A's title is still accepted after 8 but dropped after 9,
    // because 7 no longer equals the stored 9.
    applications_[service].windowSeen = events_;
    QDBusMessage name = QDBusMessage::createMethodCall(
        service, window, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    name << atspi::accessibleInterface << QStringLiteral("Name");
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(name), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, service, generation = generation_, seen = events_] {
                watcher->deleteLater();
                const auto found = applications_.find(service);
                // Only the latest window's: an answer overtaken by another activation is stale.
                if (generation != generation_ || found == applications_.end() || found->windowSeen != seen)
                    return;
                const auto value =
                    checkedDBusReply(watcher->reply(), "v", QStringLiteral("AT-SPI window name"));
                const auto text = value ? checkedDBusValue(*value, "s", QStringLiteral("AT-SPI window name"))
                                        : std::nullopt;
                // A failed or wrongly typed answer clears the title, so the previous window's
                // title is not taken for that of the new one.
                found->windowTitle = text ? text->toString() : QString();
            });
}

// Creates the entry if needed and asks for process id and name in two independent calls. The flag
// is set before either is sent, so repeated signals do not repeat the questions. If either fails
// the flag is cleared, and the next call asks for both again while a value already received stays.
void AtspiActiveApplications::learn(const QString& service) {
    if (!bus_ || !isValidDBusBusName(service)) return;
    Application& application = applications_[service];
    if (application.asked) return;
    application.asked = true;
    // Asked of the bus daemon and not of the application, so a busy application does not delay its
    // process id.
    QDBusMessage pid =
        QDBusMessage::createMethodCall(dbusService, QStringLiteral("/org/freedesktop/DBus"), dbusService,
                                       QStringLiteral("GetConnectionUnixProcessID"));
    pid << service;
    auto* pidWatcher = new QDBusPendingCallWatcher(bus_->asyncCall(pid), this);
    connect(pidWatcher, &QDBusPendingCallWatcher::finished, this,
            [this, pidWatcher, service, generation = generation_] {
                pidWatcher->deleteLater();
                // The application may have left while the call was under way; without this check
                // the subscript below would create its entry anew.
                if (generation != generation_ || !applications_.contains(service)) return;
                if (const auto value = checkedDBusReply(pidWatcher->reply(), "u",
                                                        QStringLiteral("accessibility bus process id")))
                    applications_[service].pid = qint32(value->toUInt());
                else
                    applications_[service].asked = false; // asked again when it acts or is looked for
            });
    // The application itself answers this one, from its root object, so it can fail or come late
    // while the process id is already known.
    QDBusMessage name = QDBusMessage::createMethodCall(
        service, atspi::rootPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    name << atspi::accessibleInterface << QStringLiteral("Name");
    auto* nameWatcher = new QDBusPendingCallWatcher(bus_->asyncCall(name), this);
    connect(nameWatcher, &QDBusPendingCallWatcher::finished, this,
            [this, nameWatcher, service, generation = generation_] {
                nameWatcher->deleteLater();
                if (generation != generation_ || !applications_.contains(service)) return;
                const auto value =
                    checkedDBusReply(nameWatcher->reply(), "v", QStringLiteral("AT-SPI application name"));
                const auto text =
                    value ? checkedDBusValue(*value, "s", QStringLiteral("AT-SPI application name"))
                          : std::nullopt;
                if (text)
                    applications_[service].name = text->toString();
                else
                    applications_[service].asked = false; // a busy application: asked again when it acts
                                                          // or is looked for
            });
}

} // namespace velmora
