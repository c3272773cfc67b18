// The runtime's divert readers: which controls of which mouse are polled, and what their presses do.
#include "devices/LogitechDeviceRuntime.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "devices/AppliedDPIStore.h"
#include "devices/CapabilityRegistry.h"
#include "devices/HexText.h"
#include "devices/LogitechDeviceRuntimeParts.h"
#include "devices/MouseDeviceDatabase.h"
#include "devices/MouseTransportType.h"
#include "devices/ReceiverIdentityStore.h"
#include "hidpp/BLEHIDPPDevices.h"
#include "hidpp/LogitechHIDPPService.h"
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <qcoro/qcorotask.h>

namespace velmora {

// The first button with the given slot decides. The result is empty without a profile, a matching
// slot or an id, and also for an id outside 16 bits: 40000 is refused instead of wrapping to a
// negative number.
std::optional<std::int16_t> LogitechDeviceRuntime::buttonNumber(const QString& slot,
                                                                const MouseDevice& device) {
    if (!device.profile) return std::nullopt;
    for (const auto& button : device.profile->buttons) {
        if (button.slot != slot) continue;
        if (!button.id || *button.id < INT16_MIN || *button.id > INT16_MAX) return std::nullopt;
        return static_cast<std::int16_t>(*button.id);
    }
    return std::nullopt;
}

// Returns the seconds to wait before the next poll and updates the reader's two streak counters.
// Any outcome of one kind ends the streak of the other, so slow polling lasts only while the same
// trouble goes on.
double LogitechDeviceRuntime::divertReaderDelay(const std::optional<DivertedCIDPollResult>& result,
                                                int& warmingPolls, int& failedPolls) {
    if (!result) {
        ++failedPolls;
        warmingPolls = 0;
        // The wait grows by 2 seconds per failure in a row and is capped: the first gives 2, the
        // second 4, the seventh 14, and from the eighth on it stays at 15.
        return std::min(2.0 * std::max(failedPolls, 1), 15.0);
    }
    switch (result->kind) {
    case DivertedCIDPollResult::Kind::event:
        warmingPolls = 0;
        failedPolls = 0;
        // Another change may follow directly, such as the release after a press, so the next poll
        // is not delayed.
        return 0.0;
    case DivertedCIDPollResult::Kind::warmingUp:
        ++warmingPolls;
        failedPolls = 0;
        // The first 200 warming polls in a row are spaced 0.05 seconds apart, about 10 seconds of
        // waiting in total; from the 201st the spacing is 2 seconds.
        return warmingPolls > 200 ? 2.0 : 0.05;
    case DivertedCIDPollResult::Kind::idle:
        break;
    }
    warmingPolls = 0;
    failedPolls = 0;
    return 0.05;
}

// Works out which controls should be diverted right now. A control is dropped when the frontmost
// app has its button on the passthrough list, so the same mouse can yield different targets in
// different apps. The refresh methods compare the result with the running reader's target to
// decide whether to restart it.
LogitechDeviceRuntime::ModeRefreshTarget
LogitechDeviceRuntime::divertTarget(const MouseDevice& candidate, const LogitechUSBEndpoint& endpoint) const {
    ModeRefreshTarget target;
    target.vendorID = static_cast<int>(candidate.vendorID);
    target.productID = static_cast<int>(candidate.productID);
    target.receiverIndex = endpoint.receiverIndex;
    target.deviceID = candidate.id;
    target.logicalDeviceID = candidate.logicalDeviceID;
    target.thumbCID = runtimeSlotCID(candidate, QStringLiteral("T"));
    target.smCID = runtimeSlotCID(candidate, QStringLiteral("SM"));
    target.endpoint = endpoint;
    if (!target.thumbCID && !target.smCID) return target;
    const auto bundleID = host_.frontmostBundleID();
    // Without a known frontmost app no passthrough rule can apply, and both controls stay as the
    // slots gave them.
    if (!bundleID || bundleID->isEmpty()) return target;
    const std::set<std::int16_t> passthrough = host_.passthroughButtons(candidate.logicalDeviceID, *bundleID);
    if (passthrough.empty()) return target;
    // A control whose slot has no usable button number cannot match the list and so stays
    // diverted.
    const auto passes = [&](const QString& slot, std::optional<std::uint16_t>& cid) {
        const auto button = buttonNumber(slot, candidate);
        if (!cid || !button || !passthrough.count(*button)) return;
        logInfo(QStringLiteral("[HID++] passthrough ") + slot + QStringLiteral(" cid=") +
                QString::number(*cid) + QStringLiteral(" app=") + *bundleID + QStringLiteral(" device=") +
                candidate.logicalDeviceID);
        cid.reset();
    };
    passes(QStringLiteral("SM"), target.smCID);
    passes(QStringLiteral("T"), target.thumbCID);
    return target;
}

// Brings the running readers in line with the connected mice. It can be called repeatedly: a
// reader whose target is unchanged keeps running, a changed one is restarted, and one not marked
// as kept is stopped at the end. While the HID runtime is suspended it changes nothing.
void LogitechDeviceRuntime::refreshDivertReaders() {
    if (env_.manager->hidRuntimeSuspended()) return;
    std::set<QString> kept;
    std::set<QString> served;
    for (const MouseDevice& candidate : env_.manager->connectedDevices()) {
        if (!runtimeIsReceiverDevice(candidate)) continue;
        auto entry = readiness_.find(candidate.id);
        // A receiver mouse without a resolved endpoint cannot be polled. It is not marked as kept,
        // so a reader it still has is stopped below.
        if (entry == readiness_.end() || !entry->second.endpoint) continue;
        const ModeRefreshTarget target = divertTarget(candidate, *entry->second.endpoint);
        if (!target.thumbCID && !target.smCID) {
            // Nothing to read: what the reader diverted, or else what an earlier run may have left
            // diverted, goes back to the mouse, once.
            if (const auto running = divertReaders_.find(candidate.id); running != divertReaders_.end())
                releases_.releaseReaderDiversions(running->second.target);
            else
                releases_.clearStaleReceiverModeDiversion(candidate, entry->second.endpoint);
            continue;
        }
        releases_.readerTargeted(candidate.id);
        // One reader per logical device: if two connected entries share a logical id, the first
        // one with something to read gets it, and the second is left out of kept.
        if (!served.insert(candidate.logicalDeviceID).second) continue;
        kept.insert(candidate.id);
        auto running = divertReaders_.find(candidate.id);
        if (running != divertReaders_.end() && running->second.target == target) continue;
        if (running != divertReaders_.end()) {
            // The release must come before the stop, which erases the entry that running points to
            // and with it the old target.
            releases_.releaseDroppedDiversions(running->second.target, target);
            stopDivertReader(candidate.id);
        }
        startDivertReader(target);
    }
    refreshBLEDivertReaders(kept, served);
    // The ids are collected first because stopDivertReader erases from the map this loop walks.
    std::vector<QString> stale;
    for (const auto& [deviceID, reader] : divertReaders_) {
        if (!kept.count(deviceID)) stale.push_back(deviceID);
    }
    for (const QString& deviceID : stale)
        stopDivertReader(deviceID);
}

// Releases at once only when no poll of this mouse is in flight. Otherwise the request waits in
// heldReleases_, because a poll finishing later could divert the controls again.
void LogitechDeviceRuntime::releaseControls(const QString& deviceID, const LogitechUSBEndpoint& endpoint,
                                            const std::set<std::uint16_t>& cids) {
    if (pollsInFlight_[deviceID] > 0) {
        heldReleases_[deviceID].emplace_back(endpoint, cids);
        return;
    }
    env_.service->releaseDivertedControls(endpoint, cids);
}

// Called once for each finished poll, whether or not its reader still exists. After a restart two
// polls can overlap: the first return takes the count from 2 to 1 and does nothing more, the
// second reaches 0 and sends the held restores and releases.
void LogitechDeviceRuntime::divertPollReturned(const QString& deviceID) {
    auto count = pollsInFlight_.find(deviceID);
    if (count == pollsInFlight_.end() || --count->second > 0) return;
    pollsInFlight_.erase(count);
    restoreHeldBLEControls(deviceID);
    auto held = heldReleases_.find(deviceID);
    if (held == heldReleases_.end()) return;
    const auto releases = std::move(held->second);
    heldReleases_.erase(held);
    for (const auto& [endpoint, cids] : releases)
        env_.service->releaseDivertedControls(endpoint, cids);
}

std::optional<LogitechDeviceRuntime::ModeRefreshTarget>
LogitechDeviceRuntime::divertReaderTarget(const QString& deviceID) const {
    auto reader = divertReaders_.find(deviceID);
    if (reader == divertReaders_.end()) return std::nullopt;
    return reader->second.target;
}

// Replaces any entry for the mouse and polls at once. Callers stop the old reader first, so that
// its timer and pressed state are cleared.
void LogitechDeviceRuntime::startDivertReader(const ModeRefreshTarget& target) {
    if (!target.thumbCID && !target.smCID) return;
    // After giveBackDivertedControls has set this flag no reader starts any more, which also keeps
    // the next line from opening diversions again.
    if (controlsGivenBackForQuit_) return;
    env_.service->setDiversionsClosed(false); // a pause's give-back is over
    DivertReader reader;
    reader.target = target;
    // A fresh id for each start lets timers and poll results of an earlier reader for the same
    // mouse recognise that they are outdated and drop out.
    reader.generation = QUuid::createUuid();
    divertReaders_[target.deviceID] = reader;
    logInfo(QStringLiteral("[HID++] divert reader started for ") + target.deviceID);
    pollDivertReader(target.deviceID, reader.generation);
}

// One turn of the polling loop: it polls in the background, handles the result, then schedules the
// next turn. The loop ends by itself once the reader is gone or has another generation.
void LogitechDeviceRuntime::pollDivertReader(const QString& deviceID, const QUuid& generation) {
    auto reader = divertReaders_.find(deviceID);
    if (reader == divertReaders_.end() || reader->second.generation != generation) return;
    // The timer that led here has fired, and 0 tells the stop methods there is nothing to cancel.
    reader->second.timer = 0;
    const ModeRefreshTarget target = reader->second.target;
    std::set<std::uint16_t> cids;
    if (target.smCID) cids.insert(*target.smCID);
    if (target.thumbCID) cids.insert(*target.thumbCID);
    LogitechHIDPPService* service = env_.service;
    // Counted before the job is handed over, so a release requested from now on is held until this
    // poll returns.
    ++pollsInFlight_[deviceID];
    // The background part works on copies and captured pointers, not on the runtime's members.
    // Only a Bluetooth LE poll takes a work token.
    inBackground<std::optional<DivertedCIDPollResult>>(
        [service, ble = bleDevices_, work = target.endpoint ? nullptr : bleWorkStarted(), target,
         cids]() -> std::optional<DivertedCIDPollResult> {
            // A Bluetooth LE mouse's reader has no receiver endpoint: it polls the mouse's own link.
            if (!target.endpoint) return ble ? ble->pollDivertedCIDs(target.deviceID, cids) : std::nullopt;
            return service->pollDivertedCIDs(*target.endpoint, cids);
        },
        [this, target, generation](std::optional<DivertedCIDPollResult> result) {
            // Comes before the generation check: a poll whose reader was stopped or replaced must
            // still be counted off, or held releases would never be sent.
            divertPollReturned(target.deviceID);
            auto current = divertReaders_.find(target.deviceID);
            if (current == divertReaders_.end() || current->second.generation != generation) return;
            divertPollResult(result, target, generation);
            // Looked up again because handling the result calls the listener and the host, and
            // these may have stopped or replaced the reader, leaving the old iterator invalid.
            current = divertReaders_.find(target.deviceID);
            if (current == divertReaders_.end() || current->second.generation != generation) return;
            const double delay =
                divertReaderDelay(result, current->second.warmingPolls, current->second.failedPolls);
            std::weak_ptr<bool> alive = alive_;
            const QString readerID = target.deviceID;
            // Even a delay of 0 goes through the scheduler, so a run of events does not nest
            // calls.
            current->second.timer = env_.scheduler->schedule(delay, [this, alive, readerID, generation] {
                if (auto still = alive.lock(); still && *still) pollDivertReader(readerID, generation);
            });
        });
}

// Turns one event into button changes. The event's set is taken as everything held down, so a
// control missing from it counts as released. Failed, idle and warming polls say nothing about the
// buttons and leave the remembered state alone.
void LogitechDeviceRuntime::divertPollResult(const std::optional<DivertedCIDPollResult>& result,
                                             const ModeRefreshTarget& target, const QUuid& generation) {
    auto reader = divertReaders_.find(target.deviceID);
    if (reader == divertReaders_.end() || reader->second.generation != generation ||
        !(reader->second.target == target))
        return;
    if (!result || result->kind != DivertedCIDPollResult::Kind::event) return;
    if (pressedControlsListener_ && !result->pressedCIDs.empty()) {
        const auto listener = pressedControlsListener_; // it may remove itself
        listener(target.logicalDeviceID, result->pressedCIDs);
    }
    if (target.smCID) modeSwitchButtonChanged(target.deviceID, result->pressedCIDs.count(*target.smCID) > 0);
    if (target.thumbCID) {
        const bool isDown = result->pressedCIDs.count(*target.thumbCID) > 0;
        const auto found = device(target.deviceID);
        // A missing entry starts as false, so a first event without the thumb button reports no
        // release. The new state is stored before the host is called, and the reference is not
        // used after that.
        bool& previous = thumbPressedByDeviceID_[target.deviceID];
        if (found && previous != isDown) {
            previous = isDown;
            host_.thumbButtonChanged(*found, isDown);
        }
    }
}

// Acts only when the state differs from the remembered one, so repeated events for a held button
// publish nothing. The new state is remembered even if the profile has no SM button and nothing is
// sent.
void LogitechDeviceRuntime::modeSwitchButtonChanged(const QString& deviceID, bool isDown) {
    const auto found = device(deviceID);
    if (!found) {
        logInfo(QStringLiteral("[HID++][DBG] mode switch apply skip: device not found id=") + deviceID);
        return;
    }
    bool& previous = modePressedByDeviceID_[deviceID];
    if (previous == isDown) return;
    previous = isDown;
    const QString model = found->profile ? found->profile->model : found->deviceName;
    const auto button = buttonNumber(QStringLiteral("SM"), *found);
    if (!button) {
        logInfo(QStringLiteral("[HID++][DBG] mode switch emit skip: no SM button for ") + model);
        return;
    }
    // Read before the press is published, so that handling the press cannot alter the wheel
    // decision below.
    const bool bound = host_.hasHandler(*button, found->logicalDeviceID);
    host_.publishVirtualButton(found->logicalDeviceID, *button, isDown);
    // Diverted, the button no longer switches the wheel itself: without a gesture of its own it does.
    if (isDown && !bound) toggleScrollWheelMode(found->logicalDeviceID);
    logInfo(QStringLiteral("🎚️ [HID++] mode switch ") +
            (isDown ? QStringLiteral("down") : QStringLiteral("up")) + QStringLiteral(" for ") + model +
            QStringLiteral(" bound=") + (bound ? QStringLiteral("true") : QStringLiteral("false")) +
            QStringLiteral(" capture=false"));
}

// Ends polling and forgets the pressed state, but gives no diverted control back to the mouse;
// callers that need this do it beforehand. A poll in flight is not awaited, and its result is
// dropped when it returns. Virtual buttons are released so that none stays down without a reader
// to report its release.
void LogitechDeviceRuntime::stopDivertReader(const QString& deviceID) {
    auto reader = divertReaders_.find(deviceID);
    if (reader == divertReaders_.end()) return;
    if (reader->second.timer) env_.scheduler->cancel(reader->second.timer);
    // Copied because the entry is erased before the id is used.
    const QString logicalID = reader->second.target.logicalDeviceID;
    divertReaders_.erase(reader);
    modePressedByDeviceID_.erase(deviceID);
    thumbPressedByDeviceID_.erase(deviceID);
    host_.releaseVirtualButtons(logicalID);
    logInfo(QStringLiteral("[HID++] divert reader stopped for ") + deviceID);
}

// The set makes the host release each logical device once, and by then the maps are already empty.
void LogitechDeviceRuntime::stopAllDivertReaders() {
    std::set<QString> logicalIDs;
    for (auto& [deviceID, reader] : divertReaders_) {
        if (reader.timer) env_.scheduler->cancel(reader.timer);
        logicalIDs.insert(reader.target.logicalDeviceID);
    }
    divertReaders_.clear();
    modePressedByDeviceID_.clear();
    thumbPressedByDeviceID_.clear();
    for (const QString& logicalID : logicalIDs)
        host_.releaseVirtualButtons(logicalID);
}

namespace {

// Writes the ids in ascending order as at least four hex digits: 195 and 26 become 0x001a,0x00c3.
QString controlList(const std::set<std::uint16_t>& cids) {
    QStringList names;
    for (const std::uint16_t cid : cids)
        names << QStringLiteral("0x%1").arg(cid, 4, 16, QLatin1Char('0'));
    return names.join(QLatin1Char(','));
}

// Gives the endpoints' controls back, each bounded, and logs per endpoint what went back or which did
// not and why.
void giveBackUSBControls(LogitechHIDPPService* service,
                         const std::vector<std::pair<LogitechUSBEndpoint, std::set<std::uint16_t>>>& releases,
                         const QString& when) {
    // The bound applies to each endpoint, and they are handled one after another, so three that do
    // not answer can take about 3 seconds.
    constexpr std::chrono::milliseconds bound{1000};
    for (const auto& [endpoint, cids] : releases) {
        const QString where = QStringLiteral("path=") + endpoint.path + QStringLiteral(" slot=") +
                              QString::number(endpoint.receiverIndex);
        const auto release = service->releaseDivertedControlsAndWait(endpoint, cids, bound);
        if (release.complete()) {
            logInfo(QStringLiteral("[HID++] diverted controls given back on ") + when + QLatin1Char(' ') +
                    where + QStringLiteral(" controls=") + controlList(cids));
        } else {
            logWarning(QStringLiteral("[HID++] diverted controls not given back on ") + when +
                       QLatin1Char(' ') + where + QStringLiteral(" controls=") +
                       controlList(release.notGivenBack) + QStringLiteral(" reason=") + release.reason);
        }
    }
}

} // namespace

// Lists what the receiver readers are meant to divert according to their targets, without asking
// the device. Bluetooth LE readers have no endpoint and are left out.
std::vector<std::pair<LogitechUSBEndpoint, std::set<std::uint16_t>>>
LogitechDeviceRuntime::divertedUSBControls() const {
    std::vector<std::pair<LogitechUSBEndpoint, std::set<std::uint16_t>>> releases;
    for (const auto& [deviceID, reader] : divertReaders_) {
        if (!reader.target.endpoint) continue;
        std::set<std::uint16_t> cids;
        if (reader.target.smCID) cids.insert(*reader.target.smCID);
        if (reader.target.thumbCID) cids.insert(*reader.target.thumbCID);
        releases.emplace_back(*reader.target.endpoint, std::move(cids));
    }
    return releases;
}

// Works in two steps. The call itself closes diversions, notes what is to be given back and stops
// the readers. The returned function does the waiting and logging, and uses only what it captured,
// no member of the runtime. It must be run for the controls to go back.
std::function<void()> LogitechDeviceRuntime::giveBackDivertedControls() {
    // Closed first: a poll already queued on a path's worker diverts nothing after the give-back.
    env_.service->setDiversionsClosed(true);
    controlsGivenBackForQuit_ = true;
    // Both lists are built from the readers, so they must be complete before stopAllDivertReaders
    // empties the map.
    auto releases = divertedUSBControls();
    std::vector<std::pair<QString, std::set<std::uint16_t>>> bleRestores; // by the mouse's link key
    for (const auto& [deviceID, reader] : divertReaders_) {
        if (reader.target.endpoint || !bleDevices_) continue;
        // Here the link is asked what is diverted, unlike the receiver list, which relies on the
        // readers' targets.
        auto diverted = bleDevices_->divertedControls(deviceID);
        if (!diverted.empty()) bleRestores.emplace_back(deviceID, std::move(diverted));
    }
    stopAllDivertReaders();
    // The Bluetooth LE links stay until this work is done (the runtime waits for it before they go).
    return [service = env_.service, releases = std::move(releases), devices = bleDevices_,
            work = bleRestores.empty() ? nullptr : bleWorkStarted(), bleRestores = std::move(bleRestores)] {
        giveBackUSBControls(service, releases, QStringLiteral("quit"));
        for (const auto& [deviceKey, cids] : bleRestores) {
            const QString where =
                QStringLiteral("device=") + deviceKey + QStringLiteral(" controls=") + controlList(cids);
            if (devices->restoreBLEDiversion(deviceKey, cids))
                logInfo(QStringLiteral("[HID++] diverted controls given back on quit ") + where);
            else
                logWarning(QStringLiteral("[HID++] diverted controls not given back on quit ") + where +
                           QStringLiteral(" reason=the mouse did not acknowledge them"));
        }
    };
}

// Covers receiver mice only and, unlike the quit variant, leaves the readers in place and the quit
// flag unset. That lets the next startDivertReader open diversions again.
void LogitechDeviceRuntime::giveBackDivertedControlsForPause() {
    auto releases = divertedUSBControls();
    // With no receiver control to give back, diversions are not closed either.
    if (releases.empty()) return;
    env_.service->setDiversionsClosed(true);
    // The release waits for each endpoint, so it runs in the background and does not hold up the
    // caller.
    env_.runInBackground([service = env_.service, releases = std::move(releases)] {
        giveBackUSBControls(service, releases, QStringLiteral("pause"));
    });
}

// --- Lifecycle ---

} // namespace velmora
