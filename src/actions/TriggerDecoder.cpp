#include "actions/TriggerDecoder.h"

#include "actions/KeyboardSpecialKeyTrigger.h"
#include "actions/KeyboardTrigger.h"
#include "actions/TriggerJson.h"
#include "core/AppLog.h"

namespace velmora {

QString toString(TriggerKind kind) {
    switch (kind) {
    case TriggerKind::keyboard:
        return QStringLiteral("keyboard");
    case TriggerKind::keyboardSpecial:
        return QStringLiteral("keyboardSpecial");
    case TriggerKind::mouse:
        return QStringLiteral("mouse");
    }
    return {};
}

std::optional<TriggerKind> triggerKindFromString(const QString& raw) {
    for (auto kind : {TriggerKind::keyboard, TriggerKind::keyboardSpecial, TriggerKind::mouse})
        if (toString(kind) == raw) return kind;
    return std::nullopt;
}

namespace {

std::shared_ptr<Trigger> decodeObject(TriggerKind kind, const QJsonObject& json) {
    switch (kind) {
    case TriggerKind::keyboard:
        return std::make_shared<KeyboardTrigger>(KeyboardTrigger::decode(json));
    case TriggerKind::keyboardSpecial:
        return std::make_shared<KeyboardSpecialKeyTrigger>(KeyboardSpecialKeyTrigger::decode(json));
    case TriggerKind::mouse:
        return std::make_shared<MouseTrigger>(MouseTrigger::decode(json));
    }
    return nullptr;
}

} // namespace

DecodedTrigger decodeTriggerText(TriggerKind kind, const QString& json) {
    try {
        return {decodeObject(kind, TriggerJson::parseObject(json)), {}};
    } catch (const TriggerDecodingError& e) {
        return {nullptr, e.localizedDescription()};
    }
}

std::shared_ptr<Trigger> takeDecodedTrigger(const DecodedTrigger& decoded) {
    if (!decoded.trigger) logError(QStringLiteral("Failed to decode trigger: ") + decoded.error);
    return decoded.trigger;
}

std::shared_ptr<Trigger> decodeTrigger(TriggerKind kind, const QString& json) {
    return takeDecodedTrigger(decodeTriggerText(kind, json));
}

std::optional<MouseTrigger> decodeMouseTrigger(const QString& json) {
    const auto trigger = std::dynamic_pointer_cast<MouseTrigger>(decodeTrigger(TriggerKind::mouse, json));
    if (!trigger) return std::nullopt;
    return *trigger;
}

} // namespace velmora
