/*
 * Simulates HID++ nodes, the transports opened on them and the directory that lists them. A write
 * runs to its end on the caller's thread: the node records it, gets an answer from the receiver
 * registers or the addressed device, and passes that to its readers before write() returns, unless
 * the reply is set to be lost or held. A transport becomes a reader in activate(), not in open().
 * Handlers are called with no node, transport or directory mutex held, so they may call back into
 * these objects.
 */
#include "platform/sim/SimHIDPPNode.h"

#include <algorithm>
#include <utility>

namespace velmora {

// One reader of a simulated node.
class SimHIDPPTransport final : public HIDPPTransport {
public:
    // Shares ownership of the node, so a transport keeps working after the directory has dropped
    // the node.
    explicit SimHIDPPTransport(std::shared_ptr<SimHIDPPNode> node) : node_(std::move(node)) {}
    ~SimHIDPPTransport() override { node_->detachReader(this); }

    void activate(InputHandler input, CancelHandler cancelled) override {
        {
            // The handlers are stored before the node learns of this reader, so the first report
            // finds them. The lock ends before the call into the node: activeReaders() takes the
            // node's mutex and then this one, and the opposite order here could deadlock.
            std::lock_guard lock(mutex_);
            input_ = std::move(input);
            cancelled_ = std::move(cancelled);
        }
        node_->attachReader(this);
    }
    std::int32_t writeReport(const std::uint8_t* bytes, std::size_t length) override {
        if (isCancelled()) return -1;
        return node_->write(bytes, length);
    }
    void cancel() override {
        {
            std::lock_guard lock(mutex_);
            // A second cancel() stops here, so the node counts one cancellation per transport.
            if (cancelRequested_) return;
            cancelRequested_ = true;
        }
        node_->cancelReader(this);
    }

    void receive(std::uint8_t reportID, const SimHIDPPFrame& report) {
        InputHandler input;
        {
            std::lock_guard lock(mutex_);
            if (cancelRequested_) return;
            // Calls a copy without the lock, so the handler may write or cancel on this transport.
            // If it cancels, finishCancel() clears input_ while the copy that is running stays
            // intact.
            input = input_;
        }
        if (input) input(reportID, report.bytes.data(), report.size);
    }
    void finishCancel() {
        CancelHandler cancelled;
        {
            std::lock_guard lock(mutex_);
            // The swap empties the member, so the handler runs at most once for an activation. It
            // is called last, after input_ has let go of what it captured.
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
    // A wired device answers at index 0xFF, the index that on a receiver node means the receiver
    // itself.
    node->devices_[0xFF] = std::move(device);
    return node;
}

void SimHIDPPNode::pair(std::uint8_t slot, std::shared_ptr<SimHIDPPDevice> device) {
    std::lock_guard lock(mutex_);
    // Slots outside 1 to 6 are ignored. No connection report is sent; announceConnection() does
    // that separately and leaves devices_ alone.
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

void SimHIDPPNode::setPairingInformation(std::uint8_t page, Bytes value) {
    setReceiverPagedRegister(0xB5, page, std::move(value));
}

void SimHIDPPNode::loseNextReplies(int count) {
    std::lock_guard lock(mutex_);
    // Sets the count, not adds to it. Losing comes before holding in write(): with one of each,
    // the first reply is dropped, the second held and the third delivered.
    loseCount_ = count;
}

void SimHIDPPNode::holdNextReplies(int count) {
    std::lock_guard lock(mutex_);
    holdCount_ = count;
}

void SimHIDPPNode::releaseHeldReplies() {
    std::deque<SimHIDPPFrame> held;
    {
        std::lock_guard lock(mutex_);
        // Taking the queue out first lets deliver() lock mutex_ itself. Replies held while this
        // runs wait for the next release. The order stays first in, first out.
        held.swap(held_);
    }
    for (const SimHIDPPFrame& reply : held)
        deliver(reply);
}

void SimHIDPPNode::releaseHeldBeforeNextReply() {
    std::lock_guard lock(mutex_);
    // Used up by the next accepted write, which sends the held replies ahead of its own, so the
    // writer sees late answers to older requests first. A refused write leaves it set.
    releaseHeldOnNextWrite_ = true;
}

void SimHIDPPNode::setRefuseWrites(bool refuse) {
    std::lock_guard lock(mutex_);
    refuseWrites_ = refuse;
}

void SimHIDPPNode::setHoldCancellations(bool hold) {
    std::lock_guard lock(mutex_);
    // Turning this off does not finish cancellations already held; completeCancellations() does.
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
    // Goes straight to the readers, so the lose and hold counts do not apply.
    deliver(SimHIDPPFrame::from(report.data(), report.size()));
}

void SimHIDPPNode::setRecording(bool recording) {
    std::lock_guard lock(mutex_);
    recording_ = recording;
}

void SimHIDPPNode::injectWithoutReportID(std::uint8_t reportID, const Bytes& bytes) {
    // The ID travels beside the bytes here, while other reports carry it as their first byte.
    deliver(SimHIDPPFrame::from(bytes.data(), bytes.size()), reportID);
}

void SimHIDPPNode::announceConnection(std::uint8_t slot, bool established) {
    // The bit 0x40 in the fifth byte says the link is down: slot 2 without a link gives 10 02 41
    // 04 40 00 00.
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
    // A cancelled reader stays in readers_ until its transport is destroyed, so it has to be
    // filtered out here.
    return static_cast<int>(std::count_if(readers_.begin(), readers_.end(),
                                          [](SimHIDPPTransport* reader) { return !reader->isCancelled(); }));
}

std::unique_ptr<HIDPPTransport> SimHIDPPNode::open() {
    {
        std::lock_guard lock(mutex_);
        ++openCount_;
    }
    // shared_from_this() needs a node owned by a shared pointer, which both factories provide.
    return std::make_unique<SimHIDPPTransport>(shared_from_this());
}

std::int32_t SimHIDPPNode::write(const std::uint8_t* bytes, std::size_t length) {
    const SimHIDPPFrame request = SimHIDPPFrame::from(bytes, length);
    bool releaseHeld = false;
    {
        std::lock_guard lock(mutex_);
        if (refuseWrites_ || length == 0) return -1;
        // Keeps the full length, while the request that gets answered is cut at 64 bytes.
        if (recording_) written_.emplace_back(bytes, bytes + length);
        releaseHeld = std::exchange(releaseHeldOnNextWrite_, false);
    }
    if (releaseHeld) releaseHeldReplies();
    // Called without mutex_, because device() and answerReceiver() lock it themselves.
    std::optional<SimHIDPPFrame> reply = answer(request);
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
    // Reports success even when there is no reply or it was lost or held; the writer notices by
    // the missing input.
    return static_cast<std::int32_t>(length);
}

std::optional<SimHIDPPFrame> SimHIDPPNode::answer(const SimHIDPPFrame& request) {
    if (request.size < 7 || (request.bytes[0] != 0x10 && request.bytes[0] != 0x11)) return std::nullopt;
    if (kind_ == Kind::receiver && request.bytes[1] == 0xFF) return answerReceiver(request);
    // The shared pointer keeps the device alive through its answer even if the slot is unpaired
    // meanwhile.
    if (auto target = device(request.bytes[1])) return target->answer(request);
    if (kind_ != Kind::receiver) return std::nullopt;
    // The receiver answers for an empty slot: unknown device.
    const std::uint8_t error[7]{0x10, request.bytes[1], 0x8F, request.bytes[2], request.bytes[3], 0x08, 0x00};
    return SimHIDPPFrame::from(error, 7);
}

std::optional<SimHIDPPFrame> SimHIDPPNode::answerReceiver(const SimHIDPPFrame& request) {
    std::lock_guard lock(mutex_);
    const std::uint8_t subID = request.bytes[2];
    const std::uint8_t address = request.bytes[3];
    SimHIDPPFrame reply;
    reply.size = 7;
    reply.bytes[0] = 0x10;
    reply.bytes[1] = 0xFF;
    if (subID == 0x80) {
        receiverRegisters_[address] = Bytes(request.bytes.begin() + 4, request.bytes.begin() + 7);
        reply.bytes[2] = 0x80;
        reply.bytes[3] = address;
        return reply;
    }
    if (subID == 0x83) {
        // A paged value wins over the plain register at the same address. The page is echoed in
        // byte 4, which leaves 20 - 5 = 15 value bytes: a request FF 83 B5 20 is answered FF 83 B5
        // 20 and the value stored for page 0x20.
        if (auto paged = pagedRegisters_.find({address, request.bytes[4]}); paged != pagedRegisters_.end()) {
            reply.size = 20;
            reply.bytes[0] = 0x11;
            reply.bytes[2] = subID;
            reply.bytes[3] = address;
            reply.bytes[4] = request.bytes[4];
            std::copy_n(paged->second.begin(), std::min<std::size_t>(paged->second.size(), 15),
                        reply.bytes.begin() + 5);
            return reply;
        }
    }
    auto it = receiverRegisters_.find(address);
    if ((subID != 0x81 && subID != 0x83) || it == receiverRegisters_.end()) {
        reply.bytes[2] = 0x8F;
        reply.bytes[3] = subID;
        reply.bytes[4] = address;
        // A read of an unset address gives 0x02, invalid address; a sub-ID not handled here gives
        // 0x01.
        reply.bytes[5] = subID == 0x81 || subID == 0x83 ? 0x02 : 0x01;
        return reply;
    }
    if (subID == 0x83) {
        reply.size = 20;
        reply.bytes[0] = 0x11;
    }
    reply.bytes[2] = subID;
    reply.bytes[3] = address;
    // Copies up to 3 bytes for a short read and 16 for a long one. A longer value is cut, where
    // SimHIDPPDevice::reply() would switch to a long report.
    std::copy_n(it->second.begin(), std::min(it->second.size(), reply.size - 4), reply.bytes.begin() + 4);
    return reply;
}

void SimHIDPPNode::setReceiverPagedRegister(std::uint8_t address, std::uint8_t page, Bytes value) {
    std::lock_guard lock(mutex_);
    pagedRegisters_[{address, page}] = std::move(value);
}

void SimHIDPPNode::deliver(const SimHIDPPFrame& report, std::optional<std::uint8_t> reportID) {
    // The list is copied so that handlers run without mutex_. The array avoids an allocation and
    // limits a delivery to the first eight readers. They see replies to one another's requests.
    std::array<SimHIDPPTransport*, 8> readers{};
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        for (SimHIDPPTransport* reader : readers_) {
            if (count < readers.size()) readers[count++] = reader;
        }
    }
    const std::uint8_t id = reportID.value_or(report.size == 0 ? 0 : report.bytes[0]);
    for (std::size_t i = 0; i < count; ++i)
        readers[i]->receive(id, report);
}

void SimHIDPPNode::attachReader(SimHIDPPTransport* reader) {
    std::lock_guard lock(mutex_);
    readers_.push_back(reader);
}

void SimHIDPPNode::cancelReader(SimHIDPPTransport* reader) {
    bool hold = false;
    {
        std::lock_guard lock(mutex_);
        // Counted when requested, even if holding delays the handler until
        // completeCancellations().
        ++cancelCount_;
        hold = holdCancellations_;
        if (hold) pendingCancels_.push_back(reader);
    }
    if (!hold) reader->finishCancel();
}

void SimHIDPPNode::detachReader(SimHIDPPTransport* reader) {
    std::lock_guard lock(mutex_);
    std::erase(readers_, reader);
    // Without this, completeCancellations() would call a destroyed transport.
    std::erase(pendingCancels_, reader);
}

void SimHIDPPNodeDirectory::attach(std::shared_ptr<SimHIDPPNode> node) {
    std::function<void()> hotplug;
    {
        std::lock_guard lock(mutex_);
        nodes_.push_back(std::move(node));
        // Copied to be called after the lock is released, since a handler that calls nodes() or
        // open() locks the same mutex.
        hotplug = hotplug_;
    }
    if (hotplug) hotplug();
}

void SimHIDPPNodeDirectory::detach(const QString& path) {
    std::function<void()> hotplug;
    {
        std::lock_guard lock(mutex_);
        // Removes the nodes with this path. The hotplug handler runs even when none matched.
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
        // Zero or a negative ID accepts any value, so nodes(0, 0) lists the whole directory.
        if (vendorID > 0 && info.vendorID != vendorID) continue;
        if (productID > 0 && info.productID != productID) continue;
        found.push_back(info);
    }
    return found;
}

std::unique_ptr<HIDPPTransport> SimHIDPPNodeDirectory::open(const QString& path) {
    // node() takes and releases the mutex itself, so it must not be held here. An unknown path
    // gives nullptr.
    auto found = node(path);
    return found ? found->open() : nullptr;
}

void SimHIDPPNodeDirectory::setHotplugHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    // Nodes already attached are not announced to a new handler.
    hotplug_ = std::move(handler);
}

} // namespace velmora
