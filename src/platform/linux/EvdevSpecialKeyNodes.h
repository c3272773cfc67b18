#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <set>

namespace velmora {

// What an evdev node says it can report (EVIOCGBIT): its event types and, for keys and absolute axes,
// which codes. Indices are the kernel's numbers.
struct EvdevCapabilities {
    std::bitset<0x20> eventTypes;
    std::bitset<0x300> keys;
    std::bitset<0x40> absoluteAxes;
};

// Whether a node is one the program may read for special keys: a consumer-control or system-control
// node (media, volume, brightness, application-launch and power keys) whose every key lies in those
// ranges. A node that can report a single letter, digit, modifier, keypad or function key, a button,
// or pointer motion is never one, so nothing typed ever reaches the program this way.
bool isSpecialKeyNode(const EvdevCapabilities& capabilities);

// Whether one key code is a special key (consumer or system control).
bool isSpecialKeyCode(std::uint16_t keyCode);

// The HID consumer-page usage of a special key, as keyboards report it (KEY_PLAYPAUSE -> 0xCD);
// nothing for a key without one.
std::optional<std::uint16_t> consumerUsageForKeyCode(std::uint16_t keyCode);

} // namespace velmora
