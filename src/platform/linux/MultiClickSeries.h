#pragma once

#include <QPointF>

#include <cmath>
#include <cstdint>
#include <optional>

namespace velmora {

// The system's click count of a press, as the taps report it: the next of a series when the same
// button is pressed again within half a second of the series' last press, with no other button pressed
// and no move beyond the drag threshold in between; otherwise 1. One reader thread feeds it.
class MultiClickSeries {
public:
    static constexpr double kInterval = 0.5;     // seconds from press to press
    static constexpr double kDragThreshold = 10; // points on either axis, as a drag starts

    // Every button press, whoever handles it (`button` in the caller's numbering), at its event time.
    std::int64_t press(unsigned button, double at, QPointF where) {
        const bool next = last_ && last_->button == button && at - last_->at < kInterval && !moved(where);
        count_ = next ? count_ + 1 : 1;
        last_ = Last{button, at, where};
        return count_;
    }
    // A press seen before it is counted (or never counted): another button's ends the series.
    void sawPress(unsigned button) {
        if (last_ && last_->button != button) last_.reset();
    }
    // The pointer moved: far enough from the last press, the series ends.
    void pointerAt(QPointF where) {
        if (last_ && moved(where)) last_.reset();
    }

private:
    struct Last {
        unsigned button;
        double at;
        QPointF where;
    };
    bool moved(QPointF where) const {
        return std::abs(where.x() - last_->where.x()) > kDragThreshold ||
               std::abs(where.y() - last_->where.y()) > kDragThreshold;
    }

    std::optional<Last> last_;
    std::int64_t count_ = 0;
};

} // namespace velmora
