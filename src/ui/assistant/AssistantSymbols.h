#pragma once

#include "ui/kit/KitText.h"

#include <QWidget>

class QPainter;

namespace velmora {

// The symbols of the assistant page and of the custom actions, drawn as vector shapes like the
// kit's; the kit's own names are drawn by the kit. An unknown name draws a neutral mark.
bool isAssistantSymbol(const QString& name);
void paintAssistantSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);

// A symbol of a fixed edge in a kit colour; clicks pass through.
class AssistantSymbolView : public QWidget {
    Q_OBJECT
public:
    AssistantSymbolView(const QString& name, int edge, ColorRef color, QWidget* parent = nullptr);
    const QString& symbol() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    ColorRef color_;
};

} // namespace velmora
