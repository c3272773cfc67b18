#pragma once

#include "platform/linux/X11Connection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace velmora {

class X11OwnEventLedger;
class HeldInputLedger;

// Fake key events through XTest on a connection of its own (keys are posted from any thread), opened at
// the first post; shared by the key and media-key posters. Made on the main thread, which it asks
// whether XTest is there. Keysyms the current keymap lacks are bound to a spare keycode for as long
// as this lives.
class XTestKeyInjector {
public:
    explicit XTestKeyInjector(X11OwnEventLedger& ledger, const QByteArray& displayName = {});
    ~XTestKeyInjector();

    bool isAvailable() const { return available_; }
    // Serialises the posting of one sequence; every other call expects the caller to hold it.
    std::unique_lock<std::mutex> lock() { return std::unique_lock(mutex_); }

    std::optional<unsigned> keycodeFor(unsigned long keysym);
    // False when the request could not be queued. Recorded as our own event.
    bool fakeKey(unsigned keycode, bool press);
    void flush();
    // Modifier state the server applies to the next key event (X modifier mask) and the masks' meaning.
    unsigned modifierState();
    const X11ModifierMasks& masks() const { return masks_; }
    // Releases the keys now holding Shift, Control, Alt or Super outside `keep` (X modifier bits), so the
    // next key arrives with exactly the modifiers its poster gives it; answers them for pressAgain().
    std::vector<unsigned> releaseModifiersExcept(unsigned keep);
    bool pressAgain(const std::vector<unsigned>& keycodes);
    // Where presses and releases are recorded while held; what it still holds is released at the end.
    void setHeldInputLedger(std::shared_ptr<HeldInputLedger> ledger) { heldLedger_ = std::move(ledger); }

private:
    std::optional<unsigned> bindSpareKeycode(unsigned long keysym);

    X11OwnEventLedger& ledger_;
    std::mutex mutex_;
    X11LazyDisplay display_;
    bool available_ = false;
    X11ModifierMasks masks_;
    std::map<unsigned long, unsigned> boundKeysyms_;
    std::shared_ptr<HeldInputLedger> heldLedger_;
};

} // namespace velmora
