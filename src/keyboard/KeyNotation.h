#pragma once

#include "keyboard/ModifierConversions.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// The one way a key combination is written for the user, as Linux desktops write it: the keys'
// labels joined by "+", modifiers first in the order Fn, Ctrl, Alt, Shift, Super ("Ctrl+Shift+K").
// Stored key codes and masks stay the Mac values; only their text is the desktop's.
namespace KeyNotation {

// The modifiers set in the flags, each by its label, in the notation's order.
QStringList modifierLabels(EventModifierFlags flags);
// The modifiers and the key's name; just the modifiers when the key has no name.
QString combination(EventModifierFlags flags, const QString& keyName);
// The name of a key that types no character (Enter, Backspace, Page Up, F5, Num 5...); nothing for a
// key that types one, which the caller names by its character.
std::optional<QString> namedKey(std::int64_t keyCode);

} // namespace KeyNotation

} // namespace velmora
