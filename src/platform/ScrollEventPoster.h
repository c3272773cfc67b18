#pragma once

namespace velmora {

// Synthetic wheel movement, marked as the program's own so its taps let it pass.
class ScrollEventPoster {
public:
    virtual ~ScrollEventPoster() = default;
    // Amounts are in 120ths of a notch; positive is up (vertical) and right (horizontal).
    // False when nothing could be posted; (0, 0) posts nothing and answers whether posting works.
    virtual bool postWheel(int vertical120, int horizontal120) = 0;
};

} // namespace velmora
