#pragma once

#include <functional>
#include <thread>

namespace velmora {

// A thread that watches udev for devices of one subsystem coming and going, and calls `onChange` on
// that thread for each (those with a device node only, when asked). Stopped and joined by stop() or
// the destructor. The watch is bound when start() returns: a device added after that is heard of.
class UdevHotplugMonitor {
public:
    UdevHotplugMonitor() = default;
    ~UdevHotplugMonitor();
    UdevHotplugMonitor(const UdevHotplugMonitor&) = delete;
    UdevHotplugMonitor& operator=(const UdevHotplugMonitor&) = delete;

    // `unavailable` is called once (on the thread) when udev gives no monitor.
    void start(const char* subsystem, bool deviceNodesOnly, std::function<void()> onChange,
               std::function<void()> unavailable);
    void stop();
    bool isRunning() const { return thread_.joinable(); }

private:
    int stopFd_ = -1;
    std::thread thread_;
};

} // namespace velmora
