#pragma once

#include "platform/linux/MultiClickSeries.h"

#include <QPointF>

#include <cstdint>
#include <optional>

namespace velmora {

// Turns raw button transitions (monitor numbering, event times in monotonic seconds, pointer places in
// pointer units) into the releases after which another application's selection may have changed: a
// left release after a drag, the release of a double or triple click, of a Shift-click where the
// modifiers are known, of a plain click (it may have put a selection away), and a right release. Only
// the events' own times count, never when they were read. One thread feeds it.
class SelectionTriggerReader {
public:
    enum class Kind { drag, doubleClick, tripleClick, shiftClick, click, rightClick };

    static constexpr std::uint64_t shiftFlag = 0x20000;

    // `flags`: the modifier flags at the press; nothing where the session doesn't show them.
    void press(std::int16_t button, double at, QPointF where, std::optional<std::uint64_t> flags);
    // Nothing for a button other than left or right, or for a release whose press went unseen.
    std::optional<Kind> release(std::int16_t button, QPointF where);

private:
    struct Press {
        QPointF where;
        std::int64_t count;
        bool shift;
    };
    MultiClickSeries clicks_;
    std::optional<Press> left_;
    bool rightDown_ = false;
};

const char* toString(SelectionTriggerReader::Kind kind);

} // namespace velmora
