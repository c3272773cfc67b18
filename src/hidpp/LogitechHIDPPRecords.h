#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace velmora {

// Which receiver slot holds a mouse and what it is.
struct LogitechReceiverIdentity {
    std::optional<int> resolvedProductID;
    std::optional<QString> modelHint;
    std::optional<std::uint8_t> receiverIndex;
    bool liveSlotConfirmed = false; // the slot answered a HID++ 2.0 request during the probe
    std::optional<std::uint64_t> sourceTransportRegistryID;
    std::optional<QString> sourcePath;
    bool operator==(const LogitechReceiverIdentity&) const = default;
};

struct LogitechBatteryStatus {
    int percentage = 0;
    QString source; // "hidpp2_1004", "hidpp2_1000", "hidpp2_1001" or "hidpp10"
    bool operator==(const LogitechBatteryStatus&) const = default;
};

struct LogitechDPIInfo {
    int current = 0;
    int defaultDPI = 0;
    int low = 0; // the supported range, always containing `current`
    int high = 0;
    int step = 1;
    std::optional<std::vector<int>> discrete; // the reachable values when they are not one even range
    bool operator==(const LogitechDPIInfo&) const = default;
};

struct DPICapabilityOK {
    LogitechDPIInfo info;
    bool operator==(const DPICapabilityOK&) const = default;
};
struct DPICapabilityUnsupported {
    bool operator==(const DPICapabilityUnsupported&) const = default;
};
struct DPICapabilityUnavailable {
    bool operator==(const DPICapabilityUnavailable&) const = default;
};
using DPICapabilityReadResult =
    std::variant<DPICapabilityOK, DPICapabilityUnsupported, DPICapabilityUnavailable>;

struct LogitechWheelStatus {
    int mode = 0; // 1 free spin, 2 ratchet
    std::uint8_t autoDisengage = 0;
    std::uint8_t third = 0; // written back unchanged with the mode
    bool operator==(const LogitechWheelStatus&) const = default;
};

// What one wheel-mode toggle did: the mode it read (nothing: the state could not be read) and whether
// the other mode (2 after 1, else 1) was written.
struct WheelToggleOutcome {
    std::optional<int> readMode;
    bool written = false;
    int newMode() const { return readMode == 1 ? 2 : 1; }
};

enum class WheelModeSupport { supported, unsupported, unavailable };

// One poll of diverted buttons; an empty `pressedCIDs` of an event means every control is released.
struct DivertedCIDPollResult {
    enum class Kind { event, idle, warmingUp };
    Kind kind = Kind::idle;
    std::set<std::uint16_t> pressedCIDs;

    static DivertedCIDPollResult event(std::set<std::uint16_t> cids) {
        return {Kind::event, std::move(cids)};
    }
    static DivertedCIDPollResult idle() { return {Kind::idle, {}}; }
    static DivertedCIDPollResult warmingUp() { return {Kind::warmingUp, {}}; }
    bool operator==(const DivertedCIDPollResult&) const = default;
};

} // namespace velmora
