#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QSlider;

namespace velmora {

class SettingsStore;
class SettingsSwitch;
class SettingsToggleRow;

// Smooth scrolling on or off for the page's scope, its three feel sliders, and the two reverse
// switches. Only shows and edits the settings; the smooth-scroll service reads them itself.
class MouseEnhancementSection final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        bool isAppScope = false;
        bool appSmoothScrollValue = true;        // app scope: its override, else the global switch
        bool hasAppSmoothScrollOverride = false; // app scope: it has an override of its own
        std::function<void(bool)> onSetAppSmoothScroll;
        std::function<void()> onResetAppSmoothScroll;
        // Why smooth scrolling cannot work in this session: the switch and sliders are disabled and
        // the reason is shown under the switch. Nothing: it can.
        std::optional<QString> smoothScrollUnavailable;
    };
    MouseEnhancementSection(SettingsStore& settings, Inputs inputs, QWidget* parent = nullptr);

    // One feel slider: its setting's grid and where a stored value sits on it.
    struct FeelSliderSpec {
        double low;
        double high;
        double step;
        int steps() const;
        int position(double value) const; // nearest grid position, clamped
        double value(int position) const;
    };
    static const FeelSliderSpec minStepSpec;
    static const FeelSliderSpec speedGainSpec;
    static const FeelSliderSpec durationSpec;
    static QString badgeText(bool isAppScope, bool hasOverride);
    // Names the modifier keys by their labels on this desktop's keyboards. Fn is left out: the keyboard
    // itself handles it and the program never sees it held.
    static QString bypassHint();

    SettingsSwitch* enabledSwitch() const { return enabledSwitch_; }
    QWidget* resetButton() const { return resetButton_; }
    QWidget* feelSliders() const { return feelSliders_; }
    QSlider* minStepSlider() const { return minStep_; }
    QSlider* speedGainSlider() const { return speedGain_; }
    QSlider* durationSlider() const { return duration_; }
    SettingsToggleRow* reverseVerticalRow() const { return reverseVertical_; }
    SettingsToggleRow* reverseHorizontalRow() const { return reverseHorizontal_; }

private:
    QWidget* buildSmoothScrollCard();
    QWidget* buildFeelSliders(bool enabled);
    QWidget* buildGlobalScrollCard();
    QSlider* feelSlider(QLayout* into, const QString& title, const FeelSliderSpec& spec, double stored,
                        std::function<void(double)> write);

    SettingsStore& settings_;
    Inputs inputs_;
    SettingsSwitch* enabledSwitch_ = nullptr;
    QWidget* resetButton_ = nullptr;
    QWidget* feelSliders_ = nullptr;
    QSlider* minStep_ = nullptr;
    QSlider* speedGain_ = nullptr;
    QSlider* duration_ = nullptr;
    SettingsToggleRow* reverseVertical_ = nullptr;
    SettingsToggleRow* reverseHorizontal_ = nullptr;
};

} // namespace velmora
