/*
 * Checks how raw button events become virtual downs and ups. The state engine keeps the set of
 * held buttons and answers each event with the outputs it causes, if there are any. The runtime
 * puts that engine behind an event bus and a queue and posts the outputs to the main thread, where
 * the fixture's sink records them as text. A runtime test therefore has to settle after publishing
 * and before it looks at the sink.
 */
#include "core_kit/MainThread.h"
#include "mouse_input/InputEventBus.h"
#include "mouse_input/VirtualButtonInputRuntime.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace velmora;

namespace {

using Output = VirtualButtonOutput;
const QDateTime at = QDateTime::fromSecsSinceEpoch(1700000000);

// Downs and ups carry different source kinds on purpose: an up still matches its down, so a held
// button is identified by device and number, not by where the event came from.
RawInputEvent down(const QString& device, std::int16_t button) {
    return RawInputEvent::buttonDown(device, button, InputSourceKind::report, at);
}
RawInputEvent up(const QString& device, std::int16_t button) {
    return RawInputEvent::buttonUp(device, button, InputSourceKind::hidppStream, at);
}

TEST(VirtualButtonState, DropsRepeatsAndUnmatchedUpsPerDevice) {
    VirtualButtonStateEngine state;
    EXPECT_EQ(state.apply(down("A", 5)), std::vector<Output>{Output::down("A", 5)});
    EXPECT_TRUE(state.apply(down("A", 5)).empty());
    // The same button number on another device is a separate press, though A already holds 5.
    EXPECT_EQ(state.apply(down("B", 5)), std::vector<Output>{Output::down("B", 5)});
    EXPECT_EQ(state.apply(up("A", 5)), std::vector<Output>{Output::up("A", 5)});
    EXPECT_TRUE(state.apply(up("A", 5)).empty());
    EXPECT_TRUE(state.apply(up("C", 1)).empty());
    // B's button 5 is the one left. A's was released, and the unmatched up from C added nothing.
    EXPECT_EQ(state.activeButtons().size(), 1u);
}

TEST(VirtualButtonState, ReleaseAllOrders) {
    VirtualButtonStateEngine state;
    // Pressed out of order, so that the sorted results below cannot come from the order of the
    // presses.
    for (auto [device, button] : {std::pair{"B", 5}, {"B", 3}, {"A", 9}, {"B", 7}, {"A", 2}})
        state.apply(down(device, std::int16_t(button)));
    EXPECT_EQ(state.releaseAll("B"),
              (std::vector<Output>{Output::up("B", 3), Output::up("B", 5), Output::up("B", 7)}));
    EXPECT_EQ(state.activeButtons().size(), 2u);
    state.apply(down("C", 1));
    // Sorted by device first and then by button, which puts C's button 1 after A's button 9.
    EXPECT_EQ(state.releaseAll(),
              (std::vector<Output>{Output::up("A", 2), Output::up("A", 9), Output::up("C", 1)}));
    EXPECT_TRUE(state.releaseAll().empty());
}

TEST(RawInputNames, RoundTrip) {
    for (auto k : {InputSourceKind::hidppStream, InputSourceKind::report, InputSourceKind::unknown})
        EXPECT_EQ(inputSourceKindFromString(toString(k)), k);
    EXPECT_FALSE(inputSourceKindFromString("usb"));
}

// The interface passes the button before the device, but the recorded text puts the device first:
// button 5 on A reads "down A 5".
struct RecordingSink final : VirtualButtonOutputSink {
    std::vector<QString> calls;
    void handleVirtualDown(std::int16_t b, const QString& d) override {
        calls.push_back(QString("down %1 %2").arg(d).arg(b));
    }
    void handleVirtualUp(std::int16_t b, const QString& d) override {
        calls.push_back(QString("up %1 %2").arg(d).arg(b));
    }
};

class RuntimeFixture : public ::testing::Test {
protected:
    // Waits for the runtime's queue, then runs what it posted to the main thread.
    void settle() {
        // Waiting comes first. The queue may still be about to post, and events processed before
        // that would leave its outputs undelivered.
        runtime.waitUntilIdle();
        QCoreApplication::processEvents();
    }
    // The sink and the counter are declared before the runtime because its callbacks use them.
    // Members are destroyed in reverse order, so both outlive the runtime.
    RecordingSink sink;
    std::atomic<int> posts{0};
    VirtualButtonInputRuntime runtime{[this](const VirtualButtonInputRuntime::Outputs& outputs) {
                                          EXPECT_TRUE(isMainThread());
                                          VirtualButtonInputRuntime::dispatchOutputs(outputs, sink);
                                      },
                                      "com.harbex.Velmora.test.VirtualButtonInputEventBus",
                                      "com.harbex.Velmora.test.VirtualButtonInputRuntime",
                                      [this](std::function<void()> work) {
                                          ++posts;
                                          postToMain(std::move(work));
                                      }};
};

TEST_F(RuntimeFixture, StartSubscribesOnce) {
    runtime.start();
    runtime.start();
    runtime.start();
    // The count is needed as well as the sink: a second subscription would deliver a repeated
    // down, which the state engine drops, and the recorded calls would look the same.
    EXPECT_EQ(runtime.bus().handlerCount(), 1u);
    runtime.bus().publish(down("A", 5));
    settle();
    EXPECT_EQ(sink.calls, std::vector<QString>{"down A 5"});
}

TEST_F(RuntimeFixture, PublishersOnManyThreadsAreDeduplicatedAndReleasedInOrder) {
    runtime.start();
    std::vector<std::thread> publishers;
    for (int t = 0; t < 4; ++t)
        publishers.emplace_back([this, t] {
            // Threads 0 to 3 press A 10, B 9, A 8 and B 7, each 50 times, so 200 events must
            // shrink to four downs.
            const QString device = t % 2 ? "B" : "A";
            for (int repeat = 0; repeat < 50; ++repeat)
                runtime.bus().publish(down(device, std::int16_t(10 - t)));
        });
    for (auto& p : publishers)
        p.join();
    settle();
    std::vector<QString> downs = sink.calls;
    // The sort is by text, so "A 10" comes before "A 8".
    std::sort(downs.begin(), downs.end()); // threads interleave; each button comes down exactly once
    EXPECT_EQ(downs, (std::vector<QString>{"down A 10", "down A 8", "down B 7", "down B 9"}));

    sink.calls.clear();
    // Releases and published events must take effect in the order of these calls. B's buttons go
    // first, then the single up for A 8, which leaves just A 10 for the last release.
    runtime.releaseAll("B");
    runtime.bus().publish(up("A", 8));
    runtime.releaseAll();
    settle();
    EXPECT_EQ(sink.calls, (std::vector<QString>{"up B 7", "up B 9", "up A 8", "up A 10"}));
}

TEST_F(RuntimeFixture, NothingIsPostedWhenAStepHasNoOutput) {
    runtime.start();
    runtime.releaseAll();
    runtime.bus().publish(up("A", 1));
    settle();
    // Counting posts shows that an empty result is not posted at all; the sink alone could not
    // tell that from posting an empty list.
    EXPECT_EQ(posts.load(), 0);
    EXPECT_TRUE(sink.calls.empty());
}

TEST(InputEventBus, HandlersAddedDuringAPublishWaitForTheNextOne) {
    InputEventBus<int> bus("com.harbex.Velmora.test.bus");
    std::vector<QString> seen;
    // Declared ahead of the subscription so that the handler can capture it by reference and later
    // remove itself with the token.
    QUuid first;
    first = bus.subscribe([&](int value) {
        seen.push_back(QString("first %1").arg(value));
        if (value == 1) bus.subscribe([&](int v) { seen.push_back(QString("late %1").arg(v)); });
        if (value == 2) bus.unsubscribe(first);
    });
    // Publish 1 reaches the first handler, which adds the late one. Publish 2 reaches both, and
    // the first removes itself. Publish 3 reaches the late one alone. Nothing waits in between, so
    // the test relies on handlers having run when publish returns.
    bus.publish(1);
    bus.publish(2);
    bus.publish(3);
    std::sort(seen.begin(), seen.end()); // handlers of one publish run in token order, which is random
    EXPECT_EQ(seen, (std::vector<QString>{"first 1", "first 2", "late 2", "late 3"}));
    bus.unsubscribe(QUuid::createUuid()); // unknown token: ignored
}

} // namespace
