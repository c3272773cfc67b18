#include "keyboard/ModifierKey.h"

#include <QCoreApplication>

#include <bit>

namespace velmora {

namespace {

struct ModifierRow {
    const char* name;
    std::uint64_t readMask;
    std::uint64_t postingFlags;
    std::uint16_t keyCode;
    std::int64_t carbonBit;
};

const ModifierRow& row(ModifierKey key) {
    static const ModifierRow rows[] = {
        {"command", 0x100000, 0x100008, 55, 0x100},  {"option", 0x80000, 0x80020, 58, 0x800},
        {"control", 0x40000, 0x40001, 59, 0x1000},   {"shift", 0x20000, 0x20002, 56, 0x200},
        {"function", 0x800000, 0x800000, 63, 0x20000},
    };
    return rows[static_cast<int>(key)];
}

} // namespace

QString toString(ModifierKey key) { return QString::fromLatin1(row(key).name); }

std::optional<ModifierKey> modifierKeyFromString(const QString& raw) {
    for (auto key : allModifierKeys)
        if (raw == QLatin1String(row(key).name)) return key;
    return std::nullopt;
}

QString displayName(ModifierKey key) {
    switch (key) {
    case ModifierKey::command: return QCoreApplication::translate("ModifierKey", "Command", "Modifier key");
    case ModifierKey::option: return QCoreApplication::translate("ModifierKey", "Option", "Modifier key");
    case ModifierKey::control: return QCoreApplication::translate("ModifierKey", "Control", "Modifier key");
    case ModifierKey::shift: return QCoreApplication::translate("ModifierKey", "Shift", "Modifier key");
    case ModifierKey::function: return QCoreApplication::translate("ModifierKey", "Fn", "Function modifier key");
    }
    return {};
}

QString symbol(ModifierKey key) {
    switch (key) {
    case ModifierKey::command: return QStringLiteral("\u2318");
    case ModifierKey::option: return QStringLiteral("\u2325");
    case ModifierKey::control: return QStringLiteral("\u2303");
    case ModifierKey::shift: return QStringLiteral("\u21E7");
    case ModifierKey::function: return QStringLiteral("\U0001F310\uFE0E");
    }
    return {};
}

std::uint64_t readMask(ModifierKey key) { return row(key).readMask; }
std::uint64_t postingFlags(ModifierKey key) { return row(key).postingFlags; }
std::uint16_t virtualKeyCode(ModifierKey key) { return row(key).keyCode; }

int ModifierKeys::count() const { return std::popcount(bits_); }

std::vector<ModifierKey> ModifierKeys::toList() const {
    std::vector<ModifierKey> keys;
    for (auto key : allModifierKeys)
        if (contains(key)) keys.push_back(key);
    return keys;
}

std::uint64_t cgEventFlags(ModifierKeys keys) {
    std::uint64_t flags = 0;
    for (auto key : allModifierKeys)
        if (keys.contains(key)) flags |= postingFlags(key);
    return flags;
}

ModifierKeys modifierKeysIn(std::uint64_t flags) {
    ModifierKeys keys;
    for (auto key : allModifierKeys)
        if (flags & readMask(key)) keys.insert(key);
    return keys;
}

std::uint64_t modifierFlagsFromCarbon(std::int64_t carbonModifiers) {
    std::uint64_t flags = 0;
    for (auto key : allModifierKeys)
        if (carbonModifiers & row(key).carbonBit) flags |= readMask(key);
    return flags;
}

std::int64_t carbonModifiersFromFlags(std::uint64_t flags) {
    std::int64_t carbon = 0;
    for (auto key : allModifierKeys)
        if (flags & readMask(key)) carbon |= row(key).carbonBit;
    return carbon;
}

} // namespace velmora
