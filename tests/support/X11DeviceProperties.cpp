/*
 * Finds XInput devices by name, changes their properties and reads which keys they hold down. The
 * setters pack their values into the bytes the server expects and sync before they return, so a
 * test can rely on the new property at once.
 */
#include "support/X11DeviceProperties.h"

#include <cstdint>
#include <cstring>

#include <X11/Xatom.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>

namespace velmora::testing {

int deviceIdNamed(Display* display, const char* name) {
    int count = 0, id = 0;
    XIDeviceInfo* info = XIQueryDevice(display, XIAllDevices, &count);
    // No early exit: if two devices share the name, the last one listed is returned.
    for (int i = 0; i < count; ++i)
        if (std::strcmp(info[i].name, name) == 0) id = info[i].deviceid;
    XIFreeDeviceInfo(info);
    return id;
}

void setIntegerProperty(Display* display, int deviceId, const char* name, int format,
                        std::vector<long> values) {
    std::vector<unsigned char> bytes(values.size() * unsigned(format / 8));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (format == 32) {
            // XInput 2 takes 32-bit items packed in 4 bytes each, unlike XChangeProperty, which
            // wants longs. Two values make 8 bytes, the second from offset 4.
            const auto v = std::int32_t(values[i]);
            std::memcpy(bytes.data() + i * 4, &v, 4);
        } else {
            bytes[i] = static_cast<unsigned char>(values[i]);
        }
    }
    XIChangeProperty(display, deviceId, XInternAtom(display, name, False), XA_INTEGER, format,
                     XIPropModeReplace, bytes.data(), int(values.size()));
    XSync(display, False);
}

int dressXTestPointerAsMouse(Display* display) {
    const int pointer = deviceIdNamed(display, "Virtual core XTEST pointer");
    if (pointer != 0) setIntegerProperty(display, pointer, "Device Product ID", 32, {0x1234, 0x5678});
    return pointer;
}

void setStringProperty(Display* display, int deviceId, const char* name, const QByteArray& text) {
    XIChangeProperty(display, deviceId, XInternAtom(display, name, False), XA_STRING, 8, XIPropModeReplace,
                     reinterpret_cast<unsigned char*>(const_cast<char*>(text.constData())), int(text.size()));
    XSync(display, False);
}

std::vector<unsigned> keysDownOnDevice(Display* display, int deviceId) {
    std::vector<unsigned> down;
    XDevice* device = XOpenDevice(display, XID(deviceId));
    if (!device) return down;
    if (XDeviceState* state = XQueryDeviceState(display, device)) {
        XInputClass* item = state->data;
        for (int i = 0; i < state->num_classes; ++i) {
            if (item->c_class == KeyClass) {
                const auto* keys = reinterpret_cast<XKeyState*>(item);
                // The key states are a bitmap of 32 bytes, hence the limit of 256. Keycode 38 is
                // bit 6 of byte 4.
                for (int code = 0; code < keys->num_keys && code < 256; ++code)
                    if (keys->keys[code / 8] & (1 << (code % 8))) down.push_back(unsigned(code));
            }
            // The classes differ in size and lie one after another, so each one's own length leads
            // to the next; indexing `state->data` as an array would land inside an entry.
            item = reinterpret_cast<XInputClass*>(reinterpret_cast<char*>(item) + item->length);
        }
        XFreeDeviceState(state);
    }
    XCloseDevice(display, device);
    return down;
}

} // namespace velmora::testing
