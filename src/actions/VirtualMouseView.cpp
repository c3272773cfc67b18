/*
 * Computes where an extra mouse button is drawn from its position in the slot list.
 */
#include "actions/VirtualMouseView.h"

#include <algorithm>

namespace velmora::VirtualMouseView {

std::optional<QPointF> extraButtonAnchor(const QString& slotName, const QStringList& extraSlots) {
    const qsizetype index = extraSlots.indexOf(slotName);
    if (index < 0) return std::nullopt;
    // At least 1 here, since the slot was found. Three slots give a step of 0.12 and heights 0.38,
    // 0.5 and 0.62.
    const double n = double(extraSlots.size());
    const double step = std::min(0.8 / n, 0.12);
    return QPointF(0.94, 0.5 + step * (double(index) - (n - 1.0) / 2.0));
}

} // namespace velmora::VirtualMouseView
