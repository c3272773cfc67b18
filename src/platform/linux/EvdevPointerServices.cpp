#include "platform/linux/EvdevPointerServices.h"

#include "core/AppLog.h"
#include "platform/HIDManager.h"
#include "platform/linux/EvdevMouseDirectory.h"

#include <algorithm>

namespace velmora {

namespace {

// The mice of one run, read once when the client is made.
class EvdevPointerClient final : public HIDEventSystemClient {
public:
    EvdevPointerClient(std::vector<EvdevMouseNode> nodes, EvdevMotionSettings& motion)
        : nodes_(std::move(nodes)), motion_(motion) {}

    std::optional<std::vector<HIDPointerServiceInfo>> services() override {
        std::vector<HIDPointerServiceInfo> out;
        for (const auto& node : nodes_)
            out.push_back({int(hid::genericDesktopPage), 2, node.name, node.vendorID, node.productID});
        return out;
    }
    void setMouseAcceleration(std::size_t serviceIndex, std::int64_t value) override {
        if (serviceIndex >= nodes_.size()) return;
        const double speed = double(value) / 65536.0;
        if (!motion_.setSpeed(nodes_[serviceIndex].devnode, speed))
            logWarning(QStringLiteral("evdev_pointer_speed_refused node=%1 speed=%2")
                           .arg(QString::fromStdString(nodes_[serviceIndex].devnode))
                           .arg(speed));
    }
    void setCountsPerInch(std::size_t serviceIndex, int countsPerInch) override {
        if (serviceIndex < nodes_.size())
            motion_.setCountsPerInch(nodes_[serviceIndex].devnode, countsPerInch);
    }

private:
    std::vector<EvdevMouseNode> nodes_;
    EvdevMotionSettings& motion_;
};

} // namespace

std::unique_ptr<HIDEventSystemClient> EvdevPointerServices::createClient() {
    auto nodes = directory_.mice();
    std::erase_if(nodes,
                  [](const EvdevMouseNode& node) { return isOwnVirtualDevice(node.name, node.vendorID); });
    return std::make_unique<EvdevPointerClient>(std::move(nodes), motion_);
}

} // namespace velmora
