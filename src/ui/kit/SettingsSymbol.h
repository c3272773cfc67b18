#pragma once

#include "ui/kit/KitText.h"

#include <QIcon>
#include <QWidget>

class QPainter;

namespace velmora {

// The symbols the settings views name ("chevron.right", "gearshape", ...), drawn as vector shapes so
// they stay crisp at every scale and need no icon theme. An unknown name draws nothing.
bool isKnownSymbol(const QString& name);
void paintSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);
// The symbol as an icon for menus and buttons; empty for a name the kit does not draw.
QIcon symbolIcon(const QString& name, const QColor& color);

// A symbol of a fixed edge length in a kit colour.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(const QString& name, int edge, ColorRef color, QWidget* parent = nullptr);
    void setSymbol(const QString& name);
    void setColor(ColorRef color);
    const QString& symbol() const { return name_; }
    // The colour it draws in now.
    QColor color() const { return color_.resolve(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the name; a view of another set of symbols draws its own.
    virtual void paintNamed(QPainter& painter, const QString& name, const QRectF& rect,
                            const QColor& color) const;

private:
    QString name_;
    ColorRef color_;
};

} // namespace velmora
