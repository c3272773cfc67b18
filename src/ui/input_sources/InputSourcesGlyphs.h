#pragma once

#include "ui/kit/KitText.h"

#include <QWidget>

class QPainter;

namespace velmora {

// The page's own line pictures ("globe", "app", "plus.app", "arrow.triangle.2.circlepath") and the
// kit's symbols for every other name.
void paintInputSourcesGlyph(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);

// One glyph at a fixed edge.
class InputSourcesGlyph final : public QWidget {
    Q_OBJECT
public:
    InputSourcesGlyph(QString name, int edge, ColorRef color, bool tile = false, QWidget* parent = nullptr);
    QString name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    ColorRef color_;
    bool tile_;
};

} // namespace velmora
