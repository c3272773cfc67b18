#include "MouseEventMonitorFixture.h"

namespace velmora::testing {
namespace {

// A starved or stopped main thread handles what the user did much later, in one burst: decisions go
// by when each event happened (its timestamp), not by when it arrived (the monitor's clock).
struct BurstEvent {
    enum class Op { hint, down, up, stall };
    Op op;
    double at = 0; // event time; for a stall, how far the main thread's clock moves meanwhile
    std::optional<TapDisposition> expect = {};
    bool hintDown = true;
};

BurstEvent burstHint(double at, bool down) {
    return {BurstEvent::Op::hint, at, std::nullopt, down};
}
BurstEvent burstDown(double at, TapDisposition expect) {
    return {BurstEvent::Op::down, at, expect};
}
BurstEvent burstUp(double at, TapDisposition expect) {
    return {BurstEvent::Op::up, at, expect};
}
BurstEvent burstStall(double seconds) {
    return {BurstEvent::Op::stall, seconds};
}

struct BurstCase {
    const char* name;
    bool doubleClickHandler;
    std::vector<BurstEvent> events;
    std::vector<QString> ran;
    std::vector<const char*> trace;
    std::vector<const char*> absent;
};

TEST(MonitorBurst, EventTimesDecideDebounceClickCountAndAttribution) {
    const std::vector<BurstCase> cases = {
        // Queued during a 1 s stop: arrives in one go, yet two presses 160 ms apart.
        {"double click queued during a stop",
         true,
         {burstStall(1.0), burstDown(10.00, kSwallow), burstUp(10.08, kSwallow), burstDown(10.16, kSwallow),
          burstUp(10.24, kSwallow)},
         {"double"},
         {},
         {"down_debounced"}},
        // Single clicks 0.6 s apart, queued during a 2.5 s stop: each gap is still longer than a
        // double click's, whatever the timer could see.
        {"single clicks queued during a stop",
         true,
         {burstStall(2.5), burstDown(10.0, kSwallow), burstUp(10.08, kSwallow), burstDown(10.6, kSwallow),
          burstUp(10.68, kSwallow), burstDown(11.2, kSwallow), burstUp(11.28, kSwallow),
          burstDown(11.8, kSwallow), burstUp(11.88, kSwallow)},
         {},
         {"gesture single_click button=3 route=unknown handler=miss"},
         {"gesture double_click"}},
        // An action that cannot start within 2 s of its click is not run into whatever has the focus.
        {"click handled 2.4 s late",
         false,
         {burstStall(2.5), burstDown(10.0, kSwallow), burstUp(10.1, kSwallow)},
         {},
         {"gesture single_click button=3 route=unknown handler=hit"},
         {}},
        {"click handled 1.9 s late",
         false,
         {burstStall(2.0), burstDown(10.0, kSwallow), burstUp(10.1, kSwallow)},
         {"click"},
         {},
         {}},
        // A contact bounce 20 ms apart that the main thread handles a second apart is still a bounce.
        {"bounce handled late",
         false,
         {burstDown(10.00, kSwallow), burstStall(1.0), burstDown(10.02, kPass), burstUp(10.05, kSwallow)},
         {"click"},
         {"down_debounced button=3"},
         {}},
        // The raw hint came long before the main thread got to the press: its own time pairs them.
        {"hint read long before its press is handled",
         false,
         {burstHint(10.00, true), burstStall(1.0), burstDown(10.00, kSwallow), burstHint(10.09, false),
          burstUp(10.09, kSwallow)},
         {"click"},
         {"route=device:M"},
         {"route=unknown"}},
        // A hint of another press (150 ms and more before) attributes nothing, however fresh it is.
        {"hint of an earlier press",
         false,
         {burstHint(10.00, true), burstDown(10.20, kSwallow), burstUp(10.25, kSwallow)},
         {"click"},
         {"route=unknown"},
         {"route=device:M"}},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorRig rig;
        if (c.doubleClickHandler)
            rig.addClick(QStringLiteral("double"), 3, 2);
        else
            rig.addClick(QStringLiteral("click"), 3);
        rig.settle();
        rig.ran.clear();
        rig.clock.setUptime(10.0);
        for (const BurstEvent& e : c.events) {
            MouseEvent event;
            event.buttonNumber = 3;
            event.timestamp = e.at;
            switch (e.op) {
            case BurstEvent::Op::hint:
                rig.monitor->inputNormalizer().recordRawHint(3, QStringLiteral("M"), e.hintDown, e.at);
                continue;
            case BurstEvent::Op::stall:
                rig.clock.advance(e.at);
                continue;
            case BurstEvent::Op::down:
                event.type = MouseEventType::otherMouseDown;
                break;
            case BurstEvent::Op::up:
                event.type = MouseEventType::otherMouseUp;
                break;
            }
            EXPECT_EQ(rig.taps.feed(event), *e.expect) << e.at;
        }
        rig.advance(1.0); // past the double-click wait
        EXPECT_EQ(rig.ran, c.ran);
        for (const char* fragment : c.trace)
            EXPECT_TRUE(rig.traced(QString::fromLatin1(fragment))) << fragment;
        for (const char* fragment : c.absent)
            EXPECT_FALSE(rig.traced(QString::fromLatin1(fragment))) << fragment;
    }
}

TEST(MonitorBurst, AnActionThatCouldNotStartInTimeIsDroppedWithALogLine) {
    MonitorRig rig;
    rig.addClick(QStringLiteral("click"), 3);
    rig.settle();
    rig.clock.setUptime(12.5); // the main thread gets to a click made at 10 s only now
    MouseEvent event;
    event.buttonNumber = 3;
    event.type = MouseEventType::otherMouseDown;
    event.timestamp = 10.0;
    EXPECT_EQ(rig.taps.feed(event), kSwallow);
    event.type = MouseEventType::otherMouseUp;
    event.timestamp = 10.1;
    EXPECT_EQ(rig.taps.feed(event), kSwallow);
    rig.advance(1.0);
    EXPECT_TRUE(rig.ran.empty());
    const QStringList lines = DiagnosticLogStore::shared().lines(20);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.contains(
            QStringLiteral("[WARN] mapped_action_dropped reason=late late_ms=2400 bound_ms=2000"));
    })) << lines.join('\n').toStdString();
}

} // namespace
} // namespace velmora::testing
