#pragma once

#include "actions/Trigger.h"

#include <cstdint>
#include <optional>

namespace velmora {

// A system-wide key combination, bound as the named hot key "trigger.<MAPPING-ID>".
// JSON: {"keyCode":49,"modifiers":256}; modifiers is a Carbon mask.
struct KeyboardTrigger final : Trigger {
    std::uint16_t keyCode = 0;
    std::uint32_t modifiers = 0;

    KeyboardTrigger() = default;
    KeyboardTrigger(std::uint16_t keyCode, std::uint32_t modifiers)
        : keyCode(keyCode), modifiers(modifiers) {}

    // Stores the combination under the name and binds key-down to the handler; binding again
    // replaces the earlier handler.
    void registerHandler(const QUuid& mappingID, Handler handler) const override;
    // Drops the handlers and the stored combination of the name.
    void unregister(const QUuid& mappingID) const override;
    QJsonObject toJson() const override;

    // Throws TriggerDecodingError.
    static KeyboardTrigger decode(const QJsonObject& json);
    static std::optional<KeyboardTrigger> fromJson(const QJsonObject& json, QString* error = nullptr);
    // "trigger." followed by the upper-case mapping id.
    static QString hotKeyName(const QUuid& mappingID);

    bool operator==(const KeyboardTrigger& other) const {
        return keyCode == other.keyCode && modifiers == other.modifiers;
    }
};

// The first 8 characters of the mapping id, as the keyboard log lines show it.
QString shortMappingID(const QUuid& mappingID);

} // namespace velmora
