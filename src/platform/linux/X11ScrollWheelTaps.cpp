/*
 * Takes the wheel's tilt clicks from the X server, asks a callback about them and clicks again
 * what it passes. The setters and attach() end in reconcile(), which compares the wanted state
 * with grabbed_ and opens the connection when a grab is first needed. From then on the notifier
 * calls processPendingEvents(), which leads through handleTilt() to click(). Since the grab keeps
 * tilts from the applications, every tilt meant for them has to be made anew with XTest.
 */
#include "platform/linux/X11ScrollWheelTaps.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "platform/linux/X11MouseButtons.h"
#include "platform/linux/X11OwnEventLedger.h"
#include "platform/linux/X11SharedDisplay.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

constexpr unsigned x11TiltLeft = 6, x11TiltRight = 7;

} // namespace

X11ScrollWheelTap::X11ScrollWheelTap(ScrollWheelTaps::Callback callback,
                                     std::shared_ptr<X11OwnEventLedger> ownButtons,
                                     const QByteArray& displayName)
    : callback_(std::move(callback)), ownButtons_(std::move(ownButtons)), displayName_(displayName) {}

X11ScrollWheelTap::~X11ScrollWheelTap() {
    if (!display_) return;
    // The notifier goes before the connection whose socket it watches; the grab is then given back
    // while the connection is still open.
    notifier_.reset();
    if (grabbed_) grabTilt(false);
    XSync(display_.get(), False);
}

bool X11ScrollWheelTap::attach() {
    if (attached_) return true;
    if (!QCoreApplication::instance()) return false;
    // The shared connection serves only to check for XTest, which click() depends on. The tap's
    // own connection waits for connect().
    const auto probe = X11SharedDisplay::acquire(displayName_);
    if (!probe) return false;
    if (!x11HasXTest(probe->get())) {
        logError(QStringLiteral("x11_scroll_tap_failed reason=no_xtest"));
        return false;
    }
    attached_ = true;
    reconcile();
    return true;
}

bool X11ScrollWheelTap::connect() {
    if (display_) return true;
    display_ = openX11Display(displayName_);
    if (!display_) {
        logError(QStringLiteral("x11_scroll_tap_failed reason=no_display: wheel-tilt mappings do not fire"));
        return false;
    }
    masks_ = readModifierMasks(display_.get());
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display_.get()), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { processPendingEvents(); });
    return true;
}

void X11ScrollWheelTap::setEnabled(bool enabled) {
    enabled_ = enabled;
    reconcile();
}

void X11ScrollWheelTap::setTiltWanted(bool wanted) {
    wanted_ = wanted;
    reconcile();
}

void X11ScrollWheelTap::reconcile() {
    if (!attached_) return;
    const bool target = enabled_ && wanted_;
    // Nothing is sent when the state already fits. A failed connection or a refused grab leaves
    // grabbed_ false, so the next setter call tries again.
    if (target == grabbed_) return;
    if (target && !connect()) return;
    grabTilt(target);
}

void X11ScrollWheelTap::grabTilt(bool grab) {
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    // XGrabButton does not report a refusal itself: it arrives later as an X error, which the trap
    // collects at sync().
    X11ErrorTrap trap(display);
    for (unsigned button : {x11TiltLeft, x11TiltRight}) {
        if (!grab) {
            XUngrabButton(display, button, AnyModifier, root);
            continue;
        }
        XGrabButton(display, button, AnyModifier, root, False, ButtonPressMask | ButtonReleaseMask,
                    GrabModeAsync, GrabModeAsync, None, None);
    }
    const bool refused = !trap.sync().empty();
    if (grab && refused) { // another client holds it: the tilt goes on to the applications untouched
        // One button may have been granted and the other refused. Both are released, so grabbed_
        // holds for the pair.
        XUngrabButton(display, x11TiltLeft, AnyModifier, root);
        XUngrabButton(display, x11TiltRight, AnyModifier, root);
        XSync(display, False);
        logError(QStringLiteral("x11_tilt_grab_refused: wheel-tilt mappings do not fire"));
        grabbed_ = false;
        return;
    }
    grabbed_ = grab;
}

void X11ScrollWheelTap::processPendingEvents() {
    Display* display = display_.get();
    // Reads until the queue is empty: the notifier watches the socket and would not fire again for
    // events Xlib has already read.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        // The release: the grab its press started is over, so a click made now reaches the application.
        if (event.type == ButtonRelease &&
            (event.xbutton.button == x11TiltLeft || event.xbutton.button == x11TiltRight))
            handleTilt(event.xbutton.button, event.xbutton.state);
    }
}

void X11ScrollWheelTap::handleTilt(unsigned xButton, unsigned state) {
    // A tilt the ledger claims, or one that arrives while the tap is disabled, is clicked again
    // without asking the callback; dropping it would lose it for the application.
    if (ownButtons_ && ownButtons_->consumeIfOwn(xButton, true)) return click(xButton);
    if (!enabled_) return click(xButton);
    ScrollWheelEvent event;
    event.lineX = xButton == x11TiltLeft ? 1 : -1; // positive is left
    event.flags = eventFlagsOf(state, masks_);
    event.timestamp = Clock::system().uptime();
    const auto passed = callback_(event);
    // An empty answer swallows the tilt. Otherwise only the sign counts, not the size: a lineX of
    // 3 makes one click of button 6, and a lineX of -1 one of button 7. lineY matters only when
    // lineX is 0, and with both at 0 nothing is clicked.
    if (!passed) return;
    if (passed->lineX != 0)
        click(passed->lineX > 0 ? x11TiltLeft : x11TiltRight);
    else if (passed->lineY != 0)
        click(passed->lineY > 0 ? 4 : 5);
}

void X11ScrollWheelTap::click(unsigned xButton) {
    Display* display = display_.get();
    const Window root = DefaultRootWindow(display);
    // No other client's click comes in between while the grab is let go of.
    XGrabServer(display);
    // With the grab in place, a faked tilt would come back to this tap instead of reaching the
    // application.
    if (grabbed_) {
        XUngrabButton(display, x11TiltLeft, AnyModifier, root);
        XUngrabButton(display, x11TiltRight, AnyModifier, root);
    }
    X11Extensions::get().XTestFakeButtonEvent(display, xButton, True, CurrentTime);
    X11Extensions::get().XTestFakeButtonEvent(display, xButton, False, CurrentTime);
    if (grabbed_)
        for (unsigned button : {x11TiltLeft, x11TiltRight})
            XGrabButton(display, button, AnyModifier, root, False, ButtonPressMask | ButtonReleaseMask,
                        GrabModeAsync, GrabModeAsync, None, None);
    XUngrabServer(display);
    // Xlib buffers these requests; without the flush the click could wait until the connection is
    // next used.
    XFlush(display);
}

std::unique_ptr<ScrollWheelTap> X11ScrollWheelTaps::createTap(Callback callback) {
    return std::make_unique<X11ScrollWheelTap>(std::move(callback), ownButtons_);
}

} // namespace velmora
