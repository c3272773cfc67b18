/*
 * Paints a small looping scene for an onboarding page, chosen by the mode: icons joined by lines,
 * with a dot or highlight that moves between them. Showing the widget starts a loop of a rest
 * phase and a lit phase on the scheduler, and hiding it cancels the pending step. The steps set
 * the phase flag and start an animation that takes the progress from 0 to 1; painting derives its
 * moving positions from that progress. With reduced motion there is no loop, and the scene stands
 * still in its final state.
 */
#include "ui/onboarding/HeroSettingsPreview.h"

#include "ui/kit/KitText.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/onboarding/OnboardingGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
// Sets the alpha outright instead of multiplying the one the colour has; the caller's colour is
// untouched, as this works on a copy.
QColor heroAlpha(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// The program's icon tile: a rounded square in the accent colour with a small mark.
void heroAppIcon(QPainter& painter, QPointF centre, const QColor& accent) {
    // The connecting lines in paintEvent() stop 21 from the icon's centre, half of this 42 wide
    // tile, so a new tile size needs new offsets there.
    const QRectF tile(centre.x() - 21, centre.y() - 21, 42, 42);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 20));
    painter.drawRoundedRect(tile.translated(0, 3), 10, 10);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, accent.lighter(125));
    fill.setColorAt(1, accent.darker(115));
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, 10, 10);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath mark;
    mark.moveTo(centre + QPointF(-9, -8));
    mark.lineTo(centre + QPointF(0, 9));
    mark.lineTo(centre + QPointF(9, -8));
    // The gradient brush is still set, so the area under the mark is filled too, but with the same
    // gradient at the same place, which leaves the tile looking unchanged.
    painter.drawPath(mark);
}

// Everything is drawn around the origin after the translation, so the scale grows the badge from
// its centre. The disc in the background colour leaves a ring 2 wide that sets the badge off from
// the icon beneath. With an edge of 19 the radii are 9.5 and 7.5 before scaling. Saving and
// restoring the painter keeps the opacity and transform from reaching later drawing.
void heroCheckBadge(QPainter& painter, QPointF centre, double edge, const QColor& green,
                    const QColor& background, double scale, double opacity) {
    if (opacity <= 0) return;
    painter.save();
    painter.setOpacity(opacity);
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawEllipse(QPointF(0, 0), edge / 2, edge / 2);
    painter.setBrush(green);
    painter.drawEllipse(QPointF(0, 0), edge / 2 - 2, edge / 2 - 2);
    painter.setPen(QPen(Qt::white, edge / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(-edge * 0.2, 0);
    tick.lineTo(-edge * 0.05, edge * 0.15);
    tick.lineTo(edge * 0.22, -edge * 0.15);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    painter.restore();
}

void heroDot(QPainter& painter, QPointF centre, const QColor& accent) {
    painter.setPen(Qt::NoPen);
    // The halo, at an alpha of 0.14, goes first so that the solid core lies on top of it.
    painter.setBrush(heroAlpha(accent, 0.28 / 2));
    painter.drawEllipse(centre, 5, 5);
    painter.setBrush(accent);
    painter.drawEllipse(centre, 2.5, 2.5);
}
} // namespace

HeroSettingsPreview::HeroSettingsPreview(OnboardingHeroMode mode, Scheduler& scheduler,
                                         std::optional<bool> reduceMotionOverride, QWidget* parent)
    : QWidget(parent), mode_(mode), scheduler_(scheduler), reduceMotionOverride_(reduceMotionOverride) {
    // The scene is painted and holds no text of its own, so this name is what a screen reader can
    // announce.
    setAccessibleName(accessibleLabel(mode));
    setMinimumHeight(128);
}

// The pending callback captures this widget and must not fire after it is gone.
HeroSettingsPreview::~HeroSettingsPreview() {
    if (loopTimer_) scheduler_.cancel(loopTimer_);
}

QString HeroSettingsPreview::accessibleLabel(OnboardingHeroMode mode) {
    switch (mode) {
    case OnboardingHeroMode::accessibility:
        return tr("Powers mouse gestures, smooth scrolling, pointer speed, and per-website input rules.");
    case OnboardingHeroMode::inputMonitoring:
        return tr("Detects mouse side buttons and manages HID devices.");
    case OnboardingHeroMode::success:
        return tr("Velmora is ready to go.");
    case OnboardingHeroMode::restart:
        return tr("One more restart needed");
    }
    return {};
}

bool HeroSettingsPreview::reduceMotionInEffect() const {
    // An override wins whether it is true or false; the theme's setting counts only when none was
    // given.
    return reduceMotionOverride_.value_or(SettingsTheme::shared().reduceMotion());
}

// In seconds; setAnimated() turns 0.75 into 750 milliseconds. A travel still running when the lit
// phase ends is cut short by restStep().
double HeroSettingsPreview::travelDuration() const {
    switch (mode_) {
    case OnboardingHeroMode::success:
        return 0.65;
    case OnboardingHeroMode::restart:
        return 0.75;
    default:
        return 0.82;
    }
}

void HeroSettingsPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startRoutine();
}

void HeroSettingsPreview::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopRoutine();
}

void HeroSettingsPreview::startRoutine() {
    // Cancelling first keeps a repeated show from running two loops side by side.
    stopRoutine();
    if (reduceMotionInEffect()) {
        // A travel still under way would go on overwriting the final progress set below.
        if (travel_) travel_->stop();
        animated_ = true;
        progress_ = 1;
        update();
        return;
    }
    restStep();
}

void HeroSettingsPreview::stopRoutine() {
    if (loopTimer_) scheduler_.cancel(loopTimer_);
    // 0 stands for no pending step, which makes a second stop harmless.
    loopTimer_ = 0;
}

void HeroSettingsPreview::restStep() {
    setAnimated(false);
    // The previous id can be overwritten without a cancel: this step runs either after
    // stopRoutine() or from the timer that has just fired.
    loopTimer_ = scheduler_.schedule(restPhase, [this] { litStep(); });
}

void HeroSettingsPreview::litStep() {
    setAnimated(true);
    loopTimer_ = scheduler_.schedule(litPhase, [this] {
        // Flipped as the lit phase ends, so successive lit phases alternate between the two
        // gestures of the output glyph.
        gestureCycle_ = !gestureCycle_;
        restStep();
    });
}

void HeroSettingsPreview::setAnimated(bool animated) {
    animated_ = animated;
    if (travel_) travel_->stop();
    if (!animated) {
        // Back to the start at once; only the lit phase moves.
        progress_ = 0;
        update();
        return;
    }
    // A fresh animation is needed for each lit phase, because DeleteWhenStopped removes it once it
    // finishes or is stopped. Being a child of this widget, it cannot outlive it and call back
    // into it.
    auto* travel = new QVariantAnimation(this);
    travel->setStartValue(0.0);
    travel->setEndValue(1.0);
    travel->setDuration(static_cast<int>(travelDuration() * 1000));
    travel->setEasingCurve(QEasingCurve::InOutQuad);
    connect(travel, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        update();
    });
    travel_ = travel;
    travel->start(QAbstractAnimation::DeleteWhenStopped);
}

void HeroSettingsPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = SettingsTheme::shared().scheme();
    // Looked up at every paint, so a new colour scheme shows at the next repaint.
    const OnboardingGlyphColors colors{SettingsPalette::color(PaletteColor::accent, scheme),
                                       SettingsPalette::system(SystemColor::secondaryLabel, scheme),
                                       SettingsPalette::system(SystemColor::windowBackground, scheme)};
    const QColor green = SettingsPalette::system(SystemColor::green, scheme);
    const double w = width();
    const double h = height();
    const bool isLit = lit();
    // Outside the lit state the progress is ignored and moving parts stand at their start.
    const double t = isLit ? progress_ : 0.0;

    QPainterPath background;
    background.addRoundedRect(rect(), 10, 10);
    painter.fillPath(background,
                     heroAlpha(mode_ == OnboardingHeroMode::success ? green : colors.accent, 0.045));

    // Flat caps make a line end exactly at the given x instead of running into the glyph next to
    // it.
    auto line = [&](double x1, double x2, double y, const QColor& colour, double width, bool dashed = false) {
        QPen pen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    };
    auto curve = [&](double y, const QColor& colour) {
        QPainterPath path;
        path.moveTo(0.49 * w + 14, y - 15);
        // Ends just inside the lower left corner of the website glyph, whose box reaches from 0.8
        // w - 16 and down to 0.24 h + 13. The glyph is painted later and so lies over the end.
        path.cubicTo(0.49 * w + 25, y - 18, 0.8 * w - 23, 0.24 * h + 12, 0.8 * w - 13, 0.24 * h + 10);
        painter.setPen(QPen(colour, 1.2, Qt::DashLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    auto glyphRect = [](double cx, double cy, double gw, double gh) {
        return QRectF(cx - gw / 2, cy - gh / 2, gw, gh);
    };

    switch (mode_) {
    case OnboardingHeroMode::accessibility:
    case OnboardingHeroMode::success: {
        const double y = (mode_ == OnboardingHeroMode::accessibility ? 0.5 : 0.62) * h;
        const bool success = mode_ == OnboardingHeroMode::success;
        const QColor connector = success
                                     ? (isLit ? heroAlpha(green, 0.46) : heroAlpha(colors.secondary, 0.18))
                                     : heroAlpha(colors.secondary, 0.2);
        const double lineWidth = success ? 1.35 : 1.25;
        // The offsets are half the widths of the neighbours: 13 for the mouse, 21 for the icon, 18
        // for the output glyph. At a width of 400 the lines run from 65 to 175 and from 217 to
        // 302.
        line(0.13 * w + 13, 0.49 * w - 21, y, connector, lineWidth);
        line(0.49 * w + 21, 0.8 * w - 18, y, connector, lineWidth);
        curve(y, success ? (isLit ? heroAlpha(green, 0.34) : heroAlpha(colors.secondary, 0.14))
                         : heroAlpha(colors.secondary, 0.16));
        // The dot covers the whole way from mouse to output, 65 to 302 at a width of 400. It is
        // painted before the icon and so passes beneath it.
        if (!success)
            heroDot(painter, {0.13 * w + 13 + t * (0.8 * w - 18 - 0.13 * w - 13), y}, colors.accent);
        paintMouseGlyph(painter, glyphRect(0.13 * w, y, 26, 37), colors, false);
        heroAppIcon(painter, {0.49 * w, y}, colors.accent);
        paintCapabilityOutputGlyph(painter, glyphRect(0.8 * w, y, 36, 36), colors, isLit, gestureCycle_, t);
        painter.save();
        painter.setOpacity(0.72);
        // In the accessibility scene the website rule follows the loop's phase only.
        paintBrowserRuleGlyph(painter, glyphRect(0.8 * w, 0.24 * h, 32, 26), colors,
                              success ? isLit : animated_);
        painter.restore();
        // The badge sits 17 right of and below the icon's centre, on the tile's corner. It follows
        // the phase and not the progress, so it appears at once.
        if (success)
            heroCheckBadge(painter, {0.49 * w + 17, y + 17}, 19, green, colors.windowBackground,
                           animated_ ? 1.0 : 0.2, animated_ ? 1.0 : 0.0);
        break;
    }
    case OnboardingHeroMode::inputMonitoring: {
        const double y = 0.5 * h;
        line(0.18 * w + 17, 0.48 * w - 17, y, heroAlpha(colors.secondary, 0.2), 1.25);
        line(0.48 * w + 17, 0.78 * w - 21, y, heroAlpha(colors.secondary, 0.2), 1.25);
        // As in the accessibility scene, the dot goes under the glyphs painted after it, here the
        // side button event in the middle.
        heroDot(painter, {0.18 * w + 17 + t * (0.78 * w - 21 - 0.18 * w - 17), y}, colors.accent);
        paintMouseGlyph(painter, glyphRect(0.18 * w, y, 34, 50), colors, isLit);
        paintSideButtonEventGlyph(painter, glyphRect(0.48 * w, y, 34, 34), colors, isLit);
        heroAppIcon(painter, {0.78 * w, y}, colors.accent);
        break;
    }
    case OnboardingHeroMode::restart: {
        const double y = 0.52 * h;
        const double x1 = 0.36 * w + 21;
        const double x2 = 0.68 * w - 20;
        line(x1, x2, y, heroAlpha(colors.secondary, 0.18), 1.25, true);
        // A stub of 5% shows even at rest, and the rest grows with the progress: halfway gives
        // 0.05 + 0.95 * 0.5 = 0.525. The solid line lies over the dashed one, which marks the full
        // way.
        const double trim = isLit ? 0.05 + 0.95 * t : 0.05;
        line(x1, x1 + (x2 - x1) * trim, y, colors.accent, 1.8);
        heroAppIcon(painter, {0.36 * w, y}, colors.accent);
        heroCheckBadge(painter, {0.36 * w + 17, y + 17}, 16, green, colors.windowBackground, 1.0, 1.0);
        // With reduced motion the progress is fixed at 1; the glyph then gets an angle of 0
        // instead of a full turn.
        const bool rotating = animated_ && !reduceMotionInEffect();
        paintRestartActionGlyph(painter, glyphRect(0.68 * w, y, 40, 40), colors, isLit,
                                rotating ? 360 * t : 0);
        // Painted last, so the dot stays visible above the lines and glyphs at both ends.
        heroDot(painter, {x1 + t * (x2 - x1), y}, colors.accent);
        break;
    }
    }
}

} // namespace velmora
