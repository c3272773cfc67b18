#include "platform/linux/EvdevSpecialKeys.h"

#include "core/AppLog.h"
#include "core_kit/MainThread.h"
#include "platform/DeviceFiles.h"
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
#include <map>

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
    SpecialKeyDevice(EvdevSpecialKeyNode node, std::uint64_t registryID, DeviceFiles& files)
        : node_(std::move(node)), registryID_(registryID), files_(files) {}

    const EvdevSpecialKeyNode& node() const { return node_; }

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
    DeviceFiles& files_;
};

// Reads one node on the main thread; only key presses and releases of special keys come out. A node
// that goes away (unplugged) is closed at once, quietly: its removal is news, not a fault.
class SpecialKeyQueue final : public HIDInputQueue {
public:
    SpecialKeyQueue(DeviceFiles& files, int fd, std::function<void(const HIDValue&)> onValue,
                    EvdevSpecialKeyNode node)
        : files_(files), fd_(fd), onValue_(std::move(onValue)), node_(std::move(node)),
          notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
    }
    ~SpecialKeyQueue() override {
        notifier_.reset();
        if (fd_ >= 0) files_.close(fd_);
    }
    void addElement(const HIDElement&) override {}
    void removeElement(const HIDElement&) override {}

private:
    // From the notifier's own signal: it is switched off now and deleted once that signal is over.
    void closeNode() {
        notifier_->setEnabled(false);
        notifier_.release()->deleteLater();
        files_.close(fd_);
        fd_ = -1;
    }

    void drain() {
        const std::weak_ptr<bool> alive = alive_;
        input_event events[32];
        while (fd_ >= 0) {
            const long got = files_.read(fd_, events, sizeof events);
            if (got == -EINTR) continue;
            if (got == -EAGAIN) return;
            if (got == 0 || got == -ENODEV) {
                logInfo(QStringLiteral("special_key_node_closed node=%1 name=%2 reason=unplugged")
                            .arg(QString::fromStdString(node_.devnode), node_.name));
                closeNode();
                return;
            }
            if (got < 0) {
                logWarning(QStringLiteral("[SpecialKeys] %1 (%2) stopped: %3")
                               .arg(QString::fromStdString(node_.devnode), node_.name,
                                    QString::fromLocal8Bit(std::strerror(int(-got)))));
                closeNode();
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
                if (alive.expired()) return; // the value's handler closed this queue
            }
        }
    }

    DeviceFiles& files_;
    int fd_;
    std::function<void(const HIDValue&)> onValue_;
    EvdevSpecialKeyNode node_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

std::unique_ptr<HIDInputQueue> SpecialKeyDevice::openQueue(const std::vector<HIDElement>&,
                                                           std::function<void(const HIDValue&)> onValue) {
    const int fd = files_.open(node_.devnode, DeviceFiles::Mode::readOnly);
    if (fd < 0) {
        logWarning(QStringLiteral("[SpecialKeys] cannot read %1 (%2): %3")
                       .arg(QString::fromStdString(node_.devnode), node_.name,
                            QString::fromLocal8Bit(std::strerror(-fd))));
        return nullptr;
    }
    logInfo(QStringLiteral("special_key_node_read node=%1 name=%2")
                .arg(QString::fromStdString(node_.devnode), node_.name));
    return std::make_unique<SpecialKeyQueue>(files_, fd, std::move(onValue), node_);
}

std::atomic<std::uint64_t> specialKeyNextRegistryID{0x5350000000ULL}; // apart from the mice's ids

// The road's session and the special-key devices side by side. With a hot-plug watch, the special-key
// nodes are looked up again (on the main thread) each time an input node comes or goes.
class SpecialKeyCombinedSession final : public HIDManagerSession {
public:
    SpecialKeyCombinedSession(std::unique_ptr<HIDManagerSession> mice, bool specialKeys, DeviceFiles& files,
                              EvdevMouseDirectory* hotplug, QString sysfsRoot,
                              HIDManager::Callbacks callbacks)
        : mice_(std::move(mice)), files_(files), hotplug_(specialKeys ? hotplug : nullptr),
          sysfsRoot_(std::move(sysfsRoot)), callbacks_(std::move(callbacks)) {
        if (!specialKeys) return;
        // Present now: listed at once, reported after open() returned, as every session reports.
        refresh(/*report=*/false);
        if (hotplug_)
            hotplugToken_ = hotplug_->addHotplugHandler([alive = std::weak_ptr<bool>(alive_), this] {
                postToMain([alive, this] {
                    if (!alive.expired()) refresh(/*report=*/true);
                });
            });
        QTimer::singleShot(0, [alive = std::weak_ptr<bool>(alive_), this, devices = devicesInOrder()] {
            for (const auto& device : devices) {
                if (alive.expired() || !callbacks_.matched) return;
                if (isListed(device)) callbacks_.matched(device);
            }
        });
    }
    ~SpecialKeyCombinedSession() override {
        alive_.reset();
        if (hotplug_) hotplug_->removeHotplugHandler(hotplugToken_);
    }

    std::vector<HIDDevicePtr> devices() const override {
        std::vector<HIDDevicePtr> all = mice_ ? mice_->devices() : std::vector<HIDDevicePtr>{};
        const auto specialKeys = devicesInOrder();
        all.insert(all.end(), specialKeys.begin(), specialKeys.end());
        return all;
    }

private:
    std::vector<HIDDevicePtr> devicesInOrder() const {
        std::vector<HIDDevicePtr> out;
        for (const auto& [devnode, device] : specialKeys_)
            out.push_back(device);
        return out;
    }
    bool isListed(const HIDDevicePtr& device) const {
        return std::any_of(specialKeys_.begin(), specialKeys_.end(),
                           [&](const auto& entry) { return entry.second == device; });
    }

    // Gone or changed nodes are reported removed, new ones matched. A callback may end the session.
    void refresh(bool report) {
        const std::weak_ptr<bool> alive = alive_;
        std::map<std::string, EvdevSpecialKeyNode> present;
        for (auto& node : findSpecialKeyNodes(sysfsRoot_))
            present.emplace(node.devnode, std::move(node));
        for (auto it = specialKeys_.begin(); it != specialKeys_.end();) {
            const auto found = present.find(it->first);
            if (found != present.end() && found->second == it->second->node()) {
                ++it;
                continue;
            }
            const HIDDevicePtr device = it->second;
            it = specialKeys_.erase(it);
            logInfo(QStringLiteral("special_key_node_removed node=%1 name=%2")
                        .arg(QString::fromStdString(static_cast<SpecialKeyDevice&>(*device).node().devnode),
                             static_cast<SpecialKeyDevice&>(*device).node().name));
            if (report && callbacks_.removed) callbacks_.removed(device);
            if (alive.expired()) return;
        }
        for (auto& [devnode, node] : present) {
            if (specialKeys_.contains(devnode)) continue;
            auto device = std::make_shared<SpecialKeyDevice>(node, specialKeyNextRegistryID++, files_);
            specialKeys_[devnode] = device;
            if (report && callbacks_.matched) callbacks_.matched(device);
            if (alive.expired()) return;
        }
    }

    std::unique_ptr<HIDManagerSession> mice_;
    DeviceFiles& files_;
    EvdevMouseDirectory* hotplug_;
    QString sysfsRoot_;
    HIDManager::Callbacks callbacks_;
    std::map<std::string, std::shared_ptr<SpecialKeyDevice>> specialKeys_;
    int hotplugToken_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace

std::vector<EvdevSpecialKeyNode> findSpecialKeyNodes(const QString& sysfsRoot) {
    std::vector<EvdevSpecialKeyNode> nodes;
    const QDir classDir(sysfsRoot + QStringLiteral("/class/input"));
    // The prefix is checked here: a name filter would compile a regular expression (and pull the
    // PCRE library's pages in) at every start.
    for (const QString& entry : classDir.entryList(QDir::Dirs | QDir::System)) {
        if (!entry.startsWith(QLatin1String("event"))) continue;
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

SpecialKeyHIDManager::SpecialKeyHIDManager(std::unique_ptr<HIDManager> mice, DeviceFiles& files,
                                           EvdevMouseDirectory* hotplug, QString sysfsRoot)
    : mice_(std::move(mice)), files_(files), hotplug_(hotplug), sysfsRoot_(std::move(sysfsRoot)) {}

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
    return std::make_unique<SpecialKeyCombinedSession>(std::move(mice), consumer, files_, hotplug_,
                                                       sysfsRoot_, std::move(callbacks));
}

} // namespace velmora
