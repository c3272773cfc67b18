#pragma once

#include <QByteArray>

#include <vector>

#include <X11/Xlib.h>

namespace velmora::testing {

// The XInput id of the device with that name, or 0.
int deviceIdNamed(Display* display, const char* name);
// Sets a device property as a driver would (the server accepts new properties on any device), so a
// test can dress a virtual pointer as a physical mouse.
void setIntegerProperty(Display* display, int deviceId, const char* name, int format,
                        std::vector<long> values);
// Dresses the server's XTest pointer as the USB mouse 0x1234:0x5678, which the program admits as
// "4660:22136:"; its XInput id, or 0 when there is no XTest pointer.
int dressXTestPointerAsMouse(Display* display);
void setStringProperty(Display* display, int deviceId, const char* name, const QByteArray& text);
// The keycodes the server reports down on one device (as `xinput query-state` shows them).
std::vector<unsigned> keysDownOnDevice(Display* display, int deviceId);

} // namespace velmora::testing
