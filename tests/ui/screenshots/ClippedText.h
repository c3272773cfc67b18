#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QImage;
class QWidget;

namespace velmora::testing {

// Every visible text under `root` (labels, buttons, check boxes, combo boxes' current text, menu
// fields) that does not fit the rectangle it is drawn in, one line each naming the widget and the
// text. A text elided on purpose passes when its full text is the widget's tooltip.
QStringList clippedTexts(const QWidget& root);

// Every visible control or text under `root` that reaches sideways past what its page shows of it
// (any widget it lies in cuts it off), and with `screen` past that rectangle of the screen (in the
// root's coordinates): a row wider than its page hides its end. Up and down a scroll area scrolls, so
// only the sideways edges count. One line each, naming the widget and by how many pixels.
QStringList controlsOutsideTheirPage(const QWidget& root, const QRect& screen = QRect());

// The run's font: the kit's pinned one, or with VELMORA_SCREENSHOT_FONT=desktop a plain desktop's
// default (DejaVu Sans, 10 pt), as a new user meets the window.
void useScreenshotFont();
bool usesDesktopFont();

// What every screenshot fixture shares: the folder the pictures go to (VELMORA_SCREENSHOT_DIR when
// scripts/screenshots runs it, else a temporary one) and the checks each picture passes.
class ScreenshotRun {
protected:
    // From SetUp: makes the folder and sets the run's font.
    void startScreenshots();
    // Writes `image` as `<prefix><name>.png` and, unless `colourStep` is 0, expects a real picture:
    // more than eight colours among the pixels sampled every `colourStep`. False when not written.
    bool saveImage(const QImage& image, const QString& name, int colourStep);
    bool saveImage(const QImage& image, const QString& name) { return saveImage(image, name, colourStep); }
    // Lets pending events run, then writes the widget's picture and expects none of its texts clipped.
    void save(QWidget& widget, const QString& name);
    static void expectNoClippedText(const QWidget& widget, const QString& name);

    QTemporaryDir temp;
    QString outputDir;
    QString prefix;
    int colourStep = 7;
    int eventRounds = 1;
    int written = 0;
};

// The languages of the translated shots: every translation the program ships, or those of
// VELMORA_SCREENSHOT_LANGUAGES (scripts/screenshots --languages=fr,ru,zh_HK). English is the other shots.
inline QStringList screenshotLanguages() {
    const QStringList chosen =
        qEnvironmentVariable("VELMORA_SCREENSHOT_LANGUAGES").split(u',', Qt::SkipEmptyParts);
    return chosen.isEmpty()
               ? QStringList{QStringLiteral("de"),      QStringLiteral("fr"),   QStringLiteral("ja"),
                             QStringLiteral("ko"),      QStringLiteral("ru"),   QStringLiteral("id"),
                             QStringLiteral("zh_Hans"), QStringLiteral("zh_HK")}
               : chosen;
}

} // namespace velmora::testing
