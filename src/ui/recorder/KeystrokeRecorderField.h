#pragma once

#include "keyboard/KeystrokeSpec.h"
#include "ui/recorder/KeyboardRecorderControl.h"

#include <functional>
#include <optional>

namespace velmora {

// Records the key combination an action posts: a key with its modifiers, or modifiers alone when they
// are all released without a key in between. Without modifiers, Tab moves on, Escape cancels and the
// delete keys clear.
class KeystrokeRecorderField final : public KeyboardRecorderControl {
    Q_OBJECT
public:
    explicit KeystrokeRecorderField(QWidget* parent = nullptr,
                                    RecorderShortcutSuspending* suspender = nullptr);

    void setKeystroke(const std::optional<KeystrokeSpec>& keystroke);
    const std::optional<KeystrokeSpec>& keystroke() const { return keystroke_; }
    // Called with every recorded or cleared value.
    std::function<void(const std::optional<KeystrokeSpec>&)> onChange;

protected:
    void recordingDidBegin(std::uint64_t sessionID) override;
    void handleKeyDown(const RecorderKeyEvent& event) override;
    void handleFlagsChanged(std::uint64_t flags) override;
    void clearRecording() override;

private:
    void store(const std::optional<KeystrokeSpec>& keystroke);

    std::optional<KeystrokeSpec> keystroke_;
    std::uint64_t heldModifiers_ = 0;
    std::uint64_t peakModifiers_ = 0;
    bool keySincePress_ = false;
};

} // namespace velmora
