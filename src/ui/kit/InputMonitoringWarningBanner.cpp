/*
 * Builds and paints a warning strip: an orange triangle beside a fixed headline and an optional
 * detail line, over a rounded, faint orange fill. The constructor creates the detail label empty
 * and hidden, and setDetail fills it later. Symbol and texts are child widgets, so paintEvent
 * draws only the background.
 */
#include "ui/kit/InputMonitoringWarningBanner.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QCoreApplication>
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
    auto* text = new ThemedLabel(tr("Mouse access required"), FontRole::detail);
    text->setWrapping();
    lines->addWidget(text);
    detail_ = new ThemedLabel(QString(), FontRole::detail, SystemColor::secondaryLabel);
    detail_->setObjectName(QStringLiteral("permissionBannerDetail"));
    detail_->setWrapping();
    // Makes the detail selectable with the mouse, so that it can be copied.
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detail_->hide();
    lines->addWidget(detail_);
    layout->addWidget(texts, 1, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void InputMonitoringWarningBanner::setDetail(const QString& detail) {
    detail_->setText(detail);
    // Hiding the label on empty text also takes its row and the 1 px spacing out of the layout,
    // leaving the headline alone.
    detail_->setVisible(!detail.isEmpty());
}

void InputMonitoringWarningBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 4, 4);
    p.fillPath(shape, SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::orange), 0.15));
}

} // namespace velmora
