/*
 * Follows the focused window and the window list that a GNOME Shell extension publishes on the
 * session bus. The constructor subscribes to the change signals and to the service name's owner,
 * and attach then reads the starting values if the name is owned. From there the signal handlers
 * keep current_ and windows_ up to date, taking messages only while the state is working and only
 * from the unique name kept in extension_. A change of owner clears both values and either
 * attaches again or marks the source lost.
 */
#include "platform/linux/GnomeShellFocusSource.h"

#include "platform/linux/DBusCall.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

namespace velmora {

namespace {
// Limits each blocking call. attach makes up to two in a row, so it can hold its thread for about
// two seconds.
constexpr int extensionCallTimeoutMs = 1000;
} // namespace

GnomeShellFocusSource::GnomeShellFocusSource(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {
    // Set directly and not through setState, as no change handler can be registered during
    // construction.
    problem_ = tr("the Velmora GNOME Shell extension is not installed or not enabled");
    if (!bus_.isConnected()) {
        problem_ = tr("no session bus");
        return;
    }
    // Both signals are subscribed before attach reads the values, which leaves no gap in which a
    // change could go unheard.
    bus_.connect(QLatin1String(serviceName), QLatin1String(objectPath), QLatin1String(interfaceName),
                 QStringLiteral("Changed"), this, SLOT(onChanged(QDBusMessage)));
    bus_.connect(QLatin1String(serviceName), QLatin1String(objectPath), QLatin1String(interfaceName),
                 QStringLiteral("WindowsChanged"), this, SLOT(onWindowsChanged(QDBusMessage)));
    watcher_ = std::make_unique<QDBusServiceWatcher>(QLatin1String(serviceName), bus_,
                                                     QDBusServiceWatcher::WatchForOwnerChange);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // What the former owner reported no longer counts, even when the name passes
                // straight to a new owner. Both values go first, so the handler that setState
                // calls cannot see them.
                current_.reset();
                windows_.reset();
                if (newOwner.isEmpty())
                    setState(State::lost, tr("the Velmora GNOME Shell extension was disabled or "
                                             "GNOME Shell restarted"));
                else
                    attach();
            });
    // The watcher reports only later changes of owner, so an extension that already runs has to be
    // picked up here.
    if (hasOwner(bus_, QLatin1String(serviceName))) attach();
}

GnomeShellFocusSource::~GnomeShellFocusSource() = default;

// Each user turns the extension on once; the package links the form this GNOME Shell loads.
std::optional<UserNotificationRequest> GnomeShellFocusSource::enableNotice() const {
    // The state is also waiting when there is no session bus, where turning the extension on would
    // not help.
    if (state_ != State::waiting || !bus_.isConnected()) return std::nullopt;
    return UserNotificationRequest{
        tr("Turn on the Velmora Focus extension"),
        tr("Per-application rules on GNOME need the Velmora Focus extension. Turn it on in Extensions, "
           "then log out and in again. If it is not listed, run "
           "/usr/share/velmora/gnome-shell-extension/install.")};
}

std::optional<FrontmostWindow> GnomeShellFocusSource::current() const {
    return state_ == State::working ? current_ : std::nullopt;
}

std::optional<std::vector<QString>> GnomeShellFocusSource::windowAppIds() const {
    return state_ == State::working ? windows_ : std::nullopt;
}

namespace {
// Nothing stands for values of another type, an empty vector for a desktop with no windows listed.
std::optional<std::vector<QString>> readWindows(const QDBusMessage& message, const QString& what) {
    const auto arguments = checkedDBusArguments(message, "as", what);
    if (!arguments) return std::nullopt;
    const QStringList ids = arguments->at(0).toStringList();
    return std::vector<QString>(ids.begin(), ids.end());
}
} // namespace

// The outer optional is empty when the message has other types, the inner one when it is readable
// but no window is focused, which an empty application id means. So ("", 0) gives a filled outer
// and an empty inner optional, and ("foo", 42) gives a window with appId "foo" and pid 42.
std::optional<std::optional<FrontmostWindow>> GnomeShellFocusSource::read(const QDBusMessage& message,
                                                                          const QString& what) {
    const auto arguments = checkedDBusArguments(message, "su", what);
    if (!arguments) return std::nullopt;
    const QString appId = arguments->at(0).toString();
    if (appId.isEmpty()) return std::optional<FrontmostWindow>();
    return std::optional<FrontmostWindow>(FrontmostWindow{appId, std::int64_t(arguments->at(1).toUInt())});
}

void GnomeShellFocusSource::attach() {
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(serviceName), QLatin1String(objectPath),
                                                      QLatin1String(interfaceName), QStringLiteral("Get"));
    const QDBusMessage reply = bus_.call(get, QDBus::Block, extensionCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        setState(State::waiting,
                 tr("the Velmora GNOME Shell extension did not answer: %1").arg(reply.errorMessage()));
        return;
    }
    const auto window = read(reply, QStringLiteral("GNOME Shell extension's Get"));
    if (!window) {
        setState(State::waiting, tr("the service named like the Velmora GNOME Shell extension "
                                    "answered with other types"));
        return;
    }
    current_ = *window;
    // The unique name of the connection that answered, not the well-known one; the signal handlers
    // compare senders with it.
    extension_ = reply.service();
    // An extension from before it listed windows does not know the call: the front one alone is shown.
    QDBusMessage list =
        QDBusMessage::createMethodCall(QLatin1String(serviceName), QLatin1String(objectPath),
                                       QLatin1String(interfaceName), QStringLiteral("Windows"));
    const QDBusMessage listed = bus_.call(list, QDBus::Block, extensionCallTimeoutMs);
    // Taken only from the sender that answered Get, so the window and the list come from one
    // extension even if the name changes hands between the calls.
    windows_ = listed.type() == QDBusMessage::ReplyMessage && listed.service() == extension_
                   ? readWindows(listed, QStringLiteral("GNOME Shell extension's Windows"))
                   : std::nullopt;
    state_ = State::waiting; // so the change below is announced even when the problem text is the same
    setState(State::working, {});
}

void GnomeShellFocusSource::onChanged(const QDBusMessage& message) {
    if (state_ != State::working) return;
    const QString what = QStringLiteral("GNOME Shell extension's Changed");
    if (!checkedDBusSender(message, extension_, what)) return;
    const auto window = read(message, what);
    // An unreadable message leaves the last value in place, and a repeat of the same window, or of
    // none, is not announced.
    if (!window || *window == current_) return;
    current_ = *window;
    notifyChanged();
}

void GnomeShellFocusSource::onWindowsChanged(const QDBusMessage& message) {
    if (state_ != State::working) return;
    const QString what = QStringLiteral("GNOME Shell extension's WindowsChanged");
    if (!checkedDBusSender(message, extension_, what)) return;
    auto windows = readWindows(message, what);
    // Order and repeats count in this comparison, so a list that is merely reordered is announced
    // as a change.
    if (!windows || windows == windows_) return;
    windows_ = std::move(windows);
    notifyWindowsChanged();
}

void GnomeShellFocusSource::setState(State state, const QString& problem) {
    // Compared before the fields are overwritten and announced after, so a handler that asks
    // state() and problem() gets the new values.
    const bool same = state == state_ && problem == problem_;
    state_ = state;
    problem_ = problem;
    if (!same) notifyChanged();
}

} // namespace velmora
