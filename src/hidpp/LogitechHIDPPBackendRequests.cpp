/*
 * Sends HID++ requests through the session's frame router and picks out the reply that belongs to
 * each. Feature requests carry a fresh software ID that their matcher looks for, while register
 * reads are matched by device and register address. Feature indexes are looked up, then checked
 * against the device's own feature table before they are cached, since a wrong index would direct
 * later requests at another feature. Most requests test commandStillValid before sending and again
 * after the wait, so a command that lapses in between yields nothing. Button events arrive unasked
 * and are taken from the router's queue instead.
 */
#include "hidpp/LogitechHIDPPBackend.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "hidpp/HIDPPTrace.h"

namespace velmora {

namespace {
constexpr std::int32_t featureRequestTimeoutMs = 300;
constexpr std::int32_t registerReadTimeoutMs = 240;
// Much shorter than the other limits because a lookup may be repeated: resolveFeatureIndex makes
// up to three, and a slot with no device simply stays silent.
constexpr std::int32_t featureIndexTimeoutMs = 60;
constexpr std::int32_t slowDeviceNameTimeoutMs = 700;
constexpr std::int32_t setCidReportingTimeoutMs = 180;
// Least time between two traces of a failed lookup for the same slot and feature, in the unit of
// clock().uptime().
constexpr double requestFailedTraceInterval = 3.0;
} // namespace

// Sending is handed to the router as a callback so that it can run the send and the wait for a
// match as one exchange. The callback refers to session and request by reference and is valid only
// during this call.
std::optional<HIDPPReport> LogitechHIDPPBackend::transact(HIDPPSession& session, std::int32_t timeoutMs,
                                                          HIDPPFrameRouter::Matcher matcher,
                                                          const HIDPPReport& request) {
    auto send = [&] { return session.sendReport(request.bytes.data(), request.length); };
    return session.frameRouter().transact(timeoutMs, matcher, send);
}

// An empty result may mean a lapsed command, no reply in time or an error from the device; callers
// cannot tell these apart. Use sendLongFeatureRequest where a refusal must be noticed.
std::optional<HIDPPReport> LogitechHIDPPBackend::sendFeatureRequest(HIDPPSession& session,
                                                                    std::uint8_t deviceIndex,
                                                                    std::uint8_t featureIndex,
                                                                    std::uint8_t function,
                                                                    std::array<std::uint8_t, 3> params) {
    if (!commandStillValid()) return std::nullopt;
    const std::uint8_t softwareID = session.nextSoftwareID();
    const HIDPPReport request = makeFeatureRequest(deviceIndex, featureIndex, function, params, softwareID);
    auto matcher = [&](ReportBytes report) {
        return matchFeatureReply(report, deviceIndex, featureIndex, function, softwareID);
    };
    const auto reply = transact(session, featureRequestTimeoutMs, matcher, request);
    if (!reply) {
        traceHIDPP([&] {
            return QStringLiteral("hidpp2 feature request failed idx=0x") + hex2(featureIndex) +
                   QStringLiteral(" fn=0x") + hex2(function);
        });
        return std::nullopt;
    }
    // The command can lapse during the wait, which lasts up to 300 ms; its reply is then dropped
    // even though it arrived.
    if (!commandStillValid()) return std::nullopt;
    traceHIDPP([&] {
        return QStringLiteral("hidpp2 feature read idx=0x") + hex2(featureIndex) + QStringLiteral(" fn=0x") +
               hex2(function) + QStringLiteral(" raw=") + hexDump(reply->view());
    });
    // An error reply can end the wait like a normal one, so it is filtered out here and callers
    // may read the bytes as a payload.
    if (isHIDPPErrorReply(reply->view())) {
        traceHIDPP([&] {
            return QStringLiteral("hidpp2 feature explicit error idx=0x") + hex2(featureIndex) +
                   QStringLiteral(" fn=0x") + hex2(function) + QStringLiteral(" raw=") +
                   hexDump(reply->view());
        });
        return std::nullopt;
    }
    return reply;
}

// Takes a parameter list and a timeout from the caller. onExplicitError runs before the return and
// only when the device sent an error; a timeout or a lapsed command returns empty without calling
// it.
std::optional<HIDPPReport>
LogitechHIDPPBackend::sendLongFeatureRequest(HIDPPSession& session, std::uint8_t deviceIndex,
                                             std::uint8_t featureIndex, std::uint8_t function,
                                             const std::vector<std::uint8_t>& params, std::int32_t timeoutMs,
                                             const std::function<void(const HIDPPReport&)>& onExplicitError) {
    if (!commandStillValid()) return std::nullopt;
    const std::uint8_t softwareID = session.nextSoftwareID();
    const HIDPPReport request = makeHIDPPLongReport(deviceIndex, featureIndex, function,
                                                    ReportBytes(params.data(), params.size()), softwareID);
    auto matcher = [&](ReportBytes report) {
        return matchFeatureReply(report, deviceIndex, featureIndex, function, softwareID);
    };
    const auto reply = transact(session, timeoutMs, matcher, request);
    if (!reply || !commandStillValid()) return std::nullopt;
    if (reply->size() >= 3 && hidpp::isErrorMarker((*reply)[2])) {
        if (onExplicitError) onExplicitError(*reply);
        return std::nullopt;
    }
    return reply;
}

// Checks a lookup backwards by asking the feature table which ID sits at the index. If 0x1B04 was
// looked up and index 5 came back, entry 5 must name 0x1B04; another ID means contradicted, and no
// usable answer means unconfirmed.
FeatureIndexCheck LogitechHIDPPBackend::confirmFeatureIndex(HIDPPSession& session, std::uint8_t deviceIndex,
                                                            std::uint8_t index, std::uint16_t featureID) {
    auto featureAt = [&](std::uint8_t featureSetIndex, std::uint8_t asked) -> std::optional<std::uint16_t> {
        const auto reply = sendFeatureRequest(session, deviceIndex, featureSetIndex,
                                              hidpp::getFeatureIDFunction, {asked, 0, 0});
        return reply ? decodeFeatureIDReply(reply->view()) : std::nullopt;
    };
    auto known = session.featureSetIndexByDevice.find(deviceIndex);
    if (known == session.featureSetIndexByDevice.end()) {
        const auto found = queryFeatureIndex(session, deviceIndex, hidpp::featureSetFeature, false);
        // The table must list itself at its own index before it may vouch for others; a wrong
        // index stored here would spoil each later check for this device. A missing answer
        // compares unequal too, so it also ends as unconfirmed.
        if (!found || featureAt(*found, *found) != hidpp::featureSetFeature)
            return FeatureIndexCheck::unconfirmed;
        known = session.featureSetIndexByDevice.emplace(deviceIndex, *found).first;
    }
    // The table's own index was verified when it was stored, so this case needs no further
    // request.
    if (featureID == hidpp::featureSetFeature)
        return index == known->second ? FeatureIndexCheck::confirmed : FeatureIndexCheck::contradicted;
    const auto named = featureAt(known->second, index);
    if (!named) return FeatureIndexCheck::unconfirmed;
    return *named == featureID ? FeatureIndexCheck::confirmed : FeatureIndexCheck::contradicted;
}

// Keeps confirmed indexes per path, device and feature. A cache hit returns without traffic, so
// neither callback runs and the use is not examined; this works because nothing unconfirmed is
// ever stored.
std::optional<std::uint8_t>
LogitechHIDPPBackend::cachedFeatureIndex(HIDPPSession& session, const QString& path, std::uint8_t deviceIndex,
                                         std::uint16_t featureID, FeatureIndexUse use,
                                         const std::function<void()>& onExplicitError,
                                         const std::function<void()>& onUnsupported) {
    const QString key = featureIndexCacheKey(path, deviceIndex, featureID);
    if (auto cached = cachedHIDPP20FeatureIndex.find(key); cached != cachedHIDPP20FeatureIndex.end())
        return cached->second;
    const auto index =
        queryFeatureIndex(session, deviceIndex, featureID, false, onExplicitError, onUnsupported);
    if (!index) return index;
    switch (confirmFeatureIndex(session, deviceIndex, *index, featureID)) {
    case FeatureIndexCheck::confirmed:
        cachedHIDPP20FeatureIndex[key] = *index;
        return index;
    case FeatureIndexCheck::contradicted:
        logWarning(
            QStringLiteral("[HID++] feature index refused: the device holds another feature there path=") +
            path + QStringLiteral(" slot=") + QString::number(deviceIndex) + QStringLiteral(" feature=0x") +
            hex4(featureID) + QStringLiteral(" index=0x") + hex2(*index));
        return std::nullopt;
    case FeatureIndexCheck::unconfirmed:
        // Writing to a wrong index could change settings of another feature, so a write needs a
        // confirmed index.
        if (use == FeatureIndexUse::write) {
            logWarning(QStringLiteral("[HID++] feature index not confirmed, no write sent path=") + path +
                       QStringLiteral(" slot=") + QString::number(deviceIndex) +
                       QStringLiteral(" feature=0x") + hex4(featureID) + QStringLiteral(" index=0x") +
                       hex2(*index));
            return std::nullopt;
        }
        // A read may go ahead with the unconfirmed index. It is not cached, so the next call looks
        // it up and checks it again.
        break;
    }
    return index;
}

// Returns a reply only if the command is still valid, the device did not refuse, and registerValue
// finds a value for this address. Callers such as ensureReceiverNotificationFlags can therefore
// use value() without repeating those checks.
std::optional<LogitechHIDPPBackend::RegisterRead>
LogitechHIDPPBackend::readRegister(HIDPPSession& session, std::uint8_t deviceIndex,
                                   std::uint8_t registerAddress) {
    if (!commandStillValid()) return std::nullopt;
    const HIDPPReport request = makeRegisterRequest(deviceIndex, hidpp::getRegisterSubID, registerAddress);
    auto matcher = [&](ReportBytes report) {
        return matchGetRegisterReply(report, deviceIndex, registerAddress);
    };
    const auto reply = transact(session, registerReadTimeoutMs, matcher, request);
    // The length test must come before the marker test below, which reads byte 2.
    if (!reply || !commandStillValid() || reply->size() < 3) return std::nullopt;
    if ((*reply)[2] == hidpp::hidpp10ErrorMarker) return std::nullopt;
    if (!registerValue(reply->view(), registerAddress)) return std::nullopt;
    return RegisterRead{*reply};
}

// The callbacks separate final answers from passing ones. onUnsupported runs when the device says
// it lacks the feature, onExplicitError when it reports a lasting error; a timeout, a lapsed
// command or a transient error calls neither, so the caller may try again later.
std::optional<std::uint8_t> LogitechHIDPPBackend::queryFeatureIndex(
    HIDPPSession& session, std::uint8_t deviceIndex, std::uint16_t featureID, bool slow,
    const std::function<void()>& onExplicitError, const std::function<void()>& onUnsupported) {
    if (!commandStillValid()) return std::nullopt;
    // Each lookup has its own software id: a getFeature reply does not name the feature, so only the
    // id keeps a late answer to an earlier lookup from being taken as this one's.
    const std::uint8_t softwareID = session.nextSoftwareID();
    const HIDPPReport request = makeGetFeatureRequest(deviceIndex, featureID, softwareID);
    // The long wait needs both the slow flag and the name feature; slow has no effect on any other
    // feature.
    const std::int32_t timeout =
        slow && featureID == hidpp::deviceNameFeature ? slowDeviceNameTimeoutMs : featureIndexTimeoutMs;
    auto matcher = [&](ReportBytes report) {
        return matchFeatureIndexReply(report, deviceIndex, softwareID);
    };
    const auto reply = transact(session, timeout, matcher, request);
    const QString slotText = QString::number(deviceIndex) + QStringLiteral(" feature=0x") + hex4(featureID);
    if (!reply) {
        // The path is not part of this key, so the same slot and feature on two receivers share
        // one trace interval.
        const QString key = QString::number(deviceIndex) + QLatin1Char(':') + QString::number(featureID);
        const double now = clock().uptime();
        auto last = lastWriteFailureLogAtByFeatureKey.find(key);
        if (last == lastWriteFailureLogAtByFeatureKey.end() ||
            now - last->second >= requestFailedTraceInterval) {
            traceHIDPP(
                [&] { return QStringLiteral("hidpp2 queryFeatureIndex request failed slot=") + slotText; });
            // The time is stored only when a trace is due, so steady failures still show up at
            // intervals: failures at 10.0, 11.5 and 13.2 are traced at 10.0 and 13.2.
            lastWriteFailureLogAtByFeatureKey[key] = now;
        }
        return std::nullopt;
    }
    if (!commandStillValid()) return std::nullopt;
    traceHIDPP([&] {
        return QStringLiteral("hidpp2 queryFeatureIndex read slot=") + slotText + QStringLiteral(" bytes=") +
               hexDump(reply->view());
    });
    const FeatureIndexReply decoded = decodeFeatureIndexReply(reply->view(), deviceIndex);
    if (const auto* found = std::get_if<FeatureIndexFound>(&decoded)) return found->index;
    // Index 0 belongs to the root feature in HID++ 2.0, so as an answer to a lookup it means that
    // the feature is absent.
    if (std::holds_alternative<FeatureIndexUnsupported>(decoded)) {
        traceHIDPP([&] {
            return QStringLiteral("hidpp2 queryFeatureIndex unsupported slot=") + slotText +
                   QStringLiteral(" (device replied index=0)");
        });
        if (onUnsupported) onUnsupported();
        return std::nullopt;
    }
    if (const auto* error = std::get_if<FeatureIndexExplicitError>(&decoded)) {
        traceHIDPP([&] {
            return QStringLiteral("hidpp2 queryFeatureIndex explicit error slot=") + slotText +
                   QStringLiteral(" code=0x") + hex2(error->code) +
                   (error->transient ? QStringLiteral(" (transient, skip retry)") : QString());
        });
        if (!error->transient && onExplicitError) onExplicitError();
    }
    return std::nullopt;
}

// Resolves a feature of the directly addressed device and remembers the outcome in the session. A
// result marked unsupported is a definite answer from the device and is cached as well; an empty
// result means that the question stays open, and the next call asks again.
std::optional<HIDPPSession::FeatureIndexResolution>
LogitechHIDPPBackend::resolveFeatureIndex(HIDPPSession& session, std::uint16_t featureID,
                                          FeatureIndexUse use) {
    if (auto cached = session.featureResolutionByID.find(featureID);
        cached != session.featureResolutionByID.end()) {
        return cached->second;
    }
    // Another attempt follows only when no index came back and the device did not call the feature
    // unsupported. With 60 ms per lookup, three silent attempts cost about 180 ms.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool unsupported = false;
        // No error callback is passed, so an explicit error is retried in the same way as silence.
        const auto index = queryFeatureIndex(session, hidpp::directDeviceIndex, featureID, false, {},
                                             [&] { unsupported = true; });
        if (index) {
            const HIDPPSession::FeatureIndexResolution resolved{false, *index};
            const auto check = confirmFeatureIndex(session, hidpp::directDeviceIndex, *index, featureID);
            if (check == FeatureIndexCheck::contradicted) {
                logWarning(QStringLiteral("[HID++] feature index refused: the device holds another feature "
                                          "there path=") +
                           session.usbPath() + QStringLiteral(" feature=0x") + hex4(featureID) +
                           QStringLiteral(" index=0x") + hex2(*index));
                return std::nullopt;
            }
            // Only a confirmed index enters the session cache. An unconfirmed one is refused for a
            // write and returned uncached for a read.
            if (check == FeatureIndexCheck::confirmed)
                session.featureResolutionByID[featureID] = resolved;
            else if (use == FeatureIndexUse::write)
                return std::nullopt;
            return resolved;
        }
        if (unsupported) {
            // The first field marks the feature as unsupported, and callers must test it before
            // using the index, which has no meaning here.
            const HIDPPSession::FeatureIndexResolution absent{true, 0};
            session.featureResolutionByID[featureID] = absent;
            return absent;
        }
    }
    return std::nullopt;
}

// Asks the device to divert one control or to stop diverting it. Unlike the feature requests
// above, it does not test commandStillValid, so a lapsed command does not hold it back.
bool LogitechHIDPPBackend::setCidReporting(HIDPPSession& session, std::uint8_t featureIndex,
                                           std::uint16_t cid, bool divert) {
    const std::uint8_t softwareID = session.nextSoftwareID();
    const HIDPPReport request =
        makeSetCidReportingRequest(hidpp::directDeviceIndex, featureIndex, cid, divert, softwareID);
    auto matcher = [&](ReportBytes report) {
        return matchSetCidReportingResponse(report, hidpp::directDeviceIndex, featureIndex, cid, softwareID);
    };
    const auto reply = transact(session, setCidReportingTimeoutMs, matcher, request);
    // Two separate tests: the matcher decides which response belongs to this request, and the
    // second call decides whether that response counts as success. False therefore covers silence
    // as well as an unaccepted reply.
    return reply &&
           matchSetCidReportingReply(reply->view(), hidpp::directDeviceIndex, featureIndex, cid, softwareID);
}

namespace {
// Common end of both event readers. Empty means either that no event came in time or that the
// report is not a button event for this device and feature; only parsed events are traced.
std::optional<PressedControls> parseAndTrace(const std::optional<HIDPPReport>& report,
                                             std::uint8_t deviceIndex, std::uint8_t featureIndex,
                                             bool readAllPairs) {
    if (!report) return std::nullopt;
    auto controls = parseDivertedButtonsEvent(report->view(), deviceIndex, featureIndex, readAllPairs);
    if (controls) {
        traceHIDPP([&] {
            return QStringLiteral("hidpp2 divertedButtonsEvent cids=") + formatControlIDs(*controls) +
                   QStringLiteral(" raw=") + hexDump(report->view());
        });
    }
    return controls;
}
} // namespace

// For a directly addressed device: the queue is filtered by feature alone, the device index is
// tested in parsing, and all control pairs are read.
std::optional<PressedControls> LogitechHIDPPBackend::takeDivertedButtonsEvent(HIDPPSession& session,
                                                                              std::uint8_t featureIndex,
                                                                              std::int32_t timeoutMs) {
    const auto report = session.frameRouter().takeQueuedEvent(timeoutMs, featureIndex);
    return parseAndTrace(report, hidpp::directDeviceIndex, featureIndex, true);
}

// For a device behind a receiver: the slot is part of the queue filter, so events from other slots
// are not picked up here, and the parser is told not to read all pairs.
std::optional<PressedControls> LogitechHIDPPBackend::waitDivertedButtonsEvent(HIDPPSession& session,
                                                                              std::uint8_t receiverIndex,
                                                                              std::uint8_t featureIndex,
                                                                              std::int32_t timeoutMs) {
    const auto report = session.frameRouter().takeQueuedEvent(timeoutMs, receiverIndex, featureIndex);
    return parseAndTrace(report, receiverIndex, featureIndex, false);
}

} // namespace velmora
