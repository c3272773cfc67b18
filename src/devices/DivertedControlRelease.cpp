/*
 * Works out which control ids a device's reader stops diverting and hands them to the release
 * callback with the old slot. The two once-per-device paths share one set of device ids, so
 * whichever runs first turns the other into a no-op until that id is erased.
 */
#include "devices/DivertedControlRelease.h"

#include "devices/MouseDevice.h"

namespace velmora {

std::set<std::uint16_t> DivertedControlRelease::droppedControls(const ModeRefreshTarget& previous,
                                                                const ModeRefreshTarget& current) {
    std::set<std::uint16_t> dropped;
    if (previous.endpoint != current.endpoint) {
        if (previous.smCID) dropped.insert(*previous.smCID);
        if (previous.thumbCID) dropped.insert(*previous.thumbCID);
        return dropped;
    }
    // With smCID 0x00C4 before and none now the optionals differ, so 0x00C4 is dropped; a control
    // that is new in current is not.
    if (previous.smCID && previous.smCID != current.smCID) dropped.insert(*previous.smCID);
    if (previous.thumbCID && previous.thumbCID != current.thumbCID) dropped.insert(*previous.thumbCID);
    return dropped;
}

void DivertedControlRelease::releaseDroppedDiversions(const ModeRefreshTarget& previous,
                                                      const ModeRefreshTarget& current) {
    const auto dropped = droppedControls(previous, current);
    if (dropped.empty() || !previous.endpoint) return;
    release_(previous.deviceID, *previous.endpoint, dropped);
}

void DivertedControlRelease::releaseReaderDiversions(const ModeRefreshTarget& reader) {
    if (!clearAttempted_.insert(reader.deviceID).second) return;
    // The copy keeps the endpoint equal, so the comparison goes control by control against two
    // empty ids.
    ModeRefreshTarget nothing = reader;
    nothing.smCID.reset();
    nothing.thumbCID.reset();
    releaseDroppedDiversions(reader, nothing);
}

void DivertedControlRelease::clearStaleReceiverModeDiversion(
    const MouseDevice& device, const std::optional<LogitechUSBEndpoint>& endpoint) {
    if (!clearAttempted_.insert(device.id).second) return;
    std::set<std::uint16_t> cids{modeSwitchCID};
    if (device.profile) {
        for (const auto& button : device.profile->buttons) {
            if (button.slot != QStringLiteral("T") || !button.configurable) continue;
            // The range check comes before the narrowing cast: 0x100C4 would otherwise turn into
            // 0x00C4, another control.
            if (button.cid && *button.cid >= 0 && *button.cid <= 0xFFFF)
                cids.insert(static_cast<std::uint16_t>(*button.cid));
            break;
        }
    }
    if (endpoint) release_(device.id, *endpoint, cids);
}

} // namespace velmora
