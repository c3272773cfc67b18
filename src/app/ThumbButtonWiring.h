#pragma once

namespace velmora {

struct MouseDevice;

// A thumb button learnt over HID++ (diverted, so the system never sees it) becomes a button of the
// raw-input stream, numbered by the mouse's profile or its stored slots; nothing for a mouse whose
// profile has no configurable thumb button.
void publishDivertedThumbButton(const MouseDevice& device, bool isDown);

// The presses of buttons the system never sees (diverted over HID++, read from raw reports) reach the
// mouse event monitor, which runs their mappings; off again with `connected` false, before it goes.
void routeVirtualButtonsToTheMonitor(bool connected);

} // namespace velmora
