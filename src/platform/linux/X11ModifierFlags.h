#pragma once

#include "platform/linux/X11Connection.h"

#include <cstdint>
#include <functional>
#include <mutex>

namespace velmora {

// Modifier flags of the keys held now, for presses read from the kernel, which never reads a keyboard.
// Null: nobody can tell them (a Wayland session, the console), and presses carry none.
using ModifierFlagsReader = std::function<std::uint64_t()>;

// In an X11 session the server knows the keyboard's modifiers (XkbGetState). A connection of its own,
// opened on first use so it costs nothing before a mapped press; any thread.
class X11ModifierFlags {
public:
    explicit X11ModifierFlags(QByteArray displayName = {})
        : displayName_(std::move(displayName)), display_(displayName_) {}
    std::uint64_t current();

private:
    QByteArray displayName_;
    std::mutex mutex_;
    X11LazyDisplay display_;
    X11ModifierMasks masks_;
    bool masksRead_ = false;
};

} // namespace velmora
