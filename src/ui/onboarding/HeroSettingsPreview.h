#pragma once

#include "core_kit/Scheduler.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

namespace velmora {

enum class OnboardingHeroMode { accessibility, inputMonitoring, success, restart };

// The illustration at the top of every onboarding step: a mouse, the program and what it makes of
// the mouse, looping a rest phase (0.5 s) and a lit phase (1.5 s) while shown. With reduced motion
// no loop runs and the lit picture stands still.
class HeroSettingsPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr double restPhase = 0.5;
    static constexpr double litPhase = 1.5;

    HeroSettingsPreview(OnboardingHeroMode mode, Scheduler& scheduler,
                        std::optional<bool> reduceMotionOverride = std::nullopt, QWidget* parent = nullptr);
    ~HeroSettingsPreview() override;

    OnboardingHeroMode mode() const { return mode_; }
    bool animated() const { return animated_; }
    bool gestureCycle() const { return gestureCycle_; }
    bool isLooping() const { return loopTimer_ != 0; }
    bool reduceMotionInEffect() const;
    bool lit() const { return animated_ || reduceMotionInEffect(); }
    // 0 at rest, 1 when the lit phase's movement has ended.
    double litProgress() const { return progress_; }

    // Appearance, disappearance and a change of the desktop's reduce-motion setting.
    void startRoutine();
    void stopRoutine();

    static QString accessibleLabel(OnboardingHeroMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setAnimated(bool animated);
    void restStep();
    void litStep();
    double travelDuration() const;

    OnboardingHeroMode mode_;
    Scheduler& scheduler_;
    std::optional<bool> reduceMotionOverride_;
    bool animated_ = false;
    bool gestureCycle_ = false;
    double progress_ = 0;
    TimerId loopTimer_ = 0;
    QPointer<QVariantAnimation> travel_;
};

} // namespace velmora
