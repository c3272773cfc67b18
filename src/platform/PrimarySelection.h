#pragma once

#include <QString>

#include <optional>

namespace velmora {

// The text the user last selected anywhere on the desktop (the X11 and Wayland primary selection),
// the fallback source of the writing assistant's selection.
class PrimarySelection {
public:
    virtual ~PrimarySelection() = default;
    // False where the session offers no primary selection.
    virtual bool isSupported() const = 0;
    // Nothing when no text is selected or the session offers no primary selection.
    virtual std::optional<QString> text() const = 0;
};

} // namespace velmora
