#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

// Tells a hand still on the wheel (tracking) from the glide after the last step (momentum), and
// decides when a quiet glide has ended.
struct ScrollPhaseController {
    enum class Phase { idle, tracking, momentum };

    Phase phase = Phase::idle;
    double continuationThreshold = 0.18; // seconds after the last step the hand still scrolls
    double momentumEndDelay = 0.12;      // seconds a glide must stay quiet before it ends
    double lastManualInputTime = 0;
    std::optional<double> momentumEndDeadline;
};

// The integrator behind smooth scrolling: each wheel step raises a per-axis target, each frame moves
// a fixed fraction of the remaining distance, a one-frame-delayed filter softens the change, and
// pixel fractions are carried so only whole pixels come out. No threads, no clock of its own: times
// are seconds on the caller's clock. Not thread-safe: the service serialises every call.
class SmoothScrollEngine {
public:
    struct IngestResult {
        bool shouldStart = false; // a new glide began: start the frame clock
    };
    struct TickResult {
        double outputY = 0;
        double outputX = 0;
        std::int32_t wheelY = 0; // whole pixels to post this frame
        std::int32_t wheelX = 0;
        bool shouldStop = false; // the glide ended on this frame: stop the frame clock
    };
    using CurveWindow = std::array<double, 5>;

    static constexpr double kCurveWeights[3] = {0.23, 0.5, 0.77};

    void reset();
    IngestResult ingest(double deltaX, double deltaY, double minStep, double speedGain, double now);
    TickResult tick(double duration, double now, double stopThreshold);
    // The fraction of the remaining distance one frame moves, for a duration setting.
    static double frameFactor(double duration);
    // Whole pixels of output plus the carried fraction; the fraction left stays in `residual`.
    static std::int32_t takeWholePixels(double output, double& residual);

    double currentX = 0, currentY = 0;
    double bufferX = 0, bufferY = 0;
    double inputDirectionX = 0, inputDirectionY = 0;
    double pixelResidualX = 0, pixelResidualY = 0;
    // Two points after a reset, five once a frame ran; only the first two are read again.
    CurveWindow curveWindowY{}, curveWindowX{};
    ScrollPhaseController phaseController;
    bool isScrolling = false;
    // What a glide left unemitted when it ended (sub-pixel residual and the last remaining distance):
    // a next glide in the same direction starts with it, so steady notches scroll steady distances.
    // Any other reset drops it.
    double carryY = 0, carryX = 0;

private:
    static double advanceCurveWindow(CurveWindow& window, double step);
    bool momentumEnds(double remaining, double peak, double now, double stopThreshold);
    void takeCarry(double deltaX, double deltaY);
};

} // namespace velmora
