#pragma once

#include "ui/onboarding/HeroSettingsPreview.h"
#include "ui/onboarding/OnboardingCoordinator.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace velmora {

class SettingsSmallButton;

// The three progress marks of the step header: a pill for the current step, accent circles before it.
class OnboardingProgressDots : public QWidget {
    Q_OBJECT
public:
    enum class Mark { pill, done, pending };
    OnboardingProgressDots(int currentStep, int totalSteps, QWidget* parent = nullptr);
    std::vector<Mark> marks() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int current_;
    int total_;
};

// The status line of a step: a dot and a text; only the waiting dot breathes.
class OnboardingStatusRow : public QWidget {
    Q_OBJECT
public:
    enum class Kind { waiting, granted, warning };
    OnboardingStatusRow(Kind kind, const QString& text, QWidget* parent = nullptr);
    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    bool isPulsing() const { return pulse_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Kind kind_;
    QString text_;
    double phase_ = 0; // 0 = full dot, 1 = faint and small
    QPointer<QVariantAnimation> pulse_;
};

// One onboarding step: header with icon, counter and dots; title, message, illustration and status;
// the step's buttons. Return presses the right-hand button.
class OnboardingStepView : public QWidget {
    Q_OBJECT
public:
    static constexpr int totalSteps = 3;

    OnboardingStepView(OnboardingPresentation presentation, OnboardingCoordinator& coordinator,
                       Scheduler& scheduler, QWidget* parent = nullptr);

    OnboardingPresentation presentation() const { return presentation_; }
    int currentStep() const { return step_; }
    QString title() const { return title_; }
    SettingsSmallButton* leftButton() const { return left_; }
    SettingsSmallButton* rightButton() const { return right_; }
    HeroSettingsPreview* hero() const { return hero_; }

    static int stepIndex(OnboardingPresentation presentation);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    OnboardingPresentation presentation_;
    int step_ = 0;
    QString title_;
    SettingsSmallButton* left_ = nullptr;
    SettingsSmallButton* right_ = nullptr;
    HeroSettingsPreview* hero_ = nullptr;
};

} // namespace velmora
