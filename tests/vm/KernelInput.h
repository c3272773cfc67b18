#pragma once

#include "support/VelmoraProcess.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <linux/input.h>

// Devices of the guest's real kernel: mice made through /dev/uinput, event nodes read as any other
// reader does, and libinput's view of a node. Only the test guest has these (scripts/vm-test).
namespace velmora::testing {

// Under emulation the program quits several times slower than on hardware, more so on a busy host.
inline constexpr std::chrono::milliseconds kGuestStopBound{15000};

// The work after each connected mouse (the guest's PS/2 one and the test's) keeps a starting program's
// main thread busy for a while under emulation; this waits until both are handled, which also comes
// after their mappings were loaded and the tap told which buttons to ask about.
inline bool waitForBothMice(VelmoraProcess& program,
                            std::chrono::milliseconds bound = std::chrono::milliseconds(10000)) {
    return program.waitForLogTimes(QStringLiteral("lifecycle event=deviceTopologyChanged"), 2, bound);
}

using Milliseconds = std::chrono::milliseconds;

// Polls the condition (running the Qt event loop in between) until it holds or the bound passes.
bool pollUntil(const std::function<bool()>& condition, Milliseconds bound = Milliseconds(5000));

// The /dev/input/eventN node of the input device with this name, once udev has made it.
std::optional<QString> eventNodeNamed(const QString& name, Milliseconds bound = Milliseconds(5000));

// The kernel's HID devices with their uevents and drivers, its input devices and what it logged of HID
// and Logitech devices (a report it refuses never reaches hidraw): a failure's evidence.
QString kernelHIDState();

// A USB mouse made through uinput: buttons left to extra, motion, both wheels with high resolution.
class UinputMouse {
public:
    UinputMouse(const QString& name, int vendor, int product);
    ~UinputMouse();
    UinputMouse(const UinputMouse&) = delete;
    UinputMouse& operator=(const UinputMouse&) = delete;

    bool ok() const { return fd_ >= 0 && !node_.isEmpty(); }
    const QString& problem() const { return problem_; }
    const QString& node() const { return node_; }

    void button(int code, bool down);
    void click(int code);
    void move(int dx, int dy);
    // Notches as a high-resolution wheel reports them: both axes in one frame.
    void wheel(int notches);
    void hwheel(int notches);
    // Unplugs the mouse: the kernel removes its node.
    void unplug();
    // Whole frames in one write, as a program passing on what it read would send them.
    bool sendFrames(const input_event* events, std::size_t count) const;

private:
    void send(int type, int code, int value);
    void sync() { send(EV_SYN, SYN_REPORT, 0); }

    int fd_ = -1;
    QString node_;
    QString problem_;
};

// A keyboard-side device made through uinput with exactly the given keys (a consumer-control node, or
// a typing keyboard).
class UinputKeys {
public:
    UinputKeys(const QString& name, int vendor, int product, const std::vector<int>& keys);
    ~UinputKeys();
    UinputKeys(const UinputKeys&) = delete;
    UinputKeys& operator=(const UinputKeys&) = delete;

    bool ok() const { return fd_ >= 0 && !node_.isEmpty(); }
    const QString& problem() const { return problem_; }
    const QString& node() const { return node_; }
    void tap(int code);

private:
    void send(int type, int code, int value);

    int fd_ = -1;
    QString node_;
    QString problem_;
};

// Reads an event node as a second reader beside the program (sees nothing while someone grabs it).
class EventNodeReader {
public:
    explicit EventNodeReader(const QString& node);
    ~EventNodeReader();
    EventNodeReader(const EventNodeReader&) = delete;
    EventNodeReader& operator=(const EventNodeReader&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Reads until an event read matches or the bound passes; whether one did.
    bool readUntil(const std::function<bool(const input_event&)>& matches,
                   Milliseconds bound = Milliseconds(5000));
    // Reads whatever arrives for the period.
    void settle(Milliseconds period = Milliseconds(300));
    // Whether the node went away (its device was removed) while being read.
    bool gone() const { return gone_; }
    const std::vector<input_event>& events() const { return events_; }
    int count(int type, int code, int value) const;
    bool keyDown(int code) const; // the kernel's key state of the node now

private:
    bool readAvailable();

    int fd_ = -1;
    bool gone_ = false;
    std::vector<input_event> events_;
};

// `libinput debug-events` on one node: what a compositor reads from it.
class LibinputView {
public:
    explicit LibinputView(const QString& node);
    ~LibinputView();
    // Whether libinput opened the node (it said DEVICE_ADDED).
    bool ready() const { return ready_; }
    QString problem() const;
    // Waits until as many lines as asked hold the text; whether they came.
    bool waitForLines(const QString& text, int count = 1, Milliseconds bound = Milliseconds(5000));
    QStringList lines() const { return lines_; }
    int countLines(const QString& text) const;

private:
    void readAvailable();

    QProcess process_;
    QString partial_;
    QStringList lines_;
    bool ready_ = false;
};

} // namespace velmora::testing
