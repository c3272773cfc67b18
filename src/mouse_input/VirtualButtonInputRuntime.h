#pragma once

#include "core_kit/SerialQueue.h"
#include "mouse_input/InputEventBus.h"
#include "mouse_input/RawInputEvent.h"
#include "mouse_input/VirtualButtonStateEngine.h"

#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// Main-thread receiver of virtual presses; the mouse event monitor implements it.
class VirtualButtonOutputSink {
public:
    virtual ~VirtualButtonOutputSink() = default;
    virtual void handleVirtualDown(std::int16_t button, const QString& deviceID) = 0;
    virtual void handleVirtualUp(std::int16_t button, const QString& deviceID) = 0;
};

// Takes raw button events off its bus, de-duplicates them on its own serial queue and hands
// the resulting virtual downs and ups to the main thread, in the order the steps ran.
class VirtualButtonInputRuntime {
public:
    using Outputs = std::vector<VirtualButtonOutput>;
    using OutputHandler = std::function<void(const Outputs&)>;      // runs on the main thread
    using Step = std::function<Outputs(VirtualButtonStateEngine&)>; // runs on the runtime queue
    using MainPoster = std::function<void(std::function<void()>)>;

    static constexpr const char* kQueueLabel = "com.harbex.Velmora.VirtualButtonInputRuntime";
    static constexpr const char* kBusLabel = "com.harbex.Velmora.VirtualButtonInputEventBus";

    explicit VirtualButtonInputRuntime(OutputHandler outputHandler, const QString& busLabel = kBusLabel,
                                       const QString& queueLabel = kQueueLabel, MainPoster postToMain = {});
    ~VirtualButtonInputRuntime();
    VirtualButtonInputRuntime(const VirtualButtonInputRuntime&) = delete;
    VirtualButtonInputRuntime& operator=(const VirtualButtonInputRuntime&) = delete;

    // The process-wide runtime; its outputs go to the sink installed with installSharedSink().
    static VirtualButtonInputRuntime& shared();
    // Main thread; the monitor installs itself once it exists. Outputs with no sink are dropped.
    static void installSharedSink(VirtualButtonOutputSink* sink);
    // Calls the sink for each output in order.
    static void dispatchOutputs(const Outputs& outputs, VirtualButtonOutputSink& sink);

    InputEventBus<RawInputEvent>& bus() { return bus_; }
    // Subscribes to the bus once; repeated calls are harmless.
    void start();
    void handleRawInput(const RawInputEvent& event);
    void enqueue(Step step);
    void releaseAll(const QString& deviceID);
    void releaseAll();
    // Blocks until every step queued so far has run (their outputs may still be on the way to main).
    void waitUntilIdle() { queue_.waitUntilIdle(); }

private:
    InputEventBus<RawInputEvent> bus_;
    VirtualButtonStateEngine state_;               // touched only on queue_
    std::shared_ptr<OutputHandler> outputHandler_; // posted work holds it weakly
    MainPoster postToMain_;
    std::optional<QUuid> subscriptionToken_;
    SerialQueue queue_; // declared last: destroyed first, draining while the state still exists
};

} // namespace velmora
