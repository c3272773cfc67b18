#pragma once

#include <X11/Xlib.h>

namespace velmora::testing {

// Presses and motion as if from a real mouse: through XTest on the X server's own pointer device
// ("Xvfb mouse"), not on the XTest device. The program's replays go out on the XTest device, so the
// server keeps the two apart, as it does a real mouse and the program (xdotool and the program on
// the one XTest device would share its button state: the server drops a press of a button it
// already holds down).
class X11DevicePointer {
public:
    explicit X11DevicePointer(Display* display);
    ~X11DevicePointer();
    X11DevicePointer(const X11DevicePointer&) = delete;
    X11DevicePointer& operator=(const X11DevicePointer&) = delete;

    bool ok() const { return device_ != nullptr; }
    int deviceId() const { return id_; }
    // Each is processed by the server `delayMs` after the previous request; not synced.
    void button(unsigned button, bool down, unsigned long delayMs = 0);
    void moveTo(int x, int y, unsigned long delayMs = 0);
    void sync();

private:
    Display* display_;
    int id_ = 0;
    void* device_ = nullptr; // XDevice (an unnamed struct in the XInput header)
};

} // namespace velmora::testing
