#pragma once

#include "actions/MouseTrigger.h"

#include <QString>

#include <memory>
#include <optional>

namespace velmora {

// The stored triggerType names: "keyboard", "keyboardSpecial", "mouse".
enum class TriggerKind { keyboard, keyboardSpecial, mouse };
QString toString(TriggerKind kind);
std::optional<TriggerKind> triggerKindFromString(const QString& raw);

// Reads stored trigger JSON of a kind; on failure logs "Failed to decode trigger: " and the reason
// at error level and gives nothing.
std::shared_ptr<Trigger> decodeTrigger(TriggerKind kind, const QString& json);
std::optional<MouseTrigger> decodeMouseTrigger(const QString& json);

} // namespace velmora
