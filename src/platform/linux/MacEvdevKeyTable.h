#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

// Stored key codes are macOS virtual key codes; uinput speaks evdev key codes. One table between them,
// by the key's position on the keyboard (the layout then makes of it what the user's layout says).
struct MacEvdevKeyEntry {
    std::uint16_t macKeyCode;
    std::uint16_t evdevCode;
};

std::span<const MacEvdevKeyEntry> macEvdevKeyTable();
std::optional<std::uint16_t> evdevCodeForMacKeyCode(std::uint16_t macKeyCode);
std::optional<std::uint16_t> macKeyCodeForEvdevCode(std::uint16_t evdevCode);
// The media keys (system-defined key types: 0 volume up, 16 play/pause...) as evdev key codes.
std::optional<std::uint16_t> evdevCodeForMediaKeyType(int keyType);

} // namespace velmora
