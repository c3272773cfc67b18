#pragma once

#include <compare>
#include <vector>

namespace velmora {

// A key or button the program holds down on the user's behalf, in the posting device's own codes.
struct HeldInput {
    enum class Kind { key, button };
    Kind kind = Kind::key;
    unsigned code = 0;

    auto operator<=>(const HeldInput&) const = default;
};

// What one posting device holds down, kept where a later run finds it: a run that dies mid-hold (a
// crash, a kill) leaves its record, and the next start releases exactly those. Posters tell it each
// press and release they post.
class HeldInputLedger {
public:
    virtual ~HeldInputLedger() = default;
    virtual void notePosted(HeldInput input, bool down) = 0;
    // Held now, as far as this run knows.
    virtual std::vector<HeldInput> held() const = 0;
    // What an earlier run left recorded; the record is cleared.
    virtual std::vector<HeldInput> takeLeftovers() = 0;
};

} // namespace velmora
