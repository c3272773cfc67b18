#pragma once

#include "platform/ScrollEventPoster.h"
#include "platform/linux/X11Connection.h"

#include <memory>
#include <mutex>

namespace velmora {

class X11OwnEventLedger;

// The synthetic wheel of the X11 road: XTest clicks of buttons 4-7, one click per accumulated 120th
// of a notch (the remainder kept, dropped when the direction turns). Its own connection, opened at the
// first post; any thread (made on the main thread, which it asks whether XTest is there).
// Each click is recorded in `ownButtons` (when given), so a held press's grab lets it through unasked.
class XTestScrollEventPoster final : public ScrollEventPoster {
public:
    explicit XTestScrollEventPoster(std::shared_ptr<X11OwnEventLedger> ownButtons = nullptr);
    ~XTestScrollEventPoster() override;
    bool isAvailable() const { return available_; }
    bool postWheel(int vertical120, int horizontal120) override;

private:
    bool click(unsigned button, int count);

    std::mutex mutex_;
    bool available_ = false;
    X11LazyDisplay display_;
    std::shared_ptr<X11OwnEventLedger> ownButtons_;
    int accumulatedY_ = 0;
    int accumulatedX_ = 0;
};

} // namespace velmora
