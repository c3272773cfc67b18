#pragma once

#include "HIDPPMouseAnswers.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// A Logitech USB receiver made through /dev/uhid, with one HID++ 2.0 mouse paired in slot 1. The kernel
// gives it to hid-generic (its product id is one no Logitech driver claims), so only its hidraw node
// and the program talk HID++ to it; its mouse collection gives it an event node as well.
namespace velmora::testing {

class UhidReceiver {
public:
    using Mouse = HIDPPMouse;
    static constexpr int vendor = 0x046d;
    static constexpr int product = 0xc5fe;
    static constexpr const char* name = "Logitech USB Receiver";
    // hid-input names the node of the mouse collection after the device and the collection.
    static constexpr const char* mouseNodeName = "Logitech USB Receiver Mouse";

    explicit UhidReceiver(Mouse mouse);
    ~UhidReceiver();
    UhidReceiver(const UhidReceiver&) = delete;
    UhidReceiver& operator=(const UhidReceiver&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Unplugs it: the kernel removes its nodes.
    void unplug();
    const QString& problem() const { return problem_; }

    // The requests the receiver was sent (whole reports, report id first).
    std::vector<std::vector<std::uint8_t>> requests() const;
    int damagedAnswersSent() const { return mouse_.damagedAnswersSent(); }
    // The paired mouse's side: its resolution now, the controls it diverts.
    const HIDPPMouseAnswers& mouse() const { return mouse_; }
    // The mouse in slot 1 sends its diverted-buttons notification with these controls held.
    void holdDivertedControls(const std::vector<std::uint16_t>& held);

private:
    void serve();
    void answer(const std::uint8_t* request, std::size_t length);
    void answerReceiver(const std::uint8_t* request);
    void answerMouse(const std::uint8_t* request);
    void send(std::vector<std::uint8_t> report);
    void sendError10(const std::uint8_t* request, std::uint8_t code);

    HIDPPMouseAnswers mouse_;
    int fd_ = -1;
    int stopFd_ = -1;
    QString problem_;
    std::thread server_;
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> requests_;
    std::uint8_t notificationFlags_[3] = {0, 0, 0};
};

} // namespace velmora::testing
