#pragma once

#include "platform/InputSourceSelector.h"

#include <memory>

namespace velmora {

class LazyInputSourceSelector;

// Chooses how this desktop keeps its input sources, once at start, and says which in the log:
// Fcitx 5 or IBus where they own the input methods, GNOME's or KDE Plasma's own settings, else the
// XKB groups of the X display; none when nothing answers.
std::unique_ptr<InputSourceSelector> makeLinuxInputSourceSelector();
// Lets `selector` find its service again once the session bus came back after a loss: the services on
// it (and IBus, whose daemon ends with it) are reached through new connections.
void findInputSourcesAgainWithTheSessionBus(LazyInputSourceSelector& selector);

} // namespace velmora
