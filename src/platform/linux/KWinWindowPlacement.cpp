/*
 * Keeps the last report a script inside KWin sent about window positions and answers placement
 * questions from that copy. The constructor registers a D-Bus object, then has KWin run the places
 * script, which calls back through Frames; handleMessage checks the caller, readKWinWindowPlaces
 * parses the three JSON strings, and the result replaces places_ as a whole. The queries read
 * places_ without asking KWin, so they know nothing until a first report arrives and again after
 * unload. Moving a window goes the other way: placeOwnWindow runs a short script and leaves it to
 * a later report to show whether the window arrived.
 */
#include "platform/linux/KWinWindowPlacement.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/KWinScriptSource.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace velmora {

namespace {

const QString kwinPlacesService = QStringLiteral("org.kde.KWin");
// A window listed but not yet where it is asked to be is moved again no sooner than this.
constexpr qint64 moveIntervalMs = 100;
// Bounds on a report's lists; a longer one makes readKWinWindowPlaces refuse the whole report, not
// cut it short.
constexpr std::size_t mostOwnWindows = 64;
constexpr std::size_t mostScreens = 16;

// Reads [x, y, width, height], so [10, 20, 300, 200] becomes a rectangle 300 wide at 10,20. A
// value that is no array reads as an empty one and fails the size check. The limit of 1e6 is
// tested on the double, before conversion, so that position plus size stays far inside an int.
// Zero width or height passes here; callers that need an area test for it themselves.
std::optional<QRect> rectOf(const QJsonValue& value) {
    const QJsonArray box = value.toArray();
    if (box.size() != 4) return std::nullopt;
    for (const QJsonValue& number : box)
        if (!number.isDouble() || std::abs(number.toDouble()) > 1e6) return std::nullopt;
    // toInt gives 0 for a number with a fraction, which is why the script's box() rounds its
    // numbers before sending them.
    const QRect rect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    if (rect.width() < 0 || rect.height() < 0) return std::nullopt;
    return rect;
}

// Turns text into a quoted JavaScript literal by letting the JSON writer escape it: the text a"b
// is written as ["a\"b"], and dropping the first and last byte leaves "a\"b" with its quotes. A
// bare JSON string is obtained through an array because a JSON document holds an array or an
// object at its top.
QString jsString(const QString& text) {
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

} // namespace

// All or nothing: one bad entry anywhere gives nullopt, so a caller never sees half a report. An
// empty `focused` is valid and means there is no foreign focused window, whereas text that is not
// a rectangle is an error. `own` and `areas` must be JSON arrays, though they may be empty.
std::optional<KWinWindowPlaces> readKWinWindowPlaces(const QString& focused, const QString& own,
                                                     const QString& areas) {
    KWinWindowPlaces places;
    if (!focused.isEmpty()) {
        places.focused = rectOf(QJsonDocument::fromJson(focused.toUtf8()).array());
        if (!places.focused) return std::nullopt;
    }
    const QJsonDocument list = QJsonDocument::fromJson(own.toUtf8());
    if (!list.isArray() || std::size_t(list.array().size()) > mostOwnWindows) return std::nullopt;
    for (const QJsonValue& entry : list.array()) {
        const QJsonArray window = entry.toArray();
        // Each entry is [caption, frame], as the script's report() pushes it.
        if (window.size() != 2 || !window[0].isString()) return std::nullopt;
        const std::optional<QRect> frame = rectOf(window[1]);
        if (!frame) return std::nullopt;
        places.own.push_back({window[0].toString(), *frame});
    }
    const QJsonDocument screens = QJsonDocument::fromJson(areas.toUtf8());
    if (!screens.isArray() || std::size_t(screens.array().size()) > mostScreens) return std::nullopt;
    for (const QJsonValue& entry : screens.array()) {
        const QJsonArray screen = entry.toArray();
        if (screen.size() != 2) return std::nullopt;
        // Each entry is [whole screen, free area]. With a 40 pixel panel on top, a 1920 by 1080
        // screen comes as [[0,0,1920,1080],[0,40,1920,1040]].
        const std::optional<QRect> whole = rectOf(screen[0]);
        const std::optional<QRect> area = rectOf(screen[1]);
        // The struts are taken off the screen; an area beyond it is no work area.
        if (!whole || !area || whole->isEmpty() || !whole->contains(*area)) return std::nullopt;
        places.areas.push_back({*whole, *area});
    }
    return places;
}

// Each early return leaves loaded_ false, so isWorking() tells the caller that no places script
// runs. The order matters: KWin's unique name and the callback object must be in place before the
// script starts, because the script reports as soon as it runs and handleMessage compares the
// sender with kwinOwner_.
KWinWindowPlacement::KWinWindowPlacement(QDBusConnection sessionBus, std::int64_t ownProcessID,
                                         QString scriptFolder)
    : bus_(std::move(sessionBus)), ownProcessID_(ownProcessID), scriptFolder_(std::move(scriptFolder)) {
    if (scriptFolder_.isEmpty())
        scriptFolder_ = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (scriptFolder_.isEmpty()) scriptFolder_ = QDir::tempPath();
    if (!bus_.isConnected()) return;
    const auto owner = bus_.interface()->serviceOwner(kwinPlacesService);
    if (!owner.isValid() || owner.value().isEmpty()) return;
    // The owner is looked up once, here. A KWin that restarts gets another unique name, and its
    // calls would not match this one.
    kwinOwner_ = owner.value();
    if (!bus_.registerVirtualObject(QLatin1String(objectPath), this)) {
        logWarning(
            QStringLiteral("kwin_places_object_not_registered error=%1").arg(bus_.lastError().message()));
        return;
    }
    // A run that ended without unloading leaves its script in KWin under the same plugin name, and
    // KWin does not load a second script under a name in use. The old one also calls back a
    // connection that no longer exists, so it is removed first.
    const QDBusMessage loadedBefore =
        callKWinScripting(bus_, QStringLiteral("isScriptLoaded"), {QLatin1String(pluginName)});
    if (const auto was = checkedDBusReply(loadedBefore, "b", QStringLiteral("KWin isScriptLoaded"));
        was && was->toBool())
        callKWinScripting(bus_, QStringLiteral("unloadScript"), {QLatin1String(pluginName)});
    // The script is given this connection's unique bus name, so no well-known service name has to
    // be registered. placesFile_ keeps the script's file for as long as this object lives.
    loaded_ =
        runScript(placesScript(bus_.baseService(), ownProcessID_), QLatin1String(pluginName), placesFile_);
    if (!loaded_) logWarning(QStringLiteral("kwin_places_script_not_started"));
    // The bus is still there while the program quits, no longer once the platform goes.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &KWinWindowPlacement::unload);
}

KWinWindowPlacement::~KWinWindowPlacement() {
    unload();
}

// Can run twice, on quit and again from the destructor: loaded_ is cleared so that the second run
// does not call KWin again. Dropping places_ makes the queries answer nothing instead of positions
// that are no longer updated.
void KWinWindowPlacement::unload() {
    if (loaded_) callKWinScripting(bus_, QStringLiteral("unloadScript"), {QLatin1String(pluginName)});
    loaded_ = false;
    places_.reset();
    if (registered_) bus_.unregisterObject(QLatin1String(objectPath));
    registered_ = false;
}

// Writes the text to a temporary file, has KWin load it under the name `plugin` and starts it. The
// file goes into the caller's pointer because QTemporaryFile deletes it on destruction, so the
// caller decides how long it exists. True means that KWin accepted the start call, not that the
// script did its work.
bool KWinWindowPlacement::runScript(const QString& text, const QString& plugin,
                                    std::unique_ptr<QTemporaryFile>& file) {
    file = std::make_unique<QTemporaryFile>(scriptFolder_ + QStringLiteral("/velmora-kwin-XXXXXX.js"));
    // KWin reads the file as the session's user.
    if (!file->open() || file->write(text.toUtf8()) < 0 || !file->flush() ||
        !file->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther))
        return false;
    // KWin opens the file by its path, so the text has to be flushed to it before this call.
    const QDBusMessage loaded =
        callKWinScripting(bus_, QStringLiteral("loadScript"), {file->fileName(), plugin});
    const auto id = checkedDBusReply(loaded, "i", QStringLiteral("KWin loadScript"));
    // loadScript answers with the script's number, and a negative one means it was not loaded.
    // Loading alone runs nothing; that takes the start call below.
    if (!id || id->toInt() < 0) return false;
    return callKWinScripting(bus_, QStringLiteral("start")).type() != QDBusMessage::ErrorMessage;
}

// Builds the script that stays in KWin. It follows each window's frame and caption, the focus and
// the screens, and sends all three lists anew on a change, not just the difference. Where QTimer
// exists, each change restarts a 15 ms timer: changes at 0, 5 and 10 ms give one report at about
// 25 ms. Without it each change reports at once. Minimized windows of this program are left out,
// and the focused window is sent as an empty string when it is one of this program's.
QString KWinWindowPlacement::placesScript(const QString& service, std::int64_t ownProcessID) {
    // KWin 6 names them windowList, activeWindow, windowAdded; KWin 5 clientList, activeClient, clientAdded.
    QString script = QStringLiteral(R"JS((function () {
    var own = @PID@;
    // KWin 5 gives some windows no client area, older ones only "geometry".
    function box(g) { return g ? [Math.round(g.x), Math.round(g.y), Math.round(g.width), Math.round(g.height)] : null; }
    function frame(w) { return box(w.frameGeometry || w.geometry); }
    function content(w) { return box(w.clientGeometry || w.frameGeometry || w.geometry); }
    function active() { return workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient; }
    function windows() { return workspace.windowList !== undefined ? workspace.windowList() : workspace.clientList(); }
    // KWin 6 lists its outputs; KWin 5 numbers its screens.
    function screens() {
        if (workspace.screens !== undefined) return workspace.screens;
        var numbers = [];
        for (var i = 0; i < workspace.numScreens; ++i) numbers.push(i);
        return numbers;
    }
    function areas() {
        var found = [];
        var all = screens();
        for (var i = 0; i < all.length; ++i) {
            var whole = box(workspace.clientArea(KWin.ScreenArea, all[i], workspace.currentDesktop));
            var free = box(workspace.clientArea(KWin.PlacementArea, all[i], workspace.currentDesktop));
            if (whole && free) found.push([whole, free]);
        }
        return found;
    }
    function report() {
        var focused = active();
        var mine = [];
        var all = windows();
        for (var i = 0; i < all.length; ++i)
            if (all[i].pid === own && !all[i].minimized && frame(all[i])) mine.push([String(all[i].caption), frame(all[i])]);
        var front = focused && focused.pid !== own && content(focused) ? JSON.stringify(content(focused)) : "";
        callDBus("@SERVICE@", "@PATH@", "@INTERFACE@", "Frames", front, JSON.stringify(mine),
                 JSON.stringify(areas()));
    }
    var soon = typeof QTimer !== "undefined" ? new QTimer() : null;
    if (soon) {
        soon.singleShot = true;
        soon.interval = 15;
        soon.timeout.connect(report);
    }
    function changed() { if (soon) soon.start(); else report(); }
    function follow(window) {
        if (!window) return;
        if (window.frameGeometryChanged !== undefined) window.frameGeometryChanged.connect(changed);
        else if (window.geometryChanged !== undefined) window.geometryChanged.connect(changed);
        if (window.captionChanged !== undefined) window.captionChanged.connect(changed);
        changed();
    }
    var all = windows();
    for (var i = 0; i < all.length; ++i) follow(all[i]);
    if (workspace.windowAdded !== undefined) {
        workspace.windowAdded.connect(follow);
        workspace.windowRemoved.connect(changed);
        workspace.windowActivated.connect(changed);
    } else {
        workspace.clientAdded.connect(follow);
        workspace.clientRemoved.connect(changed);
        workspace.clientActivated.connect(changed);
    }
    // A panel's strut changes the work areas with its window; so do the screens and the desktop.
    var moved = ["numberScreensChanged", "screenResized", "screensChanged", "virtualScreenGeometryChanged",
                 "currentDesktopChanged"];
    for (var j = 0; j < moved.length; ++j)
        if (workspace[moved[j]] !== undefined) workspace[moved[j]].connect(changed);
    report();
})();
)JS");
    // The process number stands unquoted in the script and is compared with === to a window's pid,
    // so it must go in as a plain number. The other three placeholders stand inside quotes in the
    // template.
    script.replace(QStringLiteral("@PID@"), QString::number(ownProcessID));
    script.replace(QStringLiteral("@SERVICE@"), service);
    script.replace(QStringLiteral("@PATH@"), QLatin1String(objectPath));
    script.replace(QStringLiteral("@INTERFACE@"), QLatin1String(interfaceName));
    return script;
}

// Builds the one-off script. Windows are matched by process and exact caption, and the loop does
// not stop at the first match, so windows of this program that share a title all get the same
// frame. The border goes before the frame is set, so the frame asked for is that of the borderless
// window.
QString KWinWindowPlacement::placeScript(std::int64_t ownProcessID, const QString& title,
                                         const QRect& frame) {
    QString script = QStringLiteral(R"JS((function () {
    var all = workspace.windowList !== undefined ? workspace.windowList() : workspace.clientList();
    for (var i = 0; i < all.length; ++i) {
        var window = all[i];
        if (window.pid !== @PID@ || String(window.caption) !== @TITLE@) continue;
        window.noBorder = true;
        window.keepAbove = true;
        window.frameGeometry = {x: @X@, y: @Y@, width: @W@, height: @H@};
    }
})();
)JS");
    script.replace(QStringLiteral("@PID@"), QString::number(ownProcessID));
    // The template has no quotes around the title, since jsString brings its own.
    script.replace(QStringLiteral("@TITLE@"), jsString(title));
    script.replace(QStringLiteral("@X@"), QString::number(frame.x()));
    script.replace(QStringLiteral("@Y@"), QString::number(frame.y()));
    script.replace(QStringLiteral("@W@"), QString::number(frame.width()));
    script.replace(QStringLiteral("@H@"), QString::number(frame.height()));
    return script;
}

// Nothing stands for two cases: no report yet, or a report without a foreign focused window.
std::optional<QRect> KWinWindowPlacement::frontmostWindowFrame() {
    return places_ ? places_->focused : std::nullopt;
}

// Finds the screen by its whole rectangle but returns its work area, so a point on a panel still
// gets an answer. A point on an edge that two screens share takes the one KWin listed first, and a
// point outside every screen gets nothing.
std::optional<QRect> KWinWindowPlacement::workArea(QPointF point) {
    if (!places_) return std::nullopt;
    // Not rounded first: the point comes from another application's selection, at any distance.
    for (const KWinScreenArea& screen : places_->areas)
        if (QRectF(screen.screen).contains(point)) return screen.area;
    return std::nullopt;
}

// Nothing means there is no report yet; an empty list means KWin reported no unminimized window of
// this program.
std::optional<std::vector<QRect>> KWinWindowPlacement::ownWindowFrames() {
    if (!places_) return std::nullopt;
    std::vector<QRect> frames;
    for (const KWinOwnWindow& window : places_->own)
        frames.push_back(window.frame);
    return frames;
}

// True only when the last report already shows the window at exactly `frame`. Asking for a move
// returns false, so a caller repeats the call until a report confirms it. For a window at 0,0
// wanted at 50,50, the first call starts a move and returns false; once KWin has reported 50,50,
// the next returns true. A title not in the report is false too, with no script run.
bool KWinWindowPlacement::placeOwnWindow(const QString& title, const QRect& frame) {
    if (!places_) return false;
    const auto own = std::find_if(places_->own.begin(), places_->own.end(),
                                  [&](const KWinOwnWindow& window) { return window.title == title; });
    if (own == places_->own.end()) return false;
    if (own->frame == frame) return true;
    // The pause is shared by all windows. After a move at 0 ms, a call at 40 ms returns false
    // without running a script, even for another title, and one at 120 ms may move again.
    if (lastMove_.isValid() && lastMove_.elapsed() < moveIntervalMs) return false;
    lastMove_.start();
    // The counter gives each move its own plugin name, velmora-place-1, then velmora-place-2, so
    // that a load does not meet a name still in use.
    const QString plugin = QStringLiteral("velmora-place-%1").arg(++moves_);
    std::unique_ptr<QTemporaryFile> file;
    if (!runScript(placeScript(ownProcessID_, title, frame), plugin, file))
        logWarning(QStringLiteral("kwin_place_script_not_started"));
    // Started, it has run: KWin keeps no more of it.
    callKWinScripting(bus_, QStringLiteral("unloadScript"), {plugin});
    return false;
}

QString KWinWindowPlacement::introspect(const QString&) const {
    return QStringLiteral(
               "<interface name=\"%1\"><method name=\"Frames\"><arg name=\"focused\" type=\"s\" "
               "direction=\"in\"/><arg name=\"own\" type=\"s\" direction=\"in\"/><arg name=\"areas\" "
               "type=\"s\" direction=\"in\"/></method></interface>")
        .arg(QLatin1String(interfaceName));
}

// Returning false leaves the message to Qt, which answers with an error; a refused call returns
// true because it has been answered already.
bool KWinWindowPlacement::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage || message.path() != QLatin1String(objectPath) ||
        message.member() != QLatin1String("Frames"))
        return false;
    // Only KWin says where windows are.
    if (refusedUnlessKWinCall(message, connection, kwinOwner_, "kwin_places_refused", "sss")) return true;
    // The signature "sss" was checked above, so the three at() calls below find their arguments.
    const QVariantList arguments = message.arguments();
    const std::optional<KWinWindowPlaces> places = readKWinWindowPlaces(
        arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2).toString());
    // A malformed report is refused and the last good one stays in places_.
    if (!places)
        return refuseKWinCall(message, connection, "kwin_places_refused",
                              QStringLiteral("unreadable places"));
    places_ = places;
    if (message.isReplyRequired()) connection.send(message.createReply());
    return true;
}

} // namespace velmora
