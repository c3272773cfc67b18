/*
 * Learns from KWin which window is active and which applications have windows, by having KWin run
 * a small script that calls back over D-Bus. The constructor registers the receiving object,
 * watches the owner of KWin's bus name and calls load, which writes the script to a file and has
 * KWin load and start it. The script's calls arrive in handleMessage, which checks the sender,
 * stores the report and notifies on a change. State gates both ends: reports are kept, and the
 * stored values handed out, only while it is working.
 */
#include "platform/linux/KWinScriptSource.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velmora {

namespace {
const QString kwinService = QStringLiteral("org.kde.KWin");
const QString scriptingPath = QStringLiteral("/Scripting");
const QString scriptingInterface = QStringLiteral("org.kde.kwin.Scripting");
// Limits each blocking call. load makes several in a row, so the waits can add up on the calling
// thread.
constexpr int kwinCallTimeoutMs = 2000;

} // namespace

// A timeout or a failed call comes back as an error message, so callers that care about failure
// must check the reply's type.
QDBusMessage callKWinScripting(const QDBusConnection& bus, const QString& method,
                               const QVariantList& arguments) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(kwinService, scriptingPath, scriptingInterface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, kwinCallTimeoutMs);
}

// The result is true in every case, so a handler can return it directly: the message has been
// answered and needs no further handling.
bool refuseKWinCall(const QDBusMessage& message, const QDBusConnection& connection, const char* event,
                    const QString& why) {
    logWarning(QStringLiteral("%1 sender=%2 reason=%3").arg(QLatin1String(event), message.service(), why));
    connection.send(message.createErrorReply(QDBusError::AccessDenied, why));
    return true;
}

// True means the call was refused and already answered. kwinOwner is the unique name the bus gave
// KWin, such as ":1.42", because an incoming message carries its sender's unique name and not
// org.kde.KWin. An empty owner refuses every sender. A null signature leaves the type check to the
// caller.
bool refusedUnlessKWinCall(const QDBusMessage& message, const QDBusConnection& connection,
                           const QString& kwinOwner, const char* event, const char* signature) {
    if (kwinOwner.isEmpty() || message.service() != kwinOwner)
        return refuseKWinCall(message, connection, event, QStringLiteral("not KWin"));
    if (signature && message.signature() != QLatin1String(signature))
        return refuseKWinCall(
            message, connection, event,
            QStringLiteral("types (%1), expected (%2)").arg(message.signature(), QLatin1String(signature)));
    return false;
}

KWinScriptSource::KWinScriptSource(QDBusConnection sessionBus, QString scriptFolder)
    : bus_(std::move(sessionBus)), scriptFolder_(std::move(scriptFolder)) {
    // Has to come before load, which uses the bus interface that a closed connection does not
    // have. No watcher is made on this path, so the state stays waiting.
    if (!bus_.isConnected()) {
        setState(State::waiting, tr("no session bus"));
        return;
    }
    // Registered before load, so the script's first reports, sent as soon as it starts, have an
    // object to reach.
    if (!bus_.registerVirtualObject(QLatin1String(objectPath), this))
        logWarning(
            QStringLiteral("kwin_frontmost_object_not_registered error=%1").arg(bus_.lastError().message()));
    watcher_ =
        std::make_unique<QDBusServiceWatcher>(kwinService, bus_, QDBusServiceWatcher::WatchForOwnerChange);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // The script ended with the KWin that ran it, so there is nothing to unload, and
                // its last reports must not pass for those of a new KWin.
                loaded_ = false;
                current_.reset();
                windows_.reset();
                if (newOwner.isEmpty()) {
                    // With the owner empty, every sender is refused until load stores a new one.
                    kwinOwner_.clear();
                    setState(State::lost, tr("KWin left the session bus"));
                } else {
                    load();
                }
            });
    // Takes the script out when the application quits; the destructor's unload then does nothing,
    // as loaded_ is already false.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &KWinScriptSource::unload);
    load();
}

KWinScriptSource::~KWinScriptSource() {
    // The script goes before the object it reports to.
    unload();
    if (bus_.isConnected()) bus_.unregisterObject(QLatin1String(objectPath));
}

// Empty while not working, and also while working with no active window or no report yet.
std::optional<FrontmostWindow> KWinScriptSource::current() const {
    return state_ == State::working ? current_ : std::nullopt;
}

// No value means that no list is known; an empty list means KWin reported no normal windows.
std::optional<std::vector<QString>> KWinScriptSource::windowAppIds() const {
    return state_ == State::working ? windows_ : std::nullopt;
}

// Both reports pass text only: "Activated" sends the id and the pid as two strings, "Windows" one
// string with an id per line, where two windows of one application give two lines. The id is the
// desktop file name, or the window class when that is empty. Where QTimer exists, a missing window
// is reported only after 150 ms: a switch from one window to the next with a 20 ms gap sends just
// the second window. service is where the script sends its calls.
QString KWinScriptSource::scriptText(const QString& service) {
    // Only the application id and the pid leave KWin; titles never do. KWin 6 names it activeWindow and
    // windowActivated, KWin 5 activeClient and clientActivated; KWin 5 may hand the class as bytes.
    QString script = QStringLiteral(R"JS((function () {
    function text(value) {
        if (value === undefined || value === null) return "";
        if (typeof value === "string") return value;
        try { return String.fromCharCode.apply(null, new Uint8Array(value)); } catch (e) { return String(value); }
    }
    function report(window) {
        var id = "";
        var pid = 0;
        if (window) {
            id = text(window.desktopFileName) || text(window.resourceClass);
            pid = window.pid || 0;
        }
        callDBus("@SERVICE@", "@PATH@", "@INTERFACE@", "Activated", String(id), String(pid));
    }
    function active() {
        return workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;
    }
    // KWin says "no window" on its way from one window to the next: "no window" is told once it lasts.
    var settle = typeof QTimer !== "undefined" ? new QTimer() : null;
    if (settle) {
        settle.singleShot = true;
        settle.interval = 150;
        settle.timeout.connect(function () { if (!active()) report(null); });
    }
    function activated(window) {
        if (window || !settle) {
            if (settle) settle.stop();
            report(window);
        } else {
            settle.start();
        }
    }
    if (workspace.windowActivated !== undefined) workspace.windowActivated.connect(activated);
    else workspace.clientActivated.connect(activated);
    report(active());
    // Every normal window's application, one a line, each time a window comes or goes; the one going
    // is still listed while it is told.
    function reportWindows(gone) {
        var list = workspace.windowList !== undefined ? workspace.windowList() : workspace.clientList();
        var ids = [];
        for (var i = 0; i < list.length; ++i) {
            if (list[i] === gone || !list[i].normalWindow) continue;
            ids.push(text(list[i].desktopFileName) || text(list[i].resourceClass));
        }
        callDBus("@SERVICE@", "@PATH@", "@INTERFACE@", "Windows", ids.join("\n"));
    }
    var added = workspace.windowAdded !== undefined ? workspace.windowAdded : workspace.clientAdded;
    var removed = workspace.windowRemoved !== undefined ? workspace.windowRemoved : workspace.clientRemoved;
    added.connect(function () { reportWindows(null); });
    removed.connect(function (window) { reportWindows(window); });
    reportWindows(null);
})();
)JS");
    // Each replace changes every occurrence, which matters because both callDBus lines carry the
    // same three markers.
    script.replace(QStringLiteral("@SERVICE@"), service);
    script.replace(QStringLiteral("@PATH@"), QLatin1String(objectPath));
    script.replace(QStringLiteral("@INTERFACE@"), QLatin1String(interfaceName));
    return script;
}

// Runs in a fixed order: find KWin, write the file, remove an old copy, load, start. A step that
// fails leaves the state waiting with its reason, and the watcher tries again when the owner of
// KWin's name changes.
void KWinScriptSource::load() {
    const auto owner = bus_.interface()->serviceOwner(kwinService);
    if (!owner.isValid() || owner.value().isEmpty()) {
        setState(State::waiting, tr("KWin is not on the session bus"));
        return;
    }
    // Stored before the script starts, since its calls are checked against this name.
    kwinOwner_ = owner.value();
    QString folder = scriptFolder_;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // Kept in a member because the temporary file is deleted with its object, while KWin is given
    // only the path. A repeated load deletes the earlier file here. The flush below puts the text
    // into the file before KWin opens it.
    scriptFile_ = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/velmora-kwin-XXXXXX.js"));
    // KWin reads the file as the session's user.
    if (!scriptFile_->open() || scriptFile_->write(scriptText(bus_.baseService()).toUtf8()) < 0 ||
        !scriptFile_->flush() ||
        !scriptFile_->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther)) {
        setState(State::waiting, tr("the KWin script could not be written"));
        return;
    }
    // A run that ended without unloading leaves its script in KWin.
    const QDBusMessage loadedBefore =
        callKWinScripting(bus_, QStringLiteral("isScriptLoaded"), {QLatin1String(pluginName)});
    // Only a valid reply of true leads to an unload. With an error or another type the load is
    // tried anyway, and its own reply decides.
    if (const auto was = checkedDBusReply(loadedBefore, "b", QStringLiteral("KWin isScriptLoaded"));
        was && was->toBool())
        callKWinScripting(bus_, QStringLiteral("unloadScript"), {QLatin1String(pluginName)});
    const QDBusMessage loaded = callKWinScripting(bus_, QStringLiteral("loadScript"),
                                                  {scriptFile_->fileName(), QLatin1String(pluginName)});
    // Checked before the id so that KWin's own error text reaches the problem message.
    if (loaded.type() == QDBusMessage::ErrorMessage) {
        setState(State::waiting, tr("KWin did not load the script: %1").arg(loaded.errorMessage()));
        return;
    }
    const auto id = checkedDBusReply(loaded, "i", QStringLiteral("KWin loadScript"));
    // A reply can succeed and still carry a refusal: an id of 0 is accepted, -1 is not.
    if (!id || id->toInt() < 0) {
        setState(State::waiting, tr("KWin refused the script"));
        return;
    }
    // Set before start, because unload does nothing without it and a failed start has to remove
    // the loaded script.
    loaded_ = true;
    const QDBusMessage started = callKWinScripting(bus_, QStringLiteral("start"));
    if (started.type() == QDBusMessage::ErrorMessage) {
        unload();
        setState(State::waiting, tr("KWin did not start the script: %1").arg(started.errorMessage()));
        return;
    }
    // Cleared before the state becomes working, so nothing from an earlier run is handed out
    // before the first new report.
    current_.reset();
    windows_.reset();
    setState(State::working, {});
}

// The flag is cleared before the call, so calling this again is harmless. The reply is ignored.
void KWinScriptSource::unload() {
    if (!loaded_) return;
    loaded_ = false;
    callKWinScripting(bus_, QStringLiteral("unloadScript"), {QLatin1String(pluginName)});
}

// The comparison needs the old values, and the notice goes out after both fields are set so that
// an observer reads the new ones. A new reason in the same state also counts as a change.
void KWinScriptSource::setState(State state, const QString& problem) {
    const bool same = state == state_ && problem == problem_;
    state_ = state;
    problem_ = problem;
    if (!same) notifyChanged();
}

// Must agree with the types handleMessage and takeWindows accept: two strings for Activated, the
// pid among them, and one for Windows.
QString KWinScriptSource::introspect(const QString&) const {
    return QStringLiteral("<interface name=\"%1\"><method name=\"Activated\"><arg name=\"appId\" type=\"s\" "
                          "direction=\"in\"/><arg name=\"pid\" type=\"s\" direction=\"in\"/></method><method "
                          "name=\"Windows\"><arg name=\"appIds\" "
                          "type=\"s\" direction=\"in\"/></method></interface>")
        .arg(QLatin1String(interfaceName));
}

// False leaves the message to Qt D-Bus as unhandled; true means it was dealt with here, refusals
// included.
bool KWinScriptSource::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    const bool windows = message.member() == QLatin1String("Windows");
    if (message.type() != QDBusMessage::MethodCallMessage || message.path() != QLatin1String(objectPath) ||
        (message.member() != QLatin1String("Activated") && !windows))
        return false;
    // Only KWin says which window is active and which windows there are; a list is read on its own.
    if (refusedUnlessKWinCall(message, connection, kwinOwner_, "kwin_frontmost_refused",
                              windows ? nullptr : "ss"))
        return true;
    if (windows) return takeWindows(message, connection);
    // The signature check guarantees two strings, so both at calls are within range.
    const QVariantList arguments = message.arguments();
    bool pidOk = false;
    std::int64_t pid = arguments.at(1).toString().toLongLong(&pidOk);
    // A bad pid does not cost the report: "4321" is kept, while "abc" or "-5" becomes 0 and the
    // application id is still used. The logged value is cut to 32 characters.
    if (!pidOk || pid < 0) {
        logWarning(
            QStringLiteral("kwin_frontmost_bad_pid value=%1").arg(arguments.at(1).toString().left(32)));
        pid = 0;
    }
    const QString appId = arguments.at(0).toString();
    std::optional<FrontmostWindow> window;
    // An empty id is the script's way of saying that no window is active, whatever pid comes with
    // it.
    if (!appId.isEmpty()) window = FrontmostWindow{appId, pid};
    if (message.isReplyRequired()) connection.send(message.createReply());
    // The caller has its reply by now; a report that changes nothing, or arrives outside the
    // working state, ends here without a notice.
    if (state_ != State::working || window == current_) return true;
    current_ = window;
    notifyChanged();
    return true;
}

bool KWinScriptSource::takeWindows(const QDBusMessage& message, const QDBusConnection& connection) {
    constexpr int mostWindows = 1000; // far past any desktop's; a longer list is not believed
    // Answers with InvalidArgs instead of AccessDenied, since the sender was already accepted as
    // KWin and only the content is wrong.
    const auto refuse = [&](const QString& why) {
        logWarning(QStringLiteral("kwin_windows_refused reason=%1").arg(why));
        connection.send(message.createErrorReply(QDBusError::InvalidArgs, why));
        return true;
    };
    // Must precede the read of argument 0, because handleMessage passes this call on without
    // checking its types.
    if (message.signature() != QLatin1String("s"))
        return refuse(QStringLiteral("types (%1), expected (s)").arg(message.signature()));
    const QString text = message.arguments().at(0).toString();
    std::vector<QString> ids;
    // Splitting an empty string would give one empty id, so no text is kept as no windows. Empty
    // lines inside a list do count: "a", an empty line and "b" make three ids.
    if (!text.isEmpty())
        for (const QString& id : text.split(QLatin1Char('\n'))) {
            // Tested before adding, so 1000 ids pass and the 1001st refuses the whole list,
            // leaving windows_ as it was.
            if (static_cast<int>(ids.size()) == mostWindows)
                return refuse(QStringLiteral("more than %1 windows").arg(mostWindows));
            ids.push_back(id);
        }
    if (message.isReplyRequired()) connection.send(message.createReply());
    // The order of ids counts in this comparison. A first list that is empty still differs from
    // having no list, so it is stored and announced.
    if (state_ != State::working || ids == windows_) return true;
    windows_ = std::move(ids);
    notifyWindowsChanged();
    return true;
}

} // namespace velmora
