#pragma once

#include "platform/InputSourceSelector.h"

#include <memory>

namespace velmora {

// Chooses how this desktop keeps its input sources, once at start, and says which in the log:
// Fcitx 5 or IBus where they own the input methods, GNOME's or KDE Plasma's own settings, else the
// XKB groups of the X display; none when nothing answers.
std::unique_ptr<InputSourceSelector> makeLinuxInputSourceSelector();

} // namespace velmora
