#pragma once

#include "hidpp/BLEHIDPPChannel.h"
#include "hidpp/BLEHIDPPOperations.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace velmora {

// The Bluetooth LE mice the device manager announced, beside the USB backend: per device key a
// registration (name and the channel lease that keeps its link wanted) and, once the link is ready, at
// most one session per name with its controls state for diverted-button polling (none while two
// registered mice share the name). Registration and
// release on the channel's thread; sessions and poll preparation from any thread.
class BLEHIDPPDevices {
public:
    static constexpr std::uint16_t controlsFeature = 0x1B04;
    static constexpr int controlsFailuresBeforeBackOff = 6;

    // What a diverted-button poll may do now.
    enum class PollPrep { ready, warmingUp, failed };
    struct PollContext {
        BLEHIDPPTransportHandle handle;
        std::shared_ptr<HIDPPSession> session;
        std::uint8_t controlsFeatureIndex = 0;
    };
    struct PollPreparation {
        PollPrep prep = PollPrep::failed;
        std::optional<PollContext> context;
    };

    explicit BLEHIDPPDevices(BLEHIDPPChannel& channel);
    ~BLEHIDPPDevices();
    BLEHIDPPDevices(const BLEHIDPPDevices&) = delete;
    BLEHIDPPDevices& operator=(const BLEHIDPPDevices&) = delete;

    void prepareBLEDevice(const QString& deviceKey, const QString& name);
    void releaseBLEDevice(const QString& deviceKey);
    bool isRegistered(const QString& deviceKey) const;
    std::optional<QString> deviceName(const QString& deviceKey) const;

    // The session of a registered device whose link is ready (a new link generation gets a new one).
    std::optional<PollContext> bleSession(const QString& deviceKey);
    PollPreparation prepareBLEDivertedPoll(const QString& deviceKey, const std::set<std::uint16_t>& cids);
    void restoreBLEDiversion(const QString& deviceKey, const std::set<std::uint16_t>& cids);
    std::set<std::uint16_t> divertedControls(const QString& deviceKey) const;

    BLEHIDPPOperations& operations() { return operations_; }

private:
    struct Registration {
        QString name;
        QUuid token;
    };
    struct Session {
        QString nameKey; // lower-cased device name
        BLEHIDPPTransportHandle handle;
        std::shared_ptr<HIDPPSession> io;
        std::optional<std::uint8_t> controlsFeatureIndex;
        int controlsQueryFailCount = 0;
        std::set<std::uint16_t> divertedConfiguredCIDs;
    };

    void dropBLESessionIfUnused(const QString& name); // under mutex_
    // Two registered mice of one name cannot be told apart on the name-keyed link: HID++ to either
    // could reach the other, so both are refused until one goes. Under mutex_.
    bool nameSharedLocked(const QString& deviceKey) const;
    std::optional<Session> sessionFor(const QString& deviceKey);
    bool setCidReporting(const BLEHIDPPTransportHandle& handle, std::uint8_t featureIndex, std::uint16_t cid,
                         bool divert);

    BLEHIDPPChannel& channel_;
    BLEHIDPPOperations operations_;
    mutable std::mutex mutex_;
    std::map<QString, QString> nameByKey_;
    std::map<QString, Registration> registrationByKey_;
    std::map<QString, Session> sessionByName_; // lower-cased name
};

} // namespace velmora
