/*
 * Builds the two cards for scroll settings: one with the smooth-scroll switch, a hint and three
 * sliders, the other with the reverse-direction rows. Values are read once, while the cards are
 * built, and a change by the user is written straight back: to the settings store, or for the
 * switch in app scope through the callbacks in the inputs. The sliders work on whole-number
 * positions, which a spec converts to and from setting values. The switch also governs the slider
 * block, so its handler and buildFeelSliders() must agree on how that block is enabled and dimmed.
 */
#include "ui/mouse/MouseEnhancementSection.h"

#include "core/SettingsStore.h"
#include "keyboard/ModifierKey.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/kit/SettingsStatusViews.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace velmora {

const MouseEnhancementSection::FeelSliderSpec MouseEnhancementSection::minStepSpec{1.0, 100.0, 2.0};
const MouseEnhancementSection::FeelSliderSpec MouseEnhancementSection::speedGainSpec{1.0, 10.0, 0.2};
const MouseEnhancementSection::FeelSliderSpec MouseEnhancementSection::durationSpec{1.0, 5.0, 0.1};

// The highest slider position; there is one more position than this, since they start at 0. A last
// partial step is dropped: Min Step has (100 - 1) / 2 = 49.5, so it ends at position 49, which is
// the value 99. The small addend keeps a quotient that rounding left just under a whole number
// from losing its last position.
int MouseEnhancementSection::FeelSliderSpec::steps() const {
    return int(std::floor((high - low) / step + 1e-9));
}

int MouseEnhancementSection::FeelSliderSpec::position(double value) const {
    // lround has no defined result for NaN or infinity, so such a value goes to the low end.
    if (!std::isfinite(value)) return 0;
    // A value off the grid goes to the nearest position, and one outside the range to an end: for
    // Speed Gain, 1.7 gives 3.5 steps or a hair less or more, while 25 gives 120 and is clamped to
    // 45.
    return std::clamp(int(std::lround((value - low) / step)), 0, steps());
}

double MouseEnhancementSection::FeelSliderSpec::value(int position) const {
    // Rounded to the step's decimals, so 1 + 0.2 * 3 is stored as 1.6 and not 1.6000000000000001.
    return std::round((low + position * step) * 1000.0) / 1000.0;
}

// Outside app scope the override flag has no influence on the badge.
QString MouseEnhancementSection::badgeText(bool isAppScope, bool hasOverride) {
    if (!isAppScope) return tr("GLOBAL");
    return hasOverride ? tr("APP OVERRIDE") : tr("INHERITED");
}

QString MouseEnhancementSection::bypassHint() {
    QStringList keys;
    for (const ModifierKey key :
         {ModifierKey::command, ModifierKey::option, ModifierKey::control, ModifierKey::shift})
        keys << keyLabel(key);
    return tr("Hold any modifier key (%1) to scroll without smoothing").arg(keys.join(QStringLiteral(", ")));
}

MouseEnhancementSection::MouseEnhancementSection(SettingsStore& settings, Inputs inputs, QWidget* parent)
    : QWidget(parent), settings_(settings), inputs_(std::move(inputs)) {
    auto* column = vbox(this, 0);
    column->setSpacing(18);
    column->addWidget(buildSmoothScrollCard());
    column->addWidget(buildGlobalScrollCard());
}

QWidget* MouseEnhancementSection::buildSmoothScrollCard() {
    auto* card = new SettingsCardSection(tr("SMOOTH SCROLL"),
                                         badgeText(inputs_.isAppScope, inputs_.hasAppSmoothScrollOverride));
    // An unavailable session shows the switch as off whatever is stored. The stored setting stays
    // as it was, because building the switch writes nothing.
    const bool unavailable = inputs_.smoothScrollUnavailable.has_value();
    const bool enabled =
        !unavailable && (inputs_.isAppScope ? inputs_.appSmoothScrollValue : settings_.smoothScroll());

    auto* content = new QWidget();
    auto* stack = vbox(content, 0);
    stack->setSpacing(4);
    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    header->addWidget(new ThemedLabel(tr("Enabled"), FontRole::body));
    // The reset button exists only when there is an override to remove; otherwise resetButton_
    // stays null, and users of resetButton() must allow for that.
    if (inputs_.isAppScope && inputs_.hasAppSmoothScrollOverride) {
        auto* reset = new SettingsSmallButton(tr("Reset"), SettingsSmallButtonKind::text);
        reset->setObjectName(QStringLiteral("smoothScrollReset"));
        connect(reset, &QAbstractButton::clicked, this, [this] {
            if (inputs_.onResetAppSmoothScroll) inputs_.onResetAppSmoothScroll();
        });
        resetButton_ = reset;
        header->addWidget(reset);
    }
    header->addStretch(1);
    header->addSpacing(8);
    enabledSwitch_ = new SettingsSwitch(tr("Enabled"), enabled);
    enabledSwitch_->setObjectName(QStringLiteral("smoothScrollSwitch"));
    // Connected after the switch got its initial state, so only later toggles are written. App
    // scope never touches the global switch.
    connect(enabledSwitch_, &QAbstractButton::toggled, this, [this](bool on) {
        if (!inputs_.isAppScope) {
            settings_.setSmoothScroll(on);
        } else if (inputs_.onSetAppSmoothScroll) {
            inputs_.onSetAppSmoothScroll(on);
        } else {
            // Without the blocker, setChecked would emit toggled again and this handler would flip
            // the switch back and forth without end.
            const QSignalBlocker blocker(enabledSwitch_); // nobody to tell: the gesture has no effect
            enabledSwitch_->setChecked(!on);
        }
        // The state is read from the switch and not from the signal's argument, since the branch
        // above may have turned it back. The block is created further down in this method, hence
        // the null check.
        if (feelSliders_) {
            feelSliders_->setEnabled(enabledSwitch_->isChecked());
            // The cast relies on buildFeelSliders() having installed an opacity effect. Both
            // opacities are repeated there and must be changed together.
            static_cast<QGraphicsOpacityEffect*>(feelSliders_->graphicsEffect())
                ->setOpacity(enabledSwitch_->isChecked() ? 1.0 : 0.45);
        }
    });
    header->addWidget(enabledSwitch_);
    stack->addLayout(header);
    if (unavailable) {
        enabledSwitch_->setEnabled(false);
        auto* reason = new ThemedLabel(tr("Unavailable: %1").arg(*inputs_.smoothScrollUnavailable),
                                       FontRole::detail, SystemColor::orange);
        reason->setObjectName(QStringLiteral("smoothScrollUnavailable"));
        reason->setWrapping();
        stack->addWidget(reason);
    }
    auto* hint = new ThemedLabel(bypassHint(), FontRole::detail, SystemColor::secondaryLabel);
    hint->setObjectName(QStringLiteral("bypassHint"));
    hint->setWrapping();
    stack->addWidget(hint);
    card->addWidget(new SettingsCardRow(content));
    card->addDivider();
    card->addWidget(new SettingsCardRow(buildFeelSliders(enabled)));
    return card;
}

// Adds a titled row with a value label and a slider to the given layout and returns the slider.
// The write function gets the setting's value, never the raw slider position.
QSlider* MouseEnhancementSection::feelSlider(QLayout* into, const QString& title, const FeelSliderSpec& spec,
                                             double stored, std::function<void(double)> write) {
    auto* row = new QWidget();
    auto* column = vbox(row, 0);
    column->setSpacing(2);
    auto* header = new QHBoxLayout();
    header->addWidget(new ThemedLabel(title, FontRole::body));
    header->addStretch(1);
    // The label shows the stored value as it is, on the grid or not.
    auto* value =
        new ThemedLabel(QLocale().toString(stored, 'f', 1), FontRole::detail, SystemColor::secondaryLabel);
    header->addWidget(value);
    column->addLayout(header);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setAccessibleName(title);
    slider->setRange(0, spec.steps());
    {
        // Placing the slider near a value off its grid must not store the grid's value.
        const QSignalBlocker blocker(slider);
        // The slider may stand slightly away from the number beside it: a stored Min Step of 4 is
        // 1.5 steps, rounds to position 2 and so stands where 5 would, while the label keeps
        // showing 4 until the slider is moved.
        slider->setValue(spec.position(stored));
    }
    // The spec is captured by copy and the write function moved in, because both must outlive this
    // call. The label can be held as a plain pointer, as it lives in the same row as the slider.
    connect(slider, &QSlider::valueChanged, this, [spec, value, write = std::move(write)](int position) {
        const double chosen = spec.value(position);
        value->setText(QLocale().toString(chosen, 'f', 1));
        write(chosen);
    });
    column->addWidget(slider);
    into->addWidget(row);
    return slider;
}

// The three sliders edit the shared store in either scope; there is no per-app variant of these
// values. Setting feelSliders_ here is what lets the switch's handler reach the block.
QWidget* MouseEnhancementSection::buildFeelSliders(bool enabled) {
    feelSliders_ = new QWidget();
    auto* column = vbox(feelSliders_, 0);
    column->setSpacing(2);
    minStep_ = feelSlider(column, tr("Min Step"), minStepSpec, settings_.scrollMinStep(),
                          [this](double v) { settings_.setScrollMinStep(v); });
    minStep_->setObjectName(QStringLiteral("scrollMinStepSlider"));
    speedGain_ = feelSlider(column, tr("Speed Gain"), speedGainSpec, settings_.scrollSpeedGain(),
                            [this](double v) { settings_.setScrollSpeedGain(v); });
    speedGain_->setObjectName(QStringLiteral("scrollSpeedGainSlider"));
    duration_ = feelSlider(column, tr("Duration"), durationSpec, settings_.scrollDuration(),
                           [this](double v) { settings_.setScrollDuration(v); });
    duration_->setObjectName(QStringLiteral("scrollDurationSlider"));
    auto* dim = new QGraphicsOpacityEffect(feelSliders_);
    dim->setOpacity(enabled ? 1.0 : 0.45);
    feelSliders_->setGraphicsEffect(dim);
    // Disabling the container disables the three sliders with it, so they need no handling of
    // their own.
    feelSliders_->setEnabled(enabled);
    return feelSliders_;
}

QWidget* MouseEnhancementSection::buildGlobalScrollCard() {
    auto* card = new SettingsCardSection(tr("GLOBAL SCROLL"));
    reverseVertical_ =
        new SettingsToggleRow(tr("Reverse Vertical"), std::nullopt, settings_.reverseScrollVertical(),
                              [this](bool on) { settings_.setReverseScrollVertical(on); });
    reverseHorizontal_ =
        new SettingsToggleRow(tr("Reverse Horizontal"), std::nullopt, settings_.reverseScrollHorizontal(),
                              [this](bool on) { settings_.setReverseScrollHorizontal(on); });
    // Reversal runs where smoothing does: a road that does not hold the wheel back cannot turn it.
    reverseVertical_->setObjectName(QStringLiteral("reverseVertical"));
    reverseHorizontal_->setObjectName(QStringLiteral("reverseHorizontal"));
    // The rows show and edit the global settings, so in app scope they can be read but not
    // changed.
    const bool unavailable = inputs_.smoothScrollUnavailable.has_value();
    for (auto* row : {reverseVertical_, reverseHorizontal_})
        row->setEnabled(!inputs_.isAppScope && !unavailable);
    card->addWidget(reverseVertical_);
    card->addDivider();
    card->addWidget(reverseHorizontal_);
    if (unavailable) {
        auto* reason = new ThemedLabel(tr("Unavailable: %1").arg(*inputs_.smoothScrollUnavailable),
                                       FontRole::detail, SystemColor::orange);
        reason->setObjectName(QStringLiteral("scrollReversalUnavailable"));
        reason->setWrapping();
        card->addDivider();
        card->addWidget(new SettingsCardRow(reason));
        // The reason stands in a row of its own, so it is also attached to both disabled switches
        // for screen readers.
        for (auto* row : {reverseVertical_, reverseHorizontal_})
            row->setAccessibleDescription(reason->text());
    }
    return card;
}

} // namespace velmora
