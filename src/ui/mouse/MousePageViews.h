#pragma once

#include "devices/MouseDevice.h"
#include "ui/mouse/VirtualMouseView.h"

#include <QAbstractButton>
#include <QPointF>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QPainter;

namespace velmora {

// A symbol of the Mouse page in one colour, fitted into rect: the gesture and identification drawings
// of the page, the kit's symbols for other names.
void paintMouseSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);
// The leading tile of a list row (gesture rows, identified buttons): the symbol in `tint`, 14 across,
// on a tile rounded by 6 filled with the tint at `opacity`.
inline constexpr double symbolTileGlyph = 14;
void paintSymbolTile(QPainter& painter, const QRectF& tile, const QString& symbol, const QColor& tint,
                     double opacity);

// The marker of one button slot on the mouse picture: its code in a small rounded chip, filled when
// configured, ringed when selected, orange when an application overrides it.
class SlotButtonView final : public QAbstractButton {
    Q_OBJECT
public:
    SlotButtonView(const QString& slot, bool isConfigured, bool isSelected, bool isConfigurable,
                   bool isOverridden, QWidget* parent = nullptr);
    const QString& slot() const { return slot_; }
    bool isConfigured() const { return configured_; }
    bool isSelected() const { return selected_; }
    bool isOverridden() const { return overridden_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString slot_;
    bool configured_;
    bool selected_;
    bool overridden_;
};

// One row of the mapping list: the gesture's symbol, "<slot> · <gesture>", a badge and the action.
class GestureRowButton final : public QAbstractButton {
    Q_OBJECT
public:
    GestureRowButton(const QString& symbol, const QString& title, const QString& badge, bool badgeIsOverride,
                     const QString& subtitle, bool hasAction, bool isSelected, QWidget* parent = nullptr);
    QString subtitle() const { return subtitle_; }
    QString badge() const { return badge_; }
    bool isSelectedRow() const { return selected_; }
    // A warning mark on the row, with the reason as its tooltip: its action cannot run in this session.
    void setWarning(const QString& reason);
    QString warning() const { return warning_; }
    QSize sizeHint() const override { return {300, 54}; }

signals:
    // Return or Enter on the row: it opens like a click, and the keyboard moves on to its editor.
    void openedFromKeyboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString symbol_;
    QString title_;
    QString badge_;
    bool badgeIsOverride_;
    QString subtitle_;
    bool hasAction_;
    bool selected_;
    QString warning_;
};

} // namespace velmora
