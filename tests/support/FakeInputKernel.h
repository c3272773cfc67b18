#pragma once

#include "platform/DeviceFiles.h"
#include "platform/linux/EvdevMouseDirectory.h"

#include <linux/input.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::testing {

// The kernel's side of mouse event nodes and /dev/uinput, for the evdev road's real reader, grab and
// emitter code: a plugged mouse is a pipe its reader reads real input_event records from; EVIOCGRAB
// and the uinput set-up requests are recorded; what a uinput device is written is kept frame by frame.
// It is also the mouse directory (udev's part) and tells hot plug.
class FakeInputKernel final : public DeviceFiles, public EvdevMouseDirectory {
public:
    struct VirtualDevice {
        std::string name;
        int vendor = 0;
        std::set<int> eventTypes, keys, relativeAxes;
        bool created = false;
        bool destroyed = false;
        std::vector<std::vector<input_event>> frames; // each ends with its SYN_REPORT
    };

    FakeInputKernel();
    ~FakeInputKernel() override;

    // --- The test's side.
    void plugMouse(const EvdevMouseNode& node,
                   std::vector<int> buttons = {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA});
    // A node that is no mouse (a keyboard's consumer control, a typing keyboard): opened and read as a
    // mouse's, never listed among the mice; hot plug is told all the same.
    void plugKeyNode(const std::string& devnode);
    // Any node, a mouse or not.
    void unplugMouse(const std::string& devnode);
    // The directory leaves the node out of its listing (udev still writing its properties) or lists it
    // again; the node itself stays as it is. Tells the hot-plug handlers.
    void setListed(const std::string& devnode, bool listed);
    // Whether a descriptor of the node is open now, and how many times it was opened.
    bool isOpen(const std::string& devnode) const;
    int openCount(const std::string& devnode) const;
    // Writes the records and a SYN_REPORT into the node, as the kernel does for one frame.
    // `synValue` 1 closes the frame as the kernel closes the releases of a device going away.
    void sendFrame(const std::string& devnode, const std::vector<input_event>& events, int synValue = 0);
    // The same without allocating: records as they stand (the caller ends them with a SYN_REPORT).
    void sendRaw(const std::string& devnode, const input_event* events, std::size_t count);
    // The kernel lost events: the buttons are now as given (EVIOCGKEY tells), and SYN_DROPPED is sent.
    void dropEvents(const std::string& devnode, const std::set<int>& buttonsDown);
    // The kernel gave the node's number to another device while the listing still names the one it
    // had: opened, the node now tells this name and these ids.
    void setNodeIdentity(const std::string& devnode, const QString& name, int vendor, int product);
    void setUinputWritable(bool writable);
    // A kernel without uinput: no /dev/uinput at all (it is there by default).
    void setUinputPresent(bool present);
    void setNodeReadable(const std::string& devnode, bool readable);
    bool isGrabbed(const std::string& devnode) const;
    // The clock the reader asked event times on (EVIOCSCLOCKID), CLOCK_REALTIME by default.
    int clockOf(const std::string& devnode) const;
    // The uinput devices made so far (destroyed ones too), in order.
    std::vector<VirtualDevice> virtualDevices() const;
    // Frames written to the devices whose name starts with the prefix (destroyed ones too), in order.
    std::vector<std::vector<input_event>> framesOf(const std::string& namePrefix) const;
    // Waits, without running the main loop, until the devices named so have `count` frames.
    bool waitForFrameCount(const std::string& namePrefix, std::size_t count,
                           std::chrono::milliseconds bound = std::chrono::milliseconds(3000)) const;
    // Runs the main loop (the taps' questions) until the condition holds; false after the bound.
    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds bound = std::chrono::milliseconds(3000));

    // Off: uinput writes are only shown to the observer (benchmarks: nothing kept, nothing allocated).
    void setRecording(bool recording) { recording_ = recording; }
    // See every uinput write and every event-node read on the caller's thread; set them before use.
    std::function<void(const input_event* events, std::size_t count)> writeObserver;
    std::function<void()> readObserver;

    // --- DeviceFiles
    int open(const std::string& path, Mode mode) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    long read(int fd, void* buffer, std::size_t size) override;
    long write(int fd, const void* data, std::size_t size) override;
    void close(int fd) override;
    int poll(DevicePollEntry* entries, std::size_t count, int timeoutMs) override;
    bool canAccess(const std::string& path, bool forWriting) override;
    bool exists(const std::string& path) override;

    // --- EvdevMouseDirectory
    std::vector<EvdevMouseNode> mice() override;
    int addHotplugHandler(std::function<void()> handler) override;
    void removeHotplugHandler(int token) override;

private:
    struct Node {
        EvdevMouseNode info;
        std::vector<int> buttons;
        int readFd = -1, writeFd = -1;
        int clockId = CLOCK_REALTIME; // as EVIOCSCLOCKID set it
        bool readable = true;
        bool gone = false;
        bool mouse = true;
        bool listed = true;
        int opened = 0;
        int grabbedBy = -1;
        std::set<int> keysDown;
        std::optional<EvdevMouseNode> identity; // what the node tells when opened, if not its listing
    };
    void trackKeys(Node& node, const input_event* events, std::size_t count);
    void notifyHotplug();

    mutable std::mutex mutex_;
    mutable std::condition_variable written_;
    std::map<std::string, Node> nodes_;
    std::map<int, std::string> nodeFds_;   // open descriptor -> node
    std::map<int, std::size_t> uinputFds_; // open descriptor -> index into devices_
    std::vector<VirtualDevice> devices_;
    bool uinputWritable_ = true;
    bool uinputPresent_ = true;
    bool recording_ = true;
    std::map<int, std::function<void()>> hotplug_;
    int nextToken_ = 1;
};

inline input_event fakeEvent(std::uint16_t type, std::uint16_t code, std::int32_t value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

} // namespace velmora::testing
