/*
 * Builds a uinput device through DeviceFiles in the order the kernel asks for: open, declare the
 * event codes, set the identity, create. A failure at one of these steps closes the descriptor
 * again and gives null. A finished object owns the descriptor until its destructor. Failed calls
 * come back as negative errno values, which uinputFailure() turns into text.
 */
#include "platform/linux/UinputDevice.h"

#include "platform/linux/EvdevMouseDirectory.h"

#include <linux/uinput.h>

#include <cstring>

namespace velmora {

namespace {

QString uinputFailure(const char* step, int error) {
    return QStringLiteral("%1 failed: %2")
        .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(-error)));
}

// Must run before UI_DEV_CREATE, since the set of codes is fixed from then on and the kernel drops
// events with undeclared ones. Stops at the first refusal, with `error` naming the request.
bool uinputSetBits(DeviceFiles& files, int fd, const UinputDevice::Setup& setup, QString* error) {
    auto set = [&](unsigned long request, int value, const char* step) {
        // These requests take the number itself in the argument's place, not a pointer to it.
        const int result = files.ioctl(fd, request, reinterpret_cast<void*>(static_cast<long>(value)));
        if (result < 0 && error) *error = uinputFailure(step, result);
        return result >= 0;
    };
    if (!set(UI_SET_EVBIT, EV_SYN, "UI_SET_EVBIT")) return false;
    if (!setup.keys.empty() && !set(UI_SET_EVBIT, EV_KEY, "UI_SET_EVBIT")) return false;
    for (int key : setup.keys)
        if (!set(UI_SET_KEYBIT, key, "UI_SET_KEYBIT")) return false;
    if (!setup.relativeAxes.empty() && !set(UI_SET_EVBIT, EV_REL, "UI_SET_EVBIT")) return false;
    for (int axis : setup.relativeAxes)
        if (!set(UI_SET_RELBIT, axis, "UI_SET_RELBIT")) return false;
    if (setup.scanCodes &&
        (!set(UI_SET_EVBIT, EV_MSC, "UI_SET_EVBIT") || !set(UI_SET_MSCBIT, MSC_SCAN, "UI_SET_MSCBIT")))
        return false;
    return true;
}

} // namespace

std::unique_ptr<UinputDevice> UinputDevice::create(DeviceFiles& files, const Setup& setup, QString* error) {
    const int fd = files.open(path, DeviceFiles::Mode::writeOnly);
    if (fd < 0) {
        if (error) *error = uinputFailure("opening /dev/uinput", fd);
        return nullptr;
    }
    uinput_setup device{};
    device.id.bustype = BUS_VIRTUAL;
    device.id.vendor = kOwnVirtualVendorID;
    device.id.product = setup.product;
    device.id.version = 1;
    // The struct starts zeroed and its last byte is left alone, so a name that is too long is cut
    // but still terminated.
    std::strncpy(device.name, setup.name.c_str(), UINPUT_MAX_NAME_SIZE - 1);
    int result = 0;
    if (!uinputSetBits(files, fd, setup, error) || (result = files.ioctl(fd, UI_DEV_SETUP, &device)) < 0 ||
        (result = files.ioctl(fd, UI_DEV_CREATE, nullptr)) < 0) {
        // `result` is still 0 when uinputSetBits() failed, which keeps its more exact message.
        if (result < 0 && error) *error = uinputFailure("creating the device", result);
        files.close(fd);
        return nullptr;
    }
    return std::unique_ptr<UinputDevice>(new UinputDevice(files, fd));
}

UinputDevice::~UinputDevice() {
    // Needs the descriptor, so it comes before the close.
    files_.ioctl(fd_, UI_DEV_DESTROY, nullptr);
    files_.close(fd_);
}

bool UinputDevice::send(const input_event* events, std::size_t count) {
    const long size = long(count * sizeof(input_event));
    // A short write counts as failure as much as an error does.
    return files_.write(fd_, events, std::size_t(size)) == size;
}

} // namespace velmora
