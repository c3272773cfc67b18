#pragma once

namespace velmora {

class Platform;

// Puts the X11 input services (key and media-key posting, hot keys, keyboard layout, frontmost
// application, Spaces, mouse taps, mouse discovery) into the Linux set when an X display can be
// opened; without one the unsupported services stay (no mouse discovery) and a warning says why once
// the event loop runs.
void installX11InputServices(Platform& platform);

} // namespace velmora
