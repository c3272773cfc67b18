#pragma once

#include "platform/DeviceFiles.h"
#include "platform/MouseEventTap.h"
#include "platform/linux/EvdevButtonRelay.h"
#include "platform/linux/EvdevCloneLoss.h"
#include "platform/linux/EvdevMotionSettings.h"
#include "platform/linux/EvdevMouseDirectory.h"
#include "platform/linux/EvdevPointer.h"
#include "platform/linux/MultiClickSeries.h"
#include "platform/linux/RawButtonRelayFilter.h"
#include "platform/linux/UinputDevice.h"
#include "platform/linux/X11ModifierFlags.h"

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

// The active button tap of the evdev road. Its reader thread grabs every mouse event node of the
// directory (EVIOCGRAB), follows hot plug, and re-emits each frame through a uinput clone of the
// mouse, minus what the monitor swallowed. Only presses of intercepted buttons, their releases and
// wheel steps while they are held wait for the main thread's answer, at most `answerBound`, and the tap
// goes on: a press still unanswered then is kept back (its action may run) and given back to the clone
// if the answer, when it comes, is to pass it; a release or wheel step not taken up by then passes
// (the main thread hears of a release later). Presses of mapped clicks (swallowsAtOnce) are swallowed
// without a question and told afterwards: a slow main thread delays their action. Motion and every other
// event are re-emitted at once; drags reach the monitor coalesced, after the motion was re-emitted.
// Button transitions go to the relay as RawButtonRelayFilter says: a click of a button nothing maps
// wakes no other thread. A mouse that goes away leaves no button down on its clone. Motion goes out
// scaled by the mouse's pointer speed (fractions of a count carried to the next report); the pointer
// position and drags count it in 1000 counts-per-inch units of the unscaled motion (see EvdevMotionSettings).
class EvdevButtonTap final : public MouseEventTap {
public:
    using Callback = std::function<TapDisposition(const MouseEvent&)>;
    using WheelHandler = std::function<WheelStepDisposition(const WheelStep&)>;
    static constexpr std::chrono::milliseconds defaultAnswerBound{400}; // the X11 tap's bound
    // How long buttons nobody asks about may wait for the relay to the main thread.
    static constexpr std::chrono::milliseconds kRelayDelay{10};

    EvdevButtonTap(Callback callback, DeviceFiles& files, EvdevMouseDirectory& directory,
                   std::shared_ptr<EvdevPointer> pointer, std::chrono::milliseconds answerBound,
                   EvdevButtonRelay& relay = EvdevButtonRelay::shared(),
                   EvdevMotionSettings& motion = EvdevMotionSettings::shared());
    ~EvdevButtonTap() override;

    bool attach() override;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    void setInterceptedButtons(const InterceptedButtons& buttons) override;
    void setWheelStepHandler(WheelHandler handler) override;
    // Where a press's modifier flags come from; set before attach(). Null: presses carry none.
    void setModifierFlags(ModifierFlagsReader reader) { modifierFlags_ = std::move(reader); }

    // Ends the reader's wait for the main thread's answer (set while it waits).
    struct PendingWake {
        std::mutex mutex;
        std::function<void()> wake;
    };

    // A held-back press (or its release) emitted on the clone of the mouse it came from.
    void replay(std::int16_t button, bool down);
    // Event nodes grabbed right now (for tests and the log).
    std::size_t grabbedCount() const;

private:
    struct HeldPress {
        std::int16_t button;
        bool swallowed;
        bool swallowedHere; // without asking (a mapped click)
        bool answerLate;    // kept back at the bound, for the main thread's answer to decide
    };
    struct Mouse {
        EvdevMouseNode node;
        int fd = -1;
        std::unique_ptr<UinputDevice> clone;
        std::atomic<std::uint64_t> cloneDown{0}; // BTN_MISC + n, as last emitted on the clone
        std::uint64_t physicalDown = 0;          // the same, as the mouse holds them (under mutex_)
        std::array<input_event, 64> frame{};
        std::size_t frameSize = 0;
        bool dropping = false; // after SYN_DROPPED, until the next SYN_REPORT
        bool frameCut = false; // more events came than the frame holds
        EvdevCloneLoss loss{QString()};
        bool monotonicTimes = false; // the node stamps events on the monotonic clock (else wall time)
        std::map<std::uint16_t, HeldPress> held;
        WheelStepDisposition lastWheel = WheelStepDisposition::pass;
        bool gone = false;
        // Motion, as last read from the settings.
        std::uint64_t motionGeneration = 0;
        double speed = 1.0;
        double unitsPerCount = 1.0; // pointer units per count of this mouse
        double carryX = 0, carryY = 0;
    };

    void run();
    void wake();
    void syncMice();
    std::unique_ptr<Mouse> openMouse(const EvdevMouseNode& node);
    void closeMouse(Mouse& mouse, bool unplugged);
    void readMouse(Mouse& mouse);
    void holdForRelay(const EvdevRawButton& button);
    // How long the poll may wait before the held buttons are due (-1: none held).
    int relayWaitMs() const;
    void relayHeldButtons();
    void handleFrame(Mouse& mouse);
    void resyncButtons(Mouse& mouse);
    bool keepButton(Mouse& mouse, const input_event& event);
    void applyWheel(Mouse& mouse, std::size_t count);
    // Sends the frame on the clone; a frame that does not go out counts as lost.
    bool emitFrame(Mouse& mouse, std::size_t count);
    void noteLoss(Mouse& mouse, EvdevCloneLoss::Cause cause);
    static void tell(const std::optional<QString>& lossLine);
    void refreshMotion(Mouse& mouse);
    // The motion record as it goes out at the mouse's speed; EV_MAX (dropped) when it rounds to nothing.
    static void scaleMotion(input_event& event, double speed, double& carry);
    void noteMotion(Mouse& mouse, int dx, int dy);
    // `late`: set when the answer did not come within the bound (a press is then kept back).
    std::optional<TapDisposition> ask(const MouseEvent& event, bool* late = nullptr);
    std::optional<WheelStepDisposition> askWheel(const WheelStep& step);
    void deliverLater(const MouseEvent& event);
    // `time`: when it happened; the moment of the call when not given.
    MouseEvent eventFor(MouseEventType type, std::int16_t button, std::optional<double> time = {}) const;
    static double kernelTime(const Mouse& mouse, const input_event& event);

    std::shared_ptr<Callback> callback_;
    std::shared_ptr<WheelHandler> wheelHandler_;
    std::shared_ptr<std::atomic<bool>> alive_;
    DeviceFiles& files_;
    EvdevMouseDirectory& directory_;
    std::shared_ptr<EvdevPointer> pointer_;
    std::chrono::milliseconds answerBound_;
    EvdevButtonRelay& relay_;
    EvdevMotionSettings& motion_;
    ModifierFlagsReader modifierFlags_;

    std::atomic<bool> enabled_{true};
    std::atomic<bool> stop_{false};
    std::atomic<bool> rescan_{true};
    PendingWake pendingWake_;
    int hotplugToken_ = 0;
    int wakePipe_[2] = {-1, -1};
    std::thread thread_;

    mutable std::mutex mutex_; // the intercepted set, the mice list (reader adds and removes), replays
    InterceptedButtons wanted_;
    std::vector<std::unique_ptr<Mouse>> mice_;
    std::map<std::int16_t, std::string> pressOrigin_; // monitor button -> devnode of its last press

    // Reader thread only.
    std::array<input_event, 64> out_{};
    std::vector<EvdevRawButton> relayLater_; // buttons nobody asks about, oldest first
    std::chrono::steady_clock::time_point relayLaterSince_;
    std::vector<DevicePollEntry> pollEntries_;
    std::atomic<bool> dragPosted_{false};
    std::atomic<std::int16_t> dragButton_{-1};
    MultiClickSeries clicks_;
    std::atomic<std::int64_t> clickCount_{0};
    RawButtonRelayFilter<std::pair<std::string, std::int16_t>> relayFilter_; // (node, button)
};

} // namespace velmora
