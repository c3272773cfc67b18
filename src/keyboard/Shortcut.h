#pragma once

#include "keyboard/ModifierConversions.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>

namespace velmora {

class KeyboardLayout;

namespace GlobalShortcuts {

struct Key {
    std::int64_t rawValue = 0;
    auto operator<=>(const Key&) const = default;
};

// One global key combination as hot keys take it: a virtual key code and a Carbon modifier mask.
struct Shortcut {
    std::int64_t carbonKeyCode = 0;
    std::int64_t carbonModifiers = 0;

    Shortcut() = default;
    // Keeps only the five modifier bits of the mask.
    Shortcut(std::int64_t keyCode, std::int64_t carbonMask);
    // Both values exactly as given (what a stored value holds).
    static Shortcut asStored(std::int64_t keyCode, std::int64_t carbonMask);
    static Shortcut fromModifierFlags(std::int64_t keyCode, EventModifierFlags flags);

    static constexpr int keyDownEventType = 10;
    static constexpr int keyUpEventType = 11;
    // Key-down and key-up events only; fn is not part of a combination taken from an event.
    static std::optional<Shortcut> fromKeyEvent(int eventType, std::int64_t keyCode,
                                                EventModifierFlags flags);

    EventModifierFlags modifiers() const { return eventModifierFlags(carbonModifiers); }
    Key key() const { return Key{carbonKeyCode}; }

    // Display text such as Ctrl+Alt+K or Super+F5, with the character of the installed platform layout.
    QString description() const;
    QString description(const KeyboardLayout* layout) const;
    // The character the key types alone in the layout, when it types exactly one.
    std::optional<QString> layoutCharacter() const;
    std::optional<QString> layoutCharacter(const KeyboardLayout* layout) const;
    std::optional<QString> menuKeyEquivalent(const KeyboardLayout* layout) const;

    // {"carbonKeyCode": n, "carbonModifiers": n}; decoding needs both as integers and keeps them as read.
    QJsonObject toJson() const;
    QString toJsonText() const;
    static std::optional<Shortcut> fromJson(const QJsonObject& json);
    static std::optional<Shortcut> fromJsonText(const QString& text);

    bool operator==(const Shortcut&) const = default;
    auto operator<=>(const Shortcut&) const = default;
};

} // namespace GlobalShortcuts
} // namespace velmora

template <> struct std::hash<velmora::GlobalShortcuts::Shortcut> {
    std::size_t operator()(const velmora::GlobalShortcuts::Shortcut& s) const noexcept {
        const std::size_t h = std::hash<std::int64_t>{}(s.carbonKeyCode);
        return h ^
               (std::hash<std::int64_t>{}(s.carbonModifiers) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
    }
};

Q_DECLARE_METATYPE(velmora::GlobalShortcuts::Shortcut)
