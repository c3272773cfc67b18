/*
 * Shows one onboarding step at a time in a fixed-size window and leaves the decision to close to
 * the coordinator. The constructor subscribes to presentation changes and shows the current one
 * directly; each later change swaps the step view. A click on the close button becomes a dismissal
 * request, while close() raises a flag that lets closeEvent accept.
 */
#include "ui/onboarding/OnboardingWindow.h"

#include "ui/kit/KitText.h"
#include "ui/kit/SettingsPalette.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>

namespace velmora {

OnboardingWindow::OnboardingWindow(OnboardingCoordinator& coordinator, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      coordinator_(coordinator), scheduler_(scheduler) {
    setWindowTitle(tr("Velmora Setup"));
    setFixedSize(contentWidth, contentHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, SettingsPalette::system(SystemColor::windowBackground));
    setPalette(background);
    connect(&coordinator_, &OnboardingCoordinator::presentationChanged, this,
            &OnboardingWindow::showPresentation);
    showPresentation(coordinator_.currentPresentation());
    // Both centres are subtracted: on a 1920 x 1040 area at the origin, (959, 519) minus (279,
    // 219) puts the corner at (680, 300).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void OnboardingWindow::showPresentation(OnboardingPresentation presentation) {
    if (step_ && step_->presentation() == presentation) return;
    if (step_) {
        // Off screen at once; deleted on a later turn (its own button may be running this).
        step_->hide();
        step_->deleteLater();
    }
    step_ = nullptr;
    if (presentation == OnboardingPresentation::none) return;
    auto* step = new OnboardingStepView(presentation, coordinator_, scheduler_, this);
    step->setGeometry(rect());
    step_ = step;
    step->show();
    // A step set while the window is hidden is not reported here; makeKeyAndOrderFront reports it
    // once the window shows.
    if (isVisible()) coordinator_.notePresentationShown();
    step->setFocus();
    if (SettingsTheme::shared().reduceMotion()) return;
    // The new step fades in while it rises 8 px into place over 0.22 s.
    auto* effect = new QGraphicsOpacityEffect(step);
    step->setGraphicsEffect(effect);
    auto* group = new QParallelAnimationGroup(step);
    auto* fade = new QPropertyAnimation(effect, "opacity", group);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(220);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    auto* rise = new QPropertyAnimation(step, "pos", group);
    rise->setStartValue(QPoint(0, 8));
    rise->setEndValue(QPoint(0, 0));
    rise->setDuration(220);
    rise->setEasingCurve(QEasingCurve::InOutQuad);
    // Dropping the effect ends the offscreen drawing it costs. With the step as context, the call
    // cannot come after the step is deleted.
    connect(group, &QAbstractAnimation::finished, step, [step] { step->setGraphicsEffect(nullptr); });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void OnboardingWindow::makeKeyAndOrderFront() {
    show();
    coordinator_.notePresentationShown();
    raise();
    activateWindow();
}

void OnboardingWindow::close() {
    // QWidget::close() runs closeEvent before it returns, so the flag covers exactly this one
    // request.
    closingFromCode_ = true;
    QWidget::close();
    closingFromCode_ = false;
}

void OnboardingWindow::closeEvent(QCloseEvent* event) {
    if (closingFromCode_) {
        if (onWillClose_) onWillClose_();
        event->accept();
        return;
    }
    // The close button asks for a dismissal; the coordinator closes the window.
    event->ignore();
    coordinator_.dismiss();
}

} // namespace velmora
