/*
 * These tests drive the diagnostics view against hand-made surroundings. A fake raw source hands
 * its subscriber callbacks to the test, which calls them to play the part of input, while a fake
 * host answers the view from plain fields the test can set and read. Work meant for the main
 * thread is only queued, so a test can look at the view before and after that turn by running the
 * queue itself.
 */
#include "ui/diagnostics/DiagnosticsCenterView.h"

#include "core/DiagnosticStores.h"
#include "keyboard/KeyboardSpecialKeyCenter.h"
#include "ui/kit/SettingsSmallButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace velmora;

namespace {

// A raw event source that counts its holders and keeps its subscribers.
class CountingRawSource : public HIDRawEventSource {
public:
    int retains = 0;
    // One entry per live subscription, so the size shows double subscribing and an empty map shows
    // a full teardown.
    std::map<QUuid, Subscriber> subscribers;
    void retainMonitoring() override { ++retains; }
    void releaseMonitoring() override {
        // A surplus release leaves the count at 0 rather than -1.
        if (retains > 0) --retains;
    }
    QUuid subscribeRawEvents(Subscriber subscriber) override {
        const QUuid token = QUuid::createUuid();
        subscribers[token] = std::move(subscriber);
        return token;
    }
    void unsubscribeRawEvents(const QUuid& token) override { subscribers.erase(token); }
};

// The one id fills both id fields and the name. Leaving out the source keeps profileSource empty,
// which the device test expects to show as unmatched.
MouseDevice centerMouse(QString id, QString transport, std::optional<QString> source = std::nullopt) {
    MouseDevice mouse;
    mouse.id = id;
    mouse.logicalDeviceID = id;
    mouse.vendorID = 0x046D;
    mouse.deviceName = QStringLiteral("Mouse ") + id;
    mouse.transportTypeRaw = transport;
    mouse.profileSource = source;
    return mouse;
}

// The program around the view: the fixture's mice, main-thread turns the test runs by hand, the
// export's folder and the archive the view asked to show.
struct CenterWorld {
    std::vector<MouseDevice> devices;
    std::vector<std::function<void()>> posted;
    QString exportRoot;
    QString revealed;
};

class CenterHost final : public DiagnosticsCenterHost {
public:
    // Keeps a reference, so the world must outlive the host and the view that owns it.
    explicit CenterHost(CenterWorld& world) : world_(world) {}
    std::vector<MouseDevice> connectedDevices() override { return world_.devices; }
    DiagnosticsExportRunner::Request makeExportRequest() override {
        DiagnosticsExportRunner::Request request;
        request.exportRoot = world_.exportRoot;
        return request;
    }
    void revealArchive(const QString& archivePath) override { world_.revealed = archivePath; }
    // Stored, not run: nothing posted takes effect until the test calls the queued functions.
    void postToMain(std::function<void()> work) override { world_.posted.push_back(std::move(work)); }

private:
    CenterWorld& world_;
};

// The fixture is itself the world, so a test sets devices or exportRoot as its own members and
// make() passes *this to the host.
class CenterFixture : public ::testing::Test, public CenterWorld {
protected:
    std::unique_ptr<DiagnosticsCenterView> make() {
        DiagnosticsCenterView::Services services;
        services.rawEvents = &raw;
        services.specialKeys = &keys;
        return std::make_unique<DiagnosticsCenterView>(std::make_unique<CenterHost>(*this), services,
                                                       [this] { ++closes; });
    }

    RealtimeEventStore realtime;
    CountingRawSource raw;
    // Built from realtime, which must therefore stay declared above it.
    KeyboardSpecialKeyCenter keys{realtime};
    int closes = 0;
};

TEST_F(CenterFixture, LiveLinesAreNewestFirstCappedAtTwentyWithUniqueIds) {
    auto view = make();
    for (int i = 0; i < 21; ++i)
        view->appendRealtimeLine(QStringLiteral("line %1").arg(i), QStringLiteral("12:00:00.000"));
    const auto& lines = view->realtimeInputEvents();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front().text, QStringLiteral("line 20"));
    EXPECT_EQ(lines.back().text, QStringLiteral("line 1")) << "the oldest line left";
    EXPECT_NE(lines[0].id, lines[1].id) << "same millisecond, different ids";
}

TEST_F(CenterFixture, RawEventTextsNameTheirPageAndTag) {
    const QDateTime t = QDateTime::currentDateTime();
    const QString time = t.toString(QStringLiteral("HH:mm:ss.zzz"));
    struct Case {
        std::uint32_t page;
        std::uint32_t usage;
        QString text;
    };
    // Only page 7 is tagged KEYBOARD. Pages without a name print as hex with at least two digits,
    // usages are padded to four, so 0xE9 becomes 0x00E9. The device id "dev" never appears in the
    // text.
    const std::vector<Case> cases = {
        {7, 4, time + " · [KEYBOARD] Keyboard:0x0004 v=1"},
        {1, 0x30, time + " · [MOUSE] Desktop:0x0030 v=1"},
        {9, 1, time + " · [MOUSE] Button:0x0001 v=1"},
        {12, 0xE9, time + " · [MOUSE] Consumer:0x00E9 v=1"},
        {0xFF00, 1, time + " · [MOUSE] 0xFF00:0x0001 v=1"},
        {0x0B, 2, time + " · [MOUSE] 0x0B:0x0002 v=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiagnosticsCenterView::rawEventText({t, "dev", c.page, c.usage, 1}), c.text) << c.page;
}

TEST_F(CenterFixture, CaptureRunsOnlyWhileShownAndSubscribesOnce) {
    auto view = make();
    EXPECT_EQ(raw.retains, 0);
    view->show();
    view->startLiveCapture(); // a second appearance
    EXPECT_EQ(raw.retains, 1);
    EXPECT_EQ(raw.subscribers.size(), 1u);
    EXPECT_TRUE(RawButtonDemand::shared().wantsEveryButton()) << "its lines show unmapped buttons too";
    // The raw event is listed at once, while the key published next waits in posted; hence one
    // line before the queue runs and two after.
    raw.subscribers.begin()->second({QDateTime::currentDateTime(), "dev", 9, 1, 1});
    keys.publish(
        {QStringLiteral("volumeUp"), KeyboardSpecialKeyEvent::Phase::Down, QDateTime::currentDateTime()});
    EXPECT_EQ(view->realtimeInputEvents().size(), 1u)
        << "special keys reach the list on the main thread's turn";
    // Work run here must not post again, since growing the vector would invalidate this loop.
    for (auto& work : posted)
        work();
    ASSERT_EQ(view->realtimeInputEvents().size(), 2u);
    EXPECT_TRUE(
        view->realtimeInputEvents().front().text.endsWith(QStringLiteral("[KEYBOARD] volumeUp · down")));
    view->hide();
    EXPECT_EQ(raw.retains, 0);
    EXPECT_TRUE(raw.subscribers.empty());
    EXPECT_FALSE(RawButtonDemand::shared().wantsEveryButton());
    // Stopping again after hide() must be harmless.
    view->stopLiveCapture();
    EXPECT_EQ(raw.retains, 0) << "never below zero";
}

TEST_F(CenterFixture, DevicesShowTheirChipAndTheScanHint) {
    devices = {centerMouse("a", "usbReceiver"), centerMouse("b", "usbWired"),
               centerMouse("c", "usbReceiver", QStringLiteral("hidpp"))};
    auto view = make();
    // The checks below rely on the rows coming back in the order of devices.
    const auto rows = view->findChildren<QWidget*>(QStringLiteral("deviceRow"));
    ASSERT_EQ(rows.size(), 3);
    // An empty result means neither label exists, which fails against both expected names.
    auto chip = [](QWidget* row) {
        if (row->findChild<QLabel*>(QStringLiteral("matched"))) return QStringLiteral("matched");
        if (row->findChild<QLabel*>(QStringLiteral("unmatched"))) return QStringLiteral("unmatched");
        return QString();
    };
    // The hint needs both a receiver and no profile source: "a" has both, "b" is wired, and "c"
    // has a source.
    EXPECT_EQ(chip(rows[0]), QStringLiteral("unmatched"));
    EXPECT_NE(rows[0]->findChild<QLabel*>(QStringLiteral("scanHint")), nullptr);
    EXPECT_EQ(chip(rows[1]), QStringLiteral("unmatched"));
    EXPECT_EQ(rows[1]->findChild<QLabel*>(QStringLiteral("scanHint")), nullptr) << "no hint on a cable";
    EXPECT_EQ(chip(rows[2]), QStringLiteral("matched"));
    EXPECT_EQ(rows[2]->findChild<QLabel*>(QStringLiteral("scanHint")), nullptr);
}

TEST_F(CenterFixture, TheExportButtonIsDisabledWhileAnExportRunsAndShowsTheOutcome) {
    QTemporaryDir root;
    std::vector<std::function<void()>> mainTurns;
    // Completions go to mainTurns, so the view still counts as exporting after the worker is done.
    DiagnosticsExportRunner runner(
        {nullptr, nullptr, [&](std::function<void()> work) { mainTurns.push_back(std::move(work)); }});
    exportRoot = root.path();
    DiagnosticsCenterView::Services services;
    services.runner = &runner;
    // Built directly because make() sets no runner. Declared after the runner, the view is
    // destroyed before it.
    DiagnosticsCenterView view(std::make_unique<CenterHost>(*this), services, [] {});
    view.exportButton()->click();
    EXPECT_TRUE(view.isExporting());
    EXPECT_FALSE(view.exportButton()->isEnabled());
    EXPECT_EQ(view.exportButton()->text(), QStringLiteral("Exporting…"));
    view.exportButton()->click(); // disabled: nothing
    // Waiting first ensures the completion is queued before the loop delivers it.
    runner.wait();
    for (auto& work : mainTurns)
        work();
    EXPECT_FALSE(view.isExporting());
    EXPECT_TRUE(view.exportButton()->isEnabled());
    EXPECT_TRUE(view.exportStatusText().startsWith(QStringLiteral("Exported: velmora-diagnostics-")));
    EXPECT_TRUE(revealed.endsWith(QStringLiteral(".zip")));

    // Hands over a failed result directly, so the failure text is checked without making a real
    // export fail.
    view.applyExportResult({std::nullopt, QStringLiteral("Downloads directory is unavailable"), false});
    EXPECT_EQ(view.exportStatusText(), QStringLiteral("Export failed: Downloads directory is unavailable"));
}

} // namespace
