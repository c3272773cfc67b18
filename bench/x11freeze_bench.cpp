// How long the X11 button tap keeps the pointer frozen per mapped press: from the test posting the
// press (XTest) to the press reaching the test's window (read on a thread of its own), which the server
// delivers only once the tap answered (pass: replayed; a swallow thaws the pointer the same way, at the
// same moment). The main thread idle in its event loop, then busy with 20 ms jobs back to back (the
// answer waits for the running one). Reports the median and the worst in milliseconds. Needs Xvfb.
// The "DecidedOnTap" runs press a button whose handlers all want a modifier: the tap's thread passes
// the plain press without asking the main thread.
#include <QCoreApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

// Xlib's macros after Qt's headers.
#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11MouseEventTaps.h"
#include "support/X11TestClient.h"
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include <poll.h>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

using FreezeClock = std::chrono::steady_clock;

// Reads the window's events on a thread of its own, so that a busy main thread does not delay
// noticing a press that never needed it.
class X11FreezeWindowReader {
public:
    explicit X11FreezeWindowReader(Display* display) : display_(display), thread_([this] { run(); }) {}
    ~X11FreezeWindowReader() {
        stop_ = true;
        thread_.join();
    }
    std::atomic<int> presses{0}, releases{0};
    std::atomic<FreezeClock::rep> lastPress{0};

private:
    void run() {
        while (!stop_) {
            if (!XPending(display_)) {
                pollfd fd{ConnectionNumber(display_), POLLIN, 0};
                ::poll(&fd, 1, 20);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == ButtonPress) {
                lastPress = FreezeClock::now().time_since_epoch().count();
                ++presses;
            }
            if (event.type == ButtonRelease) ++releases;
        }
    }
    Display* display_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void x11FreezeRun(benchmark::State& state, bool busy, bool decidedOnTap = false) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) {
        state.SkipWithError(("needs Xvfb: " + xvfb.problem()).toStdString().c_str());
        return;
    }
    X11TestClient client(ButtonPressMask | ButtonReleaseMask);
    X11DisplayPtr poster = openX11Display({});
    Display* display = poster.get();
    XTestFakeMotionEvent(display, -1, 50, 50, CurrentTime);
    XSync(display, False);
    X11MouseEventTaps taps;
    int ups = 0;
    auto created = taps.createTap({kButtonTapEventMask, EventTapPlacement::headInsert, false},
                                  [&ups](const MouseEvent& event) {
                                      if (isButtonUp(event.type)) ++ups;
                                      return TapDisposition::pass;
                                  });
    auto* tap = static_cast<X11ButtonTap*>(created.get());
    InterceptedButtons intercepted{false, {3}};
    if (decidedOnTap) intercepted.handledModifiers[3] = {0x40000}; // control-clicks only
    tap->setInterceptedButtons(intercepted);
    tap->attach();
    waitUntil([&] { return tap->grabbedButtons() == std::set<unsigned>{8}; });
    X11FreezeWindowReader reader(client.display());

    FreezeClock::time_point pressed;
    const auto press = [&] {
        pressed = FreezeClock::now();
        XTestFakeButtonEvent(display, 8, True, CurrentTime);
        XSync(display, False);
    };
    // Busy: the main thread runs 20 ms jobs one after the other; the press is made at some point
    // inside one of them, as the user would (answering it waits for the rest of that job).
    bool pressWanted = false;
    std::minstd_rand random(27);
    QTimer load;
    QObject::connect(&load, &QTimer::timeout, [&] {
        const auto start = FreezeClock::now();
        const auto pressAt = start + std::chrono::microseconds(random() % 20000);
        while (FreezeClock::now() < start + 20ms) {
            if (pressWanted && FreezeClock::now() >= pressAt) {
                pressWanted = false;
                press();
            }
        }
    });
    if (busy) load.start(0);

    std::vector<double> millis;
    for (auto _ : state) {
        const int pressesBefore = reader.presses;
        if (busy)
            pressWanted = true;
        else
            press();
        while (reader.presses == pressesBefore)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const FreezeClock::time_point delivered{FreezeClock::duration(reader.lastPress.load())};
        millis.push_back(std::chrono::duration<double, std::milli>(delivered - pressed).count());
        state.PauseTiming();
        const int upsBefore = ups, releasesBefore = reader.releases;
        XTestFakeButtonEvent(display, 8, False, CurrentTime);
        XSync(display, False);
        // Asked about: the tap's owner hears of its release; else nobody does, the window has it.
        while (decidedOnTap ? reader.releases == releasesBefore : ups == upsBefore)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.ResumeTiming();
    }
    load.stop();
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters["freeze_median_ms"] = millis[millis.size() / 2];
    state.counters["freeze_worst_ms"] = millis.back();
}

void BM_X11PointerFreezePerMappedPressIdle(benchmark::State& state) {
    x11FreezeRun(state, false);
}
BENCHMARK(BM_X11PointerFreezePerMappedPressIdle)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_X11PointerFreezePerMappedPressBusy(benchmark::State& state) {
    x11FreezeRun(state, true);
}
BENCHMARK(BM_X11PointerFreezePerMappedPressBusy)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_X11PointerFreezePerPressDecidedOnTapIdle(benchmark::State& state) {
    x11FreezeRun(state, false, true);
}
BENCHMARK(BM_X11PointerFreezePerPressDecidedOnTapIdle)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_X11PointerFreezePerPressDecidedOnTapBusy(benchmark::State& state) {
    x11FreezeRun(state, true, true);
}
BENCHMARK(BM_X11PointerFreezePerPressDecidedOnTapBusy)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
