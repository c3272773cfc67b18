#pragma once

#include "keyboard/ModifierKey.h"
#include "platform/KeyEventPoster.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace velmora {

class ModifierHoldController;

// How a posted shortcut treats modifiers that are already down.
enum class ModifierBaselinePolicy {
    exact,           // the key events carry exactly the shortcut's modifiers; no modifier key events
    preserveCurrent, // modifiers already down stay down; missing ones are pressed around the key
};
QString toString(ModifierBaselinePolicy policy); // "exact", "preserveCurrent"

// One synthetic event of a system-action shortcut.
struct SystemShortcutEvent {
    KeyEventKind kind;
    std::uint16_t keyCode;
    std::uint64_t flags;
    bool operator==(const SystemShortcutEvent&) const = default;

    // The ordered events of one shortcut. Pure.
    static std::vector<SystemShortcutEvent> sequence(std::uint16_t keyCode,
                                                     const std::vector<ModifierKey>& modifiers,
                                                     std::uint64_t baseline, ModifierBaselinePolicy policy);

    // Creates every event (marked as own events) before posting any, then posts them; true when all
    // were posted. The preserveCurrent baseline is the physical flags plus the held modifier flags.
    static bool post(std::uint16_t keyCode, const std::vector<ModifierKey>& modifiers,
                     ModifierBaselinePolicy policy, KeyEventPoster& poster,
                     const ModifierHoldController& holds);
    // Same, on the installed platform's poster and the shared hold controller.
    static bool post(std::uint16_t keyCode, const std::vector<ModifierKey>& modifiers,
                     ModifierBaselinePolicy policy);
};

// Fn has no key on Linux: throws ActionError::notPerformed, logged, when the events need it (see
// keyNeedingFn), before anything is posted.
void requireNoFnOnLinux(const std::vector<SyntheticKeyEvent>& events);
// The same for a shortcut of the system-action catalogue.
void requirePostableOnLinux(std::uint16_t keyCode, const std::vector<ModifierKey>& modifiers);
QString fnUnavailableMessage();

// One flags-changed event of a modifier-only keystroke.
struct ModifierTapEvent {
    std::uint16_t keyCode;
    std::uint64_t flags;
    bool operator==(const ModifierTapEvent&) const = default;

    // Every modifier pressed in order, then released in reverse, with plain flags plus the baseline. Pure.
    static std::vector<ModifierTapEvent> sequence(const std::vector<ModifierKey>& modifiers,
                                                  std::uint64_t baseline);
};

} // namespace velmora
