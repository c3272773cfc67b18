/*
 * Builds the small rows, labels and cards with which a settings page shows a state or lets the
 * user change one. Each constructor assembles its whole widget tree at once. A tone becomes a
 * colour through one shared function, and the switch and the dot look their colours up while
 * painting, so a scheme change needs only a repaint. The labelled control row alone rebuilds
 * itself: its resize handler compares the new width with what the contents need and swaps the
 * layout.
 */
#include "ui/kit/SettingsStatusViews.h"

#include "ui/kit/KitBasics.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsSymbol.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The block has no parent when it is returned; the layout the caller adds it to takes it over. The
// title label must come first, because SettingsLabeledControlRow measures the first label it
// finds.
QWidget* textBlock(const QString& title, const std::optional<QString>& detail) {
    auto* block = new QWidget();
    auto* layout = vbox(block, 2);
    auto* titleLabel = new ThemedLabel(title, FontRole::rowTitle);
    titleLabel->setWrapping();
    layout->addWidget(titleLabel);
    if (detail) {
        auto* detailLabel = new ThemedLabel(*detail, FontRole::detail, SystemColor::secondaryLabel);
        detailLabel->setWrapping();
        detailLabel->setObjectName(QStringLiteral("rowDetail"));
        layout->addWidget(detailLabel);
    }
    block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return block;
}

} // namespace

SystemColor statusToneColor(SettingsStatusTone tone) {
    switch (tone) {
    case SettingsStatusTone::ready:
        return SystemColor::green;
    case SettingsStatusTone::warning:
    case SettingsStatusTone::paused:
        return SystemColor::orange;
    case SettingsStatusTone::neutral:
        return SystemColor::secondaryLabel;
    case SettingsStatusTone::destructive:
        return SystemColor::red;
    }
    return SystemColor::secondaryLabel;
}

SettingsStatusLabel::SettingsStatusLabel(const QString& text, SettingsStatusTone tone,
                                         std::optional<QString> systemImage, QWidget* parent)
    : QWidget(parent) {
    auto* layout = hbox(this, 4);
    const ColorRef color = statusToneColor(tone);
    if (systemImage) layout->addWidget(new SymbolView(*systemImage, 11, color), 0, Qt::AlignVCenter);
    auto* label = new ThemedLabel(text, FontRole::detail, color);
    label->setObjectName(QStringLiteral("statusText"));
    layout->addWidget(label, 0, Qt::AlignVCenter);
    layout->addStretch(1);
}

SettingsSwitch::SettingsSwitch(const QString& title, bool isOn, QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setChecked(isOn);
    setAccessibleName(title);
    // Tab reaches the switch, but a click flips it without taking the focus from another control.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void SettingsSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) p.setOpacity(0.42);
    // With the size hint of 26 x 15 the track is 25 x 14 at (0.5, 0.5), so r is 7 and both ends
    // are half circles.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double r = track.height() / 2;
    QPainterPath path;
    path.addRoundedRect(track, r, r);
    const ColorScheme scheme = SettingsTheme::shared().scheme();
    p.fillPath(path, isChecked() ? SettingsPalette::system(SystemColor::platformAccent, scheme)
                                 : SettingsPalette::withAlpha(
                                       SettingsPalette::system(SystemColor::label, scheme), 0.12));
    // Leaves one unit around the knob: a track of 25 x 14 gives a knob of 12, at x = 1.5 when off
    // and at 25.5 - 1 - 12 = 12.5 when on.
    const double knob = track.height() - 2;
    const double x = isChecked() ? track.right() - 1 - knob : track.left() + 1;
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 1, knob, knob));
}

SettingsToggleRow::SettingsToggleRow(const QString& title, std::optional<QString> detail, bool isOn,
                                     std::function<void(bool)> onChange, QWidget* parent)
    : QWidget(parent), switch_(new SettingsSwitch(title, isOn)) {
    auto* content = new QWidget();
    auto* layout = hbox(content, 8);
    layout->addWidget(textBlock(title, detail), 1, Qt::AlignVCenter);
    layout->addSpacing(0);
    layout->addWidget(switch_, 0, Qt::AlignVCenter);
    auto* outer = vbox(this, 0);
    outer->addWidget(new SettingsCardRow(content));
    // Connected after the switch has taken its initial state, so building the row does not call
    // onChange. Calling an empty function would throw, hence the test.
    connect(switch_, &QAbstractButton::toggled, this, [onChange = std::move(onChange)](bool on) {
        if (onChange) onChange(on);
    });
}

SettingsLabeledControlRow::SettingsLabeledControlRow(const QString& title, std::optional<QString> detail,
                                                     QWidget* control, QWidget* parent)
    : QWidget(parent), text_(textBlock(title, detail)), control_(control) {
    arrange(false);
}

void SettingsLabeledControlRow::arrange(bool stacked) {
    stacked_ = stacked;
    // A widget holds one layout at a time, so the old one must go before the new one is installed.
    // Deleting a layout leaves its widgets alive as children of the row. On the constructor's call
    // there is no layout yet, and deleting null does nothing.
    delete layout();
    QBoxLayout* layout = stacked ? vbox(this, 6) : hbox(this, 8);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->addWidget(text_, stacked ? 0 : 1);
    layout->addWidget(control_, 0, stacked ? Qt::AlignLeft : Qt::AlignVCenter);
}

// As narrow as the stacked arrangement: a column too narrow for title and control side by side gets them
// one above the other instead of growing wider.
QSize SettingsLabeledControlRow::minimumSizeHint() const {
    const int text = text_->minimumSizeHint().width();
    // 28 is the left and right margin of 14 each. A text of 120 and a control of 90 give a minimum
    // width of 148 in either arrangement; the height still comes from the current layout.
    return {28 + std::max(text, control_->minimumSizeHint().width()), QWidget::minimumSizeHint().height()};
}

void SettingsLabeledControlRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The wide layout fits when the title's own width, the 8 px spacer and the control fit.
    const int needed =
        28 + 16 + text_->findChild<QLabel*>()->sizeHint().width() + control_->sizeHint().width();
    // The detail's width does not count, only the title's and the control's. A title of 150 and a
    // control of 100 need 28 + 16 + 150 + 100 = 294, so a row of 293 stacks and one of 294 does
    // not.
    const bool stack = event->size().width() < needed;
    // Rebuilds only when the answer changes. The test above ignores the current arrangement, so
    // the same width and size hints give the same answer.
    if (stack != stacked_) arrange(stack);
}

SettingsSummaryCard::SettingsSummaryCard(const QString& title, const QString& detail, SettingsStatusTone tone,
                                         std::optional<int> detailLineLimit, QWidget* parent)
    : QWidget(parent) {
    auto* card = new SettingsCard(SettingsCardTone::standard);
    auto* body = new QWidget();
    auto* layout = vbox(body, 4);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* titleLine = new QWidget();
    auto* titleLayout = hbox(titleLine, 6);
    titleLayout->addWidget(new StatusDot(statusToneColor(tone)), 0, Qt::AlignVCenter);
    auto* titleLabel = new ThemedLabel(title, FontRole::rowTitle);
    titleLabel->setObjectName(QStringLiteral("summaryTitle"));
    titleLabel->setWrapping();
    titleLayout->addWidget(titleLabel, 1);
    layout->addWidget(titleLine);
    auto* detailLabel = new ThemedLabel(detail, FontRole::detail, SystemColor::secondaryLabel);
    detailLabel->setObjectName(QStringLiteral("summaryDetail"));
    detailLabel->setWrapping();
    if (detailLineLimit) {
        // A line as the text draws it: glyphs from a fallback font (CJK beside a Latin interface font)
        // make it taller than the label's own font says.
        QTextLayout line(detail, detailLabel->font());
        line.beginLayout();
        const QTextLine first = line.createLine();
        line.endLayout();
        const int lineHeight = std::max(detailLabel->fontMetrics().lineSpacing(),
                                        first.isValid() ? int(std::ceil(first.height())) : 0);
        // A cap, not a fixed height: a shorter detail takes less room, a longer one is cut off.
        // With a font spacing of 15 and a drawn line of 17.2, rounded up to 18, a limit of 2 gives
        // 36.
        detailLabel->setMaximumHeight(lineHeight * *detailLineLimit);
    }
    layout->addWidget(detailLabel);
    card->addWidget(body);
    vbox(this, 0)->addWidget(card);
}

SettingsStatusRow::SettingsStatusRow(const QString& title, const QString& value, bool isReady,
                                     QWidget* parent)
    : QWidget(parent) {
    auto* layout = hbox(this, 6);
    // A title longer than the column leaves room wraps rather than widening the column.
    auto* titleLabel = new ThemedLabel(title, FontRole::detail);
    titleLabel->setWrapping();
    layout->addWidget(titleLabel, 1);
    layout->addWidget(new StatusDot(isReady ? SystemColor::green : SystemColor::orange), 0, Qt::AlignVCenter);
    layout->addWidget(new ThemedLabel(value, FontRole::detail, SystemColor::secondaryLabel));
}

SettingsMetricRow::SettingsMetricRow(const QString& title, const QString& value, QWidget* parent)
    : QWidget(parent) {
    auto* layout = hbox(this, 6);
    // Aligned to the top like the value, so the title stays beside the first line when the value
    // wraps.
    layout->addWidget(new ThemedLabel(title, FontRole::detail), 0, Qt::AlignTop);
    // A machine's long name (its system, its model) wraps under itself instead of widening the row
    // past its panel.
    auto* valueLabel = new ThemedLabel(value, FontRole::detail);
    valueLabel->setFontWeight(QFont::Medium);
    valueLabel->setObjectName(QStringLiteral("metricValue"));
    valueLabel->setWrapping();
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(valueLabel, 1);
}

StatusDot::StatusDot(ColorRef color, QWidget* parent) : QWidget(parent), color_(color) {
    setFixedSize(6, 6);
    connect(&SettingsTheme::shared(), &SettingsTheme::schemeChanged, this, [this] { update(); });
}

void StatusDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the circle fills the 6 x 6 widget exactly; an outline would reach past the
    // edge and be clipped.
    p.setPen(Qt::NoPen);
    p.setBrush(color_.resolve());
    p.drawEllipse(QRectF(rect()));
}

} // namespace velmora
