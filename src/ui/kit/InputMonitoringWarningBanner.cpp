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
    auto* texts = new QWidget();
    auto* lines = vbox(texts, 1);
    auto* text = new ThemedLabel(tr("Accessibility and Input Monitoring Required"), FontRole::detail);
    text->setWrapping();
    lines->addWidget(text);
    // What the two permissions are on this system, and the command that grants them.
    auto* how = new ThemedLabel(
        tr("Install the udev rules (run \"sudo scripts/install-udev-rules\" in Velmora's source "
           "folder, or install the package), then log out and in again: Velmora then reads the mice "
           "and posts input on any desktop. In an X11 session without them, the X server's XInput "
           "2.2 and XTest serve instead."),
        FontRole::detail, SystemColor::secondaryLabel);
    how->setWrapping();
    how->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines->addWidget(how);
    layout->addWidget(texts, 1, Qt::AlignVCenter);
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
