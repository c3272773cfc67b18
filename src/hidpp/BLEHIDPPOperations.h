#pragma once

#include "hidpp/BLEHIDPPChannel.h"
#include "hidpp/HIDPPMessage.h"
#include "hidpp/LogitechHIDPPRecords.h"

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace velmora {

// HID++ 2.0 operations on a Bluetooth LE mouse's ready link. Writes count only when the device's
// reply (or a read-back) shows the new value: over Bluetooth an answer alone proves nothing.
class BLEHIDPPOperations {
public:
    static constexpr std::uint16_t adjustableDPIFeature = 0x2201;
    static constexpr std::uint16_t smartShiftFeature = 0x2110;
    static constexpr std::uint16_t smartShiftTunableFeature = 0x2111;

    explicit BLEHIDPPOperations(BLEHIDPPChannel& channel) : channel_(channel) {}

    // The feature's index on the ready link (cached per link generation once FEATURE_SET confirmed
    // it); none when absent, contradicted, unconfirmed for a write, or no link.
    std::optional<std::uint8_t> featureIndex(const QString& deviceName, std::uint16_t featureID,
                                             FeatureIndexUse use);
    // The DPI the device confirms after the write, or none.
    std::optional<int> writeDPI(const QString& deviceName, int dpi);
    // Free spin (1) or ratchet (2); true only when the device confirms the mode.
    bool setWheelMode(const QString& deviceName, int mode);
    std::optional<int> readWheelMode(const QString& deviceName);

    // Capability reads for the device probes; `unavailable`/none when the link or a reply fails.
    DPICapabilityReadResult readDPICapability(const QString& deviceName);
    std::optional<LogitechWheelStatus> readWheelStatus(const QString& deviceName);
    WheelModeSupport wheelSupport(const QString& deviceName);

private:
    // The SmartShift feature present (the basic one first) with its read and write functions.
    struct SmartShift {
        std::uint8_t index = 0;
        std::uint8_t readFunction = 0;
        std::uint8_t writeFunction = 0;
    };
    std::optional<SmartShift> smartShift(const QString& deviceName, FeatureIndexUse use);
    // The device's answer to a getFeature; none without a reply.
    std::optional<FeatureIndexReply> askFeature(const BLEHIDPPTransportHandle& handle,
                                                std::uint16_t featureID);
    std::optional<std::uint8_t> lookUpFeature(const BLEHIDPPTransportHandle& handle, std::uint16_t featureID);
    std::optional<std::uint16_t> featureAt(const BLEHIDPPTransportHandle& handle,
                                           std::uint8_t featureSetIndex, std::uint8_t index);
    FeatureIndexCheck confirm(const BLEHIDPPTransportHandle& handle, const QString& deviceKey,
                              std::uint8_t index, std::uint16_t featureID);
    std::optional<int> readDPI(const BLEHIDPPTransportHandle& handle, std::uint8_t index);

    BLEHIDPPChannel& channel_;
    // Polls and writes of several threads share the cache.
    std::mutex cacheLock_;
    std::map<std::tuple<QString, std::uint64_t, std::uint16_t>, std::uint8_t> indexCache_;
};

} // namespace velmora
