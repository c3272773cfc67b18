// How long the X11 button tap keeps the pointer frozen per mapped press: from the server having the
// press (XTest, synced) to the press reaching the test's window, which the server delivers only once
// the tap answered (pass: replayed; a swallow thaws the pointer the same way, at the same moment). The main
// thread idle in its event loop, then busy with 20 ms jobs back to back (the answer waits for the running
// one). Reports the median and the worst in milliseconds. Needs Xvfb.
#include <QCoreApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

// Xlib's macros after Qt's headers.
#include "platform/linux/X11ButtonTap.h"
#include "platform/linux/X11MouseEventTaps.h"
#include "support/X11TestClient.h"
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace std::chrono_literals;

namespace {

using FreezeClock = std::chrono::steady_clock;

void x11FreezeRun(benchmark::State& state, bool busy) {
    PrivateXServer xvfb;
    if (!xvfb.ok()) {
        state.SkipWithError(("needs Xvfb: " + xvfb.problem()).toStdString().c_str());
        return;
    }
    X11TestClient client(ButtonPressMask | ButtonReleaseMask);
    Display* display = client.display();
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
    tap->setInterceptedButtons({false, {3}});
    tap->attach();
    waitUntil([&] { return tap->grabbedButtons() == std::set<unsigned>{8}; });

    QTimer load; // busy: the main thread runs 20 ms jobs one after the other
    QObject::connect(&load, &QTimer::timeout, [] {
        const auto until = FreezeClock::now() + 20ms;
        while (FreezeClock::now() < until) {
        }
    });
    if (busy) load.start(0);

    std::vector<double> millis;
    for (auto _ : state) {
        XTestFakeButtonEvent(display, 8, True, CurrentTime);
        XSync(display, False);
        const auto pressed = FreezeClock::now();
        bool replayed = false;
        while (!replayed) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                replayed = replayed || event.type == ButtonPress;
            }
        }
        millis.push_back(std::chrono::duration<double, std::milli>(FreezeClock::now() - pressed).count());
        state.PauseTiming();
        const int before = ups;
        XTestFakeButtonEvent(display, 8, False, CurrentTime);
        XSync(display, False);
        while (ups == before)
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

} // namespace
