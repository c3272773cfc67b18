// What the Mouse page's files (MouseView*.cpp) share.
#pragma once

#include "devices/MouseDevice.h"

#include <QVBoxLayout>
#include <QWidget>

namespace velmora {

inline QVBoxLayout* mouseColumn(QWidget* widget, int margin = 0, int spacing = 0) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

// Built-in pointing devices of one maker are not mice the page configures.
inline bool mouseIsBuiltIn(const MouseDevice& device) {
    return (device.vendorID == 0x05AC || device.vendorID == 0x004C) &&
           (device.productID == 0x0269 || device.productID == 0x030D);
}

inline QString mouseDisplayName(const MouseDevice& device) {
    return device.profile && !device.profile->model.isEmpty() ? device.profile->model : device.deviceName;
}

} // namespace velmora
