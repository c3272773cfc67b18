/*
 * Measures whether texts fit where they are drawn and whether controls stay within their page, and
 * gives the screenshot fixtures a save() that renders a widget and applies these checks. For a
 * text, need() tells the room it asks for and the rectangle it has, shownRect() tells what the
 * ancestors let through, and clippedTexts() compares the two. Findings come back as lines of text
 * for the failure message, and an empty list means nothing was found. startScreenshots() has to
 * run before the first save(), because it sets the output folder and the font the widths depend
 * on.
 */
#include "ClippedText.h"
#include "TextContrast.h"

#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/recorder/KeyboardRecorderControl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora::testing {

namespace {

// Builds the class name, the widget's own object name if it has one, and the nearest named
// ancestor: a QLabel "hint" inside "page" reads `QLabel#hint in page`. The walk stops at the first
// ancestor with a name.
QString describe(const QWidget& widget) {
    QString path = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty()) path += QLatin1Char('#') + widget.objectName();
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty()) return path + QStringLiteral(" in ") + up->objectName();
    return path;
}

// The part of the widget its ancestors let show, in its own coordinates. From a scroll viewport up,
// only the sides clip: the content scrolls up and down.
QRect shownRect(const QWidget& widget, const QWidget& root) {
    QRect shown = widget.rect();
    bool scrolls = false;
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        // The ancestor's rectangle in the widget's coordinates. A widget 50 px wide at x = 90 in a
        // parent 120 px wide gets a clip from -90 up to 30, so 30 of its 50 px remain.
        QRect clip(widget.mapFrom(up, QPoint(0, 0)), up->size());
        const auto* area =
            up->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(up->parentWidget()) : nullptr;
        // Once a viewport has been passed this stays true, so the ancestors above the scroll area
        // no longer cut the height either.
        scrolls = scrolls || (area && area->viewport() == up);
        if (scrolls) {
            // With the top and bottom of what is shown so far, the intersection below leaves the
            // height as it is.
            clip.setTop(shown.top());
            clip.setBottom(shown.bottom());
        }
        shown &= clip;
        // Tested after the intersection, because the root clips as well.
        if (up == &root) break;
    }
    return shown;
}

// Rounds up, so a line of 100.2 px asks for 101 and a fraction of a pixel is not lost in the
// comparison.
int ceilWidth(const QFontMetricsF& metrics, const QString& line) {
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(line)));
}

// A needed height of 0 marks a text judged by its width alone: the height difference then cannot
// exceed the tolerance in clippedTexts().
struct Need {
    QSize needed;
    QRect available; // in widget coordinates
};

// Measures the text the way the label lays it out: as rich text, wrapped, or as plain lines. A
// blank label needs nothing and is skipped.
std::optional<Need> labelNeed(const QLabel& label) {
    const QString text = label.text();
    if (text.trimmed().isEmpty()) return std::nullopt;
    // The text's room is what the frame leaves, less the label's margin on each side: 100 px with
    // a margin of 4 leaves 92.
    QRect box = label.contentsRect();
    const int margin = label.margin();
    box.adjust(margin, margin, -margin, -margin);
    // With AutoText a label decides by the text itself, so the same test is used here; markup
    // measured as plain text would come out too wide.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        // A text document has a margin of its own, which would be added to the measured size.
        document.setDocumentMargin(0);
        document.setHtml(text);
        // Only a wrapping label gets a fixed width. The ideal width then exceeds the box only
        // where something in the text cannot be broken.
        if (label.wordWrap()) document.setTextWidth(box.width());
        return Need{QSize(static_cast<int>(std::ceil(document.idealWidth())),
                          static_cast<int>(std::ceil(document.size().height()))),
                    box};
    }
    const QFontMetrics metrics(label.font());
    if (label.wordWrap()) {
        // The height limit is far above any real label, so the wrapped text can grow downwards
        // freely. A single word wider than the box is not broken and makes the bounds wider than
        // the box, which counts as too wide.
        const QRect bounds = metrics.boundingRect(QRect(0, 0, box.width(), 100000),
                                                  Qt::TextWordWrap | int(label.alignment()), text);
        return Need{bounds.size(), box};
    }
    const QFontMetricsF exact(label.font());
    // Without wrapping only a newline starts a new line: the widest line gives the width and the
    // number of lines the height. Two lines of 15 px each need 30 px.
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, ceilWidth(exact, line));
    return Need{QSize(width, static_cast<int>(lines.size()) * metrics.height()), box};
}

// Picks the measure by widget type and returns nothing for types it cannot judge or that hold no
// text. `text` is filled for the caller, which compares it with the tooltip and quotes it in the
// message.
std::optional<Need> need(const QWidget& widget, QString& text) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        text = label->text();
        return labelNeed(*label);
    }
    if (const auto* field = qobject_cast<const SettingsMenuField*>(&widget)) {
        text = field->text();
        if (text.isEmpty()) return std::nullopt;
        const QRect box = field->textRect();
        // The needed height is the box's own, so the height can only fail where an ancestor cuts
        // the field off.
        return Need{QSize(ceilWidth(QFontMetricsF(field->font()), text), box.height()), box};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        text = combo->currentText();
        if (text.isEmpty()) return std::nullopt;
        // The style is asked for the edit field alone, because the frame and the arrow take part
        // of the combo box's width.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect box =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return Need{QSize(ceilWidth(QFontMetricsF(combo->font()), text), 0), box};
    }
    // Buttons whose size hint is their text and chrome: narrower than the hint cuts the text.
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    // Button classes outside this list are not judged, since nothing here says that their size
    // hint covers their text.
    const bool measured =
        qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget) ||
        qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QToolButton*>(&widget) ||
        qobject_cast<const SettingsSmallButton*>(&widget) ||
        qobject_cast<const KeyboardRecorderControl*>(&widget);
    if (const auto* recorder = qobject_cast<const KeyboardRecorderControl*>(&widget)) {
        // Below 40 px of height the text is the tooltip itself, which clippedTexts() then passes
        // as elided on purpose. So a recorder 39 px high is skipped, while one of 40 px has its
        // hint text to show and is measured.
        text = recorder->height() >= 40 ? recorder->hintText() : recorder->toolTip();
        return Need{QSize(recorder->sizeHint().width(), 0), recorder->rect()};
    }
    if (button && measured && !button->text().isEmpty()) {
        text = button->text();
        return Need{QSize(button->sizeHint().width(), 0), button->rect()};
    }
    return std::nullopt;
}

// What pushes content past the viewport's edge: the innermost visible parts whose own minimum width,
// where they stand, reaches beyond it.
QString widestParts(const QWidget& content, const QWidget& viewport) {
    QStringList parts;
    // Judges by the width a widget asks for, not the one it was given. At x = 200 with a minimum
    // of 120 px it reaches 320 and is beyond a viewport of 300.
    const auto beyond = [&](const QWidget* w) {
        return w->isVisibleTo(&content) && w->mapTo(&viewport, QPoint(0, 0)).x() +
                                                   std::max(w->minimumSizeHint().width(), w->minimumWidth()) >
                                               viewport.width();
    };
    for (const QWidget* w : content.findChildren<const QWidget*>()) {
        if (!beyond(w)) continue;
        const auto children = w->findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // When a direct child reaches beyond as well, the child is the closer cause, and it has
        // its own turn in this loop.
        if (std::any_of(children.begin(), children.end(), beyond)) continue;
        QString part = describe(*w) + QStringLiteral(" (at %1 px, asks %2 px)")
                                          .arg(w->mapTo(&viewport, QPoint(0, 0)).x())
                                          .arg(std::max(w->minimumSizeHint().width(), w->minimumWidth()));
        if (const auto* label = qobject_cast<const QLabel*>(w))
            part += QStringLiteral(" \"%1\"").arg(label->text());
        QStringList inside;
        // A part can be too wide although no child of it is, so the labels in it are listed with
        // the width each asks for.
        for (const QLabel* label : w->findChildren<const QLabel*>())
            if (label->isVisibleTo(w) && !label->text().isEmpty())
                inside << QStringLiteral("\"%1\" %2 px")
                              .arg(label->text())
                              .arg(label->minimumSizeHint().width());
        if (!inside.isEmpty()) part += QStringLiteral(" holding ") + inside.join(QStringLiteral(", "));
        parts << part;
        // The first three in child order, not the widest three; this keeps the message readable.
        if (parts.size() == 3) break;
    }
    // Starts with its own separator, or is empty, so the caller can append it to a message as it
    // is.
    return parts.isEmpty() ? QString() : QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

} // namespace

// Checks the root itself and its descendants. A child that is a window of its own is left out, as
// it is not drawn in the root's picture.
QStringList clippedTexts(const QWidget& root) {
    QStringList found;
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<const QWidget*>())
        if (!child->isWindow()) widgets << child;
    for (const QWidget* widget : widgets) {
        // Asks whether the widget would show if the root did, so the root itself need not be on
        // screen.
        if (widget != &root && !widget->isVisibleTo(&root)) continue;
        // Content wider than a scroll area that never scrolls sideways is cut at its edge.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget)) {
            // With any other policy a scroll bar can bring the hidden part into view. Here content
            // 640 px wide in a viewport of 600 loses 40 px for good.
            if (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                for (const QWidget* content :
                     area->viewport()->findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    if (content->isVisibleTo(area) &&
                        content->x() + content->width() > area->viewport()->width())
                        found << QStringLiteral("%1: content %2 px wide in a %3 px viewport%4")
                                     .arg(describe(*area))
                                     .arg(content->x() + content->width())
                                     .arg(area->viewport()->width())
                                     .arg(widestParts(*content, *area->viewport()));
            // need() has no case for a scroll area; the widgets inside it have their own turn in
            // this loop.
            continue;
        }
        QString text;
        const auto n = need(*widget, text);
        if (!n) continue;
        if (widget->toolTip() == text) continue; // elided on purpose, whole in the tooltip
        // Both rectangles are in the widget's coordinates. If they do not meet, the result is
        // empty and a text of any width is reported.
        const QRect shown = n->available & shownRect(*widget, root);
        // A pixel of a line's leading is not a cut; a third of a line is.
        const bool tooWide = n->needed.width() > shown.width();
        // With a line height of 15 px, 5 missing pixels pass and 6 do not. The width has no such
        // tolerance, because a missing pixel there already cuts into the last letter.
        const bool tooTall = n->needed.height() - shown.height() > widget->fontMetrics().height() / 3;
        if (tooWide || tooTall)
            found << QStringLiteral("%1 \"%2\": needs %3x%4 px, shows %5x%6")
                         .arg(describe(*widget), text)
                         .arg(n->needed.width())
                         .arg(n->needed.height())
                         .arg(shown.width())
                         .arg(shown.height());
    }
    return found;
}

bool usesDesktopFont() {
    return qEnvironmentVariable("VELMORA_SCREENSHOT_FONT") == QStringLiteral("desktop");
}

// Has to run before widgets are measured, since it sets the application's font. The desktop
// variant uses points, which follow the screen's resolution; the other uses pixels, which do not,
// and falls back to DejaVu Sans at the same size when Inter is not among the known families.
void useScreenshotFont() {
    if (usesDesktopFont()) {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        return;
    }
    const QStringList families = QFontDatabase::families();
    QFont font(families.contains("Inter") ? QStringLiteral("Inter") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

void ScreenshotRun::startScreenshots() {
    const QString target = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
    // The temporary folder is removed together with the fixture, so without the variable only the
    // checks remain of a run.
    outputDir = target.isEmpty() ? temp.path() : target;
    QDir().mkpath(outputDir);
    useScreenshotFont();
}

// Returns false only when the file could not be written, and has then already failed the test. Too
// few colours also fail the test but still return true, because the picture exists.
bool ScreenshotRun::saveImage(const QImage& image, const QString& name, int step) {
    const QString path = outputDir + "/" + prefix + name + ".png";
    if (!image.save(path)) {
        ADD_FAILURE() << "could not write " << path.toStdString();
        return false;
    }
    // Counts files, including one that fails the colour check below; the tests compare this number
    // at their end.
    ++written;
    if (step > 0) {
        QSet<QRgb> colours;
        // A step of 7 reads every seventh pixel of every seventh row, which is 5800 samples for a
        // picture of 700 by 400. A blank picture gives a single colour.
        for (int y = 0; y < image.height(); y += step)
            for (int x = 0; x < image.width(); x += step)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 8) << name.toStdString();
    }
    return true;
}

QStringList controlsOutsideTheirPage(const QWidget& root, const QRect& screen) {
    QStringList found;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root) || widget->size().isEmpty()) continue;
        // Tab focus brings in custom controls that derive from none of the listed classes.
        const bool control = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || (widget->focusPolicy() & Qt::TabFocus);
        // A scroll bar is a QAbstractSlider, so it has to be taken out again.
        if (!control || qobject_cast<QScrollBar*>(widget)) continue;
        // Sideways only: up and down, scroll areas scroll what lies past their edge into view.
        const int left = widget->mapTo(&root, QPoint()).x();
        const int right = left + widget->width();
        // Starts with the root's full width and is narrowed by each ancestor in between, so the
        // tightest one decides.
        int shownLeft = 0, shownRight = root.width();
        for (QWidget* up = widget->parentWidget(); up && up != &root; up = up->parentWidget()) {
            const int x = up->mapTo(&root, QPoint()).x();
            shownLeft = std::max(shownLeft, x);
            shownRight = std::min(shownRight, x + up->width());
        }
        // The default rectangle is null and sets no further limit. The right edge is left plus
        // width because QRect::right() lies one pixel short of it.
        if (!screen.isNull()) {
            shownLeft = std::max(shownLeft, screen.left());
            shownRight = std::min(shownRight, screen.left() + screen.width());
        }
        // The larger of the two overhangs. A control at 250 with a width of 60 on a page 300 px
        // wide ends at 310: it is 10 px past, with 50 shown.
        const int past = std::max(shownLeft - left, right - shownRight);
        if (past <= 1) continue; // antialiased edges
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const QString text = label ? label->text() : button ? button->text() : widget->accessibleName();
        // The shown width is held at 0 for a control that lies wholly outside.
        found << QStringLiteral("%1 \"%2\": %3 px past its page (%4 px wide, shown %5 px)")
                     .arg(QString::fromLatin1(widget->metaObject()->className()), text.left(60))
                     .arg(past)
                     .arg(widget->width())
                     .arg(std::max(0, std::min(right, shownRight) - std::max(left, shownLeft)));
    }
    return found;
}

void ScreenshotRun::save(QWidget& widget, const QString& name) {
    // Delivers pending layout and paint events first; a fixture whose page needs more turns to
    // settle can raise `eventRounds`.
    for (int round = 0; round < eventRounds; ++round)
        QCoreApplication::processEvents();
    // What a page replaced goes at the event loop's next turn, which a test never returns to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Taken once the replaced widgets are gone. The contrast check below gets this same image, so
    // it judges the pixels that were written.
    const QImage picture = widget.grab().toImage();
    // saveImage() has already reported the failure, so the remaining checks are skipped.
    if (!saveImage(picture, name)) return;
    expectNoClippedText(widget, name);
    const QStringList outside = controlsOutsideTheirPage(widget);
    EXPECT_TRUE(outside.isEmpty()) << name.toStdString() << ": controls past their page\n"
                                   << outside.join('\n').toStdString();
    const QStringList faint = lowContrastItems(widget, picture);
    EXPECT_TRUE(faint.isEmpty()) << name.toStdString() << ": too little contrast\n"
                                 << faint.join('\n').toStdString();
    const QStringList unnamed = unnamedControls(widget);
    EXPECT_TRUE(unnamed.isEmpty()) << name.toStdString() << ": controls without an accessible name\n"
                                   << unnamed.join('\n').toStdString();
}

// Does not end the test on a failure, so the checks and pictures that follow still run.
void ScreenshotRun::expectNoClippedText(const QWidget& widget, const QString& name) {
    const QStringList clipped = clippedTexts(widget);
    EXPECT_TRUE(clipped.isEmpty()) << name.toStdString() << ":\n" << clipped.join('\n').toStdString();
}

} // namespace velmora::testing
