#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {

// Fixed-capacity ring: a full ring overwrites its oldest entry. Its storage is reserved once at
// creation, so appending never allocates, but pages are touched only as entries come: an idle program
// does not keep a full ring resident.
template <typename T> class BoundedEntryBuffer {
public:
    explicit BoundedEntryBuffer(std::int64_t capacity) : capacity_(std::max<std::int64_t>(capacity, 1)) {
        storage_.reserve(size_t(capacity_));
    }

    void append(T element) {
        if (count_ != capacity_) { // not yet wrapped: the ring fills in order from slot 0
            storage_.push_back(std::move(element));
            ++count_;
        } else {
            storage_[size_t(head_)] = std::move(element);
            head_ = (head_ + 1) % count_;
        }
    }

    // The newest min(limit, count) elements, oldest first.
    std::vector<T> recent(std::int64_t limit) const {
        const std::int64_t k = std::min(std::max<std::int64_t>(limit, 0), count_);
        std::vector<T> result;
        if (count_ < 1 || k < 1) return result;
        result.reserve(size_t(k));
        for (std::int64_t i = 0; i < k; ++i) {
            result.push_back(storage_[size_t((head_ + (count_ - k) + i) % capacity_)]);
        }
        return result;
    }

    std::int64_t capacity() const { return capacity_; }
    std::int64_t count() const { return count_; }

private:
    std::int64_t capacity_;
    std::vector<T> storage_;
    std::int64_t head_ = 0;
    std::int64_t count_ = 0;
};

} // namespace velmora
