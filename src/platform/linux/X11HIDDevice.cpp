#include "platform/linux/X11HIDDevice.h"

#include "core_kit/MainThread.h"
#include "platform/linux/EvdevNodeInfo.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11MouseButtons.h"

#include <QVariantList>

#include <algorithm>
#include <cstring>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace velmora {

namespace {

using namespace hid;
constexpr std::uint32_t valuatorCookieBase = 0x100; // buttons use their X number as cookie

std::optional<std::uint32_t> usageOfValuator(const QString& label) {
    if (label == QLatin1String("Rel X")) return usageX;
    if (label == QLatin1String("Rel Y")) return usageY;
    if (label == QLatin1String("Rel Vert Wheel") || label == QLatin1String("Rel Vert Scroll"))
        return usageWheel;
    return std::nullopt;
}

// A device property's raw bytes; empty when absent or of another type or format.
QByteArray readDeviceProperty(Display* display, int deviceId, const char* name, X11Atom type, int format) {
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return {};
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    X11ErrorTrap trap(display); // the device may be gone already
    const Status status = XIGetProperty(display, deviceId, property, 0, 1024, False, type, &actualType,
                                        &actualFormat, &count, &after, &data);
    QByteArray bytes;
    if (trap.sync().empty() && status == Success && actualType == type && actualFormat == format && data)
        bytes = QByteArray(reinterpret_cast<const char*>(data), int(count * unsigned(format / 8)));
    if (data) XFree(data);
    return bytes;
}

// "Device Product ID": vendor and product as two 32-bit integers.
std::optional<std::pair<std::int32_t, std::int32_t>> readProductIds(Display* display, int deviceId) {
    const QByteArray bytes = readDeviceProperty(display, deviceId, "Device Product ID", XA_INTEGER, 32);
    if (bytes.size() < 8) return std::nullopt;
    std::int32_t ids[2];
    std::memcpy(ids, bytes.constData(), sizeof ids);
    return std::pair(ids[0], ids[1]);
}

QString readDeviceNode(Display* display, int deviceId) {
    const QByteArray bytes = readDeviceProperty(display, deviceId, "Device Node", XA_STRING, 8);
    const auto end = bytes.indexOf('\0');
    return QString::fromLocal8Bit(end < 0 ? bytes : bytes.left(end));
}

QString atomName(Display* display, Atom atom) {
    if (atom == None) return {};
    char* name = XGetAtomName(display, atom);
    const QString text = QString::fromLatin1(name);
    XFree(name);
    return text;
}

struct PointerClasses {
    unsigned buttonCount = 0;
    std::vector<X11Valuator> valuators;
};

PointerClasses readClasses(Display* display, const XIDeviceInfo& info) {
    PointerClasses classes;
    for (int i = 0; i < info.num_classes; ++i) {
        const XIAnyClassInfo* any = info.classes[i];
        if (any->type == XIButtonClass) {
            classes.buttonCount = unsigned(reinterpret_cast<const XIButtonClassInfo*>(any)->num_buttons);
        } else if (any->type == XIValuatorClass) {
            const auto* valuator = reinterpret_cast<const XIValuatorClassInfo*>(any);
            classes.valuators.push_back(
                {atomName(display, valuator->label), valuator->mode == XIModeRelative, valuator->number});
        }
    }
    return classes;
}

// A pointer attached to a master, or a floating device that moves like one.
bool isPointer(Display* display, const XIDeviceInfo& info) {
    if (!info.enabled) return false;
    if (info.use == XISlavePointer) return true;
    if (info.use != XIFloatingSlave) return false;
    const PointerClasses classes = readClasses(display, info);
    return classes.buttonCount > 0 &&
           std::any_of(classes.valuators.begin(), classes.valuators.end(),
                       [](const X11Valuator& v) { return v.relative && v.label == QLatin1String("Rel X"); });
}

QVariantMap pointerProperties(Display* display, const XIDeviceInfo& info, const QString& sysfsRoot,
                              EvdevNodeInfo& node) {
    QVariantMap properties;
    properties[QStringLiteral("Product")] = QString::fromUtf8(info.name);
    properties[QStringLiteral("PrimaryUsagePage")] = int(genericDesktopPage);
    properties[QStringLiteral("PrimaryUsage")] = 2;
    properties[QStringLiteral("DeviceUsagePairs")] = QVariantList{QVariantMap{
        {QStringLiteral("DeviceUsagePage"), int(genericDesktopPage)}, {QStringLiteral("DeviceUsage"), 2}}};
    if (const auto ids = readProductIds(display, info.deviceid)) {
        properties[QStringLiteral("VendorID")] = ids->first;
        properties[QStringLiteral("ProductID")] = ids->second;
    }
    if (const QString path = readDeviceNode(display, info.deviceid); !path.isEmpty()) {
        node = readEvdevNodeInfo(path, sysfsRoot);
        if (node.serialNumber) properties[QStringLiteral("SerialNumber")] = *node.serialNumber;
        if (node.transport) properties[QStringLiteral("Transport")] = *node.transport;
        if (node.viaReceiver) properties[QStringLiteral("ViaReceiver")] = true;
    }
    return properties;
}

// Values of the queued button elements, from the relay, on the main thread.
class X11HIDInputQueue final : public HIDInputQueue {
public:
    X11HIDInputQueue(X11RawButtonRelay& relay, int deviceId, std::shared_ptr<std::atomic<bool>> attached,
                     std::vector<HIDElement> elements, std::function<void(const HIDValue&)> onValue)
        : relay_(relay), attached_(std::move(attached)), elements_(std::move(elements)),
          onValue_(std::move(onValue)) {
        subscription_ = relay_.subscribe(deviceId, [this](const X11RawButton& button) { deliver(button); });
    }
    ~X11HIDInputQueue() override { relay_.unsubscribe(subscription_); }

    void addElement(const HIDElement& element) override {
        if (std::find(elements_.begin(), elements_.end(), element) == elements_.end())
            elements_.push_back(element);
    }
    void removeElement(const HIDElement& element) override { std::erase(elements_, element); }

private:
    void deliver(const X11RawButton& button) {
        if (!*attached_) return;
        const auto monitorButton = monitorButtonForX(button.xButton);
        if (!monitorButton) return;
        const auto usage = std::uint32_t(*monitorButton) + 1;
        const auto it = std::find_if(elements_.begin(), elements_.end(), [&](const HIDElement& e) {
            return e.usagePage == buttonPage && e.usage == usage;
        });
        if (it == elements_.end()) return;
        onValue_(HIDValue{*it, button.down ? 1 : 0, button.timestamp}); // may destroy this queue
    }

    X11RawButtonRelay& relay_;
    std::shared_ptr<std::atomic<bool>> attached_;
    std::vector<HIDElement> elements_;
    std::function<void(const HIDValue&)> onValue_;
    X11RawButtonRelay::Subscription subscription_ = 0;
};

} // namespace

std::vector<HIDElement> x11PointerElements(unsigned buttonCount, const std::vector<X11Valuator>& valuators) {
    std::vector<HIDElement> elements;
    for (unsigned xButton = 1; xButton <= buttonCount; ++xButton)
        if (const auto button = monitorButtonForX(xButton))
            elements.push_back(
                {buttonPage, std::uint32_t(*button) + 1, HIDElementType::inputButton, false, xButton});
    std::sort(elements.begin(), elements.end(), [](auto& a, auto& b) { return a.usage < b.usage; });
    for (const X11Valuator& valuator : valuators)
        if (const auto usage = usageOfValuator(valuator.label); usage && valuator.relative)
            elements.push_back({genericDesktopPage, *usage, HIDElementType::inputMisc, true,
                                valuatorCookieBase + std::uint32_t(valuator.number)});
    return elements;
}

std::vector<int> listX11Pointers(Display* display) {
    int count = 0;
    XIDeviceInfo* info = XIQueryDevice(display, XIAllDevices, &count);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        if (isPointer(display, info[i])) ids.push_back(info[i].deviceid);
    if (info) XIFreeDeviceInfo(info);
    return ids;
}

X11HIDDevice::X11HIDDevice(int deviceId, QVariantMap properties, std::vector<HIDElement> elements,
                           std::optional<std::uint64_t> usbHostId, X11RawButtonRelay& relay)
    : deviceId_(deviceId), properties_(std::move(properties)), elements_(std::move(elements)),
      usbHostId_(usbHostId), relay_(relay) {}

std::shared_ptr<X11HIDDevice> X11HIDDevice::read(Display* display, int deviceId, const QString& sysfsRoot) {
    int count = 0;
    XIDeviceInfo* info = nullptr;
    {
        X11ErrorTrap trap(display); // gone since it was listed: BadDevice
        info = XIQueryDevice(display, deviceId, &count);
        trap.sync();
    }
    std::shared_ptr<X11HIDDevice> device;
    if (info && count == 1 && isPointer(display, info[0])) {
        const PointerClasses classes = readClasses(display, info[0]);
        EvdevNodeInfo node;
        QVariantMap properties = pointerProperties(display, info[0], sysfsRoot, node);
        device = std::make_shared<X11HIDDevice>(deviceId, std::move(properties),
                                                x11PointerElements(classes.buttonCount, classes.valuators),
                                                node.usbHostId);
    }
    if (info) XIFreeDeviceInfo(info);
    return device;
}

QVariant X11HIDDevice::property(const QString& key) const {
    return properties_.value(key);
}

std::unique_ptr<HIDInputQueue> X11HIDDevice::openQueue(const std::vector<HIDElement>& elements,
                                                       std::function<void(const HIDValue&)> onValue) {
    if (!*attached_) return nullptr;
    return std::make_unique<X11HIDInputQueue>(relay_, deviceId_, attached_, elements, std::move(onValue));
}

} // namespace velmora
