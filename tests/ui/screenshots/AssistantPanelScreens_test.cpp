#include "ClippedText.h"

#include "assistant/QyroActivityStore.h"
#include "assistant/QyroLanguageRecognizer.h"
#include "assistant/QyroStreamError.h"
#include "assistant/QyroWakeup.h"
#include "core/PersistenceController.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "core_kit/Scheduler.h"
#include "platform/sim/SimClipboard.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"
#include "ui/kit/SettingsPalette.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// A provider that streams its pieces at once, then holds until released and completes.
class HeldService final : public QyroServicing {
public:
    // The streamed pieces and the final text are set separately, so the streaming picture and the
    // result picture can show different contents.
    QStringList deltas;
    QString text;
    bool waiting = false;
    void release() { gate_.wake(); }

    QCoro::Task<QyroStatus> status(QString, QyroCancellation) override { co_return QyroStatus{}; }
    QCoro::Task<QyroGeneration> generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                         QyroCancellation cancellation) override {
        for (const QString& piece : deltas)
            onDelta(piece);
        // Set only after all pieces have been handed over, so a test that sees it knows that the
        // stream is complete.
        waiting = true;
        // Cancelling wakes the same gate as release(), otherwise a cancelled request would wait
        // forever. The check after the wait tells the two apart.
        QyroCancelHandler onCancel(cancellation, [this] { gate_.wake(); });
        co_await gate_.wait();
        waiting = false;
        if (cancellation.isCancelled()) throw QyroCancellationError();
        co_return QyroGeneration{request.requestID, text, 1, 1, 0, QyroConfirmationState::notRequired};
    }

private:
    QyroWakeup gate_;
};

bool pump(const std::function<bool()>& done) {
    // Ten seconds in milliseconds, so a condition that never comes true fails the test instead of
    // hanging it.
    QDeadlineTimer deadline(10'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so a condition met in the last round counts even if the time has run out.
    return done();
}

// The floating panel's four looks, light and dark, over a plain backdrop, for scripts/screenshots.
class ScreenshotsAssistantPanel : public ::testing::Test, protected velmora::testing::ScreenshotRun {
protected:
    void SetUp() override {
        colourStep = 2;
        startScreenshots();
        // Without motion a picture does not depend on the moment at which it is taken.
        SettingsTheme::shared().setForcedReduceMotion(true);
        defaults.set("qyro.provider.mode", "ownAPI");
        // Version 2 lets a run reach the provider. The test lowers it to 1 to get the error
        // picture.
        defaults.set("qyro.directConsentVersion", 2);
        defaults.set("qyro.provider.baseURL", "https://llm.example.com/v1");
        // A fixed size of 420 by 260 for the result keeps the pictures comparable between runs.
        defaults.set("qyro.selectionResultWidth", 420);
        defaults.set("qyro.selectionResultHeight", 260);
    }
    void TearDown() override {
        SettingsTheme::shared().setForcedScheme(std::nullopt);
        SettingsTheme::shared().setForcedReduceMotion(std::nullopt);
    }
    void save(QyroSelectionPanel& panel, const QString& name, ColorScheme scheme) {
        // Lets waiting layout and paint work finish before the window size is read.
        QCoreApplication::processEvents();
        QWidget& window = *panel.window();
        // Forty pixels more each way, and drawing starts at 20,20, so the backdrop shows as a 20
        // pixel border on all sides.
        QImage image(window.size() + QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
        image.fill(SettingsPalette::system(SystemColor::underPageBackground, scheme));
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            // DrawChildren alone leaves out the window's own background, so the backdrop stays
            // visible where the panel paints nothing.
            window.render(&painter, QPoint(20, 20), QRegion(), QWidget::DrawChildren);
        }
        if (saveImage(image, name)) expectNoClippedText(window, name);
    }

    UserDefaults defaults{temp.filePath("defaults.json")};
    PersistenceController persistence{temp.filePath("Velmora.sqlite")};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    QyroActionLibrary library{defaults, persistence.viewContext(), clock,
                              std::make_shared<QyroLanguageRecognizer>()};
    // Both providers are of the same kind, but in the ownAPI mode the request goes to direct, so
    // that is the one the test fills and releases.
    HeldService hosted;
    HeldService direct;
    QyroActivityStore activity{defaults, clock};
    // The workspace runs on the real main scheduler while the panel gets the manual one, so
    // waiting for a request means pumping events.
    QyroWorkspaceModel workspace{hosted, direct, activity, clock, Scheduler::main()};
    SimClipboard clipboard;
};

TEST_F(ScreenshotsAssistantPanel, ActionBarStreamingMarkdownAndError) {
    QyroSelectionPanel panel(QyroSelectionPanel::Dependencies{
        workspace, library, defaults, clipboard, scheduler, [] { return std::nullopt; }, nullptr, {}});
    const QyroSelectionSnapshot snapshot{7, 1, "Teh quick brown fox jump over the lazy dog.", std::nullopt,
                                         QyroSelectionSource::selectedText};
    direct.deltas = {"The quick brown fox **jumps** over the lazy dog.\n\nChanges:\n- fixed"};
    // The final text has a heading, a list, emphasis, code and a table, so one picture covers
    // several kinds of formatting.
    direct.text = "The quick brown fox **jumps** over the lazy dog.\n\n"
                  "### Changes\n\n- *Teh* \u2192 *The*\n- *jump* \u2192 `jumps`\n\n"
                  "| Before | After |\n|---|---|\n| jump | jumps |";
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SettingsTheme::shared().setForcedScheme(scheme);
        const QString suffix = scheme == ColorScheme::light ? "light" : "dark";

        panel.present(snapshot, {400, 300});
        save(panel, "assistant-panel-actions-" + suffix, scheme);

        panel.run(library.pinnedChoices().front());
        // Both conditions are needed: the provider must have sent its pieces and the panel must
        // have switched to the result view.
        ASSERT_TRUE(
            pump([&] { return direct.waiting && panel.state().mode == QyroPanelState::Mode::result; }));
        save(panel, "assistant-panel-streaming-" + suffix, scheme);

        direct.release();
        ASSERT_TRUE(pump([&] { return !panel.state().isBusy; }));
        save(panel, "assistant-panel-result-" + suffix, scheme);
        panel.dismiss();

        // Changed after the result picture and before the panel is presented again, so only the
        // next run meets the old consent.
        defaults.set("qyro.directConsentVersion", 1);
        panel.present(snapshot, {400, 300});
        panel.run(library.pinnedChoices().front());
        save(panel, "assistant-panel-error-" + suffix, scheme);
        panel.dismiss();
        // Set back so that the dark round can reach the provider again.
        defaults.set("qyro.directConsentVersion", 2);
    }
}

} // namespace
