/*
 * Turns wheel amounts in 120ths of a notch into X button clicks sent through XTest. postWheel adds
 * each amount to a remainder kept per axis, clicks once for every whole notch and then syncs the
 * connection, all under the mutex. A call turned away by the availability check leaves the
 * remainders as they were.
 */
#include "platform/linux/XTestScrollEventPoster.h"

#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/X11SharedDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/linux/X11Extensions.h"

#include <cstdlib>

namespace velmora {

namespace {

int xtestScrollNotches(int& accumulated, int amount) {
    if ((accumulated > 0 && amount < 0) || (accumulated < 0 && amount > 0)) accumulated = 0;
    accumulated += amount;
    // Division truncates toward zero, so the rest keeps its sign: 50 and then 100 give one notch
    // and leave 30; a following -40 drops that 30 and starts again at -40.
    const int notches = accumulated / 120;
    accumulated -= notches * 120;
    return notches;
}

} // namespace

XTestScrollEventPoster::XTestScrollEventPoster(std::shared_ptr<X11OwnEventLedger> ownButtons)
    : ownButtons_(std::move(ownButtons)) {
    const auto probe = X11SharedDisplay::acquire();
    available_ = probe && x11HasXTest(probe->get());
}

XTestScrollEventPoster::~XTestScrollEventPoster() = default;

bool XTestScrollEventPoster::postWheel(int vertical120, int horizontal120) {
    std::lock_guard lock(mutex_);
    if (!available_ || !display_.get()) return false;
    const int notchesY = xtestScrollNotches(accumulatedY_, vertical120);
    const int notchesX = xtestScrollNotches(accumulatedX_, horizontal120);
    bool ok = true;
    if (notchesY) ok = click(notchesY > 0 ? 4 : 5, std::abs(notchesY)) && ok;
    if (notchesX) ok = click(notchesX > 0 ? 7 : 6, std::abs(notchesX)) && ok;
    // Taken by the server before this returns: a key posted next on another connection (Control let go
    // after a zoom step) must not overtake the wheel.
    XSync(display_.get(), False);
    return ok;
}

bool XTestScrollEventPoster::click(unsigned button, int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        // Recorded before it is sent, so the entry is there by the time the press comes back as an
        // event.
        if (ownButtons_) ownButtons_->recordPosted(button, true);
        ok = X11Extensions::get().XTestFakeButtonEvent(display_.get(), button, True, CurrentTime) && ok;
        ok = X11Extensions::get().XTestFakeButtonEvent(display_.get(), button, False, CurrentTime) && ok;
    }
    return ok;
}

} // namespace velmora
