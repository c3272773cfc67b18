#pragma once

#include "platform/HIDPPNodeDirectory.h"
#include "platform/linux/UdevHotplugMonitor.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace velmora {

// hidraw nodes of HID++ devices found through libudev; hot plug through a udev monitor thread.
class UdevHIDPPNodeDirectory final : public HIDPPNodeDirectory {
public:
    UdevHIDPPNodeDirectory();
    ~UdevHIDPPNodeDirectory() override;

    std::vector<HIDPPNodeInfo> nodes(int vendorID, int productID) override;
    std::unique_ptr<HIDPPTransport> open(const QString& path) override;
    void setHotplugHandler(std::function<void()> handler) override;

private:
    void stopMonitor();

    std::mutex mutex_;
    std::map<QString, QString> devnodeByPath_;
    std::function<void()> hotplug_;
    UdevHotplugMonitor monitor_;
};

} // namespace velmora
