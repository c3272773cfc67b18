#include "ui/mouse/MousePageViews.h"

#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// The gesture symbols, drawn on a 24-unit grid; other names go to the kit's symbols.
void paintGestureSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double edge = std::min(rect.width(), rect.height());
    painter.translate(rect.center().x() - edge / 2, rect.center().y() - edge / 2);
    painter.scale(edge / 24.0, edge / 24.0);
    QPen pen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    auto pointer = [&] {
        painter.setBrush(color);
        painter.drawPolygon(
            QPolygonF({{9, 7}, {9, 21}, {12.5, 17.5}, {15, 22}, {17, 21}, {14.5, 16.5}, {19, 16}}));
        painter.setBrush(Qt::NoBrush);
    };
    const QString circleArrow = QStringLiteral(".circle");
    if (name == QLatin1String("cursorarrow.click") || name == QLatin1String("cursorarrow.click.2")) {
        pointer();
        painter.drawLine(QPointF(9, 2), QPointF(9, 4));
        painter.drawLine(QPointF(4, 7), QPointF(6, 7));
        painter.drawLine(QPointF(5, 3), QPointF(6.5, 4.5));
        if (name.endsWith(QLatin1String(".2"))) painter.drawLine(QPointF(13, 3), QPointF(11.5, 4.5));
    } else if (name.startsWith(QLatin1String("arrow.")) && name.endsWith(circleArrow)) {
        painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        const QString direction = name.mid(6, name.size() - 6 - circleArrow.size());
        painter.save();
        painter.translate(12, 12);
        painter.rotate(direction == QLatin1String("right")  ? 90
                       : direction == QLatin1String("down") ? 180
                       : direction == QLatin1String("left") ? 270
                                                            : 0);
        painter.drawLine(QPointF(0, 5), QPointF(0, -5));
        painter.drawPolyline(QPolygonF({{-4, -1}, {0, -5}, {4, -1}}));
        painter.restore();
    } else if (name == QLatin1String("hand.point.up.left")) {
        painter.drawRoundedRect(QRectF(9, 3, 4, 11), 2, 2);
        painter.drawRoundedRect(QRectF(7, 12, 11, 9), 3, 3);
    } else if (name == QLatin1String("square.on.square")) {
        painter.drawRoundedRect(QRectF(3, 3, 12, 12), 2.5, 2.5);
        painter.drawRoundedRect(QRectF(9, 9, 12, 12), 2.5, 2.5);
    } else if (name == QLatin1String("globe")) {
        painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        painter.drawEllipse(QPointF(12, 12), 4, 9.5);
        painter.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
    } else {
        painter.restore();
        paintSymbol(painter, name, rect, color);
        return;
    }
    painter.restore();
}

} // namespace

SlotButtonView::SlotButtonView(const QString& slot, bool isConfigured, bool isSelected, bool isConfigurable,
                               bool isOverridden, QWidget* parent)
    : QAbstractButton(parent), slot_(slot), configured_(isConfigured), selected_(isSelected),
      overridden_(isOverridden) {
    setEnabled(isConfigurable);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(slot);
    setFont(SettingsFont::font(FontRole::badge, QFont::DemiBold));
    resize(sizeHint());
}

QSize SlotButtonView::sizeHint() const {
    return {std::max(26, fontMetrics().horizontalAdvance(slot_) + 12), 20};
}

void SlotButtonView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    const QColor orange = SettingsPalette::system(SystemColor::orange);
    const QColor tone = overridden_ ? orange : accent;
    QColor fill = configured_ ? tone : SettingsPalette::system(SystemColor::textBackground);
    if (!isEnabled())
        fill = SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::secondaryLabel), 0.15);
    p.setPen(selected_ ? QPen(SettingsPalette::system(SystemColor::label), 2)
                       : QPen(configured_ ? tone : SettingsPalette::system(SystemColor::separator), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 9, 9);
    p.setPen(configured_
                 ? SettingsPalette::color(PaletteColor::onAccent)
                 : SettingsPalette::system(isEnabled() ? SystemColor::label : SystemColor::tertiaryLabel));
    p.drawText(rect(), Qt::AlignCenter, slot_);
}

GestureRowButton::GestureRowButton(const QString& symbol, const QString& title, const QString& badge,
                                   bool badgeIsOverride, const QString& subtitle, bool hasAction,
                                   bool isSelected, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), title_(title), badge_(badge),
      badgeIsOverride_(badgeIsOverride), subtitle_(subtitle), hasAction_(hasAction), selected_(isSelected) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(54);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);
}

void GestureRowButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    if (selected_) p.fillRect(rect(), SettingsPalette::withAlpha(accent, 0.10));
    const bool tinted = hasAction_ || selected_;
    const QRectF tile(15, (height() - 26) / 2.0, 26, 26);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, 6, 6);
    p.fillPath(tilePath, SettingsPalette::withAlpha(
                             tinted ? accent : SettingsPalette::system(SystemColor::secondaryLabel),
                             tinted ? 0.12 : 0.08));
    paintGestureSymbol(p, symbol_, tile.adjusted(6, 6, -6, -6),
                       tinted ? accent : SettingsPalette::system(SystemColor::secondaryLabel));
    const int textX = 51;
    QFont titleFont = SettingsFont::font(FontRole::detail, QFont::Medium);
    titleFont.setPixelSize(11);
    QFont smallFont = SettingsFont::font(FontRole::detail);
    smallFont.setPixelSize(10);
    const int lines = badge_.isEmpty() ? 2 : 3;
    const int lineHeight = 14;
    int y = (height() - lines * lineHeight) / 2;
    p.setFont(titleFont);
    p.setPen(SettingsPalette::system(SystemColor::label));
    p.drawText(QRect(textX, y, width() - textX - 30, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, title_);
    y += lineHeight;
    p.setFont(smallFont);
    if (!badge_.isEmpty()) {
        p.setPen(badgeIsOverride_ ? SettingsPalette::system(SystemColor::orange)
                                  : SettingsPalette::system(SystemColor::secondaryLabel));
        p.drawText(QRect(textX, y, width() - textX - 30, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   badge_);
        y += lineHeight;
    }
    p.setPen(SettingsPalette::system(SystemColor::secondaryLabel));
    p.drawText(QRect(textX, y, width() - textX - 30, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(subtitle_, Qt::ElideRight, width() - textX - 30));
    paintSymbol(p, QStringLiteral("chevron.right"), QRectF(width() - 24, height() / 2.0 - 5, 10, 10),
                SettingsPalette::system(SystemColor::tertiaryLabel));
    p.setPen(SettingsPalette::system(SystemColor::separator));
    p.drawLine(15, height() - 1, width() - 15, height() - 1);
}

} // namespace velmora
