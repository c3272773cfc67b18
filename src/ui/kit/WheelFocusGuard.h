#pragma once

#include <QObject>

class QWheelEvent;
class QWidget;

namespace velmora {

// Sliders, spin boxes and combo boxes take the wheel only while they have the keyboard focus: a wheel
// turned to scroll a page would otherwise change (and save) whatever value passes under the pointer.
// The wheel is handed on to the parent, so the scroll area around the control scrolls instead.
class WheelFocusGuard final : public QObject {
    Q_OBJECT
public:
    // Installs the guard on the application once; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static void passToParents(QWidget* control, QWheelEvent& event);
};

} // namespace velmora
