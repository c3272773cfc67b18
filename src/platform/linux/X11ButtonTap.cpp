#include "platform/linux/X11ButtonTap.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "core_kit/MainThread.h"
#include "platform/linux/HeldInputLedger.h"
#include "platform/linux/X11MouseButtons.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/X11RawButtonRelay.h"

#include <algorithm>
#include <condition_variable>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

// Raw releases whose core press never came (a button not grabbed at the time) are forgotten after this.
constexpr double x11EarlyReleaseKeepSeconds = 10.0;
// An early release waits at most this long for a core press made before it (one may never come).
constexpr std::chrono::milliseconds x11EarlyUpWait{500};
// A replayed press whose release does not follow at once has the pointer put back after this.
constexpr std::chrono::milliseconds x11ReplayReturnBound{50};

// One press waiting for the main thread's answer.
struct PendingAnswer {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<TapDisposition> answer;
    bool abandoned = false;
    bool claimed = false; // the main thread is deciding
    bool late = false;    // ... and the tap went on with the press swallowed
};

bool takeOne(std::multiset<std::pair<int, unsigned>>& made, std::pair<int, unsigned> key) {
    const auto it = made.find(key);
    if (it == made.end()) return false;
    made.erase(it);
    return true;
}

bool isX11WheelButton(unsigned xButton) {
    return xButton >= 4 && xButton <= 7;
}

// One wheel click as a step: 4 up, 5 down, 6 left, 7 right.
WheelStep x11WheelStep(unsigned xButton, double at) {
    switch (xButton) {
    case 4:
        return {1, 0, at};
    case 5:
        return {-1, 0, at};
    case 6:
        return {0, -1, at};
    default:
        return {0, 1, at};
    }
}

// One wheel step waiting for the main thread's answer.
struct PendingWheelAnswer {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<WheelStepDisposition> answer;
    bool abandoned = false;
};

// Raw buttons and raw motion only while something needs them (see syncSelection): each event wakes
// the thread that reads it, and the server writes one to each client that selects it.
bool selectRawEvents(Display* display, bool motion, bool buttons) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (motion) XISetMask(bits, XI_RawMotion);
    if (buttons) {
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
    }
    XIEventMask mask{XIAllDevices, int(sizeof bits), bits};
    return X11Extensions::get().XISelectEvents(display, DefaultRootWindow(display), &mask, 1) == Success;
}

} // namespace

X11ButtonTap::X11ButtonTap(Callback callback, X11OwnEventLedger& replays,
                           std::chrono::milliseconds answerBound, const QByteArray& displayName)
    : callback_(std::make_shared<Callback>(std::move(callback))),
      alive_(std::make_shared<std::atomic<bool>>(true)), replays_(replays), answerBound_(answerBound),
      displayName_(displayName) {}

X11ButtonTap::~X11ButtonTap() {
    if (demandWatch_) RawButtonDemand::shared().unwatch(demandWatch_);
    if (link_) {
        std::lock_guard lock(link_->mutex);
        if (link_->tap == this) link_->tap = nullptr;
    }
    *alive_ = false;
    stop_ = true;
    wake();
    if (thread_.joinable()) thread_.join();
    X11RawButtonRelay::shared().releasePublisher(this);
    for (int fd : wakePipe_)
        if (fd >= 0) ::close(fd);
}

bool X11ButtonTap::attach() {
    if (thread_.joinable()) return true;
    display_ = openX11Display(displayName_);
    if (!display_) return false;
    xiOpcode_ = x11XInput(display_.get()).opcode;
    // Read until the thread first knows whether anything needs them.
    if (!xiOpcode_ || !selectRawEvents(display_.get(), false, true)) {
        logError(QStringLiteral("x11_button_tap_failed reason=no_xinput2"));
        return false;
    }
    if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    readsButtons_ = true;
    demandWatch_ = RawButtonDemand::shared().watch([this] { wake(); });
    masks_ = readModifierMasks(display_.get());
    unsigned char map[256];
    pointerButtons_ = unsigned(XGetPointerMapping(display_.get(), map, sizeof map));
    thread_ = std::thread([this] { run(); });
    return true;
}

void X11ButtonTap::setEnabled(bool enabled) {
    enabled_ = enabled;
    wake();
}

void X11ButtonTap::setWheelStepHandler(std::function<WheelStepDisposition(const WheelStep&)> handler) {
    *wheelHandler_ = std::move(handler); // main thread, where it is called too
}

void X11ButtonTap::setInterceptedButtons(const InterceptedButtons& buttons) {
    {
        std::lock_guard lock(mutex_);
        wanted_ = buttons;
    }
    wake();
}

void X11ButtonTap::linkReplays(std::shared_ptr<X11ButtonTapLink> link) {
    link_ = std::move(link);
    std::lock_guard lock(link_->mutex);
    link_->tap = this;
}

bool X11ButtonTap::replay(const MouseEvent& event) {
    if (!thread_.joinable()) return false;
    const unsigned xButton = xButtonForMonitor(monitorButtonOf(event));
    std::uint64_t upsHeard = 0;
    {
        std::lock_guard lock(heardUps_->mutex);
        if (const auto heard = heardUps_->count.find(xButton); heard != heardUps_->count.end())
            upsHeard = heard->second;
    }
    {
        // Checked under the lock the stopping thread empties the queue with: nothing is left behind.
        std::lock_guard lock(mutex_);
        if (stop_) return false;
        replayQueue_.push_back({event, upsHeard});
    }
    wake();
    return true;
}

std::set<unsigned> X11ButtonTap::grabbedButtons() const {
    std::lock_guard lock(mutex_);
    std::set<unsigned> out;
    for (const auto& [button, grab] : grabs_)
        out.insert(button);
    return out;
}

void X11ButtonTap::wake() {
    if (wakePipe_[1] >= 0) [[maybe_unused]]
        auto written = ::write(wakePipe_[1], "w", 1);
}

// A starved process must still notice in time that the main thread does not answer, and answer
// the server quickly: ask for a real-time or raised priority, and go on without it if refused.
void X11ButtonTap::raisePriority() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0) {
        logInfo(QStringLiteral("x11_button_tap_priority policy=fifo"));
        return;
    }
    if (::setpriority(PRIO_PROCESS, unsigned(::gettid()), -10) == 0) {
        logInfo(QStringLiteral("x11_button_tap_priority policy=nice nice=-10"));
        return;
    }
    logInfo(QStringLiteral("x11_button_tap_priority policy=normal reason=not_permitted"));
}

void X11ButtonTap::run() {
    raisePriority();
    Display* display = display_.get();
    while (!stop_) {
        // A grab another client holds for a moment (a probe, a menu) is tried again shortly.
        const bool refused = !reconcileGrabs();
        while (XPending(display) && !stop_) {
            XEvent event;
            XNextEvent(display, &event);
            handleEvent(&event);
        }
        gapUps_.clear(); // what came before the read-back has been read
        performReplays();
        flushEarlyUps();
        letGoOfWheelGrab();
        syncSelection();
        if (XPending(display)) continue; // the replays' requests read replies, and events with them
        int timeout = refused ? grabRetryMs : -1;
        if (!earlyUps_.empty()) timeout = int(x11EarlyUpWait.count());
        for (const auto& [pending, by] :
             {std::pair{returnTo_.has_value(), returnBy_}, std::pair{awaitedPress_.has_value(), awaitedBy_},
              std::pair{readsButtons_ && seriesOpenUntil_ > std::chrono::steady_clock::now(),
                        seriesOpenUntil_}}) {
            if (!pending) continue;
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(by - std::chrono::steady_clock::now()).count();
            const int ms = int(std::max<std::int64_t>(0, std::min<std::int64_t>(left, grabRetryMs)));
            timeout = timeout < 0 ? ms : std::min(timeout, ms);
        }
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        // Every change of what to grab, every replay, and stopping, write to the wake pipe.
        ::poll(fds, 2, timeout);
        if (returnTo_ && std::chrono::steady_clock::now() >= returnBy_) putPointerBack();
        char drain[64];
        while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
        }
    }
    // What was given back at the last moment (a stop gives back held presses) is still made, while
    // our grabs can still let its press through.
    performReplays(true);
    putPointerBack();
    if (wheelGrab_) XUngrabPointer(display, CurrentTime);
    std::map<unsigned, ButtonGrab> grabs;
    {
        std::lock_guard lock(mutex_);
        grabs = grabs_;
    }
    for (const auto& [button, grab] : grabs)
        ungrabButton(button, grab);
    XSync(display, False);
    display_.reset();
}

std::map<unsigned, X11ButtonTap::ButtonGrab> X11ButtonTap::grabsFor(const InterceptedButtons& wanted) const {
    std::map<unsigned, ButtonGrab> out;
    for (unsigned button : xButtonsFor(wanted, pointerButtons_))
        out[button] = {};
    if (wanted.all) return out;
    for (const auto& [button, swallowed] : wanted.swallowedModifiers) {
        const auto grab = out.find(xButtonForMonitor(button));
        const auto handled = wanted.handledModifiers.find(button);
        if (grab == out.end() || handled == wanted.handledModifiers.end() ||
            !std::includes(swallowed.begin(), swallowed.end(), handled->second.begin(),
                           handled->second.end()))
            continue;
        // Every modifier state whose press is swallowed, whatever else (locks, AltGr) is down.
        ButtonGrab atOnce{false, {}};
        for (unsigned state = 0; state <= 0xFF; ++state)
            if (swallowed.contains(eventFlagsOf(state, masks_) & kHandlerModifierFlags))
                atOnce.states.push_back(state);
        grab->second = atOnce;
    }
    return out;
}

namespace {

std::vector<XIGrabModifiers> x11GrabModifiers(const std::vector<unsigned>& states) {
    std::vector<XIGrabModifiers> out;
    for (unsigned state : states)
        out.push_back({int(state), 0});
    return out;
}

} // namespace

bool X11ButtonTap::grabButton(unsigned xButton, const ButtonGrab& grab) {
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    constexpr unsigned events = ButtonPressMask | ButtonReleaseMask;
    if (grab.freezes) { // AnyModifier: the grab holds whatever modifiers and locks are down.
        XGrabButton(display, xButton, AnyModifier, root, False, events, GrabModeSync, GrabModeAsync, None,
                    None);
        return true;
    }
    // An XInput2 grab: its press names the device that made it, which no raw event may have told.
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_ButtonPress);
    XISetMask(bits, XI_ButtonRelease);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    std::vector<XIGrabModifiers> modifiers = x11GrabModifiers(grab.states);
    return X11Extensions::get().XIGrabButton(display, XIAllMasterDevices, int(xButton), root, None,
                                             XIGrabModeAsync, XIGrabModeAsync, False, &mask,
                                             int(modifiers.size()), modifiers.data()) == 0;
}

void X11ButtonTap::ungrabButton(unsigned xButton, const ButtonGrab& grab) {
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    if (grab.freezes) {
        XUngrabButton(display, xButton, AnyModifier, root);
        return;
    }
    std::vector<XIGrabModifiers> modifiers = x11GrabModifiers(grab.states);
    X11Extensions::get().XIUngrabButton(display, XIAllMasterDevices, int(xButton), root,
                                        int(modifiers.size()), modifiers.data());
}

bool X11ButtonTap::reconcileGrabs() {
    Display* display = display_.get();
    std::map<unsigned, ButtonGrab> target, current;
    {
        std::lock_guard lock(mutex_);
        if (enabled_) target = grabsFor(wanted_);
        current = grabs_;
    }
    std::erase_if(refused_, [&target](unsigned button) { return !target.contains(button); });
    // A frozen press's release may come before its core press: raw buttons are read before it is grabbed.
    freezingGrabs_ =
        std::any_of(target.begin(), target.end(), [](const auto& entry) { return entry.second.freezes; });
    if (freezingGrabs_ && !readsButtons_) syncSelection();
    if (target == current) return true;
    X11ErrorTrap trap(display);
    for (const auto& [button, grab] : current)
        if (const auto wanted = target.find(button); wanted == target.end() || wanted->second != grab)
            ungrabButton(button, grab);
    std::map<unsigned, ButtonGrab> grabbed;
    for (const auto& [button, grab] : target) {
        if (const auto had = current.find(button); had == current.end() || had->second != grab) {
            const bool granted = grabButton(button, grab);
            if (!trap.sync().empty() || !granted) {
                ungrabButton(button, grab); // the states granted, if any
                if (refused_.insert(button).second)
                    logError(QStringLiteral("x11_button_grab_refused button=%1").arg(button));
                continue;
            }
            if (refused_.erase(button) > 0)
                logInfo(QStringLiteral("x11_button_grab_granted button=%1").arg(button));
        }
        grabbed[button] = grab;
    }
    trap.sync();
    const bool allGrabbed = grabbed.size() == target.size();
    std::lock_guard lock(mutex_);
    grabs_ = std::move(grabbed);
    return allGrabbed;
}

void X11ButtonTap::pressForApplication(unsigned xButton, const std::function<void()>& press) {
    std::optional<ButtonGrab> lifted;
    {
        std::lock_guard lock(mutex_);
        if (const auto grab = grabs_.find(xButton); grab != grabs_.end() && !grab->second.freezes)
            lifted = grab->second;
    }
    if (!lifted) return press(); // a frozen grab replays it (see handlePress)
    // XTest input is handled within its request: the press is made before the grab is back.
    Display* display = display_.get();
    X11ErrorTrap trap(display);
    ungrabButton(xButton, *lifted);
    liftedPresses_.insert(xButton);
    press();
    const bool granted = grabButton(xButton, *lifted);
    if (!trap.sync().empty() || !granted)
        logError(QStringLiteral("x11_button_grab_refused button=%1").arg(xButton));
}

void X11ButtonTap::handleEvent(XEvent* event) {
    if (event->type == ButtonPress) {
        handlePress(event->xbutton.button, event->xbutton.state, event->xbutton.x_root, event->xbutton.y_root,
                    event->xbutton.time);
        flushEarlyUps();
        return;
    }
    if (event->type != GenericEvent || event->xcookie.extension != xiOpcode_) return;
    if (!XGetEventData(display_.get(), &event->xcookie)) return;
    const int type = event->xcookie.evtype;
    if (type == XI_ButtonPress || type == XI_ButtonRelease) { // our grabs that do not freeze, and theirs
        const auto* press = static_cast<const XIDeviceEvent*>(event->xcookie.data);
        if (type == XI_ButtonPress) {
            // As a core press has it: the modifiers, and the buttons down before this one.
            unsigned state = unsigned(press->mods.effective) & 0xFF;
            for (int b = 1; b <= 5; ++b)
                if (b < press->buttons.mask_len * 8 && XIMaskIsSet(press->buttons.mask, b))
                    state |= Button1Mask << (b - 1);
            handlePress(unsigned(press->detail), state, int(press->root_x), int(press->root_y), press->time,
                        press->sourceid);
            flushEarlyUps();
        }
        XFreeEventData(display_.get(), &event->xcookie);
        return;
    }
    const auto* raw = static_cast<const XIRawEvent*>(event->xcookie.data);
    // A slave's event comes again on its master (deviceid = the master): handle it once.
    if (raw->deviceid == raw->sourceid) {
        bool own = false;
        // Its release was read back and told to the relay already (see catchUpPress).
        const bool readBack = type == XI_RawButtonRelease && gapUps_.erase(unsigned(raw->detail)) > 0;
        if (type == XI_RawButtonPress) gapUps_.erase(unsigned(raw->detail));
        if (!readBack && (type == XI_RawButtonPress || type == XI_RawButtonRelease)) {
            const bool down = type == XI_RawButtonPress;
            own = relayRawButton(raw->sourceid, unsigned(raw->detail), down, eventTime(raw->time));
            if (down && !own && monitorButtonForX(unsigned(raw->detail))) {
                clicks_.sawPress(unsigned(raw->detail)); // every button's, grabbed or not
                rawPressTime_[unsigned(raw->detail)] = raw->time;
                // A grab that does not freeze sends its core press right behind: nothing to await.
                if (pressComesBack(unsigned(raw->detail)))
                    awaitedCorePresses_[{unsigned(raw->detail), raw->time}] = eventTime(raw->time);
                rawPressDevice_[unsigned(raw->detail)] = raw->sourceid;
            }
        }
        if (type == XI_RawButtonRelease)
            handleRawRelease(unsigned(raw->detail), eventTime(raw->time), own);
        else if (type == XI_RawMotion)
            handleRawMotion(raw->time);
    }
    XFreeEventData(display_.get(), &event->xcookie);
}

double X11ButtonTap::eventTime(unsigned long serverTime) {
    return clock_.toUptime(std::uint32_t(serverTime), Clock::system().uptime());
}

MouseEvent X11ButtonTap::eventAt(MouseEventType type, std::int16_t button, int x, int y, unsigned state,
                                 double time) {
    MouseEvent event;
    event.type = type;
    event.buttonNumber = button;
    event.location = QPointF(x, y);
    event.flags = eventFlagsOf(state, masks_);
    event.clickCount = clickCount_;
    event.timestamp = time;
    return event;
}

void X11ButtonTap::handlePress(unsigned xButton, unsigned state, int x, int y, unsigned long time,
                               std::optional<int> source) {
    if (isX11WheelButton(xButton)) return handleWheelPress(xButton, time);
    Display* display = display_.get();
    const auto button = monitorButtonForX(xButton);
    // Core presses come in the order they were made, however far behind the raw ones a starved tap
    // reads them: one made before this one that has not come by now never will (it went to a window).
    const auto madeBefore = [time](unsigned long pressTime) {
        return std::int32_t(std::uint32_t(pressTime) - std::uint32_t(time)) < 0;
    };
    const bool rawAwaited = awaitedCorePresses_.erase({xButton, time}) > 0;
    std::erase_if(awaitedCorePresses_, [&](const auto& entry) { return madeBefore(entry.first.second); });
    std::erase_if(earlyReleases_, [&](const auto& entry) { return madeBefore(entry.first.second); });
    const bool own = replays_.consumeIfOwn(xButton, true);
    if (own && awaitedPress_ == xButton) awaitedPress_.reset();
    // The raw release of this very press, if it was read while the press waited behind a freeze.
    std::optional<double> releasedAt;
    if (const auto early = earlyReleases_.find({xButton, time}); early != earlyReleases_.end()) {
        releasedAt = early->second;
        earlyReleases_.erase(early);
    }
    // Raw buttons are not read while nothing needs them: a press that came without its raw press has
    // its device, and whether it is still down, read back.
    if (const auto raw = rawPressTime_.find(xButton); button && !own && enabled_ && !stop_ && !rawAwaited &&
                                                      !releasedAt &&
                                                      (raw == rawPressTime_.end() || raw->second != time))
        catchUpPress(xButton, time, source, releasedAt);
    else if (source && button && !own)
        rawPressDevice_[xButton] = *source;
    // Taken by a grab that does not freeze, a press that should pass is made again for the application.
    const bool frozen = pressComesBack(xButton);
    const auto giveBack = [&](const MouseEvent& down) {
        if (frozen) return;
        const auto device = rawPressDevice_.find(xButton);
        if (!releasedAt)
            held_[xButton] = {down.buttonNumber,
                              false,
                              device == rawPressDevice_.end() ? -1 : device->second,
                              false,
                              true,
                              down.location.toPoint()};
        const std::uint64_t ups = upsRead_[xButton];
        std::lock_guard lock(mutex_);
        replayQueue_.push_back({down, ups});
    };
    if (!button || own || !enabled_ || stop_) {
        XAllowEvents(display, ReplayPointer, time);
        XFlush(display);
        // Our press given back over a held one leaves that one as it is: the user's release ends it.
        if (own && !releasedAt)
            held_.try_emplace(xButton, Held{button.value_or(0), true, -1, false, false, {}});
        if (button && !own && !stop_)
            giveBack(
                eventAt(mouseEventType(*button, ButtonPhase::down), *button, x, y, state, eventTime(time)));
        return;
    }
    const double at = eventTime(time);
    clickCount_ = clicks_.press(xButton, at, QPointF(x, y));
    // Another button's press ends the series: raw buttons are read while it can go on.
    seriesOpenUntil_ =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(MultiClickSeries::kInterval));

    const MouseEvent down = eventAt(mouseEventType(*button, ButtonPhase::down), *button, x, y, state, at);
    bool asks = true, swallows = false;
    {
        std::lock_guard lock(mutex_);
        asks = wanted_.asksAbout(*button, down.flags);
        swallows = asks && wanted_.swallowsAtOnce(*button, down.flags);
    }
    if (!asks) { // nobody handles it with these modifiers: decided here, the pointer thaws at once
        XAllowEvents(display, ReplayPointer, time);
        XFlush(display);
        giveBack(down);
        return;
    }
    const auto answer = swallows ? std::optional(TapDisposition::swallow) : askMainThread(down);
    if (!answer || *answer == TapDisposition::pass) giveBack(down);
    if (!answer) {
        XAllowEvents(display, ReplayPointer, time); // never leave the pointer frozen
        XFlush(display);
        if (!stop_)
            logWarning(QStringLiteral("x11_button_tap_answer_late outcome=passed button=%1 bound_ms=%2")
                           .arg(*button)
                           .arg(answerBound_.count()));
        return;
    }
    // A swallowed press keeps the grab (pointer thawed): its release never reaches an application.
    XAllowEvents(display, *answer == TapDisposition::pass ? ReplayPointer : AsyncPointer, time);
    XFlush(display);
    if (swallows) { // the main thread hears of it after the fact, before its release
        MouseEvent swallowed = down;
        swallowed.swallowedByTap = true;
        deliverLater(swallowed);
    }
    if (releasedAt) { // the user let go already: the press ends now, after presses made before that
        earlyUps_.push_back(
            {eventAt(mouseEventType(*button, ButtonPhase::up), *button, x, y, state, *releasedAt),
             std::nullopt, std::chrono::steady_clock::now()});
        return;
    }
    const auto device = rawPressDevice_.find(xButton);
    // The press stays ours until its release when swallowed, or taken by a grab that does not freeze.
    held_[xButton] = {*button,
                      false,
                      device == rawPressDevice_.end() ? -1 : device->second,
                      false,
                      *answer == TapDisposition::swallow || !frozen,
                      QPoint(x, y)};
    syncSelection(); // at once: a drag made now must not wait for the rest of the batch
}

X11ButtonTap::ButtonsDown X11ButtonTap::slaveButtonsDown() {
    X11ErrorTrap trap(display_.get());
    int count = 0;
    XIDeviceInfo* info = X11Extensions::get().XIQueryDevice(display_.get(), XIAllDevices, &count);
    trap.sync();
    ButtonsDown out;
    for (int i = 0; info && i < count; ++i) {
        if (info[i].use != XISlavePointer) continue;
        for (int c = 0; c < info[i].num_classes; ++c) {
            if (info[i].classes[c]->type != XIButtonClass) continue;
            const auto* buttons = reinterpret_cast<const XIButtonClassInfo*>(info[i].classes[c]);
            for (int b = 1; b < buttons->state.mask_len * 8; ++b)
                if (XIMaskIsSet(buttons->state.mask, b)) out[info[i].deviceid].insert(unsigned(b));
        }
    }
    if (info) X11Extensions::get().XIFreeDeviceInfo(info);
    return out;
}

void X11ButtonTap::catchUpPress(unsigned xButton, unsigned long time, std::optional<int> device,
                                std::optional<double>& releasedAt) {
    if (!readsButtons_) {
        if (!selectRawEvents(display_.get(), readsMotion_, true)) return;
        readsButtons_ = true;
    }
    // Read after the selection took effect: a release made since comes as an event, one made before
    // shows here only.
    const ButtonsDown down = slaveButtonsDown();
    rawPressTime_[xButton] = time;
    const auto holds = [&down, xButton](int id) {
        return down.contains(id) && down.at(id).contains(xButton);
    };
    bool stillDown = false;
    if (device) {
        stillDown = holds(*device);
    } else { // a core press: the device is the one holding it, else the one that last pressed it
        for (const auto& [id, buttons] : down)
            if (buttons.contains(xButton)) {
                device = id;
                stillDown = true;
                break;
            }
        if (const auto known = rawPressDevice_.find(xButton); !device && known != rawPressDevice_.end())
            device = known->second;
    }
    if (device) rawPressDevice_[xButton] = *device;
    const int hint = device.value_or(-1);
    const auto reach = RawButtonDemand::reachFor(monitorButtonForX(xButton));
    if (hint >= 0 && relayFilter_.carries({hint, xButton}, reach, true, true))
        X11RawButtonRelay::shared().publish(this, {hint, xButton, true, eventTime(time)});
    if (stillDown) return;
    releasedAt = queuedGrabRelease(xButton).value_or(Clock::system().uptime());
    gapUps_.insert(xButton); // its raw release, if one comes, is not told to the relay again
    if (hint >= 0 && relayFilter_.carries({hint, xButton}, reach, false, true))
        X11RawButtonRelay::shared().publish(this, {hint, xButton, false, *releasedAt});
}

void X11ButtonTap::readBackHeld() {
    std::vector<std::pair<int, unsigned>> carried(relayFilter_.carriedDowns().begin(),
                                                  relayFilter_.carriedDowns().end());
    if (held_.empty() && carried.empty()) return;
    const ButtonsDown down = slaveButtonsDown();
    const auto holds = [&down](int device, unsigned xButton) {
        if (device >= 0) return down.contains(device) && down.at(device).contains(xButton);
        return std::any_of(down.begin(), down.end(),
                           [xButton](const auto& entry) { return entry.second.contains(xButton); });
    };
    const double now = Clock::system().uptime();
    for (const auto& [device, xButton] : carried) {
        if (holds(device, xButton)) continue;
        gapUps_.insert(xButton);
        if (relayFilter_.carries({device, xButton}, RawButtonDemand::reachFor(monitorButtonForX(xButton)),
                                 false, true))
            X11RawButtonRelay::shared().publish(this, {device, xButton, false, now});
    }
    std::vector<unsigned> released;
    for (const auto& [xButton, held] : held_)
        if (!held.own && !holds(held.device, xButton)) released.push_back(xButton);
    for (unsigned xButton : released) {
        gapUps_.insert(xButton);
        handleRawRelease(xButton, queuedGrabRelease(xButton).value_or(now), false);
    }
}

std::optional<double> X11ButtonTap::queuedGrabRelease(unsigned xButton) {
    Display* display = display_.get();
    const auto isGrabRelease = [](Display*, XEvent* event, XPointer opcode) -> Bool {
        return event->type == GenericEvent && event->xcookie.extension == *reinterpret_cast<int*>(opcode) &&
               event->xcookie.evtype == XI_ButtonRelease;
    };
    XEvent event;
    // Taken out of the queue: XInput2 releases are not read otherwise (raw ones end held presses).
    while (XCheckIfEvent(display, &event, isGrabRelease, reinterpret_cast<XPointer>(&xiOpcode_))) {
        if (!XGetEventData(display, &event.xcookie)) continue;
        const auto* release = static_cast<const XIDeviceEvent*>(event.xcookie.data);
        const bool found = unsigned(release->detail) == xButton;
        const unsigned long time = release->time;
        XFreeEventData(display, &event.xcookie);
        if (found) return eventTime(time);
    }
    return std::nullopt;
}

bool X11ButtonTap::needsRawButtons() const {
    if (RawButtonDemand::shared().wantsAny() || freezingGrabs_ || !held_.empty() || !earlyUps_.empty() ||
        !awaitedCorePresses_.empty() || !liftedPresses_.empty() || !ownRawPresses_.empty() ||
        !ownDeviceReleases_.empty() || !ownDevicePresses_.empty() || awaitedPress_ || returnTo_ ||
        !relayFilter_.carriedDowns().empty() || seriesOpenUntil_ > std::chrono::steady_clock::now())
        return true;
    std::lock_guard lock(mutex_);
    return !replayQueue_.empty();
}

bool X11ButtonTap::relayRawButton(int deviceId, unsigned xButton, bool down, double time) {
    if (!monitorButtonForX(xButton)) return false; // the wheel
    // Read before the core press of a grab, so the relay posts ahead of the question about it. Our
    // replays make no values: their press is still in the ledger (the core press consumes it).
    const std::pair key{deviceId, xButton};
    if (!down && takeOne(ownDeviceReleases_, key)) return true;
    if (down && replays_.isRecorded(xButton, true)) {
        // Made while its grab was lifted: no core press comes back to claim it, so it is claimed here.
        if (const auto lifted = liftedPresses_.find(xButton); lifted != liftedPresses_.end()) {
            liftedPresses_.erase(lifted);
            replays_.consumeIfOwn(xButton, true);
            if (!takeOne(ownDevicePresses_, key)) ownRawPresses_.insert(key);
            return true;
        }
        // Pressed again on the user's device: its release is the user's, published as usual.
        if (!takeOne(ownDevicePresses_, key)) {
            ownRawPresses_.insert(key);
            return true;
        }
        // Not grabbed any more: no core press comes back to claim it, so it is claimed here.
        if (!isGrabbed(xButton)) replays_.consumeIfOwn(xButton, true);
        return true;
    }
    // A press of another origin ends any own press left without its release.
    if (ownRawPresses_.erase(key) && !down) return true;
    if (relayFilter_.carries(key, RawButtonDemand::reachFor(monitorButtonForX(xButton)), down,
                             intercepts(xButton)))
        X11RawButtonRelay::shared().publish(this, {deviceId, xButton, down, time});
    return false;
}

bool X11ButtonTap::intercepts(unsigned xButton) const {
    if (held_.contains(xButton)) return true;
    const auto button = monitorButtonForX(xButton);
    std::lock_guard lock(mutex_);
    return grabs_.contains(xButton) || (button && wanted_.contains(*button));
}

void X11ButtonTap::handleRawRelease(unsigned xButton, double at, bool own) {
    const auto it = held_.find(xButton);
    if (it == held_.end()) {
        const auto press = rawPressTime_.find(xButton);
        if (own || press == rawPressTime_.end()) return;
        // Its core press may still wait behind a frozen pointer: kept for handlePress.
        // Those of grabbed buttons wait for their core press, however late (see handlePress).
        std::erase_if(earlyReleases_, [&](const auto& entry) {
            return at - entry.second > x11EarlyReleaseKeepSeconds && !isGrabbed(entry.first.first);
        });
        earlyReleases_[{xButton, press->second}] = at;
        return;
    }
    if (own && !it->second.own) return; // a release of ours: the user still holds the press
    const Held held = it->second;
    held_.erase(it);
    if (held.own) return;
    const Pointer now = pointer();
    // Told after the presses made before it whose core press is still to come.
    earlyUps_.push_back({eventAt(mouseEventType(held.button, ButtonPhase::up), held.button, now.at.x(),
                                 now.at.y(), now.state, at),
                         xButton, std::chrono::steady_clock::now()});
    flushEarlyUps();
}

void X11ButtonTap::flushEarlyUps() {
    const double now = Clock::system().uptime();
    std::erase_if(awaitedCorePresses_, [&](const auto& entry) {
        return now - entry.second > x11EarlyReleaseKeepSeconds && !isGrabbed(entry.first.first);
    });
    std::stable_sort(earlyUps_.begin(), earlyUps_.end(),
                     [](const EarlyUp& a, const EarlyUp& b) { return a.up.timestamp < b.up.timestamp; });
    while (!earlyUps_.empty()) {
        const EarlyUp& first = earlyUps_.front();
        const bool pressBefore =
            std::any_of(awaitedCorePresses_.begin(), awaitedCorePresses_.end(),
                        [&](const auto& entry) { return entry.second < first.up.timestamp; });
        if (pressBefore && std::chrono::steady_clock::now() - first.keptSince < x11EarlyUpWait) return;
        if (first.heldButton)
            deliverHeldUp(*first.heldButton, first.up);
        else
            deliverLater(first.up);
        earlyUps_.erase(earlyUps_.begin());
    }
}

const X11ButtonTap::Held* X11ButtonTap::draggedPress() const {
    const Held* dragging = nullptr;
    for (const auto& [xButton, held] : held_) // left before right before the others, as a drag reports
        if (!held.own && (!dragging || (held.button < dragging->button))) dragging = &held;
    return dragging;
}

void X11ButtonTap::handleRawMotion(unsigned long serverTime) {
    const Held* dragging = draggedPress();
    if (!dragging) return;
    const Pointer now = pointer();
    deliverLater(eventAt(mouseEventType(dragging->button, ButtonPhase::dragged), dragging->button, now.at.x(),
                         now.at.y(), now.state, eventTime(serverTime)));
}

bool X11ButtonTap::pressNeedsMotion() const {
    std::lock_guard lock(mutex_);
    return std::any_of(held_.begin(), held_.end(), [this](const auto& entry) {
        return !entry.second.own && !wanted_.withoutDrags.contains(entry.second.button);
    });
}

void X11ButtonTap::syncSelection() {
    const bool wanted = pressNeedsMotion();
    const bool buttons = wanted || needsRawButtons();
    if (wanted == readsMotion_ && buttons == readsButtons_) return;
    Display* display = display_.get();
    if (!selectRawEvents(display, wanted, buttons)) return;
    const bool buttonsStarted = buttons && !readsButtons_;
    readsButtons_ = buttons;
    // Releases made while raw buttons were not read came as no event: read back once they are.
    if (buttonsStarted) readBackHeld();
    if (wanted == readsMotion_) {
        XFlush(display);
        return;
    }
    readsMotion_ = wanted;
    if (!wanted) {
        XFlush(display);
        return;
    }
    // Motion made between the press and this selection came as no event: the pointer, read after the
    // selection took effect, tells whether the press was dragged meanwhile.
    const Held* dragging = draggedPress();
    const Pointer now = pointer();
    if (!dragging || now.at == dragging->at) return;
    deliverLater(eventAt(mouseEventType(dragging->button, ButtonPhase::dragged), dragging->button, now.at.x(),
                         now.at.y(), now.state, Clock::system().uptime()));
}

void X11ButtonTap::performReplays(bool stopping) {
    Display* display = display_.get();
    bool posted = false;
    while (true) {
        if (awaitedPress_ && std::chrono::steady_clock::now() < awaitedBy_) {
            if (!stopping) break;
            // Nobody wakes the loop any more: read until our press came back, within the bound.
            XFlush(display);
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(awaitedBy_ - std::chrono::steady_clock::now());
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            if (!XPending(display)) ::poll(&fd, 1, int(std::max<std::int64_t>(0, left.count())));
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                handleEvent(&event);
            }
            continue;
        }
        awaitedPress_.reset();
        QueuedReplay replay;
        {
            std::lock_guard lock(mutex_);
            if (replayQueue_.empty() || (!stopping && mustWait(replayQueue_.front()))) break;
            replay = replayQueue_.front();
            replayQueue_.pop_front();
        }
        const unsigned xButton = xButtonForMonitor(monitorButtonOf(replay.event));
        if (xButton == 0) continue;
        posted = true;
        if (isButtonDown(replay.event.type))
            replayPress(xButton, replay);
        else
            replayRelease(xButton);
    }
    if (posted) XFlush(display);
}

bool X11ButtonTap::mustWait(const QueuedReplay& replay) const {
    if (!isButtonDown(replay.event.type)) return false; // a release waits behind its press in the queue
    const unsigned xButton = xButtonForMonitor(monitorButtonOf(replay.event));
    // Another swallowed press still down holds our grab: letting go of it would send that press's drag
    // and release to the application, which never had its press. Its release ends the wait.
    return std::any_of(held_.begin(), held_.end(), [xButton](const auto& entry) {
        return entry.first != xButton && !entry.second.own && !entry.second.replayed;
    });
}

X11ButtonTap::Pointer X11ButtonTap::pointer() {
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned state = 0;
    XQueryPointer(display_.get(), DefaultRootWindow(display_.get()), &root, &child, &x, &y, &wx, &wy, &state);
    return {{x, y}, state};
}

bool X11ButtonTap::deviceHolds(int device, unsigned xButton) {
    X11ErrorTrap trap(display_.get());
    int count = 0;
    XIDeviceInfo* info = X11Extensions::get().XIQueryDevice(display_.get(), device, &count);
    trap.sync();
    bool down = false;
    for (int i = 0; info && i < count; ++i)
        for (int c = 0; c < info[i].num_classes; ++c) {
            if (info[i].classes[c]->type != XIButtonClass) continue;
            const auto* buttons = reinterpret_cast<const XIButtonClassInfo*>(info[i].classes[c]);
            down = int(xButton) < buttons->state.mask_len * 8 && XIMaskIsSet(buttons->state.mask, xButton);
        }
    if (info) X11Extensions::get().XIFreeDeviceInfo(info);
    return down;
}

void X11ButtonTap::noteHeld(unsigned xButton, bool down) {
    std::shared_ptr<HeldInputLedger> ledger;
    if (link_) {
        std::lock_guard lock(link_->mutex);
        ledger = link_->heldLedger;
    }
    if (ledger) ledger->notePosted({HeldInput::Kind::button, xButton}, down);
}

void X11ButtonTap::replayPress(unsigned xButton, const QueuedReplay& replay) {
    Display* display = display_.get();
    putPointerBack(); // an earlier replay's
    const QPoint at = replay.event.location.toPoint();
    const QPoint now = pointer().at;
    // Given back while the user lets go: nobody releases it unless we do.
    bool letGo = false;
    XDevice* device = nullptr;
    const auto held = held_.find(xButton);
    if (held != held_.end() && !held->second.own) {
        // Asked right before: a device that let go already would drop our release of it, and the
        // user's release would pass for ours.
        if (held->second.device >= 0 && !held->second.replayed) {
            if (deviceHolds(held->second.device, xButton)) {
                X11ErrorTrap trap(display);
                device = X11Extensions::get().XOpenDevice(display, XID(held->second.device));
                if (!trap.sync().empty()) device = nullptr;
            } else {
                letGo = true;
            }
        }
    } else {
        // Its release was read after the owner asked for this press (a drag gave it back).
        const auto read = upsRead_.find(xButton);
        letGo = read != upsRead_.end() && read->second > replay.upsHeard;
    }
    if (at != now) X11Extensions::get().XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    if (device) {
        // Still held: the device lets go (to our grab, which ends if nothing else is down) and presses again.
        const std::pair key{held->second.device, xButton};
        ownDeviceReleases_.insert(key);
        X11Extensions::get().XTestFakeDeviceButtonEvent(display, device, xButton, False, nullptr, 0,
                                                        CurrentTime);
        XUngrabPointer(display, CurrentTime);
        ownDevicePresses_.insert(key);
        replays_.recordPosted(xButton, true);
        pressForApplication(xButton, [&] {
            X11Extensions::get().XTestFakeDeviceButtonEvent(display, device, xButton, True, nullptr, 0,
                                                            CurrentTime);
        });
        X11Extensions::get().XCloseDevice(display, device);
        held->second.replayed = true;
        if (at != now)
            X11Extensions::get().XTestFakeMotionEvent(display, -1, now.x(), now.y(), CurrentTime); // the drag
        return;
    }
    // No other held-back press of ours holds the grab now (mustWait); ours would take the press back.
    XUngrabPointer(display, CurrentTime);
    noteHeld(xButton, true);
    replays_.recordPosted(xButton, true); // a frozen grab of ours replays it to the application, unasked
    const bool comesBack = pressComesBack(xButton);
    pressForApplication(
        xButton, [&] { X11Extensions::get().XTestFakeButtonEvent(display, xButton, True, CurrentTime); });
    // What follows waits until our grab has replayed it: the server gives events it queued behind
    // the freeze the pointer's position at the time it delivers them, not where they were made.
    {
        std::lock_guard lock(mutex_);
        if (comesBack) {
            awaitedPress_ = xButton;
            awaitedBy_ = std::chrono::steady_clock::now() + x11ReplayReturnBound;
        }
        if (letGo) { // a click, then, made before anything queued after it
            MouseEvent up = replay.event;
            up.type = mouseEventType(monitorButtonOf(up), ButtonPhase::up);
            replayQueue_.push_front({up, replay.upsHeard});
        }
    }
    if (at != now) { // back once its release is made where it was pressed
        returnTo_ = now;
        returnBy_ = std::chrono::steady_clock::now() + x11ReplayReturnBound;
    }
}

void X11ButtonTap::replayRelease(unsigned xButton) {
    X11Extensions::get().XTestFakeButtonEvent(display_.get(), xButton, False, CurrentTime);
    XFlush(display_.get());
    noteHeld(xButton, false); // made, not only asked for
    putPointerBack();
}

void X11ButtonTap::putPointerBack() {
    if (!returnTo_) return;
    X11Extensions::get().XTestFakeMotionEvent(display_.get(), -1, returnTo_->x(), returnTo_->y(),
                                              CurrentTime);
    XFlush(display_.get());
    returnTo_.reset();
}

std::optional<TapDisposition> X11ButtonTap::askMainThread(const MouseEvent& event) {
    auto pending = std::make_shared<PendingAnswer>();
    postToMain([this, pending, callback = callback_, alive = alive_, event] {
        {
            std::lock_guard lock(pending->mutex);
            if (pending->abandoned || !*alive) return; // the press was replayed already
            pending->claimed = true;
        }
        const TapDisposition answer = (*callback)(event);
        bool late = false;
        {
            std::lock_guard lock(pending->mutex);
            pending->answer = answer;
            late = pending->late;
            pending->answered.notify_one();
        }
        // Kept back while this answer was under way: a press that should have passed is given back.
        if (late && answer == TapDisposition::pass && *alive) replay(event);
    });
    std::unique_lock lock(pending->mutex);
    pending->answered.wait_for(lock, answerBound_, [&] { return pending->answer.has_value() || stop_; });
    if (pending->answer) return pending->answer;
    if (pending->claimed && !stop_) {
        // Being answered (its action may be under way): kept, so the pointer thaws; see above.
        pending->late = true;
        return TapDisposition::swallow;
    }
    pending->abandoned = true;
    return std::nullopt;
}

void X11ButtonTap::handleWheelPress(unsigned xButton, unsigned long time) {
    // Only a held press's grab brings the wheel here; a frozen pointer would be a grab of the wheel's own.
    XAllowEvents(display_.get(), AsyncPointer, time);
    const bool own = replays_.consumeIfOwn(xButton, true);
    unsigned out = xButton;
    if (!own && enabled_ && !stop_) {
        // A step the main thread does not answer in time passes: latency, never a lost notch.
        const auto answer = askWheel(x11WheelStep(xButton, eventTime(time)));
        switch (answer.value_or(WheelStepDisposition::pass)) {
        case WheelStepDisposition::pass:
            break;
        case WheelStepDisposition::swallow:
            XFlush(display_.get());
            return;
        case WheelStepDisposition::scrollLeft:
            out = 6;
            break;
        case WheelStepDisposition::scrollRight:
            out = 7;
            break;
        }
    }
    forwardWheel(out);
}

bool X11ButtonTap::holdsPointerGrab() const {
    return std::any_of(held_.begin(), held_.end(), [](const auto& entry) {
        return entry.second.swallowed && !entry.second.own && !entry.second.replayed;
    });
}

void X11ButtonTap::forwardWheel(unsigned xButton) {
    Display* display = display_.get();
    struct Holder {
        unsigned xButton;
        int device;
        XDevice* handle;
    };
    std::vector<Holder> holders;
    bool stuck = false; // a held press that cannot be let go of on its device
    for (const auto& [button, held] : held_) {
        if (!held.swallowed || held.own || held.replayed) continue;
        if (held.device < 0) {
            stuck = true;
            continue;
        }
        // Let go already (its release not read yet): pressing it again would leave it down.
        if (!deviceHolds(held.device, button)) continue;
        X11ErrorTrap trap(display);
        XDevice* handle = X11Extensions::get().XOpenDevice(display, XID(held.device));
        if (!trap.sync().empty() || !handle) {
            stuck = true;
            continue;
        }
        holders.push_back({button, held.device, handle});
    }
    if (stuck) { // the application would keep the pointer, and get the held press's release
        for (const Holder& holder : holders)
            X11Extensions::get().XCloseDevice(display, holder.handle);
        logWarning(QStringLiteral("x11_wheel_not_forwarded button=%1 reason=held_press_device_unknown")
                       .arg(xButton));
        return;
    }
    // No other client's request (an XTest click) comes in between and takes the pointer.
    XGrabServer(display);
    for (const Holder& holder : holders) {
        ownDeviceReleases_.insert({holder.device, holder.xButton});
        X11Extensions::get().XTestFakeDeviceButtonEvent(display, holder.handle, holder.xButton, False,
                                                        nullptr, 0, CurrentTime);
    }
    XUngrabPointer(display, CurrentTime);
    X11Extensions::get().XTestFakeButtonEvent(display, xButton, True, CurrentTime);
    X11Extensions::get().XTestFakeButtonEvent(display, xButton, False, CurrentTime);
    wheelGrab_ = false;
    if (holdsPointerGrab()) {
        wheelGrab_ =
            XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask | ButtonReleaseMask,
                         GrabModeAsync, GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
        if (!wheelGrab_) logWarning(QStringLiteral("x11_wheel_regrab_failed button=%1").arg(xButton));
    }
    for (const Holder& holder : holders) {
        ownDevicePresses_.insert({holder.device, holder.xButton});
        replays_.recordPosted(holder.xButton, true); // comes back to our grab as ours
        X11Extensions::get().XTestFakeDeviceButtonEvent(display, holder.handle, holder.xButton, True, nullptr,
                                                        0, CurrentTime);
        X11Extensions::get().XCloseDevice(display, holder.handle);
    }
    XUngrabServer(display);
    XFlush(display);
}

void X11ButtonTap::letGoOfWheelGrab() {
    if (!wheelGrab_ || holdsPointerGrab()) return;
    XUngrabPointer(display_.get(), CurrentTime);
    XFlush(display_.get());
    wheelGrab_ = false;
}

std::optional<WheelStepDisposition> X11ButtonTap::askWheel(const WheelStep& step) {
    auto pending = std::make_shared<PendingWheelAnswer>();
    postToMain([pending, handler = wheelHandler_, alive = alive_, step] {
        {
            std::lock_guard lock(pending->mutex);
            if (pending->abandoned || !*alive) return;
        }
        const auto answer = *handler ? (*handler)(step) : WheelStepDisposition::pass;
        std::lock_guard lock(pending->mutex);
        pending->answer = answer;
        pending->answered.notify_one();
    });
    std::unique_lock lock(pending->mutex);
    if (!pending->answered.wait_for(lock, answerBound_, [&] { return pending->answer.has_value() || stop_; }))
        pending->abandoned = true;
    return pending->answer;
}

void X11ButtonTap::deliverLater(const MouseEvent& event) {
    postToMain([callback = callback_, alive = alive_, event] {
        if (*alive) (*callback)(event);
    });
}

void X11ButtonTap::deliverHeldUp(unsigned xButton, const MouseEvent& event) {
    ++upsRead_[xButton];
    postToMain([callback = callback_, alive = alive_, heard = heardUps_, xButton, event] {
        {
            std::lock_guard lock(heard->mutex);
            ++heard->count[xButton];
        }
        if (*alive) (*callback)(event);
    });
}

} // namespace velmora
