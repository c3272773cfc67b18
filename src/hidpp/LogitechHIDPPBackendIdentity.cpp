/*
 * Finds out which device is paired behind a receiver path. The session is acquired once, then
 * slots 1 to 6 are asked for a device name with HID++ 2.0 feature requests. When no slot answers,
 * or one answers without a readable name, the receiver's HID++ 1.0 pairing pages are read over the
 * same session. The first route yields a model name, the second a product ID or a model name, and
 * both report through LogitechReceiverIdentity. Names read from a device are compared with the
 * caller's model names in a fixed order, so equal input gives equal results.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPDiscovery.h"
#include "hidpp/HIDPPTrace.h"

#include <QStringList>

namespace velmora {

namespace {
// Applies to each page read, and a scan covers up to 6 slots with 4 pages each, so a receiver that
// stays silent can hold the caller for about 24 * 180 = 4320 ms.
constexpr std::int32_t pairingReadTimeoutMs = 180;
// Bounds the requests for one name. A 20-byte long reply holds 16 characters after its 4 header
// bytes, so four of them cover 64; anything beyond that is cut off.
constexpr int deviceNameMaxChunks = 4;

// Length is measured after trimming, so padding cannot lift a run over the minimum. The comparison
// is strict, so the earlier of two equally long runs wins, and an empty string means that no run
// qualified.
QString identityLongestRun(ReportBytes bytes, qsizetype minimum) {
    QString best;
    for (const QString& run : printableASCIIRuns(bytes)) {
        const QString trimmed = run.trimmed();
        if (trimmed.size() >= minimum && trimmed.size() > best.size()) best = trimmed;
    }
    return best;
}

// The name characters of one getDeviceName reply: bytes from 4 up to the first NUL, printable only,
// and no more than `wanted` (the rest of the declared length): a device pads its last chunk freely.
QString identityNameChunk(ReportBytes reply, int wanted, int& received) {
    QString chunk;
    received = 0;
    for (std::size_t at = 4; at < reply.size() && reply[at] != 0 && received < wanted; ++at) {
        // Counted before the printable test because the caller adds this number to the offset it
        // sends to the device, where a dropped character still takes up a position. Bytes 41 07 42
        // 00 give the chunk "AB" but a count of 3.
        ++received;
        if (reply[at] >= 0x20 && reply[at] < 0x7F) chunk.append(QChar(reply[at]));
    }
    return chunk;
}

// Three passes of falling strictness: equal, then suffix, then containment either way. Each pass
// covers the whole list before the next begins, so an exact match late in the list beats a loose
// one early in it.
QString identityMatchName(const QString& joined, const QSet<QString>& modelNames) {
    // QSet has no stable iteration order; without the sort, the candidate that wins a loose match
    // could change from run to run.
    QStringList ordered = modelNames.values();
    std::sort(ordered.begin(), ordered.end(), modelNameOrdering);
    const QString key = normalizedModelName(joined.toLower());
    for (const QString& candidate : ordered) {
        if (normalizedModelName(candidate) == key) return candidate;
    }
    for (const QString& candidate : ordered) {
        const QString normalized = normalizedModelName(candidate);
        // Every string ends with the empty string, so a candidate that normalizes to nothing would
        // match any device without the first test.
        if (!normalized.isEmpty() && key.endsWith(normalized)) return candidate;
    }
    for (const QString& candidate : ordered) {
        const QString normalized = normalizedModelName(candidate);
        if (!normalized.isEmpty() && (normalized.contains(key) || key.contains(normalized))) return candidate;
    }
    // A name that fits no candidate is still returned, just as the device gave it.
    return joined;
}
} // namespace

// A name from the 2.0 probe is returned at once and is not compared with expectedProductID, which
// steers only the pairing scan. Empty means that the session could not be acquired or that neither
// probe found anything.
std::optional<LogitechReceiverIdentity>
LogitechHIDPPBackend::probeIdentity(const QString& path, const std::set<int>& productIDs,
                                    const QSet<QString>& modelNames, std::optional<int> expectedProductID,
                                    std::optional<std::uint8_t> onlySlot) {
    const auto opened = acquireSession(path);
    if (!opened) return std::nullopt;
    traceHIDPP([&] { return QStringLiteral("IOKit opened path=") + path; });
    HIDPPSession& session = *opened->ioSession;
    const auto live = probeHIDPP2Identity(session, modelNames, onlySlot);
    // Here the identity rests on pairing data alone, so liveSlotConfirmed is not set: a pairing
    // entry shows that a device was paired, not that it answers now.
    if (!live) {
        traceHIDPP([] { return QStringLiteral("hidpp2 identity no result; fallback to hidpp1"); });
        return probeHIDPP1Identity(session, path, productIDs, modelNames, expectedProductID, onlySlot);
    }
    traceHIDPP([&] {
        return QStringLiteral("hidpp2 identity resolved slot=") +
               (live->receiverIndex ? QString::number(*live->receiverIndex) : QStringLiteral("nil")) +
               QStringLiteral(" model=") + live->modelHint.value_or(QStringLiteral("nil"));
    });
    if (live->modelHint) return live;
    // Only the pairing entry of the slot that answered describes this device; another slot's entry
    // is another device.
    if (auto paired = probeHIDPP1Identity(session, path, productIDs, modelNames, expectedProductID,
                                          live->receiverIndex)) {
        paired->receiverIndex = live->receiverIndex;
        // The pairing scan does not set this flag itself; it holds here because the same slot has
        // just answered the 2.0 probe.
        paired->liveSlotConfirmed = true;
        return paired;
    }
    // Neither a name nor a pairing match was found, but the caller still learns which slot
    // answered.
    return live;
}

// Stops at the first slot that returns an index for the name feature, so the lowest answering slot
// wins. An onlySlot outside 1 to 6 matches no pass of the loop and gives an empty result.
std::optional<LogitechReceiverIdentity>
LogitechHIDPPBackend::probeHIDPP2Identity(HIDPPSession& session, const QSet<QString>& modelNames,
                                          std::optional<std::uint8_t> onlySlot) {
    for (std::uint8_t slot = 1; slot <= 6; ++slot) {
        if (onlySlot && slot != *onlySlot) continue;
        traceHIDPP([&] { return QStringLiteral("hidpp2 identity probe slot=") + QString::number(slot); });
        // The last argument selects the 700 ms wait in place of 60 ms, so six silent slots can
        // take about 4.2 s.
        const auto index = queryFeatureIndex(session, slot, hidpp::deviceNameFeature, true);
        const QString prefix = QStringLiteral("hidpp2 identity slot=") + QString::number(slot) +
                               QStringLiteral(" feature=0x") + hex4(hidpp::deviceNameFeature);
        if (!index) {
            traceHIDPP([&] { return prefix + QStringLiteral(" no-response"); });
            continue;
        }
        traceHIDPP([&] { return prefix + QStringLiteral(" index=0x") + hex2(*index); });
        LogitechReceiverIdentity identity;
        // May come back empty. The identity is returned regardless, and probeIdentity takes the
        // missing hint as its cue to read that slot's pairing pages.
        identity.modelHint = readDeviceName(session, slot, *index, modelNames);
        identity.receiverIndex = slot;
        identity.liveSlotConfirmed = true;
        return identity;
    }
    return std::nullopt;
}

// Function 0x00 gives the length, 0x10 the characters from an offset, and 0x20 is tried when those
// yield no text.
std::optional<QString> LogitechHIDPPBackend::readDeviceName(HIDPPSession& session, std::uint8_t deviceIndex,
                                                            std::uint8_t featureIndex,
                                                            const QSet<QString>& modelNames) {
    // Zero stands for an unknown length: the loop then accepts up to 255 characters per reply and
    // ends on the first one that brings none.
    int nameLength = 0;
    if (const auto info = sendFeatureRequest(session, deviceIndex, featureIndex, 0x00)) {
        traceHIDPP([&] { return QStringLiteral("hidpp2 device-name info raw=") + hexDump(info->view()); });
        if (info->size() > 4) nameLength = (*info)[4];
    }
    // Each reply carries as many characters as fit; the next request starts after the last one
    // received, so no part of a long name is read twice.
    QString joined;
    int offset = 0;
    // The offset travels in one byte, hence the 0xFF bound. With length 20 and 16 characters per
    // reply, offset 0 brings 16, offset 16 wants the remaining 4, and offset 20 ends the loop.
    for (int chunk = 0; chunk < deviceNameMaxChunks && offset < 0xFF; ++chunk) {
        if (nameLength > 0 && offset >= nameLength) break;
        const auto reply = sendFeatureRequest(session, deviceIndex, featureIndex, 0x10,
                                              {static_cast<std::uint8_t>(offset), 0, 0});
        // Characters already collected are kept, so a failure on a later chunk leaves a partial
        // name to be matched.
        if (!reply) break;
        int received = 0;
        const int wanted = nameLength > 0 ? nameLength - offset : 0xFF;
        joined += identityNameChunk(reply->view(), wanted, received);
        // Without progress the next pass would ask for the same offset again.
        if (received == 0) break;
        offset += received;
    }
    joined = joined.trimmed();
    if (joined.isEmpty()) {
        const auto reply = sendFeatureRequest(session, deviceIndex, featureIndex, 0x20);
        if (!reply) return std::nullopt;
        if (auto model = matchModelCandidate(reply->view(), modelNames)) return model;
        const QString longest = identityLongestRun(reply->view(), 4);
        if (longest.isEmpty()) return std::nullopt;
        return longest;
    }
    if (modelNames.isEmpty()) return joined;
    return identityMatchName(joined, modelNames);
}

// Each page reply is tried as a mapped wireless ID, then for a known product ID, then for a model
// name, and the first accepted result ends the scan. A name match carries no product ID, so it is
// returned without the expectedProductID test and takes precedence over a stored fallback.
std::optional<LogitechReceiverIdentity>
LogitechHIDPPBackend::probeHIDPP1Identity(HIDPPSession& session, const QString& path,
                                          const std::set<int>& productIDs, const QSet<QString>& modelNames,
                                          std::optional<int> expectedProductID,
                                          std::optional<std::uint8_t> onlySlot) {
    std::optional<LogitechReceiverIdentity> fallback;
    auto identityFor = [](std::uint8_t slot) {
        LogitechReceiverIdentity identity;
        identity.receiverIndex = slot;
        return identity;
    };
    for (std::uint8_t slot = 1; slot <= 6; ++slot) {
        if (onlySlot && slot != *onlySlot) continue;
        const std::uint8_t n = slot - 1;
        // Slot 2 has n = 1 and reads pages 0x21, 0x31, 0x41 and 0x01, in that order.
        for (const std::uint8_t page :
             {static_cast<std::uint8_t>(0x20 + n), static_cast<std::uint8_t>(0x30 + n),
              static_cast<std::uint8_t>(0x40 + n), n}) {
            // The request goes to the receiver's own index; the slot is expressed only through the
            // page number.
            const HIDPPReport request =
                makeRegisterRequest(hidpp::directDeviceIndex, hidpp::getLongRegisterSubID,
                                    hidpp::pairingInformationRegister, {page, 0, 0});
            auto matcher = [page](ReportBytes report) {
                return matchPairingInformationReply(report, hidpp::directDeviceIndex, page);
            };
            const auto reply = transact(session, pairingReadTimeoutMs, matcher, request);
            if (!reply) {
                traceHIDPP([&] {
                    return QStringLiteral("hidpp1 request failed path=") + path + QStringLiteral(" slot=") +
                           QString::number(slot) + QStringLiteral(" req=") + hexDump(request.view());
                });
                continue;
            }
            traceHIDPP([&] {
                return QStringLiteral("hidpp1 read path=") + path + QStringLiteral(" slot=") +
                       QString::number(slot) + QStringLiteral(" bytes=") + hexDump(reply->view());
            });
            // Accepts an ID that meets the expectation, or any ID if there is none. The first
            // mismatch is remembered: if 0xB003 is expected and the pages give 0xB001 and then
            // 0xB002, the fallback keeps 0xB001 and the scan goes on.
            auto consider = [&](int productID) -> std::optional<LogitechReceiverIdentity> {
                auto identity = identityFor(slot);
                identity.resolvedProductID = productID;
                if (!expectedProductID || *expectedProductID == productID) return identity;
                if (!fallback) fallback = identity;
                return std::nullopt;
            };
            if (const auto wirelessBytes = pairingWirelessIDBytes(reply->view())) {
                const auto [high, low] = *wirelessBytes;
                const int wirelessID = high * 256 + low;
                if (wirelessID != 0) logHIDPP1Identity(path, slot, wirelessID);
                std::optional<int> mapped;
                if (!productIDs.empty()) {
                    const int swapped = low * 256 + high;
                    // Both byte orders are tried, as read first: bytes 40 82 give 0x4082, then
                    // 0x8240. A mapping counts only if its product ID is among those the caller
                    // asked for.
                    for (const int wpid : {wirelessID, swapped}) {
                        auto row = hidpp1WPIDToPIDMap.find(wpid);
                        if (row != hidpp1WPIDToPIDMap.end() && productIDs.count(row->second)) {
                            mapped = row->second;
                            break;
                        }
                    }
                }
                if (mapped) {
                    if (auto accepted = consider(*mapped)) {
                        traceHIDPP(
                            [&] { return QStringLiteral("hidpp1 mapped wpid -> pid=0x") + hex4(*mapped); });
                        return accepted;
                    }
                }
            }
            // The header (report id, index, sub-id, register, page) is not part of the value.
            const ReportBytes value = reply->size() > 5 ? reply->view().subspan(5) : ReportBytes{};
            if (auto found = findKnownProductID(value, productIDs)) {
                if (auto accepted = consider(*found)) return accepted;
            }
            if (auto model = matchModelCandidate(reply->view(), modelNames)) {
                auto identity = identityFor(slot);
                identity.modelHint = *model;
                return identity;
            }
        }
    }
    return fallback;
}

// Writes one line per path, slot and wireless ID for as long as the signature set is kept, so
// repeated probes stay quiet while another device in the same slot is logged. The lookup uses the
// as-read byte order only, so "unknown" here does not rule out a match by the caller in swapped
// order.
void LogitechHIDPPBackend::logHIDPP1Identity(const QString& path, std::uint8_t slot, int wirelessID) {
    const QString signature =
        path + QLatin1Char('|') + QString::number(slot) + QLatin1Char('|') + QString::number(wirelessID);
    if (!loggedHIDPP1WPIDSignatures.insert(signature).second) return;
    auto row = hidpp1WPIDToPIDMap.find(wirelessID);
    const QString mapped = row != hidpp1WPIDToPIDMap.end() ? QStringLiteral("0x") + hex4(row->second)
                                                           : QStringLiteral("unknown");
    logInfo(QStringLiteral("[HID++] hidpp1 identity path=") + path + QStringLiteral(" slot=") +
            QString::number(slot) + QStringLiteral(" wpid=0x") + hex4(wirelessID) +
            QStringLiteral(" mappedPID=") + mapped);
}

} // namespace velmora
