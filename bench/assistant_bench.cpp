#include "assistant/QyroAPIClient.h"
#include "assistant/QyroActivityStore.h"
#include "assistant/QyroCancellation.h"
#include "assistant/QyroDirectClient.h"
#include "assistant/QyroLanguageRecognizer.h"
#include "assistant/QyroSSEParser.h"
#include "assistant/QyroSSEReader.h"
#include "core/PersistenceController.h"
#include "core/QyroAPIError.h"
#include "core/UserDefaults.h"
#include "core_kit/Clock.h"
#include "platform/linux/PsiMemoryPressure.h"
#include "platform/sim/SimClipboard.h"
#include "support/AllocationCounter.h"
#include "support/LoopbackHttpServer.h"
#include "ui/assistant_panel/QyroResultView.h"
#include "ui/assistant_panel/QyroSelectionPanel.h"
#include "ui/feedback/ActionFeedbackPanel.h"
#include "ui/settings/FakeSettingsServices.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>

using namespace velmora;

namespace {

// About 1 MB of small hosted-style delta events.
QByteArray smallEvents() {
    QByteArray body;
    for (int i = 0; body.size() < 1'000'000; ++i)
        body += "event: delta\ndata: {\"requestID\":\"R-1\",\"text\":\"tok" + QByteArray::number(i % 100) +
                "\"}\n\n";
    return body;
}

// The reader's way of feeding: pieces of at most 512 bytes, each ending at a line end where one falls.
void BM_SSEParseSmallEvents(benchmark::State& state) {
    const QByteArray body = smallEvents();
    std::vector<QyroSSEFrame> frames;
    frames.reserve(64);
    std::uint64_t events = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        QyroSSEParser parser;
        const std::uint64_t before = bench::heapAllocations();
        const char* data = body.constData();
        qsizetype offset = 0;
        while (offset < body.size()) {
            qsizetype end = offset;
            const qsizetype limit = std::min<qsizetype>(body.size(), offset + QyroSSEReader::chunkBytes);
            while (end < limit && data[end] != '\n' && data[end] != '\r')
                ++end;
            if (end < limit) ++end;
            parser.feed(data + offset, end - offset, frames);
            events += frames.size();
            frames.clear();
            offset = end;
        }
        allocations += bench::heapAllocations() - before;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * body.size());
    state.counters["allocs_per_event"] = static_cast<double>(allocations) / static_cast<double>(events);
}
BENCHMARK(BM_SSEParseSmallEvents)->Unit(benchmark::kMillisecond);

// One buffer of 1 MiB whose lines end with CR alone, fed at once (the parser is a public piece: not
// every caller feeds it the reader's 512-byte chunks). Each line end must be found without looking
// through the rest of the buffer again.
void BM_SSEParseCROnlyBuffer(benchmark::State& state) {
    QByteArray body;
    while (body.size() < 1024 * 1024)
        body += "data: tok\r\r";
    std::vector<QyroSSEFrame> frames;
    for (auto _ : state) {
        QyroSSEParser parser;
        frames.clear();
        parser.feed(body.constData(), body.size(), frames);
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * body.size());
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_SSEParseCROnlyBuffer)->Unit(benchmark::kMillisecond);

// From the server writing one event on loopback to the frame handler holding it.
void BM_FirstTokenOnLoopback(benchmark::State& state) {
    velmora::test::LoopbackHttpServer server;
    server.setStreamedResponse("/stream", 200, {{"Content-Type", "text/event-stream"}});
    QNetworkAccessManager session;
    for (auto _ : state) {
        state.PauseTiming();
        bool received = false;
        bool ended = false;
        QElapsedTimer clock;
        qint64 latencyNs = 0;
        QNetworkRequest request(QUrl(server.baseUrl() + "/stream"));
        request.setRawHeader("Content-Type", "application/json");
        // Named, so the closure outlives the coroutine that refers to its captures.
        // Arguments are built outside the coroutine: GCC 12 destroys temporaries in a co_await twice.
        const APIRequest http{request, "{}"};
        QyroFrameHandler onFrame = [&](const QyroSSEFrame&) {
            latencyNs = clock.nsecsElapsed();
            received = true;
            return false;
        };
        const QyroCancellation cancellation;
        auto read = [&]() -> QCoro::Task<void> {
            try {
                co_await QyroSSEReader::read(http, session, onFrame, cancellation);
            } catch (...) {
            }
            ended = true;
        };
        auto reader = read();
        QDeadlineTimer deadline(5000);
        while (!server.hasOpenStream() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        clock.start();
        server.sendChunk("data: {\"requestID\":\"R\",\"text\":\"Hello\"}\n\n");
        while (!received && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.PauseTiming();
        state.SetIterationTime(static_cast<double>(latencyNs) / 1e9);
        server.finishStream();
        while (!ended && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstTokenOnLoopback)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// The panel's world on loopback: an own endpoint with consent, the action library, the direct client
// and the workspace model, as the program builds them.
struct LoopbackPanelWorld {
    QTemporaryDir dir;
    UserDefaults defaults{dir.path() + "/defaults.json"};
    PersistenceController persistence{dir.path() + "/Velmora.sqlite"};
    ManualClock libraryClock;
    QyroActionLibrary library{defaults, persistence.viewContext(), libraryClock,
                              std::make_shared<QyroLanguageRecognizer>()};
    velmora::test::LoopbackHttpServer server;
    QNetworkAccessManager session;
    QyroAPIClient hosted{
        session, [](const QString&, const QByteArray&) -> APIRequest { throw QyroAPIError::notReady(); },
        Scheduler::main()};
    QyroDirectClient direct{
        session, []() -> QCoro::Task<std::optional<QString>> { co_return std::optional<QString>("k"); },
        [this] {
            return std::pair{server.baseUrl() + "/v1", QStringLiteral("m")};
        }};
    QyroActivityStore activity{defaults, Clock::system()};
    QyroWorkspaceModel workspace{hosted, direct, activity, Clock::system(), Scheduler::main()};
    SimClipboard clipboard;

    LoopbackPanelWorld() {
        defaults.set("qyro.provider.mode", "ownAPI");
        defaults.set("qyro.directConsentVersion", 2);
        server.setStreamedResponse("/v1/chat/completions", 200, {{"Content-Type", "text/event-stream"}});
    }
    QyroSelectionPanel::Dependencies panelDependencies(Scheduler& scheduler) {
        return {workspace, library, defaults, clipboard, scheduler, [] { return std::optional<QString>(); },
                nullptr,   {},      &memory};
    }
    // The program's own: a release hands freed heap back to the system as it does there.
    PsiMemoryPressure memory;
};

// From the endpoint writing the first token on loopback to the floating panel having painted it: the
// direct client, the workspace model's batching and the panel's result card, as in the program.
void BM_FirstTokenOnScreen(benchmark::State& state) {
    LoopbackPanelWorld world;
    auto& server = world.server;
    auto& library = world.library;
    QyroSelectionPanel panel(world.panelDependencies(Scheduler::main()));
    const QyroSelectionSnapshot snapshot{1, 1, "Some selected text.", std::nullopt,
                                         QyroSelectionSource::selectedText};

    // Counts the result view's paints that show the token.
    struct PaintWatch : QObject {
        QyroResultView* view = nullptr;
        bool shown = false;
        qint64 at = 0;
        QElapsedTimer* clock = nullptr;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && view && !shown &&
                view->toPlainText().contains(QLatin1String("Hello"))) {
                shown = true;
                at = clock->nsecsElapsed();
            }
            return false;
        }
    } watch;
    for (auto _ : state) {
        state.PauseTiming();
        QDeadlineTimer deadline(5000);
        panel.present(snapshot, {400, 300});
        panel.run(library.pinnedChoices().front());
        while (!server.hasOpenStream() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QElapsedTimer clock;
        watch.clock = &clock;
        watch.shown = false;
        watch.view = panel.window()->findChild<QyroResultView*>("qyroResult");
        watch.view->viewport()->installEventFilter(&watch);
        state.ResumeTiming();
        clock.start();
        server.sendChunk("data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"Hello\"}}]}\n\n");
        while (!watch.shown && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.PauseTiming();
        state.SetIterationTime(static_cast<double>(watch.at) / 1e9);
        if (!watch.shown) state.SkipWithError("the token never reached the screen");
        panel.stop();
        while (QyroWorkspaceModel::isRunInFlight() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        panel.dismiss();
        server.dropStream();
        state.ResumeTiming();
    }
    state.counters["target_ms"] = 10;
}
BENCHMARK(BM_FirstTokenOnScreen)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

// A field of this process's /proc/self/status (kB there: 1,024 bytes), in MB (10^6 bytes).
double ownStatusMB(const char* field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() * 1024.0 / 1e6;
    return 0;
}

// This process's resident memory.
double ownRssMB() {
    return ownStatusMB("VmRSS:");
}

// Its heap and other private memory, apart from mapped files (libraries and fonts loaded on first use).
double ownAnonymousMB() {
    return ownStatusMB("RssAnon:");
}

// This process's peak resident memory so far.
double peakRssMB() {
    return ownStatusMB("VmHWM:");
}

// A result a web page can steer a model into: 64 KiB of Markdown whose table header has 1,000 columns
// and whose rows are three bytes each, every row padded to the header's width when rendered.
QString hostileTableResult() {
    QString text = QStringLiteral("Here is the table:\n\n|");
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("h|");
    text += QStringLiteral("\n|");
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("-|");
    text += u'\n';
    while (text.size() < 64 * 1024)
        text += QStringLiteral("|x\n");
    return text;
}

// The longest single step of the result view rendering a finished result (the first step inside
// showText, each later one a turn of the event loop, laid out and painted as on screen): the largest
// table the budget lets through, a long list (one top-level block), a long ordinary answer, and the
// hostile table. Target: each step within a frame or two (16-33 ms).
void BM_ResultViewLongestRenderStep(benchmark::State& state) {
    const QyroMarkdownBudget budget;
    QString largestTable = QStringLiteral("|");
    for (int i = 0; i < budget.maxTableColumns; ++i)
        largestTable += QStringLiteral(" head |");
    largestTable += QStringLiteral("\n|");
    for (int i = 0; i < budget.maxTableColumns; ++i)
        largestTable += QStringLiteral("---|");
    largestTable += u'\n';
    for (qsizetype cells = budget.maxTableColumns; cells + budget.maxTableColumns <= budget.maxCellsPerTable;
         cells += budget.maxTableColumns) {
        largestTable += u'|';
        for (int i = 0; i < budget.maxTableColumns; ++i)
            largestTable += QStringLiteral(" cell |");
        largestTable += u'\n';
    }
    QString longList;
    while (longList.size() < budget.maxMarkdownBytes)
        longList += QStringLiteral("- an item with **bold** and `code` in it\n");
    QString longAnswer;
    for (int i = 0; longAnswer.size() < 2 * budget.maxMarkdownBytes; ++i)
        longAnswer +=
            QStringLiteral(
                "## Part %1\n\nA paragraph of *ordinary* text with a [link](https://example.com).\n\n"
                "1. one\n2. two\n\n```\ncode line\n```\n\n")
                .arg(i);
    const std::pair<const char*, QString> results[] = {{"largest_table", largestTable},
                                                       {"long_list", longList},
                                                       {"long_answer", longAnswer},
                                                       {"hostile_table", hostileTableResult()}};
    std::map<std::string, double> longest, parse;
    for (auto _ : state) {
        for (const auto& [name, markdown] : results) {
            QyroResultView view;
            view.resize(400, 300);
            view.show();
            QCoreApplication::processEvents();
            QElapsedTimer step;
            step.start();
            benchmark::DoNotOptimize(qyroMarkdownWithinBudget(markdown, budget));
            parse[name] = std::max(parse[name], static_cast<double>(step.nsecsElapsed()) / 1e6);
            step.restart();
            view.showText(markdown, QyroResultRenderMode::markdown);
            view.viewport()->repaint();
            double worst = static_cast<double>(step.nsecsElapsed()) / 1e6;
            while (view.isRendering()) {
                step.restart();
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                view.viewport()->repaint();
                worst = std::max(worst, static_cast<double>(step.nsecsElapsed()) / 1e6);
            }
            longest[name] = std::max(longest[name], worst);
        }
    }
    for (const auto& [name, ms] : longest)
        state.counters[name + "_longest_step_ms"] = ms;
    for (const auto& [name, ms] : parse)
        state.counters[name + "_budget_ms"] = ms; // parsing and cutting, part of the first step
}
BENCHMARK(BM_ResultViewLongestRenderStep)->Iterations(3)->Unit(benchmark::kMillisecond);

// While that result streams into the floating panel and is rendered when it ends, the settings window
// is asked to repaint every 8 ms: the longest time between two of its paints is how long the program
// stood still. Targets: no gap beyond a few frames, peak memory under 200 MB. Run it alone
// (--benchmark_filter=HostileTable) so the peak is this run's.
void BM_HostileTableResultKeepsWindowsResponsive(benchmark::State& state) {
    LoopbackPanelWorld world;
    auto& server = world.server;
    ManualClock releaseClock;
    ManualScheduler releaseScheduler{releaseClock};
    QyroSelectionPanel panel(world.panelDependencies(releaseScheduler));
    const QyroSelectionSnapshot snapshot{1, 1, "Some selected text.", std::nullopt,
                                         QyroSelectionSource::selectedText};
    ManualScheduler settingsScheduler{releaseClock};
    velmora::testing::FakeSettingsServices services{settingsScheduler};
    SettingsDraftCoordinator drafts;
    SettingsWindow settings(services, drafts, services.defaults);
    settings.setGeometry(40, 40, 1000, 640);
    settings.makeKeyAndOrderFront();
    QCoreApplication::processEvents();

    struct PaintWatch : QObject {
        QElapsedTimer clock;
        qint64 last = -1;
        qint64 longestGap = 0;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                const qint64 now = clock.nsecsElapsed();
                if (last >= 0) longestGap = std::max(longestGap, now - last);
                last = now;
                ++paints;
            }
            return false;
        }
    } watch;
    settings.installEventFilter(&watch);
    QTimer repaint;
    repaint.setInterval(8);
    QObject::connect(&repaint, &QTimer::timeout, &settings, [&] { settings.update(); });

    const QString result = hostileTableResult();
    double renderMs = 0;
    for (auto _ : state) {
        QDeadlineTimer deadline(120'000);
        panel.present(snapshot, {400, 300});
        panel.run(world.library.pinnedChoices().front());
        while (!server.hasOpenStream() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        watch.clock.start();
        watch.last = -1;
        watch.longestGap = 0;
        watch.paints = 0;
        repaint.start();
        // The model's pace: a kilobyte of text every 10 ms.
        for (qsizetype at = 0; at < result.size(); at += 1024) {
            const QJsonObject delta{{"content", result.mid(at, 1024)}};
            const QJsonObject choice{{"index", 0}, {"delta", delta}};
            const QJsonObject chunk{{"choices", QJsonArray{choice}}};
            server.sendChunk("data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n");
            QDeadlineTimer pace(10);
            while (!pace.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        server.sendChunk("data: {\"choices\":[{\"index\":0,\"delta\":{},\"finish_reason\":\"stop\"}]}\n\n"
                         "data: [DONE]\n\n");
        server.finishStream();
        QElapsedTimer render;
        render.start();
        auto view = [&]() -> QyroResultView* {
            return panel.window() ? panel.window()->findChild<QyroResultView*>("qyroResult") : nullptr;
        };
        while ((QyroWorkspaceModel::isRunInFlight() || !view() || view()->isRendering() ||
                view()->renderMode() != QyroResultRenderMode::markdown) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        renderMs = static_cast<double>(render.nsecsElapsed()) / 1e6;
        QDeadlineTimer settle(100);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        repaint.stop();
        if (deadline.hasExpired() || !view() || !view()->toPlainText().contains(QLatin1String("|x"))) {
            state.SkipWithError("the result was not shown");
            break;
        }
        panel.dismiss();
        server.dropStream();
    }
    state.counters["longest_paint_gap_ms"] = static_cast<double>(watch.longestGap) / 1e6;
    state.counters["settings_paints"] = watch.paints;
    state.counters["render_after_end_ms"] = renderMs;
    state.counters["peak_rss_MB"] = peakRssMB();
    state.counters["target_peak_rss_MB"] = 200;
}
BENCHMARK(BM_HostileTableResultKeepsWindowsResponsive)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the floating panel costs in memory: before it was ever shown, showing a finished Markdown
// result, hidden, and after its content was released (the release delay run on a manual clock). Run it
// alone (--benchmark_filter=PanelMemory): the benchmarks before it show a panel of their own.
void BM_PanelMemory(benchmark::State& state) {
    LoopbackPanelWorld world;
    auto& server = world.server;
    auto& library = world.library;
    const QyroSelectionSnapshot snapshot{1, 1, "Some selected text.", std::nullopt,
                                         QyroSelectionSource::selectedText};
    // A typical answer: a heading, a list, emphasis and code.
    QByteArray markdown = "## Result\\n\\n";
    for (int i = 0; i < 20; ++i)
        markdown += "- item **" + QByteArray::number(i) + "** with `code` and _emphasis_\\n";
    double before = 0, shown = 0, hidden = 0, released = 0, anonymousBefore = 0, anonymousReleased = 0;
    for (auto _ : state) {
        ManualClock releaseClock;
        ManualScheduler releaseScheduler{releaseClock};
        QyroSelectionPanel panel(world.panelDependencies(releaseScheduler));
        // Where the program stands before its panel first shows: its feedback panel was drawn once at
        // start, so the text-drawing libraries and the desktop font are already in.
        ActionFeedbackPanel startedProgramsPanel;
        startedProgramsPanel.prepare();
        QCoreApplication::processEvents();
        before = ownRssMB();
        anonymousBefore = ownAnonymousMB();
        QDeadlineTimer deadline(10'000);
        panel.present(snapshot, {400, 300});
        panel.run(library.pinnedChoices().front());
        while (!server.hasOpenStream() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        server.sendChunk("data: {\"choices\":[{\"index\":0,\"delta\":{\"content\":\"" + markdown +
                         "\"},\"finish_reason\":\"stop\"}]}\n\ndata: [DONE]\n\n");
        server.finishStream();
        while ((QyroWorkspaceModel::isRunInFlight() || !panel.window() || !panel.window()->isVisible()) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        auto* view = panel.window() ? panel.window()->findChild<QyroResultView*>("qyroResult") : nullptr;
        if (!view || !view->toPlainText().contains(QLatin1String("item 19"))) {
            state.SkipWithError("the result was not shown");
            break;
        }
        view->viewport()->repaint();
        shown = ownRssMB();
        panel.dismiss();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        hidden = ownRssMB();
        releaseScheduler.advance(QyroSelectionPanel::releaseDelay);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (panel.window() && panel.window()->findChild<QyroResultView*>("qyroResult"))
            state.SkipWithError("the content was not released");
        released = ownRssMB();
        anonymousReleased = ownAnonymousMB();
    }
    state.counters["before_MB"] = before;
    state.counters["shown_MB"] = shown;
    state.counters["hidden_MB"] = hidden;
    state.counters["released_MB"] = released;
    state.counters["shown_cost_MB"] = shown - before;
    state.counters["kept_after_release_MB"] = released - before;
    state.counters["anonymous_kept_after_release_MB"] = anonymousReleased - anonymousBefore;
}
BENCHMARK(BM_PanelMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
