/*
 * Maps modifier flags between the event and Carbon bit layouts and renders them as symbols. Both
 * conversions walk the same table, so a pair added there works in both directions.
 */
#include "keyboard/ModifierConversions.h"

namespace velmora {

namespace {
struct ModifierBits {
    EventModifierFlags flag;
    std::int64_t carbon;
};
constexpr ModifierBits modifierBits[] = {
    {EventModifierFlag::control, CarbonModifier::control},
    {EventModifierFlag::option, CarbonModifier::option},
    {EventModifierFlag::shift, CarbonModifier::shift},
    {EventModifierFlag::command, CarbonModifier::command},
    {EventModifierFlag::function, CarbonModifier::function},
};
} // namespace

// Control and shift, 0x60000, give 0x1000 | 0x200 = 0x1200; with Caps Lock added, 0x70000, the
// result is the same.
std::int64_t carbonModifiers(EventModifierFlags flags) {
    std::int64_t mask = 0;
    for (const auto& bits : modifierBits)
        if (flags & bits.flag) mask |= bits.carbon;
    return mask;
}

EventModifierFlags eventModifierFlags(std::int64_t carbonMask) {
    EventModifierFlags flags = 0;
    for (const auto& bits : modifierBits)
        if (carbonMask & bits.carbon) flags |= bits.flag;
    return flags;
}

QString modifierSymbolText(EventModifierFlags flags) {
    QString text;
    if (flags & EventModifierFlag::control) text += QChar(0x2303);
    if (flags & EventModifierFlag::option) text += QChar(0x2325);
    if (flags & EventModifierFlag::shift) text += QChar(0x21E7);
    if (flags & EventModifierFlag::command) text += QChar(0x2318);
    // The globe lies beyond 16 bits, so it can't be a single QChar; U+FE0E asks for its text form.
    if (flags & EventModifierFlag::function) text += QString::fromUcs4(U"\U0001F310\uFE0E");
    return text;
}

} // namespace velmora
