#pragma once

#include "platform/linux/EvdevMouseDirectory.h"
#include "platform/linux/UdevHotplugMonitor.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace velmora {

// Mouse event nodes from libudev (ID_INPUT_MOUSE, not ID_INPUT_KEYBOARD), with sysfs for ids,
// serial number, transport and USB host; hot plug from a udev monitor thread while anyone watches. The
// monitor tells every event node coming and going, so the special-key nodes follow it too. While it
// watches, the list of mice is kept until it tells of a change.
class UdevEvdevMouseDirectory final : public EvdevMouseDirectory {
public:
    explicit UdevEvdevMouseDirectory(QString sysfsRoot = QStringLiteral("/sys"));
    ~UdevEvdevMouseDirectory() override;

    // The program's one directory: it outlives the platform's taps and HID managers.
    static UdevEvdevMouseDirectory& shared();

    std::vector<EvdevMouseNode> mice() override;
    int addHotplugHandler(std::function<void()> handler) override;
    void removeHotplugHandler(int token) override;

private:
    void startMonitor();
    void stopMonitor();
    void notify();
    std::vector<EvdevMouseNode> scan();

    QString sysfsRoot_;
    std::mutex mutex_;
    std::map<int, std::function<void()>> handlers_;
    int nextToken_ = 1;
    std::optional<std::vector<EvdevMouseNode>> cached_; // while the monitor tells of every change
    std::uint64_t generation_ = 0;                      // changes told so far
    bool monitorFailed_ = false;
    UdevHotplugMonitor monitor_;
};

} // namespace velmora
