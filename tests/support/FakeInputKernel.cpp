/*
 * Plays the kernel with real pipes, so code that polls and reads descriptors runs as it would on a
 * device. The test writes input_event records into a node's write end; open() hands out duplicates
 * of the read end, and nodeFds_ leads from each back to its node for ioctl(), read() and close().
 * Opening /dev/uinput gives a /dev/null descriptor tied to an entry of devices_, which ioctl()
 * describes and write() fills with frames. Test thread and reader threads share these tables under
 * mutex_, which is not held while poll() or read() works on a pipe.
 */
#include "support/FakeInputKernel.h"

#include <QCoreApplication>

#include <linux/uinput.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace velmora::testing {

namespace {

// Bit n sits in byte n / 8 at position n % 8, evdev's mask layout on a little-endian machine:
// BTN_SIDE is 0x113 = 275, so byte 34 gets 1 << 3. A code beyond the caller's buffer is left out,
// which shortens the mask instead of writing past its end.
void fakeKernelSetBit(void* argument, std::size_t size, int bit) {
    if (std::size_t(bit / 8) < size) static_cast<unsigned char*>(argument)[bit / 8] |= (1u << (bit % 8));
}

} // namespace

FakeInputKernel::FakeInputKernel() = default;

// Also closes the descriptors the code under test still holds, so its readers must have stopped by
// now. The end of an unplugged node is -1 and is skipped.
FakeInputKernel::~FakeInputKernel() {
    for (auto& [devnode, node] : nodes_) {
        if (node.readFd >= 0) ::close(node.readFd);
        if (node.writeFd >= 0) ::close(node.writeFd);
    }
    for (auto& [fd, devnode] : nodeFds_)
        ::close(fd);
    for (auto& [fd, index] : uinputFds_)
        ::close(fd);
}

// Plugging a known devnode again starts it afresh: grab, keys down, identity and open count are
// reset. A descriptor from before still reads the old pipe and comes to its end, while ioctl()
// answers it from the new node, since nodeFds_ holds the path.
void FakeInputKernel::plugMouse(const EvdevMouseNode& info, std::vector<int> buttons) {
    {
        std::lock_guard lock(mutex_);
        Node node;
        node.info = info;
        node.buttons = std::move(buttons);
        int fds[2];
        // Non-blocking for both sides: a reader of an empty node gets EAGAIN, and a test writing
        // into a full one does not get stuck while it holds mutex_. The duplicates open() makes
        // share this flag.
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
        node.readFd = fds[0];
        node.writeFd = fds[1];
        if (const auto replugged = nodes_.find(info.devnode); replugged != nodes_.end()) {
            ::close(replugged->second.readFd); // readers keep their own duplicates
            // After unplugMouse() this end is already closed and -1. Closing it here is what ends
            // the old readers' stream.
            if (replugged->second.writeFd >= 0) ::close(replugged->second.writeFd);
        }
        nodes_[info.devnode] = std::move(node);
    }
    notifyHotplug();
}

void FakeInputKernel::setNodeIdentity(const std::string& devnode, const QString& name, int vendor,
                                      int product) {
    std::lock_guard lock(mutex_);
    const auto it = nodes_.find(devnode);
    if (it == nodes_.end()) return;
    // Kept beside info, not written into it: mice() goes on returning info while ioctl() prefers
    // identity, which is how listing and node come to disagree.
    EvdevMouseNode identity = it->second.info;
    identity.name = name;
    identity.vendorID = vendor;
    identity.productID = product;
    it->second.identity = identity;
}

void FakeInputKernel::plugKeyNode(const std::string& devnode) {
    {
        std::lock_guard lock(mutex_);
        Node node;
        node.info.devnode = devnode;
        // Only mice() looks at this. With buttons left empty, the query for the node's keys
        // answers all zeros.
        node.mouse = false;
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
        node.readFd = fds[0];
        node.writeFd = fds[1];
        nodes_[devnode] = std::move(node);
    }
    notifyHotplug();
}

bool FakeInputKernel::isOpen(const std::string& devnode) const {
    std::lock_guard lock(mutex_);
    for (const auto& [fd, path] : nodeFds_)
        if (path == devnode) return true;
    return false;
}

// Counts openings, not open descriptors: close() does not lower it, so a node closed and opened
// again tells 2 where isOpen() just says true. Replugging starts again from 0.
int FakeInputKernel::openCount(const std::string& devnode) const {
    std::lock_guard lock(mutex_);
    const auto it = nodes_.find(devnode);
    return it == nodes_.end() ? 0 : it->second.opened;
}

void FakeInputKernel::unplugMouse(const std::string& devnode) {
    {
        std::lock_guard lock(mutex_);
        const auto it = nodes_.find(devnode);
        if (it == nodes_.end()) return;
        // The entry stays in nodes_ so that descriptors still held get ENODEV from ioctl() and a
        // new open() gets ENOENT. Records already in the pipe are read before its end shows.
        it->second.gone = true;
        ::close(it->second.writeFd); // readers see the end
        it->second.writeFd = -1;
    }
    notifyHotplug();
}

void FakeInputKernel::setListed(const std::string& devnode, bool listed) {
    {
        std::lock_guard lock(mutex_);
        const auto it = nodes_.find(devnode);
        if (it == nodes_.end()) return;
        it->second.listed = listed;
    }
    notifyHotplug();
}

void FakeInputKernel::sendFrame(const std::string& devnode, const std::vector<input_event>& events,
                                int synValue) {
    std::vector<input_event> frame = events;
    frame.push_back(fakeEvent(EV_SYN, SYN_REPORT, synValue));
    // A full node (a reader waiting for the main thread) takes the frame once there is room, instead
    // of losing it: the test sends faster than any mouse. Waited for unlocked: the reader needs the lock.
    int writeFd = -1;
    {
        std::lock_guard lock(mutex_);
        const auto it = nodes_.find(devnode);
        if (it != nodes_.end()) writeFd = it->second.writeFd;
    }
    if (writeFd >= 0) {
        // Bounded, so a reader that never drains the node cannot hang the test; after three
        // seconds the write is tried all the same.
        pollfd room{writeFd, POLLOUT, 0};
        ::poll(&room, 1, 3000);
    }
    std::lock_guard lock(mutex_);
    // Looked up again: while the lock was free the node may have been unplugged or replugged, and
    // the descriptor waited on closed.
    const auto it = nodes_.find(devnode);
    if (it == nodes_.end() || it->second.writeFd < 0) return;
    // Done before the write and under the same lock, so a reader that asks EVIOCGKEY on seeing a
    // press finds that key already down.
    trackKeys(it->second, frame.data(), frame.size());
    [[maybe_unused]] const ssize_t written =
        ::write(it->second.writeFd, frame.data(), frame.size() * sizeof(input_event));
}

int FakeInputKernel::clockOf(const std::string& devnode) const {
    std::lock_guard lock(mutex_);
    const auto it = nodes_.find(devnode);
    return it == nodes_.end() ? CLOCK_REALTIME : it->second.clockId;
}

// Neither waits for room nor calls trackKeys(), whose set can allocate. A press sent this way does
// not show in EVIOCGKEY, and records that meet a full pipe are lost.
void FakeInputKernel::sendRaw(const std::string& devnode, const input_event* events, std::size_t count) {
    std::lock_guard lock(mutex_);
    const auto it = nodes_.find(devnode);
    if (it == nodes_.end() || it->second.writeFd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(it->second.writeFd, events, count * sizeof(input_event));
}

void FakeInputKernel::dropEvents(const std::string& devnode, const std::set<int>& buttonsDown) {
    std::lock_guard lock(mutex_);
    const auto it = nodes_.find(devnode);
    if (it == nodes_.end() || it->second.writeFd < 0) return;
    // Replaced as a whole, before the marker goes out: a reader that meets SYN_DROPPED and asks
    // EVIOCGKEY gets the state after the loss. If BTN_LEFT was down and the new set is empty, its
    // release shows nowhere else.
    it->second.keysDown = buttonsDown;
    const input_event dropped = fakeEvent(EV_SYN, SYN_DROPPED, 0);
    [[maybe_unused]] const ssize_t written = ::write(it->second.writeFd, &dropped, sizeof dropped);
}

// The caller holds mutex_. A value of 0 is a release; 1 (press) and 2 (autorepeat) both leave the
// key down, and the set keeps a repeated key once.
void FakeInputKernel::trackKeys(Node& node, const input_event* events, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (events[i].type != EV_KEY) continue;
        if (events[i].value)
            node.keysDown.insert(events[i].code);
        else
            node.keysDown.erase(events[i].code);
    }
}

void FakeInputKernel::setUinputWritable(bool writable) {
    std::lock_guard lock(mutex_);
    uinputWritable_ = writable;
}

void FakeInputKernel::setUinputPresent(bool present) {
    std::lock_guard lock(mutex_);
    uinputPresent_ = present;
}

// Asked by open() and canAccess() only, as file permissions are: a descriptor opened earlier goes
// on reading.
void FakeInputKernel::setNodeReadable(const std::string& devnode, bool readable) {
    std::lock_guard lock(mutex_);
    if (const auto it = nodes_.find(devnode); it != nodes_.end()) it->second.readable = readable;
}

bool FakeInputKernel::isGrabbed(const std::string& devnode) const {
    std::lock_guard lock(mutex_);
    const auto it = nodes_.find(devnode);
    return it != nodes_.end() && it->second.grabbedBy >= 0;
}

std::vector<FakeInputKernel::VirtualDevice> FakeInputKernel::virtualDevices() const {
    std::lock_guard lock(mutex_);
    return devices_;
}

// Frames come device by device in order of creation, not by time: writes to A, B, then A again are
// returned as A, A, B. An empty prefix matches every device.
std::vector<std::vector<input_event>> FakeInputKernel::framesOf(const std::string& namePrefix) const {
    std::lock_guard lock(mutex_);
    std::vector<std::vector<input_event>> frames;
    for (const auto& device : devices_)
        if (device.name.rfind(namePrefix, 0) == 0)
            frames.insert(frames.end(), device.frames.begin(), device.frames.end());
    return frames;
}

bool FakeInputKernel::waitForFrameCount(const std::string& namePrefix, std::size_t count,
                                        std::chrono::milliseconds bound) const {
    std::unique_lock lock(mutex_);
    // The wait gives up mutex_, without which write() could not add a frame. With recording off no
    // frame is added and nothing signals, so a count not yet reached runs out the bound.
    return written_.wait_for(lock, bound, [&] {
        std::size_t frames = 0;
        for (const auto& device : devices_)
            if (device.name.rfind(namePrefix, 0) == 0) frames += device.frames.size();
        return frames >= count;
    });
}

bool FakeInputKernel::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Asked before the clock, so a condition that already holds passes even with a bound of zero.
    // The short slices below have it asked again when another thread changes what it watches.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Failures are returned as negative errno values, as in the other calls here. The mode is not
// looked at.
int FakeInputKernel::open(const std::string& path, Mode) {
    std::lock_guard lock(mutex_);
    if (path == "/dev/uinput") {
        if (!uinputWritable_) return -EACCES;
        const int fd = ::open("/dev/null", O_RDWR | O_CLOEXEC); // a descriptor of its own
        if (fd < 0) return -errno;
        devices_.push_back({});
        // An index, because push_back may move the devices. Entries are never removed, so the
        // third device opened stays at 2 after the others are destroyed.
        uinputFds_[fd] = devices_.size() - 1;
        return fd;
    }
    const auto it = nodes_.find(path);
    if (it == nodes_.end() || it->second.gone) return -ENOENT;
    if (!it->second.readable) return -EACCES;
    // Each opening has its own number, which tells grabs and closes apart, but all duplicates
    // drain one pipe: with two readers, a record reaches just one of them.
    const int fd = ::fcntl(it->second.readFd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return -errno;
    nodeFds_[fd] = path;
    ++it->second.opened;
    return fd;
}

int FakeInputKernel::ioctl(int fd, unsigned long request, void* argument) {
    std::lock_guard lock(mutex_);
    if (const auto it = nodeFds_.find(fd); it != nodeFds_.end()) {
        // Always finds an entry: paths get into nodeFds_ only through open(), and nodes_ is never
        // erased from.
        Node& node = nodes_[it->second];
        if (node.gone) return -ENODEV;
        if (request == EVIOCSCLOCKID) { // events written by the test carry the times it gives
            node.clockId = *static_cast<int*>(argument);
            return 0;
        }
        const EvdevMouseNode& told = node.identity ? *node.identity : node.info;
        if (request == EVIOCGID) {
            auto* id = static_cast<input_id*>(argument);
            *id = input_id{BUS_USB, std::uint16_t(told.vendorID), std::uint16_t(told.productID), 1};
            return 0;
        }
        // Compared by type and number, since the request also encodes the length of the caller's
        // buffer, which differs between callers.
        if (_IOC_TYPE(request) == 'E' && _IOC_NR(request) == 0x06) { // EVIOCGNAME
            const QByteArray name = told.name.toUtf8();
            // Counts the closing zero, which memset supplies. "Mouse" into 256 bytes gives 6 with
            // five bytes copied; into 4 bytes it gives 4, and the caller reads "Mou".
            const std::size_t size = std::min<std::size_t>(_IOC_SIZE(request), std::size_t(name.size()) + 1);
            std::memset(argument, 0, _IOC_SIZE(request));
            std::memcpy(argument, name.constData(), size > 0 ? size - 1 : 0);
            return int(size);
        }
        if (request == EVIOCGRAB) {
            // The argument is a flag and not an address: non-null grabs, null releases. One
            // descriptor holds the grab at a time; the holder may ask again, and a release by
            // another changes nothing yet returns 0.
            if (argument) {
                if (node.grabbedBy >= 0 && node.grabbedBy != fd) return -EBUSY;
                node.grabbedBy = fd;
            } else if (node.grabbedBy == fd) {
                node.grabbedBy = -1;
            }
            return 0;
        }
        // EVIOCGBIT carries the event type in its number, 0x20 + type: 0x21 asks for keys, 0x22
        // (below) for relative axes.
        if (_IOC_TYPE(request) == 'E' && _IOC_NR(request) == 0x20 + EV_KEY) {
            std::memset(argument, 0, _IOC_SIZE(request));
            for (int button : node.buttons)
                fakeKernelSetBit(argument, _IOC_SIZE(request), button);
            return int(_IOC_SIZE(request));
        }
        if (_IOC_TYPE(request) == 'E' && _IOC_NR(request) == 0x18) { // EVIOCGKEY
            std::memset(argument, 0, _IOC_SIZE(request));
            for (int key : node.keysDown)
                fakeKernelSetBit(argument, _IOC_SIZE(request), key);
            return int(_IOC_SIZE(request));
        }
        if (_IOC_TYPE(request) == 'E' && _IOC_NR(request) == 0x20 + EV_REL) {
            std::memset(argument, 0, _IOC_SIZE(request));
            for (int axis : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL, REL_WHEEL_HI_RES, REL_HWHEEL_HI_RES})
                fakeKernelSetBit(argument, _IOC_SIZE(request), axis);
            return int(_IOC_SIZE(request));
        }
        return -ENOTTY;
    }
    const auto it = uinputFds_.find(fd);
    if (it == uinputFds_.end()) return -EBADF;
    VirtualDevice& device = devices_[it->second];
    // The UI_SET_ requests pass their number in the argument itself. For UI_DEV_SETUP it is a real
    // pointer, and this value goes unused.
    const int value = int(reinterpret_cast<long>(argument));
    switch (request) {
    case UI_SET_EVBIT:
        device.eventTypes.insert(value);
        return 0;
    case UI_SET_KEYBIT:
        device.keys.insert(value);
        return 0;
    case UI_SET_RELBIT:
        device.relativeAxes.insert(value);
        return 0;
    case UI_SET_MSCBIT:
        return 0;
    case UI_DEV_SETUP: {
        const auto* setup = static_cast<const uinput_setup*>(argument);
        device.name = setup->name;
        device.vendor = setup->id.vendor;
        return 0;
    }
    case UI_DEV_CREATE:
        device.created = true;
        return 0;
    // Marked, not erased: the frames stay readable for the test, while write() answers EINVAL from
    // now on.
    case UI_DEV_DESTROY:
        device.destroyed = true;
        return 0;
    default:
        return -ENOTTY;
    }
}

long FakeInputKernel::read(int fd, void* buffer, std::size_t size) {
    bool gone = false;
    {
        std::lock_guard lock(mutex_);
        const auto it = nodeFds_.find(fd);
        if (it == nodeFds_.end()) return -EBADF;
        gone = nodes_[it->second].gone;
    }
    // Read without the lock, and in whole records only: with 24-byte records, a buffer of 100
    // takes 96.
    const ssize_t n = ::read(fd, buffer, size - size % sizeof(input_event));
    if (n > 0 && readObserver) readObserver();
    if (n > 0) return long(n);
    // Data was returned first, so a frame sent just before unplugging still arrives. End of pipe
    // means the write end is closed; an empty pipe of a plugged node falls through to EAGAIN.
    if (n == 0 || gone) return -ENODEV;
    return -errno;
}

long FakeInputKernel::write(int fd, const void* data, std::size_t size) {
    std::lock_guard lock(mutex_);
    const auto it = uinputFds_.find(fd);
    if (it == uinputFds_.end()) return -EBADF;
    VirtualDevice& device = devices_[it->second];
    if (!device.created || device.destroyed || size % sizeof(input_event)) return -EINVAL;
    const auto* events = static_cast<const input_event*>(data);
    // Runs with mutex_ held, which is not recursive: the observer must not call methods here that
    // lock it. readObserver runs without the lock.
    if (writeObserver) writeObserver(events, size / sizeof(input_event));
    if (!recording_) return long(size);
    std::vector<input_event> frame;
    for (std::size_t i = 0; i < size / sizeof(input_event); ++i) {
        frame.push_back(events[i]);
        // One write may carry several frames: REL_X, SYN_REPORT, BTN_LEFT, SYN_REPORT is kept as
        // two frames of two records.
        if (events[i].type == EV_SYN && events[i].code == SYN_REPORT) {
            device.frames.push_back(std::move(frame));
            frame.clear();
        }
    }
    // Records after the last SYN_REPORT become a frame of their own; they are not joined to the
    // next write.
    if (!frame.empty()) device.frames.push_back(std::move(frame));
    written_.notify_all();
    return long(size);
}

void FakeInputKernel::close(int fd) {
    // Held to the end, so that the entry is gone before the number is free: the next open() may
    // get the same number. As in the kernel, closing gives up a grab and destroys a uinput device.
    std::lock_guard lock(mutex_);
    if (const auto it = nodeFds_.find(fd); it != nodeFds_.end()) {
        Node& node = nodes_[it->second];
        if (node.grabbedBy == fd) node.grabbedBy = -1;
        nodeFds_.erase(it);
    } else if (const auto device = uinputFds_.find(fd); device != uinputFds_.end()) {
        devices_[device->second].destroyed = true;
        uinputFds_.erase(device);
    }
    ::close(fd);
}

// Takes no lock, so the test can send while a reader waits here. Entries past the 32nd are neither
// polled nor changed.
int FakeInputKernel::poll(DevicePollEntry* entries, std::size_t count, int timeoutMs) {
    pollfd fds[32]; // no allocation: the benchmarks count them
    count = std::min(count, std::size(fds));
    for (std::size_t i = 0; i < count; ++i)
        fds[i] = {entries[i].fd, POLLIN, 0};
    const int ready = ::poll(fds, nfds_t(count), timeoutMs);
    if (ready < 0) return -errno;
    for (std::size_t i = 0; i < count; ++i) {
        entries[i].readable = fds[i].revents & POLLIN;
        // Closing the write end raises POLLHUP. Both flags can be true at once, while records are
        // left in the pipe of an unplugged node.
        entries[i].hungUp = fds[i].revents & (POLLHUP | POLLERR | POLLNVAL);
    }
    return ready;
}

bool FakeInputKernel::canAccess(const std::string& path, bool forWriting) {
    std::lock_guard lock(mutex_);
    if (path == "/dev/uinput") return uinputPresent_ && uinputWritable_;
    const auto it = nodes_.find(path);
    // Event nodes are never writable here, only readable as setNodeReadable() says.
    return it != nodes_.end() && !it->second.gone && (forWriting ? false : it->second.readable);
}

bool FakeInputKernel::exists(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (path == "/dev/uinput") return uinputPresent_;
    const auto it = nodes_.find(path);
    return it != nodes_.end() && !it->second.gone;
}

std::vector<EvdevMouseNode> FakeInputKernel::mice() {
    std::lock_guard lock(mutex_);
    std::vector<EvdevMouseNode> found;
    // In order of the path as text, so /dev/input/event10 comes before /dev/input/event2.
    for (const auto& [devnode, node] : nodes_)
        if (!node.gone && node.mouse && node.listed) found.push_back(node.info);
    return found;
}

int FakeInputKernel::addHotplugHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    hotplug_[nextToken_] = std::move(handler);
    return nextToken_++;
}

void FakeInputKernel::removeHotplugHandler(int token) {
    std::lock_guard lock(mutex_);
    hotplug_.erase(token);
}

void FakeInputKernel::notifyHotplug() {
    std::map<int, std::function<void()>> handlers;
    {
        std::lock_guard lock(mutex_);
        // Called from a copy with the lock released, so a handler may call mice(), open() or add
        // and remove handlers. One removed during the round is still called in it. They run on the
        // thread that plugged or unplugged.
        handlers = hotplug_;
    }
    for (auto& [token, handler] : handlers)
        handler();
}

} // namespace velmora::testing
