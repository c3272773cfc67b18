#include "platform/linux/X11MouseEventTaps.h"

#include "core/AppLog.h"
#include "core_kit/Clock.h"
#include "platform/linux/HeldInputLedger.h"
#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11MouseButtons.h"
#include "platform/linux/X11SharedDisplay.h"

#include <QCoreApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

X11MouseEventTaps::X11MouseEventTaps(std::chrono::milliseconds answerBound, const QByteArray& displayName)
    : answerBound_(answerBound), displayName_(displayName),
      connected_(X11SharedDisplay::acquire(displayName) != nullptr), display_(displayName),
      replays_(std::make_shared<X11OwnEventLedger>(Clock::system())),
      buttonTapLink_(std::make_shared<X11ButtonTapLink>()) {}

std::unique_ptr<MouseEventTap> X11MouseEventTaps::createTap(const EventTapOptions& options,
                                                            Callback callback) {
    if (!connected_) return nullptr;
    if (options.listenOnly && !(options.eventMask & ~kMovementTapEventMask))
        return std::make_unique<X11MovementTap>(std::move(callback), displayName_);
    auto tap = std::make_unique<X11ButtonTap>(std::move(callback), *replays_, answerBound_, displayName_);
    tap->linkReplays(buttonTapLink_);
    return tap;
}

void X11MouseEventTaps::setHeldInputLedger(std::shared_ptr<HeldInputLedger> ledger) {
    std::lock_guard link(buttonTapLink_->mutex);
    buttonTapLink_->heldLedger = ledger;
    heldLedger_ = std::move(ledger);
}

void X11MouseEventTaps::postReplayedEvent(const MouseEvent& event) {
    std::lock_guard lock(mutex_);
    if (!connected_) return;
    const unsigned button = xButtonForMonitor(monitorButtonOf(event));
    if (button == 0) return;
    const bool down = isButtonDown(event.type);
    {
        // The button tap's thread holds the grab the replay must get past: it makes the replay, and
        // notes it in the held-input ledger.
        std::lock_guard link(buttonTapLink_->mutex);
        if (buttonTapLink_->tap && buttonTapLink_->tap->replay(event)) return;
    }
    Display* display = display_.get();
    if (!display) return;
    // A press is noted before it is made (a crash in between leaves nothing down unrecorded), a
    // release once it is made.
    if (heldLedger_ && down) heldLedger_->notePosted({HeldInput::Kind::button, button}, true);
    if (down) replays_->recordPosted(button, true); // the button tap lets it through, unseen
    X11Extensions::get().XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
    XSync(display, False);
    if (heldLedger_ && !down) heldLedger_->notePosted({HeldInput::Kind::button, button}, false);
}

QPointF X11MouseEventTaps::pointerLocation() const {
    std::lock_guard lock(mutex_);
    if (!connected_ || !display_.get()) return {};
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned state = 0;
    XQueryPointer(display_.get(), DefaultRootWindow(display_.get()), &root, &child, &x, &y, &wx, &wy, &state);
    return QPointF(x, y);
}

X11MovementTap::X11MovementTap(MouseEventTaps::Callback callback, const QByteArray& displayName)
    : callback_(std::move(callback)), displayName_(displayName) {}

X11MovementTap::~X11MovementTap() {
    listener_.reset(); // before the connection it listens on
}

bool X11MovementTap::attach() {
    if (display_) return true;
    if (!QCoreApplication::instance()) return false;
    display_ = X11SharedDisplay::acquire(displayName_);
    if (!display_ || display_->xinputVersion() < 200) {
        display_.reset();
        return false;
    }
    xiOpcode_ = display_->xinputOpcode();
    masks_ = readModifierMasks(display_->get());
    if (enabled_) listen();
    return true;
}

void X11MovementTap::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!display_) return;
    if (!enabled) {
        listener_.reset(); // takes its selection back
        return;
    }
    if (!listener_) listen();
}

void X11MovementTap::listen() {
    listener_ = display_->listen([this](XEvent& event) { handleEvent(event); }, {0, {XI_RawMotion}});
    // Motion made before the selection took effect came as no event: where the pointer is now is
    // reported once.
    moveReport_.request();
}

void X11MovementTap::handleEvent(const XEvent& event) {
    if (event.type != GenericEvent || event.xcookie.extension != xiOpcode_ ||
        event.xcookie.evtype != XI_RawMotion || !enabled_)
        return;
    // One report per batch of raw motion, once the batch is read.
    moveReport_.request();
}

void X11MovementTap::reportMove() {
    // At where the pointer is now.
    Display* display = display_->get();
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned state = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &wx, &wy, &state);
    MouseEvent moveEvent;
    moveEvent.type = MouseEventType::mouseMoved;
    moveEvent.location = QPointF(x, y);
    moveEvent.flags = eventFlagsOf(state, masks_);
    moveEvent.timestamp = Clock::system().uptime();
    callback_(moveEvent);
}

} // namespace velmora
