#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace velmora {

// The five modifier keys an action can press or hold, in declaration order.
enum class ModifierKey { command, option, control, shift, function };

inline constexpr std::array<ModifierKey, 5> allModifierKeys = {ModifierKey::command, ModifierKey::option,
                                                               ModifierKey::control, ModifierKey::shift,
                                                               ModifierKey::function};

QString toString(ModifierKey key); // "command", "option", "control", "shift", "function"
std::optional<ModifierKey> modifierKeyFromString(const QString& raw);

QString displayName(ModifierKey key); // as keyLabel(): the names a Linux user knows
QString symbol(ModifierKey key);      // ⌘ ⌥ ⌃ ⇧ 🌐︎
// The key as this desktop's keyboards and settings name it: "Super", "Alt", "Ctrl", "Shift", "Fn".
QString keyLabel(ModifierKey key);

// Event-flag bits (macOS values, also what stored data and posted events carry).
std::uint64_t readMask(ModifierKey key);     // device-independent bit, e.g. command 0x100000
std::uint64_t postingFlags(ModifierKey key); // read mask plus the left-hand device bit, e.g. command 0x100008
std::uint16_t virtualKeyCode(ModifierKey key); // the modifier key's own key code: 55, 58, 59, 56, 63

// A set of modifier keys; iterates in declaration order.
class ModifierKeys {
public:
    constexpr ModifierKeys() = default;
    ModifierKeys(std::initializer_list<ModifierKey> keys) {
        for (auto key : keys)
            insert(key);
    }

    bool contains(ModifierKey key) const { return bits_ & bit(key); }
    void insert(ModifierKey key) { bits_ |= bit(key); }
    void remove(ModifierKey key) { bits_ &= ~bit(key); }
    bool isEmpty() const { return bits_ == 0; }
    int count() const;
    // The members in declaration order (command, option, control, shift, function).
    std::vector<ModifierKey> toList() const;

    bool operator==(const ModifierKeys&) const = default;
    std::uint8_t rawBits() const { return bits_; }

private:
    static constexpr std::uint8_t bit(ModifierKey key) { return std::uint8_t(1u << static_cast<int>(key)); }
    std::uint8_t bits_ = 0;
};

// OR of the posting flags of the keys; 0 for the empty set.
std::uint64_t cgEventFlags(ModifierKeys keys);
// The keys whose read mask is set; device bits, Caps Lock and all other bits are ignored.
ModifierKeys modifierKeysIn(std::uint64_t flags);

} // namespace velmora
