#pragma once

#include <QString>

#include <optional>

namespace velmora {

class UserDefaults;

// The user's manual model binding per logical device id, kept in the user defaults (read afresh on
// every call; an entry that is not text is ignored alone).
class MouseProfileBindingStore {
public:
    static constexpr const char* key = "mouse.profile.manualBindings";

    explicit MouseProfileBindingStore(UserDefaults& defaults) : defaults_(defaults) {}

    std::optional<QString> model(const QString& logicalDeviceID) const;
    void setModel(const QString& model, const QString& logicalDeviceID);
    void removeModel(const QString& logicalDeviceID);

private:
    UserDefaults& defaults_;
};

} // namespace velmora
