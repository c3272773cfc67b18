/*
 * Writes wheel movement to a virtual pointer, one frame per postWheel() call. Each axis sends its
 * exact amount in 120ths of a notch and, through takeNotches(), whole notches as they fill up. The
 * mutex guards the device, both remainders and the reused frame buffer.
 */
#include "platform/linux/UinputScrollDevice.h"

#include "core/AppLog.h"

namespace velmora {

bool UinputScrollDevice::prepare() {
    std::lock_guard lock(mutex_);
    if (device_) return true;
    // A failed creation is final for this object.
    if (failed_) return false;
    UinputDevice::Setup setup;
    setup.name = "Velmora virtual scroll";
    setup.product = 3;
    // Pointer buttons and motion (never sent) make the desktop treat it as a mouse and read its wheel.
    setup.keys = {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE};
    setup.relativeAxes = {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL, REL_WHEEL_HI_RES, REL_HWHEEL_HI_RES};
    QString error;
    device_ = UinputDevice::create(files_, setup, &error);
    if (!device_) {
        failed_ = true; // said once; every later post reports failure
        logError(QStringLiteral("uinput_scroll_device_failed reason=%1").arg(error));
        return false;
    }
    return true;
}

int UinputScrollDevice::takeNotches(int& accumulated, int amount) {
    if (amount == 0) return 0;
    if ((accumulated > 0 && amount < 0) || (accumulated < 0 && amount > 0)) accumulated = 0;
    accumulated += amount;
    // Two calls of 80 give 0 and then 160 / 120 = 1, leaving 40. A following -30 drops the 40 and
    // starts again from -30.
    const int notches = accumulated / 120; // toward zero
    accumulated -= notches * 120;
    return notches;
}

bool UinputScrollDevice::postWheel(int vertical120, int horizontal120) {
    if (!prepare()) return false;
    if (vertical120 == 0 && horizontal120 == 0) return true;
    // Taken only after prepare() has returned, because prepare() locks the same non-recursive
    // mutex.
    std::lock_guard lock(mutex_);
    // At most two records per axis and the SYN_REPORT, which are the five that frame_ holds.
    std::size_t count = 0;
    if (vertical120) {
        frame_[count++] = inputEvent(EV_REL, REL_WHEEL_HI_RES, vertical120);
        if (const int notches = takeNotches(accumulatedY_, vertical120))
            frame_[count++] = inputEvent(EV_REL, REL_WHEEL, notches);
    }
    if (horizontal120) {
        frame_[count++] = inputEvent(EV_REL, REL_HWHEEL_HI_RES, horizontal120);
        if (const int notches = takeNotches(accumulatedX_, horizontal120))
            frame_[count++] = inputEvent(EV_REL, REL_HWHEEL, notches);
    }
    frame_[count++] = inputEvent(EV_SYN, SYN_REPORT, 0);
    return device_->send(frame_.data(), count);
}

} // namespace velmora
