#pragma once

#include "platform/GlobalInputMonitor.h"
#include "platform/RawButtonDemand.h"
#include "platform/linux/EvdevButtonRelay.h"
#include "platform/linux/SelectionTriggerReader.h"

#include <map>
#include <memory>

namespace velmora {

// The releases after which a selection may have changed, from the evdev road's own reading of every
// mouse (its button relay): it sees them on any desktop, but only while the road's tap holds the mice.
// Keyboards are not read, so a selection made with the keys is not seen; without modifier flags (a
// Wayland session) a Shift-click counts as a plain click, which triggers a look all the same. Where the
// pointer is the road does not know (it sums relative motion), so no location is given. Main thread only.
class EvdevGlobalInputMonitor final : public GlobalInputMonitor {
public:
    explicit EvdevGlobalInputMonitor(EvdevButtonRelay& relay = EvdevButtonRelay::shared());
    ~EvdevGlobalInputMonitor() override;

    bool isAvailable() const override { return true; }
    Token addMonitor(Handler handler) override;
    void removeMonitor(Token token) override;
    std::optional<QPointF> pointerLocation() const override { return std::nullopt; }

    // What the relay carried; public for the tests, which feed it as the relay does.
    void take(const EvdevRawButton& button);

private:
    EvdevButtonRelay& relay_;
    EvdevButtonRelay::Subscription subscription_ = 0;
    RawButtonDemand::Hold leftAndRight_;
    SelectionTriggerReader reader_;
    std::map<Token, std::shared_ptr<Handler>> handlers_;
    Token next_ = 1;
    bool unseenLogged_ = false;
    bool modifiersLogged_ = false;
};

} // namespace velmora
