#pragma once

#include "HIDPPMouseAnswers.h"
#include "UhidDevice.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

// A Logitech USB receiver made through /dev/uhid, with one HID++ 2.0 mouse paired in slot 1. As a plain
// receiver the kernel gives it to hid-generic (its product id is one no Logitech driver claims), so only
// its hidraw node and the program talk HID++ to it; its mouse collection gives it an event node as well.
// As a Unifying receiver it is the kernel's receiver driver's: that driver talks HID++ and DJ to it,
// makes a child device of the paired mouse, and the kernel's HID++ driver talks to the mouse through it,
// reading the mouse's serial and name from the receiver's pairing register (so the mouse's node gets a
// serial of its own). A Bolt receiver is hid-generic's on a kernel whose receiver driver does not know
// it, like the plain one, but it has a serial of its own.
namespace velmora::testing {

class UhidReceiver {
public:
    enum class Model { Plain, Unifying, Bolt };
    // One request the kernel passed to the device: an output report, or a feature report it set or
    // asked for (uhid's event type, the report id first).
    struct Received {
        std::uint32_t type = 0;
        std::vector<std::uint8_t> data;
    };
    using Mouse = HIDPPMouse;
    static constexpr int vendor = 0x046d;
    static constexpr int product = 0xc5fe;
    static constexpr const char* name = "Logitech USB Receiver";
    // hid-input names the node of the mouse collection after the device and the collection.
    static constexpr const char* mouseNodeName = "Logitech USB Receiver Mouse";
    static constexpr int unifyingProduct = 0xc52b;
    // The wireless product id the Unifying receiver gives its paired mouse.
    static constexpr int unifyingMouseWirelessID = 0x4082;
    static constexpr int boltProduct = 0xc548;
    static constexpr int boltMouseWirelessID = 0xb034;
    // The Bolt receiver's own serial (its node's "uniq").
    static constexpr const char* boltSerial = "6C1B5A2F";
    // The serial the receiver keeps for its paired mouse, as the kernel writes it into the mouse's node.
    static constexpr std::uint8_t mouseSerial[4] = {0x4d, 0x3c, 0x2b, 0x1a};
    static constexpr const char* mouseSerialText = "4d-3c-2b-1a";

    // A keyboard paired beside the mouse, in slot 2: the Unifying receiver announces it to its driver,
    // which makes a keyboard device of it; its HID++ requests are answered as from an empty slot.
    enum class Keyboard { None, InSlot2 };
    static constexpr int unifyingKeyboardWirelessID = 0x408a;

    explicit UhidReceiver(Mouse mouse, Model model = Model::Plain, Keyboard keyboard = Keyboard::None);
    // The paired mouse's feature ids by index.
    static std::vector<std::uint16_t> mouseFeatures();
    ~UhidReceiver();
    UhidReceiver(const UhidReceiver&) = delete;
    UhidReceiver& operator=(const UhidReceiver&) = delete;

    bool ok() const { return device_.ok(); }
    // Unplugs it: the kernel removes its nodes.
    void unplug();
    const QString& problem() const { return device_.problem(); }

    // The requests the receiver was sent (whole reports, report id first).
    std::vector<std::vector<std::uint8_t>> requests() const;
    // Everything the kernel passed to the device, in order (HID++, DJ and anything else).
    std::vector<Received> received() const;
    int damagedAnswersSent() const { return mouse_.damagedAnswersSent(); }
    // The paired mouse's side: its resolution now, the controls it diverts.
    const HIDPPMouseAnswers& mouse() const { return mouse_; }
    // The mouse in slot 1 sends its diverted-buttons notification with these controls held.
    void holdDivertedControls(const std::vector<std::uint16_t>& held);

    // Tells that the paired mouse's link is established anew (a HID++ connection notice of slot 1), so
    // the kernel's HID++ driver and the program both talk to the mouse again. From then on an answer to
    // the kernel's driver waits until something is written to the receiver's node (or a bound passes)
    // and goes out just before that request's own answer: the program waits for its answers with the
    // driver's in between.
    void reconnectMouse();
    // Answers to the kernel's driver that went out while a request written to the node waited.
    int kernelAnswersBeforeTheProgramsOwn() const { return crossed_; }

private:
    void serve(const uhid_event& event);
    void answer(const std::uint8_t* request, std::size_t length);
    void answerReceiver(const std::uint8_t* request);
    // A page of the pairing register (0xB5) as this model's receiver fills it; empty for a page it lacks.
    std::vector<std::uint8_t> pairingPage(std::uint8_t page) const;
    void answerMouse(const std::uint8_t* request);
    void send(std::vector<std::uint8_t> report);
    void sendError10(const std::uint8_t* request, std::uint8_t code);
    void record(std::uint32_t type, const std::uint8_t* data, std::size_t length);
    // The Unifying receiver's own side (UhidReceiverDJ.cpp): its descriptor and its DJ reports.
    static std::vector<std::uint8_t> unifyingDescriptor();
    void answerDJ(const std::uint8_t* request, std::size_t length);
    void announcePairedDevices();
    void answerOrHold(const std::uint8_t* request, std::size_t length);
    void releaseHeldAnswer();
    int heldAnswerWaitMs() const;

    HIDPPMouseAnswers mouse_;
    QString mouseName_;
    Model model_ = Model::Plain;
    Keyboard keyboard_ = Keyboard::None;
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> requests_;
    std::vector<Received> received_;
    std::uint8_t notificationFlags_[3] = {0, 0, 0};
    std::atomic<bool> holdKernelAnswers_{false};
    std::vector<std::uint8_t> heldRequest_;
    std::chrono::steady_clock::time_point heldUntil_;
    std::atomic<int> crossed_{0};
    UhidDevice device_; // last: served until what it reads is gone
};

} // namespace velmora::testing
