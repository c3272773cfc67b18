#include "platform/linux/EvdevButtonTap.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "platform/linux/EvdevButtons.h"
#include "platform/linux/EvdevWheelHook.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int evdevCloneDownBase = BTN_MISC; // cloneDown bit 0; 64 codes up to BTN_GAMEPAD - 1

// One event waiting for the main thread's answer.
template <typename Answer> struct EvdevPendingAnswer {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<Answer> answer;
    bool abandoned = false;
    bool claimed = false; // the main thread is answering
    bool late = false;    // ... and the tap went on with `committed`
};

bool evdevTracksCode(int code) {
    return code >= evdevCloneDownBase && code < evdevCloneDownBase + 64;
}

bool evdevIsWheel(const input_event& event) {
    return event.type == EV_REL && (event.code == REL_WHEEL || event.code == REL_HWHEEL ||
                                    event.code == REL_WHEEL_HI_RES || event.code == REL_HWHEEL_HI_RES);
}

bool evdevHasBit(const unsigned char* bits, int bit) {
    return bits[bit / 8] & (1u << (bit % 8));
}

// The clone takes the original's buttons and axes; the wheel axes always, for sideways output.
UinputDevice::Setup evdevCloneSetup(DeviceFiles& files, int fd, const EvdevMouseNode& node) {
    UinputDevice::Setup setup;
    setup.name = (kOwnVirtualNamePrefix + QStringLiteral("mouse (%1)").arg(node.name)).toStdString();
    setup.product = 2;
    setup.scanCodes = true;
    unsigned char keys[KEY_MAX / 8 + 1] = {};
    if (files.ioctl(fd, EVIOCGBIT(EV_KEY, sizeof keys), keys) >= 0) {
        for (int code = BTN_MISC; code < BTN_GAMEPAD; ++code)
            if (evdevHasBit(keys, code)) setup.keys.push_back(code);
    }
    if (setup.keys.empty()) setup.keys = {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA};
    unsigned char axes[REL_MAX / 8 + 1] = {};
    if (files.ioctl(fd, EVIOCGBIT(EV_REL, sizeof axes), axes) >= 0) {
        for (int code = 0; code <= REL_MAX; ++code)
            if (evdevHasBit(axes, code)) setup.relativeAxes.push_back(code);
    }
    for (int axis : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL, REL_WHEEL_HI_RES, REL_HWHEEL_HI_RES})
        if (std::find(setup.relativeAxes.begin(), setup.relativeAxes.end(), axis) == setup.relativeAxes.end())
            setup.relativeAxes.push_back(axis);
    return setup;
}

} // namespace

EvdevButtonTap::EvdevButtonTap(Callback callback, DeviceFiles& files, EvdevMouseDirectory& directory,
                               std::shared_ptr<EvdevPointer> pointer, std::chrono::milliseconds answerBound,
                               EvdevButtonRelay& relay, EvdevMotionSettings& motion)
    : callback_(std::make_shared<Callback>(std::move(callback))),
      wheelHandler_(std::make_shared<WheelHandler>()), alive_(std::make_shared<std::atomic<bool>>(true)),
      files_(files), directory_(directory), pointer_(std::move(pointer)), answerBound_(answerBound),
      relay_(relay), motion_(motion) {}

EvdevButtonTap::~EvdevButtonTap() {
    *alive_ = false;
    if (hotplugToken_) directory_.removeHotplugHandler(hotplugToken_);
    stop_ = true;
    wake();
    {
        std::lock_guard lock(pendingWake_.mutex); // the reader may wait for this (main) thread's answer
        if (pendingWake_.wake) pendingWake_.wake();
    }
    if (thread_.joinable()) thread_.join();
    for (int fd : wakePipe_)
        if (fd >= 0) ::close(fd);
}

bool EvdevButtonTap::attach() {
    if (thread_.joinable()) return true;
    if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    hotplugToken_ = directory_.addHotplugHandler([this] {
        rescan_ = true;
        wake();
    });
    thread_ = std::thread([this] { run(); });
    return true;
}

void EvdevButtonTap::setInterceptedButtons(const InterceptedButtons& buttons) {
    std::lock_guard lock(mutex_);
    wanted_ = buttons;
}

void EvdevButtonTap::setWheelStepHandler(WheelHandler handler) {
    *wheelHandler_ = std::move(handler); // main thread, where it is called too
}

std::size_t EvdevButtonTap::grabbedCount() const {
    std::lock_guard lock(mutex_);
    return mice_.size();
}

void EvdevButtonTap::wake() {
    if (wakePipe_[1] >= 0) [[maybe_unused]]
        auto written = ::write(wakePipe_[1], "w", 1);
}

void EvdevButtonTap::run() {
    while (!stop_) {
        if (rescan_.exchange(false)) syncMice();
        pollEntries_.clear();
        pollEntries_.push_back({wakePipe_[0]});
        for (const auto& mouse : mice_)
            pollEntries_.push_back({mouse->fd});
        const int ready = files_.poll(pollEntries_.data(), pollEntries_.size(), relayWaitMs());
        if (ready == 0 || (ready > 0 && relayWaitMs() == 0)) relayHeldButtons();
        if (ready <= 0) continue;
        char drain[64];
        if (pollEntries_[0].readable) // no read more than needed ahead of a frame
            while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
            }
        bool anyGone = false;
        for (std::size_t i = 1; i < pollEntries_.size() && i - 1 < mice_.size(); ++i) {
            Mouse& mouse = *mice_[i - 1];
            if (pollEntries_[i].readable || pollEntries_[i].hungUp) readMouse(mouse);
            anyGone = anyGone || mouse.gone;
        }
        if (!anyGone) continue;
        for (auto& mouse : mice_)
            if (mouse->gone) closeMouse(*mouse, true);
        {
            std::lock_guard lock(mutex_);
            std::erase_if(mice_, [](const auto& mouse) { return mouse->gone; });
        }
        rescan_ = true; // a mouse plugged in meanwhile may have its node's name
    }
    for (auto& mouse : mice_)
        closeMouse(*mouse, false);
    relayHeldButtons();
    std::lock_guard lock(mutex_);
    mice_.clear();
}

void EvdevButtonTap::syncMice() {
    // A grabbed mouse is let go when its node says it is gone, not when a listing misses it: udev lists
    // a node only once its properties are written, and a re-plugged mouse was let go right after its grab.
    auto nodes = directory_.mice();
    std::erase_if(nodes,
                  [](const EvdevMouseNode& node) { return isOwnVirtualDevice(node.name, node.vendorID); });
    for (const auto& node : nodes) {
        const bool known = std::any_of(mice_.begin(), mice_.end(), [&](const auto& mouse) {
            return mouse->node.devnode == node.devnode;
        });
        if (known) continue;
        if (auto mouse = openMouse(node)) {
            std::lock_guard lock(mutex_);
            mice_.push_back(std::move(mouse));
        }
    }
}

std::unique_ptr<EvdevButtonTap::Mouse> EvdevButtonTap::openMouse(const EvdevMouseNode& node) {
    const QString path = QString::fromStdString(node.devnode);
    const int fd = files_.open(node.devnode, DeviceFiles::Mode::readOnly);
    if (fd < 0) {
        logWarning(QStringLiteral("evdev_mouse_unreadable node=%1 error=%2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(-fd))));
        return nullptr;
    }
    // A listing can name a node whose device went, and the kernel gives its number to the next device
    // made (our own virtual keyboard among them): only the device listed is grabbed.
    input_id id{};
    char name[256] = {};
    if (files_.ioctl(fd, EVIOCGID, &id) < 0 || files_.ioctl(fd, EVIOCGNAME(sizeof name - 1), name) < 0 ||
        id.vendor != node.vendorID || id.product != node.productID ||
        QString::fromUtf8(name).trimmed() != node.name.trimmed()) {
        logWarning(QStringLiteral("evdev_mouse_node_reused node=%1 listed=\"%2\" found=\"%3\"")
                       .arg(path, node.name, QString::fromUtf8(name)));
        files_.close(fd);
        return nullptr;
    }
    if (const int grabbed = files_.ioctl(fd, EVIOCGRAB, reinterpret_cast<void*>(1)); grabbed < 0) {
        logWarning(QStringLiteral("evdev_grab_refused node=%1 error=%2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(-grabbed))));
        files_.close(fd);
        return nullptr;
    }
    QString error;
    auto clone = UinputDevice::create(files_, evdevCloneSetup(files_, fd, node), &error);
    if (!clone) { // a grabbed mouse without its clone would be dead to the desktop
        logError(QStringLiteral("evdev_clone_failed node=%1 reason=%2").arg(path, error));
        files_.ioctl(fd, EVIOCGRAB, nullptr);
        files_.close(fd);
        return nullptr;
    }
    auto mouse = std::make_unique<Mouse>();
    mouse->node = node;
    mouse->fd = fd;
    // Event times on the engines' clock, so a frame read late still tells when it happened.
    int clockId = CLOCK_MONOTONIC;
    mouse->monotonicTimes = files_.ioctl(fd, EVIOCSCLOCKID, &clockId) == 0;
    mouse->clone = std::move(clone);
    mouse->loss = EvdevCloneLoss(path);
    logInfo(QStringLiteral("evdev_mouse_grabbed node=%1 name=\"%2\"").arg(path, node.name));
    return mouse;
}

void EvdevButtonTap::closeMouse(Mouse& mouse, bool unplugged) {
    // The monitor hears the end of every press it saw, so no session waits for a release forever.
    for (const auto& [code, held] : mouse.held) {
        MouseEvent up = eventFor(evdevMouseEventType(held.button, EvdevButtonPhase::up), held.button);
        up.deviceGone = unplugged;
        deliverLater(up);
    }
    mouse.held.clear();
    std::lock_guard lock(mutex_); // a replay may be writing to the clone
    const std::uint64_t down = mouse.cloneDown.exchange(0);
    std::size_t count = 0;
    for (int bit = 0; bit < 64 && count + 1 < out_.size(); ++bit)
        if (down & (std::uint64_t{1} << bit))
            out_[count++] = inputEvent(EV_KEY, std::uint16_t(evdevCloneDownBase + bit), 0);
    if (count) {
        out_[count++] = inputEvent(EV_SYN, SYN_REPORT, 0);
        mouse.clone->send(out_.data(), count);
    }
    mouse.clone.reset();
    tell(mouse.loss.letGo());
    if (!unplugged) files_.ioctl(mouse.fd, EVIOCGRAB, nullptr);
    files_.close(mouse.fd);
    mouse.fd = -1;
    if (unplugged)
        logInfo(QStringLiteral("evdev_mouse_gone node=%1").arg(QString::fromStdString(mouse.node.devnode)));
}

// Buttons nobody asks about go to the relay together, a moment after the first of them: the main thread
// they wake would otherwise take a core from whoever reads the clone right then. A button the main
// thread is asked about sends them first, so the relay's order stays the mouse's.
void EvdevButtonTap::holdForRelay(const EvdevRawButton& button) {
    if (relayLater_.empty()) relayLaterSince_ = std::chrono::steady_clock::now();
    relayLater_.push_back(button);
}

int EvdevButtonTap::relayWaitMs() const {
    if (relayLater_.empty()) return -1;
    const auto waited = std::chrono::steady_clock::now() - relayLaterSince_;
    return int(std::max<std::chrono::milliseconds::rep>(
        0, std::chrono::ceil<std::chrono::milliseconds>(kRelayDelay - waited).count()));
}

void EvdevButtonTap::relayHeldButtons() {
    for (const EvdevRawButton& button : relayLater_)
        relay_.publish(button);
    relayLater_.clear();
}

void EvdevButtonTap::readMouse(Mouse& mouse) {
    input_event events[32];
    for (;;) {
        const long n = files_.read(mouse.fd, events, sizeof events);
        if (n == -EAGAIN) return;
        if (n <= 0) { // ENODEV once unplugged
            mouse.gone = true;
            return;
        }
        const bool drained = n < long(sizeof events); // what follows wakes the poll again
        for (long i = 0; i < n / long(sizeof(input_event)); ++i) {
            const input_event& event = events[i];
            if (event.type == EV_SYN && event.code == SYN_DROPPED) {
                // The kernel lost events: this frame is incomplete. How many reports went with it the
                // kernel does not say; each overflow counts as one.
                if (!mouse.dropping) noteLoss(mouse, EvdevCloneLoss::Cause::kernelQueueOverflow);
                mouse.dropping = true;
                mouse.frameSize = 0;
                continue;
            }
            const bool report = event.type == EV_SYN && event.code == SYN_REPORT;
            if (mouse.frameSize < mouse.frame.size()) {
                mouse.frame[mouse.frameSize++] = event;
            } else { // the frame's end still ends it
                mouse.frameCut = true;
                if (report) mouse.frame[mouse.frameSize - 1] = event;
            }
            if (!report) continue;
            if (mouse.frameCut && !mouse.dropping) noteLoss(mouse, EvdevCloneLoss::Cause::frameTooLong);
            if (mouse.dropping)
                resyncButtons(mouse);
            else
                handleFrame(mouse);
            mouse.dropping = false;
            mouse.frameCut = false;
            mouse.frameSize = 0;
        }
        if (drained) return;
    }
}

// After lost events: a button the clone holds but the mouse no longer does is released, so nothing
// stays down; a press that was lost is not made up.
void EvdevButtonTap::resyncButtons(Mouse& mouse) {
    unsigned char keys[KEY_MAX / 8 + 1] = {};
    if (files_.ioctl(mouse.fd, EVIOCGKEY(sizeof keys), keys) < 0) return;
    {
        std::lock_guard lock(mutex_);
        mouse.physicalDown = 0;
        for (int bit = 0; bit < 64; ++bit)
            if (evdevHasBit(keys, evdevCloneDownBase + bit)) mouse.physicalDown |= std::uint64_t{1} << bit;
    }
    const std::uint64_t down = mouse.cloneDown.load();
    std::size_t count = 0;
    for (int bit = 0; bit < 64 && count + 1 < out_.size(); ++bit) {
        const int code = evdevCloneDownBase + bit;
        if (!(down & (std::uint64_t{1} << bit)) || evdevHasBit(keys, code)) continue;
        out_[count++] = inputEvent(EV_KEY, std::uint16_t(code), 0);
        if (const auto held = mouse.held.find(std::uint16_t(code)); held != mouse.held.end()) {
            deliverLater(eventFor(evdevMouseEventType(held->second.button, EvdevButtonPhase::up),
                                  held->second.button));
            mouse.held.erase(held);
        }
    }
    if (!count) return;
    out_[count++] = inputEvent(EV_SYN, SYN_REPORT, 0);
    emitFrame(mouse, count);
    logWarning(QStringLiteral("evdev_events_dropped node=%1 released=%2")
                   .arg(QString::fromStdString(mouse.node.devnode))
                   .arg(count - 1));
}

void EvdevButtonTap::handleFrame(Mouse& mouse) {
    refreshMotion(mouse);
    std::size_t count = 0;
    int dx = 0, dy = 0;
    for (std::size_t i = 0; i + 1 < mouse.frameSize; ++i) { // the frame's SYN_REPORT is last
        const input_event& event = mouse.frame[i];
        if (event.type == EV_KEY && !keepButton(mouse, event)) continue;
        out_[count] = event;
        if (event.type == EV_REL && event.code == REL_X) {
            dx += event.value;
            scaleMotion(out_[count], mouse.speed, mouse.carryX);
        }
        if (event.type == EV_REL && event.code == REL_Y) {
            dy += event.value;
            scaleMotion(out_[count], mouse.speed, mouse.carryY);
        }
        ++count;
    }
    applyWheel(mouse, count);
    EvdevWheelHook::shared().filterFrame(mouse.node.devnode, out_.data(), count,
                                         !mouse.held.empty() && enabled_);
    count = std::size_t(std::remove_if(out_.begin(), out_.begin() + long(count),
                                       [](const input_event& e) { return e.type == EV_MAX; }) -
                        out_.begin());
    if (count) {
        out_[count++] = mouse.frame[mouse.frameSize - 1];
        if (emitFrame(mouse, count)) tell(mouse.loss.delivered());
    }
    if (dx || dy) noteMotion(mouse, dx, dy);
}

bool EvdevButtonTap::keepButton(Mouse& mouse, const input_event& event) {
    const auto button = monitorButtonForEvdev(event.code);
    if (!button || event.value == 2) return true;
    const bool down = event.value == 1;
    const RawButtonDemand::Reach reach = RawButtonDemand::reachFor(button);
    const double at = kernelTime(mouse, event);
    // A button the main thread is not asked about reaches the relay a moment later (see holdForRelay).
    EvdevRawButton raw{mouse.node.devnode, *button, down, at, pointer_->x, pointer_->y, std::nullopt};
    const std::uint64_t bit =
        evdevTracksCode(event.code) ? std::uint64_t{1} << (event.code - evdevCloneDownBase) : 0;
    if (!down) {
        bool cloneHolds = false;
        {
            // With the replays' lock: a press given back from now on knows it comes after this release.
            std::lock_guard lock(mutex_);
            mouse.physicalDown &= ~bit;
            cloneHolds = mouse.cloneDown.load() & bit;
        }
        const auto it = mouse.held.find(event.code);
        const std::pair key{mouse.node.devnode, *button};
        if (it == mouse.held.end()) {
            if (relayFilter_.carries(key, reach, false, false)) holdForRelay(raw);
            return true;
        }
        relayFilter_.carries(key, reach, false, true);
        relayHeldButtons(); // in order
        relay_.publish(raw);
        const HeldPress held = it->second;
        mouse.held.erase(it);
        if (mouse.held.empty()) mouse.lastWheel = WheelStepDisposition::pass;
        MouseEvent up = eventFor(evdevMouseEventType(held.button, EvdevButtonPhase::up), held.button, at);
        // A frame closed by SYN_REPORT 1 is the kernel letting go of what a vanishing (or reset) device
        // held, not a release the user made.
        up.deviceGone = mouse.frameSize > 0 && mouse.frame[mouse.frameSize - 1].value == 1;
        // The main thread hears of it in any case; asking keeps its replays ahead of this release. A
        // press swallowed here needs none, nor one whose answer is still to come (the main thread gets
        // to this release after it); a late answer is not waited for (its question is dropped).
        if (!enabled_ || held.swallowedHere || held.answerLate || !ask(up)) deliverLater(up);
        // Whatever the answer, the clone releases what it holds (a replay may have pressed it).
        return bit && (cloneHolds || (mouse.cloneDown.load() & bit));
    }
    // Every press counts, whoever handles it: another button's press ends a series.
    clickCount_ = clicks_.press(event.code, at, QPointF(pointer_->x, pointer_->y));
    bool wanted = false, swallows = false, intercepted = false;
    const std::uint64_t flags = modifierFlags_ ? modifierFlags_() : 0;
    if (modifierFlags_) raw.flags = flags;
    {
        std::lock_guard lock(mutex_);
        mouse.physicalDown |= bit;
        // Without a modifier reader presses carry no flags: a button mapped only with modifiers never waits.
        wanted = wanted_.asksAbout(*button, flags);
        swallows = wanted && wanted_.swallowsAtOnce(*button, flags);
        intercepted = wanted_.contains(*button);
        if (wanted) pressOrigin_[*button] = mouse.node.devnode;
    }
    const std::pair key{mouse.node.devnode, *button};
    if (!wanted || !enabled_) {
        if (relayFilter_.carries(key, reach, true, intercepted)) holdForRelay(raw);
        return true;
    }
    relayFilter_.carries(key, reach, true, true);
    relayHeldButtons(); // in order
    relay_.publish(raw);
    MouseEvent press = eventFor(evdevMouseEventType(*button, EvdevButtonPhase::down), *button, at);
    press.flags = flags;
    if (swallows) { // a mapped click: its action runs when the main thread gets to it
        press.swallowedByTap = true;
        mouse.held[event.code] = {*button, true, true, false};
        deliverLater(press);
        return false;
    }
    bool late = false;
    const auto answer = ask(press, &late);
    if (!answer) return true; // the tap stops: the main thread will not hear of it, nor of its release
    if (late)
        logWarning(QStringLiteral("evdev_button_tap_answer_late outcome=kept_back button=%1 bound_ms=%2")
                       .arg(*button)
                       .arg(answerBound_.count()));
    mouse.held[event.code] = {*button, *answer == TapDisposition::swallow, false, late};
    return *answer == TapDisposition::pass;
}

void EvdevButtonTap::applyWheel(Mouse& mouse, std::size_t count) {
    if (mouse.held.empty() || !enabled_) return;
    int notchY = 0, notchX = 0;
    bool wheel = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!evdevIsWheel(out_[i])) continue;
        wheel = true;
        if (out_[i].code == REL_WHEEL) notchY += out_[i].value;
        if (out_[i].code == REL_HWHEEL) notchX += out_[i].value;
    }
    if (!wheel) return;
    if (notchY || notchX) { // a step; high-resolution parts between steps follow the last answer
        // Unanswered in time: the step passes.
        const auto answer = askWheel({double(notchY), double(notchX), Clock::system().uptime()});
        mouse.lastWheel = answer.value_or(WheelStepDisposition::pass);
    }
    const int sideways = mouse.lastWheel == WheelStepDisposition::scrollRight ? 1 : -1;
    for (std::size_t i = 0; i < count; ++i) {
        input_event& event = out_[i];
        if (!evdevIsWheel(event)) continue;
        switch (mouse.lastWheel) {
        case WheelStepDisposition::pass:
            break;
        case WheelStepDisposition::swallow:
            event.type = EV_MAX; // removed before the frame goes out
            break;
        case WheelStepDisposition::scrollLeft:
        case WheelStepDisposition::scrollRight:
            if (event.code == REL_WHEEL || event.code == REL_WHEEL_HI_RES) {
                event.code = event.code == REL_WHEEL ? REL_HWHEEL : REL_HWHEEL_HI_RES;
                event.value = sideways * std::abs(event.value);
            }
            break;
        }
    }
}

bool EvdevButtonTap::emitFrame(Mouse& mouse, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const input_event& event = out_[i];
        if (event.type != EV_KEY || !evdevTracksCode(event.code) || event.value == 2) continue;
        const std::uint64_t bit = std::uint64_t{1} << (event.code - evdevCloneDownBase);
        if (event.value)
            mouse.cloneDown |= bit;
        else
            mouse.cloneDown &= ~bit;
    }
    if (mouse.clone->send(out_.data(), count)) return true;
    noteLoss(mouse, EvdevCloneLoss::Cause::cloneWriteFailed);
    return false;
}

void EvdevButtonTap::noteLoss(Mouse& mouse, EvdevCloneLoss::Cause cause) {
    tell(mouse.loss.lost(cause, 1, std::chrono::steady_clock::now()));
}

void EvdevButtonTap::tell(const std::optional<QString>& lossLine) {
    if (lossLine) logWarning(*lossLine);
}

void EvdevButtonTap::refreshMotion(Mouse& mouse) {
    const std::uint64_t generation = motion_.generation();
    if (generation == mouse.motionGeneration) return;
    mouse.motionGeneration = generation;
    const EvdevMotionSettings::Values values = motion_.values(mouse.node.devnode);
    if (values.speed != mouse.speed) mouse.carryX = mouse.carryY = 0;
    mouse.speed = values.speed;
    // The resolution the mouse reports over HID++ beats the hwdb's, which is the model's default.
    const int countsPerInch =
        values.countsPerInch.value_or(mouse.node.countsPerInch.value_or(kEvdevNormalCountsPerInch));
    mouse.unitsPerCount = double(kEvdevNormalCountsPerInch) / double(countsPerInch);
}

void EvdevButtonTap::scaleMotion(input_event& event, double speed, double& carry) {
    if (speed == 1.0) return;
    const double exact = double(event.value) * speed + carry;
    // Sums of fractions land a hair below a whole count (0.3 * 10): that count is due now, not later.
    const double nearest = std::round(exact);
    const double whole = std::abs(exact - nearest) < 1e-9 ? nearest : std::trunc(exact);
    carry = exact - whole;
    // A count no mouse reports (a broken device) must not overflow on the way out.
    event.value = int(std::clamp(whole, double(std::numeric_limits<std::int32_t>::min()),
                                 double(std::numeric_limits<std::int32_t>::max())));
    if (!event.value) event.type = EV_MAX; // removed before the frame goes out
}

void EvdevButtonTap::noteMotion(Mouse& mouse, int dx, int dy) {
    pointer_->x = pointer_->x + dx * mouse.unitsPerCount;
    pointer_->y = pointer_->y + dy * mouse.unitsPerCount;
    clicks_.pointerAt(QPointF(pointer_->x, pointer_->y));
    if (pointer_->movementEnabled && !pointer_->movePosted.exchange(true)) {
        postToMain([pointer = pointer_] {
            pointer->movePosted = false;
            MouseEvent moved;
            moved.type = MouseEventType::mouseMoved;
            moved.location = QPointF(pointer->x, pointer->y);
            moved.timestamp = Clock::system().uptime();
            std::unique_lock lock(pointer->mutex);
            auto movement = pointer->movement;
            lock.unlock();
            if (movement && pointer->movementEnabled) movement(moved);
        });
    }
    std::int16_t dragging = -1;
    for (const auto& [code, held] : mouse.held)
        if (dragging < 0 || held.button < dragging) dragging = held.button; // left, right, then the others
    if (dragging < 0) return;
    dragButton_ = dragging;
    if (dragPosted_.exchange(true)) return;
    postToMain([this, alive = alive_, callback = callback_] {
        if (!*alive) return;
        dragPosted_ = false;
        const std::int16_t button = dragButton_;
        (*callback)(eventFor(evdevMouseEventType(button, EvdevButtonPhase::dragged), button));
    });
}

void EvdevButtonTap::replay(std::int16_t button, bool down) {
    const auto code = evdevCodeForMonitorButton(button);
    if (!code) return;
    std::lock_guard lock(mutex_);
    const auto origin = pressOrigin_.find(button);
    for (auto& mouse : mice_) {
        if (!mouse->clone || (origin != pressOrigin_.end() && mouse->node.devnode != origin->second))
            continue;
        const std::uint64_t bit = std::uint64_t{1} << (*code - evdevCloneDownBase);
        const bool isDown = mouse->cloneDown & bit;
        if (isDown == down) return; // never a second press or a release of nothing
        if (down && !(mouse->physicalDown & bit)) {
            // The user let go already and that release is gone: a click, or nobody releases it.
            const input_event click[] = {inputEvent(EV_KEY, *code, 1), inputEvent(EV_SYN, SYN_REPORT, 0),
                                         inputEvent(EV_KEY, *code, 0), inputEvent(EV_SYN, SYN_REPORT, 0)};
            mouse->clone->send(click, 4);
            return;
        }
        if (down)
            mouse->cloneDown |= bit;
        else
            mouse->cloneDown &= ~bit;
        const input_event frame[] = {inputEvent(EV_KEY, *code, down ? 1 : 0),
                                     inputEvent(EV_SYN, SYN_REPORT, 0)};
        mouse->clone->send(frame, 2);
        return;
    }
}

double EvdevButtonTap::kernelTime(const Mouse& mouse, const input_event& event) {
    const double now = Clock::system().uptime();
    if (event.input_event_sec == 0 && event.input_event_usec == 0) return now; // not stamped
    const double stamped = double(event.input_event_sec) + double(event.input_event_usec) / 1e6;
    if (mouse.monotonicTimes) return std::min(stamped, now);
    // Wall time: moved onto the monotonic clock by their difference now.
    using namespace std::chrono;
    const double wall = duration<double>(system_clock::now().time_since_epoch()).count();
    return std::min(stamped - (wall - now), now);
}

MouseEvent EvdevButtonTap::eventFor(MouseEventType type, std::int16_t button,
                                    std::optional<double> time) const {
    MouseEvent event;
    event.type = type;
    event.buttonNumber = button;
    event.location = QPointF(pointer_->x, pointer_->y);
    event.clickCount = clickCount_;
    event.timestamp = time.value_or(Clock::system().uptime());
    return event;
}

// Past the bound a question being answered gets `committed`, and `late` is called with the main
// thread's own answer once it is made, to make the two agree. One not taken up yet is dropped (nothing),
// unless `keepUnclaimed`: then it stays asked and is treated as one being answered.
template <typename Answer, typename Ask>
static std::optional<Answer> evdevAskMain(Ask ask, Answer committed, std::function<void(Answer)> late,
                                          bool keepUnclaimed, std::shared_ptr<std::atomic<bool>> alive,
                                          std::chrono::milliseconds bound, const std::atomic<bool>& stop,
                                          EvdevButtonTap::PendingWake& wake, bool* reportLate) {
    auto pending = std::make_shared<EvdevPendingAnswer<Answer>>();
    {
        std::lock_guard lock(wake.mutex); // a stopping tap ends the wait at once
        wake.wake = [pending] {
            std::lock_guard pendingLock(pending->mutex);
            pending->answered.notify_all();
        };
    }
    postToMain([pending, alive, ask = std::move(ask), late = std::move(late)] {
        {
            std::lock_guard lock(pending->mutex);
            if (pending->abandoned || !*alive) return; // passed already
            pending->claimed = true;
        }
        const Answer answer = ask();
        bool wasLate = false;
        {
            std::lock_guard lock(pending->mutex);
            pending->answer = answer;
            wasLate = pending->late;
            pending->answered.notify_one();
        }
        if (wasLate && late && *alive) late(answer);
    });
    std::optional<Answer> answer;
    {
        std::unique_lock lock(pending->mutex);
        pending->answered.wait_for(lock, bound, [&] { return pending->answer.has_value() || stop; });
        answer = pending->answer;
        if (!answer && (pending->claimed || keepUnclaimed) && !stop) {
            pending->late = true;
            answer = committed;
            if (reportLate) *reportLate = true;
        }
        if (!answer) pending->abandoned = true;
    }
    std::lock_guard lock(wake.mutex);
    wake.wake = nullptr;
    return answer;
}

std::optional<TapDisposition> EvdevButtonTap::ask(const MouseEvent& event, bool* late) {
    // A press unanswered at the bound is kept back, whether or not the main thread is on it yet: passed
    // now, it would reach the desktop while its action may still run. Given back if the answer is pass.
    std::function<void(TapDisposition)> giveBack;
    const bool press = isButtonDown(event.type);
    if (press)
        giveBack = [this, button = event.buttonNumber](TapDisposition answer) {
            if (answer == TapDisposition::pass) replay(button, true);
        };
    return evdevAskMain<TapDisposition>([callback = callback_, event] { return (*callback)(event); },
                                        TapDisposition::swallow, std::move(giveBack), press, alive_,
                                        answerBound_, stop_, pendingWake_, late);
}

std::optional<WheelStepDisposition> EvdevButtonTap::askWheel(const WheelStep& step) {
    return evdevAskMain<WheelStepDisposition>(
        [handler = wheelHandler_, step] { return *handler ? (*handler)(step) : WheelStepDisposition::pass; },
        WheelStepDisposition::swallow, nullptr, false, alive_, answerBound_, stop_, pendingWake_, nullptr);
}

void EvdevButtonTap::deliverLater(const MouseEvent& event) {
    postToMain([callback = callback_, alive = alive_, event] {
        if (*alive) (*callback)(event);
    });
}

} // namespace velmora
