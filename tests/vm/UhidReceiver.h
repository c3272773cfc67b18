#pragma once

#include "HIDPPMouseAnswers.h"
#include "UhidDevice.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// A Logitech USB receiver made through /dev/uhid, with devices paired in its slots (by default one
// HID++ 2.0 mouse in slot 1). As a plain receiver the kernel gives it to hid-generic (its product id is
// one no Logitech driver claims), so only its hidraw node and the program talk HID++ to it; its mouse
// collection gives it an event node as well. As a Unifying receiver it is the kernel's receiver driver's:
// that driver talks HID++ and DJ to it, makes a child device of each paired device (its "phys" the
// receiver's with ":<slot>" after it), and the kernel's HID++ driver talks to each through it, reading
// its serial and name from the receiver's pairing register (so each node gets a serial of its own). A
// Bolt receiver is hid-generic's on a kernel whose receiver driver does not know it, like the plain one,
// but it has a serial of its own.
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

    // One device paired in a slot. A mouse answers HID++ 2.0 as `answers` says; so does a keyboard (its
    // device kind a keyboard's), and the receiver announces each with the reports of its kind. An asleep
    // device is paired but out of reach: the receiver answers its requests with a resource error until
    // it wakes.
    struct Paired {
        enum class Kind { mouse, keyboard };
        std::uint8_t slot = 1;
        Kind kind = Kind::mouse;
        HIDPPMouse answers;
        int wirelessID = unifyingMouseWirelessID;
        std::array<std::uint8_t, 4> serial{0x4d, 0x3c, 0x2b, 0x1a};
        bool asleep = false;
        // The serial as the kernel writes it into the device's node ("4d-3c-2b-1a").
        QString serialText() const;
    };
    // Where the receiver is plugged in: its "phys" (the port path a USB receiver's would name) and, for
    // a Bolt receiver, its serial (empty: none).
    struct Plug {
        const char* phys = "velmora-test/uhid0";
        const char* boltSerial = UhidReceiver::boltSerial;
    };

    explicit UhidReceiver(Mouse mouse, Model model = Model::Plain, Keyboard keyboard = Keyboard::None);
    UhidReceiver(std::vector<Paired> paired, Model model);
    UhidReceiver(std::vector<Paired> paired, Model model, Plug plug);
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
    int damagedAnswersSent() const { return mouse().damagedAnswersSent(); }
    // The paired mouse's side (slot 1's, or the given slot's): its resolution now, the controls it
    // diverts.
    const HIDPPMouseAnswers& mouse() const { return paired(1); }
    const HIDPPMouseAnswers& paired(std::uint8_t slot) const;
    // The mouse in slot 1 (or the given slot) sends its diverted-buttons notification with these
    // controls held.
    void holdDivertedControls(const std::vector<std::uint16_t>& held) { holdDivertedControls(1, held); }
    void holdDivertedControls(std::uint8_t slot, const std::vector<std::uint16_t>& held);
    // The asleep device in the slot wakes: the receiver tells of its link (a HID++ connection notice)
    // and answers its requests from then on.
    void wake(std::uint8_t slot);
    // The program's HID++ 2.0 requests (output reports, each with a software id the kernel's driver does
    // not use) by the slot they were sent to.
    std::map<std::uint8_t, int> programRequestsBySlot() const;

    // Tells that the paired mouse's link is established anew (a HID++ connection notice of slot 1), so
    // the kernel's HID++ driver and the program both talk to the mouse again. From then on an answer to
    // the kernel's driver waits until something is written to the receiver's node (or a bound passes)
    // and goes out just before that request's own answer: the program waits for its answers with the
    // driver's in between.
    void reconnectMouse();
    // Answers to the kernel's driver that went out while a request written to the node waited.
    int kernelAnswersBeforeTheProgramsOwn() const { return crossed_; }

private:
    struct Slot {
        Paired setup;
        HIDPPMouseAnswers answers;
        std::atomic<bool> asleep{false};
        // Empty-slot answers for every request (the keyboard beside a single mouse).
        bool answersAsEmpty = false;
        explicit Slot(Paired paired) : setup(paired), answers(paired.answers), asleep(paired.asleep) {}
    };

    void create(const Plug& plug);
    Slot* slot(std::uint8_t index) const;
    void serve(const uhid_event& event);
    void answer(const std::uint8_t* request, std::size_t length);
    void answerReceiver(const std::uint8_t* request);
    // A page of the pairing register (0xB5) as this model's receiver fills it; empty for a page it lacks.
    std::vector<std::uint8_t> pairingPage(std::uint8_t page) const;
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

    std::vector<std::unique_ptr<Slot>> slots_;
    Model model_ = Model::Plain;
    QByteArray boltSerial_;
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
