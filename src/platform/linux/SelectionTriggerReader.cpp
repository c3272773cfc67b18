/*
 * Pairs presses with releases to name the gesture that just ended. press() feeds the click series
 * and remembers the left button's place, count and Shift state; release() consumes that memory and
 * classifies it, so a second release without a new press gives nothing.
 */
#include "platform/linux/SelectionTriggerReader.h"

#include <cmath>

namespace velmora {

void SelectionTriggerReader::press(std::int16_t button, double at, QPointF where,
                                   std::optional<std::uint64_t> flags) {
    // Every press goes into the series: another button's press ends a double click.
    const std::int64_t count = clicks_.press(unsigned(button), at, where);
    // A new left press replaces one whose release was never seen. Unknown modifiers count as no
    // Shift.
    if (button == 0)
        left_ = Press{where, count, flags && (*flags & shiftFlag)};
    else if (button == 1)
        rightDown_ = true;
}

std::optional<SelectionTriggerReader::Kind> SelectionTriggerReader::release(std::int16_t button,
                                                                            QPointF where) {
    // However long the press was held, its release ends what it began: only the presses' times count.
    if (button == 1) {
        if (!rightDown_) return std::nullopt;
        rightDown_ = false;
        return Kind::rightClick;
    }
    if (button != 0 || !left_) return std::nullopt;
    const Press press = *left_;
    left_.reset();
    // Each axis is tested alone, and a move of exactly the threshold is still a click. Only the
    // end points count: a pointer that wandered and came back has not dragged.
    const bool dragged = std::abs(where.x() - press.where.x()) > MultiClickSeries::kDragThreshold ||
                         std::abs(where.y() - press.where.y()) > MultiClickSeries::kDragThreshold;
    if (dragged) {
        clicks_.pointerAt(where); // a drag ends the series
        return Kind::drag;
    }
    // A fourth quick press also counts as triple. Shift matters only for single clicks, since the
    // count is checked first.
    if (press.count >= 3) return Kind::tripleClick;
    if (press.count == 2) return Kind::doubleClick;
    return press.shift ? Kind::shiftClick : Kind::click;
}

const char* toString(SelectionTriggerReader::Kind kind) {
    switch (kind) {
    case SelectionTriggerReader::Kind::drag:
        return "drag";
    case SelectionTriggerReader::Kind::doubleClick:
        return "double_click";
    case SelectionTriggerReader::Kind::tripleClick:
        return "triple_click";
    case SelectionTriggerReader::Kind::shiftClick:
        return "shift_click";
    case SelectionTriggerReader::Kind::click:
        return "click";
    case SelectionTriggerReader::Kind::rightClick:
        return "right_click";
    }
    // Reached only for a value outside the enum.
    return "unknown";
}

} // namespace velmora
