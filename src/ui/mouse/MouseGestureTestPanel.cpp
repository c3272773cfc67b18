/*
 * Shows a live log of mouse test events, newest first. Showing the panel subscribes one handler to
 * the monitor's event bus and to the smooth-scroll bus, as far as they are given; hiding, closing
 * or destroying it unsubscribes. An arriving event is turned into a row description by describe(),
 * then stamped, stored at the front of events_ and shown at the top of the layout by
 * appendEvent(). events_ and rows_ must stay in step: entry i of the log is layout item i, and the
 * empty-state widget comes after the last entry.
 */
#include "ui/mouse/MouseGestureTestPanel.h"

#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsSymbol.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Free functions have no tr(), so the panel's class name is given as context to keep these texts
// with the panel's other translations.
QString gestureTestButton(std::int16_t button) {
    return QCoreApplication::translate("velmora::MouseGestureTestPanel", "Button %1").arg(button);
}

// The switch has no default, so compilers that check enum switches can point out a missing
// direction. A value outside the enumerators gives an empty string.
QString gestureTestSwipeWord(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::left:
        return QCoreApplication::translate("velmora::MouseGestureTestPanel", "Left");
    case SwipeDirection::right:
        return QCoreApplication::translate("velmora::MouseGestureTestPanel", "Right");
    case SwipeDirection::up:
        return QCoreApplication::translate("velmora::MouseGestureTestPanel", "Up");
    case SwipeDirection::down:
        return QCoreApplication::translate("velmora::MouseGestureTestPanel", "Down");
    }
    return {};
}

QString gestureTestSwipeIcon(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::left:
        return QStringLiteral("arrow.left.circle");
    case SwipeDirection::right:
        return QStringLiteral("arrow.right.circle");
    case SwipeDirection::up:
        return QStringLiteral("arrow.up.circle");
    case SwipeDirection::down:
        return QStringLiteral("arrow.down.circle");
    }
    return {};
}

// The platform's standard named colours the rows are tinted with.
namespace gesture_test_colour {
const QColor gray(142, 142, 147);
const QColor cyan(50, 173, 230);
const QColor orange(255, 149, 0);
const QColor blue(0, 122, 255);
const QColor purple(175, 82, 222);
const QColor green(52, 199, 89);
const QColor yellow(255, 204, 0);
const QColor teal(48, 176, 199);
} // namespace gesture_test_colour

} // namespace

// Turns an event into its title, detail, icon and colour. It reads no panel state, and leaves the
// id and the time empty for appendEvent() to fill in.
MouseGestureTestPanel::GestureEvent MouseGestureTestPanel::describe(const MouseTestEvent& event) {
    namespace colour = gesture_test_colour;
    using E = MouseTestEvent;
    return std::visit(
        [](const auto& v) -> GestureEvent {
            using V = std::decay_t<decltype(v)>;
            // An alternative without a branch below still compiles and comes out as this blank
            // row, so a new kind of event needs a branch of its own.
            GestureEvent row;
            if constexpr (std::is_same_v<V, E::MouseDown>) {
                row = {{},
                       {},
                       tr("Mouse Down Event"),
                       gestureTestButton(v.button),
                       QStringLiteral("arrow.down.to.line"),
                       colour::gray};
            } else if constexpr (std::is_same_v<V, E::MouseUp>) {
                row = {{},
                       {},
                       tr("Mouse Up Event"),
                       gestureTestButton(v.button),
                       QStringLiteral("arrow.up"),
                       colour::gray};
            } else if constexpr (std::is_same_v<V, E::Drag>) {
                row = {{},
                       {},
                       tr("Drag Event"),
                       tr("dx=%1, dy=%2").arg(v.dx).arg(v.dy),
                       QStringLiteral("arrow.up.and.down.and.arrow.left.and.right"),
                       colour::cyan};
            } else if constexpr (std::is_same_v<V, E::Swipe>) {
                // Each arg() fills the lowest-numbered marker left, so the calls must follow the
                // order of the numbers: button 4, left and 120 give "Button 4 Left 120px".
                row = {{},
                       {},
                       tr("Swipe Event"),
                       tr("Button %1 %2 %3px")
                           .arg(v.button)
                           .arg(gestureTestSwipeWord(v.direction))
                           .arg(v.distance),
                       gestureTestSwipeIcon(v.direction),
                       colour::orange};
            } else if constexpr (std::is_same_v<V, E::Click>) {
                row = {{},
                       {},
                       tr("Click Event"),
                       gestureTestButton(v.button),
                       QStringLiteral("cursorarrow.click"),
                       colour::blue};
            } else if constexpr (std::is_same_v<V, E::DoubleClick>) {
                row = {{},
                       {},
                       tr("Double-Click Event"),
                       gestureTestButton(v.button),
                       QStringLiteral("cursorarrow.click.2"),
                       colour::purple};
            } else if constexpr (std::is_same_v<V, E::LongPress>) {
                row = {{},
                       {},
                       tr("Long Press Event"),
                       gestureTestButton(v.button),
                       QStringLiteral("hand.point.up.left"),
                       colour::green};
            } else if constexpr (std::is_same_v<V, E::Debounce>) {
                row = {{},
                       {},
                       tr("Debounce Filter Event"),
                       gestureTestButton(v.button),
                       QStringLiteral("exclamationmark.triangle"),
                       colour::yellow};
            } else if constexpr (std::is_same_v<V, E::HorizontalScroll>) {
                // The word and the arrow follow the event's direction field, not the sign of
                // deltaX, which is printed as it comes.
                const bool left = v.direction == E::HorizontalScrollDirection::left;
                row = {{},
                       {},
                       tr("Horizontal Scroll Event"),
                       tr("%1 deltaX: %2")
                           .arg(left ? tr("Left") : tr("Right"))
                           .arg(QLocale().toString(v.deltaX, 'f', 1)),
                       left ? QStringLiteral("arrowshape.left.fill")
                            : QStringLiteral("arrowshape.right.fill"),
                       colour::teal};
            }
            return row;
        },
        event.value);
}

MouseGestureTestPanel::MouseGestureTestPanel(GestureTestSources sources, std::function<void()> onClose,
                                             QWidget* parent)
    : QWidget(parent), sources_(std::move(sources)), onClose_(std::move(onClose)) {
    setObjectName(QStringLiteral("gestureTestPanel"));
    auto* content = new QWidget();
    rows_ = vbox(content, 12);
    // The empty state is a permanent member of the layout. Rows are inserted above it, and
    // updateChrome() shows or hides it.
    emptyState_ = new SettingsEmptyState(QStringLiteral("hand.point.up"), tr("Try clicking mouse buttons"),
                                         std::nullopt, SettingsEmptyState::Style::compact);
    rows_->addWidget(emptyState_);

    auto* footer = new QWidget();
    auto* footerRow = hbox(footer, 6);
    footerRow->setContentsMargins(12, 12, 12, 12);
    clearButton_ = new SettingsSmallButton(tr("Clear Events"), SettingsSmallButtonKind::text);
    clearButton_->setObjectName(QStringLiteral("clearEvents"));
    connect(clearButton_, &QAbstractButton::clicked, this, &MouseGestureTestPanel::clearEvents);
    footerRow->addWidget(clearButton_);
    footerRow->addStretch(1);
    countLabel_ = new ThemedLabel(QString(), FontRole::detail, SystemColor::secondaryLabel);
    footerRow->addWidget(countLabel_);

    // The header says whether the panel listens: from showing until hiding or closing.
    auto* column = vbox(this, 0);
    auto* inspector = new InspectorPanel(
        tr("Test Gestures"), subtitle(), [this] { close(); }, nullptr, content);
    // The label belongs to the inspector and is found by its object name. If the name does not
    // match, the pointer is null and the subtitle is simply not updated.
    subtitleLabel_ = inspector->findChild<QLabel*>(QStringLiteral("panelSubtitle"));
    column->addWidget(inspector, 1);
    column->addWidget(new HairlineDivider());
    column->addWidget(footer);
    // Sets the empty state, the clear button and the count for a log that has no events yet.
    updateChrome();
}

// The subscribed handlers hold a plain pointer to this panel, so they must be gone before it is.
// The label that stopListening() updates still exists here, as child widgets are destroyed later,
// by the base class.
MouseGestureTestPanel::~MouseGestureTestPanel() {
    stopListening();
}

QString MouseGestureTestPanel::countText() const {
    return countLabel_->text();
}

QString MouseGestureTestPanel::subtitle() const {
    return isListening_ ? tr("Listening…") : QString();
}

void MouseGestureTestPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A second start would overwrite the held tokens, and the first subscriptions could then no
    // longer be removed.
    if (!isListening_) startListening();
}

void MouseGestureTestPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopListening();
}

// Stops the log at once, then tells the owner. It does not hide the panel itself, and listening
// resumes only with the next show event. A hide that follows finds the tokens already returned.
void MouseGestureTestPanel::close() {
    stopListening();
    if (onClose_) onClose_();
}

// Both sources are optional and independent. With neither, the panel still says it is listening
// but receives nothing.
void MouseGestureTestPanel::startListening() {
    isListening_ = true;
    if (subtitleLabel_) subtitleLabel_->setText(subtitle());
    // Rows land in this panel only while it holds the tokens; the destructor gives them back.
    auto handler = [this](const MouseTestEvent& event) { appendEvent(event); };
    // The handler is subscribed before the monitor is started, so events sent during start() are
    // not missed. The one token serves twice: for the bus, and to register this panel with the
    // monitor.
    if (GestureTestMonitor* monitor = sources_.monitor) {
        const QUuid token = monitor->testEventBus().subscribe(handler);
        monitor->addTestEventSubscriber(token);
        monitor->start();
        mouseMonitorToken_ = token;
    }
    if (sources_.smoothScrollBus) smoothScrollToken_ = sources_.smoothScrollBus->subscribe(handler);
}

// May be called repeatedly, as hiding, closing and destruction can follow one another: each token
// is cleared once returned, so a later call only sets the flag and the subtitle again.
void MouseGestureTestPanel::stopListening() {
    isListening_ = false;
    if (subtitleLabel_) subtitleLabel_->setText(subtitle());
    if (mouseMonitorToken_) {
        // A token is only held with a monitor.
        sources_.monitor->testEventBus().unsubscribe(*mouseMonitorToken_);
        sources_.monitor->removeTestEventSubscriber(*mouseMonitorToken_);
        mouseMonitorToken_.reset();
    }
    if (smoothScrollToken_) {
        if (sources_.smoothScrollBus) sources_.smoothScrollBus->unsubscribe(*smoothScrollToken_);
        smoothScrollToken_.reset();
    }
}

void MouseGestureTestPanel::appendEvent(const MouseTestEvent& event) {
    GestureEvent row = describe(event);
    row.id = QUuid::createUuid();
    // The time shown is when the panel received the event, not a time carried by the event.
    row.timestamp = QDateTime::currentDateTime();
    events_.push_front(row);
    rows_->insertWidget(0, rowView(row));
    // Bounded: a stream of drags cannot grow the log or its layout.
    while (events_.size() > maximumEvents) {
        events_.pop_back();
        // After pop_back the log's size is the index of the surplus row. With a limit of 3, a
        // fourth event makes four rows at 0 to 3 and the empty state at 4; the log shrinks to 3,
        // and item 3 is the oldest row. Taking the item before pop_back would remove the empty
        // state instead.
        QLayoutItem* oldest = rows_->takeAt(int(events_.size()));
        // takeAt() hands over the layout item but does not delete its widget, so both have to be
        // deleted.
        delete oldest->widget();
        delete oldest;
    }
    updateChrome();
}

// Empties the log but leaves the panel listening, so the next event starts a new list.
void MouseGestureTestPanel::clearEvents() {
    events_.clear();
    // Runs until one item is left, which is the empty state. Should that come up first, it is put
    // back at the end, so the loop moves on to the rows behind it.
    while (rows_->count() > 1) {
        QLayoutItem* item = rows_->takeAt(0);
        if (item->widget() == emptyState_) {
            rows_->addItem(item);
            continue;
        }
        item->widget()->deleteLater(); // the clear button's own handler runs inside this panel
        delete item;
    }
    updateChrome();
}

// Must follow each change to events_, since these three widgets do not watch the log. The count
// goes in through %n, which lets a translation choose the plural form.
void MouseGestureTestPanel::updateChrome() {
    emptyState_->setVisible(events_.empty());
    clearButton_->setEnabled(!events_.empty());
    countLabel_->setText(tr("%n events", nullptr, int(events_.size())));
}

// Builds a row that is not updated afterwards; its icon colour, too, is worked out once, against
// the page background of that moment. The widget is returned without a parent and gets one when
// appendEvent() inserts it into the layout.
QWidget* MouseGestureTestPanel::rowView(const GestureEvent& event) const {
    auto* row = new QWidget();
    auto* line = hbox(row, 4);
    // The event's colour, deep enough to read on the panel's background.
    auto* icon = new SymbolView(event.iconName, 14,
                                ColorRef(SettingsPalette::readableOn(
                                    event.color, SettingsPalette::color(PaletteColor::pageBackground), 3.0)));
    auto* iconFrame = new QWidget();
    // The fixed width makes the texts of all rows start at the same place, however wide the symbol
    // is.
    iconFrame->setFixedWidth(16);
    auto* iconLayout = vbox(iconFrame, 0);
    iconLayout->addWidget(icon, 0, Qt::AlignCenter);
    line->addWidget(iconFrame, 0, Qt::AlignVCenter);
    auto* texts = new QWidget();
    auto* column = vbox(texts, 2);
    auto* header = new QHBoxLayout();
    auto* type = new ThemedLabel(event.type, FontRole::detail);
    type->setFontWeight(QFont::Bold);
    header->addWidget(type);
    header->addStretch(1);
    // Milliseconds are shown because the events of one gesture, such as a press and its release,
    // often fall within the same second.
    header->addWidget(new ThemedLabel(event.timestamp.toString(QStringLiteral("HH:mm:ss.zzz")),
                                      FontRole::detail, SystemColor::secondaryLabel));
    column->addLayout(header);
    column->addWidget(new ThemedLabel(event.detail, FontRole::detail, SystemColor::secondaryLabel));
    line->addWidget(texts, 1);
    return row;
}

} // namespace velmora
