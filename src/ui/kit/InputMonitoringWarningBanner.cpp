#include "ui/kit/InputMonitoringWarningBanner.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

InputMonitoringWarningBanner::InputMonitoringWarningBanner(QWidget* parent) : QWidget(parent) {
    auto* layout = hbox(this, 4);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(
        new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 13, SystemColor::orange), 0,
        Qt::AlignVCenter);
    auto* text = new ThemedLabel(localized("Accessibility and Input Monitoring Required"), FontRole::detail);
    text->setWrapping();
    layout->addWidget(text, 1, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void InputMonitoringWarningBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(shape, SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::orange), 0.15));
}

} // namespace velmora
