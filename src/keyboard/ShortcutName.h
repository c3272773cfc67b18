#pragma once

#include "keyboard/Shortcut.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmora::GlobalShortcuts {

inline constexpr const char* storageKeyPrefix = "GlobalShortcuts_";
// Posted with the Name record (not its text) under "name".
inline constexpr const char* shortcutByNameDidChange = "GlobalShortcuts_shortcutByNameDidChange";
// Posted by a recorder field when it starts or stops recording, a Bool under "isActive".
inline constexpr const char* recorderActiveStatusDidChange = "GlobalShortcuts_recorderActiveStatusDidChange";

// Identifies one shortcut setting; names compare by their text only, whatever their default.
struct Name {
    QString rawValue;
    std::optional<Shortcut> defaultShortcut;

    Name() = default;
    explicit Name(QString raw, std::optional<Shortcut> defaultValue = std::nullopt)
        : rawValue(std::move(raw)), defaultShortcut(defaultValue) {}

    QString storageKey() const { return QLatin1String(storageKeyPrefix) + rawValue; }
    bool operator==(const Name& other) const { return rawValue == other.rawValue; }
};

enum class EventType { KeyDown, KeyUp };

} // namespace velmora::GlobalShortcuts

Q_DECLARE_METATYPE(velmora::GlobalShortcuts::Name)
