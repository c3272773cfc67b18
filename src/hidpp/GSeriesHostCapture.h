#pragma once

#include "hidpp/GSeriesCaptureMarkerStore.h"
#include "hidpp/GSeriesCaptureRegistries.h"
#include "hidpp/LogitechHIDPPBackend.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace velmora {

// Switches a gaming mouse between onboard mode and host mode with the host layout's remap table, on
// one path's backend (its worker queue). Every failure after the mouse may have left onboard mode
// ends with an onboard write.
class GSeriesHostCapture {
public:
    struct Request {
        LogitechUSBEndpoint endpoint;
        std::map<int, std::uint8_t> remapTargets;
        std::optional<QString> model;
        bool wasActive = false;
        bool force = false;
        QString ownershipID;
    };

    static constexpr std::int32_t requestTimeoutMs = 240;
    static constexpr std::uint16_t onboardProfilesFeature = 0x8100;
    static constexpr std::uint16_t buttonSpyFeature = 0x8110;
    static constexpr std::uint16_t deviceInformationFeature = 0x0003;
    static constexpr std::uint8_t onboardMode = 0x01;
    static constexpr std::uint8_t hostMode = 0x02;

    // `markers` may be null (then a crash is not recovered at the next start); `recovery` may be
    // shared by the captures of every path (null: this capture keeps its own).
    GSeriesHostCapture(LogitechHIDPPBackend& backend, GSeriesCaptureOwnershipRegistry& ownership,
                       GSeriesCaptureMarkerStore* markers,
                       GSeriesSessionRecoveryRegistry* recovery = nullptr);

    GSeriesCaptureResult ensureCapture(const Request& request);
    bool restoreOnboard(const LogitechUSBEndpoint& endpoint, const QString& ownershipID);
    // A marker of an earlier run: written only when the device on its path is still the one it
    // names; a marker naming nothing or another device is dropped with a log line.
    bool restoreMarked(const GSeriesCaptureMarkerStore::Entry& entry);
    // Restores every recorded capture (of one path); stops starting restores once `budgetSeconds` of
    // monotonic time have passed, so the exit never hangs on dead mice (the markers stay for next start).
    void disableAllGSeriesCapture(double budgetSeconds = 2.0);
    void disableGSeriesCapture(const QString& path);
    // At start: switches back what a previous run left marked. Returns how many were restored.
    int restoreAfterCrash();

    GSeriesSessionRecoveryRegistry& recovery() { return *recovery_; }

private:
    GSeriesCaptureResult run(HIDPPSession& session, const Request& request);
    std::optional<std::uint8_t> featureIndex(HIDPPSession& session, const LogitechUSBEndpoint& endpoint,
                                             std::uint16_t featureID, bool useCache, bool& notPresent);
    std::optional<std::vector<std::uint8_t>> query(HIDPPSession& session, std::uint8_t deviceIndex,
                                                   std::uint8_t featureIndex, std::uint8_t function);
    bool write(HIDPPSession& session, std::uint8_t deviceIndex, std::uint8_t featureIndex,
               std::uint8_t function, const std::vector<std::uint8_t>& parameters);
    std::optional<HIDPPReport> exchange(HIDPPSession& session, std::uint8_t deviceIndex,
                                        std::uint8_t featureIndex, std::uint8_t function,
                                        const std::vector<std::uint8_t>& parameters, bool isQuery);
    bool setOnboard(HIDPPSession& session, const Request& request, std::uint8_t modeIndex);
    GSeriesCaptureResult restoreTail(HIDPPSession& session, const Request& request, std::uint8_t modeIndex,
                                     bool captured, const QString& text);
    void release(const QString& ownershipID, const LogitechUSBEndpoint& endpoint);
    GSeriesCaptureMarkerStore::DeviceIdentity identify(HIDPPSession& session,
                                                       const LogitechUSBEndpoint& endpoint);
    bool writeOnboard(HIDPPSession& session, const LogitechUSBEndpoint& endpoint, const QString& ownershipID);
    void restoreEntries(const std::vector<GSeriesCaptureOwnershipRegistry::Entry>& entries,
                        std::optional<double> deadline);

    LogitechHIDPPBackend& backend_;
    GSeriesCaptureOwnershipRegistry& ownership_;
    GSeriesCaptureMarkerStore* markers_;
    GSeriesSessionRecoveryRegistry ownRecovery_;
    GSeriesSessionRecoveryRegistry* recovery_;
};

} // namespace velmora
