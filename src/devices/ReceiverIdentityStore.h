#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

class UserDefaults;

// The product id that HID++ resolved behind a receiver, per logical device id, in the user defaults
// (read afresh on every call; an entry that is not an integer is ignored alone).
class ReceiverIdentityStore {
public:
    static constexpr const char* key = "mouse.receiver.resolvedProductID";

    explicit ReceiverIdentityStore(UserDefaults& defaults) : defaults_(defaults) {}

    std::optional<std::int64_t> productID(const QString& logicalDeviceID) const;
    void setProductID(std::int64_t productID, const QString& logicalDeviceID);

private:
    UserDefaults& defaults_;
};

} // namespace velmora
