#pragma once

#include "platform/HIDManager.h"
#include "platform/linux/EvdevSpecialKeyNodes.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace velmora {

// A capability bitmap as sysfs writes it ("capabilities/key": hex words, the most significant first,
// each one `long` wide); bits beyond `size` are dropped. Unreadable text gives no bits.
template <std::size_t N> std::bitset<N> sysfsBitmap(const QString& text);
extern template std::bitset<0x20> sysfsBitmap<0x20>(const QString&);
extern template std::bitset<0x300> sysfsBitmap<0x300>(const QString&);
extern template std::bitset<0x40> sysfsBitmap<0x40>(const QString&);

// One special-key node: its event node and what sysfs tells about it.
struct EvdevSpecialKeyNode {
    std::string devnode; // "/dev/input/event7"
    QString name;
    int vendorID = 0;
    int productID = 0;
    bool operator==(const EvdevSpecialKeyNode&) const = default;
};

// The special-key nodes present now: the event nodes whose sysfs capabilities pass
// isSpecialKeyNode. Only sysfs is read to decide; no other node is ever opened.
std::vector<EvdevSpecialKeyNode> findSpecialKeyNodes(const QString& sysfsRoot = QStringLiteral("/sys"));

class DeviceFiles;
class EvdevMouseDirectory;

// The road's HID manager, plus the special-key nodes as consumer-control devices: their media,
// volume, brightness and launcher keys reach the raw HID monitor as consumer-page values, read
// without a grab (the desktop keeps hearing them). Nodes present when the manager opens are read, and
// while a session is open, nodes plugged in later; an unplugged node is closed and reported removed.
class SpecialKeyHIDManager final : public HIDManager {
public:
    // `mice`: the road's own manager (null: none); `files`: where the nodes are opened; `hotplug`: the
    // udev watch of input nodes (its handlers hear every event node, not mice only; null: no node
    // plugged in later is read); `sysfsRoot`: where the nodes are looked up.
    SpecialKeyHIDManager(std::unique_ptr<HIDManager> mice, DeviceFiles& files, EvdevMouseDirectory* hotplug,
                         QString sysfsRoot = QStringLiteral("/sys"));
    ~SpecialKeyHIDManager() override;

    std::unique_ptr<HIDManagerSession> open(const std::vector<HIDDeviceMatching>& matching,
                                            Callbacks callbacks, int* returnCode) override;
    const HIDManager* mice() const { return mice_.get(); }

private:
    std::unique_ptr<HIDManager> mice_;
    DeviceFiles& files_;
    EvdevMouseDirectory* hotplug_;
    QString sysfsRoot_;
};

} // namespace velmora
