#pragma once

#include "devices/MouseDevice.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace velmora {

enum class ThumbSourceKind { hidppStream, report, unknown };

// Turns a thumb-button transition learnt over HID++ into a button event of the raw-input stream.
class ThumbButtonService {
public:
    // Stored button-number → slot assignments of a device id.
    using StoredSlots = std::function<std::map<std::int64_t, QString>(const QString& deviceID)>;
    // Publishes one event: logical device id, button number, down or up, source kind.
    using Publisher = std::function<void(const QString& logicalDeviceID, std::int16_t button, bool isDown,
                                         ThumbSourceKind source)>;

    // What the button-name table gives the thumb slot "T".
    static constexpr std::int16_t defaultThumbButton = 5;

    ThumbButtonService(StoredSlots storedSlots, Publisher publisher)
        : storedSlots_(std::move(storedSlots)), publisher_(std::move(publisher)) {}

    // A device without a profile publishes; one with a profile only when it has a configurable "T".
    static bool isThumbEnabled(const MouseDevice& device);
    // Profile "T" button first, then the stored assignments (the lowest number of several), then 5.
    // None when the number found does not fit 16 bits: such a number is refused, never truncated.
    std::optional<std::int16_t> thumbButtonID(const MouseDevice& device) const;
    static ThumbSourceKind sourceKind(const QString& source);
    // False when nothing was published (number refused).
    bool publish(const MouseDevice& device, bool isDown, const QString& source) const;

private:
    StoredSlots storedSlots_;
    Publisher publisher_;
};

// A button number as a 16-bit one, or none when it does not fit.
std::optional<std::int16_t> checkedButtonNumber(std::int64_t number);

} // namespace velmora
