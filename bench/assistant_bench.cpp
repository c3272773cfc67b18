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

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// A field of this process's /proc/self/status, in MB.
double ownStatusMB(const char* field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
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
