#pragma once

#include <QPointF>

#include <cstdint>
#include <functional>
#include <optional>

namespace velmora {

// Tells, system-wide, that a left or right mouse button or a key was released (only that it happened,
// never which key), and where the pointer is: the moments at which another application's selection
// may have changed.
class GlobalInputMonitor {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t; // 0: nothing installed

    virtual ~GlobalInputMonitor() = default;
    // False where the session doesn't show a program other applications' input (Wayland).
    virtual bool isAvailable() const = 0;
    // `handler` runs on the main thread for each release; 0 when the monitor is unavailable.
    virtual Token addMonitor(Handler handler) = 0;
    virtual void removeMonitor(Token token) = 0;
    // Screen coordinates, origin at the top-left of the primary screen; nothing when unknown.
    virtual std::optional<QPointF> pointerLocation() const = 0;
};

} // namespace velmora
