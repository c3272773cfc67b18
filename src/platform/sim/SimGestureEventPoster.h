#pragma once

#include "platform/GestureEventPoster.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

// Records every gesture event asked for; tests script which ones fail to be created.
class SimGestureEventPoster final : public GestureEventPoster {
public:
    enum class Kind { magnify, dockSwipe, legacySpaceSwipe };
    struct Event {
        Kind kind;
        GesturePhase phase;
        double value; // magnification or progress
        std::optional<double> velocity;
        bool operator==(const Event&) const = default;
    };

    bool postMagnify(GesturePhase phase, double magnification) override;
    bool usesDockSwipeEvents() const override;
    bool resolveDockSwipeFunctions() override;
    DockSwipeResult postDockSwipe(GesturePhase phase, double progress,
                                  std::optional<double> velocity) override;
    bool postLegacySpaceSwipe(GesturePhase phase, double progress, double velocity) override;

    void setUsesDockSwipeEvents(bool value);
    void setDockSwipeFunctionsPresent(bool value);
    // Called before each post; answering true makes that event fail to be created.
    void setFailure(std::function<bool(const Event&)> fails);
    void setDockSwipeFailure(GesturePhase phase, DockSwipeResult result);

    std::vector<Event> events() const;
    std::vector<Event> events(Kind kind) const;
    int resolveCount() const;
    void clear();

private:
    bool record(const Event& event);

    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::function<bool(const Event&)> fails_;
    std::optional<std::pair<GesturePhase, DockSwipeResult>> dockSwipeFailure_;
    bool usesDockSwipe_ = true;
    bool functionsPresent_ = true;
    int resolveCount_ = 0;
};

} // namespace velmora
