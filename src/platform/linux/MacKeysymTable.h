#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

// Stored key codes are macOS virtual key codes; X speaks keysyms. This is the one table between them:
// the unshifted keysym of each key on a US layout.
struct MacKeysymEntry {
    std::uint16_t macKeyCode;
    unsigned long keysym;
};

std::span<const MacKeysymEntry> macKeysymTable();
std::optional<unsigned long> keysymForMacKeyCode(std::uint16_t macKeyCode);
// Upper-case letters and the usual aliases (Help, KP_Delete...) read as the key that types them.
std::optional<std::uint16_t> macKeyCodeForKeysym(unsigned long keysym);

} // namespace velmora
