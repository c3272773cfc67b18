/*
 * Turns the base recorder's key-down and modifier callbacks into one stored keystroke. A key is
 * stored at once with its modifiers; modifiers alone wait until the last one is up. Both paths
 * call store(), which updates the field before onChange runs, and then drop the focus, which ends
 * the recording.
 */
#include "ui/recorder/KeystrokeRecorderField.h"

namespace velmora {

KeystrokeRecorderField::KeystrokeRecorderField(QWidget* parent, RecorderShortcutSuspending* suspender)
    : KeyboardRecorderControl(parent, suspender) {}

void KeystrokeRecorderField::setKeystroke(const std::optional<KeystrokeSpec>& keystroke) {
    keystroke_ = keystroke;
    setDisplayText(keystroke ? keystroke->displayText() : QString());
}

void KeystrokeRecorderField::recordingDidBegin(std::uint64_t) {
    heldModifiers_ = 0;
    peakModifiers_ = 0;
    keySincePress_ = false;
}

void KeystrokeRecorderField::handleKeyDown(const RecorderKeyEvent& event) {
    keySincePress_ = true;
    const ModifierKeys modifiers = modifierKeysIn(event.modifiers);
    if (modifiers.isEmpty() && handleEditingKey(event.qtKey)) return;
    store(KeystrokeSpec{std::int64_t(event.keyCode), modifiers});
    clearFocus();
}

void KeystrokeRecorderField::handleFlagsChanged(std::uint64_t flags) {
    // The first modifier going down starts a new gesture, so a key from an earlier one no longer
    // counts. With flags 0x40000, 0x60000, 0x40000 and 0, the peak 0x60000 is stored.
    if (flags != 0 && heldModifiers_ == 0) keySincePress_ = false;
    heldModifiers_ = flags;
    peakModifiers_ |= flags;
    if (flags != 0) return;
    const ModifierKeys released = modifierKeysIn(peakModifiers_);
    peakModifiers_ = 0;
    if (keySincePress_ || released.isEmpty()) return;
    store(KeystrokeSpec{std::nullopt, released});
    clearFocus();
}

void KeystrokeRecorderField::clearRecording() {
    store(std::nullopt);
}

void KeystrokeRecorderField::store(const std::optional<KeystrokeSpec>& keystroke) {
    setKeystroke(keystroke);
    if (onChange) onChange(keystroke);
}

} // namespace velmora
