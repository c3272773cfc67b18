/*
 * Hands out clients that keep only a reference to the services object: reads come from its
 * scripted list and writes append to its public vectors. That object must outlive each client,
 * because even the client's destructor updates its live count.
 */
#include "platform/sim/SimHIDPointerServices.h"

namespace velmora {

namespace {
class SimClient final : public HIDEventSystemClient {
public:
    explicit SimClient(SimHIDPointerServices& owner) : owner_(owner) { ++owner_.clientsAlive; }
    ~SimClient() override { --owner_.clientsAlive; }

    std::optional<std::vector<HIDPointerServiceInfo>> services() override {
        if (owner_.failServices) return std::nullopt;
        return owner_.serviceList;
    }
    void setMouseAcceleration(std::size_t serviceIndex, std::int64_t value) override {
        owner_.writes.push_back({serviceIndex, value});
    }
    void setCountsPerInch(std::size_t serviceIndex, int countsPerInch) override {
        owner_.resolutionWrites.push_back({serviceIndex, countsPerInch});
    }

private:
    SimHIDPointerServices& owner_;
};
} // namespace

std::unique_ptr<HIDEventSystemClient> SimHIDPointerServices::createClient() {
    // A refused creation returns before the counter, so clientsCreated counts successes only.
    if (failCreate || !supported) return nullptr;
    ++clientsCreated;
    return std::make_unique<SimClient>(*this);
}

} // namespace velmora
