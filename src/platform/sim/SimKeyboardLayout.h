#pragma once

#include "platform/KeyboardLayout.h"

#include <map>

namespace velmora {

// A layout table set by the test; starts with the letters and digits of a US keyboard.
class SimKeyboardLayout final : public KeyboardLayout {
public:
    SimKeyboardLayout();

    std::optional<QString> typedText(std::uint16_t keyCode) const override;

    void setTypedText(std::uint16_t keyCode, const QString& text) { table_[keyCode] = text; }
    void setTable(std::map<std::uint16_t, QString> table) { table_ = std::move(table); }
    // No ASCII-capable layout at all.
    void setAvailable(bool available) { available_ = available; }

private:
    std::map<std::uint16_t, QString> table_;
    bool available_ = true;
};

} // namespace velmora
