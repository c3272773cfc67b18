#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

// The HID++ 2.0 side of a Logitech mouse, shared by the uhid devices of these tests (a receiver's paired
// mouse, a Bluetooth one): its features, name, battery, resolution and reprogrammable controls, answered
// from its tables. Answers carry the device index of the request, so one mouse serves in a receiver's
// slot as well as at 0xFF on its own link.
namespace velmora::testing {

struct HIDPPMouse {
    // What a setSensorDpi request does to the sensor.
    enum class DPIWrites {
        applied, // taken and echoed
        refused, // answered with an error
        ignored, // echoed as taken, yet the sensor keeps its resolution
    };
    QString name;    // what getDeviceName answers
    int dpi = 0;     // the sensor's current and default resolution
    int battery = 0; // state of charge in percent
    // Each answer is preceded by a cut copy of itself and a report of noise.
    bool damagedAnswers = false;
    DPIWrites dpiWrites = DPIWrites::applied;
    bool keyboard = false; // its device kind says keyboard, not mouse
};

class HIDPPMouseAnswers {
public:
    using Report = std::vector<std::uint8_t>;

    // The controls of its reprogrammable-controls feature: the thumb and the wheel-mode button.
    static constexpr std::uint16_t thumbControl = 0x00C3;
    static constexpr std::uint16_t wheelModeControl = 0x00C4;

    explicit HIDPPMouseAnswers(HIDPPMouse mouse) : mouse_(std::move(mouse)) {}

    // The reports answering one request to the mouse (report id first), in the order sent.
    std::vector<Report> answer(const std::uint8_t* request);
    // The diverted-buttons notification with these controls held (none: all let go), at the index.
    Report divertedButtons(std::uint8_t deviceIndex, const std::vector<std::uint16_t>& held) const;

    // Its feature ids by index.
    static std::vector<std::uint16_t> features();
    int dpi() const;
    std::set<std::uint16_t> divertedControls() const;
    int damagedAnswersSent() const { return damagedSent_; }
    // How many times a control was diverted so far.
    int divertsTaken() const { return divertsTaken_; }

private:
    static Report error20(const std::uint8_t* request, std::uint8_t code);

    HIDPPMouse mouse_;
    mutable std::mutex mutex_;
    std::set<std::uint16_t> diverted_;
    std::atomic<int> damagedSent_{0};
    std::atomic<int> divertsTaken_{0};
};

} // namespace velmora::testing
