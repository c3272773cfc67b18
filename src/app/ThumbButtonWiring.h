#pragma once

namespace velmora {

struct MouseDevice;

// A thumb button learnt over HID++ (diverted, so the system never sees it) becomes a button of the
// raw-input stream, numbered by the mouse's profile or its stored slots; nothing for a mouse whose
// profile has no configurable thumb button.
void publishDivertedThumbButton(const MouseDevice& device, bool isDown);

} // namespace velmora
