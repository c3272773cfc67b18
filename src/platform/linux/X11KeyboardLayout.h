#pragma once

#include "platform/KeyboardLayout.h"
#include "platform/linux/X11Connection.h"

#include <map>
#include <mutex>
#include <optional>

namespace velmora {

// Which character a key types in the current X layout, read in its first group that types Latin
// letters (as shortcuts are named). Key codes name key positions, so a code is first placed on the X
// keycode of its key on a US keyboard (xkbcommon's reference keymap), then read in whatever layout that
// keycode has now. Its own connection, opened at the first question; any thread.
class X11KeyboardLayout final : public KeyboardLayout {
public:
    explicit X11KeyboardLayout(const QByteArray& displayName = {});

    bool isConnected() const { return display_.get() != nullptr; }
    std::optional<QString> typedText(std::uint16_t keyCode) const override;

private:
    std::optional<unsigned> keycodeOf(std::uint16_t macKeyCode) const;
    // Compiled at the first question (a few milliseconds no start needs); with mutex_ held.
    const std::map<unsigned long, unsigned>& referenceKeycodes() const;

    mutable std::mutex mutex_;
    mutable X11LazyDisplay display_;
    // keysym -> keycode on the US reference keymap
    mutable std::optional<std::map<unsigned long, unsigned>> referenceKeycodes_;
};

} // namespace velmora
