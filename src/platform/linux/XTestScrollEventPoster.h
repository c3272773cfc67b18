#pragma once

#include "platform/ScrollEventPoster.h"
#include "platform/linux/X11Connection.h"

#include <mutex>

namespace velmora {

// The synthetic wheel of the X11 road: XTest clicks of buttons 4-7, one click per accumulated 120th
// of a notch (the remainder kept, dropped when the direction turns). Its own connection; any thread.
class XTestScrollEventPoster final : public ScrollEventPoster {
public:
    XTestScrollEventPoster();
    ~XTestScrollEventPoster() override;
    bool isAvailable() const { return display_ != nullptr; }
    bool postWheel(int vertical120, int horizontal120) override;

private:
    bool click(unsigned button, int count);

    std::mutex mutex_;
    X11DisplayPtr display_;
    int accumulatedY_ = 0;
    int accumulatedX_ = 0;
};

} // namespace velmora
