#pragma once

#include "ui/kit/KitText.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace velmora {

// A clickable row: title, optional wrapping detail, and a trailing symbol saying whether the click
// leaves the window (external) or goes deeper (disclosure). An empty `action` leaves the click
// without effect.
class ActionLink : public QAbstractButton {
    Q_OBJECT
public:
    enum class Layout { row, card };
    enum class Indicator { external, disclosure };

    ActionLink(const QString& title, const QString& detail, ColorRef detailColor,
               std::optional<QString> detailSystemImage, Layout layout, Indicator indicator,
               std::function<void()> action, QWidget* parent = nullptr);
    static QString indicatorSymbol(Indicator indicator);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
