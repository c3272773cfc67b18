/*
 * Shows a brief on-screen notice, an icon and a title, for an executed action. A notification is
 * posted to the main thread, where show fills the surface, places it and fades it in; one timer
 * then leads to hide and a second to orderOut. The surface is created once and reused, and a new
 * showing cancels both timers. A timer id of 0 means none is pending.
 */
#include "ui/feedback/ActionFeedbackHUD.h"

#include <cmath>

namespace velmora {

ActionFeedbackHUD::ActionFeedbackHUD(ActionFeedbackHost& host, Scheduler& scheduler)
    : host_(host), scheduler_(scheduler), self_(std::make_shared<ActionFeedbackHUD*>(this)) {}

ActionFeedbackHUD::~ActionFeedbackHUD() {
    if (hideTimer_) scheduler_.cancel(hideTimer_);
    if (orderOutTimer_) scheduler_.cancel(orderOutTimer_);
}

// Picks the screen under the pointer, else the primary one, else the first in the list; with no
// screens there is no frame, and show leaves the surface's frame as it was.
std::optional<QRect> ActionFeedbackHUD::placement(const std::vector<FeedbackScreen>& screens,
                                                  QPoint pointer) {
    const FeedbackScreen* chosen = nullptr;
    for (const auto& screen : screens) {
        if (screen.frame.contains(pointer)) {
            chosen = &screen;
            break;
        }
    }
    if (!chosen) {
        for (const auto& screen : screens) {
            if (screen.isPrimary) {
                chosen = &screen;
                break;
            }
        }
    }
    if (!chosen && !screens.empty()) chosen = &screens.front();
    if (!chosen) return std::nullopt;
    const double centreX = chosen->frame.x() + chosen->frame.width() / 2.0;
    // Added up by hand because QRect::bottom() is one less than y plus height: y 40 and height
    // 1000 give 1040, not 1039.
    const double availableBottom = chosen->available.y() + chosen->available.height();
    const auto x = static_cast<int>(std::lround(centreX - containerSize.width() / 2.0));
    const auto y =
        static_cast<int>(std::lround(availableBottom - bottomInset + bottomPadding - containerSize.height()));
    return QRect(QPoint(x, y), containerSize);
}

// A value that isn't a string counts as missing: the icon falls back to the default, the title to
// empty.
void ActionFeedbackHUD::handleActionDidExecute(const Notification& notification) {
    const QVariant iconValue = notification.userInfo.value(QStringLiteral("icon"));
    const QVariant titleValue = notification.userInfo.value(QStringLiteral("title"));
    QString icon = iconValue.typeId() == QMetaType::QString ? iconValue.toString() : QString();
    if (icon.isEmpty()) icon = QString::fromLatin1(defaultIcon);
    const QString title = titleValue.typeId() == QMetaType::QString ? titleValue.toString() : QString();
    std::weak_ptr<ActionFeedbackHUD*> weak = self_;
    auto work = [weak, icon, title] {
        auto self = weak.lock();
        if (!self) return;
        ActionFeedbackHUD& hud = **self;
        // Checked when the posted work runs, so switching feedback off in the meantime still
        // suppresses the notice.
        if (!hud.host_.feedbackEnabled()) return;
        hud.show(icon, title);
    };
    host_.postToMain(std::move(work));
}

// Creates the surface ahead of the first notice; show creates it itself if this never ran.
void ActionFeedbackHUD::prepare() {
    if (surface_ || !host_.feedbackEnabled()) return;
    surface_ = host_.makeSurface();
    if (surface_) surface_->prepare();
}

void ActionFeedbackHUD::show(const QString& icon, const QString& title) {
    if (!surface_) {
        surface_ = host_.makeSurface();
        if (!surface_) return;
    }
    content_ = HUDContent{icon, title};
    surface_->setContent(*content_);
    const auto screens = host_.screens();
    const QPoint pointer = host_.pointer();
    if (auto frame = placement(screens, pointer)) surface_->setFrame(*frame);
    // Without this, the previous notice's timer would hide the new one early; now each notice gets
    // the full hold.
    if (hideTimer_) scheduler_.cancel(hideTimer_);
    if (orderOutTimer_) scheduler_.cancel(orderOutTimer_);
    hideTimer_ = orderOutTimer_ = 0;
    surface_->orderFront();
    onScreen_ = true;
    visible_ = true;
    surface_->animateVisible(true, fadeInDuration);
    std::weak_ptr<ActionFeedbackHUD*> weak = self_;
    hideTimer_ = scheduler_.schedule(holdDuration, [weak] {
        if (auto self = weak.lock()) (*self)->hide();
    });
}

void ActionFeedbackHUD::hide() {
    hideTimer_ = 0;
    visible_ = false;
    if (surface_) surface_->animateVisible(false, fadeOutDuration);
    std::weak_ptr<ActionFeedbackHUD*> weak = self_;
    // The surface stays in place while it fades and is taken off the screen by this later step.
    orderOutTimer_ = scheduler_.schedule(orderOutDelay, [weak] {
        if (auto self = weak.lock()) (*self)->orderOut();
    });
}

void ActionFeedbackHUD::orderOut() {
    orderOutTimer_ = 0;
    // A showing that came in between keeps the panel.
    if (visible_ || !surface_) return;
    surface_->orderOut();
    onScreen_ = false;
}

} // namespace velmora
