#include "devices/MouseDeviceDatabase.h"

#include "core/AppLog.h"
#include "core/StartupFile.h"
#include "core/UserDefaults.h"
#include "devices/MouseProfileBindingStore.h"
#include "devices/ReceiverIdentityStore.h"

#include <QJsonDocument>

namespace velmora {

MouseDeviceDatabase::MouseDeviceDatabase(QString filePath, MouseProfileBindingStore& bindings,
                                         ReceiverIdentityStore& receivers)
    : filePath_(std::move(filePath)), bindings_(bindings), receivers_(receivers) {}

MouseDeviceDatabase& MouseDeviceDatabase::shared() {
    static MouseProfileBindingStore bindings(UserDefaults::standard());
    static ReceiverIdentityStore receivers(UserDefaults::standard());
    static MouseDeviceDatabase database = [] {
        MouseDeviceDatabase db(QString::fromLatin1(resourcePath), bindings, receivers);
        db.load();
        return db;
    }();
    return database;
}

void MouseDeviceDatabase::load() {
    const StartupFile file = StartupFile::read(filePath_);
    if (file.status == StartupFile::Status::missing) {
        logError(QStringLiteral("MouseDatabase.json not found in bundle"));
        return;
    }
    if (file.status != StartupFile::Status::read) {
        logError(QStringLiteral("Failed to load mouse database: ") + file.problem);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        logError(QStringLiteral("Failed to load mouse database: ") + parseError.errorString());
        return;
    }
    const auto root = document.isObject() ? MouseDatabaseRoot::fromJson(document.object()) : std::nullopt;
    if (!root) {
        logError(QStringLiteral("Failed to load mouse database: the data is not a valid profile list"));
        return;
    }
    index(*root);
    logInfo(QStringLiteral("Loaded ") + QString::number(profiles_.size()) +
            QStringLiteral(" mouse profiles from database"));
}

void MouseDeviceDatabase::index(const MouseDatabaseRoot& root) {
    root_ = root;
    // A later entry with the same key replaces an earlier one.
    for (const auto& profile : root.devices) {
        profiles_[idKey(profile.vendorID, profile.productID)] = profile;
        profilesByModelLower_[profile.model.toLower()] = profile;
    }
}

QString MouseDeviceDatabase::idKey(std::int64_t vendorID, std::int64_t productID) {
    return QString::number(vendorID) + QLatin1Char(':') + QString::number(productID);
}

std::optional<MouseProfile> MouseDeviceDatabase::profile(std::int64_t vendorID,
                                                         std::int64_t productID) const {
    const auto it = profiles_.find(idKey(vendorID, productID));
    if (it == profiles_.end()) return std::nullopt;
    return it->second;
}

std::optional<QString> MouseDeviceDatabase::manualBindingModel(const QString& logicalDeviceID) const {
    return bindings_.model(logicalDeviceID);
}

std::optional<std::int64_t>
MouseDeviceDatabase::receiverResolvedProductID(const QString& logicalDeviceID) const {
    return receivers_.productID(logicalDeviceID);
}

ProfileResolution MouseDeviceDatabase::resolveProfile(std::int64_t vendorID, std::int64_t productID,
                                                      const QString& logicalDeviceID) const {
    const auto describe = [&](const MouseProfile& found) {
        return logicalDeviceID + QStringLiteral(": ") + found.brand + QLatin1Char(' ') + found.model;
    };
    if (const auto model = bindings_.model(logicalDeviceID)) {
        const auto it = profilesByModelLower_.find(model->toLower());
        if (it != profilesByModelLower_.end()) {
            logInfo(QStringLiteral("Found manual binding for ") + describe(it->second));
            return {it->second, QStringLiteral("manual")};
        }
    }
    if (const auto resolvedProductID = receivers_.productID(logicalDeviceID)) {
        if (auto found = profile(vendorID, *resolvedProductID)) {
            logInfo(QStringLiteral("Found receiver resolved profile for ") + describe(*found));
            return {std::move(found), QStringLiteral("hidpp")};
        }
    }
    if (auto found = profile(vendorID, productID)) return {std::move(found), QStringLiteral("auto")};
    return {std::nullopt, QStringLiteral("generic")};
}

} // namespace velmora
