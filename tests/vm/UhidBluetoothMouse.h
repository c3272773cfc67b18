#pragma once

#include "HIDPPMouseAnswers.h"
#include "UhidDevice.h"

#include <QString>

#include <cstdint>
#include <mutex>
#include <vector>

// A Logitech mouse connected over Bluetooth, made through /dev/uhid on the Bluetooth bus: a mouse
// collection and the HID++ short and long reports, which it answers itself at device index 0xFF. Its
// product id is the MX Master 3S's Bluetooth one, which the kernel's Logitech HID++ driver claims, so
// the driver talks to it too, as to the real mouse.
namespace velmora::testing {

class UhidBluetoothMouse {
public:
    static constexpr int vendor = 0x046d;
    static constexpr int product = 0xb034;
    static constexpr const char* name = "MX Master 3S";
    // Its Bluetooth address, which the kernel gives as the device's unique id.
    static constexpr const char* address = "d4:1a:7c:3e:b0:34";

    explicit UhidBluetoothMouse(HIDPPMouse mouse);
    ~UhidBluetoothMouse();
    UhidBluetoothMouse(const UhidBluetoothMouse&) = delete;
    UhidBluetoothMouse& operator=(const UhidBluetoothMouse&) = delete;

    bool ok() const { return device_.ok(); }
    const QString& problem() const { return device_.problem(); }
    // Disconnects it: the kernel removes its nodes.
    void unplug();

    // The HID++ requests it was sent, by output report or by SET_REPORT (whole reports, id first).
    std::vector<std::vector<std::uint8_t>> requests() const;
    const HIDPPMouseAnswers& mouse() const { return mouse_; }
    // It sends its diverted-buttons notification with these controls held.
    void holdDivertedControls(const std::vector<std::uint16_t>& held);

private:
    void serve(const uhid_event& event);
    void answer(const std::uint8_t* request, std::size_t length);
    void send(const std::vector<std::uint8_t>& report);

    HIDPPMouseAnswers mouse_;
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> requests_;
    UhidDevice device_; // last: served until what it reads is gone
};

} // namespace velmora::testing
