/*
 * Switches on a receiver's connection notifications and keeps track of which endpoints are being
 * monitored. Starting a monitor acquires the session, sets the flag in the receiver and only then
 * registers the endpoint. The generation handed back ties the monitor to that session, and a
 * failed setup discards state only while that generation is still current. Unregistering removes
 * the entry but leaves the receiver's flags as they are.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "hidpp/HIDPPTrace.h"

namespace velmora {

namespace {
constexpr std::uint8_t onlineMonitorConnectionFlagByte = 1;
constexpr std::uint8_t onlineMonitorConnectionFlag = 0x01;
} // namespace

std::optional<std::uint64_t>
LogitechHIDPPBackend::startReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint) {
    const auto opened = acquireSession(endpoint.path);
    if (!opened) return std::nullopt;
    const std::uint64_t generation = opened->generation;
    // An identical endpoint got here after its flags were set, so no further traffic is needed.
    if (const auto registered = receiverOnlineEndpoint(endpoint.path, endpoint.receiverIndex);
        registered && *registered == endpoint) {
        return generation;
    }
    if (!ensureReceiverNotificationFlags(endpoint.path, *opened->ioSession)) {
        handleReceiverNotificationSetupFailure(endpoint.path, generation);
        return std::nullopt;
    }
    registerReceiverOnlineEndpoint(endpoint);
    return generation;
}

bool LogitechHIDPPBackend::ensureReceiverNotificationFlags(const QString& path, HIDPPSession& session) {
    const auto current = readRegister(session, hidpp::directDeviceIndex, hidpp::notificationFlagsRegister);
    if (!current) return false;
    std::array<std::uint8_t, 3> flags{};
    const ReportBytes value = current->value();
    // A value shorter than three bytes leaves the rest zero.
    std::copy_n(value.begin(), std::min<std::size_t>(value.size(), 3), flags.begin());
    std::array<std::uint8_t, 3> desired = flags;
    // The other bits are written back as read, so notifications enabled elsewhere survive: 10 00
    // 00 becomes 10 01 00.
    desired[onlineMonitorConnectionFlagByte] |= onlineMonitorConnectionFlag;
    if (desired == flags) return true;
    const bool written = writeNotificationFlags(session, hidpp::directDeviceIndex, desired);
    traceHIDPP([&] {
        return QStringLiteral("receiver notification flags path=") + path + QStringLiteral(" wrote=") +
               hexDump(ReportBytes(desired.data(), desired.size())) +
               (written ? QStringLiteral(" ok") : QStringLiteral(" failed"));
    });
    return written;
}

// The generation test keeps a late failure from tearing down a newer session on the same path. If
// no session is stored, the leftover records are cleared by hand.
void LogitechHIDPPBackend::handleReceiverNotificationSetupFailure(const QString& path,
                                                                  std::uint64_t generation) {
    if (auto it = deviceSessionByPath_.find(path); it != deviceSessionByPath_.end()) {
        if (it->second.generation == generation)
            recycleSession(path, QStringLiteral("receiver notification setup failed"));
        return;
    }
    if (sessionGeneration(path) != generation) return;
    sessionGenerationByPath_.erase(path);
    receiverOnlineMonitorEndpointsByPath_.erase(path);
    std::erase_if(deduplicator_.stateByKey,
                  [&](const auto& entry) { return entry.first.generation == generation; });
}

void LogitechHIDPPBackend::unregisterReceiverOnlineMonitor(const LogitechUSBEndpoint& endpoint) {
    auto monitors = receiverOnlineMonitorEndpointsByPath_.find(endpoint.path);
    if (monitors == receiverOnlineMonitorEndpointsByPath_.end()) return;
    auto slot = monitors->second.find(endpoint.receiverIndex);
    // An endpoint that differs from the one now registered for the slot must not remove it.
    if (slot == monitors->second.end() || !(slot->second == endpoint)) return;
    monitors->second.erase(slot);
    if (monitors->second.empty()) receiverOnlineMonitorEndpointsByPath_.erase(monitors);
}

} // namespace velmora
