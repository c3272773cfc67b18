/*
 * Turns a shortcut into an ordered list of synthetic key events and hands the list to a
 * KeyEventPoster. The sequence functions only compute events, while post reads the modifier state,
 * calls sequence, posts the result and logs the outcome. The Linux checks look for a need of Fn
 * and throw, so they have to run before post.
 */
#include "actions/SystemShortcutEvent.h"

#include "actions/ActionError.h"
#include "core/AppLog.h"
#include "mouse_input/ModifierHoldController.h"
#include "platform/Platform.h"

#include <QCoreApplication>

namespace velmora {

QString toString(ModifierBaselinePolicy policy) {
    return policy == ModifierBaselinePolicy::exact ? QStringLiteral("exact")
                                                   : QStringLiteral("preserveCurrent");
}

// With exact, the baseline is ignored and two events result. With preserveCurrent, missing
// modifiers are pressed first and released last: for Control+Command with Command already down,
// the events are Control down, key down, key up, Control up.
std::vector<SystemShortcutEvent> SystemShortcutEvent::sequence(std::uint16_t keyCode,
                                                               const std::vector<ModifierKey>& modifiers,
                                                               std::uint64_t baseline,
                                                               ModifierBaselinePolicy policy) {
    if (policy == ModifierBaselinePolicy::exact) {
        std::uint64_t flags = 0;
        for (auto key : modifiers)
            flags |= readMask(key);
        return {{KeyEventKind::keyDown, keyCode, flags}, {KeyEventKind::keyUp, keyCode, flags}};
    }
    std::vector<ModifierKey> pressed;
    // A modifier counts as down only if all bits of its mask are in the baseline. It then gets
    // neither a press nor a release, so a key the user is holding is not let go by the shortcut.
    for (auto key : modifiers)
        if ((baseline & readMask(key)) != readMask(key)) pressed.push_back(key);

    std::vector<SystemShortcutEvent> events;
    // One press and one release per missing modifier, plus key down and key up.
    events.reserve(pressed.size() * 2 + 2);
    std::uint64_t flags = baseline;
    for (auto key : pressed) {
        flags |= postingFlags(key);
        events.push_back({KeyEventKind::flagsChanged, virtualKeyCode(key), flags});
    }
    events.push_back({KeyEventKind::keyDown, keyCode, flags});
    events.push_back({KeyEventKind::keyUp, keyCode, flags});
    // Releases run in reverse, so the modifier pressed first is let go last, and each event
    // carries the flags left after its own release.
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) {
        flags &= ~postingFlags(*it);
        events.push_back({KeyEventKind::flagsChanged, virtualKeyCode(*it), flags});
    }
    return events;
}

bool SystemShortcutEvent::post(std::uint16_t keyCode, const std::vector<ModifierKey>& modifiers,
                               ModifierBaselinePolicy policy, KeyEventPoster& poster,
                               const ModifierHoldController& holds) {
    const bool exact = policy == ModifierBaselinePolicy::exact;
    // The bitwise or binds tighter than the conditional, so both flag sources belong to the
    // preserveCurrent branch.
    const std::uint64_t baseline = exact ? 0 : poster.currentModifierFlags() | holds.heldModifierFlags();
    std::vector<SyntheticKeyEvent> events;
    for (const auto& entry : sequence(keyCode, modifiers, baseline, policy))
        events.push_back({entry.kind, entry.keyCode, entry.flags});

    const KeyPostResult result = poster.post(events);
    const QString code = QString::number(keyCode);
    switch (result) {
    case KeyPostResult::posted:
        logInfo(QStringLiteral("system_shortcut_posted key_code=%1 policy=%2 baseline=%3")
                    .arg(code, toString(policy), QString::number(baseline)));
        return true;
    case KeyPostResult::sourceUnavailable:
        logError(QStringLiteral("system_shortcut_source_create_failed key_code=") + code);
        return false;
    case KeyPostResult::creationFailed:
    case KeyPostResult::postFailed:
    case KeyPostResult::unsupported:
    case KeyPostResult::unmappable:
        logError(QStringLiteral("system_shortcut_event_create_failed key_code=") + code);
        return false;
    }
    return false;
}

bool SystemShortcutEvent::post(std::uint16_t keyCode, const std::vector<ModifierKey>& modifiers,
                               ModifierBaselinePolicy policy) {
    // The platform's keyEventPoster must already be set, as it is dereferenced here.
    return post(keyCode, modifiers, policy, *Platform::current().keyEventPoster,
                ModifierHoldController::shared());
}

QString fnUnavailableMessage() {
    return QCoreApplication::translate("velmora::SystemShortcutEvent",
                                       "Fn has no key on Linux, so a shortcut that needs it cannot be typed");
}

// Returns quietly if no event needs Fn. Otherwise the offending key code is logged before the
// throw, because the exception carries only the user-facing message.
void requireNoFnOnLinux(const std::vector<SyntheticKeyEvent>& events) {
    const auto key = keyNeedingFn(events);
    if (!key) return;
    logError(QStringLiteral("shortcut_unmappable key_code=%1 reason=fn_has_no_linux_key").arg(*key));
    throw ActionError::notPerformed(fnUnavailableMessage());
}

// A baseline of 0 treats no modifier as held, so each one gets its own press event and the check
// does not depend on what the user is holding now.
void requirePostableOnLinux(std::uint16_t keyCode, const std::vector<ModifierKey>& modifiers) {
    std::vector<SyntheticKeyEvent> events;
    for (const auto& entry :
         SystemShortcutEvent::sequence(keyCode, modifiers, 0, ModifierBaselinePolicy::preserveCurrent))
        events.push_back({entry.kind, entry.keyCode, entry.flags});
    requireNoFnOnLinux(events);
}

std::vector<ModifierTapEvent> ModifierTapEvent::sequence(const std::vector<ModifierKey>& modifiers,
                                                         std::uint64_t baseline) {
    std::vector<ModifierTapEvent> taps;
    taps.reserve(modifiers.size() * 2);
    // Tracks only this tap's own modifiers. The baseline is added when an event is built, so a
    // release never clears a baseline bit. Two modifiers A and B with baseline 0 give the flags A,
    // A|B, A, 0.
    std::uint64_t held = 0;
    for (auto key : modifiers) {
        held |= readMask(key);
        taps.push_back({virtualKeyCode(key), held | baseline});
    }
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
        held &= ~readMask(*it);
        taps.push_back({virtualKeyCode(*it), held | baseline});
    }
    return taps;
}

} // namespace velmora
