#pragma once

#include "platform/linux/EvdevMouseDirectory.h"
#include "platform/linux/UdevHotplugMonitor.h"

#include <map>
#include <mutex>

namespace velmora {

// Mouse event nodes from libudev (ID_INPUT_MOUSE, not ID_INPUT_KEYBOARD), with sysfs for ids,
// serial number, transport and USB host; hot plug from a udev monitor thread while anyone watches. The
// monitor tells every event node coming and going, so the special-key nodes follow it too.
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

    QString sysfsRoot_;
    std::mutex mutex_;
    std::map<int, std::function<void()>> handlers_;
    int nextToken_ = 1;
    UdevHotplugMonitor monitor_;
};

} // namespace velmora
