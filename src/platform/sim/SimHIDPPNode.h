#pragma once

#include "platform/HIDPPNodeDirectory.h"
#include "platform/HIDPPTransport.h"
#include "platform/sim/SimHIDPPDevice.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

class SimHIDPPTransport;

// A simulated hidraw node: a receiver with pairing slots 1-6 (HID++ 1.0 registers at device index
// 0xFF), or a wired HID++ 2.0 mouse answering at 0xFF. Replies go, as on hidraw, to every open
// reader of the node, on the writing thread before the write returns. Replies can be lost or held
// back and released late; unsolicited reports can be injected. At most eight readers per node.
class SimHIDPPNode : public std::enable_shared_from_this<SimHIDPPNode> {
public:
    using Bytes = std::vector<std::uint8_t>;
    enum class Kind { receiver, wiredDevice };

    static std::shared_ptr<SimHIDPPNode> makeReceiver(HIDPPNodeInfo info);
    static std::shared_ptr<SimHIDPPNode> makeWiredDevice(HIDPPNodeInfo info,
                                                         std::shared_ptr<SimHIDPPDevice> device);

    const HIDPPNodeInfo& info() const { return info_; }
    Kind kind() const { return kind_; }

    void pair(std::uint8_t slot, std::shared_ptr<SimHIDPPDevice> device);
    void unpair(std::uint8_t slot);
    std::shared_ptr<SimHIDPPDevice> device(std::uint8_t deviceIndex) const;
    // A HID++ 1.0 register of the receiver itself.
    void setReceiverRegister(std::uint8_t address, Bytes value);
    // A long register read with a sub-page byte (the pairing register 0xB5): the reply echoes the
    // sub-page in byte 4 and carries `value` from byte 5 on.
    void setReceiverPagedRegister(std::uint8_t address, std::uint8_t page, Bytes value);
    // One page of the receiver's pairing information: the paged register 0xB5.
    void setPairingInformation(std::uint8_t page, Bytes value);

    // Faults.
    void loseNextReplies(int count);
    void holdNextReplies(int count);
    // Delivers the held replies now, oldest first.
    void releaseHeldReplies();
    // The held replies arrive, late, right before the reply to the next request.
    void releaseHeldBeforeNextReply();
    void setRefuseWrites(bool refuse);
    // Cancels of readers wait for completeCancellations() instead of finishing at once.
    void setHoldCancellations(bool hold);
    void completeCancellations();

    // Unsolicited reports to every open reader, on the calling thread.
    void inject(const Bytes& report);
    void announceConnection(std::uint8_t slot, bool established);
    // A report handed over the way some platforms do: the id apart, the bytes without it.
    void injectWithoutReportID(std::uint8_t reportID, const Bytes& bytes);

    // What the program wrote, in order (while recording, which is on by default).
    std::vector<Bytes> writtenReports() const;
    void setRecording(bool recording);
    void clearWrittenReports();
    int openCount() const;
    int cancelCount() const;
    int activeReaders() const;

    std::unique_ptr<HIDPPTransport> open();

private:
    friend class SimHIDPPTransport;
    SimHIDPPNode(Kind kind, HIDPPNodeInfo info);
    std::int32_t write(const std::uint8_t* bytes, std::size_t length);
    std::optional<SimHIDPPFrame> answer(const SimHIDPPFrame& request);
    std::optional<SimHIDPPFrame> answerReceiver(const SimHIDPPFrame& request);
    void deliver(const SimHIDPPFrame& report, std::optional<std::uint8_t> reportID = std::nullopt);
    void attachReader(SimHIDPPTransport* reader);
    void cancelReader(SimHIDPPTransport* reader);
    void detachReader(SimHIDPPTransport* reader);

    const Kind kind_;
    const HIDPPNodeInfo info_;
    mutable std::mutex mutex_;
    std::map<std::uint8_t, std::shared_ptr<SimHIDPPDevice>> devices_;
    std::map<std::uint8_t, Bytes> receiverRegisters_;
    std::map<std::pair<std::uint8_t, std::uint8_t>, Bytes> pagedRegisters_;
    std::vector<SimHIDPPTransport*> readers_;
    std::vector<Bytes> written_;
    std::deque<SimHIDPPFrame> held_;
    bool recording_ = true;
    std::vector<SimHIDPPTransport*> pendingCancels_;
    int loseCount_ = 0;
    int holdCount_ = 0;
    bool refuseWrites_ = false;
    bool releaseHeldOnNextWrite_ = false;
    bool holdCancellations_ = false;
    int openCount_ = 0;
    int cancelCount_ = 0;
};

// The simulated node directory: attach and detach nodes; each attach or detach calls the hot-plug handler.
class SimHIDPPNodeDirectory final : public HIDPPNodeDirectory {
public:
    void attach(std::shared_ptr<SimHIDPPNode> node);
    void detach(const QString& path);
    std::shared_ptr<SimHIDPPNode> node(const QString& path) const;

    std::vector<HIDPPNodeInfo> nodes(int vendorID, int productID) override;
    std::unique_ptr<HIDPPTransport> open(const QString& path) override;
    void setHotplugHandler(std::function<void()> handler) override;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<SimHIDPPNode>> nodes_;
    std::function<void()> hotplug_;
};

} // namespace velmora
