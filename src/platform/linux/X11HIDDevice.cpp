/*
 * Turns the pointers XInput 2 reports into HID devices with properties, elements and input queues.
 * listX11Pointers() walks the server's device list, picks out the pointers and, for those the
 * caller wants, joins their X classes and properties with what the evdev node tells. Button values
 * come another way: a queue subscribes to the relay under its device's number and passes on
 * presses and releases whose usage is among its elements. Device and queues share an attached
 * flag; once it is false, no queue opens and no value is delivered.
 */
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

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

using namespace hid;
// Keeps valuator cookies apart from button cookies: button 1 has cookie 1, while valuator 1 has
// 0x101.
constexpr std::uint32_t valuatorCookieBase = 0x100; // buttons use their X number as cookie

// The label decides, not the valuator's number. A label not named here gives nothing, and
// x11PointerElements() then makes no element for it.
std::optional<std::uint32_t> usageOfValuator(const QString& label) {
    if (label == QLatin1String("Rel X")) return usageX;
    if (label == QLatin1String("Rel Y")) return usageY;
    if (label == QLatin1String("Rel Vert Wheel") || label == QLatin1String("Rel Vert Scroll"))
        return usageWheel;
    return std::nullopt;
}

// A device property's raw bytes; empty when absent or of another type or format.
QByteArray readDeviceProperty(Display* display, int deviceId, Atom property, X11Atom type, int format) {
    if (property == None) return {};
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    X11ErrorTrap trap(display); // the device may be gone already
    // The length of 1024 counts 32-bit units, so at most 4096 bytes are read; anything beyond that
    // is left out.
    const Status status = X11Extensions::get().XIGetProperty(
        display, deviceId, property, 0, 1024, False, type, &actualType, &actualFormat, &count, &after, &data);
    QByteArray bytes;
    // The trap is synced first, so an X error of this request is known before its result is used.
    // `count` is in items: two of format 32 give 2 * (32 / 8) = 8 bytes. XInput 2 packs such items
    // in four bytes each, unlike XGetWindowProperty(), which widens them to long.
    if (trap.sync().empty() && status == Success && actualType == type && actualFormat == format && data)
        bytes = QByteArray(reinterpret_cast<const char*>(data), int(count * unsigned(format / 8)));
    // Also needed when the checks above refused the data, as the buffer may have been allocated
    // all the same.
    if (data) XFree(data);
    return bytes;
}

// The two device properties read, interned in one round trip; None for one the server never named.
struct PointerPropertyAtoms {
    Atom productId = None; // "Device Product ID": vendor and product as two 32-bit integers
    Atom node = None;      // "Device Node": the evdev node's path
};

PointerPropertyAtoms internPointerPropertyAtoms(Display* display) {
    char* names[] = {const_cast<char*>("Device Product ID"), const_cast<char*>("Device Node")};
    Atom atoms[2] = {None, None};
    // True asks for existing atoms only, so looking for a name doesn't create it on the server. A
    // name that stays None makes readDeviceProperty() return empty without a request.
    XInternAtoms(display, names, 2, True, atoms);
    return {atoms[0], atoms[1]};
}

std::optional<std::pair<std::int32_t, std::int32_t>> readProductIds(Display* display, int deviceId,
                                                                    Atom property) {
    const QByteArray bytes = readDeviceProperty(display, deviceId, property, XA_INTEGER, 32);
    // Two 32-bit integers are needed; a shorter or empty property counts as having no ids, and
    // what follows the first 8 bytes is ignored.
    if (bytes.size() < 8) return std::nullopt;
    std::int32_t ids[2];
    std::memcpy(ids, bytes.constData(), sizeof ids);
    return std::pair(ids[0], ids[1]);
}

QString readDeviceNode(Display* display, int deviceId, Atom property) {
    const QByteArray bytes = readDeviceProperty(display, deviceId, property, XA_STRING, 8);
    // The property may carry its terminating NUL, which must not become part of the path.
    const auto end = bytes.indexOf('\0');
    return QString::fromLocal8Bit(end < 0 ? bytes : bytes.left(end));
}

struct PointerClasses {
    unsigned buttonCount = 0;
    std::vector<X11Valuator> valuators;
};

PointerClasses readClasses(Display* display, const XIDeviceInfo& info) {
    PointerClasses classes;
    // Grows in step with classes.valuators, so an index means the same valuator in both.
    std::vector<Atom> labels;
    for (int i = 0; i < info.num_classes; ++i) {
        const XIAnyClassInfo* any = info.classes[i];
        if (any->type == XIButtonClass) {
            classes.buttonCount = unsigned(reinterpret_cast<const XIButtonClassInfo*>(any)->num_buttons);
        } else if (any->type == XIValuatorClass) {
            const auto* valuator = reinterpret_cast<const XIValuatorClassInfo*>(any);
            classes.valuators.push_back({{}, valuator->mode == XIModeRelative, valuator->number});
            labels.push_back(valuator->label);
        }
    }
    // Every label's name in one round trip; an unlabelled valuator (None) keeps an empty one.
    std::vector<Atom> named;
    for (Atom label : labels)
        if (label != None) named.push_back(label);
    std::vector<char*> names(named.size(), nullptr);
    if (!named.empty() && XGetAtomNames(display, named.data(), int(named.size()), names.data())) {
        // `n` moves on only past labelled valuators, since `named` skips the others. With labels
        // A, None, B the server returns two names: the first goes to valuator 0, the second to
        // valuator 2, and valuator 1 stays empty. If the request fails, every label stays empty.
        for (std::size_t v = 0, n = 0; v < labels.size(); ++v)
            if (labels[v] != None) classes.valuators[v].label = QString::fromLatin1(names[n++]);
    }
    for (char* name : names)
        if (name) XFree(name);
    return classes;
}

// A pointer attached to a master, or a floating device that moves like one.
bool isPointer(Display* display, const XIDeviceInfo& info) {
    if (!info.enabled) return false;
    if (info.use == XISlavePointer) return true;
    // Master devices and slave keyboards end here. A floating slave doesn't say whether it is a
    // pointer, so its classes must show at least one button and a relative "Rel X" axis; the label
    // lookup that costs is spent on floating devices alone.
    if (info.use != XIFloatingSlave) return false;
    const PointerClasses classes = readClasses(display, info);
    return classes.buttonCount > 0 &&
           std::any_of(classes.valuators.begin(), classes.valuators.end(),
                       [](const X11Valuator& v) { return v.relative && v.label == QLatin1String("Rel X"); });
}

QVariantMap pointerProperties(Display* display, const XIDeviceInfo& info, const PointerPropertyAtoms& atoms,
                              const QString& sysfsRoot, EvdevNodeInfo& node) {
    QVariantMap properties;
    properties[QStringLiteral("Product")] = QString::fromUtf8(info.name);
    properties[QStringLiteral("PrimaryUsagePage")] = int(genericDesktopPage);
    properties[QStringLiteral("PrimaryUsage")] = 2;
    properties[QStringLiteral("DeviceUsagePairs")] = QVariantList{QVariantMap{
        {QStringLiteral("DeviceUsagePage"), int(genericDesktopPage)}, {QStringLiteral("DeviceUsage"), 2}}};
    // From here on a key is set only when its value is known, so a caller must expect these keys
    // to be absent.
    if (const auto ids = readProductIds(display, info.deviceid, atoms.productId)) {
        properties[QStringLiteral("VendorID")] = ids->first;
        properties[QStringLiteral("ProductID")] = ids->second;
    }
    if (const QString path = readDeviceNode(display, info.deviceid, atoms.node); !path.isEmpty()) {
        // `node` is also a result: the caller takes the USB host id from it. Without a device path
        // it stays as the caller made it.
        node = readEvdevNodeInfo(path, sysfsRoot);
        if (node.serialNumber) properties[QStringLiteral("SerialNumber")] = *node.serialNumber;
        if (node.transport) properties[QStringLiteral("Transport")] = *node.transport;
        if (node.viaReceiver) properties[QStringLiteral("ViaReceiver")] = true;
        if (node.receiverSlot) properties[QStringLiteral("ReceiverIndex")] = int(*node.receiverSlot);
        if (node.physicalPath) properties[QStringLiteral("PhysicalPath")] = *node.physicalPath;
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
        // Subscribed last, when the members deliver() uses are in place. The callback holds
        // `this`, so the destructor has to unsubscribe, and the relay must outlive the queue.
        subscription_ = relay_.subscribe(deviceId, [this](const X11RawButton& button) { deliver(button); });
    }
    ~X11HIDInputQueue() override { relay_.unsubscribe(subscription_); }

    void addElement(const HIDElement& element) override {
        // Keeps an element from being listed twice, so that removing it once is enough.
        if (std::find(elements_.begin(), elements_.end(), element) == elements_.end())
            elements_.push_back(element);
    }
    void removeElement(const HIDElement& element) override { std::erase(elements_, element); }

private:
    void deliver(const X11RawButton& button) {
        // The flag is shared with the device, so a queue still open after the device is detached
        // drops what the relay sends.
        if (!*attached_) return;
        const auto monitorButton = monitorButtonForX(button.xButton);
        if (!monitorButton) return;
        // HID button usages start at 1 and monitor buttons at 0: monitor button 0 is usage 1.
        // x11PointerElements() adds the same 1, and the two must agree for an element to be found.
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
    // Elements were added in the order of X numbers, which need not be the order of usages. The X
    // number stays with each as its cookie. Valuators are added after the sort and so follow the
    // buttons in the order the server gave.
    std::sort(elements.begin(), elements.end(), [](auto& a, auto& b) { return a.usage < b.usage; });
    // An absolute axis is left out even when its label is known. A relative "Rel Y" valuator with
    // number 1 becomes a usageY element with cookie 0x101.
    for (const X11Valuator& valuator : valuators)
        if (const auto usage = usageOfValuator(valuator.label); usage && valuator.relative)
            elements.push_back({genericDesktopPage, *usage, HIDElementType::inputMisc, true,
                                valuatorCookieBase + std::uint32_t(valuator.number)});
    return elements;
}

X11HIDDevice::X11HIDDevice(int deviceId, QVariantMap properties, std::vector<HIDElement> elements,
                           std::optional<std::uint64_t> usbHostId, X11RawButtonRelay& relay)
    : deviceId_(deviceId), properties_(std::move(properties)), elements_(std::move(elements)),
      usbHostId_(usbHostId), relay_(relay) {}

X11PointerListing listX11Pointers(Display* display, const QString& sysfsRoot,
                                  const std::function<bool(int deviceId)>& wanted) {
    X11PointerListing listing;
    // Starts at 0 for the case that the XInput library is missing: the default function returns
    // null without writing the count, and the loop then doesn't run.
    int count = 0;
    XIDeviceInfo* info = X11Extensions::get().XIQueryDevice(display, XIAllDevices, &count);
    std::optional<PointerPropertyAtoms> atoms; // interned at the first device read
    for (int i = 0; i < count; ++i) {
        if (!isPointer(display, info[i])) continue;
        const int id = info[i].deviceid;
        // Recorded before `wanted` is asked, so `ids` names every pointer present while `devices`
        // holds just the ones asked for. A declined device costs no property requests.
        listing.ids.push_back(id);
        if (!wanted(id)) continue;
        if (!atoms) atoms = internPointerPropertyAtoms(display);
        const PointerClasses classes = readClasses(display, info[i]);
        // Made anew for each device, so one without a node path can't inherit the USB host id of
        // the one before.
        EvdevNodeInfo node;
        QVariantMap properties = pointerProperties(display, info[i], *atoms, sysfsRoot, node);
        listing.devices.push_back(std::make_shared<X11HIDDevice>(
            id, std::move(properties), x11PointerElements(classes.buttonCount, classes.valuators),
            node.usbHostId));
    }
    if (info) X11Extensions::get().XIFreeDeviceInfo(info);
    return listing;
}

QVariant X11HIDDevice::property(const QString& key) const {
    return properties_.value(key);
}

std::unique_ptr<HIDInputQueue> X11HIDDevice::openQueue(const std::vector<HIDElement>& elements,
                                                       std::function<void(const HIDValue&)> onValue) {
    // The caller must expect null once the device is detached. A queue holds the relay and the
    // shared flag but no pointer to the device.
    if (!*attached_) return nullptr;
    return std::make_unique<X11HIDInputQueue>(relay_, deviceId_, attached_, elements, std::move(onValue));
}

} // namespace velmora
