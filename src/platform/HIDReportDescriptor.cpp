/*
 * Reduces a raw HID report descriptor to its top-level collections and the report ids found inside
 * each. parse() walks the items once, carrying the global state, the pending usages and the
 * collection depth, and gives nothing when an item is cut short or the nesting does not balance.
 * The two queries then only read the list it stored.
 */
#include "platform/HIDReportDescriptor.h"

#include <algorithm>

namespace velmora {

namespace {

enum ItemType { mainItem = 0, globalItem = 1, localItem = 2 };
constexpr std::uint8_t tagUsagePage = 0x0, tagReportID = 0x8, tagPush = 0xA, tagPop = 0xB;
constexpr std::uint8_t tagUsage = 0x0;
constexpr std::uint8_t tagInput = 0x8, tagOutput = 0x9, tagFeature = 0xB, tagCollection = 0xA,
                       tagEndCollection = 0xC;

struct GlobalState {
    std::uint32_t usagePage = 0;
    std::uint8_t reportID = 0;
};

// Data bytes are little-endian: 00 FF reads as 0xFF00, and a size of 0 gives 0. The caller must
// have checked that all the bytes are there.
std::uint32_t readValue(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint32_t(std::uint8_t(bytes[offset + i])) << (8 * i);
    return value;
}

} // namespace

std::optional<HIDReportDescriptor> HIDReportDescriptor::parse(const QByteArray& bytes) {
    HIDReportDescriptor descriptor;
    GlobalState global;
    std::vector<GlobalState> stack;
    std::vector<std::uint32_t> usages; // full 32-bit usages (page << 16 | id) of the next main item
    int depth = 0;
    int offset = 0;
    while (offset < bytes.size()) {
        const auto prefix = std::uint8_t(bytes[offset]);
        if (prefix == 0xFE) { // long item: size, tag, data
            if (offset + 2 >= bytes.size()) return std::nullopt;
            offset += 3 + std::uint8_t(bytes[offset + 1]);
            if (offset > bytes.size()) return std::nullopt;
            continue;
        }
        // Size code 3 means four data bytes. For example, prefix 0x85 splits into size 1, type 1
        // (global) and tag 8, a report id.
        const int size = (prefix & 0x03) == 3 ? 4 : (prefix & 0x03);
        const int type = (prefix >> 2) & 0x03;
        const int tag = prefix >> 4;
        if (offset + 1 + size > bytes.size()) return std::nullopt;
        const std::uint32_t value = readValue(bytes, offset + 1, size);
        offset += 1 + size;
        if (type == globalItem) {
            if (tag == tagUsagePage) global.usagePage = value;
            if (tag == tagReportID) global.reportID = std::uint8_t(value);
            // Push saves the page and report id together, and a pop brings both back; pending
            // usages and depth are untouched.
            if (tag == tagPush) stack.push_back(global);
            if (tag == tagPop) {
                if (stack.empty()) return std::nullopt;
                global = stack.back();
                stack.pop_back();
            }
        } else if (type == localItem) {
            // A four-byte usage carries its own page in the high half. A shorter one takes the
            // page in force at this point, so usage 0x02 on page 0x01 is kept as 0x00010002.
            if (tag == tagUsage) usages.push_back(size == 4 ? value : (global.usagePage << 16) | value);
        } else if (type == mainItem) {
            if (tag == tagCollection) {
                if (depth == 0) {
                    // The first pending usage names the collection; with none, it gets usage 0 on
                    // the current page.
                    const std::uint32_t usage = usages.empty() ? (global.usagePage << 16) : usages.front();
                    descriptor.topLevelCollections.push_back({usage >> 16, usage & 0xFFFF, {}});
                }
                ++depth;
            } else if (tag == tagEndCollection) {
                if (depth == 0) return std::nullopt;
                --depth;
            } else if ((tag == tagInput || tag == tagOutput || tag == tagFeature) && depth > 0 &&
                       global.reportID != 0) {
                // Reports in nested collections count for the enclosing top-level one, which is
                // the last entry while depth is above 0.
                auto& ids = descriptor.topLevelCollections.back().reportIDs;
                if (std::find(ids.begin(), ids.end(), global.reportID) == ids.end())
                    ids.push_back(global.reportID);
            }
            // Usages belong to one main item only; if kept, an input's usage could name the next
            // top-level collection.
            usages.clear();
        }
    }
    if (depth != 0) return std::nullopt;
    return descriptor;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> HIDReportDescriptor::usagePairs() const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (const auto& collection : topLevelCollections)
        pairs.emplace_back(collection.usagePage, collection.usage);
    return pairs;
}

bool HIDReportDescriptor::declaresReportID(std::uint8_t reportID, bool (*pageFilter)(std::uint32_t)) const {
    return std::any_of(topLevelCollections.begin(), topLevelCollections.end(),
                       [&](const Collection& collection) {
                           // A null filter accepts every page.
                           if (pageFilter && !pageFilter(collection.usagePage)) return false;
                           return std::find(collection.reportIDs.begin(), collection.reportIDs.end(),
                                            reportID) != collection.reportIDs.end();
                       });
}

} // namespace velmora
