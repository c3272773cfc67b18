#pragma once

#include "keyboard/ModifierKey.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace velmora {

class KeyEventPoster;

// One held mapping: the same mapping may hold on two buttons or devices at once.
struct ModifierHoldSessionID {
    QUuid mappingID;
    std::int16_t button = 0;
    std::optional<QString> deviceID;
    bool operator==(const ModifierHoldSessionID&) const = default;
};

struct ModifierHoldSessionIDHash {
    std::size_t operator()(const ModifierHoldSessionID& id) const noexcept {
        return qHash(id.mappingID) ^ (std::size_t(std::uint16_t(id.button)) << 1) ^
               (id.deviceID ? qHash(*id.deviceID) * 31 : 7);
    }
};

// The one place that presses and releases synthetic modifiers for mouse-button holds. Each change of
// the held set posts one flags-changed event; other synthetic key events read heldModifierFlags().
// Main thread only.
class ModifierHoldController {
public:
    using PhysicalFlags = std::function<std::uint64_t()>;
    using Post = std::function<void(ModifierKey, std::uint64_t flags)>;

    ModifierHoldController(PhysicalFlags physicalFlags, Post post);
    // Releases every hold still active, so no modifier outlives its controller.
    ~ModifierHoldController();
    ModifierHoldController(const ModifierHoldController&) = delete;
    ModifierHoldController& operator=(const ModifierHoldController&) = delete;

    // Over the installed platform's poster; releases everything when the application quits or the
    // process exits.
    static ModifierHoldController& shared();

    // False (and nothing else) when the session is already active.
    bool begin(const ModifierHoldSessionID& sessionID, ModifierKey modifier);
    void end(const ModifierHoldSessionID& sessionID);
    // Ends every hold, one event per session; logs the reason unless it is empty.
    void forceReleaseAll(const QString& reason);
    // Union of the read masks of the held modifiers (0 when none).
    std::uint64_t heldModifierFlags() const;
    std::size_t activeSessionCount() const { return activeSessions_.size(); }

    // Creates and posts one flags-changed event (no own-event marker).
    static void postFlagsChanged(KeyEventPoster& poster, ModifierKey modifier, std::uint64_t flags);

private:
    void postChange(ModifierKey modifier, std::uint64_t heldBefore);

    PhysicalFlags physicalFlags_;
    Post post_;
    std::unordered_map<ModifierHoldSessionID, ModifierKey, ModifierHoldSessionIDHash> activeSessions_;
};

QString feedbackIcon(ModifierKey key); // "command", "option", "control", "shift", "globe"

} // namespace velmora
