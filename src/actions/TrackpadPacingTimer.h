#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace velmora {

// A repeating tick that paces the zoom when no display link runs. cancel() and destruction never
// block: a tick already running may still finish, so the handler checks its own generation.
class TrackpadPacingTimer {
public:
    virtual ~TrackpadPacingTimer() = default;
    virtual void cancel() = 0;
};

using TrackpadPacingTimerFactory =
    std::function<std::unique_ptr<TrackpadPacingTimer>(double intervalSeconds, std::function<void()> tick)>;

// Ticks on its own named thread.
class TrackpadThreadPacingTimer final : public TrackpadPacingTimer {
public:
    TrackpadThreadPacingTimer(QString label, double intervalSeconds, std::function<void()> tick);
    ~TrackpadThreadPacingTimer() override;
    void cancel() override;

    static TrackpadPacingTimerFactory factory(const QString& label);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace velmora
