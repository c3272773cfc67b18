/*
 * Draws the assistant's named icons in a given colour and size. paintAssistantSymbol asks the
 * shared symbol set first and then a table of drawing functions, all written for a 24 by 24 grid
 * that the painter is moved and scaled to beforehand. The helpers set pen and brush on the painter
 * and leave them set, so the order of calls inside a drawer matters. isAssistantSymbol answers
 * from the same two sources, and a name found in neither is painted as a neutral mark.
 */
#include "ui/assistant/AssistantSymbols.h"

#include "ui/kit/SettingsSymbol.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>

namespace velmora {

namespace {

using SymbolDrawer = std::function<void(QPainter&, const QColor&)>;

// The width is in grid units and scales with the icon: 1.8 becomes 3.6 when the icon is 48 wide.
QPen symbolPen(const QColor& color, double width = 1.8) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Clearing the brush matters after fill, or the next closed shape would be painted solid.
void outline(QPainter& p, const QColor& c, double width = 1.8) {
    p.setPen(symbolPen(c, width));
    p.setBrush(Qt::NoBrush);
}

// Without a pen a shape keeps its exact size; a stroke would add half its width all round.
void fill(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// Each entry is x1, y1, x2, y2. The outline pen stays set afterwards, so a drawer can go on
// stroking without setting it again.
void lines(QPainter& p, const QColor& c, std::initializer_list<QLineF> list, double width = 1.8) {
    outline(p, c, width);
    for (const QLineF& line : list)
        p.drawLine(line);
}

// Centre (12, 12), radius 9; with the 1.8 pen it reaches from 2.1 to 21.9 and stays inside the
// grid.
void ring(QPainter& p, const QColor& c) {
    outline(p, c);
    p.drawEllipse(QRectF(3, 3, 18, 18));
}

// Rows start at y 6 and lie 4.5 apart, and the last one is 5 shorter. With count 3 and right 14
// they sit at 6, 10.5 and 15, the last ending at x 9, which leaves the lower right corner free for
// a badge.
void textLines(QPainter& p, const QColor& c, int count, double right) {
    for (int i = 0; i < count; ++i)
        lines(p, c, {QLineF(4, 6 + i * 4.5, i == count - 1 ? right - 5 : right, 6 + i * 4.5)});
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. The first angle
// is -90 degrees, which points up because y grows downwards: centre (12, 12) with r 10 starts at
// (12, 2).
void star(QPainter& p, QPointF o, double r, bool filled, const QColor& c) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        const QPointF point(o.x() + rr * std::cos(a), o.y() + rr * std::sin(a));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    // Either branch changes the painter's pen and brush, so a drawer that strokes after a star has
    // to call outline again.
    if (filled)
        fill(p, c);
    else
        outline(p, c, 1.5);
    p.drawPath(path);
}

void pencil(QPainter& p, const QColor& c) {
    outline(p, c);
    QPainterPath path;
    path.moveTo(5, 19);
    path.lineTo(6, 15);
    path.lineTo(16, 5);
    path.lineTo(19, 8);
    path.lineTo(9, 18);
    path.closeSubpath();
    p.drawPath(path);
}

// Built once, on the first call, and shared from then on. Keys must be unique, since a map keeps
// only the first of two equal ones. Drawers rely on the caller having set up the grid and on it
// restoring the painter afterwards.
const std::map<QString, SymbolDrawer>& symbolDrawers() {
    static const std::map<QString, SymbolDrawer> table{
        {"plus",
         [](QPainter& p, const QColor& c) {
             lines(p, c, {{12, 5, 12, 19}, {5, 12, 19, 12}}, 2.2);
         }},
        {"xmark.circle",
         [](QPainter& p, const QColor& c) {
             ring(p, c);
             lines(p, c, {{9, 9, 15, 15}, {15, 9, 9, 15}});
         }},
        {"minus.circle",
         [](QPainter& p, const QColor& c) {
             ring(p, c);
             lines(p, c, {{8, 12, 16, 12}});
         }},
        {"checkmark.circle",
         [](QPainter& p, const QColor& c) {
             ring(p, c);
             outline(p, c);
             const QPointF tick[] = {{8, 12.5}, {11, 15.5}, {16.5, 9}};
             // The 3 is the number of points in tick and has to change with the array.
             p.drawPolyline(tick, 3);
         }},
        {"exclamationmark.circle",
         [](QPainter& p, const QColor& c) {
             ring(p, c);
             lines(p, c, {{12, 7.5, 12, 13.5}});
             // The dot needs fill, as the bar has left an outline pen. Its radius of 1.2 makes it
             // 2.4 across.
             fill(p, c);
             p.drawEllipse(QPointF(12, 16.8), 1.2, 1.2);
         }},
        {"info.circle",
         [](QPainter& p, const QColor& c) {
             ring(p, c);
             // The exclamation mark turned over: dot at the top, bar from 11 to 17.
             lines(p, c, {{12, 11, 12, 17}});
             fill(p, c);
             p.drawEllipse(QPointF(12, 7.6), 1.2, 1.2);
         }},
        {"circle", [](QPainter& p, const QColor& c) { ring(p, c); }},
        {"clock",
         [](QPainter& p, const QColor& c) {
             ring(p, c);
             // Both hands start at the ring's centre.
             lines(p, c, {{12, 7, 12, 12}, {12, 12, 15.5, 14}});
         }},
        {"stop.fill",
         [](QPainter& p, const QColor& c) {
             fill(p, c);
             p.drawRoundedRect(QRectF(5, 5, 14, 14), 2.5, 2.5);
         }},
        {"doc.on.doc",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(8, 7, 11, 14), 2, 2);
             // The rear sheet is left open and stops short of the front one, so no line shows
             // through it.
             p.drawPolyline(QPolygonF({{5, 16}, {5, 5}, {6, 3.5}, {14, 3.5}}));
         }},
        {"envelope",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(3, 6, 18, 13), 2, 2);
             p.drawPolyline(QPolygonF({{3.5, 7}, {12, 13.5}, {20.5, 7}}));
         }},
        {"pencil", pencil},
        {"pencil.and.outline",
         [](QPainter& p, const QColor& c) {
             // pencil doubles as a table entry of its own, so a change to it alters both icons.
             pencil(p, c);
             lines(p, c, {{13, 20, 20, 20}});
         }},
        {"eye",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             QPainterPath eye;
             eye.moveTo(2.5, 12);
             // A quadratic curve goes only halfway to its control point, so the lids reach y 7.25
             // and 16.75, not 2.5 and 21.5.
             eye.quadTo(12, 2.5, 21.5, 12);
             eye.quadTo(12, 21.5, 2.5, 12);
             p.drawPath(eye);
             fill(p, c);
             p.drawEllipse(QPointF(12, 12), 3, 3);
         }},
        {"arrow.clockwise",
         [](QPainter& p, const QColor& c) {
             outline(p, c);
             // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock.
             // Starting at 60 and sweeping 300 leaves the gap at the upper right, where the
             // arrowhead goes.
             p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 300 * 16);
             p.drawPolyline(QPolygonF({{15, 3}, {18.5, 5.5}, {15, 8.5}}));
         }},
        {"globe",
         [](QPainter& p, const QColor& c) {
             ring(p, c);
             outline(p, c, 1.4);
             // As tall as the ring but only 8 wide, so it reads as a meridian; the line below is
             // the equator.
             p.drawEllipse(QRectF(8, 3, 8, 18));
             p.drawLine(QLineF(3, 12, 21, 12));
         }},
        {"textformat",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.7);
             p.drawPolyline(QPolygonF({{2.5, 19}, {8, 5}, {13.5, 19}}));
             // At y 14 the sloping sides are about 4.5 and 11.5 from the left, so the crossbar
             // just meets them.
             p.drawLine(QLineF(4.5, 14, 11.5, 14));
             p.drawEllipse(QRectF(15, 12, 6, 7));
             // The stem stands on the right edge of the ellipse, x 21, and completes the small
             // letter.
             p.drawLine(QLineF(21, 11, 21, 19));
         }},
        {"square.grid.2x2",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             // Tiles 7 wide starting at 4 and 13 leave a gap of 2 between them.
             for (double x : {4.0, 13.0})
                 for (double y : {4.0, 13.0})
                     p.drawRoundedRect(QRectF(x, y, 7, 7), 1.5, 1.5);
         }},
        {"checkmark",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 2.2);
             p.drawPolyline(QPolygonF({{5, 12.5}, {10, 17.5}, {19, 6.5}}));
         }},
        {"line.3.horizontal",
         [](QPainter& p, const QColor& c) {
             lines(p, c, {{4, 7, 20, 7}, {4, 12, 20, 12}, {4, 17, 20, 17}});
         }},
        {"text.alignleft", [](QPainter& p, const QColor& c) { textLines(p, c, 4, 20); }},
        {"text.append",
         [](QPainter& p, const QColor& c) {
             textLines(p, c, 3, 20);
             // The plus is centred on (16, 19.5), below the last text row at y 15.
             lines(p, c, {{16, 17, 16, 22}, {13.5, 19.5, 18.5, 19.5}});
         }},
        {"text.badge.minus",
         [](QPainter& p, const QColor& c) {
             textLines(p, c, 3, 14);
             lines(p, c, {{14, 18, 21, 18}}, 2.2);
         }},
        {"text.badge.star",
         [](QPainter& p, const QColor& c) {
             textLines(p, c, 3, 14);
             // The star's top is at y 12.5, and the only row below that ends at x 9, so they don't
             // touch.
             star(p, {17.5, 17}, 4.5, true, c);
         }},
        {"wand.and.stars",
         [](QPainter& p, const QColor& c) {
             // The stroke ends just short of the larger star, which sits at its upper tip.
             lines(p, c, {{4, 20, 15, 9}}, 2.2);
             star(p, {18, 6}, 4, true, c);
             star(p, {8, 6}, 2.5, true, c);
         }},
        {"checkmark.seal",
         [](QPainter& p, const QColor& c) {
             star(p, {12, 12}, 10, false, c);
             // The star left a 1.5 pen, so the tick sets its own width.
             outline(p, c, 1.6);
             p.drawPolyline(QPolygonF({{9, 12}, {11.2, 14.2}, {15, 10}}));
         }},
        {"character.book.closed",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(5, 3, 14, 18), 2, 2);
             p.drawPolyline(QPolygonF({{9, 15}, {12, 7}, {15, 15}}));
             p.drawLine(QLineF(10, 12.5, 14, 12.5));
         }},
        {"star",
         [](QPainter& p, const QColor& c) {
             // The centre is half a unit low because a five-pointed star reaches further up than
             // down: this one spans about 3 to 20.2.
             star(p, {12, 12.5}, 9.5, false, c);
         }},
        {"heart",
         [](QPainter& p, const QColor& c) {
             outline(p, c);
             QPainterPath path;
             path.moveTo(12, 20);
             // The two curves mirror each other about x 12 and meet in the notch at (12, 7.5);
             // change their control points together.
             path.cubicTo(0, 11, 6, 1, 12, 7.5);
             path.cubicTo(18, 1, 24, 11, 12, 20);
             p.drawPath(path);
         }},
        {"magnifyingglass",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 2);
             p.drawEllipse(QRectF(4, 4, 12, 12));
             // The lens has its centre at (10, 10) and radius 6, so its rim crosses the diagonal
             // near 14.24 and the handle starts just outside it.
             p.drawLine(QLineF(14.5, 14.5, 20, 20));
         }},
        {"list.bullet",
         [](QPainter& p, const QColor& c) {
             fill(p, c);
             // The dots are drawn before the lines, because lines replaces the fill with an
             // outline pen. Both use the rows 6, 12 and 18.
             for (double y : {6.0, 12.0, 18.0})
                 p.drawEllipse(QPointF(5, y), 1.5, 1.5);
             lines(p, c, {{9, 6, 20, 6}, {9, 12, 20, 12}, {9, 18, 20, 18}});
         }},
        {"doc.text",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(5, 3, 14, 18), 2, 2);
             // The shorter last row suggests the end of a paragraph.
             lines(p, c, {{8.5, 9, 15.5, 9}, {8.5, 13, 15.5, 13}, {8.5, 17, 13, 17}}, 1.4);
         }},
        {"lightbulb",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawEllipse(QRectF(6, 2.5, 12, 12));
             lines(p, c, {{9.5, 17, 14.5, 17}, {10, 20.5, 14, 20.5}}, 1.6);
         }},
        {"bookmark",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             // drawPolygon closes the shape itself; the point (12, 16) cuts the notch in the lower
             // edge.
             p.drawPolygon(QPolygonF({{6, 3}, {18, 3}, {18, 21}, {12, 16}, {6, 21}}));
         }},
        {"flag",
         [](QPainter& p, const QColor& c) {
             lines(p, c, {{5, 3, 5, 21}});
             outline(p, c, 1.6);
             // The left edge runs along the pole at x 5, and (16, 8.5) cuts the notch into the
             // free end.
             p.drawPolygon(QPolygonF({{5, 4}, {19, 4}, {16, 8.5}, {19, 13}, {5, 13}}));
         }},
        {"book",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             // The two pages mirror each other about x 12 and share the edge from (12, 6) to (12,
             // 21) as the spine.
             p.drawPolygon(QPolygonF({{12, 6}, {3, 4}, {3, 19}, {12, 21}}));
             p.drawPolygon(QPolygonF({{12, 6}, {21, 4}, {21, 19}, {12, 21}}));
         }},
        {"book.closed",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(5, 3, 14, 18), 2, 2);
             p.drawLine(QLineF(8.5, 3, 8.5, 21));
         }},
        {"paperplane",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawPolygon(QPolygonF({{3, 11}, {21, 3}, {14, 21}, {11, 13}}));
             // The fold joins the inner corner to the nose, two points of the polygon above.
             p.drawLine(QLineF(11, 13, 21, 3));
         }},
        {"quote.bubble",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             // The points (10, 16), (5, 20) and (6, 16) form the tail. The character.bubble
             // drawing repeats this outline, so change both to keep them alike.
             p.drawPolygon(QPolygonF({{3, 4}, {21, 4}, {21, 16}, {10, 16}, {5, 20}, {6, 16}, {3, 16}}));
             lines(p, c, {{8, 9, 8, 11}, {12, 9, 12, 11}}, 2);
         }},
        {"character.bubble",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawPolygon(QPolygonF({{3, 4}, {21, 4}, {21, 16}, {10, 16}, {5, 20}, {6, 16}, {3, 16}}));
             p.drawPolyline(QPolygonF({{9, 13.5}, {12, 6.5}, {15, 13.5}}));
         }},
        {"bubble.left.and.bubble.right",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.5);
             // The first body ends at y 11 and the second begins at 13, so their outlines stay
             // apart although they overlap sideways.
             p.drawPolygon(QPolygonF({{2, 3}, {14, 3}, {14, 11}, {7, 11}, {4, 14}, {4, 11}, {2, 11}}));
             p.drawPolygon(QPolygonF({{10, 13}, {22, 13}, {22, 20}, {20, 20}, {20, 22}, {17, 20}, {10, 20}}));
         }},
        {"list.number",
         [](QPainter& p, const QColor& c) {
             // Short strokes stand in for the digits: an upright one in the first row, dashes in
             // the other two.
             lines(p, c,
                   {{4, 4, 4, 8},
                    {3, 11, 5.5, 11},
                    {3, 17, 5.5, 17},
                    {9, 6, 20, 6},
                    {9, 12, 20, 12},
                    {9, 18, 20, 18}},
                   1.6);
         }},
        {"checklist",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawPolyline(QPolygonF({{3, 6}, {4.5, 7.5}, {7, 4.5}}));
             // The same tick as above moved down by 10, in step with the rows at 6 and 16.
             p.drawPolyline(QPolygonF({{3, 16}, {4.5, 17.5}, {7, 14.5}}));
             lines(p, c, {{10, 6, 21, 6}, {10, 16, 21, 16}}, 1.6);
         }},
        {"terminal",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
             p.drawPolyline(QPolygonF({{7, 9}, {10, 12}, {7, 15}}));
             p.drawLine(QLineF(12, 15, 16, 15));
         }},
        {"chart.bar",
         [](QPainter& p, const QColor& c) {
             // Bars are thick strokes upwards from y 20; their round caps add 1.5 at both ends.
             lines(p, c, {{6, 20, 6, 12}, {12, 20, 12, 5}, {18, 20, 18, 9}}, 3);
         }},
        {"curlybraces",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             QPainterPath path;
             path.moveTo(9, 3);
             path.quadTo(6, 3, 6, 7);
             path.quadTo(6, 12, 3, 12);
             // Both middle curves meet at (3, 12) with their control point at (6, 12), which gives
             // the brace its point.
             path.quadTo(6, 12, 6, 17);
             path.quadTo(6, 21, 9, 21);
             // A second moveTo starts a separate subpath, so no line joins the two braces. The
             // right one mirrors the left about x 12.
             path.moveTo(15, 3);
             path.quadTo(18, 3, 18, 7);
             path.quadTo(18, 12, 21, 12);
             path.quadTo(18, 12, 18, 17);
             path.quadTo(18, 21, 15, 21);
             p.drawPath(path);
         }},
        {"chevron.left.forwardslash.chevron.right",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawPolyline(QPolygonF({{7, 7}, {2.5, 12}, {7, 17}}));
             p.drawPolyline(QPolygonF({{17, 7}, {21.5, 12}, {17, 17}}));
             p.drawLine(QLineF(14, 5, 10, 19));
         }},
        {"briefcase",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(3, 7, 18, 13), 2, 2);
             // The handle is open at the bottom and rests on the top edge of the case at y 7.
             p.drawPolyline(QPolygonF({{9, 7}, {9, 4}, {15, 4}, {15, 7}}));
         }},
        {"person.2",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.5);
             p.drawEllipse(QRectF(4, 4, 7, 7));
             // Only the upper half of the ellipse is drawn, so the shoulders end at y 19 although
             // the rectangle runs on to 25, past the grid.
             p.drawArc(QRectF(1, 13, 13, 12), 0, 180 * 16);
             p.drawEllipse(QRectF(14, 5, 6, 6));
             p.drawArc(QRectF(13, 13.5, 10, 10), 0, 180 * 16);
         }},
        {"tablecells",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.5);
             p.drawRoundedRect(QRectF(3, 4, 18, 16), 2, 2);
             p.drawLine(QLineF(3, 9.5, 21, 9.5));
             p.drawLine(QLineF(3, 14.5, 21, 14.5));
             p.drawLine(QLineF(12, 4, 12, 20));
         }},
        {"doc.richtext",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawRoundedRect(QRectF(5, 3, 14, 18), 2, 2);
             p.drawPolyline(QPolygonF({{8, 16}, {11, 12}, {13, 14}, {16, 10}}));
         }},
        {"arrow.triangle.2.circlepath",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             // The arcs cover 20 to 170 and 200 to 350 degrees, leaving two gaps of 30 for the
             // arrowheads.
             p.drawArc(QRectF(4, 4, 16, 16), 20 * 16, 150 * 16);
             p.drawArc(QRectF(4, 4, 16, 16), 200 * 16, 150 * 16);
             p.drawPolyline(QPolygonF({{17, 4}, {19.5, 7.5}, {15.5, 8.5}}));
             // This is the first arrowhead turned by half a circle about (12, 12): (17, 4) becomes
             // (7, 20).
             p.drawPolyline(QPolygonF({{7, 20}, {4.5, 16.5}, {8.5, 15.5}}));
         }},
        {"arrow.triangle.branch",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawLine(QLineF(8, 21, 8, 4));
             // The branch leaves the trunk at y 13. Its arrowhead is the trunk's, moved 9 to the
             // right.
             p.drawPolyline(QPolygonF({{8, 13}, {17, 8}, {17, 4}}));
             p.drawPolyline(QPolygonF({{5, 7}, {8, 4}, {11, 7}}));
             p.drawPolyline(QPolygonF({{14, 7}, {17, 4}, {20, 7}}));
         }},
        {"graduationcap",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawPolygon(QPolygonF({{2, 9}, {12, 4}, {22, 9}, {12, 14}}));
             // The ends at (6, 11) and (18, 11) lie on the lower edges of the board, so the cap
             // looks attached to it.
             p.drawPolyline(QPolygonF({{6, 11}, {6, 17}, {12, 20}, {18, 17}, {18, 11}}));
         }},
        {"brain",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             // The halves overlap between x 11 and 13, and the line at 12 runs down the middle of
             // the overlap.
             p.drawEllipse(QRectF(3, 4, 10, 16));
             p.drawEllipse(QRectF(11, 4, 10, 16));
             p.drawLine(QLineF(12, 6, 12, 18));
         }},
        {"person",
         [](QPainter& p, const QColor& c) {
             outline(p, c, 1.6);
             p.drawEllipse(QRectF(8, 3, 8, 8));
             // The upper half only, as in person.2: the shoulders end at y 20.
             p.drawArc(QRectF(4, 13, 16, 14), 0, 180 * 16);
         }},
    };
    return table;
}

} // namespace

// False means that the name would be painted as the neutral mark, not that painting it fails.
bool isAssistantSymbol(const QString& name) {
    return symbolDrawers().count(name) != 0 || isKnownSymbol(name);
}

void paintAssistantSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color) {
    // The shared set wins when a name is in both, so a table entry under such a name is not drawn.
    if (isKnownSymbol(name)) {
        paintSymbol(painter, name, rect, color);
        return;
    }
    // The shorter side sets the size and the icon is centred: a 48 by 24 rectangle gives edge 24,
    // moved 12 to the right.
    const double edge = std::min(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shift comes before the scale, so it is measured in the caller's units and not in grid
    // units.
    painter.translate(rect.center().x() - edge / 2, rect.center().y() - edge / 2);
    painter.scale(edge / 24.0, edge / 24.0);
    const auto it = symbolDrawers().find(name);
    if (it != symbolDrawers().end()) {
        it->second(painter, color);
    } else {
        // A symbol of the picker without a drawing of its own: a neutral rounded mark.
        outline(painter, color, 1.6);
        painter.drawRoundedRect(QRectF(4, 4, 16, 16), 4, 4);
        fill(painter, color);
        painter.drawEllipse(QPointF(12, 12), 2.2, 2.2);
    }
    // Gives the caller back its transform, pen, brush and render hints, which the drawers change
    // freely.
    painter.restore();
}

// Sends the view's painting through the combined lookup, so it can show names from the table here
// as well as the shared ones.
void AssistantSymbolView::paintNamed(QPainter& painter, const QString& name, const QRectF& rect,
                                     const QColor& color) const {
    paintAssistantSymbol(painter, name, rect, color);
}

} // namespace velmora
