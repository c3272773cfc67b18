/*
 * Lists and switches KDE's keyboard layouts over D-Bus, translating between the ids used here and
 * the positions KDE works with. An id is "xkb:" plus the layout's short name, and layouts() builds
 * the list that the other methods search or index. Nothing is cached: listing, selecting and
 * reading the current source each fetch the list again, so a position refers to KDE's present
 * order.
 */
#include "platform/linux/KdeInputSourceSelector.h"

#include "core/AppLog.h"
#include "platform/linux/DBusCall.h"
#include "platform/linux/DBusChangeNotice.h"
#include "platform/linux/XkbLayoutNames.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>

namespace velmora {

namespace {

const QString kKdePath = QStringLiteral("/Layouts");
const QString kKdeInterface = QStringLiteral("org.kde.KeyboardLayouts");
constexpr int kdeStatusCallFailed = InputSourceSelector::statusCallFailed;
// select() returns 0 for success, so the failure codes must differ from it and from each other.
constexpr int kdeStatusNotFound = -2;
constexpr int statusRefused = -3;

QDBusMessage kdeCall(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {}) {
    return callInputSourceService(bus, QString::fromLatin1(KdeInputSourceSelector::service), kKdePath,
                                  kKdeInterface, method, arguments);
}

} // namespace

KdeInputSourceSelector::KdeInputSourceSelector(QDBusConnection bus) : bus_(std::move(bus)) {}

bool KdeInputSourceSelector::isAvailable() const {
    return hasOwner(bus_, QString::fromLatin1(service));
}

// getLayoutsList: a(sss), each the layout's short name, its label and its long name.
std::optional<std::vector<KdeInputSourceSelector::Layout>> KdeInputSourceSelector::layouts() const {
    const QDBusMessage reply = kdeCall(bus_, QStringLiteral("getLayoutsList"));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        logError(QStringLiteral("KDE keyboard layouts: cannot read the layout list: ") +
                 reply.errorMessage());
        return std::nullopt;
    }
    const auto list =
        checkedDBusReply(reply, "a(sss)", QStringLiteral("KDE keyboard layouts getLayoutsList"));
    if (!list) return std::nullopt;
    // The const matters: it picks the reading overloads of beginStructure and endStructure, where
    // a non-const argument would get the writing ones.
    const auto argument = list->value<QDBusArgument>();
    std::vector<Layout> layouts;
    argument.beginArray();
    while (!argument.atEnd()) {
        QString shortName, label, longName;
        argument.beginStructure();
        argument >> shortName >> label >> longName;
        argument.endStructure();
        // Duplicates are kept, because an element's index here is the position setLayout and
        // getLayout use. A short name "de" gives the id "xkb:de", and the label stands in where
        // the long name is empty.
        layouts.push_back({QStringLiteral("xkb:") + shortName,
                           translatedLayoutName(longName.isEmpty() ? label : longName)});
    }
    argument.endArray();
    return layouts;
}

// A failed call gives an empty list, just as a desktop without layouts would; layouts() has the
// difference.
std::vector<InputSourceInfo> KdeInputSourceSelector::keyboardInputSources() {
    std::vector<InputSourceInfo> sources;
    QStringList seen;
    for (const auto& layout : layouts().value_or(std::vector<Layout>{})) {
        if (seen.contains(layout.id)) continue; // the same layout twice: the first position serves it
        seen << layout.id;
        sources.push_back(
            {layout.id, keyboardLayoutType, layout.name, QString::fromLatin1(service), true, true});
    }
    return sources;
}

// Sends the position of the first layout with this id. With de, us, de in KDE's list, "xkb:us"
// sends 1 and "xkb:de" sends 0.
int KdeInputSourceSelector::select(const QString& id) {
    const auto list = layouts();
    if (!list) return kdeStatusCallFailed;
    for (std::size_t index = 0; index < list->size(); ++index) {
        if (list->at(index).id != id) continue;
        // The position is wrapped as a uint so that it travels as D-Bus type u, the type getLayout
        // also answers with.
        const QDBusMessage reply =
            kdeCall(bus_, QStringLiteral("setLayout"), {QVariant::fromValue(uint(index))});
        if (reply.type() != QDBusMessage::ReplyMessage) return kdeStatusCallFailed;
        if (reply.signature().isEmpty()) return 0; // older KDE answers nothing
        const auto accepted = checkedDBusReply(reply, "b", QStringLiteral("KDE keyboard layouts setLayout"));
        if (!accepted) return kdeStatusCallFailed;
        return accepted->toBool() ? 0 : statusRefused;
    }
    return kdeStatusNotFound;
}

// The position and the list come from two separate calls, so the list may have shrunk in between;
// a position beyond its end gives nothing. A repeated layout gives the same id at either position,
// which matches the single entry keyboardInputSources() lists.
std::optional<QString> KdeInputSourceSelector::currentSourceID() {
    const auto current = checkedDBusReply(kdeCall(bus_, QStringLiteral("getLayout")), "u",
                                          QStringLiteral("KDE keyboard layouts getLayout"));
    if (!current) return std::nullopt;
    const uint index = current->toUInt();
    const auto list = layouts();
    if (!list || index >= list->size()) return std::nullopt;
    return list->at(index).id;
}

// Defined here because the header only forward-declares DBusChangeNotice, and unique_ptr needs the
// full type to delete it.
KdeInputSourceSelector::~KdeInputSourceSelector() = default;

// Plasma announces a switched layout and a changed list.
void KdeInputSourceSelector::observeSourcesChanged(std::function<void()> observer) {
    // The old notice goes first, so a new observer replaces the earlier one and an empty observer
    // just stops the notices.
    notice_.reset();
    if (!observer) return;
    notice_ = std::make_unique<DBusChangeNotice>(bus_, QString::fromLatin1(service), std::move(observer));
    notice_->listen(kKdePath, kKdeInterface, QStringLiteral("layoutChanged"), "u");
    notice_->listen(kKdePath, kKdeInterface, QStringLiteral("layoutListChanged"), "");
}

} // namespace velmora
