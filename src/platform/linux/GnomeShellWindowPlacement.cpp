/*
 * Asks the program's GNOME Shell extension for window places and has it move the program's own
 * windows, through blocking D-Bus calls. make probes the extension once and decides whether there
 * is an object to hand out. Queries for places then run through frames: call sends the message,
 * answered logs a failure, and readFrames checks the reply and turns it into rectangles. A list is
 * taken whole or not at all, so one bad frame leaves the caller with nothing.
 */
#include "platform/linux/GnomeShellWindowPlacement.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/GnomeShellFocusSource.h"

#include <QDBusArgument>

#include <utility>

namespace velmora {

namespace {

// A hung Shell must not stall the program.
constexpr int callTimeoutMs = 500;
// Bounds for what a reply may hold; readFrames refuses a list that goes beyond either.
constexpr std::size_t mostFrames = 64;
constexpr int largestCoordinate = 1000000;

// Tells an extension that runs but lacks the method from one that did not answer.
bool isUnknownMethod(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ErrorMessage &&
           reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod");
}

} // namespace

// Returns null when the service name has no owner, the method is unknown or the reply has
// unreadable content. Any other error, such as a timeout, still yields an object, since later
// calls may succeed.
std::unique_ptr<GnomeShellWindowPlacement>
GnomeShellWindowPlacement::make(const QDBusConnection& sessionBus) {
    auto placement = std::make_unique<GnomeShellWindowPlacement>(sessionBus);
    const QDBusMessage probe = placement->call(QStringLiteral("OwnFrames"));
    if (readFrames(probe)) return placement;
    // Asked only after the probe failed, so a working extension costs a single call.
    if (!hasOwner(sessionBus, QLatin1String(GnomeShellFocusSource::serviceName)))
        logInfo(QStringLiteral("window_placement none: the program's GNOME Shell extension is not enabled"));
    else if (isUnknownMethod(probe))
        logInfo(QStringLiteral("window_placement none: the program's GNOME Shell extension is older than "
                               "the program and tells no window places; install it again"));
    else if (probe.type() == QDBusMessage::ReplyMessage)
        logWarning(QStringLiteral("window_placement none: the GNOME Shell extension's window list is "
                                  "unreadable"));
    else {
        // A Shell busy as the session starts answers later: its places are asked for again as needed.
        logWarning(QStringLiteral("window_placement: the GNOME Shell extension did not answer yet: %1")
                       .arg(probe.errorMessage()));
        return placement;
    }
    return nullptr;
}

GnomeShellWindowPlacement::GnomeShellWindowPlacement(QDBusConnection sessionBus)
    : bus_(std::move(sessionBus)) {}

// Blocks until the reply or the time limit; a timeout comes back as an error message, which
// callers see by its type.
QDBusMessage GnomeShellWindowPlacement::call(const QString& method, const QVariantList& arguments) const {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QLatin1String(serviceName), QLatin1String(GnomeShellFocusSource::objectPath),
        QLatin1String(GnomeShellFocusSource::interfaceName), method);
    message.setArguments(arguments);
    return bus_.call(message, QDBus::Block, callTimeoutMs);
}

// Logs only the step from answering to failing: of ten failures in a row the first is logged, and
// a success makes the next failure count again. The methods share one flag, so a failure of one
// also keeps a following failure of another quiet.
void GnomeShellWindowPlacement::answered(const QString& method, const QDBusMessage& reply) {
    const bool failed = reply.type() != QDBusMessage::ReplyMessage;
    if (failed && !failing_)
        logWarning(QStringLiteral("window_placement: the GNOME Shell extension did not answer %1: %2")
                       .arg(method, reply.errorMessage()));
    failing_ = failed;
}

std::optional<std::vector<QRect>> GnomeShellWindowPlacement::readFrames(const QDBusMessage& reply) {
    const QString what = QStringLiteral("GNOME Shell extension's window frames");
    const auto arguments = checkedDBusArguments(reply, "a(iiii)", what);
    if (!arguments) return std::nullopt;
    const QDBusArgument list = arguments->at(0).value<QDBusArgument>();
    std::vector<QRect> frames;
    QString unsound; // the first frame that is not a window's place
    // Read to the end whatever it holds: an array left open leaks what Qt made to read it.
    list.beginArray();
    while (!list.atEnd()) {
        int x = 0, y = 0, width = 0, height = 0;
        list.beginStructure();
        list >> x >> y >> width >> height;
        list.endStructure();
        if (!unsound.isEmpty()) continue;
        // Positions may be negative, as on a monitor left of or above the origin, but sizes may
        // not: -1920,0 1920x1080 passes and 0,0 -1x5 does not.
        const bool sound = width >= 0 && height >= 0 && std::abs(x) <= largestCoordinate &&
                           std::abs(y) <= largestCoordinate && width <= largestCoordinate &&
                           height <= largestCoordinate;
        // With 64 frames held, a further one is refused even if it is sound. All earlier frames
        // were kept up to here, so size() + 1 is its place in the list: 65 in that case.
        if (!sound || frames.size() == mostFrames) {
            unsound = QStringLiteral("frame %1,%2 %3x%4 as number %5")
                          .arg(x)
                          .arg(y)
                          .arg(width)
                          .arg(height)
                          .arg(frames.size() + 1);
            continue;
        }
        frames.emplace_back(x, y, width, height);
    }
    list.endArray();
    if (!unsound.isEmpty()) {
        // Static, so it is logged once in the life of the program, whichever object reads the
        // list.
        static bool said = false;
        if (!std::exchange(said, true))
            logError(QStringLiteral("%1: %2 is not a window's place; the frames are not taken")
                         .arg(what, unsound));
        return std::nullopt;
    }
    return frames;
}

std::optional<std::vector<QRect>> GnomeShellWindowPlacement::frames(const QString& method,
                                                                    const QVariantList& arguments) {
    const QDBusMessage reply = call(method, arguments);
    answered(method, reply);
    return readFrames(reply);
}

std::optional<QRect> GnomeShellWindowPlacement::frontmostWindowFrame() {
    const auto focused = frames(QStringLiteral("FocusedFrame"));
    // A single window also comes as a list, so exactly one frame is expected; an empty or longer
    // list gives nothing.
    if (!focused || focused->size() != 1) return std::nullopt;
    return focused->front();
}

std::optional<QRect> GnomeShellWindowPlacement::workArea(QPointF point) {
    // toPoint rounds to the nearest whole number, so 10.6,20.2 asks about 11,20. A point beyond
    // the coordinate limit is not sent.
    const QPoint at = point.toPoint();
    if (std::abs(at.x()) > largestCoordinate || std::abs(at.y()) > largestCoordinate) return std::nullopt;
    const auto areas = frames(QStringLiteral("WorkArea"), {at.x(), at.y()});
    if (!areas || areas->size() != 1) return std::nullopt;
    return areas->front();
}

std::optional<std::vector<QRect>> GnomeShellWindowPlacement::ownWindowFrames() {
    return frames(QStringLiteral("OwnFrames"));
}

bool GnomeShellWindowPlacement::placeOwnWindow(const QString& title, const QRect& frame) {
    // Built as one structure of four integers, in the order x, y, width, height that readFrames
    // also uses. It must be closed before it is wrapped as an argument.
    QDBusArgument box;
    box.beginStructure();
    box << frame.x() << frame.y() << frame.width() << frame.height();
    box.endStructure();
    const QDBusMessage reply = call(QStringLiteral("PlaceOwnWindow"), {title, QVariant::fromValue(box)});
    answered(QStringLiteral("PlaceOwnWindow"), reply);
    const auto there = checkedDBusReply(reply, "b", QStringLiteral("GNOME Shell extension's PlaceOwnWindow"));
    // A failed call, a reply of another type and an answer of false all come out as false.
    return there && there->toBool();
}

} // namespace velmora
