/*
 * Makes input devices through /dev/uinput, finds their event nodes through sysfs, and reads nodes
 * back either raw or as the libinput tool prints them. Both uinput classes follow one order: open
 * the descriptor, declare capabilities, create the device, then look its node up by name. Failures
 * while opening or creating a device end up in a problem text rather than an exception, so callers
 * check ok() first. Waits run against steady-clock deadlines and sleep in short slices. The
 * readers keep all they have read, so their counts cover the reader's whole life.
 */
#include "KernelInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/uinput.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velmora::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero because poll() and QProcess take a negative timeout as "wait forever".
int millisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

} // namespace

bool pollUntil(const std::function<bool()>& condition, Milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    while (!condition()) {
        // Asked once more at the deadline, so a condition that came true just after the loop's
        // test still counts. Even a zero bound therefore tests it, and the condition must bear
        // repeated calls.
        if (Clock::now() >= deadline) return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10); // a kernel or udev event: nothing to wait on but the file system
    }
    return true;
}

std::optional<QString> eventNodeNamed(const QString& name, Milliseconds bound) {
    std::optional<QString> found;
    // The result of the wait can be dropped: `found` stays empty exactly when the bound passed.
    pollUntil(
        [&] {
            const QDir inputs(QStringLiteral("/sys/class/input"));
            for (const QString& entry :
                 inputs.entryList({QStringLiteral("event*")}, QDir::Dirs | QDir::System)) {
                QFile nameFile(inputs.filePath(entry + QStringLiteral("/device/name")));
                // A device may vanish between the listing and this open, so an unreadable name is
                // skipped. The kernel ends the name with a newline, hence the trim.
                if (!nameFile.open(QIODevice::ReadOnly) ||
                    QString::fromUtf8(nameFile.readAll().trimmed()) != name)
                    continue;
                const QString node = QStringLiteral("/dev/input/") + entry;
                // The node exists once devtmpfs made it; readable once udev set its mode.
                if (::access(node.toUtf8().constData(), R_OK) == 0) {
                    found = node;
                    return true;
                }
            }
            return false;
        },
        bound);
    return found;
}

namespace {

int openUinput(QString& problem) {
    // O_CLOEXEC keeps processes started by the test from inheriting the descriptor.
    const int fd = ::open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) problem = QStringLiteral("/dev/uinput: ") + QString::fromLocal8Bit(std::strerror(errno));
    return fd;
}

// Creates the device whose capabilities were set on `fd` as a USB device and finds its event node;
// otherwise `problem` says what failed (`kind` names the device there).
void createUinputDevice(int fd, const QString& name, int vendor, int product, const char* kind, QString& node,
                        QString& problem) {
    uinput_setup setup{};
    setup.id.bustype = BUS_USB;
    setup.id.vendor = std::uint16_t(vendor);
    setup.id.product = std::uint16_t(product);
    // The zeroed struct and the size less one keep the name terminated. Names must fit in 79 bytes
    // of UTF-8, since the lookup below compares the whole name.
    std::strncpy(setup.name, name.toUtf8().constData(), UINPUT_MAX_NAME_SIZE - 1);
    // Setup must come before create, and capabilities can't be added afterwards. The || stops at
    // the first failure, so errno belongs to the call that failed.
    if (::ioctl(fd, UI_DEV_SETUP, &setup) < 0 || ::ioctl(fd, UI_DEV_CREATE) < 0) {
        problem =
            QString::fromLatin1(kind) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // The lookup goes by name alone, so the name must differ from those of devices already
    // present. Without a node ok() is false, but the descriptor stays open for the destructor to
    // release.
    if (auto found = eventNodeNamed(name))
        node = *found;
    else
        problem = QStringLiteral("no event node appeared for ") + name;
}

// Writes one event to an open device (none when it is closed); a failed write is kept as the problem.
void writeUinputEvent(int fd, int type, int code, int value, QString& problem) {
    // The time stays zero; the kernel stamps the event itself.
    input_event event{};
    event.type = std::uint16_t(type);
    event.code = std::uint16_t(code);
    event.value = value;
    if (fd >= 0 && ::write(fd, &event, sizeof event) != sizeof event)
        problem = QStringLiteral("uinput write: ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

UinputMouse::UinputMouse(const QString& name, int vendor, int product) {
    fd_ = openUinput(problem_);
    if (fd_ < 0) return;
    ::ioctl(fd_, UI_SET_EVBIT, EV_KEY);
    ::ioctl(fd_, UI_SET_EVBIT, EV_REL);
    ::ioctl(fd_, UI_SET_EVBIT, EV_MSC);
    ::ioctl(fd_, UI_SET_MSCBIT, MSC_SCAN);
    // The input core drops events whose code was not declared, so a new button or axis must be
    // listed here before it is sent.
    for (int code : {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE, BTN_SIDE, BTN_EXTRA})
        ::ioctl(fd_, UI_SET_KEYBIT, code);
    for (int axis : {REL_X, REL_Y, REL_WHEEL, REL_HWHEEL, REL_WHEEL_HI_RES, REL_HWHEEL_HI_RES})
        ::ioctl(fd_, UI_SET_RELBIT, axis);
    createUinputDevice(fd_, name, vendor, product, "uinput mouse", node_, problem_);
}

UinputKeys::UinputKeys(const QString& name, int vendor, int product, const std::vector<int>& keys) {
    fd_ = openUinput(problem_);
    if (fd_ < 0) return;
    ::ioctl(fd_, UI_SET_EVBIT, EV_KEY);
    for (int code : keys)
        ::ioctl(fd_, UI_SET_KEYBIT, code);
    createUinputDevice(fd_, name, vendor, product, "uinput keys", node_, problem_);
}

UinputKeys::~UinputKeys() {
    if (fd_ < 0) return;
    ::ioctl(fd_, UI_DEV_DESTROY);
    ::close(fd_);
}

void UinputKeys::send(int type, int code, int value) {
    writeUinputEvent(fd_, type, code, value, problem_);
}

// Press and release each end in their own SYN_REPORT, so readers see two frames, down and then up.
void UinputKeys::tap(int code) {
    send(EV_KEY, code, 1);
    send(EV_SYN, SYN_REPORT, 0);
    send(EV_KEY, code, 0);
    send(EV_SYN, SYN_REPORT, 0);
}

UinputMouse::~UinputMouse() {
    unplug();
}

void UinputMouse::unplug() {
    if (fd_ < 0) return;
    ::ioctl(fd_, UI_DEV_DESTROY);
    ::close(fd_);
    // Makes a second unplug() and the destructor do nothing, and later sends are skipped. ok()
    // turns false, while node() still gives the old path.
    fd_ = -1;
}

void UinputMouse::send(int type, int code, int value) {
    writeUinputEvent(fd_, type, code, value, problem_);
}

QString kernelHIDState() {
    QString text;
    const QDir hid(QStringLiteral("/sys/bus/hid/devices"));
    for (const QString& entry : hid.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        // canonicalFilePath() is empty for a missing link, so a device without a driver shows
        // nothing after "driver".
        text += entry + QStringLiteral(" at ") + QFileInfo(hid.filePath(entry)).canonicalFilePath() +
                QStringLiteral(" driver ") +
                QFileInfo(hid.filePath(entry + QStringLiteral("/driver"))).canonicalFilePath() +
                QLatin1Char('\n');
        QFile uevent(hid.filePath(entry + QStringLiteral("/uevent")));
        if (uevent.open(QIODevice::ReadOnly)) text += QString::fromUtf8(uevent.readAll());
    }
    QFile inputs(QStringLiteral("/proc/bus/input/devices"));
    if (inputs.open(QIODevice::ReadOnly)) text += QString::fromUtf8(inputs.readAll());
    const int kmsg = ::open("/dev/kmsg", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (kmsg >= 0) {
        char line[1024];
        ssize_t count;
        // Each read of /dev/kmsg gives one log record; being non-blocking, it fails once none is
        // left, which ends the loop.
        while ((count = ::read(kmsg, line, sizeof line - 1)) > 0) {
            const QString entry = QString::fromUtf8(line, count);
            if (entry.contains(QStringLiteral("hid"), Qt::CaseInsensitive) ||
                entry.contains(QStringLiteral("logitech"), Qt::CaseInsensitive))
                text += entry;
        }
        ::close(kmsg);
    }
    return text;
}

// The caller supplies the SYN_REPORT events. A short write counts as failure, and problem() is not
// updated.
bool UinputMouse::sendFrames(const input_event* events, std::size_t count) const {
    const auto size = static_cast<ssize_t>(count * sizeof(input_event));
    return fd_ >= 0 && ::write(fd_, events, std::size_t(size)) == size;
}

void UinputMouse::button(int code, bool down) {
    // The scan code goes before the key in the same frame: BTN_LEFT gives 0x90001, BTN_EXTRA, four
    // codes on, 0x90005.
    send(EV_MSC, MSC_SCAN, 0x90001 + (code - BTN_LEFT));
    send(EV_KEY, code, down ? 1 : 0);
    sync();
}

void UinputMouse::click(int code) {
    button(code, true);
    button(code, false);
}

void UinputMouse::move(int dx, int dy) {
    if (dx) send(EV_REL, REL_X, dx);
    if (dy) send(EV_REL, REL_Y, dy);
    sync();
}

void UinputMouse::wheel(int notches) {
    send(EV_REL, REL_WHEEL, notches);
    // One notch is 120 high-resolution units: wheel(-2) sends -2 and -240.
    send(EV_REL, REL_WHEEL_HI_RES, notches * 120);
    sync();
}

void UinputMouse::hwheel(int notches) {
    send(EV_REL, REL_HWHEEL, notches);
    send(EV_REL, REL_HWHEEL_HI_RES, notches * 120);
    sync();
}

// An event node delivers only what happens after it is opened, so create the reader before
// sending.
EventNodeReader::EventNodeReader(const QString& node) {
    fd_ = ::open(node.toUtf8().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Stamps on the steady clock, so a test can tell when the writer sent what it reads.
    int clock = CLOCK_MONOTONIC;
    if (fd_ >= 0) ::ioctl(fd_, EVIOCSCLOCKID, &clock);
}

EventNodeReader::~EventNodeReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool EventNodeReader::readAvailable() {
    input_event batch[64];
    for (;;) {
        const ssize_t n = ::read(fd_, batch, sizeof batch);
        // An empty queue also ends here, with EAGAIN; only ENODEV means the device was removed.
        if (n < 0) {
            if (errno == ENODEV) gone_ = true;
            return false;
        }
        if (n == 0) return false;
        events_.insert(events_.end(), batch, batch + n / ssize_t(sizeof(input_event)));
    }
}

bool EventNodeReader::readUntil(const std::function<bool(const input_event&)>& matches, Milliseconds bound) {
    if (fd_ < 0) return false;
    const auto deadline = Clock::now() + bound;
    // Events collected by earlier calls are not offered again. That includes the rest of a batch
    // whose first event matched, so use count() for those.
    std::size_t next = events_.size();
    for (;;) {
        readAvailable();
        for (; next < events_.size(); ++next)
            if (matches(events_[next])) return true;
        if (gone_ || Clock::now() >= deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Capped at 20 ms so the Qt event loop keeps running during a long wait.
        pollfd waiting{fd_, POLLIN, 0};
        ::poll(&waiting, 1, std::min(millisecondsLeft(deadline), 20));
    }
}

void EventNodeReader::settle(Milliseconds period) {
    // Nothing matches, so this collects for the whole period unless the node is gone or was never
    // opened.
    readUntil([](const input_event&) { return false; }, period);
}

int EventNodeReader::count(int type, int code, int value) const {
    int n = 0;
    for (const input_event& e : events_)
        if (e.type == type && e.code == code && e.value == value) ++n;
    return n;
}

bool EventNodeReader::keyDown(int code) const {
    unsigned char keys[KEY_MAX / 8 + 1] = {};
    if (fd_ < 0 || ::ioctl(fd_, EVIOCGKEY(sizeof keys), keys) < 0) return false;
    // One bit per key: KEY_C, 46, is bit 6 of byte 5. This asks the kernel, so it does not depend
    // on events read so far.
    return keys[code / 8] & (1u << (code % 8));
}

LibinputView::LibinputView(const QString& node) {
    // Merged so that problem() can also quote the tool's error output.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Line-buffered, so each event is read as libinput prints it.
    QStringList arguments{QStringLiteral("-oL"), QStringLiteral("libinput"), QStringLiteral("debug-events"),
                          // Keys are shown as "***" without it.
                          QStringLiteral("--show-keycodes"), QStringLiteral("--device"), node};
    process_.start(QStringLiteral("stdbuf"), arguments);
    // Waiting for DEVICE_ADDED matters: libinput does not report events sent before it opened the
    // node.
    ready_ =
        process_.waitForStarted(5000) && waitForLines(QStringLiteral("DEVICE_ADDED"), 1, Milliseconds(10000));
}

LibinputView::~LibinputView() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

QString LibinputView::problem() const {
    return QStringLiteral("libinput debug-events did not open the node: ") + process_.errorString() +
           QStringLiteral("; said: ") + lines_.join(QLatin1Char('\n'));
}

void LibinputView::readAvailable() {
    partial_ += QString::fromUtf8(process_.readAll());
    // Only complete lines move on: "A\nB\nC" adds A and B and keeps C until its newline arrives.
    const qsizetype end = partial_.lastIndexOf(QLatin1Char('\n'));
    if (end < 0) return;
    lines_ += partial_.left(end).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    partial_.remove(0, end + 1);
}

bool LibinputView::waitForLines(const QString& text, int count, Milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    for (;;) {
        readAvailable();
        // Counts all lines since the start, not just new ones: to await a second click, ask for
        // the total of both.
        if (countLines(text) >= count) return true;
        if (Clock::now() >= deadline || process_.state() == QProcess::NotRunning) return false;
        process_.waitForReadyRead(std::min(millisecondsLeft(deadline), 100));
    }
}

int LibinputView::countLines(const QString& text) const {
    int n = 0;
    for (const QString& line : lines_)
        if (line.contains(text)) ++n;
    return n;
}

} // namespace velmora::testing
