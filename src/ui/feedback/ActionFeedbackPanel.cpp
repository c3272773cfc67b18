/*
 * Draws the feedback capsule in a small floating window and answers the overlay's questions about
 * the desktop. The title and the panel size together decide the capsule's geometry, so
 * capsuleRect() is the common source for the mask, the painting and the elision. Showing and
 * fading are separate: orderFront() and orderOut() show and hide the window, while
 * animateVisible() changes opacity_, which paintEvent() applies. A fade-in is therefore seen only
 * once the window is in front, and a fade-out needs orderOut() after it has run.
 */
#include "ui/feedback/ActionFeedbackPanel.h"

#include "ui/kit/FloatingSurface.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSymbol.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velmora {

namespace {
constexpr int feedbackIconEdge = 13; // a 10.5 pt symbol
// The fixed widths add up to 2 * 9 + 13 + 5 = 36 px around the title. capsuleRect(), paintEvent()
// and shownTitle() each subtract them, so a new gap or padding has to go into all three.
constexpr int feedbackSpacing = 5;
constexpr int feedbackPadX = 9;
constexpr int feedbackPadY = 5;

// Measuring and drawing both take the font from here; a second definition could make the measured
// width differ from the drawn one.
QFont feedbackTitleFont() {
    QFont font = QFont();
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return font;
}
} // namespace

ActionFeedbackPanel::ActionFeedbackPanel(QWidget* parent) : QWidget(parent, panelFlags()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    translucent_ = prepareFloatingWindow(*this);
    // The window flag keeps input away at the window system; this attribute does the same for
    // events Qt delivers inside the application.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(tr("Velmora action feedback"));
    resize(ActionFeedbackHUD::containerSize);
}

Qt::WindowFlags ActionFeedbackPanel::panelFlags() {
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint | Qt::BypassWindowManagerHint;
}

void ActionFeedbackPanel::setContent(const HUDContent& content) {
    content_ = content;
    // The capsule's width follows the title, so the mask path is stale as soon as the content
    // changes, even when the frame stays.
    maskFloatingWindow(*this, capsulePath());
    update();
}

void ActionFeedbackPanel::prepare() {
    winId(); // the native window, made without showing it
    // One drawing of a sample off screen loads the title's font and the symbol.
    const HUDContent shown = content_;
    // paintEvent() returns at once for empty content, so a sample has to stand in while rendering.
    // The real content is put back below, and no update() is needed because the screen was never
    // touched.
    content_ = {QString::fromLatin1(ActionFeedbackHUD::defaultIcon), windowTitle()};
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    content_ = shown;
}

void ActionFeedbackPanel::setFrame(const QRect& frame) {
    setGeometry(frame);
    maskFloatingWindow(*this, capsulePath());
}

QPainterPath ActionFeedbackPanel::capsulePath() const {
    const QRectF capsule = capsuleRect();
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2.0, capsule.height() / 2.0);
    return path;
}

void ActionFeedbackPanel::orderFront() {
    if (!isVisible()) show();
    raise();
}

void ActionFeedbackPanel::orderOut() {
    if (fade_) fade_->stop();
    hide();
}

void ActionFeedbackPanel::animateVisible(bool visible, double duration) {
    // The new fade starts from the current opacity_, so reversing a fade-out at 0.4 climbs from
    // 0.4 to 1 without a jump. The old one must stop first, or both would write opacity_. It
    // deletes itself once stopped, and the QPointer then turns null.
    if (fade_) fade_->stop();
    const double target = visible ? 1.0 : 0.0;
    // An opaque window cannot fade: it shows or goes at once.
    if (SettingsTheme::shared().reduceMotion() || duration <= 0 || !translucent_) {
        opacity_ = target;
        update();
        return;
    }
    auto* fade = new QVariantAnimation(this);
    fade->setStartValue(opacity_);
    fade->setEndValue(target);
    fade->setDuration(static_cast<int>(duration * 1000));
    fade->setEasingCurve(visible ? QEasingCurve::InOutQuad : QEasingCurve::OutQuad);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
    });
    fade_ = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

QRect ActionFeedbackPanel::capsuleRect() const {
    // Fractional advances rounded up: a title the capsule can hold is never cut by a rounding.
    const int textWidth =
        content_.title.isEmpty()
            ? 0
            : int(std::ceil(QFontMetricsF(feedbackTitleFont()).horizontalAdvance(content_.title)));
    // The 16 px leave 8 px free on each side of the widest capsule. In a 360 px panel the title
    // gets at most 360 - 18 - 13 - 5 - 16 = 308 px; a 100 px title gives a capsule of 13 + 5 + 100
    // + 18 = 136 px with its left edge at 112.
    const int maxText = width() - 2 * feedbackPadX - feedbackIconEdge - feedbackSpacing - 16;
    const int shownText = std::min(textWidth, std::max(0, maxText));
    const int inner = feedbackIconEdge + (content_.title.isEmpty() ? 0 : feedbackSpacing + shownText);
    const int capsuleWidth = inner + 2 * feedbackPadX;
    const int capsuleHeight =
        std::max(feedbackIconEdge, QFontMetrics(feedbackTitleFont()).height()) + 2 * feedbackPadY;
    const int bottom = height() - ActionFeedbackHUD::bottomPadding;
    return {(width() - capsuleWidth) / 2, bottom - capsuleHeight, capsuleWidth, capsuleHeight};
}

void ActionFeedbackPanel::paintEvent(QPaintEvent*) {
    if (content_.icon.isEmpty() && content_.title.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    const QRectF capsule = capsuleRect();
    const QPainterPath path = capsulePath();
    const ColorScheme scheme = SettingsTheme::shared().scheme();
    const QColor background = SettingsPalette::system(SystemColor::windowBackground, scheme);
    if (translucent_) {
        // Soft shadow: black 16 %, 7 px radius, 2 px down.
        paintFloatingShadow(painter, path, 0.16, 7, 2);
        painter.fillPath(path, SettingsPalette::withAlpha(background, 0.92));
        painter.setPen(QPen(QColor(255, 255, 255, static_cast<int>(0.12 * 255)), 0.5));
        painter.drawPath(path);
    } else {
        // Without a compositor: opaque, inside a border that sets it off any backdrop.
        painter.fillPath(path, background);
        painter.setPen(
            QPen(SettingsPalette::withAlpha(SettingsPalette::system(SystemColor::label, scheme), 0.35), 1));
        // A 1 px line is centred on its path, so the outline moves in by half a pixel to stay
        // inside the capsule, and the radius shrinks by the same half.
        const double r = capsule.height() / 2.0 - 0.5;
        painter.drawRoundedRect(capsule.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }

    const QString icon =
        isKnownSymbol(content_.icon) ? content_.icon : QString::fromLatin1(ActionFeedbackHUD::defaultIcon);
    const QRectF iconRect(capsule.left() + feedbackPadX, capsule.center().y() - feedbackIconEdge / 2.0,
                          feedbackIconEdge, feedbackIconEdge);
    paintSymbol(painter, icon, iconRect, SettingsPalette::color(PaletteColor::accent, scheme));
    if (content_.title.isEmpty()) return;
    painter.setFont(feedbackTitleFont());
    painter.setPen(SettingsPalette::system(SystemColor::label, scheme));
    // What remains after padding, icon and gap is the text width capsuleRect() allowed: 136 - 36 =
    // 100 px in the example there.
    const QRectF textRect(iconRect.right() + feedbackSpacing, capsule.top(),
                          capsule.right() - feedbackPadX - iconRect.right() - feedbackSpacing,
                          capsule.height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip,
                     shownTitle());
}

QString ActionFeedbackPanel::shownTitle() const {
    const QRect capsule = capsuleRect();
    const double room = capsule.width() - 2 * feedbackPadX - feedbackIconEdge - feedbackSpacing;
    if (QFontMetricsF(feedbackTitleFont()).horizontalAdvance(content_.title) <= room) return content_.title;
    // Reached when capsuleRect() capped the text width; a title that fits has a room at least as
    // wide as its advance, because that was rounded up.
    return QFontMetrics(feedbackTitleFont()).elidedText(content_.title, Qt::ElideRight, int(room));
}

} // namespace velmora

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace velmora {

std::unique_ptr<ActionFeedbackSurface> DesktopFeedbackHost::makeSurface() {
    return std::make_unique<ActionFeedbackPanel>();
}

QPoint DesktopFeedbackHost::pointer() {
    return QCursor::pos();
}

std::vector<FeedbackScreen> DesktopFeedbackHost::screens() {
    std::vector<FeedbackScreen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), screen->availableGeometry(), screen == primary});
    return screens;
}

void DesktopFeedbackHost::postToMain(std::function<void()> work) {
    // The application object lives in the main thread, so the work runs there. The queued
    // connection defers it to the event loop even when the caller is already on that thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

} // namespace velmora
