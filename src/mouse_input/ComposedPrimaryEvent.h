#pragma once

#include <QString>

#include <compare>
#include <cstdint>

namespace velmora {

// The second input of a composed gesture: a click of another button or one wheel step.
struct ComposedPrimaryEvent {
    enum class Kind { buttonClick, wheelUp, wheelDown, wheelLeft, wheelRight };
    Kind kind = Kind::buttonClick;
    std::int16_t button = 0; // the clicked button; 0 for wheel steps

    static ComposedPrimaryEvent buttonClick(std::int16_t button) { return {Kind::buttonClick, button}; }
    static ComposedPrimaryEvent wheelUp() { return {Kind::wheelUp, 0}; }
    static ComposedPrimaryEvent wheelDown() { return {Kind::wheelDown, 0}; }
    static ComposedPrimaryEvent wheelLeft() { return {Kind::wheelLeft, 0}; }
    static ComposedPrimaryEvent wheelRight() { return {Kind::wheelRight, 0}; }

    bool isWheel() const { return kind != Kind::buttonClick; }
    // Trace name: "up", "down", "left", "right", or "button" and the number.
    QString traceName() const;
    auto operator<=>(const ComposedPrimaryEvent&) const = default;
};

} // namespace velmora
