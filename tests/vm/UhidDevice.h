#pragma once

#include <QString>

#include <linux/uhid.h>

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

// A HID device made through /dev/uhid for the real-kernel tests: created with its report descriptor,
// served by a thread that hands on each event the kernel passes it, and removed with its nodes by
// unplug() or the destructor (whichever comes first), before the owner's state the handler reads goes.
namespace velmora::testing {

class UhidDevice {
public:
    struct Setup {
        const char* name = "";
        const char* phys = "";
        const char* uniq = ""; // the unique id the kernel gives the device (a Bluetooth address)
        std::uint16_t bus = 0;
        std::uint16_t vendor = 0;
        std::uint16_t product = 0;
        std::uint32_t version = 0;
        std::vector<std::uint8_t> descriptor;
    };
    // Run on the serving thread: `event` for each event the kernel passes; `idle` once a wait of
    // `idleAfterMs()` milliseconds (-1: none) passes without one.
    struct Handlers {
        std::function<void(const uhid_event&)> event;
        std::function<int()> idleAfterMs;
        std::function<void()> idle;
    };

    UhidDevice() = default;
    ~UhidDevice();
    UhidDevice(const UhidDevice&) = delete;
    UhidDevice& operator=(const UhidDevice&) = delete;

    // Makes the device and starts serving it; false (with the problem) when the kernel refused it.
    bool create(const Setup& setup, Handlers handlers);
    // Stops serving and removes the device: the kernel removes its nodes.
    void unplug();
    bool ok() const { return fd_ >= 0; }
    const QString& problem() const { return problem_; }

    // Any thread: an input report (report id first).
    bool sendInput(const std::vector<std::uint8_t>& report);
    // Answers a SET_REPORT as taken or refused, and a GET_REPORT with an error.
    void replyToSetReport(const uhid_event& request, bool taken);
    void refuseGetReport(const uhid_event& request);

private:
    bool write(const uhid_event& event);
    void serve();

    Handlers handlers_;
    int fd_ = -1;
    int stopFd_ = -1;
    QString problem_;
    std::thread server_;
};

} // namespace velmora::testing
