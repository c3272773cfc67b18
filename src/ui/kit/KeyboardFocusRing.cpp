/*
 * Watches the focus, geometry and visibility events of the whole application and keeps one ring
 * widget around the control that got the focus by Tab or Shift-Tab. eventFilter sorts the events:
 * follow makes a ring for a new control, place lays it around that control, and drop removes it.
 * control_ and ring_ are guarded pointers, so either may turn null by itself when its widget is
 * destroyed.
 */
#include "ui/kit/KeyboardFocusRing.h"

#include "ui/kit/SettingsPalette.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace velmora {

namespace {

KeyboardFocusRing* installed = nullptr;

// A sibling above the control, 4 px larger each side, deaf to the mouse.
class RingView final : public QWidget {
public:
    RingView(QWidget* parent, double radius) : QWidget(parent), radius_(radius) {
        setObjectName(QStringLiteral("keyboardFocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(KeyboardFocusRing::ringColour(), 2.0));
        p.setBrush(Qt::NoBrush);
        // The 2 px line is centred on a rectangle 2 px outside the control.
        const double out = KeyboardFocusRing::ringOutset;
        p.drawRoundedRect(QRectF(rect()).adjusted(out, out, -out, -out), radius_ + out, radius_ + out);
    }

private:
    double radius_;
};

bool fromKeyboard(Qt::FocusReason reason) {
    // Every other reason, such as a mouse click or a window becoming active, counts as not from
    // the keyboard.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace

QColor KeyboardFocusRing::ringColour() {
    // Each pass below starts from the colour the pass before returned, so an adjustment made for
    // one background carries into the next.
    QColor colour = SettingsPalette::withAlpha(SettingsPalette::color(PaletteColor::accent), ringOpacity);
    for (const PaletteColor background :
         {PaletteColor::surface, PaletteColor::pageBackground, PaletteColor::windowBackground,
          PaletteColor::sidebarBackground, PaletteColor::insetFill})
        colour = SettingsPalette::readableOn(colour, SettingsPalette::color(background), 3.0);
    return colour;
}

void KeyboardFocusRing::install() {
    // A second filter would handle each event twice, and without a QApplication there are no
    // widgets to ring.
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    installed = new KeyboardFocusRing();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

QWidget* KeyboardFocusRing::ringAround(const QWidget* control) {
    if (!installed || !control || installed->control_ != control || !installed->ring_) return nullptr;
    return installed->ring_->isVisible() ? installed->ring_.data() : nullptr;
}

bool KeyboardFocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        // The filter also sees objects that are not widgets, such as a QWindow, hence the cast.
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const bool keyboard = fromKeyboard(static_cast<QFocusEvent*>(event)->reason());
            widget->setProperty(keyboardFocusProperty, keyboard);
            // A window's geometry is not in its parent's coordinates, so a sibling ring could not
            // be laid around it.
            if (keyboard && !widget->isWindow())
                follow(widget);
            else
                drop();
        }
        break;
    case QEvent::FocusOut:
        if (watched == control_) {
            control_->setProperty(keyboardFocusProperty, false);
            drop();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // The ring is a sibling, not a child, so it does not move, resize or show with the control
        // by itself.
        if (watched == control_) place();
        break;
    case QEvent::Hide:
        if (watched == control_ && ring_) ring_->hide();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardFocusRing::follow(QWidget* control) {
    drop();
    control_ = control;
    bool ok = false;
    const double radius = control->property(cornerRadiusProperty).toDouble(&ok);
    ring_ = new RingView(control->parentWidget(), ok ? radius : 5.0);
    place();
}

void KeyboardFocusRing::place() {
    if (!control_ || !ring_) return;
    // The view reaches twice the outset, 4 px, so the line and its outer half fit inside it. A
    // control of 100 x 30 gets a view of 108 x 38, in which paintEvent draws a rectangle of 104 x
    // 34.
    const int out = 2 * ringOutset;
    ring_->setGeometry(control_->geometry().adjusted(-out, -out, out, out));
    ring_->setVisible(control_->isVisible());
    ring_->raise();
}

void KeyboardFocusRing::drop() {
    if (ring_) {
        ring_->hide();
        // Deletion waits for the event loop, since drop runs while an event is being delivered.
        ring_->deleteLater();
    }
    ring_ = nullptr;
    control_ = nullptr;
}

} // namespace velmora
