#include "platform/sim/SimHIDPPNode.h"

#include <algorithm>
#include <utility>

namespace velmora {

// One reader of a simulated node.
class SimHIDPPTransport final : public HIDPPTransport {
public:
    explicit SimHIDPPTransport(std::shared_ptr<SimHIDPPNode> node) : node_(std::move(node)) {}
    ~SimHIDPPTransport() override { node_->detachReader(this); }

    void activate(InputHandler input, CancelHandler cancelled) override {
        {
            std::lock_guard lock(mutex_);
            input_ = std::move(input);
            cancelled_ = std::move(cancelled);
        }
        node_->attachReader(this);
    }
    std::int32_t writeReport(const std::uint8_t* bytes, std::size_t length) override {
        if (isCancelled()) return -1;
        return node_->write(SimHIDPPNode::Bytes(bytes, bytes + length));
    }
    void cancel() override {
        {
            std::lock_guard lock(mutex_);
            if (cancelRequested_) return;
            cancelRequested_ = true;
        }
        node_->cancelReader(this);
    }

    void receive(std::uint8_t reportID, const SimHIDPPNode::Bytes& report) {
        InputHandler input;
        {
            std::lock_guard lock(mutex_);
            if (cancelRequested_) return;
            input = input_;
        }
        if (input) input(reportID, report.data(), report.size());
    }
    void finishCancel() {
        CancelHandler cancelled;
        {
            std::lock_guard lock(mutex_);
            cancelled.swap(cancelled_);
            input_ = nullptr;
        }
        if (cancelled) cancelled();
    }
    bool isCancelled() const {
        std::lock_guard lock(mutex_);
        return cancelRequested_;
    }

private:
    std::shared_ptr<SimHIDPPNode> node_;
    mutable std::mutex mutex_;
    InputHandler input_;
    CancelHandler cancelled_;
    bool cancelRequested_ = false;
};

SimHIDPPNode::SimHIDPPNode(Kind kind, HIDPPNodeInfo info) : kind_(kind), info_(std::move(info)) {}

std::shared_ptr<SimHIDPPNode> SimHIDPPNode::makeReceiver(HIDPPNodeInfo info) {
    return std::shared_ptr<SimHIDPPNode>(new SimHIDPPNode(Kind::receiver, std::move(info)));
}

std::shared_ptr<SimHIDPPNode> SimHIDPPNode::makeWiredDevice(HIDPPNodeInfo info,
                                                            std::shared_ptr<SimHIDPPDevice> device) {
    auto node = std::shared_ptr<SimHIDPPNode>(new SimHIDPPNode(Kind::wiredDevice, std::move(info)));
    node->devices_[0xFF] = std::move(device);
    return node;
}

void SimHIDPPNode::pair(std::uint8_t slot, std::shared_ptr<SimHIDPPDevice> device) {
    std::lock_guard lock(mutex_);
    if (slot >= 1 && slot <= 6) devices_[slot] = std::move(device);
}

void SimHIDPPNode::unpair(std::uint8_t slot) {
    std::lock_guard lock(mutex_);
    devices_.erase(slot);
}

std::shared_ptr<SimHIDPPDevice> SimHIDPPNode::device(std::uint8_t deviceIndex) const {
    std::lock_guard lock(mutex_);
    auto it = devices_.find(deviceIndex);
    return it == devices_.end() ? nullptr : it->second;
}

void SimHIDPPNode::setReceiverRegister(std::uint8_t address, Bytes value) {
    std::lock_guard lock(mutex_);
    receiverRegisters_[address] = std::move(value);
}

void SimHIDPPNode::loseNextReplies(int count) {
    std::lock_guard lock(mutex_);
    loseCount_ = count;
}

void SimHIDPPNode::holdNextReplies(int count) {
    std::lock_guard lock(mutex_);
    holdCount_ = count;
}

void SimHIDPPNode::releaseHeldReplies() {
    std::deque<Bytes> held;
    {
        std::lock_guard lock(mutex_);
        held.swap(held_);
    }
    for (const Bytes& reply : held)
        deliver(reply);
}

void SimHIDPPNode::releaseHeldBeforeNextReply() {
    std::lock_guard lock(mutex_);
    releaseHeldOnNextWrite_ = true;
}

void SimHIDPPNode::setRefuseWrites(bool refuse) {
    std::lock_guard lock(mutex_);
    refuseWrites_ = refuse;
}

void SimHIDPPNode::setHoldCancellations(bool hold) {
    std::lock_guard lock(mutex_);
    holdCancellations_ = hold;
}

void SimHIDPPNode::completeCancellations() {
    std::vector<SimHIDPPTransport*> pending;
    {
        std::lock_guard lock(mutex_);
        pending.swap(pendingCancels_);
    }
    for (SimHIDPPTransport* reader : pending)
        reader->finishCancel();
}

void SimHIDPPNode::inject(const Bytes& report) {
    deliver(report);
}

void SimHIDPPNode::injectWithoutReportID(std::uint8_t reportID, const Bytes& bytes) {
    deliver(bytes, reportID);
}

void SimHIDPPNode::announceConnection(std::uint8_t slot, bool established) {
    inject({0x10, slot, 0x41, 0x04, static_cast<std::uint8_t>(established ? 0x00 : 0x40), 0x00, 0x00});
}

std::vector<SimHIDPPNode::Bytes> SimHIDPPNode::writtenReports() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void SimHIDPPNode::clearWrittenReports() {
    std::lock_guard lock(mutex_);
    written_.clear();
}

int SimHIDPPNode::openCount() const {
    std::lock_guard lock(mutex_);
    return openCount_;
}

int SimHIDPPNode::cancelCount() const {
    std::lock_guard lock(mutex_);
    return cancelCount_;
}

int SimHIDPPNode::activeReaders() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(readers_.begin(), readers_.end(),
                                          [](SimHIDPPTransport* reader) { return !reader->isCancelled(); }));
}

std::unique_ptr<HIDPPTransport> SimHIDPPNode::open() {
    {
        std::lock_guard lock(mutex_);
        ++openCount_;
    }
    return std::make_unique<SimHIDPPTransport>(shared_from_this());
}

std::int32_t SimHIDPPNode::write(const Bytes& request) {
    std::optional<Bytes> reply;
    bool releaseHeld = false;
    {
        std::lock_guard lock(mutex_);
        if (refuseWrites_ || request.empty()) return -1;
        written_.push_back(request);
        releaseHeld = std::exchange(releaseHeldOnNextWrite_, false);
    }
    if (releaseHeld) releaseHeldReplies();
    reply = answer(request);
    if (reply) {
        std::lock_guard lock(mutex_);
        if (loseCount_ > 0) {
            --loseCount_;
            reply.reset();
        } else if (holdCount_ > 0) {
            --holdCount_;
            held_.push_back(*reply);
            reply.reset();
        }
    }
    if (reply) deliver(*reply);
    return static_cast<std::int32_t>(request.size());
}

std::optional<SimHIDPPNode::Bytes> SimHIDPPNode::answer(const Bytes& request) {
    if (request.size() < 7 || (request[0] != 0x10 && request[0] != 0x11)) return std::nullopt;
    if (kind_ == Kind::receiver && request[1] == 0xFF) return answerReceiver(request);
    auto target = device(request[1]);
    if (target) return target->answer(request);
    if (kind_ == Kind::receiver) {
        // The receiver answers for an empty slot: unknown device.
        return Bytes{0x10, request[1], 0x8F, request[2], request[3], 0x08, 0x00};
    }
    return std::nullopt;
}

std::optional<SimHIDPPNode::Bytes> SimHIDPPNode::answerReceiver(const Bytes& request) {
    std::lock_guard lock(mutex_);
    const std::uint8_t subID = request[2];
    const std::uint8_t address = request[3];
    auto error = [&](std::uint8_t code) { return Bytes{0x10, 0xFF, 0x8F, subID, address, code, 0x00}; };
    if (subID == 0x80) {
        receiverRegisters_[address] = Bytes(request.begin() + 4, request.begin() + 7);
        return Bytes{0x10, 0xFF, 0x80, address, 0x00, 0x00, 0x00};
    }
    if (subID == 0x81 || subID == 0x83) {
        auto it = receiverRegisters_.find(address);
        if (it == receiverRegisters_.end()) return error(0x02);
        Bytes reply(subID == 0x83 ? 20 : 7, 0);
        reply[0] = subID == 0x83 ? 0x11 : 0x10;
        reply[1] = 0xFF;
        reply[2] = subID;
        reply[3] = address;
        std::copy_n(it->second.begin(), std::min(it->second.size(), reply.size() - 4), reply.begin() + 4);
        return reply;
    }
    return error(0x01);
}

void SimHIDPPNode::deliver(const Bytes& report, std::optional<std::uint8_t> reportID) {
    std::vector<SimHIDPPTransport*> readers;
    {
        std::lock_guard lock(mutex_);
        readers = readers_;
    }
    const std::uint8_t id = reportID.value_or(report.empty() ? 0 : report[0]);
    for (SimHIDPPTransport* reader : readers)
        reader->receive(id, report);
}

void SimHIDPPNode::attachReader(SimHIDPPTransport* reader) {
    std::lock_guard lock(mutex_);
    readers_.push_back(reader);
}

void SimHIDPPNode::cancelReader(SimHIDPPTransport* reader) {
    bool hold = false;
    {
        std::lock_guard lock(mutex_);
        ++cancelCount_;
        hold = holdCancellations_;
        if (hold) pendingCancels_.push_back(reader);
    }
    if (!hold) reader->finishCancel();
}

void SimHIDPPNode::detachReader(SimHIDPPTransport* reader) {
    std::lock_guard lock(mutex_);
    std::erase(readers_, reader);
    std::erase(pendingCancels_, reader);
}

void SimHIDPPNodeDirectory::attach(std::shared_ptr<SimHIDPPNode> node) {
    std::function<void()> hotplug;
    {
        std::lock_guard lock(mutex_);
        nodes_.push_back(std::move(node));
        hotplug = hotplug_;
    }
    if (hotplug) hotplug();
}

void SimHIDPPNodeDirectory::detach(const QString& path) {
    std::function<void()> hotplug;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(nodes_, [&](const auto& node) { return node->info().path == path; });
        hotplug = hotplug_;
    }
    if (hotplug) hotplug();
}

std::shared_ptr<SimHIDPPNode> SimHIDPPNodeDirectory::node(const QString& path) const {
    std::lock_guard lock(mutex_);
    for (const auto& node : nodes_) {
        if (node->info().path == path) return node;
    }
    return nullptr;
}

std::vector<HIDPPNodeInfo> SimHIDPPNodeDirectory::nodes(int vendorID, int productID) {
    std::lock_guard lock(mutex_);
    std::vector<HIDPPNodeInfo> found;
    for (const auto& node : nodes_) {
        const HIDPPNodeInfo& info = node->info();
        if (vendorID > 0 && info.vendorID != vendorID) continue;
        if (productID > 0 && info.productID != productID) continue;
        found.push_back(info);
    }
    return found;
}

std::unique_ptr<HIDPPTransport> SimHIDPPNodeDirectory::open(const QString& path) {
    auto found = node(path);
    return found ? found->open() : nullptr;
}

void SimHIDPPNodeDirectory::setHotplugHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    hotplug_ = std::move(handler);
}

} // namespace velmora
