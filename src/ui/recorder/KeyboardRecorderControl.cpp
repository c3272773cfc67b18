/*
 * Draws a button that records key combinations for as long as it has the focus. Gaining the focus
 * begins a recording; losing it, hiding the control or deactivating its window ends it. During a
 * recording a lease from the suspender is held and an event monitor catches key and mouse presses.
 * Keys are translated to Mac codes and flags in deliverKey and handed to handleKeyDown, while Tab
 * access follows the activation of the window.
 */
#include "ui/recorder/KeyboardRecorderControl.h"

#include "ui/kit/SettingsPalette.h"
#include "ui/recorder/QtMacKeyCodes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace velmora {

namespace {

constexpr int recorderClearInset = 20;
constexpr int recorderMinimumWidth = 90;

// Keys that are modifiers by themselves. They update the flags and are not passed on as the key of
// a combination.
bool recorderIsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_AltGr ||
           key == Qt::Key_CapsLock;
}

// The flag that a modifier key stands for. AltGr and Caps Lock fall to the default and add
// nothing.
std::uint64_t recorderModifierBit(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return 0x20000;
    case Qt::Key_Control:
        return 0x40000;
    case Qt::Key_Alt:
        return 0x80000;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return 0x100000;
    default:
        return 0;
    }
}

} // namespace

// The round cross inside the control; never takes the focus.
class RecorderClearButton final : public QAbstractButton {
public:
    explicit RecorderClearButton(QWidget* parent) : QAbstractButton(parent) {
        // Taking the focus would pull it from the control and so end the recording on every click
        // on the cross.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        // No Q_OBJECT of its own: its texts belong to the control.
        setToolTip(QCoreApplication::translate("velmora::KeyboardRecorderControl", "Clear"));
        setAccessibleName(toolTip());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SettingsPalette::system(SystemColor::secondaryLabel));
        painter.drawEllipse(r);
        painter.setPen(
            QPen(SettingsPalette::system(SystemColor::textBackground), 1.5, Qt::SolidLine, Qt::RoundCap));
        // At 16 x 16 the disc is 14 px wide; 32% off each side is 4.48 px, which leaves a cross of
        // about 5 px.
        const QRectF x =
            r.adjusted(r.width() * 0.32, r.height() * 0.32, -r.width() * 0.32, -r.height() * 0.32);
        painter.drawLine(x.topLeft(), x.bottomRight());
        painter.drawLine(x.topRight(), x.bottomLeft());
    }
};

// Without a suspender the control uses the shared pool. The pointer is not owned and has to stay
// valid as long as recordings can begin.
KeyboardRecorderControl::KeyboardRecorderControl(QWidget* parent, RecorderShortcutSuspending* suspender)
    : QAbstractButton(parent), clearButton_(new RecorderClearButton(this)),
      suspender_(suspender ? suspender : &RecorderShortcutSuspensionPool::shared()) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::ClickFocus); // Tab reaches it only once its window has been active for a turn
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Record Shortcut"));
    clearButton_->hide();
    connect(this, &QAbstractButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });
    // Focus comes first, so a recording is already under way when clearRecording runs.
    connect(clearButton_, &QAbstractButton::clicked, this, [this] {
        setFocus(Qt::MouseFocusReason);
        clearRecording();
    });
}

// Ends the capture without calling recordingDidEnd, because a subclass is already destroyed at
// this point. A subclass that relies on that hook calls endRecording in its own destructor.
KeyboardRecorderControl::~KeyboardRecorderControl() {
    captureMonitor_.reset();
    lease_.reset();
}

QAbstractButton* KeyboardRecorderControl::clearButton() const {
    return clearButton_;
}

// Showing or hiding the cross changes the preferred width, hence the new layout and
// updateGeometry.
void KeyboardRecorderControl::setDisplayText(const QString& text) {
    if (text == displayText_) return;
    displayText_ = text;
    clearButton_->setVisible(!text.isEmpty());
    layoutClearButton();
    updateGeometry();
    setAccessibleName(titleText()); // what it shows: the recorded shortcut, once there is one
    update();
}

QString KeyboardRecorderControl::titleText() const {
    if (!displayText_.isEmpty()) return displayText_;
    return isRecording() ? tr("Press a shortcut") : tr("Record Shortcut");
}

namespace {
// The hint under the title, shown only where the control is tall enough for two lines.
constexpr int recorderHintMinimumHeight = 40;
QFont recorderHintFont() {
    QFont font = SettingsFont::font(FontRole::badge);
    font.setPixelSize(8);
    return font;
}
} // namespace

QString KeyboardRecorderControl::hintText() const {
    return tr("Click, then press a key combination");
}

// A title 50 px wide gives 74, which is raised to the minimum of 90, and a shown cross makes it
// 110.
QSize KeyboardRecorderControl::sizeHint() const {
    QFont font = SettingsFont::font(FontRole::body, QFont::DemiBold);
    int textWidth = QFontMetrics(font).horizontalAdvance(titleText()) + 24;
    // A control made tall shows the hint too, and grows to keep it whole.
    if (minimumHeight() >= recorderHintMinimumHeight)
        textWidth = std::max(
            textWidth, int(std::ceil(QFontMetricsF(recorderHintFont()).horizontalAdvance(hintText()))) + 18);
    int width = std::max(textWidth, recorderMinimumWidth);
    // isHidden tells whether the cross itself was hidden. isVisible would also be false while the
    // window is not yet shown, and the hint would come out too narrow.
    if (!clearButton_->isHidden()) width += recorderClearInset;
    return {width, 28};
}

// Does nothing when a recording is already running, so the lease and the monitor are taken once.
// Each recording gets a new ID, which its begin and end hooks both receive.
void KeyboardRecorderControl::beginRecording() {
    if (isRecording()) return;
    currentID_ = ++generation_;
    lease_ = suspender_->acquireLease();
    setAccessibleName(titleText());
    update();
    captureMonitor_ = std::make_unique<LocalEventMonitor>(
        std::set<QEvent::Type>{QEvent::KeyPress, QEvent::MouseButtonPress},
        [self = QPointer<KeyboardRecorderControl>(this)](QObject* receiver, QEvent* event) {
            if (!self) return LocalEventMonitor::Disposition::pass;
            return self->capture(receiver, event);
        });
    captureMonitor_->start();
    recordingDidBegin(*currentID_);
}

// Several events can end the same recording: deactivation calls this directly, and the clearFocus
// after it can call it again through focusOutEvent. The guard makes the second call harmless, so
// the hook runs once. The monitor and the lease are gone before the hook is called.
void KeyboardRecorderControl::endRecording() {
    if (!isRecording()) return;
    const std::uint64_t id = *std::exchange(currentID_, std::nullopt);
    captureMonitor_.reset();
    if (lease_) lease_->release();
    lease_.reset();
    setAccessibleName(titleText());
    update();
    recordingDidEnd(id);
}

// Returns true when the key was used up for editing; on false the caller goes on to treat it as
// part of a shortcut. Escape just drops the focus and leaves the stored shortcut as it was.
bool KeyboardRecorderControl::handleEditingKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        advanceKeyViewAfterCapture();
        return true;
    case Qt::Key_Escape:
        clearFocus();
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        clearRecording();
        return true;
    default:
        return false;
    }
}

void KeyboardRecorderControl::advanceKeyViewAfterCapture() {
    // The next widget that takes Tab (the control's own clear button never does).
    focusNextChild();
    // With no other widget to go to, the focus stays here, and the recording would go on after
    // Tab.
    if (hasFocus()) clearFocus();
}

// Key presses are taken when they belong to this window and the control has the focus. They are
// swallowed even if deliverKey has no use for them, so they do not reach another widget. Mouse
// presses are passed on in every case, so the widget clicked still gets its click.
LocalEventMonitor::Disposition KeyboardRecorderControl::capture(QObject* receiver, QEvent* event) {
    auto* widget = static_cast<QWidget*>(receiver);
    const bool sameWindow = widget->window() == window();
    if (event->type() == QEvent::KeyPress) {
        if (!sameWindow || !hasFocus()) return LocalEventMonitor::Disposition::pass;
        deliverKey(static_cast<QKeyEvent*>(event));
        return LocalEventMonitor::Disposition::swallow;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (sameWindow) {
        const QPoint local = mapFromGlobal(mouse->globalPosition().toPoint());
        // Leaves a margin of 3 px: a press 2 px outside the edge keeps the recording, one 5 px
        // outside ends it. The global position is mapped because the receiver may be another
        // widget.
        if (rect().adjusted(-3, -3, 3, 3).contains(local)) return LocalEventMonitor::Disposition::pass;
    }
    clearFocus(); // ends the recording
    return LocalEventMonitor::Disposition::pass;
}

void KeyboardRecorderControl::deliverKey(QKeyEvent* event) {
    const int key = event->key();
    if (recorderIsModifierKey(key)) {
        // The event's own modifiers may not yet include the key being pressed, so its bit is
        // added: Shift alone gives 0x20000. keyReleaseEvent takes the bit off again for the same
        // reason.
        handleFlagsChanged(macModifierFlags(event->modifiers()) | recorderModifierBit(key));
        return;
    }
    const auto code = macKeyCodeForQtKey(key);
    if (!code) return; // a key with no stored code cannot be bound
    handleKeyDown({*code, macModifierFlags(event->modifiers()), key});
}

// The base class is not called, so Space does not click the button as it would on an ordinary one.
void KeyboardRecorderControl::keyPressEvent(QKeyEvent* event) {
    deliverKey(event);
}

// The monitor watches presses and not releases, so releases come in through the normal event path.
void KeyboardRecorderControl::keyReleaseEvent(QKeyEvent* event) {
    if (recorderIsModifierKey(event->key()))
        handleFlagsChanged(macModifierFlags(event->modifiers()) & ~recorderModifierBit(event->key()));
}

bool KeyboardRecorderControl::event(QEvent* event) {
    // While recording no shortcut of the window may take the keys.
    if (event->type() == QEvent::ShortcutOverride && isRecording()) {
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

void KeyboardRecorderControl::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    beginRecording();
}

void KeyboardRecorderControl::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    endRecording();
}

void KeyboardRecorderControl::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        scheduleKeyViewParticipation();
    } else {
        // Tab access is withdrawn before the focus is cleared. Clearing a focus still held keeps
        // the window from giving it back on its next activation, which would start a recording
        // unasked.
        leaveKeyViewLoop();
        endRecording();
        if (hasFocus()) clearFocus();
    }
}

void KeyboardRecorderControl::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    // A control shown in a window that is already active gets no activation change, so it joins
    // the Tab order from here.
    if (isActiveWindow())
        scheduleKeyViewParticipation();
    else
        leaveKeyViewLoop();
}

void KeyboardRecorderControl::hideEvent(QHideEvent* event) {
    QAbstractButton::hideEvent(event);
    leaveKeyViewLoop();
    endRecording();
}

// Until the next turn of the event loop the control takes focus by click alone, so focus given out
// while the window activates does not begin a recording. The counter voids outdated timers: if
// activation sets it to 5 and deactivation raises it to 6, the timer holding 5 does nothing.
void KeyboardRecorderControl::scheduleKeyViewParticipation() {
    const std::uint64_t generation = ++keyViewActivationGeneration_;
    setFocusPolicy(Qt::ClickFocus);
    QTimer::singleShot(0, this, [this, generation] {
        if (isActiveWindow() && keyViewActivationGeneration_ == generation) setFocusPolicy(Qt::StrongFocus);
    });
}

// Raising the counter also cancels a pending switch to StrongFocus.
void KeyboardRecorderControl::leaveKeyViewLoop() {
    ++keyViewActivationGeneration_;
    setFocusPolicy(Qt::ClickFocus);
}

void KeyboardRecorderControl::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    layoutClearButton();
}

// At 100 x 22 the cross sits at x 81 and y 3, leaving 3 px to the right edge. The lower bound of 0
// keeps it from starting outside a very small control.
void KeyboardRecorderControl::layoutClearButton() {
    clearButton_->setGeometry(std::max(width() - 19, 0), std::max((height() - 16) / 2, 0), 16, 16);
}

void KeyboardRecorderControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the 1 px outline on pixel centres and keeps it inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, 8, 8);
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    QColor fill = isRecording() ? SettingsPalette::withAlpha(accent, 0.08)
                  : isDown()    ? SettingsPalette::system(SystemColor::controlBackground)
                                : SettingsPalette::system(SystemColor::textBackground);
    painter.fillPath(path, fill);
    QPen pen(isRecording() ? SettingsPalette::withAlpha(accent, 0.8)
                           : SettingsPalette::system(SystemColor::separator),
             1);
    pen.setDashPattern({3, 3});
    painter.setPen(pen);
    painter.drawPath(path);

    // Gives 24 px with the cross and 8 without. It is taken off both sides, so the title stays
    // centred in the control and clear of the cross.
    const int inset = std::max((clearButton_->isHidden() ? 0 : recorderClearInset) + 4, 8);
    const QRectF t = r.adjusted(inset, 7, -inset, -7);
    QFont titleFont = SettingsFont::font(FontRole::body, QFont::DemiBold);
    titleFont.setPixelSize(displayText_.isEmpty() ? 11 : 12);
    const QColor titleColor = !isEnabled()             ? SettingsPalette::system(SystemColor::tertiaryLabel)
                              : displayText_.isEmpty() ? SettingsPalette::system(SystemColor::secondaryLabel)
                                                       : SettingsPalette::system(SystemColor::label);
    // Eliding in the middle keeps both ends of a long combination readable. The width is held at 0
    // or more, since the insets can exceed a narrow control.
    const QString title =
        QFontMetrics(titleFont).elidedText(titleText(), Qt::ElideMiddle, int(std::max(t.width(), 0.0)));
    const qreal hT = QFontMetrics(titleFont).height();
    painter.setFont(titleFont);
    painter.setPen(titleColor);
    if (r.height() < recorderHintMinimumHeight) {
        painter.drawText(QRectF(t.left(), t.center().y() - hT / 2, std::max(t.width(), 0.0), hT),
                         Qt::AlignCenter, title);
        return;
    }
    const QFont hintFont = recorderHintFont();
    const qreal hH = QFontMetrics(hintFont).height();
    // Centres title, a 4 px gap and hint as one block: with heights 14 and 10 it is 28 px tall,
    // starts 14 px above the centre, and the hint begins 18 px below its top.
    const qreal y0 = t.center().y() - (hT + 4 + hH) / 2;
    painter.drawText(QRectF(t.left(), y0, std::max(t.width(), 0.0), hT), Qt::AlignCenter, title);
    painter.setFont(hintFont);
    painter.setPen(SettingsPalette::system(SystemColor::secondaryLabel));
    // Never cut at both edges: elided at the end where the control is held too narrow.
    const QRectF hintBox(t.left(), y0 + hT + 4, std::max(t.width(), 0.0), hH);
    const bool fits = QFontMetricsF(hintFont).horizontalAdvance(hintText()) <= hintBox.width();
    painter.drawText(
        hintBox, Qt::AlignCenter | Qt::TextDontClip,
        fits ? hintText()
             : QFontMetrics(hintFont).elidedText(hintText(), Qt::ElideRight, int(hintBox.width())));
}

} // namespace velmora
