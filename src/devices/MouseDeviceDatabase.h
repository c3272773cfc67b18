#pragma once

#include "devices/MouseProfile.h"

#include <QJsonObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

class MouseProfileBindingStore;
class ReceiverIdentityStore;

// A resolved profile and the rule that found it: "manual", "hidpp", "auto", or "generic" (no profile).
struct ProfileResolution {
    std::optional<MouseProfile> profile;
    QString source;
};

// The profile database read once from "MouseDatabase.json", indexed by "vendor:product" and by
// lower-cased model. A missing or unreadable file is logged and leaves it empty: every device
// resolves as "generic".
class MouseDeviceDatabase {
public:
    // The file shipped with the program, compiled in as a Qt resource.
    static constexpr const char* resourcePath = ":/MouseDatabase.json";

    MouseDeviceDatabase(QString filePath, MouseProfileBindingStore& bindings,
                        ReceiverIdentityStore& receivers);
    static MouseDeviceDatabase& shared(); // loaded on first use
    // Starts reading the shipped file on another thread, for shared() to take: the start reads it
    // while the application object connects to the display.
    static void preloadShared();

    void load();

    std::optional<MouseProfile> profile(std::int64_t vendorID, std::int64_t productID) const;
    ProfileResolution resolveProfile(std::int64_t vendorID, std::int64_t productID,
                                     const QString& logicalDeviceID) const;
    std::optional<QString> manualBindingModel(const QString& logicalDeviceID) const;
    MouseProfileBindingStore& bindings() const { return bindings_; }
    std::optional<std::int64_t> receiverResolvedProductID(const QString& logicalDeviceID) const;

    // One vendor's profiles (one per id key), ordered by brand, then model.
    std::vector<MouseProfile> profiles(std::int64_t vendorID) const;
    // Every name of the vendor's models the identity probe may recognise: models and their aliases.
    QSet<QString> models(std::int64_t vendorID) const;
    std::set<int> productIDs(std::int64_t vendorID) const;
    // The vendor's profile whose model (or one of its aliases) best matches a name read over HID++:
    // equal, then a whole-word part of the other, then any part, after normalising both.
    std::optional<MouseProfile> matchProfile(std::int64_t vendorID, const QString& modelHint) const;

    // Every entry in file order as loaded; nothing until a load succeeded.
    const std::optional<MouseDatabaseRoot>& databaseRoot() const { return root_; }
    int profileCount() const { return static_cast<int>(profiles_.size()); }

private:
    // The file's profiles as read; `problem` is the log line when there was nothing usable.
    struct Parsed {
        std::optional<MouseDatabaseRoot> root;
        QString problem;
    };
    static Parsed parse(const QString& filePath); // touches nothing shared: any thread
    static QString invalidProfileList();
    static std::future<Parsed>& sharedPreload();
    void apply(Parsed parsed);
    static QString idKey(std::int64_t vendorID, std::int64_t productID);
    void index(MouseDatabaseRoot root);

    QString filePath_;
    MouseProfileBindingStore& bindings_;
    ReceiverIdentityStore& receivers_;
    // Places in root_'s list: each profile is held once.
    std::map<QString, std::size_t> profiles_;
    std::map<QString, std::size_t> profilesByModelLower_;
    std::optional<MouseDatabaseRoot> root_;
};

} // namespace velmora
