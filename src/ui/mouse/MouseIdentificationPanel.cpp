/*
 * Shows a running button identification and reports the user's choices: a model menu, a dashed
 * capture zone with status line and Done button, and a list of recognised buttons. The constructor
 * builds these sections once, provided the session is still alive; afterwards sync() copies the
 * session's state and events into the same widgets. Nothing here subscribes to the session, so
 * whoever changes it has to call sync() for the change to show. Choices go out through the
 * callbacks in Inputs, and the panel itself does not end the session or store a result.
 */
#include "ui/mouse/MouseIdentificationPanel.h"

#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsSymbol.h"
#include "ui/mouse/IdentificationScreenFrameReporter.h"
#include "ui/mouse/MousePageViews.h"
#include "ui/settings/MouseButtonNames.h"

#include <QAction>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

namespace {

using IdentificationState = ButtonIdentificationSession::State;

// Installs the layout on the widget itself, so it must be called at most once per widget: Qt
// refuses a second layout. Widgets added to it become children of that widget, which is why many
// are created here without a parent.
QVBoxLayout* identificationColumn(QWidget* widget, int margin, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

// A symbol of the panel in one colour.
class IdentificationSymbolView final : public QWidget {
public:
    // Paints nothing meaningful until set() has supplied a name; the panel does so from sync() at
    // the end of its constructor. The edge is both width and height, so the layout around it
    // cannot stretch the symbol.
    IdentificationSymbolView(int edge, QWidget* parent = nullptr) : QWidget(parent) {
        setFixedSize(edge, edge);
    }
    void set(const QString& name, ColorRef color) {
        name_ = name;
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The colour is resolved at each paint rather than in set(), so a repaint uses whatever
        // the reference resolves to at that time.
        paintMouseSymbol(p, name_, QRectF(rect()), color_.resolve());
    }

private:
    QString name_;
    ColorRef color_;
};

// One line of the "Identified" list: the symbol on its tinted tile, the button's name and a badge.
class IdentifiedRowView final : public QWidget {
public:
    IdentifiedRowView(const QString& symbol, ColorRef color, const QString& title, const QString& badge,
                      QWidget* parent = nullptr)
        : QWidget(parent), symbol_(symbol), color_(color) {
        auto* row = new QHBoxLayout(this);
        // The left margin keeps the title clear of the tile that paintEvent() draws: 24 for the
        // tile plus a gap of 10 gives 34. Change the tile's size and this number together.
        row->setContentsMargins(34, 6, 0, 6);
        row->setSpacing(10);
        auto* titleLabel = new ThemedLabel(title, FontRole::body, SystemColor::label);
        titleLabel->setFontWeight(QFont::Medium);
        titleLabel->setObjectName(QStringLiteral("identifiedTitle"));
        row->addWidget(titleLabel);
        row->addStretch(1);
        row->addSpacing(4);
        auto* badgeLabel = new ThemedLabel(badge, FontRole::detail, SystemColor::tertiaryLabel);
        badgeLabel->setObjectName(QStringLiteral("identifiedBadge"));
        row->addWidget(badgeLabel);
        // A 24-high tile with the 6 above and below it makes 36, so the tile fits even when the
        // labels are shorter.
        setMinimumHeight(36);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Centres the tile vertically: at the minimum height of 36 its top is (36 - 24) / 2 = 6.
        // Dividing by 2.0 keeps the half pixel when the row has an odd height.
        paintSymbolTile(p, QRectF(0, (height() - 24) / 2.0, 24, 24), symbol_, color_.resolve(), 0.12);
    }

private:
    QString symbol_;
    ColorRef color_;
};

// A titled field that keeps its own height: the panel's sections do not spread as its state changes.
QWidget* identificationField(const QString& title, QWidget* content) {
    auto* field = new SettingsFlatField(title, nullptr, content);
    // Maximum lets the field shrink but not grow past its size hint, so spare height goes to the
    // stretch at the end of the panel's column.
    field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return field;
}

// Green stands for the completed state alone, even when that run identified nothing; the other
// states share the secondary label colour.
ColorRef identificationStatusColor(IdentificationState state) {
    return state == IdentificationState::completed ? ColorRef(SystemColor::green)
                                                   : ColorRef(SystemColor::secondaryLabel);
}

} // namespace

// --- Capture zone.

IdentificationCaptureZone::IdentificationCaptureZone(std::function<void(std::optional<QRectF>)> onFrameChange,
                                                     QWidget* parent)
    : QWidget(parent), reporter_(new IdentificationScreenFrameReporter(std::move(onFrameChange), this)) {
    // The reporter is created as a child in the initialiser list and is in no layout, so
    // resizeEvent() has to give it its geometry.
    setObjectName(QStringLiteral("captureZone"));
    setAttribute(Qt::WA_Hover);
    // Two lines of hint at the inspector's width; a fixed height keeps the panel still as it changes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(tr("Move your mouse here and press buttons"));
}

// Measures the wrapped hint below the symbol. Its top is 18 of padding, 16 of symbol and a gap of
// 6, so 40; a zone 220 wide leaves 220 - 24 = 196 for text. The width never drops below 40, so a
// very narrow or not yet laid out zone still gets a usable rectangle. Both heightForWidth() and
// paintEvent() use this result, which keeps the measured and the drawn text in step.
QRectF IdentificationCaptureZone::textRect(double width) const {
    const QFontMetricsF metrics(SettingsFont::font(FontRole::detail));
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(40.0, width - 24), 1000),
                                               Qt::AlignHCenter | Qt::TextWordWrap,
                                               tr("Move your mouse here and press buttons"));
    return {12, 18 + 16 + 6, std::max(40.0, width - 24), bounds.height()};
}

int IdentificationCaptureZone::heightForWidth(int width) const {
    // Adds the same 18 below the text as there is above the symbol. A text 30 high ends at 70 and
    // gives 88; rounding up avoids clipping a fractional last line.
    return int(std::ceil(textRect(width).bottom() + 18));
}

QSize IdentificationCaptureZone::sizeHint() const {
    // The height is worked out for 180 although the hint asks for 220. The narrower width wraps at
    // least as early, so the fixed height also holds the text at the widths above 180.
    return {220, heightForWidth(180)};
}

void IdentificationCaptureZone::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    reporter_->setGeometry(rect()); // the reporter fills the zone
}

void IdentificationCaptureZone::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // This flag affects painting only; update() is needed because the fill, border, symbol and
    // text colours all depend on it.
    pointerInside_ = true;
    update();
}

void IdentificationCaptureZone::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointerInside_ = false;
    update();
}

void IdentificationCaptureZone::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    const QColor secondary = SettingsPalette::system(SystemColor::secondaryLabel);
    // Moving the outline in by half a pixel centres the one-pixel pen inside the widget; on the
    // bare edge half of the line would be cut off.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(pointerInside_ ? SettingsPalette::withAlpha(accent, 0.08)
                              : SettingsPalette::color(PaletteColor::surface));
    QPen dash(pointerInside_ ? accent : SettingsPalette::withAlpha(secondary, 0.45), 1.0);
    // Dash lengths count in pen widths. With a pen of 1.0 that is 5 drawn and 4 left open; a
    // thicker pen would scale both.
    dash.setDashPattern({5, 4});
    dash.setMiterLimit(10);
    p.setPen(dash);
    p.drawRoundedRect(shape, 8, 8);
    // The top of 18 and height of 16 must match the offsets in textRect(), or the symbol and the
    // hint would overlap or drift apart. At a width of 220 the left edge is 110 - 8 = 102.
    paintMouseSymbol(p, QStringLiteral("cursorarrow.rays"), QRectF(width() / 2.0 - 8, 18, 16, 16),
                     pointerInside_ ? accent : secondary);
    p.setFont(SettingsFont::font(FontRole::detail));
    p.setPen(pointerInside_ ? SettingsPalette::system(SystemColor::label) : secondary);
    p.drawText(textRect(width()), Qt::AlignHCenter | Qt::TextWordWrap,
               tr("Move your mouse here and press buttons"));
}

// --- Round buttons over the picture.

PictureRoundButton::PictureRoundButton(const QString& symbol, bool accentTint, const QString& text,
                                       QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), accentTint_(accentTint) {
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    setToolTip(text);
    // The button sets no text of its own, so assistive technology gets its name from here.
    setAccessibleName(text);
}

void PictureRoundButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint = accentTint_ ? SettingsPalette::color(PaletteColor::accent)
                                    : SettingsPalette::system(SystemColor::secondaryLabel);
    p.setPen(Qt::NoPen);
    // Holding the button down doubles the tint's opacity, the only pressed feedback this painting
    // gives.
    p.setBrush(SettingsPalette::withAlpha(tint, isDown() ? 0.24 : 0.12));
    p.drawEllipse(QRectF(rect()));
    // The symbol is centred on the point 14, 14 of the 28-point circle: an edge of 15 starts at
    // 6.5, an edge of 14 at 7.
    const double edge = accentTint_ ? 15 : 14;
    paintMouseSymbol(p, symbol_, QRectF(14 - edge / 2, 14 - edge / 2, edge, edge), tint);
}

// --- Setup hint.

MouseSetupHintButton::MouseSetupHintButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("setupHint"));
    setText(tr("This mouse isn't set up yet — tap to identify its buttons"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// Wraps the text at 160 and adds 10 on each side and 6 above and below, the same insets
// paintEvent() takes off again. Text measuring 150 by 30 asks for 170 by 42. Changing the insets
// in one place only would make the drawn text wrap differently from the measured one.
QSize MouseSetupHintButton::sizeHint() const {
    const QFontMetrics metrics(SettingsFont::font(FontRole::detail));
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, 160, 1000), Qt::AlignCenter | Qt::TextWordWrap, text());
    return {bounds.width() + 20, bounds.height() + 12};
}

void MouseSetupHintButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(SettingsPalette::color(PaletteColor::surface));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
    p.setFont(SettingsFont::font(FontRole::detail));
    p.setPen(SettingsPalette::system(SystemColor::secondaryLabel));
    p.drawText(rect().adjusted(10, 6, -10, -6), Qt::AlignCenter | Qt::TextWordWrap, text());
}

// --- Panel.

MouseIdentificationPanel::MouseIdentificationPanel(Inputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("identificationPanel"));
    auto* content = new QWidget();
    auto* stack = identificationColumn(content, 0, 14); // the inspector panel pads its content

    // With an expired session none of the sections are built and their pointers stay null, leaving
    // an empty panel with just its header. Code that uses them later must allow for that, as
    // sync() and shownStatus() do.
    if (!inputs_.session.expired()) {
        auto* menu = new QMenu();
        // Three cases differ here: no candidate list leaves the menu empty, an empty list shows
        // one disabled entry explaining itself, and a filled list gives one action per profile.
        if (inputs_.candidates && inputs_.candidates->empty()) {
            menu->addAction(tr("No matching vendor profiles"))->setEnabled(false);
        } else if (inputs_.candidates) {
            for (const MouseProfile& profile : *inputs_.candidates)
                connect(menu->addAction(menuEntryText(profile.brand + QLatin1Char(' ') + profile.model)),
                        &QAction::triggered, this, [this, profile] {
                            if (inputs_.onBindModel) inputs_.onBindModel(profile);
                        });
        }
        // The field always invites a choice: a picked model ends the flow at once.
        modelField_ = new SettingsMenuField(tr("Select your model"), tr("Choose Model"), false, menu);
        modelField_->setObjectName(QStringLiteral("modelPicker"));
        stack->addWidget(identificationField(tr("Choose Model"), modelField_));

        auto* orRow = new QWidget();
        orRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* orLayout = new QHBoxLayout(orRow);
        orLayout->setContentsMargins(0, 0, 0, 0);
        orLayout->setSpacing(8);
        orLayout->addWidget(new HairlineDivider(), 1);
        auto* orLabel = new ThemedLabel(tr("OR"), FontRole::badge, SystemColor::tertiaryLabel);
        orLabel->setFontWeight(QFont::DemiBold);
        orLayout->addWidget(orLabel);
        orLayout->addWidget(new HairlineDivider(), 1);
        stack->addWidget(orRow);

        auto* identify = new QWidget();
        auto* identifyStack = identificationColumn(identify, 0, 10);
        captureZone_ = new IdentificationCaptureZone(inputs_.onCaptureFrame);
        identifyStack->addWidget(captureZone_);
        auto* statusRow = new QHBoxLayout();
        statusRow->setSpacing(6);
        auto* symbol = new IdentificationSymbolView(14);
        // Kept as a plain QWidget pointer because the symbol's type is local to this source file;
        // sync() casts it back, so nothing but an IdentificationSymbolView may be stored here.
        statusSymbol_ = symbol;
        statusRow->addWidget(symbol);
        statusLabel_ = new ThemedLabel(QString(), FontRole::detail, SystemColor::secondaryLabel);
        statusLabel_->setObjectName(QStringLiteral("identificationStatus"));
        statusRow->addWidget(statusLabel_, 1);
        identifyStack->addLayout(statusRow);
        doneButton_ = new SettingsSmallButton(tr("Done"), SettingsSmallButtonKind::primary, true);
        doneButton_->setObjectName(QStringLiteral("identificationDone"));
        doneButton_->setToolTip(tr("Finish identification and apply results"));
        connect(doneButton_, &QAbstractButton::clicked, this, [this] {
            // Only forwards the click. The status line and this button change once the session's
            // state has changed and sync() runs again.
            if (inputs_.onDone) inputs_.onDone();
        });
        identifyStack->addWidget(doneButton_);
        stack->addWidget(identificationField(tr("Identify by Buttons"), identify));

        auto* rows = new QWidget();
        identifiedRows_ = identificationColumn(rows, 0, 0);
        identifiedField_ = identificationField(tr("Identified"), rows);
        identifiedField_->setObjectName(QStringLiteral("identifiedSection"));
        stack->addWidget(identifiedField_);
    }
    // Takes up the spare height so that the fields above stay packed at the top.
    stack->addStretch(1);

    auto* column = identificationColumn(this, 0, 0);
    column->addWidget(new InspectorPanel(
        tr("Identify Mouse"), tr("Press any button on the mouse"),
        [this] {
            if (inputs_.onClose) inputs_.onClose();
        },
        nullptr, content));
    // Has to come last: it fills the status line, button and rows created above, so the panel is
    // current before it is first shown.
    sync();
}

// Only the completed and timed-out texts depend on keptButtons; listening and cancelled ignore it.
// A timeout with learned buttons therefore reads as a partial success rather than a failure.
QString MouseIdentificationPanel::statusText(IdentificationState state, bool keptButtons) {
    switch (state) {
    case IdentificationState::listening:
        return tr("Listening for button presses…");
    case IdentificationState::completed:
        return keptButtons ? tr("Completed — layout applied") : tr("Completed — nothing identified");
    case IdentificationState::cancelled:
        return tr("Cancelled");
    case IdentificationState::timedOut:
        return keptButtons ? tr("Timed out — learned buttons kept") : tr("Timed out — no buttons pressed");
    }
    return {};
}

QString MouseIdentificationPanel::statusSymbol(IdentificationState state) {
    switch (state) {
    case IdentificationState::listening:
        return QStringLiteral("dot.radiowaves.left.and.right");
    case IdentificationState::completed:
        return QStringLiteral("checkmark.circle.fill");
    case IdentificationState::cancelled:
        return QStringLiteral("xmark.circle");
    case IdentificationState::timedOut:
        return QStringLiteral("clock");
    }
    return {};
}

QString MouseIdentificationPanel::shownStatus() const {
    return statusLabel_ ? statusLabel_->text() : QString();
}

// Can be called any number of times. The locked pointer keeps the session alive while it is read;
// if the session is gone, the panel keeps showing what it last had.
void MouseIdentificationPanel::sync() {
    const auto session = inputs_.session.lock();
    if (!session || !statusLabel_) return;
    const auto state = session->state();
    // The same buttons the session hands over to be stored: those with a button number.
    const bool keptButtons =
        !session->identifiedSlotButtonIDs().empty() || !session->unknownButtons().empty();
    statusLabel_->setText(statusText(state, keptButtons));
    statusLabel_->setTextColor(identificationStatusColor(state));
    static_cast<IdentificationSymbolView*>(statusSymbol_)
        ->set(statusSymbol(state), identificationStatusColor(state));
    // Done makes sense only while the session listens, so it disappears in every finished state.
    doneButton_->setVisible(state == IdentificationState::listening);
    rebuildRows(session->identificationEvents());
}

// Grows the list incrementally, with shownEventCount_ marking how far it has got. With 2 rows
// shown and 3 events, only index 2 is built, and a repeated call with the same events adds
// nothing. Existing rows are not refreshed, so an event must not change after it has been shown.
void MouseIdentificationPanel::rebuildRows(
    const std::vector<ButtonIdentificationSession::IdentificationEvent>& events) {
    identifiedField_->setVisible(!events.empty());
    // Events are only ever appended: add the new ones below the rows already shown.
    for (std::size_t index = shownEventCount_; index < events.size(); ++index) {
        const auto& event = events[index];
        const bool isSlot = event.kind == ButtonIdentificationSession::IdentificationEvent::Kind::slot;
        const QString title =
            isSlot ? mouseButtonDisplayName(event.slot) : mouseButtonDisplayName(event.button, nullptr);
        const QString badge = isSlot ? tr("Slot") : tr("Unknown");
        // The divider goes above each row except the first, so three rows have two dividers and
        // none trails at the end.
        if (index > 0) identifiedRows_->addWidget(new HairlineDivider());
        auto* row = new IdentifiedRowView(
            isSlot ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("questionmark.circle"),
            isSlot ? ColorRef(SystemColor::green) : ColorRef(SystemColor::secondaryLabel), title, badge);
        row->setObjectName(QStringLiteral("identifiedRow-%1").arg(index));
        identifiedRows_->addWidget(row);
        // Records the same strings the row was given, in the same order, so shownRows() can answer
        // without searching the widgets.
        shownRows_.emplace_back(title, badge);
    }
    shownEventCount_ = events.size();
}

} // namespace velmora
