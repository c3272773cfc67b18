#pragma once

#include "ui/feedback/ActionFeedbackHUD.h"

#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace velmora {

// The overlay's window: a frameless tool window above everything that never takes focus or a click
// (input passes through to whatever lies below), on X11 and Wayland alike. Draws the capsule.
class ActionFeedbackPanel : public QWidget, public ActionFeedbackSurface {
    Q_OBJECT
public:
    explicit ActionFeedbackPanel(QWidget* parent = nullptr);

    // The window flags that keep it out of focus and input; also what tests check.
    static Qt::WindowFlags panelFlags();

    void setContent(const HUDContent& content) override;
    void setFrame(const QRect& frame) override;
    void orderFront() override;
    void orderOut() override;
    void animateVisible(bool visible, double duration) override;
    void prepare() override;

    double capsuleOpacity() const { return opacity_; }
    // The capsule's rectangle inside the panel.
    QRect capsuleRect() const;
    // Whether the window is translucent (a compositor runs) or opaque with a border.
    bool isTranslucent() const { return translucent_; }
    // The title as drawn: whole, or elided at the end only when the 360 px panel cannot hold it.
    QString shownTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath capsulePath() const;

    bool translucent_ = true;
    HUDContent content_;
    double opacity_ = 0;
    QPointer<QVariantAnimation> fade_;
};

} // namespace velmora

namespace velmora {

// The overlay on the desktop: the panel widget, the pointer, the screens in the desktop's order, and
// hand-over to the main thread through the event loop.
class DesktopFeedbackHost final : public ActionFeedbackHost {
public:
    // `enabled` reads the user's setting.
    explicit DesktopFeedbackHost(std::function<bool()> enabled) : enabled_(std::move(enabled)) {}
    std::unique_ptr<ActionFeedbackSurface> makeSurface() override;
    QPoint pointer() override;
    std::vector<FeedbackScreen> screens() override;
    bool feedbackEnabled() override { return enabled_(); }
    void postToMain(std::function<void()> work) override;

private:
    std::function<bool()> enabled_;
};

} // namespace velmora
