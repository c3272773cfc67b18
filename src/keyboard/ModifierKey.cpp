/*
 * Keeps the stored names, event bits and key codes of the modifier keys in one table and builds
 * the set operations on it. Per-key lookups read a row by enum value, while the set functions walk
 * allModifierKeys, which fixes the order of the list they give. Labels and symbols come from
 * switches instead, and labels are translated at the call.
 */
#include "keyboard/ModifierKey.h"

#include "keyboard/ModifierConversions.h"

#include <QCoreApplication>

#include <bit>

namespace velmora {

namespace {

struct ModifierRow {
    const char* name;
    std::uint64_t readMask;
    std::uint64_t postingFlags;
    std::uint16_t keyCode;
};

// The enum value is the row index, so the rows must stay in the enum's order: shift is 3 and finds
// key code 56. A new key needs a row here and a place in allModifierKeys.
const ModifierRow& row(ModifierKey key) {
    static const ModifierRow rows[] = {
        {"command", EventModifierFlag::command, EventModifierFlag::command | 0x08, 55},
        {"option", EventModifierFlag::option, EventModifierFlag::option | 0x20, 58},
        {"control", EventModifierFlag::control, EventModifierFlag::control | 0x01, 59},
        {"shift", EventModifierFlag::shift, EventModifierFlag::shift | 0x02, 56},
        {"function", EventModifierFlag::function, EventModifierFlag::function, 63},
    };
    return rows[static_cast<int>(key)];
}

} // namespace

QString toString(ModifierKey key) {
    return QString::fromLatin1(row(key).name);
}

// The match is exact and case-sensitive: "Shift" or a label such as "Ctrl" gives nothing.
std::optional<ModifierKey> modifierKeyFromString(const QString& raw) {
    for (auto key : allModifierKeys)
        if (raw == QLatin1String(row(key).name)) return key;
    return std::nullopt;
}

// Named as the desktop's keyboards label the keys.
QString displayName(ModifierKey key) {
    return keyLabel(key);
}

QString keyLabel(ModifierKey key) {
    switch (key) {
    case ModifierKey::command:
        return QCoreApplication::translate("ModifierKey", "Super", "Key label of the Command modifier");
    case ModifierKey::option:
        return QCoreApplication::translate("ModifierKey", "Alt", "Key label of the Option modifier");
    case ModifierKey::control:
        return QCoreApplication::translate("ModifierKey", "Ctrl", "Key label of the Control modifier");
    case ModifierKey::shift:
        return QCoreApplication::translate("ModifierKey", "Shift", "Key label of the Shift modifier");
    case ModifierKey::function:
        return QCoreApplication::translate("ModifierKey", "Fn", "Key label of the Function modifier");
    }
    // Reached only by a value outside the enum. Without a default case, the compiler can warn when
    // a new key has no label.
    return {};
}

QString symbol(ModifierKey key) {
    switch (key) {
    case ModifierKey::command:
        return QStringLiteral("\u2318");
    case ModifierKey::option:
        return QStringLiteral("\u2325");
    case ModifierKey::control:
        return QStringLiteral("\u2303");
    case ModifierKey::shift:
        return QStringLiteral("\u21E7");
    case ModifierKey::function:
        return QStringLiteral("\U0001F310\uFE0E");
    }
    return {};
}

std::uint64_t readMask(ModifierKey key) {
    return row(key).readMask;
}
std::uint64_t postingFlags(ModifierKey key) {
    return row(key).postingFlags;
}
std::uint16_t virtualKeyCode(ModifierKey key) {
    return row(key).keyCode;
}

int ModifierKeys::count() const {
    // The set has one bit per key, so command and shift, 0b1001, count as 2.
    return std::popcount(bits_);
}

std::vector<ModifierKey> ModifierKeys::toList() const {
    std::vector<ModifierKey> keys;
    for (auto key : allModifierKeys)
        if (contains(key)) keys.push_back(key);
    return keys;
}

// Command and shift give 0x100008 | 0x20002 = 0x12000A.
std::uint64_t cgEventFlags(ModifierKeys keys) {
    std::uint64_t flags = 0;
    for (auto key : allModifierKeys)
        if (keys.contains(key)) flags |= postingFlags(key);
    return flags;
}

// Tests the read masks, not the posting flags: 0x12000A gives command and shift back, while 0x08
// alone gives an empty set.
ModifierKeys modifierKeysIn(std::uint64_t flags) {
    ModifierKeys keys;
    for (auto key : allModifierKeys)
        if (flags & readMask(key)) keys.insert(key);
    return keys;
}

} // namespace velmora
