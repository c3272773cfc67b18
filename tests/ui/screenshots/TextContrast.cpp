/*
 * Checks a widget tree against the picture taken of it and returns one line for each problem, or
 * an empty list. For contrast, the colour a label, symbol, badge or focus ring declares is
 * compared with the background counted from the picture's pixels, through relative luminance. The
 * other check needs no picture: it looks for controls reachable with Tab that give assistive tools
 * no name. The picture must show exactly the given root, because widget positions are mapped to
 * the root and then scaled to pixels.
 */
#include "TextContrast.h"

#include "ui/kit/KeyboardFocusRing.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsSymbol.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <cmath>

namespace velmora::testing {

namespace {

// Turns an sRGB channel from 0 to 1 into linear light, with a straight piece near black and a
// curve above it: 0.5 becomes about 0.214, while 0 and 1 stay as they are.
double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is not looked at, so translucent
// colours must be flattened with laidOver() first.
double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Treats the lower colour as opaque and returns an opaque one: black at half alpha over white
// gives a middle grey of 0.5 per channel.
QColor laidOver(const QColor& top, const QColor& below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + below.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + below.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + below.blueF() * (1 - a)));
}

// The colour most pixels of the rectangle show: the background under a few thin glyphs.
std::optional<QColor> dominantColour(const QImage& picture, const QRect& area) {
    // Clipping keeps the pixel reads inside the picture; a rectangle wholly outside it has no
    // colour to report.
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty()) return std::nullopt;
    // The alpha byte is set to full in the keys, so pixels that differ only in alpha count as one
    // colour.
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// The colour most pixels of the rectangle's one-pixel edge show.
std::optional<QColor> dominantRing(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect());
    // Below three pixels a side there is no inside left for an edge to surround.
    if (inside.width() < 3 || inside.height() < 3) return std::nullopt;
    QHash<QRgb, int> counts;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        ++counts[picture.pixel(x, inside.top()) | 0xFF000000];
        ++counts[picture.pixel(x, inside.bottom()) | 0xFF000000];
    }
    // Starts one row down and stops one short, since the loop above already counted the corners: a
    // 3 x 3 area gives 6 + 2 = 8 pixels, each once.
    for (int y = inside.top() + 1; y < inside.bottom(); ++y) {
        ++counts[picture.pixel(inside.left(), y) | 0xFF000000];
        ++counts[picture.pixel(inside.right(), y) | 0xFF000000];
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// Gives for example QLabel#title "Some text", with the text cut to 40 characters to keep a failure
// on one line.
QString describeItem(const QWidget& widget, const QString& text) {
    QString name = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty()) name += QLatin1Char('#') + widget.objectName();
    return name + QStringLiteral(" \"") + text.left(40) + QLatin1Char('"');
}

} // namespace

// The order of the arguments does not matter. Equal colours give 1, black on white 1.05 / 0.05 =
// 21.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList lowContrastItems(const QWidget& root, const QImage& picture) {
    QStringList found;
    const double scale = picture.devicePixelRatio();
    // A text's background is what most of its own rectangle shows; a symbol fills much of its box, so
    // its background is what shows just outside it.
    auto check = [&](const QWidget& item, const QColor& colour, double needed, const QString& what,
                     bool around) {
        // isVisibleTo() asks whether the item would show with the root, so a root that is itself
        // hidden still gets checked. Disabled items are left out, as is a colour with no opacity
        // at all.
        if (!item.isVisibleTo(&root) || !item.isEnabled() || colour.alphaF() == 0) return;
        const QRect local(item.mapTo(&root, QPoint(0, 0)), item.size());
        // Widget geometry is in logical units, the picture in device pixels: at a scale of 2, a
        // label at (10, 20) sized 50 x 16 covers (20, 40) and 100 x 32.
        const QRect pixels(int(local.x() * scale), int(local.y() * scale), int(local.width() * scale),
                           int(local.height() * scale));
        // The box is grown by two pixels, so the edge that gets counted runs two pixels outside
        // the symbol, clear of its smoothed outline.
        const std::optional<QColor> background =
            around ? dominantRing(picture, pixels.adjusted(-2, -2, 2, 2)) : dominantColour(picture, pixels);
        if (!background) return;
        const double ratio = contrastRatio(laidOver(colour, *background), *background);
        // The small allowance matches the two printed decimals: 4.496 would be shown as 4.50 and
        // passes, while 4.49 is reported.
        if (ratio + 0.005 < needed)
            found << QStringLiteral("%1: %2:1 on %3 (needs %4:1)")
                         .arg(describeItem(item, what))
                         .arg(ratio, 0, 'f', 2)
                         .arg(background->name())
                         .arg(needed);
    };
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        // A label with a pixmap shows an image, so its text colour says nothing about it.
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull()) continue;
        check(*label, label->palette().color(QPalette::WindowText), 4.5, label->text(), false);
    }
    for (const SymbolView* symbol : root.findChildren<SymbolView*>())
        check(*symbol, symbol->color(), 3.0, symbol->symbol(), true);
    for (const SettingsBadge* badge : root.findChildren<SettingsBadge*>())
        check(*badge, badge->textColor(), 4.5, badge->text(), false);
    // A focus indicator is a graphic the keyboard user must find: 3:1 against what surrounds it.
    const QColor ring = KeyboardFocusRing::ringColour();
    // Rings are found by object name alone; if the kit renames them, this loop finds nothing and
    // reports nothing.
    for (const QWidget* view : root.findChildren<QWidget*>(QStringLiteral("keyboardFocusRing")))
        check(*view, ring, 3.0, QStringLiteral("focus ring"), true);
    return found;
}

QStringList unnamedControls(const QWidget& root) {
    QStringList found;
    for (QWidget* control : root.findChildren<QWidget*>()) {
        // The test is on the Tab bit, which the strong and wheel focus policies contain as well.
        if (!control->isVisibleTo(&root) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        // Controls and the scroll areas the keyboard stops at to scroll, not the containers that take
        // the focus to hold a panel's keys.
        const bool isControl =
            qobject_cast<QAbstractScrollArea*>(control) || qobject_cast<QAbstractButton*>(control) ||
            qobject_cast<QAbstractSlider*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
            qobject_cast<QAbstractItemView*>(control);
        if (!isControl) continue;
        // The interface belongs to Qt and must not be deleted here. It may be null, and such a
        // control is listed like one whose name is blank.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty()) continue;
        QString name = QString::fromLatin1(control->metaObject()->className());
        if (!control->objectName().isEmpty()) name += QLatin1Char('#') + control->objectName();
        // Many controls have no object name, so the parent's class helps to find the one meant.
        if (const QWidget* parent = control->parentWidget())
            name += QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className());
        found << name;
    }
    return found;
}

} // namespace velmora::testing
