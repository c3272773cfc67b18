#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace velmora {

using ReportBytes = std::span<const std::uint8_t>;

namespace hidpp {
inline constexpr std::uint8_t shortReportID = 0x10;
inline constexpr std::uint8_t longReportID = 0x11;
inline constexpr std::size_t shortReportLength = 7;
inline constexpr std::size_t longReportLength = 20;
// The input buffer of a session; longer platform reports are cut to it.
inline constexpr std::size_t maxReportLength = 64;
inline constexpr std::uint8_t directDeviceIndex = 0xFF;
inline constexpr std::uint8_t hidpp20ErrorMarker = 0xFF;
inline constexpr std::uint8_t hidpp10ErrorMarker = 0x8F;
// Software ids of the program's requests. A getFeature reply does not name its feature, so only the
// software id tells our answers from those of another program on the same node: 0 marks device
// events, the kernel's Logitech driver sends with 1, and common HID++ managers use 4 and 8-15.
inline constexpr std::array<std::uint8_t, 4> programSoftwareIDs{0x02, 0x03, 0x05, 0x06};
// The onboarding scanner's own id, outside the live link's rotation.
inline constexpr std::uint8_t scannerSoftwareID = 0x07;
inline constexpr std::uint8_t defaultSoftwareID = programSoftwareIDs[0];

// The length a report of this id has on the wire (0 for an id that is not HID++).
inline constexpr std::size_t reportLength(std::uint8_t reportID) {
    return reportID == 0x10 ? 7 : reportID == 0x11 ? 20 : 0;
}

inline bool isReportID(std::uint8_t value) {
    return value == shortReportID || value == longReportID;
}
inline bool isErrorMarker(std::uint8_t value) {
    return value == hidpp20ErrorMarker || value == hidpp10ErrorMarker;
}
} // namespace hidpp

// One HID++ report held by value: a fixed buffer, so building, routing and queueing never allocate.
struct HIDPPReport {
    std::array<std::uint8_t, hidpp::maxReportLength> bytes{};
    std::uint8_t length = 0;

    // Copies at most maxReportLength bytes.
    static HIDPPReport from(ReportBytes source) {
        HIDPPReport report;
        report.length = static_cast<std::uint8_t>(std::min(source.size(), hidpp::maxReportLength));
        if (report.length > 0) std::memcpy(report.bytes.data(), source.data(), report.length);
        return report;
    }
    ReportBytes view() const { return {bytes.data(), length}; }
    std::size_t size() const { return length; }
    bool empty() const { return length == 0; }
    std::uint8_t operator[](std::size_t index) const { return bytes[index]; }
    bool operator==(const HIDPPReport& other) const {
        return length == other.length && std::memcmp(bytes.data(), other.bytes.data(), length) == 0;
    }
};

// A non-owning callable reference: the router keeps the caller's matcher without copying it.
template <typename Signature> class FunctionRef;

template <typename R, typename... Args> class FunctionRef<R(Args...)> {
public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
    FunctionRef(F&& callable) // NOLINT: implicit on purpose, like a plain function argument
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
          }) {}
    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

} // namespace velmora
