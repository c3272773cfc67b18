#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QSlider;
class QLabel;

namespace velmora {

// Where the section's edits go; the Mouse page implements it. The DPI calls come only from a DPI slider.
class FeelAdjustmentWriter {
public:
    virtual ~FeelAdjustmentWriter() = default;
    virtual void setPointerSpeed(double speed) = 0;
    // Each snapped value while the slider moves; nothing reaches the device before commitDPI.
    virtual void setDPI(double dpi) = 0;
    // A drag begins (true) or ends (false).
    virtual void setDPIEditing(bool editing) = 0;
    // The DPI when a drag (or a single step from the keyboard) ends.
    virtual void commitDPI(std::int64_t dpi) = 0;
};

// The pointer-speed slider and, for a mouse whose resolution can be set, a DPI slider that snaps to
// the values the device accepts. Keeps no state: the page hands in the values and the writer.
class FeelAdjustmentSection final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        double pointerSpeed = 1.0;
        std::optional<double> dpi;
        std::optional<std::pair<std::int64_t, std::int64_t>> dpiRange; // lowest, highest
        std::optional<std::int64_t> dpiStep;
        std::optional<std::vector<std::int64_t>> dpiDiscrete;
        // Why this session cannot set the pointer speed: the slider is disabled with the reason under
        // it. Nothing: it can.
        std::optional<QString> pointerSpeedUnavailable;
    };
    FeelAdjustmentSection(Inputs inputs, FeelAdjustmentWriter& writer, QWidget* parent = nullptr);

    // The value the DPI slider stores for a proposed one: the nearest accepted value (ties to the
    // smaller) or the nearest step multiple, clamped to the range. `sortedDiscrete` is ascending.
    static double snapDPI(double proposed, std::pair<std::int64_t, std::int64_t> range,
                          std::optional<std::int64_t> step, const std::vector<double>& sortedDiscrete);

    QSlider* speedSlider() const { return speedSlider_; }
    QSlider* dpiSlider() const { return dpiSlider_; }
    QString speedText() const;
    QString dpiText() const;

private:
    void proposeDPI(int value);
    void endDPIDrag();

    Inputs inputs_;
    FeelAdjustmentWriter& writer_;
    std::vector<double> sortedDiscrete_;
    QSlider* speedSlider_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QSlider* dpiSlider_ = nullptr;
    QLabel* dpiLabel_ = nullptr;
};

} // namespace velmora
