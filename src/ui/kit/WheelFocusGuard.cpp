#include "ui/kit/WheelFocusGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

namespace {
// Scroll bars are what the wheel is for: the scroll area hands the wheel to them.
bool isValueControl(const QObject* object) {
    if (qobject_cast<const QScrollBar*>(object)) return false;
    return qobject_cast<const QAbstractSlider*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           qobject_cast<const QComboBox*>(object);
}
} // namespace

void WheelFocusGuard::install() {
    static WheelFocusGuard* guard = nullptr;
    if (guard || !qApp) return;
    guard = new WheelFocusGuard(qApp);
    qApp->installEventFilter(guard);
}

bool WheelFocusGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && isValueControl(watched)) {
        // Qt's wheel focus would hand the control the focus at the first notch.
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || !isValueControl(watched)) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control->hasFocus()) return false;
    passToParents(control, *static_cast<QWheelEvent*>(event));
    return true;
}

// Handed up by hand: Qt passes only the system's own wheel events on to the parents.
void WheelFocusGuard::passToParents(QWidget* control, QWheelEvent& event) {
    const QPointF global = event.globalPosition();
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        QWheelEvent copy(parent->mapFromGlobal(global), global, event.pixelDelta(), event.angleDelta(),
                         event.buttons(), event.modifiers(), event.phase(), event.inverted(), event.source());
        copy.accept();
        QCoreApplication::sendEvent(parent, &copy);
        if (copy.isAccepted() || parent->isWindow()) break;
    }
    event.accept(); // handled here: the application does not pass it on again
}

} // namespace velmora
