/*
 * Supplies the small building blocks of the assistant page: factory functions for buttons,
 * captions, notes and dividers, and a few self-painted widgets. The factories return widgets
 * without a parent, so the caller must place them in a layout or otherwise own them. Event
 * handlers and the timer only change a field and call update(); paintEvent turns that state into
 * pixels and asks SettingsPalette for its colours on each paint.
 */
#include "ui/assistant/HomeViewParts.h"

#include "ui/assistant/AssistantSymbols.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QPainter>
#include <QTimer>

namespace velmora::homeparts {

SettingsSmallButton* smallButton(const QString& title, SettingsSmallButtonKind kind, const QString& symbol,
                                 std::function<void()> action) {
    auto* button = new SettingsSmallButton(title, kind);
    // Only a symbol the kit draws: an unknown one would leave a blank before the title.
    if (!symbol.isEmpty() && isKnownSymbol(symbol)) button->setSymbol(symbol);
    // An empty std::function throws when called, so it is not connected. The lambda keeps its own
    // copy of the action until the button dies; whatever the action refers to must live that long.
    if (action) QObject::connect(button, &QAbstractButton::clicked, button, [action] { action(); });
    return button;
}

InsetSurface::InsetSurface(double radius, QWidget* parent) : QWidget(parent), radius_(radius) {}

void InsetSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(SettingsPalette::color(PaletteColor::insetFill));
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

QWidget* rowDivider() {
    auto* divider = new QWidget();
    auto* layout = vbox(divider, 0);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->addWidget(new HairlineDivider());
    return divider;
}

QWidget* noteBox(const QString& text) {
    auto* box = new InsetSurface(6);
    auto* layout = vbox(box, 0);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* label = caption(text);
    label->setWrapping();
    layout->addWidget(label);
    return box;
}

ThemedLabel* caption(const QString& text, ColorRef color) {
    return new ThemedLabel(text, FontRole::detail, color);
}

SymbolButton::SymbolButton(const QString& symbol, const QString& tooltip, std::function<void()> action,
                           QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol) {
    setFixedSize(20, 20);
    setToolTip(tooltip);
    // The button shows no text, so the tooltip also serves as its name for screen readers.
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    if (action) connect(this, &QAbstractButton::clicked, this, [action] { action(); });
}

void SymbolButton::setSymbol(const QString& symbol) {
    symbol_ = symbol;
    update();
}

void SymbolButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SymbolButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void SymbolButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Pressed (0.10) takes precedence over hovered (0.06), and a disabled button gets no
    // background even while hovered_ is still true.
    if (isEnabled() && (hovered_ || isDown())) {
        p.setPen(Qt::NoPen);
        p.setBrush(
            SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label), isDown() ? 0.10 : 0.06));
        p.drawRoundedRect(QRectF(rect()), 3, 3);
    }
    QColor color = SettingsPalette::system(SystemColor::secondaryLabel);
    if (!isEnabled()) color = SettingsPalette::withAlpha(color, 0.42);
    paintAssistantSymbol(p, symbol_, QRectF(rect()).adjusted(3, 3, -3, -3), color);
}

Spinner::Spinner(int edge, QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setFixedSize(edge, edge);
    timer_->setInterval(60);
    // Twelve steps of 30 degrees at 60 ms make one turn in about 720 ms; the modulo keeps the
    // angle within 0 to 330.
    connect(timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 30) % 360;
        update();
    });
}

// The timer runs only while the spinner is shown, so a hidden one causes no wakeups; angle_ is
// kept and the turn resumes there.
void Spinner::showEvent(QShowEvent* event) {
    timer_->start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(SettingsPalette::system(SystemColor::secondaryLabel), 1.6);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the negated start
    // turns the arc clockwise: angle_ 30 gives -480. The span of 4320 leaves a quarter open.
    p.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -angle_ * 16, 270 * 16);
}

} // namespace velmora::homeparts
