#include "ui/kit/SettingsFields.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

SettingsFlatField::SettingsFlatField(const QString& title, QWidget* trailing, QWidget* content,
                                     QWidget* parent)
    : QWidget(parent) {
    auto* layout = vbox(this, 7);
    auto* caption = new QWidget();
    auto* line = hbox(caption, 6);
    auto* label = new ThemedLabel(localized(title), FontRole::badge, SystemColor::tertiaryLabel);
    label->setCaptionStyle(0);
    line->addWidget(label, 0, Qt::AlignVCenter);
    line->addStretch(1);
    if (trailing) line->addWidget(trailing, 0, Qt::AlignVCenter);
    layout->addWidget(caption);
    layout->addWidget(content);
}

SettingsMenuField::SettingsMenuField(const QString& selection, const QString& accessibilityLabel,
                                     bool isDisabled, QMenu* menu, QWidget* parent)
    : QAbstractButton(parent), menu_(menu) {
    setText(selection);
    setFont(SettingsFont::font(FontRole::detail));
    setAccessibleName(localized(accessibilityLabel));
    setAccessibleDescription(selection);
    setEnabled(!isDisabled);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (menu_) menu_->setParent(this, menu_->windowFlags());
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (menu_) menu_->exec(mapToGlobal(QPoint(0, height())));
    });
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

QSize SettingsMenuField::sizeHint() const {
    return {160, fontMetrics().height() + 14};
}

void SettingsMenuField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(shape, SettingsPalette::system(SystemColor::textBackground));
    p.setPen(QPen(SettingsPalette::system(SystemColor::separator), 1.0));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5.5, 5.5);
    const QRect inner = rect().adjusted(7, 7, -7, -7);
    const int chevron = 10;
    const int textWidth = inner.width() - chevron - 8;
    p.setPen(SettingsPalette::system(SystemColor::label));
    p.setFont(font());
    p.drawText(QRect(inner.left(), inner.top(), textWidth, inner.height()), Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(text(), Qt::ElideRight, textWidth));
    paintSymbol(p, QStringLiteral("chevron.down"),
                QRectF(inner.right() - chevron + 1, inner.center().y() - chevron / 2.0 + 1, chevron, chevron),
                SettingsPalette::system(SystemColor::secondaryLabel));
}

SettingsScopeTag::SettingsScopeTag(bool isOverride, QWidget* parent)
    : QWidget(parent), override_(isOverride),
      text_(isOverride ? localized("Override") : localized("Global")) {
    setFont(SettingsFont::font(FontRole::badge));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

QSize SettingsScopeTag::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text_) + 12, fontMetrics().height() + 2};
}

void SettingsScopeTag::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColor tone = override_ ? SystemColor::orange : SystemColor::secondaryLabel;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 3, 3);
    p.fillPath(shape, SettingsPalette::withAlpha(SettingsPalette::system(tone), override_ ? 0.2 : 0.15));
    p.setPen(SettingsPalette::system(tone));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text_);
}

} // namespace velmora
