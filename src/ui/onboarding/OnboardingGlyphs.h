#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace velmora {

// The five small pictograms of the onboarding illustration. Each draws into the rectangle it is
// given from its parameters alone; the illustration animates by changing the parameters.
struct OnboardingGlyphColors {
    QColor accent;
    QColor secondary;
    QColor windowBackground;
};

void paintMouseGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                     bool sideButtonHighlighted);
void paintSideButtonEventGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                               bool active);
// `rotation` in degrees, clockwise (a full turn when rotating).
void paintRestartActionGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                             bool active, double rotation);
// `shift` runs from 0 (rest) to 1 (lit): the content's nudge follows it.
void paintCapabilityOutputGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                                bool active, bool gestureMode, double shift);
void paintBrowserRuleGlyph(QPainter& painter, const QRectF& rect, const OnboardingGlyphColors& colors,
                           bool active);

} // namespace velmora
