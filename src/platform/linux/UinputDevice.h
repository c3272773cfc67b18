#pragma once

#include "platform/DeviceFiles.h"

#include <QString>

#include <linux/input.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {

// One of the program's uinput devices (a mouse's clone, the virtual keyboard): created with the
// event codes it may send, destroyed with this object.
class UinputDevice {
public:
    static constexpr const char* path = "/dev/uinput";

    struct Setup {
        std::string name; // starts with "Velmora virtual ", so discovery never takes it for a mouse
        std::uint16_t product = 1;
        std::vector<int> keys;         // EV_KEY codes
        std::vector<int> relativeAxes; // EV_REL codes
        bool scanCodes = false;        // EV_MSC MSC_SCAN
    };

    // Null, with `error` saying why, when /dev/uinput refuses.
    static std::unique_ptr<UinputDevice> create(DeviceFiles& files, const Setup& setup,
                                                QString* error = nullptr);
    ~UinputDevice();
    UinputDevice(const UinputDevice&) = delete;
    UinputDevice& operator=(const UinputDevice&) = delete;

    // Writes the records in one write (a whole frame, its SYN_REPORT included).
    bool send(const input_event* events, std::size_t count);
    int fd() const { return fd_; }

private:
    UinputDevice(DeviceFiles& files, int fd) : files_(files), fd_(fd) {}

    DeviceFiles& files_;
    int fd_;
};

// A record as the kernel writes it (the time is left for the kernel to fill).
inline input_event inputEvent(std::uint16_t type, std::uint16_t code, std::int32_t value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

} // namespace velmora
