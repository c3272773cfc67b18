#pragma once

#include "platform/MouseEventTap.h"
#include "platform/linux/MultiClickSeries.h"
#include "platform/linux/RawButtonRelayFilter.h"
#include "platform/linux/X11ButtonTapClock.h"
#include "platform/linux/X11Connection.h"

#include <QPoint>

#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace velmora {

class HeldInputLedger;
class X11OwnEventLedger;
class X11ButtonTap;

// Where X11MouseEventTaps sends replayed presses: the live button tap, which performs them on its thread
// and notes what XTest holds down in the ledger once it is made.
struct X11ButtonTapLink {
    std::mutex mutex;
    X11ButtonTap* tap = nullptr;
    std::shared_ptr<HeldInputLedger> heldLedger;
};

// The active button tap: passive grabs on the root window (pointer frozen on press) for the buttons
// the monitor intercepts, every modifier combination included. A dedicated thread with its own
// connection asks the main thread for each press and waits at most `answerBound`: a pass replays the
// press to the application, a swallow keeps it; a question the main thread has not taken up in time is
// dropped and the press replayed, so the pointer never stays frozen and the press has one outcome (the
// main thread never hears of it); one being answered keeps the press, and a late pass gives it back. A
// press of a mapped click (InterceptedButtons::swallowsAtOnce) is
// swallowed at once and reported afterwards: a slow main thread runs its action late. A button with only
// such presses is grabbed for their modifier states alone and without freezing the pointer (see
// ButtonGrab): a starved tap then holds back no other click. Drags and the release
// of a press whose down was delivered come from XInput2 raw events, whatever happened to the grab; raw
// motion is selected only while a held press needs drags, so moving the pointer with nothing held costs
// the program nothing. Raw buttons are selected only while something needs them (see needsRawButtons):
// with nothing held, no series open and only grabs that do not freeze, a click of a button nothing maps
// wakes no thread of the program. A press read without its raw press has its device and whether it is
// still down read back from the server (catchUpPress), and held presses let go of while raw buttons
// were not read are released when they are again (readBackHeld). The raw
// presses and releases of a device (ours excepted) also go out through X11RawButtonRelay: those of the
// buttons intercepted or held, and all of them while the program needs every button (see
// RawButtonRelayFilter).
// Events carry the server's time of the press (see X11ButtonTapClock), not the time they were read.
//
// While the pointer is frozen the server holds back core events but not raw ones, so a press's raw
// release can come before its core press: it is kept and delivered after that press. Any release is
// delivered only after the core presses still to come of presses made before it, in the user's order.
// What the X server does with presses queued across overlapping freezes: replaying a press thaws
// the pointer and the queued core events are processed at once; a queued press of another grabbed
// button activates its grab and freezes the pointer again before the replay has been delivered.
// Xvfb 21.1 was seen to drop events queued behind such a second freeze (a press and a release of a
// double click, with any client answering 150 ms late), so the answers must come fast: the thread
// runs at a raised priority where allowed, buttons nobody handles are never grabbed, and a press whose
// modifiers no handler of its button uses (InterceptedButtons::asksAbout) is replayed at once, without
// asking the main thread: a second freeze right behind a replay is then as short as the first.
//
// Replays of held-back presses are made here too, on the connection that holds the grab. An XTest press
// would go to our own active grab, so the grab is let go first; the press is made where it was held
// back and the pointer is put back where it is now. A press whose button is still held (it is given
// back on its first drag) cannot be pressed again through XTest: the server's pointer already has that
// button down and drops the press. Its device is made to release and press it again instead, through
// XTest on that device: the release ends our grab, the press reaches the application (our grab replays
// it), and the drag and the user's own release follow there. If the user let go before that (the device
// shows the button up, or its release was read before the owner heard it), the press is given back as
// a click: nobody would release it otherwise. An XTest press waits while another swallowed press of
// ours holds the grab: letting go of it would send that press's drag and release to the application.
// Replays still queued when the tap stops are made before its grabs are let go.
//
// The wheel (X buttons 4 to 7) is never grabbed passively, but a swallowed press holds our grab, and
// every wheel click made meanwhile comes to us: it is offered to the wheel-step handler (hold-and-wheel
// gestures) and whatever passes, or turns sideways, is made again for the application (see
// forwardWheel). Our own notches (the ledger) pass without asking.
class X11ButtonTap final : public MouseEventTap {
public:
    using Callback = std::function<TapDisposition(const MouseEvent&)>;
    static constexpr std::chrono::milliseconds defaultAnswerBound{400};

    X11ButtonTap(Callback callback, X11OwnEventLedger& replays, std::chrono::milliseconds answerBound,
                 const QByteArray& displayName = {});
    ~X11ButtonTap() override;

    bool attach() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return enabled_; }
    void setInterceptedButtons(const InterceptedButtons& buttons) override;
    void setWheelStepHandler(std::function<WheelStepDisposition(const WheelStep&)> handler) override;

    // Has the tap's thread post a replayed press or release (any thread); false when it does not run.
    bool replay(const MouseEvent& event);
    void linkReplays(std::shared_ptr<X11ButtonTapLink> link);

    // The X buttons grabbed right now (read from the tap thread's last reconcile), for tests.
    std::set<unsigned> grabbedButtons() const;
    // Raw motion is selected on the tap's connection (only while a held press needs drags), for tests.
    bool readsMotion() const { return readsMotion_; }
    // Raw buttons are selected on the tap's connection (only while something needs them), for tests.
    bool readsButtons() const { return readsButtons_; }

private:
    bool isGrabbed(unsigned xButton) const {
        std::lock_guard lock(mutex_);
        return grabs_.contains(xButton);
    }
    // How a button is grabbed: every press, freezing the pointer until it is decided, or (a button whose
    // every handled press is swallowed at once) only the modifier states of those presses, without a
    // freeze: nothing queues behind it, and presses with other modifiers never come here. The latter is
    // an XInput2 grab, whose press names its device: raw buttons need not be read for it.
    struct ButtonGrab {
        bool freezes = true;
        std::vector<unsigned> states; // when it does not freeze
        bool operator==(const ButtonGrab&) const = default;
    };
    std::map<unsigned, ButtonGrab> grabsFor(const InterceptedButtons& wanted) const;
    // False when a modifier state of it was refused (another client has it).
    bool grabButton(unsigned xButton, const ButtonGrab& grab);
    void ungrabButton(unsigned xButton, const ButtonGrab& grab);
    // A core press of the button comes back to this thread: grabbed, and frozen until we answer.
    bool pressComesBack(unsigned xButton) const {
        std::lock_guard lock(mutex_);
        const auto grab = grabs_.find(xButton);
        return grab != grabs_.end() && grab->second.freezes;
    }
    // Makes a press of ours for the application: a grab that would swallow it is lifted meanwhile.
    void pressForApplication(unsigned xButton, const std::function<void()>& press);
    struct Held {
        std::int16_t button;
        bool own;               // our replayed press: never delivered
        int device = -1;        // the XInput2 device that pressed it, when known
        bool replayed = false;  // pressed again on its device for the application: holds no grab of ours
        bool swallowed = false; // the press keeps our pointer grab until its release
        QPoint at;              // where it was pressed
    };
    struct QueuedReplay {
        MouseEvent event;
        std::uint64_t upsHeard = 0; // ups of held presses of its button the owner had heard when asking
    };
    // Ups of held presses delivered to the owner, per X button; shared with the queued main-thread jobs.
    struct HeardUps {
        std::mutex mutex;
        std::map<unsigned, std::uint64_t> count;
    };

    void run();
    void wake();
    // Grabs what is wanted and lets go of the rest; false while a wanted button is refused.
    bool reconcileGrabs();
    void handleEvent(XEvent* event);
    // `source`: the slave that pressed it, when the event says (an XInput2 grab's press).
    void handlePress(unsigned xButton, unsigned state, int x, int y, unsigned long time,
                     std::optional<int> source = std::nullopt);
    void handleWheelPress(unsigned xButton, unsigned long time);
    // Clicks the wheel button for the application. While a press of the user's holds our grab, the
    // click would come back to it, and an application that got it would keep the pointer until every
    // button is up: the held buttons are let go on their devices, the grab ended, the wheel clicked,
    // the pointer grabbed again and the buttons pressed again, all in one go (see ownDeviceReleases_).
    void forwardWheel(unsigned xButton);
    // A held press of the user's still has our pointer grab.
    bool holdsPointerGrab() const;
    // Our own pointer grab (taken again by forwardWheel) ends with the last press that held it.
    void letGoOfWheelGrab();
    std::optional<WheelStepDisposition> askWheel(const WheelStep& step);
    // True when the transition belongs to one of our replays.
    bool relayRawButton(int deviceId, unsigned xButton, bool down, double time);
    // The owner intercepts the button, or a press of it is held here.
    bool intercepts(unsigned xButton) const;
    void handleRawRelease(unsigned xButton, double at, bool own);
    // The buttons each slave pointer holds down now, as the server has them (one round trip).
    using ButtonsDown = std::map<int, std::set<unsigned>>;
    ButtonsDown slaveButtonsDown();
    // A press read without its raw press: its device from the read-back, and `releasedAt` set when
    // it was let go already; the relay hears of it as if its raw events had come.
    void catchUpPress(unsigned xButton, unsigned long time, std::optional<int> device,
                      std::optional<double>& releasedAt);
    // When the button was let go, as the release of our XInput2 grab read so far says (the server
    // sent it while the grab was active, before any reply that follows).
    std::optional<double> queuedGrabRelease(unsigned xButton);
    // Raw buttons selected again: held presses and carried downs let go meanwhile are released now.
    void readBackHeld();
    // Raw buttons are needed: a held press, a click series that can go on, a replay under way, a
    // freezing grab (a raw release may come before its core press) or RawButtonDemand.
    bool needsRawButtons() const;
    void raisePriority();
    void handleRawMotion(unsigned long serverTime);
    // The held press a drag is reported for; null when none.
    const Held* draggedPress() const;
    bool pressNeedsMotion() const;
    // Selects raw motion while a held press needs drags, and raw buttons while needsRawButtons, and lets
    // go of them after.
    void syncSelection();
    // Stopping: makes them all, waiting no longer than the bound for a press behind our grab.
    void performReplays(bool stopping = false);
    // Made later (kept queued) while another held-back press of ours holds the grab.
    bool mustWait(const QueuedReplay& replay) const;
    void replayPress(unsigned xButton, const QueuedReplay& replay);
    void replayRelease(unsigned xButton);
    // The user's device still has the button down (false when it cannot be read).
    bool deviceHolds(int device, unsigned xButton);
    void noteHeld(unsigned xButton, bool down);
    void putPointerBack();
    struct Pointer {
        QPoint at;
        unsigned state = 0;
    };
    Pointer pointer();
    std::optional<TapDisposition> askMainThread(const MouseEvent& event);
    void deliverLater(const MouseEvent& event);
    // The up of a held press: counted when read here and when the owner hears it.
    void deliverHeldUp(unsigned xButton, const MouseEvent& event);
    MouseEvent eventAt(MouseEventType type, std::int16_t button, int x, int y, unsigned state, double time);
    double eventTime(unsigned long serverTime);

    std::shared_ptr<Callback> callback_; // shared with queued main-thread jobs
    // Set and called on the main thread only; shared with the queued questions.
    std::shared_ptr<std::function<WheelStepDisposition(const WheelStep&)>> wheelHandler_ =
        std::make_shared<std::function<WheelStepDisposition(const WheelStep&)>>();
    std::shared_ptr<std::atomic<bool>> alive_;
    X11OwnEventLedger& replays_;
    std::chrono::milliseconds answerBound_;
    QByteArray displayName_;

    std::atomic<bool> enabled_{true};
    std::atomic<bool> readsMotion_{false};  // written by the tap thread
    std::atomic<bool> readsButtons_{false}; // written by the tap thread
    std::uint64_t demandWatch_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    InterceptedButtons wanted_;
    std::map<unsigned, ButtonGrab> grabs_;
    std::set<unsigned> refused_; // tap thread only
    std::deque<QueuedReplay> replayQueue_;
    std::shared_ptr<HeardUps> heardUps_ = std::make_shared<HeardUps>();
    std::shared_ptr<X11ButtonTapLink> link_;
    static constexpr int grabRetryMs = 250;
    int wakePipe_[2] = {-1, -1};
    std::thread thread_;

    // Tap thread only.
    X11DisplayPtr display_;
    X11ModifierMasks masks_;
    int xiOpcode_ = 0;
    unsigned pointerButtons_ = 3;
    std::map<unsigned, Held> held_;
    std::multiset<unsigned> liftedPresses_;            // X buttons of our presses made with their grab lifted
    std::set<std::pair<int, unsigned>> ownRawPresses_; // (device, X button) of our replays still down
    X11ButtonTapClock clock_;
    bool freezingGrabs_ = false;
    // Until when a click series can go on (another button's press would end it).
    std::chrono::steady_clock::time_point seriesOpenUntil_{};
    // Buttons whose release was read back while raw buttons were selected again: their raw release,
    // if the server sent one, is not told to the relay twice. A held press made since is still ended by
    // it (handleRawRelease ignores the release of a press it ended already).
    std::set<unsigned> gapUps_;
    std::map<unsigned, unsigned long> rawPressTime_; // X button -> server time of its last raw press
    std::map<unsigned, int> rawPressDevice_;         // X button -> device of its last raw press
    std::map<unsigned, std::uint64_t> upsRead_;      // X button -> ups of held presses read (cf. HeardUps)
    // (device, X button) of the raw release and press we make on a device for a replay over a held press.
    // One entry per transition made: forwarded wheel clicks can make several before any is read.
    std::multiset<std::pair<int, unsigned>> ownDeviceReleases_, ownDevicePresses_;
    // Where the pointer goes back to once a replayed click is done, and when at the latest.
    std::optional<QPoint> returnTo_;
    std::chrono::steady_clock::time_point returnBy_;
    // Our replayed press of this X button, still frozen behind our grab: later replays wait for it.
    std::optional<unsigned> awaitedPress_;
    std::chrono::steady_clock::time_point awaitedBy_;
    // Raw releases read before their core press: (X button, server time of the press) -> release time.
    std::map<std::pair<unsigned, unsigned long>, double> earlyReleases_;
    // Raw presses of grabbed buttons whose core press is still to come (queued behind a frozen
    // pointer): (X button, server time) -> when. An early release is told only after them, in the
    // order the user made them (hold one button, click another, let go: all read in one burst).
    std::map<std::pair<unsigned, unsigned long>, double> awaitedCorePresses_;
    struct EarlyUp {
        MouseEvent up;
        std::optional<unsigned> heldButton; // the up of a held press (X button): deliverHeldUp
        std::chrono::steady_clock::time_point keptSince;
    };
    std::vector<EarlyUp> earlyUps_;
    void flushEarlyUps();
    bool wheelGrab_ = false; // forwardWheel took the pointer grab: no release ends it by itself
    MultiClickSeries clicks_;
    std::int64_t clickCount_ = 0;
    RawButtonRelayFilter<std::pair<int, unsigned>> relayFilter_; // (device, X button)
};

} // namespace velmora
