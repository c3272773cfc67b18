/*
 * Paints a still picture of the selection menu at work: greeting, floating bar, highlighted
 * sentence and result card, marked with steps 1 to 3. The constructor picks the sample actions,
 * shownActions trims them until menuSize fits the width, and paintEvent draws from top to bottom,
 * placing each part by the one above. heightForWidth repeats paintEvent's vertical sums with the
 * same fonts and sentences, so a gap, font or text changed in one has to change in the other.
 */
#include "ui/assistant/SelectionMenuPreview.h"

#include "ui/assistant/AssistantSymbols.h"
#include "ui/kit/KitText.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// These widths serve both menuSize, which adds them up, and paintEvent, which steps along the bar
// by them.
constexpr int glyphWidth = 24;  // the leading sparkles glyph
constexpr int moreWidth = 22;   // the more menu's chevron
constexpr int ruleWidth = 9;    // the rule before the more menu
constexpr int iconButton = 20;  // one action in icon mode
constexpr int textPadding = 16; // one action's title padding in text mode

QFont previewFont(FontRole role, QFont::Weight weight = QFont::Normal) {
    QFont font = SettingsFont::font(role);
    font.setWeight(weight);
    return font;
}

// The point is the corner of a faint 24 px halo; the solid 18 px disc sits 3 px inside it. Pen,
// brush and font are left changed, so callers set their own afterwards.
void paintStep(QPainter& p, QPointF topLeft, int number) {
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    p.setPen(Qt::NoPen);
    p.setBrush(SettingsPalette::withAlpha(accent, 0.15));
    p.drawEllipse(QRectF(topLeft, QSizeF(24, 24)));
    p.setBrush(accent);
    p.drawEllipse(QRectF(topLeft + QPointF(3, 3), QSizeF(18, 18)));
    p.setPen(Qt::white);
    p.setFont(previewFont(FontRole::rowTitle, QFont::Medium));
    p.drawText(QRectF(topLeft, QSizeF(24, 24)), Qt::AlignCenter, QLocale().toString(number));
}

void paintSurface(QPainter& p, const QRectF& rect) {
    const bool dark = SettingsTheme::shared().scheme() == ColorScheme::dark;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 31));
    // The shadow is the same shape one pixel lower and goes first, so the surface leaves only its
    // lower rim uncovered.
    p.drawRoundedRect(rect.translated(0, 1), 5, 5);
    p.setBrush(dark ? QColor::fromRgbF(0.12f, 0.12f, 0.12f, 0.9f) : QColor::fromRgbF(1, 1, 1, 0.88f));
    p.drawRoundedRect(rect, 5, 5);
    p.setPen(SettingsPalette::system(SystemColor::separator));
    p.setBrush(Qt::NoBrush);
    // Half a pixel inwards keeps the one-pixel outline inside the rect and sharp.
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

} // namespace

SelectionMenuPreview::SelectionMenuPreview(const QyroActionLibrary& library, QyroActionDisplayMode mode,
                                           QWidget* parent)
    : QWidget(parent), mode_(mode) {
    // An id the library doesn't have is skipped, so there may be two samples, one or none. The
    // library is read only here and not kept.
    for (const char* id : {"expand", "translate"})
        if (const auto choice = library.choice(QString::fromLatin1(id))) samples_.push_back(*choice);
    // Clicks go to whatever lies beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Selection menu preview"));
    setObjectName(QStringLiteral("selectionMenuPreview"));
    setMinimumWidth(180);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The sentences wrap, so the height depends on the width given.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize SelectionMenuPreview::menuSize(const std::vector<QyroActionChoice>& actions, QyroActionDisplayMode mode,
                                     const QFontMetrics& metrics) {
    // The bare bar is 24 + 9 + 22 + 4 = 59 px; the 4 is the left inset where paintEvent starts.
    // Two actions in icon mode make 59 + 2 * 20 = 99.
    int width = glyphWidth + ruleWidth + moreWidth + 4;
    for (const QyroActionChoice& action : actions)
        width += mode == QyroActionDisplayMode::icon ? iconButton
                                                     : metrics.horizontalAdvance(action.title) + textPadding;
    return {width, barHeight};
}

int SelectionMenuPreview::heightForWidth(int width) const {
    // Title bar, the greeting with the floating menu, the sentence, the result card, the padding.
    const int inner = width - 20;
    const QFontMetrics body(previewFont(FontRole::body));
    const QFontMetrics card(previewFont(FontRole::detail));
    // The 1000 is only a tall box to wrap in; the width decides the number of lines.
    const int sentence = body.boundingRect(QRect(0, 0, inner, 1000), Qt::TextWordWrap,
                                           tr("A few details still need to be sorted out."))
                             .height();
    // The card is at most 194 px wide and its text 12 px narrower: a 250 px widget has 230 px
    // inside, so the text wraps at 182.
    const int polished = card.boundingRect(QRect(0, 0, std::min(194, inner) - 12, 1000), Qt::TextWordWrap,
                                           tr("A few details remain to be finalized."))
                             .height();
    // Padding, heading, gap, text, gap, the Copy pill (a line plus 2) and padding: with 14 px
    // lines and one line of text, 6 + 14 + 3 + 14 + 3 + 16 + 6 = 62.
    const int cardHeight = 6 + card.height() + 3 + polished + 3 + card.height() + 2 + 6;
    return 35 + body.height() + 28 + 12 + sentence + 14 + cardHeight + 10;
}

std::vector<QyroActionChoice> SelectionMenuPreview::shownActions(int width) const {
    // Has to be the font paintEvent uses for the bar, or the fit is judged on other widths than
    // those drawn.
    const QFontMetrics metrics(previewFont(FontRole::detail, QFont::Medium));
    std::vector<QyroActionChoice> candidate = samples_;
    while (true) {
        // Drops one action a round. In icon mode at 90 px, two actions need 99 and fail, one needs
        // 79 and stays. An empty list ends the loop even where the bare bar is too wide.
        if (menuSize(candidate, mode_, metrics).width() <= width) return candidate;
        if (candidate.empty()) return {};
        candidate.pop_back();
    }
}

void SelectionMenuPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor label = SettingsPalette::system(SystemColor::label);
    const QColor secondary = SettingsPalette::system(SystemColor::secondaryLabel);
    const int w = width();

    // Title bar.
    p.fillRect(QRect(0, 0, w, 24), SettingsPalette::color(PaletteColor::windowBackground));
    p.setFont(previewFont(FontRole::detail));
    paintAssistantSymbol(p, QStringLiteral("envelope"), QRectF(10, 6, 12, 12), secondary);
    p.setPen(secondary);
    p.drawText(QRect(26, 0, w - 80, 24), Qt::AlignVCenter | Qt::AlignLeft, tr("Project update"));
    p.drawText(QRect(w - 60, 0, 50, 24), Qt::AlignVCenter | Qt::AlignRight, tr("Mail"));
    p.fillRect(QRect(0, 24, w, 1), SettingsPalette::system(SystemColor::separator));

    // Greeting, with the selection menu floating under it.
    const int left = 10;
    const int inner = w - 2 * left;
    p.setFont(previewFont(FontRole::body));
    p.setPen(label);
    // QRect::bottom() is the last row inside, not the one after: a 16 px line from 35 has its
    // bottom at 50, so the sentence below starts at 50 + 28 + 12 = 90.
    const QRect greeting(left, 35, inner, QFontMetrics(p.font()).height());
    p.drawText(greeting, Qt::AlignLeft | Qt::AlignVCenter, tr("Hi team,"));
    const std::vector<QyroActionChoice> shown = shownActions(inner);
    const QFont barFont = previewFont(FontRole::detail, QFont::Medium);
    const QSize bar = menuSize(shown, mode_, QFontMetrics(barFont));
    const QRectF barRect(left + (inner - bar.width()) / 2.0, greeting.bottom() + 5, bar.width(),
                         bar.height());
    paintSurface(p, barRect);
    // From here x moves on by the same amounts menuSize added, which brings the chevron's slot to
    // end at the bar's right edge.
    double x = barRect.left() + 4;
    const QColor accent = SettingsPalette::color(PaletteColor::accent);
    paintAssistantSymbol(p, QStringLiteral("sparkles"), QRectF(x + 3, barRect.top() + 5, 14, 14), accent);
    x += glyphWidth;
    p.setFont(barFont);
    for (const QyroActionChoice& action : shown) {
        if (mode_ == QyroActionDisplayMode::icon) {
            paintAssistantSymbol(p, action.symbol, QRectF(x + 3, barRect.top() + 5, 14, 14), label);
            x += iconButton;
        } else {
            // Must equal the title width in menuSize; a difference would shift the rule and the
            // chevron.
            const int textWidth = QFontMetrics(barFont).horizontalAdvance(action.title) + textPadding;
            p.setPen(label);
            p.drawText(QRectF(x, barRect.top(), textWidth, barHeight), Qt::AlignCenter, action.title);
            x += textWidth;
        }
    }
    // One pixel in the middle of the 9 px slot, with 4 on either side.
    p.fillRect(QRectF(x + 4, barRect.top() + 6, 1, 12), SettingsPalette::system(SystemColor::separator));
    x += ruleWidth;
    paintAssistantSymbol(p, QStringLiteral("chevron.down"), QRectF(x + 6, barRect.top() + 8, 8, 8),
                         secondary);
    // Drawn after the bar to lie on top of it: the disc is centred on the top edge and reaches 8
    // px past the right one.
    paintStep(p, QPointF(barRect.right() - 24 + 8, barRect.top() - 12), 2);

    // The selected sentence, highlighted.
    p.setFont(previewFont(FontRole::body));
    const QString sentence = tr("A few details still need to be sorted out.");
    const QRect sentenceBounds =
        QFontMetrics(p.font()).boundingRect(QRect(left, 0, inner, 1000), Qt::TextWordWrap, sentence);
    const QRect sentenceRect(left, greeting.bottom() + 28 + 12, inner, sentenceBounds.height());
    p.setPen(Qt::NoPen);
    p.setBrush(SettingsPalette::withAlpha(QColor(0, 122, 255), 0.25));
    // One rectangle as wide as the longest wrapped line, so a shorter last line is highlighted
    // beyond its end.
    p.drawRect(
        QRect(sentenceRect.topLeft(), QSize(std::min(inner, sentenceBounds.width()), sentenceRect.height())));
    p.setPen(label);
    p.drawText(sentenceRect, Qt::TextWordWrap | Qt::AlignLeft, sentence);
    // The halo is 24 px high and starts 23 above the sentence, so it barely touches the words.
    paintStep(p, QPointF(sentenceRect.left() - 4, sentenceRect.top() - 23), 1);

    // The result card.
    const QFont cardFont = previewFont(FontRole::detail);
    const QFontMetrics cardMetrics(cardFont);
    const int cardWidth = std::min(194, inner);
    const QString polished = tr("A few details remain to be finalized.");
    const QRect polishedBounds =
        cardMetrics.boundingRect(QRect(0, 0, cardWidth - 12, 1000), Qt::TextWordWrap, polished);
    const int line = cardMetrics.height();
    // The same sum as cardHeight in heightForWidth.
    const QRectF card(left, sentenceRect.bottom() + 14, cardWidth,
                      6 + line + 3 + polishedBounds.height() + 3 + line + 2 + 6);
    paintSurface(p, card);
    double y = card.top() + 6;
    paintAssistantSymbol(p, QStringLiteral("sparkles"), QRectF(card.left() + 6, y + 1, line - 2, line - 2),
                         accent);
    p.setFont(previewFont(FontRole::detail, QFont::Medium));
    p.setPen(accent);
    // Starts after the glyph and ends 6 px before the card's right edge: 6 + line + 2 plus
    // cardWidth - line - 14 is cardWidth - 6.
    p.drawText(QRectF(card.left() + 6 + line + 2, y, cardWidth - line - 14, line),
               Qt::AlignVCenter | Qt::AlignLeft, tr("Polished"));
    y += line + 3;
    p.setFont(cardFont);
    p.setPen(label);
    p.drawText(QRectF(card.left() + 6, y, cardWidth - 12, polishedBounds.height()), Qt::TextWordWrap,
               polished);
    y += polishedBounds.height() + 3;
    const QString copy = tr("Copy");
    // 5 px of room on each side of the word, and the line + 2 already counted in the card's
    // height.
    const QRectF pill(card.left() + 6, y, cardMetrics.horizontalAdvance(copy) + 10, line + 2);
    p.setPen(SettingsPalette::color(PaletteColor::controlBorder));
    p.setBrush(SettingsPalette::color(PaletteColor::surface));
    p.drawRoundedRect(pill, 4, 4);
    p.setPen(label);
    p.drawText(pill, Qt::AlignCenter, copy);
    // Comes last so that nothing covers it; it hangs over the card's top left corner but stays 2
    // px inside the widget.
    paintStep(p, QPointF(card.left() - 8, card.top() - 12), 3);
}

} // namespace velmora
