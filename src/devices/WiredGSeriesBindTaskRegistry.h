#pragma once

#include "hidpp/HIDPPUSBTypes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

enum class WiredBindDecision { alreadyBound, bindPending, transportChanged, startBind };

// The one pending bind task per wired gaming mouse, with the generation and USB device it binds for.
class WiredGSeriesBindTaskRegistry {
public:
    using Cancel = std::function<void()>;

    std::optional<std::uint64_t> transportRegistryID(const QString& deviceID) const;
    // Raises the device's bind generation and stores the new task, cancelling the one it replaces.
    std::uint64_t start(const QString& deviceID, std::uint64_t transportRegistryID, Cancel cancel);
    // Stores a task of a generation the caller keeps, cancelling the one it replaces.
    void insert(const QString& deviceID, std::uint64_t generation, std::uint64_t transportRegistryID,
                Cancel cancel);
    void cancel(const QString& deviceID);
    // The task ending: removes its entry only when it is still this generation's.
    bool finish(const QString& deviceID, std::uint64_t generation);
    std::uint64_t generation(const QString& deviceID) const;

private:
    struct Entry {
        std::uint64_t generation = 0;
        std::uint64_t transportRegistryID = 0;
        Cancel cancel;
    };
    std::map<QString, Entry> entries_;
    std::map<QString, std::uint64_t> generationByDeviceID_;
};

WiredBindDecision wiredBindDecision(std::optional<std::uint64_t> boundRegistryID,
                                    std::optional<std::uint64_t> pendingRegistryID,
                                    std::uint64_t currentRegistryID);
// Outcome of a path search: nothing found (retried), several (given up) or the one path.
struct WiredPathSearch {
    enum class Kind { noneFound, ambiguous, found };
    Kind kind = Kind::noneFound;
    QString path;
    bool operator==(const WiredPathSearch&) const = default;
};
// A USB device id of 0 is ambiguous; otherwise that device's candidates, mouse usage preferred.
WiredPathSearch uniqueWiredHIDPPPath(const std::vector<LogitechHIDPPPathCandidate>& candidates,
                                     std::uint64_t transportRegistryID);
// The one HID++ path of that USB device (mouse usage preferred), or none when there is none or several.
std::optional<QString> preferredWiredPath(const std::vector<LogitechHIDPPPathCandidate>& candidates,
                                          std::uint64_t transportRegistryID);

} // namespace velmora
