/*
 * Shows sliders for pointer speed and, when the inputs carry a DPI value and range, for DPI, and
 * passes changes to the writer. Speed is written on every change. DPI proposals are snapped to
 * values the inputs allow and sent while the slider moves, then committed once when the edit ends.
 * A drag is bracketed by setDPIEditing(true) and setDPIEditing(false); inputs_.dpi carries the
 * last snapped value from proposeDPI() to the commit in endDPIDrag().
 */
#include "ui/mouse/FeelAdjustmentSection.h"

#include "ui/kit/KitText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// QSlider holds integers only, so the speed slider counts in steps of this size: position 12
// stands for 1.2.
constexpr double feelSpeedStep = 0.1;

QLabel* feelText(const QString& text, FontRole role, bool secondary) {
    return new ThemedLabel(text, role, secondary ? SystemColor::secondaryLabel : SystemColor::label);
}

// A header (title, value at the trailing edge) over its slider.
QWidget* feelRow(const QString& title, QLabel* value, QSlider* slider) {
    auto* row = new QWidget();
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* header = new QHBoxLayout();
    header->addWidget(feelText(title, FontRole::body, false));
    header->addStretch(1);
    header->addWidget(value);
    column->addLayout(header);
    column->addWidget(slider);
    return row;
}

// Cuts the fraction off instead of rounding, as the commit in endDPIDrag() does, so the number
// shown is the number committed.
QString feelDPIText(double dpi) {
    return QString::number(static_cast<long long>(std::trunc(dpi)));
}

} // namespace

// With a list, the nearest entry wins. Only a strictly smaller distance replaces the candidate, so
// a tie goes to the lower value: 1200 between 800 and 1600 gives 800. Without a list, the value is
// rounded to a multiple of the step: 1234 with the default of 50 gives 1250.
double FeelAdjustmentSection::snapDPI(double proposed, std::pair<std::int64_t, std::int64_t> range,
                                      std::optional<std::int64_t> step,
                                      const std::vector<double>& sortedDiscrete) {
    double candidate = 0;
    if (!sortedDiscrete.empty()) {
        candidate = sortedDiscrete.front();
        for (double value : sortedDiscrete)
            if (std::abs(value - proposed) < std::abs(candidate - proposed)) candidate = value;
    } else {
        // A step of zero or less becomes 1, which keeps the division below from dividing by zero.
        const double s = step ? double(std::max<std::int64_t>(*step, 1)) : 50.0;
        candidate = s * std::round(proposed / s);
    }
    // Clamping comes after rounding, so an end of the range that is off the grid can still be
    // reached: 8030 rounds to 8050 and comes back to 8030 if that is the maximum. The upper bound
    // is never below the lower one, as std::clamp requires.
    return std::clamp(candidate, double(range.first), double(std::max(range.first, range.second)));
}

FeelAdjustmentSection::FeelAdjustmentSection(Inputs inputs, FeelAdjustmentWriter& writer, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), writer_(writer) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    speedSlider_ = new QSlider(Qt::Horizontal);
    speedSlider_->setObjectName(QStringLiteral("pointerSpeedSlider"));
    // In steps of 0.1 this is a speed from 0.1 to 5.0. A stored speed outside it is shown at the
    // nearest end of the slider, while the label shows the stored number.
    speedSlider_->setRange(1, 50);
    speedSlider_->setAccessibleName(tr("Pointer Speed"));
    {
        // Showing a stored value that lies between steps must not write the rounded one back.
        const QSignalBlocker blocker(speedSlider_);
        speedSlider_->setValue(int(std::lround(inputs_.pointerSpeed / feelSpeedStep)));
    }
    speedLabel_ = feelText(QLocale().toString(inputs_.pointerSpeed, 'f', 1), FontRole::detail, true);
    connect(speedSlider_, &QSlider::valueChanged, this, [this](int value) {
        const double speed = value * feelSpeedStep;
        speedLabel_->setText(QLocale().toString(speed, 'f', 1));
        writer_.setPointerSpeed(speed);
    });
    column->addWidget(feelRow(tr("Pointer Speed"), speedLabel_, speedSlider_));
    // The slider stays visible with its value but cannot be moved, and the reason is put below it.
    if (inputs_.pointerSpeedUnavailable) {
        speedSlider_->setEnabled(false);
        auto* reason =
            feelText(tr("Unavailable: %1").arg(*inputs_.pointerSpeedUnavailable), FontRole::detail, true);
        reason->setObjectName(QStringLiteral("pointerSpeedUnavailable"));
        reason->setWordWrap(true);
        column->addWidget(reason);
    }

    // Without both values there is no DPI row. The DPI slots are connected only past this point,
    // so proposeDPI() can count on dpiRange being set.
    if (!inputs_.dpi || !inputs_.dpiRange) return;
    if (inputs_.dpiDiscrete) {
        for (auto value : *inputs_.dpiDiscrete)
            sortedDiscrete_.push_back(double(value));
        // snapDPI() starts from the first entry and settles ties by order, so the list must be
        // ascending.
        std::sort(sortedDiscrete_.begin(), sortedDiscrete_.end());
    }
    dpiSlider_ = new QSlider(Qt::Horizontal);
    dpiSlider_->setObjectName(QStringLiteral("dpiSlider"));
    dpiSlider_->setAccessibleName(tr("DPI"));
    const auto [low, high] = *inputs_.dpiRange;
    // The range is set before the value because QSlider clamps a value to the range it has at that
    // moment, and its default ends at 99.
    dpiSlider_->setRange(int(low), int(std::max(low, high)));
    {
        const QSignalBlocker blocker(dpiSlider_);
        dpiSlider_->setValue(int(std::trunc(*inputs_.dpi)));
    }
    dpiLabel_ = feelText(feelDPIText(*inputs_.dpi), FontRole::detail, true);
    connect(dpiSlider_, &QSlider::sliderPressed, this, [this] { writer_.setDPIEditing(true); });
    connect(dpiSlider_, &QSlider::valueChanged, this, &FeelAdjustmentSection::proposeDPI);
    connect(dpiSlider_, &QSlider::sliderReleased, this, &FeelAdjustmentSection::endDPIDrag);
    column->addWidget(feelRow(tr("DPI"), dpiLabel_, dpiSlider_));
}

QString FeelAdjustmentSection::speedText() const {
    return speedLabel_->text();
}

// Empty when there is no DPI row, as the label is then never created.
QString FeelAdjustmentSection::dpiText() const {
    return dpiLabel_ ? dpiLabel_->text() : QString();
}

// Runs for each change of the slider, in a drag or not. The snapped value is kept in inputs_.dpi,
// where endDPIDrag() finds it.
void FeelAdjustmentSection::proposeDPI(int value) {
    const double snapped = snapDPI(value, *inputs_.dpiRange, inputs_.dpiStep, sortedDiscrete_);
    inputs_.dpi = snapped;
    if (int(snapped) != value) {
        // Moves the handle onto the snapped value, for example from 1234 to 1250. Unblocked,
        // setValue() would emit valueChanged, enter this method again and write the DPI twice.
        const QSignalBlocker blocker(dpiSlider_);
        dpiSlider_->setValue(int(snapped));
    }
    dpiLabel_->setText(feelDPIText(snapped));
    writer_.setDPI(snapped);
    // A change from the keyboard or a click on the track has no drag around it: it is a whole edit.
    if (!dpiSlider_->isSliderDown()) {
        writer_.setDPIEditing(true);
        endDPIDrag();
    }
}

// Ends the edit before committing. If the handle was pressed and released without moving, the DPI
// that was already there is committed.
void FeelAdjustmentSection::endDPIDrag() {
    writer_.setDPIEditing(false);
    if (inputs_.dpi) writer_.commitDPI(static_cast<std::int64_t>(std::trunc(*inputs_.dpi)));
}

} // namespace velmora
