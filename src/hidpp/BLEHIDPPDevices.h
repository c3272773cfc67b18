#pragma once

#include "hidpp/BLEHIDPPChannel.h"
#include "hidpp/BLEHIDPPOperations.h"
#include "hidpp/LogitechHIDPPRecords.h"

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
// registration (name, link and the channel lease that keeps the link wanted) and, once the link is
// ready, at most one session per link with its controls state for diverted-button polling. A mouse
// with a Bluetooth address has a link of its own; mice known by name alone share the name's link,
// and while two registered mice share one, neither gets a session. Registration and release on the
// channel's thread; sessions, poll preparation and writes from any thread.
class BLEHIDPPDevices {
public:
    static constexpr std::uint16_t controlsFeature = 0x1B04;
    static constexpr int controlsFailuresBeforeBackOff = 6;
    static constexpr std::int32_t divertEventWaitMs = 300;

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

    // `address` (the mouse's Bluetooth address, any case, ':' or '-') keys the link when valid.
    void prepareBLEDevice(const QString& deviceKey, const QString& name, const QString& address = {});
    void releaseBLEDevice(const QString& deviceKey);
    bool isRegistered(const QString& deviceKey) const;
    std::optional<QString> deviceName(const QString& deviceKey) const;
    // The channel's name of the device's link (its address link name, or else its name).
    std::optional<QString> linkName(const QString& deviceKey) const;

    // The session of a registered device whose link is ready (a new link generation gets a new one).
    std::optional<PollContext> bleSession(const QString& deviceKey);
    PollPreparation prepareBLEDivertedPoll(const QString& deviceKey, const std::set<std::uint16_t>& cids);
    // Whether every control was acknowledged back in normal reporting.
    bool restoreBLEDiversion(const QString& deviceKey, const std::set<std::uint16_t>& cids);
    // One diverted-button poll: warming up while the link or the controls are not there yet, none
    // when the device cannot be polled, else the event that came within `waitMs` (or idle).
    std::optional<DivertedCIDPollResult> pollDivertedCIDs(const QString& deviceKey,
                                                          const std::set<std::uint16_t>& cids,
                                                          std::int32_t waitMs = divertEventWaitMs);
    // Writes on the device's own link (nothing while its link is shared); see BLEHIDPPOperations.
    std::optional<int> writeDPI(const QString& deviceKey, int dpi);
    // Switches ratchet and free spin: the mode read and whether the other one was confirmed written.
    WheelToggleOutcome toggleWheelMode(const QString& deviceKey);
    std::set<std::uint16_t> divertedControls(const QString& deviceKey) const;
    // Whether the device's own link is ready now (the capability reads need it).
    bool isLinkReady(const QString& deviceKey) const;
    // Capability reads on the device's own link; see BLEHIDPPOperations.
    DPICapabilityReadResult readDPICapability(const QString& deviceKey);
    std::optional<LogitechWheelStatus> readWheelStatus(const QString& deviceKey);
    WheelModeSupport wheelSupport(const QString& deviceKey);

    BLEHIDPPOperations& operations() { return operations_; }

private:
    struct Registration {
        QString name;
        QString link; // the channel's name of the link
        QUuid token;
    };
    struct Session {
        QString linkKey; // lower-cased link name
        BLEHIDPPTransportHandle handle;
        std::shared_ptr<HIDPPSession> io;
        std::optional<std::uint8_t> controlsFeatureIndex;
        int controlsQueryFailCount = 0;
        std::set<std::uint16_t> divertedConfiguredCIDs;
    };

    void dropBLESessionIfUnused(const QString& link); // under mutex_
    // Two registered mice on one link (one name, no address) cannot be told apart: HID++ to either
    // could reach the other, so both are refused until one goes. Under mutex_.
    bool linkSharedLocked(const QString& deviceKey) const;
    std::optional<Session> sessionFor(const QString& deviceKey);
    // The device's link when it has one of its own.
    std::optional<QString> ownLink(const QString& deviceKey) const;
    bool setCidReporting(const BLEHIDPPTransportHandle& handle, std::uint8_t featureIndex, std::uint16_t cid,
                         bool divert);

    BLEHIDPPChannel& channel_;
    BLEHIDPPOperations operations_;
    mutable std::mutex mutex_;
    std::map<QString, QString> nameByKey_;
    std::map<QString, Registration> registrationByKey_;
    std::map<QString, Session> sessionByLink_; // lower-cased link name
};

} // namespace velmora
