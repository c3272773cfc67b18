/*
 * Turns raw HID reports from mice and consumer-control devices into button hints, scroll hints,
 * virtual-button events and published raw values. The first acquire() opens a manager session;
 * each matched device then gets an input queue whose values go through handleValue, which
 * classifies them, drops those the state store turns down, and attributes them to a connected
 * mouse through a cached routing snapshot. The queue registry, routing cache, state store and
 * one-shot activity watches are all keyed by registry ID, so removing a device has to clear each
 * of them. Callbacks and posted work hold the monitor weakly and do nothing once it is gone. Work
 * runs on the main thread, with a lock around the subscriber table alone.
 */
#include "mouse_input/HIDRawMonitor.h"

#include "core/AppLog.h"
#include "core/DiagnosticStores.h"
#include "core_kit/MainThread.h"
#include "devices/MouseDevice.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

using namespace hid;
constexpr std::uint64_t kLogitech = 0x046D;

// Not owned: whoever installs the monitor keeps it alive, and its destructor clears this pointer.
HIDRawMonitor* sharedMonitor = nullptr;

// Pads with zeros but never cuts: 0xE9 at width 4 gives "00E9", while 0x12345 at width 4 stays
// "12345".
QString upperHex(std::uint32_t number, int width) {
    return QString::number(number, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

bool isVendorPage(std::uint32_t page) {
    return page >= vendorPageStart;
}

// Only these pages and usages can carry a profile button that never becomes a mouse event.
std::optional<std::int16_t> vendorButton(std::uint32_t page, std::uint32_t usage,
                                         const std::map<std::uint32_t, std::int16_t>& map) {
    // Button-page and keyboard-page usages are turned away here, so an ordinary button press
    // cannot also come out as a virtual button.
    const bool eligible = (page == genericDesktopPage && usage >= usageSystemControls) ||
                          page == consumerPage || isVendorPage(page);
    if (!eligible) return std::nullopt;
    // The map's keys are masked to 16 bits when the snapshot is built, so the usage needs the same
    // mask: 0x000100C4 is looked up as 0x00C4.
    const auto it = map.find(usage & 0xFFFF);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// Decides what subscribers get to see. Vendor-page values are left out even though they can drive
// virtual buttons, and so is any value other than 0 or 1: a pan of -1 gives a scroll hint but is
// not published.
bool publishable(std::uint32_t page, std::uint32_t usage, std::int64_t value) {
    if (value != 0 && value != 1) return false;
    return page == buttonPage || page == consumerPage ||
           (page == genericDesktopPage && usage >= usageSystemControls) ||
           (page == keyboardPage && usage >= 4 && usage <= 0xDF);
}

} // namespace

// self_ holds a pointer to this object without owning it. It serves as a sign of life: once the
// monitor is destroyed, weak copies no longer lock and late callbacks return at once.
HIDRawMonitor::HIDRawMonitor(Environment environment, HIDRawMonitorOutputs& outputs)
    : env_(std::move(environment)), outputs_(outputs), self_(std::make_shared<HIDRawMonitor*>(this)) {}

HIDRawMonitor::~HIDRawMonitor() {
    // Another monitor may have been installed since, and its pointer must survive this one's end.
    if (sharedMonitor == this) sharedMonitor = nullptr;
    stopQueues();
    session_.reset();
}

HIDRawMonitor* HIDRawMonitor::shared() {
    return sharedMonitor;
}

void HIDRawMonitor::installShared(HIDRawMonitor* monitor) {
    sharedMonitor = monitor;
}

// May be called off the main thread. The returned token is the only handle for unsubscribing.
QUuid HIDRawMonitor::subscribeRawEvents(Subscriber subscriber) {
    const QUuid token = QUuid::createUuid();
    std::lock_guard lock(subscribersLock_);
    rawEventSubscribers_.emplace(token, std::move(subscriber));
    return token;
}

// An unknown token removes nothing. A delivery already under way works from its own copy of the
// list, so a subscriber removed during it still gets that event.
void HIDRawMonitor::unsubscribeRawEvents(const QUuid& token) {
    std::lock_guard lock(subscribersLock_);
    rawEventSubscribers_.erase(token);
}

// Counts the users; only the step from 0 to 1 starts the monitor, so each acquire() needs its own
// release().
void HIDRawMonitor::acquire() {
    assertMainThread();
    if (++retainCount_ == 1) start();
}

void HIDRawMonitor::release() {
    assertMainThread();
    // A surplus release is ignored, so the count cannot go negative and keep a later acquire()
    // from starting.
    if (retainCount_ < 1) return;
    // The old count is compared, so retainCount_ is already 0 when stop() runs.
    if (retainCount_-- == 1) stop();
}

void HIDRawMonitor::start() {
    // Comes before the early return: virtual buttons start even when there is no HID manager, and
    // again when start() is called with a session open.
    outputs_.startVirtualButtons();
    if (session_ || !env_.hidManager) {
        if (!env_.hidManager)
            logInfo(QStringLiteral("[HIDRawMonitor] Not started: this input road reads no HID reports"));
        return;
    }
    std::weak_ptr<HIDRawMonitor*> weak = self_;
    HIDManager::Callbacks callbacks;
    callbacks.matched = [weak](const HIDDevicePtr& device) {
        if (auto self = weak.lock()) (*self)->deviceMatched(device);
    };
    callbacks.removed = [weak](const HIDDevicePtr& device) {
        if (auto self = weak.lock()) (*self)->deviceRemoved(device);
    };
    int code = 0;
    session_ = env_.hidManager->open({kMouseMatching, kConsumerControlMatching}, callbacks, &code);
    // The wider match is given up rather than the mice: if opening both kinds fails, mice alone
    // are tried. The code logged below is then that of the second attempt.
    if (!session_) session_ = env_.hidManager->open({kMouseMatching}, callbacks, &code);
    if (!session_) {
        logError(
            QStringLiteral(
                "[HIDRawMonitor] Failed to open the HID manager: %1 (the mice's hidraw nodes cannot be read)")
                .arg(code));
        return;
    }
    logInfo(QStringLiteral("[HIDRawMonitor] Started"));
}

// Leaves the use count, the subscribers and the activity watches as they are. A later start()
// opens a fresh session, and matching devices build their queues again.
void HIDRawMonitor::stop() {
    stopQueues();
    session_.reset();
}

// Cached routes and recorded values go with the queues, so a restart begins without remembered
// state. Activity watches stay; deviceMatched() installs their elements again when the device
// comes back.
void HIDRawMonitor::stopQueues() {
    inputQueues_.removeAll(); // the queues close with their states
    routingCache_.removeAll();
    elementStateStore_.removeAll();
}

// With no user left there is nothing to do, as the last release() already emptied the cache
// through stopQueues().
void HIDRawMonitor::invalidateRoutingCache() {
    if (retainCount_ > 0) routingCache_.removeAll();
}

// The cache is keyed by registry ID, not by stable ID, so the observed devices are searched.
// Several raw devices can stand for one mouse, hence a list rather than the first hit. The next
// value of each resolves its route afresh.
void HIDRawMonitor::removeRoutingSnapshots(const QString& stableID) {
    std::vector<std::uint64_t> ids;
    for (const auto& state : inputQueues_.allStates())
        if (const auto* snapshot = routingCache_.snapshot(state.metadata.registryID);
            snapshot && snapshot->stableID == stableID)
            ids.push_back(state.metadata.registryID);
    for (const auto id : ids)
        routingCache_.remove(id);
}

// Sorts the device's elements, opens a queue for the useful ones and registers the state. Any
// failure on the way leaves the device unobserved and changes nothing that is already registered.
void HIDRawMonitor::deviceMatched(const HIDDevicePtr& device) {
    const auto registryID = device->registryID();
    if (!registryID || *registryID == 0) {
        logWarning(QStringLiteral("[HIDRawMonitor] matched device has no registry ID"));
        return;
    }
    const QString id = QString::number(*registryID);
    // A repeated match keeps the running queue and its state.
    if (inputQueues_.contains(*registryID)) return;
    const auto elements = device->copyElements();
    if (!elements) {
        logWarning(QStringLiteral("[HIDRawMonitor] element enumeration failed registry=") + id);
        return;
    }
    // X and Y go to dormant only and join the queue just while the device is watched for activity;
    // everything else worth observing goes to selected at once.
    std::vector<HIDElement> selected, dormant;
    for (const auto& element : *elements) {
        const auto type = static_cast<std::uint32_t>(element.type);
        if (type < 1 || type > 5) continue;
        if (element.usagePage == genericDesktopPage && (element.usage == usageX || element.usage == usageY) &&
            (element.type == HIDElementType::inputMisc || element.type == HIDElementType::inputAxis))
            dormant.push_back(element);
        // X (0x30) and Y (0x31) stop here after being noted as dormant, while the wheel (0x38)
        // passes and is observed all the time.
        if (element.usagePage == genericDesktopPage && element.usage <= 0x37)
            continue; // pointer axes: too many values
        selected.push_back(element);
    }
    // Dormant elements do not count: a device offering nothing but X and Y gets no queue.
    if (selected.empty()) {
        logInfo(QStringLiteral("[HIDRawMonitor] no observable input elements registry=") + id);
        return;
    }
    // A new number for every queue, unlike the registry ID, which a device may keep when matched
    // again. A late value from an older queue thus finds no state instead of being taken for the
    // new one's.
    const std::uintptr_t callbackID = nextCallbackID_++;
    std::weak_ptr<HIDRawMonitor*> weak = self_;
    std::shared_ptr<HIDInputQueue> queue =
        device->openQueue(selected, [weak, callbackID](const HIDValue& value) {
            if (auto self = weak.lock()) (*self)->handleValue(value, callbackID);
        });
    if (!queue) {
        logError(QStringLiteral("[HIDRawMonitor] queue creation failed registry=") + id);
        return;
    }
    DeviceInputQueueState state;
    state.device = device;
    state.queue = std::move(queue);
    state.metadata.registryID = *registryID;
    const QVariant product = device->property(QStringLiteral("Product"));
    state.metadata.deviceName =
        product.typeId() == QMetaType::QString ? product.toString() : QStringLiteral("Unknown");
    state.metadata.vendorID = integerProperty(*device, "VendorID");
    state.metadata.productID = integerProperty(*device, "ProductID");
    state.metadata.primaryUsagePage = integerProperty(*device, "PrimaryUsagePage");
    state.metadata.primaryUsage = integerProperty(*device, "PrimaryUsage");
    const QVariant serial = device->property(QStringLiteral("SerialNumber"));
    if (serial.typeId() == QMetaType::QString) state.metadata.serialNumber = serial.toString();
    state.metadata.usbHostRegistryID = device->usbHostRegistryID();
    state.selectedElementCount = static_cast<int>(selected.size());
    state.dormantActivityElements = std::move(dormant);
    inputQueues_.insert(std::move(state), *registryID, callbackID); // an earlier queue closes with its state
    // A watch may have been set before the device matched, when there was no queue to add X and Y
    // to. The lookup goes by ID because the local state has been moved into the registry.
    installDormantActivityElements(*registryID);
    logInfo(
        QStringLiteral("[HIDRawMonitor] queue started registry=%1 elements=%2").arg(id).arg(selected.size()));
}

// Clears everything kept under the registry ID. A pending activity watch is dropped without its
// handler being run.
void HIDRawMonitor::deviceRemoved(const HIDDevicePtr& device) {
    const auto registryID = device->registryID();
    if (!registryID || *registryID == 0) return;
    inputQueues_.remove(*registryID);
    routingCache_.remove(*registryID);
    elementStateStore_.removeValues(*registryID);
    oneShotActivityRegistry_.remove(*registryID);
    // Must follow the removal above, since the demand depends on whether any watch is left.
    syncActivityDemand();
}

// The handler is stored first because both following calls look at the registry: one to take the
// button demand, the other to confirm that the device is watched.
void HIDRawMonitor::watchActivity(std::uint64_t registryID, std::function<void()> handler) {
    oneShotActivityRegistry_.set(std::move(handler), registryID);
    syncActivityDemand();
    installDormantActivityElements(registryID);
}

// A press of any button is a watched mouse's sign of life: the taps carry every button meanwhile.
void HIDRawMonitor::syncActivityDemand() {
    // One hold serves all watched devices: it is taken with the first watch and released when the
    // last is gone. Every change to the registry has to be followed by this call.
    if (oneShotActivityRegistry_.isEmpty())
        activityDemand_.release();
    else if (!activityDemand_.isHeld())
        activityDemand_ = RawButtonDemand::shared().hold();
}

// Adds X and Y to a running queue so that mere movement counts as activity. Does nothing for an
// unknown or unwatched device, or when they are already in; callers need not check.
void HIDRawMonitor::installDormantActivityElements(std::uint64_t registryID) {
    auto* state = inputQueues_.stateForRegistryID(registryID);
    if (!state || state->dormantActivityElementsInstalled || !oneShotActivityRegistry_.contains(registryID))
        return;
    for (const auto& element : state->dormantActivityElements)
        state->queue->addElement(element);
    // Stays false when the device has no such elements, so there is nothing to take out later.
    state->dormantActivityElementsInstalled = !state->dormantActivityElements.empty();
}

// Cancels a watch without running its handler and takes X and Y out of the queue again, which
// stops the stream of movement values.
void HIDRawMonitor::endActivityWatch(std::uint64_t registryID) {
    oneShotActivityRegistry_.remove(registryID);
    syncActivityDemand();
    auto* state = inputQueues_.stateForRegistryID(registryID);
    if (!state || !state->dormantActivityElementsInstalled) return;
    for (const auto& element : state->dormantActivityElements)
        state->queue->removeElement(element);
    state->dormantActivityElementsInstalled = false;
}

// Relative values are steps, each counting for itself; state values are a 0 or 1 that lasts until
// the next change. Anything else is ignored.
HIDRawMonitor::ValueKind HIDRawMonitor::valueKind(std::uint32_t page, std::uint32_t usage,
                                                  std::int64_t value) {
    // Tested before the state rule, which would otherwise claim a consumer pan of 1. So that pan
    // is relative at 1 or -3 but state at 0, while a wheel value of 0 ends up ignored.
    if (value != 0 && ((page == consumerPage && usage == usageACPan) ||
                       (page == genericDesktopPage && (usage == usageWheel || usage == usageDesktopPan))))
        return ValueKind::relative;
    if (value != 0 && value != 1) return ValueKind::ignored;
    if ((page == genericDesktopPage && usage >= usageSystemControls) ||
        (page == keyboardPage && usage >= 4 && usage <= 0xDF) || (page == buttonPage && usage >= 1) ||
        page == consumerPage || isVendorPage(page))
        return ValueKind::state;
    return ValueKind::ignored;
}

// Releases and zero movement do not count, nor does anything on the keyboard or vendor pages.
// Movement counts in both directions, so an X of -1 is activity.
bool HIDRawMonitor::isActivity(std::uint32_t page, std::uint32_t usage, std::int64_t value) {
    if (value == 0) return false;
    if (page == consumerPage) return true;
    if (page == buttonPage) return usage != 0 && value == 1;
    return page == genericDesktopPage && (usage == usageX || usage == usageY || usage == usageWheel);
}

QString HIDRawMonitor::usagePageName(std::uint32_t page) {
    switch (page) {
    case genericDesktopPage:
        return QStringLiteral("Desktop");
    case keyboardPage:
        return QStringLiteral("Keyboard");
    case buttonPage:
        return QStringLiteral("Button");
    case consumerPage:
        return QStringLiteral("Consumer");
    case digitizerPage:
        return QStringLiteral("Digitizer");
    default:
        // Pages without a name show as hex of at least two digits, such as 0x06 or 0xFF00.
        return QStringLiteral("0x") + upperHex(page, 2);
    }
}

void HIDRawMonitor::handleValue(const HIDValue& value, std::uintptr_t callbackID) {
    auto* state = inputQueues_.state(callbackID);
    if (!state) return; // removed, or matched again meanwhile
    handleValue(value, *state);
}

// The order matters: the activity watch sees X and Y before they are dropped, the state store
// filters before any hint goes out, and publishing comes last with the strictest filter.
void HIDRawMonitor::handleValue(const HIDValue& hidValue, DeviceInputQueueState& state) {
    const std::uint32_t page = hidValue.element.usagePage;
    const std::uint32_t usage = hidValue.element.usage;
    const std::int64_t value = hidValue.integerValue;
    const std::uint64_t registryID = state.metadata.registryID;
    // A timestamp of zero or less means the time is unknown, and is passed on as no time at all.
    const auto eventTime = hidValue.timestamp > 0 ? std::optional<double>(hidValue.timestamp) : std::nullopt;

    if (!oneShotActivityRegistry_.isEmpty() && isActivity(page, usage, value)) {
        if (auto handler = oneShotActivityRegistry_.take(registryID)) {
            // All bookkeeping is finished before the handler runs. It may call watchActivity()
            // again, and X and Y are only added anew if the installed flag has been cleared by
            // then.
            syncActivityDemand();
            if (state.dormantActivityElementsInstalled) {
                for (const auto& element : state.dormantActivityElements)
                    state.queue->removeElement(element);
                state.dormantActivityElementsInstalled = false;
            }
            (*handler)();
        }
    }
    if (page == genericDesktopPage && usage < usageWheel) return;
    const ValueKind kind = valueKind(page, usage, value);
    if (kind == ValueKind::ignored) return;
    // Relative values skip this check, so a wheel step equal to the last one still gives its
    // scroll hint.
    if (kind == ValueKind::state && !elementStateStore_.record(registryID, page, usage, value)) return;

    // Typed keys are never attributed to a mouse, so no lookup is made for them.
    const HIDMouseRoutingSnapshot* snapshot = page == keyboardPage ? nullptr : routingSnapshot(state);
    if (snapshot && kind == ValueKind::relative) {
        const bool pan = (page == consumerPage && usage == usageACPan) ||
                         (page == genericDesktopPage && usage == usageDesktopPan);
        // Relative values are never 0, so "below 1" means negative here. A wheel step carries no
        // direction.
        outputs_.scrollHint(snapshot->stableID, pan ? std::optional<bool>(value < 1) : std::nullopt);
    }
    // HID button usages count from 1 and the program's buttons from 0: usage 1 becomes button 0.
    // Usage 0 is excluded because subtracting 1 would wrap around, and the upper limit keeps the
    // cast exact: 32768 becomes 32767, and 32769 is dropped.
    if (snapshot && page == buttonPage && usage != 0 && (value == 0 || value == 1) &&
        usage - 1 <= static_cast<std::uint32_t>(std::numeric_limits<std::int16_t>::max())) {
        const auto button = static_cast<std::int16_t>(usage - 1);
        outputs_.rawPressHint(button, snapshot->stableID, value == 1, eventTime);
        outputs_.identificationButton(button, snapshot->stableID, value == 1);
    }
    if (snapshot) {
        if (const auto mapped = vendorButton(page, usage, snapshot->vendorButtonIDsByUsage)) {
            outputs_.rawPressHint(*mapped, snapshot->stableID, value == 1, eventTime);
            outputs_.identificationButton(*mapped, snapshot->stableID, value == 1);
            outputs_.publishVirtualButton(
                value == 1
                    ? RawInputEvent::buttonDown(snapshot->stableID, *mapped, InputSourceKind::report, now())
                    : RawInputEvent::buttonUp(snapshot->stableID, *mapped, InputSourceKind::report, now()));
        }
    }
    if (!publishable(page, usage, value)) return;
    // A relative value has not been recorded yet. Of those that get here, a consumer pan of 1 is
    // published only if the store accepts it, as state values were checked above.
    if (kind == ValueKind::relative && !elementStateStore_.record(registryID, page, usage, value)) return;
    publish({now(), state.metadata.deviceName, page, usage, value});
}

const HIDMouseRoutingSnapshot* HIDRawMonitor::routingSnapshot(DeviceInputQueueState& state) {
    const std::uint64_t id = state.metadata.registryID;
    if (const auto* cached = routingCache_.snapshot(id)) return cached;
    auto resolved = resolveRoutingSnapshot(state.metadata, outputs_.connectedDevices());
    if (!resolved) return nullptr; // tried again with the next value
    // Stored first and then read back, so that the pointer returned refers to the cache's entry
    // and not to the local result.
    routingCache_.store(std::move(*resolved), id);
    return routingCache_.snapshot(id);
}

// Tries the surest evidence first: vendor and product ID, then a lone receiver, then the device
// name. Each later step runs only while no mouse has been found.
std::optional<HIDMouseRoutingSnapshot>
HIDRawMonitor::resolveRoutingSnapshot(const HIDDeviceMetadata& device, const std::vector<MouseDevice>& mice) {
    const MouseDevice* mouse = nullptr;
    if (device.vendorID && device.productID) {
        std::vector<const MouseDevice*> sameModel;
        for (const auto& m : mice)
            if (m.vendorID == *device.vendorID && m.productID == *device.productID) sameModel.push_back(&m);
        if (sameModel.size() == 1) mouse = sameModel.front();
        // With several mice of one model the search ends here, either with a match or with
        // nothing; it never falls through to the weaker receiver and name tests.
        if (sameModel.size() > 1) {
            // Mice of one model are told apart by their serial, else by the USB device they came in on;
            // a device that is none of them waits rather than take another mouse's mappings.
            const QString usbSuffix =
                device.usbHostRegistryID && *device.usbHostRegistryID != 0
                    ? QStringLiteral(":usb:") + QString::number(*device.usbHostRegistryID)
                    : QString();
            const bool serial = !device.serialNumber.trimmed().isEmpty();
            auto it = std::find_if(sameModel.begin(), sameModel.end(), [&](const MouseDevice* m) {
                // A device with a serial is judged by that alone. If no mouse carries it, the USB
                // suffix is not tried.
                if (serial) return m->serialNumber == device.serialNumber;
                // Every id ends with an empty suffix, so without the first test a device lacking a
                // USB ID would take the first mouse. The colons keep numbers apart: ":usb:42" does
                // not match an id ending in ":usb:142".
                return !usbSuffix.isEmpty() && m->id.endsWith(usbSuffix);
            });
            // The first of serial-less twins keeps the id without its USB device.
            if (it == sameModel.end() && !serial)
                it = std::find_if(sameModel.begin(), sameModel.end(), [](const MouseDevice* m) {
                    return m->serialNumber.trimmed().isEmpty() && !m->id.contains(QStringLiteral(":usb:"));
                });
            if (it == sameModel.end()) return std::nullopt;
            mouse = *it;
        }
    }
    if (!mouse && device.vendorID == static_cast<std::int64_t>(kLogitech)) {
        std::vector<const MouseDevice*> receivers;
        for (const auto& m : mice)
            if (m.vendorID == static_cast<std::int64_t>(kLogitech) &&
                m.transportTypeRaw == QLatin1String("usbReceiver"))
                receivers.push_back(&m);
        // With two or more receivers nothing tells which one is meant, so the choice is left to
        // the name test.
        if (receivers.size() == 1) mouse = receivers.front();
    }
    if (!mouse) {
        // Page 1 with usage 2 is the standard HID mouse; below, page 12 is consumer control and
        // pages from 0xFF00 up are vendor-defined. Other devices are not matched by name.
        const bool isMouse = device.primaryUsagePage == 1 && device.primaryUsage == 2;
        const bool isLogitechControl = device.vendorID == static_cast<std::int64_t>(kLogitech) &&
                                       device.primaryUsagePage &&
                                       (*device.primaryUsagePage == 12 || *device.primaryUsagePage > 0xFEFF);
        if (isMouse || isLogitechControl) {
            // Either name may contain the other, in any case: "wireless mouse" matches "USB
            // Wireless Mouse". The first fit in list order wins.
            const auto it = std::find_if(mice.begin(), mice.end(), [&](const MouseDevice& m) {
                return m.deviceName.contains(device.deviceName, Qt::CaseInsensitive) ||
                       device.deviceName.contains(m.deviceName, Qt::CaseInsensitive);
            });
            if (it != mice.end()) mouse = &*it;
        }
    }
    if (!mouse) return std::nullopt;

    HIDMouseRoutingSnapshot snapshot{mouse->logicalDeviceID, {}};
    // Without a profile the mouse still gets its hints by stable ID; only the vendor button map
    // stays empty.
    if (!mouse->profile) return snapshot;
    const bool receiver = mouse->transportTypeRaw == QLatin1String("usbReceiver");
    for (const auto& button : mouse->profile->buttons) {
        // Buttons 0 to 2 are never mapped, nor are those that cannot be configured or have no cid
        // to look them up by.
        if (!button.id || *button.id <= 2 || !button.configurable || !button.cid) continue;
        if (*button.id > std::numeric_limits<std::int16_t>::max()) continue;
        if (receiver && (button.slot == QLatin1String("T") || button.slot == QLatin1String("SM"))) continue;
        // When two buttons share the low 16 bits of their cid, the first in the profile keeps the
        // entry.
        snapshot.vendorButtonIDsByUsage.try_emplace(static_cast<std::uint32_t>(*button.cid) & 0xFFFF,
                                                    static_cast<std::int16_t>(*button.id));
    }
    return snapshot;
}

// Writes to the diagnostics ring at once but hands the event to subscribers later, on the main
// thread. Keyboard values skip the ring alone and still reach subscribers.
void HIDRawMonitor::publish(const HIDRawEvent& event) {
    // Keyboard-page values are typed keys: never kept in the ring that diagnostics exports carry.
    if (event.usagePage != keyboardPage)
        RealtimeEventStore::shared().append(
            {event.timestamp, RealtimeEventCategory::RawHID,
             QStringLiteral("%1 %2:0x%3 value=%4")
                 .arg(event.deviceName, usagePageName(event.usagePage), upperHex(event.usage, 4))
                 .arg(event.value)});
    std::weak_ptr<HIDRawMonitor*> weak = self_;
    postToMain([weak, event] {
        auto self = weak.lock();
        if (!self) return;
        // The list is copied under the lock and called without it, so a subscriber may subscribe
        // or unsubscribe from within its call without deadlocking. It is read at delivery, so
        // someone who joined after the event was posted gets it too.
        std::vector<Subscriber> subscribers;
        {
            std::lock_guard lock((*self)->subscribersLock_);
            for (const auto& [token, subscriber] : (*self)->rawEventSubscribers_)
                subscribers.push_back(subscriber);
        }
        for (const auto& subscriber : subscribers)
            subscriber(event);
    });
}

// UTC, which every reader converts anyway: local time looks at /etc/localtime again on every call, for
// each value of each mouse button, and a starved main thread waits out a time slice after every look.
QDateTime HIDRawMonitor::now() const {
    return env_.now ? env_.now() : QDateTime::currentDateTimeUtc();
}

} // namespace velmora
