/*
 * Lists GNOME's configured input sources and tells the current one by asking the desktop's
 * settings portal. Queries run through readSetting and readPairs, which turn a reply into pairs of
 * type and name, and sourceID and sourceName make the id and the shown name from a pair. No list
 * is kept between calls, so each query asks the portal again. Selecting is not possible on this
 * desktop: select only warns and returns its status, while observeSourcesChanged lets a caller
 * hear of changes.
 */
#include "platform/linux/GnomeInputSourceSelector.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/DBusChangeNotice.h"
#include "platform/linux/XkbLayoutNames.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusVariant>

namespace velmora {

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kGnomePath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.gnome.desktop.input-sources");

using SourcePair = std::pair<QString, QString>; // ("xkb", "de+nodeadkeys"), ("ibus", "anthy")

// ReadOne gives the value in one variant; older portals only have Read, which wraps it twice.
std::optional<QVariant> readSetting(const QDBusConnection& bus, const QString& key) {
    // An error reply of whatever cause leads to the second call, so a portal that fails is asked
    // twice for each setting.
    QDBusMessage reply = callInputSourceService(bus, kPortal, kGnomePath, kSettings,
                                                QStringLiteral("ReadOne"), {kNamespace, key});
    if (reply.type() != QDBusMessage::ReplyMessage)
        reply = callInputSourceService(bus, kPortal, kGnomePath, kSettings, QStringLiteral("Read"),
                                       {kNamespace, key});
    // Only the outer type, a variant, is checked here; what it holds is checked in readPairs.
    return checkedDBusReply(reply, "v", QStringLiteral("GNOME input sources (settings portal)"));
}

// Nothing means that the setting could not be read or has another type; an empty vector means that
// it was read and lists no source. isAvailable depends on the difference, as it accepts an empty
// list.
std::optional<std::vector<SourcePair>> readPairs(const QDBusConnection& bus, const QString& key) {
    const auto setting = readSetting(bus, key);
    if (!setting) return std::nullopt;
    const auto value = checkedDBusValue(*setting, "a(ss)", QStringLiteral("GNOME input sources ") + key);
    if (!value) return std::nullopt;
    const auto argument = value->value<QDBusArgument>();
    std::vector<SourcePair> pairs;
    // The argument is read strictly in sequence: each begin needs its end, and both strings must
    // be taken before the structure is closed.
    argument.beginArray();
    while (!argument.atEnd()) {
        SourcePair pair;
        argument.beginStructure();
        argument >> pair.first >> pair.second;
        argument.endStructure();
        pairs.push_back(pair);
    }
    argument.endArray();
    return pairs;
}

// ("xkb", "de+nodeadkeys") -> "xkb:de(nodeadkeys)"; ("ibus", "anthy") -> "ibus:anthy".
QString sourceID(const SourcePair& pair) {
    if (pair.first != QLatin1String("xkb")) return pair.first + ":" + pair.second;
    const QString layout = pair.second.section(QLatin1Char('+'), 0, 0);
    // Takes all that follows the first plus sign, so "us+a+b" gives the variant "a+b". Plain "de"
    // gives an empty variant and the id "xkb:de", without brackets.
    const QString variant = pair.second.section(QLatin1Char('+'), 1);
    return "xkb:" + layout + (variant.isEmpty() ? QString() : "(" + variant + ")");
}

// A layout by the description xkeyboard-config gives it, in the program's language where the system
// has its translation; anything else as GNOME names it.
QString sourceName(const SourcePair& pair) {
    // A layout without a description falls through to the last line, where "de+nodeadkeys" is
    // shown as "de nodeadkeys".
    if (pair.first == QLatin1String("xkb"))
        if (const auto description = xkbLayoutDescription(pair.second.section(QLatin1Char('+'), 0, 0),
                                                          pair.second.section(QLatin1Char('+'), 1)))
            return translatedLayoutName(*description);
    return QString(pair.second).replace(QLatin1Char('+'), QLatin1Char(' '));
}

} // namespace

GnomeInputSourceSelector::GnomeInputSourceSelector(QDBusConnection bus) : bus_(std::move(bus)) {}

bool GnomeInputSourceSelector::isAvailable() const {
    // The connection is tested first, so a closed bus costs no portal call.
    return bus_.isConnected() && readPairs(bus_, QStringLiteral("sources")).has_value();
}

std::vector<InputSourceInfo> GnomeInputSourceSelector::keyboardInputSources() {
    std::vector<InputSourceInfo> sources;
    const auto pairs = readPairs(bus_, QStringLiteral("sources"));
    if (!pairs) {
        logError(
            QStringLiteral("GNOME input sources: cannot read the source list through the settings portal"));
        return sources;
    }
    for (const auto& pair : *pairs) {
        const bool isLayout = pair.first == QLatin1String("xkb");
        sources.push_back(
            {sourceID(pair), isLayout ? keyboardLayoutType : keyboardInputModeType, sourceName(pair),
             isLayout ? QStringLiteral("xkb") : QStringLiteral("org.freedesktop.IBus"), true, true});
    }
    return sources;
}

int GnomeInputSourceSelector::select(const QString&) {
    // exchange returns the old value, so one warning is logged for each selector object, even if
    // several threads call at once.
    if (!toldUnsupported_.exchange(true))
        logWarning(
            QStringLiteral("GNOME input sources: GNOME Shell offers other programs no way to select an "
                           "input source; switching is unavailable on this desktop"));
    return statusUnsupported;
}

std::optional<QString> GnomeInputSourceSelector::currentSourceID() {
    const auto recent = readPairs(bus_, QStringLiteral("mru-sources"));
    // An unreadable list and an empty one are treated alike: both fall back to the configured
    // sources.
    if (recent && !recent->empty()) return sourceID(recent->front());
    // Until the Shell has written its list, the first configured source is the one in use.
    const auto sources = readPairs(bus_, QStringLiteral("sources"));
    if (sources && !sources->empty()) return sourceID(sources->front());
    return std::nullopt;
}

std::optional<QString> GnomeInputSourceSelector::selectionUnavailableReason() const {
    return QCoreApplication::translate("velmora::GnomeInputSourceSelector",
                                       "GNOME Shell lets no other program choose the input source.");
}

// Defined here because the header only declares DBusChangeNotice, and the unique_ptr needs the
// full type to delete it.
GnomeInputSourceSelector::~GnomeInputSourceSelector() = default;

// The settings portal announces changed input-source settings; GNOME Shell rewrites "mru-sources"
// there on every switch, so a switch is heard too.
void GnomeInputSourceSelector::observeSourcesChanged(std::function<void()> observer) {
    // The old notice goes before a new one is made, so at most one observer is registered; an
    // empty observer just ends the listening.
    notice_.reset();
    if (!observer) return;
    notice_ = std::make_unique<DBusChangeNotice>(bus_, kPortal, std::move(observer));
    notice_->listenToSettings(kGnomePath, kSettings, kNamespace);
}

} // namespace velmora
