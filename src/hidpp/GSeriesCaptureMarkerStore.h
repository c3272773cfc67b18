#pragma once

#include "hidpp/HIDPPUSBTypes.h"

#include <QString>

#include <mutex>
#include <vector>

namespace velmora {

// Endpoints this program may have left in host mode, kept on disk: a run that ends without its exit
// restore (a crash) leaves them here, and the next start switches them back to onboard mode.
class GSeriesCaptureMarkerStore {
public:
    // What names the device on the path, so a later start never writes to another one that took
    // the path over. A product id of 0 (a marker of an older run) names nothing.
    struct DeviceIdentity {
        int productID = 0;
        QString unitID; // empty when the device reports none
        bool operator==(const DeviceIdentity&) const = default;
    };
    struct Entry {
        QString ownershipID;
        LogitechUSBEndpoint endpoint;
        DeviceIdentity identity;
        bool operator==(const Entry&) const = default;
    };

    explicit GSeriesCaptureMarkerStore(QString filePath);

    void mark(const QString& ownershipID, const LogitechUSBEndpoint& endpoint,
              const DeviceIdentity& identity);
    bool contains(const QString& ownershipID, const LogitechUSBEndpoint& endpoint) const;
    void clear(const QString& ownershipID, const LogitechUSBEndpoint& endpoint);
    std::vector<Entry> entries() const;

private:
    std::vector<Entry> load() const;
    void save(const std::vector<Entry>& entries) const;

    QString filePath_;
    mutable std::mutex mutex_;
};

} // namespace velmora
