#pragma once

#include "ui/kit/SettingsSymbol.h"

namespace velmora {

// The symbols of the assistant page and of the custom actions, drawn as vector shapes like the
// kit's; the kit's own names are drawn by the kit. An unknown name draws a neutral mark.
bool isAssistantSymbol(const QString& name);
void paintAssistantSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);

// A symbol of a fixed edge in a kit colour; clicks pass through.
class AssistantSymbolView : public SymbolView {
    Q_OBJECT
public:
    using SymbolView::SymbolView;

protected:
    void paintNamed(QPainter& painter, const QString& name, const QRectF& rect,
                    const QColor& color) const override;
};

} // namespace velmora
