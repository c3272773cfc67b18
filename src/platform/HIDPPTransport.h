#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velmora {

// One open HID++ node, shaped like a hidraw file: whole reports out, whole reports in on the
// transport's own reader thread. The device is shared, never seized: other readers (the kernel's
// own driver included) keep seeing its reports.
class HIDPPTransport {
public:
    // The report id, and the bytes as the platform gives them (with or without the id in front).
    using InputHandler =
        std::function<void(std::uint8_t reportID, const std::uint8_t* bytes, std::size_t length)>;
    using CancelHandler = std::function<void()>;

    virtual ~HIDPPTransport() = default;

    // Starts delivering input reports; `cancelled` runs once, on the reader side, after cancel()
    // has stopped the reading for good.
    virtual void activate(InputHandler input, CancelHandler cancelled) = 0;
    // Writes one output report whose first byte is its report id; the byte count, or -1.
    virtual std::int32_t writeReport(const std::uint8_t* bytes, std::size_t length) = 0;
    // Asks the reader to stop; returns at once.
    virtual void cancel() = 0;
};

} // namespace velmora
