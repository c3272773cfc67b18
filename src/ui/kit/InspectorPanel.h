#pragma once

#include "ui/kit/SettingsSmallButton.h"

#include <QWidget>

#include <functional>

namespace velmora {

// The inspector's close button: an `icon` small button with the "xmark" symbol; an empty `action`
// leaves the click without effect.
class SettingsCloseButton : public SettingsSmallButton {
    Q_OBJECT
public:
    explicit SettingsCloseButton(std::function<void()> action, QWidget* parent = nullptr);
};

// The bottom action row of an editor: buttons from leading to trailing, 6 px apart.
class SettingsInspectorActions : public QWidget {
    Q_OBJECT
public:
    explicit SettingsInspectorActions(const QList<QWidget*>& buttons, QWidget* parent = nullptr);
};

// Frame of an editor in the inspector column: header with close button, scrolling content and,
// when a footer is given, a divider and the action row. Escape closes it like the button does; an
// empty `onClose` leaves both without effect.
class InspectorPanel : public QWidget {
    Q_OBJECT
public:
    InspectorPanel(const QString& title, const QString& subtitle, std::function<void()> onClose,
                   QWidget* footer, QWidget* content, QWidget* parent = nullptr);
    bool hasFooter() const { return hasFooter_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> onClose_;
    bool hasFooter_;
};

} // namespace velmora
