/*
 * Walks receiver-attached mice over HID++ and collects for each a wireless id, a control list, a
 * feature table and a gaming-mouse probe. scanDevices filters the list and hands each mouse to
 * scanDevice, which opens one session per vendor node, fills the fields that are still empty and
 * invalidates the sessions at the end. Each read goes through request, which pairs a frame with a
 * matcher and caps the wait by the shared deadline. A feature must first be looked up with
 * featureIndex, because later calls address it by the index that slot returned. A failed read
 * leaves its field empty instead of ending the scan.
 */
#include "diagnostics/MouseOnboardingScanner.h"

#include "core/AppLog.h"
#include "hidpp/HIDPPMessage.h"
#include "hidpp/HIDPPSession.h"
#include "hidpp/HIDPPWaitClock.h"
#include "platform/HIDPPNodeDirectory.h"
#include "platform/HIDPPTransport.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// Upper limits per request in milliseconds; request shortens them when less time is left before
// the deadline.
constexpr int scannerPairingTimeoutMs = 600;
constexpr int scannerRootTimeoutMs = 1600;
constexpr int scannerCountTimeoutMs = 1200;
constexpr int scannerEntryTimeoutMs = 600;
constexpr int scannerGSeriesTimeoutMs = 900;
constexpr std::uint32_t scannerVendorUsagePage = 0xFF00;
constexpr std::uint16_t scannerReprogControls = 0x1B04;
constexpr std::uint16_t scannerFeatureSet = 0x0001;
constexpr std::uint16_t scannerOnboardProfiles = 0x8100;
constexpr std::uint16_t scannerButtonSpy = 0x8110;
// Page part of the pairing register's parameter, tried in this order for each slot. readRawWPID
// ORs the zero-based slot into the low bits, so slot 3 on page 0x20 asks for 0x22.
constexpr std::uint8_t scannerSubPages[] = {0x20, 0x30, 0x40, 0x00};

bool scannerIsError(ReportBytes report) {
    return report.size() > 2 && hidpp::isErrorMarker(report[2]);
}

// A known primary usage page decides alone; the usage pairs are consulted only when the node gives
// no primary page.
bool scannerHasVendorPage(const HIDPPNodeInfo& info) {
    if (info.primaryUsagePage) return *info.primaryUsagePage == scannerVendorUsagePage;
    return std::any_of(info.usagePairs.begin(), info.usagePairs.end(),
                       [](const auto& pair) { return pair.first == scannerVendorUsagePage; });
}
} // namespace

MouseOnboardingScanner::MouseOnboardingScanner(HIDPPNodeDirectory& nodes, HIDPPWaitClock& clock,
                                               std::optional<double> deadline)
    : nodes_(nodes), clock_(clock), deadline_(deadline) {}

// Without a deadline this stays false. The instant equal to the deadline counts as passed, in line
// with request, which refuses when the remaining time is 0.
bool MouseOnboardingScanner::deadlinePassed() const {
    return deadline_ && clock_.uptime() >= *deadline_;
}

bool MouseOnboardingScanner::matchPairingRegisterReply(ReportBytes report, std::uint8_t pageAndSlot) {
    if (report.size() < 4 || !hidpp::isReportID(report[0])) return false;
    // A reply names the sub-page and slot it answers: a late reply to an earlier read is not ours.
    if (report[2] == 0x83 && report[3] == 0xB5) return report.size() >= 5 && report[4] == pageAndSlot;
    // In the error form the echoed 0x83 0xB5 sits one byte further right, behind the marker, which
    // is why six bytes are required. The test covers the register but no page or slot.
    return report[2] == hidpp::hidpp10ErrorMarker && report.size() >= 6 && report[3] == 0x83 &&
           report[4] == 0xB5;
}

// Root sits at feature index 0x00, and function 0 combined with our software id leaves a function
// byte equal to softwareID. An error reply carries the same two values one byte later.
bool MouseOnboardingScanner::matchRootReply(ReportBytes report, std::uint8_t deviceIndex) {
    if (report.size() < 4 || !hidpp::isReportID(report[0]) || report[1] != deviceIndex) return false;
    if (report[2] == 0x00 && report[3] == softwareID) return true;
    return hidpp::isErrorMarker(report[2]) && report.size() >= 6 && report[3] == 0x00 &&
           report[4] == softwareID;
}

bool MouseOnboardingScanner::matchFeatureReply(ReportBytes report, std::uint8_t deviceIndex,
                                               std::uint8_t featureIndex, std::uint8_t function) {
    if (report.size() < 4 || !hidpp::isReportID(report[0]) || report[1] != deviceIndex) return false;
    // Only the high nibble of function counts, so 0x10 and 0x1F look for the same reply. The low
    // nibble is our software id, which keeps answers to other programs out.
    const std::uint8_t f = static_cast<std::uint8_t>((function & 0xF0) | softwareID);
    // Byte 2 is tested for an error marker before it is read as a feature index, since an error
    // reply has the index at byte 3 and the function at byte 4.
    if (!hidpp::isErrorMarker(report[2])) return report[2] == featureIndex && report[3] == f;
    return report.size() >= 6 && report[3] == featureIndex && report[4] == f;
}

std::vector<MouseOnboardingScanner::OnboardingScanResult>
MouseOnboardingScanner::scanDevices(const std::vector<MouseDevice>& devices) {
    // The results can be shorter than the input: mice of other vendors or transports are skipped,
    // and so is a mouse for which no session could be opened.
    std::vector<OnboardingScanResult> results;
    for (const auto& device : devices) {
        if (device.vendorID != logitechVendorID || device.transportTypeRaw != QLatin1String("usbReceiver"))
            continue;
        // Checked after the filter, so a list whose remaining devices are all ineligible ends
        // without the warning.
        if (deadlinePassed()) {
            logWarning(
                QStringLiteral("MouseOnboardingScanner: deadline reached; remaining devices not scanned"));
            break;
        }
        if (auto result = scanDevice(device)) results.push_back(std::move(*result));
    }
    return results;
}

// Opens one session per matching vendor node. A node or session that fails to open is skipped
// without a message, so an empty list means no usable interface. The caller has to invalidate what
// it gets.
std::vector<MouseOnboardingScanner::Session> MouseOnboardingScanner::openSessions(std::int64_t vendorID,
                                                                                  std::int64_t productID) {
    std::vector<Session> sessions;
    for (const auto& info : nodes_.nodes(static_cast<int>(vendorID), static_cast<int>(productID))) {
        // The directory's product match stands: on Linux a receiver's node also serves the wireless product
        // id the kernel's receiver driver gives each paired mouse's device.
        if (info.vendorID != vendorID || !scannerHasVendorPage(info)) continue;
        auto transport = nodes_.open(info.path);
        if (!transport) continue;
        if (auto session = HIDPPSession::open(std::move(transport), QString(), 0, clock_))
            sessions.push_back(std::move(session));
    }
    return sessions;
}

std::optional<HIDPPReport> MouseOnboardingScanner::request(HIDPPSession& session, const std::uint8_t* frame,
                                                           std::size_t length, int timeoutMs,
                                                           FunctionRef<bool(ReportBytes)> matcher) {
    if (deadline_) {
        const double remaining = *deadline_ - clock_.uptime();
        if (remaining <= 0) return std::nullopt;
        // Rounds up and keeps at least 1 ms, so 0.0004 s left gives a wait of 1 ms and not 0. With
        // 0.25 s left, a 600 ms limit becomes 250 ms.
        timeoutMs = std::min(timeoutMs, std::max(1, static_cast<int>(std::ceil(remaining * 1000))));
    }
    // send borrows the arguments by reference, so it is valid only until transact returns.
    auto send = [&] { return session.sendReport(frame, length); };
    return session.frameRouter().transact(timeoutMs, matcher, send);
}

// Asks the receiver itself (index 0xFF), slot by slot in ascending order, and returns the first
// nonzero id. If nothing answers, that is 24 requests of up to 600 ms each, or 14.4 s, unless the
// deadline cuts it short.
std::optional<int> MouseOnboardingScanner::readRawWPID(HIDPPSession& session) {
    for (std::uint8_t slot = 1; slot <= 6; ++slot) {
        for (std::uint8_t page : scannerSubPages) {
            const auto pageAndSlot = static_cast<std::uint8_t>(page | (slot - 1));
            const std::uint8_t frame[7]{0x10, 0xFF, 0x83, 0xB5, pageAndSlot, 0x00, 0x00};
            auto matcher = [pageAndSlot](ReportBytes r) { return matchPairingRegisterReply(r, pageAndSlot); };
            auto reply = request(session, frame, sizeof frame, scannerPairingTimeoutMs, matcher);
            if (!reply) continue;
            const auto wirelessBytes = pairingWirelessIDBytes(reply->view());
            if (!wirelessBytes) continue;
            // High byte first: bytes 0x40 and 0x82 give 0x4082. Zero is taken as an empty slot,
            // and the search goes on.
            const int value = wirelessBytes->first * 256 + wirelessBytes->second;
            if (value != 0) return value;
        }
    }
    return std::nullopt;
}

// Asks root where featureID lives on this device. The returned index holds for this device index
// only. The id travels high byte first, so 0x1B04 is sent as 0x1B, 0x04.
std::optional<std::uint8_t> MouseOnboardingScanner::featureIndex(HIDPPSession& session,
                                                                 std::uint8_t deviceIndex,
                                                                 std::uint16_t featureID) {
    const std::uint8_t frame[7]{0x10,
                                deviceIndex,
                                0x00,
                                softwareID,
                                static_cast<std::uint8_t>(featureID >> 8),
                                static_cast<std::uint8_t>(featureID & 0xFF),
                                0x00};
    auto matcher = [deviceIndex](ReportBytes r) { return matchRootReply(r, deviceIndex); };
    auto reply = request(session, frame, sizeof frame, scannerRootTimeoutMs, matcher);
    if (!reply || reply->size() < 7 || scannerIsError(reply->view())) return std::nullopt;
    const std::uint8_t index = (*reply)[4];
    // Index 0 belongs to root itself, so as an answer it means the feature is absent. Callers
    // cannot tell absence from a timeout or an error: all give nullopt.
    if (index == 0 || index == 0xFF) return std::nullopt;
    return index;
}

// Calls function 0 of the feature and takes the first payload byte, at offset 4, as its number of
// entries. A count of 0 is a valid answer and differs from nullopt.
std::optional<int> MouseOnboardingScanner::readCount(HIDPPSession& session, std::uint8_t deviceIndex,
                                                     std::uint8_t featureIndex) {
    const std::uint8_t frame[7]{0x10, deviceIndex, featureIndex, softwareID, 0x00, 0x00, 0x00};
    auto matcher = [=](ReportBytes r) { return matchFeatureReply(r, deviceIndex, featureIndex, 0x00); };
    auto reply = request(session, frame, sizeof frame, scannerCountTimeoutMs, matcher);
    if (!reply || reply->size() < 5 || scannerIsError(reply->view())) return std::nullopt;
    return (*reply)[4];
}

std::optional<std::vector<MouseOnboardingScanner::ControlRecord>>
MouseOnboardingScanner::readControls(HIDPPSession& session, std::uint8_t deviceIndex,
                                     std::uint8_t featureIndex) {
    const auto count = readCount(session, deviceIndex, featureIndex);
    if (!count) return std::nullopt;
    std::vector<ControlRecord> controls;
    const std::uint8_t function = 0x10 | softwareID;
    // Reads at most 32 entries, whatever count the device reports. A failed entry is skipped and
    // the loop goes on, so the list may have gaps.
    for (int i = 0; i < std::min(*count, 32); ++i) {
        const std::uint8_t frame[7]{
            0x10, deviceIndex, featureIndex, function, static_cast<std::uint8_t>(i), 0, 0};
        auto matcher = [=](ReportBytes r) { return matchFeatureReply(r, deviceIndex, featureIndex, 0x10); };
        auto reply = request(session, frame, sizeof frame, scannerEntryTimeoutMs, matcher);
        if (!reply || reply->size() < 9 || scannerIsError(reply->view())) continue;
        // The payload starts at byte 4: cid in bytes 4 and 5, task id in 6 and 7, flags in 8,
        // hence the minimum of nine bytes. Bytes 0x00 0x53 give cid 83, and flags of 0x31 contain
        // bit 0x20, so that control is divertable.
        const int cid = (*reply)[4] * 256 + (*reply)[5];
        if (cid == 0) continue;
        controls.push_back({cid, (*reply)[6] * 256 + (*reply)[7], ((*reply)[8] & 0x20) != 0});
    }
    if (controls.empty()) return std::nullopt;
    return controls;
}

std::optional<std::vector<MouseOnboardingScanner::FeatureRecord>>
MouseOnboardingScanner::readFeatureTable(HIDPPSession& session, std::uint8_t deviceIndex,
                                         std::uint8_t featureIndex) {
    const auto count = readCount(session, deviceIndex, featureIndex);
    if (!count) return std::nullopt;
    // Root is entered by hand at index 0, because the loop below starts at 1.
    std::vector<FeatureRecord> features{{0, 0x0000, 0}};
    // The loop includes n, since the reported count leaves root out. A count of 0 still probes
    // index 1, and a count of 200 stops at 64.
    const int n = std::clamp(*count, 1, 64);
    const std::uint8_t function = 0x10 | softwareID;
    for (int i = 1; i <= n; ++i) {
        const std::uint8_t frame[7]{
            0x10, deviceIndex, featureIndex, function, static_cast<std::uint8_t>(i), 0, 0};
        auto matcher = [=](ReportBytes r) { return matchFeatureReply(r, deviceIndex, featureIndex, 0x10); };
        auto reply = request(session, frame, sizeof frame, scannerEntryTimeoutMs, matcher);
        if (!reply || reply->size() < 7 || scannerIsError(reply->view())) continue;
        const int featureID = (*reply)[4] * 256 + (*reply)[5];
        if (featureID == 0) continue;
        features.push_back({i, featureID, (*reply)[6]});
    }
    // The hand-made root entry proves nothing about the device, so at least one more must have
    // been read.
    if (features.size() < 2) return std::nullopt;
    return features;
}

std::optional<std::vector<std::uint8_t>> MouseOnboardingScanner::callFeature(HIDPPSession& session,
                                                                             std::uint8_t deviceIndex,
                                                                             std::uint8_t featureIndex,
                                                                             std::uint8_t function) {
    // Zero-filled, so the function is called with all parameter bytes 0.
    std::uint8_t frame[hidpp::longReportLength]{};
    frame[0] = hidpp::longReportID;
    frame[1] = deviceIndex;
    frame[2] = featureIndex;
    frame[3] = static_cast<std::uint8_t>((function & 0xF0) | softwareID);
    auto matcher = [=](ReportBytes r) { return matchFeatureReply(r, deviceIndex, featureIndex, function); };
    auto reply = request(session, frame, sizeof frame, scannerGSeriesTimeoutMs, matcher);
    // Only a long reply with its full 20 bytes passes. The slice below therefore holds exactly 16
    // bytes, and callers may use front() without a check.
    if (!reply || reply->size() < 20 || (*reply)[0] != hidpp::longReportID || scannerIsError(reply->view()))
        return std::nullopt;
    return std::vector<std::uint8_t>(reply->bytes.begin() + 4, reply->bytes.begin() + 20);
}

// Settles on the first slot that has the onboard-profiles feature and returns a probe even when
// the later calls fail, leaving those fields empty. found is set but never cleared here;
// scanDevice uses it to stop probing on further sessions.
std::optional<MouseOnboardingScanner::GSeriesProbe>
MouseOnboardingScanner::probeGSeries(HIDPPSession& session, bool& found) {
    for (std::uint8_t slot = 1; slot <= 6; ++slot) {
        const auto profiles = featureIndex(session, slot, scannerOnboardProfiles);
        if (!profiles) continue;
        found = true;
        GSeriesProbe probe;
        const auto spy = featureIndex(session, slot, scannerButtonSpy);
        if (auto mode = callFeature(session, slot, *profiles, 0x20)) probe.onboardMode = mode->front();
        if (spy) {
            if (auto count = callFeature(session, slot, *spy, 0x00)) probe.nbButtons = count->front();
            // The 16 payload bytes are kept raw, widened to int, and are not cut to nbButtons.
            if (auto remap = callFeature(session, slot, *spy, 0x30))
                probe.remapping = std::vector<int>(remap->begin(), remap->end());
        }
        return probe;
    }
    return std::nullopt;
}

// Gives nullopt only when no session could be opened; otherwise a result comes back, even with all
// its reads empty.
std::optional<MouseOnboardingScanner::OnboardingScanResult>
MouseOnboardingScanner::scanDevice(const MouseDevice& device) {
    auto sessions = openSessions(device.vendorID, device.productID);
    if (sessions.empty()) return std::nullopt;
    OnboardingScanResult result{device.vendorID, device.productID, device.deviceName, {}, {}, {}, {}};
    bool gseriesDone = false;
    // Each session fills only what earlier ones left empty, so a value once read is not
    // overwritten.
    for (auto& session : sessions) {
        if (deadlinePassed()) break;
        if (!result.rawWPID) result.rawWPID = readRawWPID(*session);
        if (!result.controls) {
            for (std::uint8_t slot = 1; slot <= 6; ++slot) {
                // The first slot that has the feature ends the search. If readControls then fails,
                // no further slot is tried on this session, but the next session starts again at
                // slot 1.
                if (auto index = featureIndex(*session, slot, scannerReprogControls)) {
                    result.controls = readControls(*session, slot, *index);
                    break;
                }
            }
        }
        if (!result.features) {
            for (std::uint8_t slot = 1; slot <= 6; ++slot) {
                if (auto index = featureIndex(*session, slot, scannerFeatureSet)) {
                    result.features = readFeatureTable(*session, slot, *index);
                    break;
                }
            }
        }
        if (!gseriesDone) result.gseries = probeGSeries(*session, gseriesDone);
        // The gaming probe is not needed for leaving early, because a mouse without that feature
        // would otherwise force a pass over each remaining session.
        if (result.rawWPID && result.controls && result.features) break;
    }
    // Both breaks above lead here, so sessions that were never queried are invalidated too.
    for (auto& session : sessions)
        session->invalidate();
    return result;
}

} // namespace velmora
