#pragma once

#include <cstdint>
#include <map>
#include <tuple>

namespace velmora {

// Last value seen per (device registry id, usage page, usage), to report only changes.
class HIDElementStateStore {
public:
    struct Key {
        std::uint64_t registryID = 0;
        std::uint32_t usagePage = 0;
        std::uint32_t usage = 0;
        auto operator<=>(const Key&) const = default;
    };

    // True when the value differs from the stored one (and is now stored).
    bool record(std::uint64_t registryID, std::uint32_t usagePage, std::uint32_t usage, std::int64_t value) {
        const Key key{registryID, usagePage, usage};
        const auto it = values_.find(key);
        if (it != values_.end() && it->second == value) return false;
        values_[key] = value;
        return true;
    }
    void removeValues(std::uint64_t registryID) {
        std::erase_if(values_, [&](const auto& entry) { return entry.first.registryID == registryID; });
    }
    void removeAll() { values_.clear(); }
    std::size_t count() const { return values_.size(); }

private:
    std::map<Key, std::int64_t> values_;
};

} // namespace velmora
