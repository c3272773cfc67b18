/*
 * Sends fake button and motion events through a slave pointer device of the X server that is not
 * an XTEST one. The constructor finds and opens that device and the other methods use it, so ok()
 * has to hold before they are called.
 */
#include "support/X11DevicePointer.h"

#include <cstring>

#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

namespace velmora::testing {

X11DevicePointer::X11DevicePointer(Display* display) : display_(display) {
    int count = 0;
    XIDeviceInfo* info = XIQueryDevice(display, XIAllDevices, &count);
    // The first match wins; master pointers have another `use` and are passed over.
    for (int i = 0; i < count && !id_; ++i)
        if (info[i].use == XISlavePointer && !std::strstr(info[i].name, "XTEST")) id_ = info[i].deviceid;
    XIFreeDeviceInfo(info);
    if (id_) device_ = XOpenDevice(display, XID(id_));
}

X11DevicePointer::~X11DevicePointer() {
    if (device_) XCloseDevice(display_, static_cast<XDevice*>(device_));
}

void X11DevicePointer::button(unsigned button, bool down, unsigned long delayMs) {
    XTestFakeDeviceButtonEvent(display_, static_cast<XDevice*>(device_), button, down ? True : False, nullptr,
                               0, delayMs);
}

void X11DevicePointer::moveTo(int x, int y, unsigned long delayMs) {
    int axes[2] = {x, y};
    // False makes the coordinates absolute; the two values go to the axes from 0 on, x and then y.
    XTestFakeDeviceMotionEvent(display_, static_cast<XDevice*>(device_), False, 0, axes, 2, delayMs);
}

void X11DevicePointer::sync() {
    XSync(display_, False);
}

} // namespace velmora::testing
