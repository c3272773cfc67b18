#pragma once

#include "core_kit/NotificationCenter.h"
#include "core_kit/Scheduler.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

struct HUDContent {
    QString icon;
    QString title;
    bool operator==(const HUDContent&) const = default;
};

// The panel as the overlay drives it: the widget draws it, tests record what it was told.
class ActionFeedbackSurface {
public:
    virtual ~ActionFeedbackSurface() = default;
    virtual void setContent(const HUDContent& content) = 0;
    virtual void setFrame(const QRect& frame) = 0;
    // On screen above everything, never activated, never focused.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual void animateVisible(bool visible, double duration) = 0;
    // Makes ready, without showing, what the first showing would otherwise make (its window, fonts and
    // symbols), so that showing costs no more the first time than later.
    virtual void prepare() {}
};

// One screen in desktop coordinates (y grows downwards): its whole frame and the part panels leave free.
struct FeedbackScreen {
    QRect frame;
    QRect available;
    bool isPrimary = false;
};

// What the overlay asks of the desktop around it.
class ActionFeedbackHost {
public:
    virtual ~ActionFeedbackHost() = default;
    // Null: no panel can be made, and nothing shows.
    virtual std::unique_ptr<ActionFeedbackSurface> makeSurface() = 0;
    virtual QPoint pointer() = 0;
    // In the desktop's order of screens.
    virtual std::vector<FeedbackScreen> screens() = 0;
    // The user's setting; asked on the main thread before each showing.
    virtual bool feedbackEnabled() = 0;
    // Runs work on the main thread later (the notification may come from any thread).
    virtual void postToMain(std::function<void()> work) = 0;
};

// The small capsule that confirms an action near the bottom of the screen under the pointer: it fades
// in, holds 0.95 s, fades out and leaves. A showing during the fade-out keeps it on screen. Main thread.
class ActionFeedbackHUD {
public:
    static constexpr double holdDuration = 0.95;
    static constexpr double fadeInDuration = 0.2;
    static constexpr double fadeOutDuration = 0.22;
    static constexpr double orderOutDelay = 0.26;
    static constexpr int bottomInset = 120;  // visible area's bottom to the capsule's bottom
    static constexpr int bottomPadding = 14; // below the capsule inside the panel
    static constexpr QSize containerSize{360, 60};
    static constexpr const char* defaultIcon = "checkmark.circle.fill";
    static constexpr const char* settingKey = "showActionFeedback";

    // `host` outlives the overlay.
    ActionFeedbackHUD(ActionFeedbackHost& host, Scheduler& scheduler);
    ~ActionFeedbackHUD();
    ActionFeedbackHUD(const ActionFeedbackHUD&) = delete;
    ActionFeedbackHUD& operator=(const ActionFeedbackHUD&) = delete;

    // The panel's frame for the pointer: the screen containing it, else the primary one; none without
    // screens.
    static std::optional<QRect> placement(const std::vector<FeedbackScreen>& screens, QPoint pointer);

    // Any thread: reads "icon" and "title" and shows them on the main thread when the setting is on.
    void handleActionDidExecute(const Notification& notification);
    void show(const QString& icon, const QString& title);
    // Makes the panel ready ahead of the first action while the setting is on: the main thread, which
    // also answers the mouse taps, never makes a window while an action's press waits for it.
    void prepare();

    const std::optional<HUDContent>& content() const { return content_; }
    bool isVisible() const { return visible_; }
    bool hasPanel() const { return surface_ != nullptr; }
    bool isOnScreen() const { return onScreen_; }
    ActionFeedbackSurface* surface() const { return surface_.get(); }

private:
    void hide();
    void orderOut();

    ActionFeedbackHost& host_;
    Scheduler& scheduler_;
    std::unique_ptr<ActionFeedbackSurface> surface_;
    std::optional<HUDContent> content_;
    bool visible_ = false;
    bool onScreen_ = false;
    TimerId hideTimer_ = 0;
    TimerId orderOutTimer_ = 0;
    // Scheduled work and posted showings hold this weakly.
    std::shared_ptr<ActionFeedbackHUD*> self_;
};

} // namespace velmora
