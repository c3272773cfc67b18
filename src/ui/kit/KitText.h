#pragma once

#include "ui/kit/SettingsPalette.h"

#include <QLabel>

#include <variant>

namespace velmora {

// The kit's views show the texts they are given as they are: callers translate them.
// A text for a menu entry or a menu's title, which Qt reads for mnemonics: "&" stays an ampersand.
QString menuEntryText(QString text);

// A colour named by role, resolved for the current scheme each time it is drawn.
struct ColorRef {
    std::variant<PaletteColor, SystemColor, QColor> source = SystemColor::label;
    double opacity = 1.0;

    ColorRef() = default;
    ColorRef(PaletteColor color, double alpha = 1.0) : source(color), opacity(alpha) {}
    ColorRef(SystemColor color, double alpha = 1.0) : source(color), opacity(alpha) {}
    ColorRef(QColor color, double alpha = 1.0) : source(color), opacity(alpha) {}
    QColor resolve() const;
    QColor resolve(ColorScheme scheme) const;
};

// A text in one of the kit's fonts and colours; follows scheme changes by itself.
class ThemedLabel : public QLabel {
    Q_OBJECT
public:
    ThemedLabel(const QString& text, FontRole font, ColorRef color = SystemColor::label,
                QWidget* parent = nullptr);
    void setTextColor(ColorRef color);
    void setFontWeight(QFont::Weight weight);
    // Upper-case with extra letter spacing, as the small captions are drawn.
    void setCaptionStyle(double tracking);
    // Wraps onto as many lines as it needs; never cut in height.
    void setWrapping();
    // One line; a text too long is elided at the end (the label may shrink below its text) and is
    // then whole in the tooltip.
    void setElidedSingleLine();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize minimumSizeHint() const override;

private:
    void applyColor();
    bool textFits() const;
    void updateElisionTip();

    ColorRef color_;
    bool elided_ = false;
    bool tipIsElidedText_ = false;
};

} // namespace velmora
