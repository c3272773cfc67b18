/*
 * Reads and writes the acceleration property of each slave pointer through XInput2, while
 * remembering the value a device had before it was changed. A client lists the devices once, then
 * turns each requested speed into a property write. The remembered values live in one Originals
 * object that the service and its clients share under its mutex, mirrored to a JSON file. An entry
 * is saved before the device is changed and removed only once the device has its old value again,
 * so an interrupted run can still be undone at the next start.
 */
#include "platform/linux/X11PointerServices.h"

#include "core/AppLog.h"
#include "core/UserDefaults.h"
#include "core_kit/AtomicFileWrite.h"
#include "platform/linux/X11SharedDisplay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include "platform/linux/X11Extensions.h"

namespace velmora {

namespace {

constexpr const char* accelSpeedProperty = "libinput Accel Speed";
constexpr const char* productIdProperty = "Device Product ID";

struct X11PointerDevice {
    int id = 0;
    QString name;
    std::optional<int> vendorID, productID;
};

// The property's 32-bit items of the given type (XInput2 hands them packed, not as longs); nothing when
// absent or of another kind.
std::optional<std::vector<std::uint32_t>> x11DeviceItems(Display* display, int device, Atom property,
                                                         Atom type) {
    if (property == None) return std::nullopt;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Without the trap, an X error for a vanished device would reach Xlib's default handler, which
    // ends the process.
    X11ErrorTrap trap(display); // the device may be gone already
    const Status status = X11Extensions::get().XIGetProperty(display, device, property, 0, 16, False, type,
                                                             &actualType, &format, &count, &after, &data);
    std::optional<std::vector<std::uint32_t>> items;
    if (trap.sync().empty() && status == Success && data && actualType == type && format == 32) {
        items.emplace(count);
        std::memcpy(items->data(), data, count * sizeof(std::uint32_t));
    }
    // The library allocates the buffer even when the type or format is not the one wanted, so it
    // is freed on both outcomes.
    if (data) XFree(data);
    return items;
}

std::optional<float> x11AccelSpeed(Display* display, int device) {
    // Looked up without creating it: if the atom does not exist, no device can have the property,
    // and None makes x11DeviceItems return nothing.
    const auto items = x11DeviceItems(display, device, XInternAtom(display, accelSpeedProperty, True),
                                      XInternAtom(display, "FLOAT", False));
    if (!items || items->empty()) return std::nullopt;
    float value = 0;
    static_assert(sizeof value == sizeof(std::uint32_t));
    std::memcpy(&value, items->data(), sizeof value);
    return value;
}

// The key under which a device's old value is stored, for example "0001:00ff Name" for vendor 1
// and product 255. The server's device id is left out because it can change when the device is
// plugged in again or the server restarts, while the key must still match after a reload from the
// file.
QString originalKey(const X11PointerDevice& device) {
    if (!device.vendorID || !device.productID) return device.name;
    return QStringLiteral("%1:%2 %3")
        .arg(*device.vendorID, 4, 16, QLatin1Char('0'))
        .arg(*device.productID, 4, 16, QLatin1Char('0'))
        .arg(device.name);
}

bool x11WriteAccelSpeed(Display* display, const X11PointerDevice& device, float value) {
    // XInput2 takes 32-bit items packed in four bytes, unlike XChangeProperty, which expects an
    // array of longs; the float's bits are therefore copied as they are.
    unsigned char item[4];
    std::memcpy(item, &value, sizeof item);
    X11ErrorTrap trap(display);
    X11Extensions::get().XIChangeProperty(display, device.id, XInternAtom(display, accelSpeedProperty, False),
                                          XInternAtom(display, "FLOAT", False), 32, XIPropModeReplace, item,
                                          1);
    // The result tells callers whether the device took the value; when giving back, a refusal
    // leaves the stored original in place for a later attempt.
    if (const auto errors = trap.sync(); !errors.empty()) {
        logError(QStringLiteral("[PointerSpeed] The X server refused the speed of \"%1\" (error %2)")
                     .arg(device.name)
                     .arg(errors.front()));
        return false;
    }
    return true;
}

std::vector<X11PointerDevice> x11AccelDevices(Display* display) {
    std::vector<X11PointerDevice> out;
    if (XInternAtom(display, accelSpeedProperty, True) == None) return out; // no device has it
    const Atom productAtom = XInternAtom(display, productIdProperty, True);
    int count = 0;
    XIDeviceInfo* info = X11Extensions::get().XIQueryDevice(display, XIAllDevices, &count);
    for (int i = 0; info && i < count; ++i) {
        // Master pointers and keyboards are passed over, and so is a slave pointer whose speed
        // cannot be read as a float, since its old value could not be remembered.
        if (info[i].use != XISlavePointer || !x11AccelSpeed(display, info[i].deviceid)) continue;
        X11PointerDevice device{info[i].deviceid, QString::fromUtf8(info[i].name), {}, {}};
        if (productAtom != None)
            if (const auto ids = x11DeviceItems(display, device.id, productAtom, XA_INTEGER);
                ids && ids->size() >= 2) {
                device.vendorID = std::int32_t((*ids)[0]);
                device.productID = std::int32_t((*ids)[1]);
            }
        out.push_back(std::move(device));
    }
    if (info) X11Extensions::get().XIFreeDeviceInfo(info);
    return out;
}

// One run over the pointers the server had when it was made.
class X11PointerClient final : public HIDEventSystemClient {
public:
    X11PointerClient(X11Look display, std::shared_ptr<X11PointerServices::Originals> originals)
        : display_(std::move(display)), originals_(std::move(originals)),
          devices_(x11AccelDevices(display_.get())) {}

    // The order is that of devices_, so a position in this list is the serviceIndex
    // setMouseAcceleration expects.
    std::optional<std::vector<HIDPointerServiceInfo>> services() override {
        std::vector<HIDPointerServiceInfo> out;
        for (const auto& device : devices_)
            out.push_back({1, 2, device.name, device.vendorID, device.productID});
        return out;
    }

    void setMouseAcceleration(std::size_t serviceIndex, std::int64_t value) override {
        if (serviceIndex >= devices_.size()) return;
        const auto& device = devices_[serviceIndex];
        Display* display = display_.get();
        const auto current = x11AccelSpeed(display, device.id);
        if (!current) return; // gone since the list was read
        // The value is 16.16 fixed point: 131072 is speed 2.0, and 65536 is exactly 1.0, so the
        // comparison below needs no tolerance.
        const double speed = double(value) / 65536.0;
        const QString key = originalKey(device);
        // Held from the lookup through the write and the save, so another client or
        // giveBackDesktopSpeeds cannot change the entry in between.
        std::lock_guard lock(originals_->mutex);
        const auto original = originals_->values.find(key);
        if (speed == 1.0) {
            if (original == originals_->values.end()) return; // never changed: the desktop's own
            // Given back: from now on the device's value is the desktop's again, whatever it becomes.
            if (original->second == *current || x11WriteAccelSpeed(display, device, original->second)) {
                originals_->values.erase(original);
                originals_->save();
            }
            return;
        }
        // Only the first change records the current value; later ones would record our own. It is
        // saved before the write, so ending between the two loses nothing.
        if (original == originals_->values.end()) {
            originals_->values.emplace(key, *current);
            originals_->save();
        }
        const float target = X11PointerServices::accelSpeedFor(speed);
        if (target != *current) x11WriteAccelSpeed(display, device, target);
    }

    // X11 gestures are measured in screen pixels: a mouse's resolution changes nothing there.
    void setCountsPerInch(std::size_t, int) override {}

private:
    // Must stay declared before devices_: members are built in this order, and the device list is
    // read through this connection.
    X11Look display_;
    std::shared_ptr<X11PointerServices::Originals> originals_;
    std::vector<X11PointerDevice> devices_;
};

} // namespace

// Takes no lock, as the constructor calls it before the object is shared. A missing file means
// nothing waits to be given back; an unreadable one is logged and leaves the map empty. Entries
// that are not finite numbers are skipped, and the rest are clamped to libinput's range.
void X11PointerServices::Originals::load() {
    QFile in(file);
    if (!in.exists()) return;
    QJsonParseError error{};
    const QJsonDocument document =
        in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.readAll(), &error) : QJsonDocument();
    if (!document.isObject()) {
        logError(QStringLiteral("[PointerSpeed] The desktop's pointer speeds to give back could not be read "
                                "from %1: %2")
                     .arg(file, in.error() != QFileDevice::NoError ? in.errorString() : error.errorString()));
        return;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().isDouble() && std::isfinite(it.value().toDouble()))
            values[it.key()] = float(std::clamp(it.value().toDouble(), -1.0, 1.0));
}

// Rewrites the whole file from the map, so an erased entry disappears from it too. Callers hold
// the mutex. A failure is only logged: the values in memory still serve this run.
void X11PointerServices::Originals::save() const {
    QJsonObject object;
    for (const auto& [key, value] : values)
        object.insert(key, double(value));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (const auto failure = writeFileAtomically(file, QJsonDocument(object).toJson(QJsonDocument::Compact)))
        logError(QStringLiteral("[PointerSpeed] Could not keep the desktop's pointer speeds in %1: %2")
                     .arg(file, failure->detail));
}

X11PointerServices::X11PointerServices(const QByteArray& displayName, QString originalsFile)
    : displayName_(displayName) {
    // Asked once and kept as the answer of isSupported; createClient checks the server again for
    // itself.
    xinput2_ = X11Look(displayName_).xinputVersion() >= 200;
    originals_->file = originalsFile.isEmpty() ? QFileInfo(UserDefaults::standardFilePath()).absolutePath() +
                                                     QStringLiteral("/desktop-pointer-speeds.json")
                                               : std::move(originalsFile);
    originals_->load();
}

// Entries whose device is not connected now, or refuses the write, stay in the map and the file,
// so a later call can still restore them.
void X11PointerServices::giveBackDesktopSpeeds() {
    std::lock_guard lock(originals_->mutex);
    if (originals_->values.empty()) return;
    X11Look display(displayName_);
    if (display.xinputVersion() < 200) return;
    int givenBack = 0;
    for (const auto& device : x11AccelDevices(display.get())) {
        const auto original = originals_->values.find(originalKey(device));
        if (original == originals_->values.end()) continue;
        if (!x11WriteAccelSpeed(display.get(), device, original->second)) continue;
        originals_->values.erase(original);
        ++givenBack;
    }
    originals_->save();
    if (givenBack)
        logInfo(QStringLiteral("[PointerSpeed] Gave the desktop's own speed back to %1 pointer(s)")
                    .arg(givenBack));
}

bool X11PointerServices::isSupported() const {
    return xinput2_;
}

// Each client reads the device list anew, so a mouse plugged in after one was made appears only in
// the next.
std::unique_ptr<HIDEventSystemClient> X11PointerServices::createClient() {
    X11Look display(displayName_);
    if (display.xinputVersion() < 200) return nullptr;
    return std::make_unique<X11PointerClient>(std::move(display), originals_);
}

float X11PointerServices::accelSpeedFor(double speed) {
    if (!std::isfinite(speed)) return 0;
    // Speed 0.55 gives -0.45 / 0.9 = -0.5, and 3.0 gives 2.0 / 4.0 = 0.5; both halves meet at 0
    // for speed 1.0. Values outside the page's range end at -1 or 1.
    const double accel = speed < 1.0 ? (speed - 1.0) / 0.9 : (speed - 1.0) / 4.0;
    return float(std::clamp(accel, -1.0, 1.0));
}

} // namespace velmora
