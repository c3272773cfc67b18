#pragma once

#include "keyboard/ModifierKey.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

// A key combination an action posts: a virtual key code (absent for a modifier-only gesture) and modifiers.
// JSON: {"keyCode": int (left out when absent), "modifiers": ["command", ...] (required)}.
struct KeystrokeSpec {
    std::optional<std::int64_t> keyCode;
    ModifierKeys modifiers;

    bool operator==(const KeystrokeSpec&) const = default;

    QJsonObject toJson() const;
    static std::optional<KeystrokeSpec> fromJson(const QJsonValue& json);

    // The desktop's notation: "Ctrl+Super+K"; modifier-only: "Ctrl+Shift".
    QString displayText() const;
};

// Reads a JSON integer; fractional, non-numeric and out-of-range values give nothing.
std::optional<std::int64_t> jsonInteger(const QJsonValue& value);

} // namespace velmora
