#pragma once

#include "platform/PrimarySelection.h"

namespace velmora {

// The primary selection through Qt's clipboard: X11's PRIMARY, and Wayland's primary-selection
// protocol where the compositor offers it. Main thread only.
class QtPrimarySelection final : public PrimarySelection {
public:
    bool isSupported() const override;
    std::optional<QString> text() const override;
};

} // namespace velmora
