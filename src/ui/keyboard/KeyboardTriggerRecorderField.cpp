/*
 * Turns input during a recording session into a trigger selection, from two sources that meet in
 * setSelection() and onChange_. Ordinary key presses arrive in handleKeyDown(), which asks the
 * static interpret() for an outcome and acts on it. Special keys come from a subscription held
 * from recordingDidBegin() to recordingDidEnd(), and are queued to the main thread before
 * receiveSpecialKey() takes them. The session number travels with each queued key, so one that
 * arrives after its session ended is dropped.
 */
#include "ui/keyboard/KeyboardTriggerRecorderField.h"

#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "keyboard/ModifierConversions.h"
#include "keyboard/SpecialKey.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>

namespace velmora {

namespace {

// Device-independent modifiers, without Caps Lock and the numeric pad.
constexpr EventModifierFlags triggerModifierMask = 0xFFDE0000;

// F-keys and navigation keys do nothing while typing, so they may be recorded alone.
bool allowedBare(std::int64_t keyCode) {
    using GlobalShortcuts::SpecialKey;
    const auto key = GlobalShortcuts::specialKeyForKeyCode(keyCode);
    if (!key) return false;
    // The range test relies on F1 to F20 standing next to each other in the enum, with no other
    // key between them.
    if (*key >= SpecialKey::F1 && *key <= SpecialKey::F20) return true;
    switch (*key) {
    case SpecialKey::UpArrow:
    case SpecialKey::DownArrow:
    case SpecialKey::LeftArrow:
    case SpecialKey::RightArrow:
    case SpecialKey::Home:
    case SpecialKey::End:
    case SpecialKey::PageUp:
    case SpecialKey::PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyboardTriggerRecorderField::KeyboardTriggerRecorderField(Selection selection,
                                                           std::function<void(const Selection&)> onChange,
                                                           KeyboardSpecialKeyCenter* center,
                                                           std::function<void()> beep, QWidget* parent)
    : KeyboardRecorderControl(parent), onChange_(std::move(onChange)), center_(center),
      beep_(std::move(beep)), selection_(std::move(selection)) {
    setObjectName(QStringLiteral("keyboardTriggerRecorder"));
    setDisplayText(selection_ ? selection_->displayText() : QString());
}

// The centre can outlive the field, so the subscription must not stay behind. A callback already
// queued finds its QPointer null and does nothing.
KeyboardTriggerRecorderField::~KeyboardTriggerRecorderField() {
    unsubscribe();
}

KeyboardSpecialKeyCenter& KeyboardTriggerRecorderField::center() const {
    return center_ ? *center_ : KeyboardSpecialKeyCenter::shared();
}

// Equal selections return early, but the recording paths call onChange_ themselves afterwards, so
// recording the same trigger again is still reported.
void KeyboardTriggerRecorderField::setSelection(const Selection& selection) {
    if (selection == selection_) return;
    selection_ = selection;
    setDisplayText(selection_ ? selection_->displayText() : QString());
}

KeyboardTriggerRecorderField::Outcome
KeyboardTriggerRecorderField::interpret(const RecorderKeyEvent& event, GlobalShortcuts::Shortcut* recorded) {
    const EventModifierFlags flags = event.modifiers & triggerModifierMask;
    // These keys act on the field only when no masked modifier is held; Ctrl+Delete skips the
    // switch and is recorded as a combination.
    if (flags == 0) {
        switch (event.qtKey) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Outcome::moveFocus;
        case Qt::Key_Escape:
            return Outcome::cancel;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            return Outcome::clear;
        default:
            break;
        }
    }
    const EventModifierFlags withoutShiftAndFn =
        flags & ~(EventModifierFlag::shift | EventModifierFlag::function);
    // Shift and Fn alone do not make a combination: Shift+K is rejected because K is not allowed
    // bare, while Shift+F5 passes through allowedBare() and keeps its Shift.
    if (withoutShiftAndFn == 0 && !allowedBare(event.keyCode)) return Outcome::reject;
    // Fn never enters a recorded combination.
    if (recorded)
        *recorded =
            GlobalShortcuts::Shortcut::fromModifierFlags(event.keyCode, flags & ~EventModifierFlag::function);
    return Outcome::shortcut;
}

void KeyboardTriggerRecorderField::handleKeyDown(const RecorderKeyEvent& event) {
    GlobalShortcuts::Shortcut recorded;
    switch (interpret(event, &recorded)) {
    case Outcome::shortcut:
        setSelection(KeyboardTriggerSelection::keyboard(recorded));
        if (onChange_) onChange_(selection_);
        clearFocus();
        return;
    case Outcome::moveFocus:
        advanceKeyViewAfterCapture();
        return;
    case Outcome::cancel:
        clearFocus();
        return;
    case Outcome::clear:
        clearRecording();
        return;
    case Outcome::reject:
        beep_ ? beep_() : QApplication::beep();
        return;
    }
}

void KeyboardTriggerRecorderField::clearRecording() {
    setSelection(std::nullopt);
    if (onChange_) onChange_(selection_);
    if (!hasFocus()) setFocus(Qt::OtherFocusReason); // recording goes on
}

void KeyboardTriggerRecorderField::recordingDidBegin(std::uint64_t sessionID) {
    // A token left from an earlier session would be overwritten below and could then no longer be
    // unsubscribed.
    unsubscribe();
    QPointer<KeyboardTriggerRecorderField> self(this);
    // The queued call is posted to qApp, not to the field, because the field may be gone when it
    // runs; self is tested only there, on the main thread. The key id is copied because the event
    // reference need not outlast the callback.
    specialEventToken_ = center().subscribe(std::nullopt, KeyboardSpecialKeyEvent::Phase::Down,
                                            [self, sessionID](const KeyboardSpecialKeyEvent& event) {
                                                // Any thread: only the main thread touches the field, and
                                                // only while its session runs.
                                                QMetaObject::invokeMethod(
                                                    qApp,
                                                    [self, sessionID, keyID = event.keyID] {
                                                        if (self) self->receiveSpecialKey(keyID, sessionID);
                                                    },
                                                    Qt::QueuedConnection);
                                            });
}

void KeyboardTriggerRecorderField::recordingDidEnd(std::uint64_t) {
    unsubscribe();
}

// Can be called repeatedly: the token is reset after use, so the end of a session followed by
// destruction unsubscribes once.
void KeyboardTriggerRecorderField::unsubscribe() {
    if (!specialEventToken_) return;
    center().unsubscribe(*specialEventToken_);
    specialEventToken_.reset();
}

void KeyboardTriggerRecorderField::receiveSpecialKey(const QString& keyID, std::uint64_t sessionID) {
    if (currentSessionID() != sessionID) return; // a late key of an ended session
    setSelection(KeyboardTriggerSelection::special(keyID, KeyboardSpecialKeyEvent::Phase::Down));
    if (onChange_) onChange_(selection_);
    clearFocus();
}

} // namespace velmora
