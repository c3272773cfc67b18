#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// The current ASCII-capable keyboard layout, for showing which character a key code stands for.
class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    // What the key types when pressed alone (no modifiers); nothing without a layout or when the key
    // types nothing. The text may hold more than one character.
    virtual std::optional<QString> typedText(std::uint16_t keyCode) const = 0;
};

class UnsupportedKeyboardLayout final : public KeyboardLayout {
public:
    std::optional<QString> typedText(std::uint16_t) const override { return std::nullopt; }
};

} // namespace velmora
