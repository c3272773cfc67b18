#pragma once

#include "devices/MouseDevice.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmora {

struct BluetoothBatterySample;

// Leads from a Bluetooth name or address to a connected Bluetooth LE mouse's logical id, so battery
// levels land on the right device.
class BLEDeviceStableIDRegistry {
public:
    static std::optional<QString> normalizedBLEAddress(const QString& serialNumber);
    // The rule of model names: lower-cased words joined by single blanks.
    static QString normalizedBLEName(const QString& name);
    // The normalized device name and the normalized profile model (or the name again).
    static std::array<QString, 2> nameKeys(const MouseDevice& device);

    void registerDevice(const MouseDevice& device);
    void unregisterDevice(const MouseDevice& device);
    // Exact key first; a substring match only when it selects exactly one device; an empty name never.
    static std::optional<QString> stableIDForBLEName(const QString& normalizedName,
                                                     const std::vector<MouseDevice>& connected);
    // (index in `connected`, level) for every sample that finds its device.
    std::vector<std::pair<std::size_t, int>>
    batteryUpdates(const std::vector<BluetoothBatterySample>& samples,
                   const std::vector<MouseDevice>& connected);

private:
    // Whether a sample found by name (not by address) may land on `device`.
    static bool belongsTo(const QString& name, const std::optional<QString>& address,
                          const MouseDevice& device, const std::set<QString>& sampleNames);

    std::map<QString, QString> addressToStableID_;
    std::map<QString, QString> nameToStableID_;
};

} // namespace velmora
