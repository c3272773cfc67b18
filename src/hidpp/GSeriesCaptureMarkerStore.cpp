/*
 * Stores capture markers as a JSON array in one file, with no copy kept in memory. Every public
 * call takes the mutex and reads the file afresh; mark and clear then write the whole list back if
 * it changed. load and save do not lock, so they must be called with the mutex already held.
 */
#include "hidpp/GSeriesCaptureMarkerStore.h"

#include "core/AppLog.h"
#include "core_kit/AtomicFileWrite.h"
#include "core_kit/WholeNumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace velmora {

GSeriesCaptureMarkerStore::GSeriesCaptureMarkerStore(QString filePath) : filePath_(std::move(filePath)) {}

namespace {
// The returned lambda refers to its arguments instead of copying them, so it must not outlive the
// call it is made for. Identity is left out of the match: owner and endpoint alone name a marker.
auto markerNames(const QString& ownershipID, const LogitechUSBEndpoint& endpoint) {
    return [&](const GSeriesCaptureMarkerStore::Entry& entry) {
        return entry.ownershipID == ownershipID && entry.endpoint == endpoint;
    };
}
} // namespace

void GSeriesCaptureMarkerStore::mark(const QString& ownershipID, const LogitechUSBEndpoint& endpoint,
                                     const DeviceIdentity& identity) {
    // Held from load to save, so two threads cannot both start from the same list and lose one of
    // the changes.
    std::lock_guard guard(mutex_);
    auto all = load();
    const auto found = std::find_if(all.begin(), all.end(), markerNames(ownershipID, endpoint));
    // Marking the same device again leaves the file untouched.
    if (found != all.end() && found->identity == identity) return;
    // A different device on a known endpoint replaces the stored identity, which keeps one marker
    // per owner and endpoint.
    if (found != all.end()) {
        found->identity = identity;
    } else {
        all.push_back(Entry{ownershipID, endpoint, identity});
    }
    save(all);
}

bool GSeriesCaptureMarkerStore::contains(const QString& ownershipID,
                                         const LogitechUSBEndpoint& endpoint) const {
    std::lock_guard guard(mutex_);
    const auto all = load();
    return std::any_of(all.begin(), all.end(), markerNames(ownershipID, endpoint));
}

void GSeriesCaptureMarkerStore::clear(const QString& ownershipID, const LogitechUSBEndpoint& endpoint) {
    std::lock_guard guard(mutex_);
    auto all = load();
    const auto before = all.size();
    all.erase(std::remove_if(all.begin(), all.end(), markerNames(ownershipID, endpoint)), all.end());
    if (all.size() != before) save(all);
}

std::vector<GSeriesCaptureMarkerStore::Entry> GSeriesCaptureMarkerStore::entries() const {
    std::lock_guard guard(mutex_);
    return load();
}

std::vector<GSeriesCaptureMarkerStore::Entry> GSeriesCaptureMarkerStore::load() const {
    QFile file(filePath_);
    // A missing file is the normal state with nothing marked, so it is not logged.
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        logError(QStringLiteral("🎮 [GSeries] capture marker unreadable: ") + filePath_);
        return {};
    }
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        logError(QStringLiteral("🎮 [GSeries] capture marker damaged, ignored: ") + filePath_);
        return {};
    }
    std::vector<Entry> out;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        // A missing or non-whole number becomes -1, which the range check below rejects.
        const int index = jsonWholeNumber<int>(object.value(QStringLiteral("receiverIndex"))).value_or(-1);
        const QString path = object.value(QStringLiteral("path")).toString();
        const QString owner = object.value(QStringLiteral("ownershipID")).toString();
        bool ok = false;
        const auto registryID =
            object.value(QStringLiteral("transportRegistryID")).toString().toULongLong(&ok);
        // Skips just this entry; the others are still loaded. The upper bound makes the later cast
        // to one byte lossless.
        if (!ok || path.isEmpty() || owner.isEmpty() || index < 0 || index > 0xFF) continue;
        // Missing identity fields do not reject the entry: they load as product 0 and an empty
        // unit ID.
        const DeviceIdentity identity{
            jsonWholeNumber<int>(object.value(QStringLiteral("productID"))).value_or(0),
            object.value(QStringLiteral("unitID")).toString()};
        out.push_back(
            Entry{owner, LogitechUSBEndpoint{registryID, path, static_cast<std::uint8_t>(index)}, identity});
    }
    return out;
}

void GSeriesCaptureMarkerStore::save(const std::vector<Entry>& entries) const {
    // No markers means no file, which load reads back as an empty list.
    if (entries.empty()) {
        QFile::remove(filePath_);
        return;
    }
    QJsonArray array;
    for (const Entry& entry : entries) {
        // The registry ID is written as text because JSON numbers are commonly held as doubles,
        // which cannot represent every whole number above 2^53. load parses it back from the
        // string.
        QJsonObject object{
            {QStringLiteral("ownershipID"), entry.ownershipID},
            {QStringLiteral("path"), entry.endpoint.path},
            {QStringLiteral("receiverIndex"), entry.endpoint.receiverIndex},
            {QStringLiteral("transportRegistryID"), QString::number(entry.endpoint.transportRegistryID)},
            {QStringLiteral("productID"), entry.identity.productID},
        };
        if (!entry.identity.unitID.isEmpty()) object.insert(QStringLiteral("unitID"), entry.identity.unitID);
        array.append(object);
    }
    // The folder may not exist on a first run, and the write needs it.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    // A failed write is only logged, so callers of mark and clear are not told that the change did
    // not reach the disk.
    if (const auto failure = writeFileAtomically(filePath_, QJsonDocument(array).toJson()))
        logError(QStringLiteral("🎮 [GSeries] capture marker not written: ") + filePath_ +
                 QStringLiteral(": ") + failure->detail);
}

} // namespace velmora
