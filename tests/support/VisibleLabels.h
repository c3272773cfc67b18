#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace velmora::testing {

// The texts of the labels a person sees in the widget (hidden ones left out).
inline QStringList visibleLabelTexts(const QWidget& top) {
    QStringList texts;
    for (auto* label : top.findChildren<QLabel*>())
        if (label->isVisibleTo(&top)) texts << label->text();
    return texts;
}

} // namespace velmora::testing
