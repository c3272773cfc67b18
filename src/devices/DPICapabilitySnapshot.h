#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// The DPI capability a mouse reported once, kept as JSON text on its stored record so that later
// connections need no HID++ exchange for it.
struct DPICapabilitySnapshot {
    bool supported = false;
    std::optional<int> rangeLow;
    std::optional<int> rangeHigh;
    std::optional<int> step;
    std::optional<std::vector<int>> discrete;
    std::optional<int> defaultDPI;

    bool operator==(const DPICapabilitySnapshot&) const = default;

    QString toJson() const;
    // Nothing for text that is not such an object (a missing or mistyped `supported`, a mistyped field).
    static std::optional<DPICapabilitySnapshot> fromJson(const QString& text);
    // A supported capability that can be shown and written without asking the device: range, step
    // and default present, positive, and the range not reversed.
    bool isUsable() const;
};

} // namespace velmora
