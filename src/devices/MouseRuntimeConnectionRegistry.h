#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace velmora {

// HID service registry id -> device id of every published mouse, so a removal finds its device
// without rebuilding the record. Main thread only.
class MouseRuntimeConnectionRegistry {
public:
    void record(const QString& runtimeID, std::uint64_t serviceRegistryID) {
        runtimeIDByServiceRegistryID[serviceRegistryID] = runtimeID;
    }
    std::optional<QString> removeRuntimeID(std::uint64_t serviceRegistryID) {
        const auto it = runtimeIDByServiceRegistryID.find(serviceRegistryID);
        if (it == runtimeIDByServiceRegistryID.end()) return std::nullopt;
        QString runtimeID = it->second;
        runtimeIDByServiceRegistryID.erase(it);
        return runtimeID;
    }
    void removeEntries(const QString& runtimeID) {
        std::erase_if(runtimeIDByServiceRegistryID,
                      [&](const auto& entry) { return entry.second == runtimeID; });
    }

    std::map<std::uint64_t, QString> runtimeIDByServiceRegistryID;
};

} // namespace velmora
