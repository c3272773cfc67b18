#include "platform/linux/EvdevSpecialKeys.h"

#include "core/AppLog.h"
#include "platform/linux/EvdevMouseDirectory.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace velmora {

template <std::size_t N> std::bitset<N> sysfsBitmap(const QString& text) {
    std::bitset<N> bits;
    const QStringList words = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    constexpr std::size_t wordBits = sizeof(long) * 8;
    for (qsizetype i = 0; i < words.size(); ++i) {
        bool ok = false;
        const qulonglong word = words[words.size() - 1 - i].toULongLong(&ok, 16);
        if (!ok) return {};
        for (std::size_t bit = 0; bit < wordBits; ++bit) {
            const std::size_t index = std::size_t(i) * wordBits + bit;
            if (index >= N) break;
            if (word & (1ULL << bit)) bits.set(index);
        }
    }
    return bits;
}
template std::bitset<0x20> sysfsBitmap<0x20>(const QString&);
template std::bitset<0x300> sysfsBitmap<0x300>(const QString&);
template std::bitset<0x40> sysfsBitmap<0x40>(const QString&);

namespace {

QString specialKeySysfsText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// A special-key node seen as a consumer-control HID device.
class SpecialKeyDevice final : public HIDDevice {
public:
    SpecialKeyDevice(EvdevSpecialKeyNode node, std::uint64_t registryID)
        : node_(std::move(node)), registryID_(registryID) {}

    QVariant property(const QString& key) const override {
        if (key == QLatin1String("VendorID")) return node_.vendorID;
        if (key == QLatin1String("ProductID")) return node_.productID;
        if (key == QLatin1String("Product")) return node_.name;
        if (key == QLatin1String("PrimaryUsagePage")) return int(hid::consumerPage);
        if (key == QLatin1String("PrimaryUsage")) return 1;
        if (key == QLatin1String("DeviceUsagePairs"))
            return QVariantList{QVariantMap{{QStringLiteral("DeviceUsagePage"), int(hid::consumerPage)},
                                            {QStringLiteral("DeviceUsage"), 1}}};
        return {};
    }
    std::optional<std::vector<HIDElement>> copyElements() const override {
        std::vector<HIDElement> elements;
        for (std::uint16_t code = 0; code < 0x300; ++code)
            if (const auto usage = consumerUsageForKeyCode(code))
                elements.push_back({hid::consumerPage, *usage, HIDElementType::inputButton, false, code});
        return elements;
    }
    std::optional<std::int64_t> readValue(const HIDElement&) const override { return std::nullopt; }
    std::optional<std::uint64_t> registryID() const override { return registryID_; }
    std::optional<std::uint64_t> usbHostRegistryID() const override { return std::nullopt; }
    std::unique_ptr<HIDInputQueue> openQueue(const std::vector<HIDElement>& elements,
                                             std::function<void(const HIDValue&)> onValue) override;

private:
    EvdevSpecialKeyNode node_;
    std::uint64_t registryID_;
};

// Reads one node on the main thread; only key presses and releases of special keys come out.
class SpecialKeyQueue final : public HIDInputQueue {
public:
    SpecialKeyQueue(int fd, std::function<void(const HIDValue&)> onValue, QString name)
        : fd_(fd), onValue_(std::move(onValue)), name_(std::move(name)),
          notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    ~SpecialKeyQueue() override {
        notifier_.reset();
        ::close(fd_);
    }
    void addElement(const HIDElement&) override {}
    void removeElement(const HIDElement&) override {}

private:
    void drain() {
        input_event events[32];
        for (;;) {
            const ssize_t got = ::read(fd_, events, sizeof events);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                if (got == 0 || errno != EAGAIN) {
                    // Unplugged or unreadable: stop listening, once.
                    logWarning(QStringLiteral("[SpecialKeys] %1 stopped: %2")
                                   .arg(name_, QString::fromLocal8Bit(std::strerror(errno))));
                    notifier_->setEnabled(false);
                }
                return;
            }
            const std::size_t count = std::size_t(got) / sizeof(input_event);
            for (std::size_t i = 0; i < count; ++i) {
                const input_event& event = events[i];
                if (event.type != EV_KEY || event.value > 1 || !isSpecialKeyCode(event.code)) continue;
                const auto usage = consumerUsageForKeyCode(event.code);
                if (!usage) continue;
                HIDValue value;
                value.element = {hid::consumerPage, *usage, HIDElementType::inputButton, false, event.code};
                value.integerValue = event.value;
                value.timestamp = double(event.input_event_sec) + double(event.input_event_usec) / 1e6;
                onValue_(value);
            }
        }
    }

    int fd_;
    std::function<void(const HIDValue&)> onValue_;
    QString name_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

std::unique_ptr<HIDInputQueue> SpecialKeyDevice::openQueue(const std::vector<HIDElement>&,
                                                           std::function<void(const HIDValue&)> onValue) {
    const int fd = ::open(node_.devnode.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        logWarning(QStringLiteral("[SpecialKeys] cannot read %1 (%2): %3")
                       .arg(QString::fromStdString(node_.devnode), node_.name,
                            QString::fromLocal8Bit(std::strerror(errno))));
        return nullptr;
    }
    logInfo(QStringLiteral("special_key_node_read node=%1 name=%2")
                .arg(QString::fromStdString(node_.devnode), node_.name));
    return std::make_unique<SpecialKeyQueue>(fd, std::move(onValue), node_.name);
}

std::atomic<std::uint64_t> specialKeyNextRegistryID{0x5350000000ULL}; // apart from the mice's ids

// The road's session and the special-key devices side by side.
class SpecialKeyCombinedSession final : public HIDManagerSession {
public:
    SpecialKeyCombinedSession(std::unique_ptr<HIDManagerSession> mice, std::vector<HIDDevicePtr> specialKeys,
                              HIDManager::Callbacks callbacks)
        : mice_(std::move(mice)), specialKeys_(std::move(specialKeys)) {
        // After open() returned, on the main thread, as every session reports.
        QTimer::singleShot(0, [alive = std::weak_ptr<bool>(alive_), devices = specialKeys_,
                               matched = std::move(callbacks.matched)] {
            for (const auto& device : devices) {
                if (alive.expired() || !matched) return;
                matched(device);
            }
        });
    }
    std::vector<HIDDevicePtr> devices() const override {
        std::vector<HIDDevicePtr> all = mice_ ? mice_->devices() : std::vector<HIDDevicePtr>{};
        all.insert(all.end(), specialKeys_.begin(), specialKeys_.end());
        return all;
    }

private:
    std::unique_ptr<HIDManagerSession> mice_;
    std::vector<HIDDevicePtr> specialKeys_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace

std::vector<EvdevSpecialKeyNode> findSpecialKeyNodes(const QString& sysfsRoot) {
    std::vector<EvdevSpecialKeyNode> nodes;
    const QDir classDir(sysfsRoot + QStringLiteral("/class/input"));
    for (const QString& entry : classDir.entryList({QStringLiteral("event*")}, QDir::Dirs | QDir::System)) {
        const QString device = classDir.filePath(entry) + QStringLiteral("/device");
        EvdevCapabilities caps;
        caps.eventTypes = sysfsBitmap<0x20>(specialKeySysfsText(device + QStringLiteral("/capabilities/ev")));
        caps.keys = sysfsBitmap<0x300>(specialKeySysfsText(device + QStringLiteral("/capabilities/key")));
        caps.absoluteAxes =
            sysfsBitmap<0x40>(specialKeySysfsText(device + QStringLiteral("/capabilities/abs")));
        if (!isSpecialKeyNode(caps)) continue;
        EvdevSpecialKeyNode node;
        node.devnode = (QStringLiteral("/dev/input/") + entry).toStdString();
        node.name = specialKeySysfsText(device + QStringLiteral("/name"));
        node.vendorID = specialKeySysfsText(device + QStringLiteral("/id/vendor")).toInt(nullptr, 16);
        node.productID = specialKeySysfsText(device + QStringLiteral("/id/product")).toInt(nullptr, 16);
        if (isOwnVirtualDevice(node.name, node.vendorID)) continue; // our own keyboard
        nodes.push_back(std::move(node));
    }
    return nodes;
}

SpecialKeyHIDManager::SpecialKeyHIDManager(std::unique_ptr<HIDManager> mice, QString sysfsRoot)
    : mice_(std::move(mice)), sysfsRoot_(std::move(sysfsRoot)) {}

SpecialKeyHIDManager::~SpecialKeyHIDManager() = default;

std::unique_ptr<HIDManagerSession> SpecialKeyHIDManager::open(const std::vector<HIDDeviceMatching>& matching,
                                                              Callbacks callbacks, int* returnCode) {
    std::unique_ptr<HIDManagerSession> mice;
    if (mice_) {
        mice = mice_->open(matching, callbacks, returnCode);
        if (!mice) return nullptr;
    } else if (returnCode) {
        *returnCode = 0;
    }
    const bool consumer = std::any_of(matching.begin(), matching.end(), [](const HIDDeviceMatching& m) {
        return m.usagePage == kConsumerControlMatching.usagePage && m.usage == kConsumerControlMatching.usage;
    });
    std::vector<HIDDevicePtr> specialKeys;
    if (consumer)
        for (auto& node : findSpecialKeyNodes(sysfsRoot_))
            specialKeys.push_back(
                std::make_shared<SpecialKeyDevice>(std::move(node), specialKeyNextRegistryID++));
    return std::make_unique<SpecialKeyCombinedSession>(std::move(mice), std::move(specialKeys),
                                                       std::move(callbacks));
}

} // namespace velmora
