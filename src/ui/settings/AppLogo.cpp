/*
 * Paints the logo at a fixed square size, with its measures taken as fractions of the edge so that
 * it scales as a whole.
 */
#include "ui/settings/AppLogo.h"

#include "ui/kit/SettingsPalette.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

AppLogo::AppLogo(int edge, QWidget* parent) : QWidget(parent) {
    setFixedSize(edge, edge);
}

void AppLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // For an edge of 50 the corner radius is 12, the pen 5.5 wide, and the V runs from (14, 15)
    // through (25, 36) to (36, 15).
    const double e = width();
    QLinearGradient fill(0, 0, 0, e);
    fill.setColorAt(0, SettingsPalette::color(PaletteColor::accent, ColorScheme::light).lighter(112));
    fill.setColorAt(1, SettingsPalette::color(PaletteColor::accent, ColorScheme::dark));
    QPainterPath square;
    square.addRoundedRect(QRectF(0, 0, e, e), e * 0.24, e * 0.24);
    p.fillPath(square, fill);
    QPen pen(Qt::white, e * 0.11);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPolyline(QPolygonF({{e * 0.28, e * 0.3}, {e * 0.5, e * 0.72}, {e * 0.72, e * 0.3}}));
}

} // namespace velmora
