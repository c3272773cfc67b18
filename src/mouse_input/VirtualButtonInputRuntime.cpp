/*
 * Carries raw button events from the bus through the state engine on a serial queue and posts
 * non-empty results to the main thread. Events and releases both go through enqueue(), so they
 * change the state one at a time, in queue order. The shared instance looks up its sink when
 * outputs are delivered, not when they are produced.
 */
#include "mouse_input/VirtualButtonInputRuntime.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"

namespace velmora {

namespace {
VirtualButtonOutputSink*& sharedSink() {
    static VirtualButtonOutputSink* sink = nullptr;
    return sink;
}
} // namespace

VirtualButtonInputRuntime::VirtualButtonInputRuntime(OutputHandler outputHandler, const QString& busLabel,
                                                     const QString& queueLabel, MainPoster postToMain)
    : bus_(busLabel), outputHandler_(std::make_shared<OutputHandler>(std::move(outputHandler))),
      postToMain_(postToMain ? std::move(postToMain) : MainPoster(&velmora::postToMain)), queue_(queueLabel) {
}

VirtualButtonInputRuntime::~VirtualButtonInputRuntime() {
    // Queued steps capture this, so they must finish while the members exist; unsubscribing first
    // keeps the bus from adding more behind the wait.
    if (subscriptionToken_) bus_.unsubscribe(*subscriptionToken_);
    queue_.waitUntilIdle();
}

VirtualButtonInputRuntime& VirtualButtonInputRuntime::shared() {
    static VirtualButtonInputRuntime runtime([](const Outputs& outputs) {
        if (auto* sink = sharedSink())
            dispatchOutputs(outputs, *sink);
        else
            logDebug(
                QStringLiteral("VirtualButtonInputRuntime: no receiver for %1 outputs").arg(outputs.size()));
    });
    return runtime;
}

void VirtualButtonInputRuntime::installSharedSink(VirtualButtonOutputSink* sink) {
    // The pointer is not owned, so the sink must outlive its installation; null uninstalls it.
    sharedSink() = sink;
}

void VirtualButtonInputRuntime::dispatchOutputs(const Outputs& outputs, VirtualButtonOutputSink& sink) {
    for (const auto& output : outputs) {
        if (output.kind == VirtualButtonOutput::Kind::virtualDown)
            sink.handleVirtualDown(output.button, output.deviceID);
        else
            sink.handleVirtualUp(output.button, output.deviceID);
    }
}

void VirtualButtonInputRuntime::start() {
    // A second subscription would overwrite the token of the first, which could then no longer be
    // unsubscribed.
    if (subscriptionToken_) return;
    subscriptionToken_ = bus_.subscribe([this](const RawInputEvent& event) { handleRawInput(event); });
}

void VirtualButtonInputRuntime::handleRawInput(const RawInputEvent& event) {
    // The event is captured by value because the step runs after this call may have returned.
    enqueue([event](VirtualButtonStateEngine& state) { return state.apply(event); });
}

void VirtualButtonInputRuntime::enqueue(Step step) {
    queue_.async([this, step = std::move(step)] {
        Outputs outputs = step(state_);
        if (outputs.empty()) return;
        // Posted work can outlast the runtime, so it captures this weak handle instead of this;
        // once the runtime is gone, lock() fails and the outputs are dropped.
        std::weak_ptr<OutputHandler> handler = outputHandler_;
        postToMain_([handler, outputs = std::move(outputs)] {
            if (const auto live = handler.lock()) (*live)(outputs);
        });
    });
}

void VirtualButtonInputRuntime::releaseAll(const QString& deviceID) {
    enqueue([deviceID](VirtualButtonStateEngine& state) { return state.releaseAll(deviceID); });
}

void VirtualButtonInputRuntime::releaseAll() {
    enqueue([](VirtualButtonStateEngine& state) { return state.releaseAll(); });
}

} // namespace velmora
