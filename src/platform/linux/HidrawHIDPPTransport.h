#pragma once

#include "platform/HIDPPTransport.h"

#include <QString>

#include <memory>
#include <thread>

namespace velmora {

// A hidraw node (or anything with the same whole-report read/write semantics, such as a
// SOCK_SEQPACKET socket in tests) read on its own thread.
class HidrawHIDPPTransport final : public HIDPPTransport {
public:
    // Takes ownership of `fd`.
    explicit HidrawHIDPPTransport(int fd);
    // Opens a device node read-write; null when it cannot be opened (the reason is logged).
    static std::unique_ptr<HidrawHIDPPTransport> openNode(const QString& devnode);
    ~HidrawHIDPPTransport() override;

    void activate(InputHandler input, CancelHandler cancelled) override;
    std::int32_t writeReport(const std::uint8_t* bytes, std::size_t length) override;
    void cancel() override;

private:
    struct State;
    static void readLoop(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
    std::thread reader_;
};

} // namespace velmora
