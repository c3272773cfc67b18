#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QSlider;
class QLabel;

namespace velmora {

// The pointer-speed slider and, for a mouse whose resolution can be set, a DPI slider that snaps to
// the values the device accepts. Keeps no state: the page hands in the values and the writers.
class FeelAdjustmentSection final : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        double pointerSpeed = 1.0;
        std::function<void(double)> setPointerSpeed;
        std::optional<double> dpi;
        std::function<void(double)> setDPI;
        std::optional<std::pair<std::int64_t, std::int64_t>> dpiRange; // lowest, highest
        std::optional<std::int64_t> dpiStep;
        std::optional<std::vector<std::int64_t>> dpiDiscrete;
        std::function<void(bool)> onDPIEditingChanged; // a drag begins (true) / ends (false)
        std::function<void(std::int64_t)> onDPICommit; // the DPI when a drag ends
    };
    explicit FeelAdjustmentSection(Inputs inputs, QWidget* parent = nullptr);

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
    std::vector<double> sortedDiscrete_;
    QSlider* speedSlider_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QSlider* dpiSlider_ = nullptr;
    QLabel* dpiLabel_ = nullptr;
};

} // namespace velmora
