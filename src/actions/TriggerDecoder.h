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

// A stored trigger read, or why not.
struct DecodedTrigger {
    std::shared_ptr<Trigger> trigger;
    QString error; // when there is no trigger
};
// Reads the text alone and logs nothing, so any thread may decode.
DecodedTrigger decodeTriggerText(TriggerKind kind, const QString& json);
// The trigger; for one that failed, logs "Failed to decode trigger: " and the reason at error level
// and gives nothing.
std::shared_ptr<Trigger> takeDecodedTrigger(const DecodedTrigger& decoded);
// Reads stored trigger JSON of a kind, as the two above.
std::shared_ptr<Trigger> decodeTrigger(TriggerKind kind, const QString& json);
std::optional<MouseTrigger> decodeMouseTrigger(const QString& json);
// A mouse click exactly as Trigger::toJSONString() writes it, read without the JSON parser: the rows of a
// large load are mostly these. Nothing for any other text, which the parser then reads; what this reads,
// the parser reads the same.
std::optional<MouseTrigger> readWrittenMouseClick(QStringView json);

} // namespace velmora
