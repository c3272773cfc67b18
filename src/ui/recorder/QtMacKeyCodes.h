#pragma once

#include <QKeyEvent>

#include <cstdint>
#include <optional>

namespace velmora {

// Stored key codes are macOS virtual key codes (a US layout's positions); Qt speaks Qt::Key.
std::optional<std::uint16_t> macKeyCodeForQtKey(int qtKey);
// Event-flag bits of the held modifiers: Super is command, Alt option, Ctrl control.
std::uint64_t macModifierFlags(Qt::KeyboardModifiers modifiers);

} // namespace velmora
