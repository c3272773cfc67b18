#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::VirtualMouseView {

// Where an extra button sits in the mouse picture (unit square): one column near the right edge,
// centred, at most 0.12 apart and over at most 0.8 of the height. Nothing when the slot is not listed.
std::optional<QPointF> extraButtonAnchor(const QString& slotName, const QStringList& extraSlots);

} // namespace velmora::VirtualMouseView
