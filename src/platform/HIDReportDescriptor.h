#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// What the program needs from a HID report descriptor: its top-level collections and which report
// ids each declares. A HID++ interface declares the short (0x10) or long (0x11) report on a vendor page.
struct HIDReportDescriptor {
    struct Collection {
        std::uint32_t usagePage = 0;
        std::uint32_t usage = 0;
        std::vector<std::uint8_t> reportIDs; // in order of first appearance
        bool operator==(const Collection&) const = default;
    };
    std::vector<Collection> topLevelCollections;

    // Parses the short and long items; nullopt for a truncated or malformed descriptor.
    static std::optional<HIDReportDescriptor> parse(const QByteArray& bytes);

    std::vector<std::pair<std::uint32_t, std::uint32_t>> usagePairs() const;
    bool declaresReportID(std::uint8_t reportID, bool (*pageFilter)(std::uint32_t) = nullptr) const;
};

} // namespace velmora
