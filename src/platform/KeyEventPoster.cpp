/*
 * Turns post results into log words and decides whether a plan of key events can do without the Fn
 * key. A plan goes through keyNeedingFn first; only when that returns nothing does
 * withoutFnPresses give an equivalent plan. The functions keep no state between calls.
 */
#include "platform/KeyEventPoster.h"

#include <algorithm>
#include <iterator>

namespace velmora {

const char* toString(KeyPostResult result) {
    switch (result) {
    case KeyPostResult::posted:
        return "posted";
    case KeyPostResult::sourceUnavailable:
        return "source_unavailable";
    case KeyPostResult::creationFailed:
        return "creation_failed";
    case KeyPostResult::postFailed:
        return "post_failed";
    case KeyPostResult::unsupported:
        return "unsupported";
    case KeyPostResult::unmappable:
        return "unmappable";
    }
    // Reached only by a value outside the enumerators; without a default case, a compiler can warn
    // when a new result is not handled.
    return "";
}

bool fnIsImpliedBy(std::uint16_t keyCode) {
    static constexpr std::uint16_t implied[] = {
        0x7A, 0x78, 0x63, 0x76, 0x60, 0x61, 0x62, 0x64, 0x65, 0x6D,
        0x67, 0x6F, 0x69, 0x6B, 0x71, 0x6A, 0x40, 0x4F, 0x50, 0x5A, // F1-F20
        0x7B, 0x7C, 0x7D, 0x7E, 0x73, 0x77, 0x74, 0x79,             // arrows, Home, End, Page Up, Page Down
        0x75, 0x72,                                                 // forward delete, Help
        0x48, 0x49, 0x4A,                                           // volume up, down, mute
    };
    return std::find(std::begin(implied), std::end(implied), keyCode) != std::end(implied);
}

std::optional<std::uint16_t> keyNeedingFn(const std::vector<SyntheticKeyEvent>& events) {
    bool pressesFn = false, hasKey = false;
    for (const auto& event : events) {
        // Flags on a modifier event are not examined, only whether its key is Fn itself.
        if (event.kind == KeyEventKind::flagsChanged) {
            pressesFn = pressesFn || event.keyCode == fnKeyCode;
            continue;
        }
        hasKey = true;
        const bool needsFn = (event.flags & fnFlag) || event.keyCode == fnKeyCode;
        if (needsFn && !fnIsImpliedBy(event.keyCode)) return event.keyCode;
    }
    if (!pressesFn) return std::nullopt;
    if (!hasKey) return fnKeyCode; // a tap of Fn alone
    // Fn is pressed but no key needed it by its flag: Fn then 0x00 without fnFlag returns 0x00, Fn
    // then 0x7B returns nothing.
    for (const auto& event : events)
        if (event.kind != KeyEventKind::flagsChanged && !fnIsImpliedBy(event.keyCode)) return event.keyCode;
    return std::nullopt;
}

std::vector<SyntheticKeyEvent> withoutFnPresses(const std::vector<SyntheticKeyEvent>& events) {
    std::vector<SyntheticKeyEvent> kept;
    // Events that stay keep their flags, fnFlag included.
    for (const auto& event : events)
        if (event.kind != KeyEventKind::flagsChanged || event.keyCode != fnKeyCode) kept.push_back(event);
    return kept;
}

} // namespace velmora
