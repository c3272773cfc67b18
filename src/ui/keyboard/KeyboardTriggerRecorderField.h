#pragma once

#include "ui/keyboard/KeyboardTriggerSelection.h"
#include "ui/recorder/KeyboardRecorderControl.h"

#include <QUuid>

#include <functional>
#include <optional>

namespace velmora {

class KeyboardSpecialKeyCenter;

// Records what fires a keyboard mapping: a key combination (a bare F-key or navigation key, else with
// Ctrl, Alt or Super), or a special key of a keyboard heard through the special-key centre while
// recording. Without modifiers, Tab moves on, Escape cancels and the delete keys clear.
class KeyboardTriggerRecorderField final : public KeyboardRecorderControl {
    Q_OBJECT
public:
    using Selection = std::optional<KeyboardTriggerSelection>;

    // `center` null: the shared special-key centre. `beep` empty: the system's.
    KeyboardTriggerRecorderField(Selection selection, std::function<void(const Selection&)> onChange,
                                 KeyboardSpecialKeyCenter* center = nullptr, std::function<void()> beep = {},
                                 QWidget* parent = nullptr);
    ~KeyboardTriggerRecorderField() override;

    const Selection& selection() const { return selection_; }
    // Shows another selection without telling `onChange`.
    void setSelection(const Selection& selection);
    bool isListeningForSpecialKeys() const { return specialEventToken_.has_value(); }

    enum class Outcome { shortcut, moveFocus, cancel, clear, reject };
    // What one key press means while recording (the shortcut it records, for `shortcut`).
    static Outcome interpret(const RecorderKeyEvent& event, GlobalShortcuts::Shortcut* recorded);

protected:
    void recordingDidBegin(std::uint64_t sessionID) override;
    void recordingDidEnd(std::uint64_t sessionID) override;
    void handleKeyDown(const RecorderKeyEvent& event) override;
    void clearRecording() override;

private:
    void receiveSpecialKey(const QString& keyID, std::uint64_t sessionID);
    void unsubscribe();
    KeyboardSpecialKeyCenter& center() const;

    std::function<void(const Selection&)> onChange_;
    KeyboardSpecialKeyCenter* center_;
    std::function<void()> beep_;
    std::optional<QUuid> specialEventToken_;
    Selection selection_;
};

} // namespace velmora
