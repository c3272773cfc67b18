/*
 * Keeps a modifier key as a JSON action record and answers any attempt to execute it with an
 * error.
 */
#include "actions/ModifierHoldAction.h"

#include "actions/ActionError.h"
#include "actions/ActionJson.h"
#include "mouse_input/ModifierHoldController.h"

namespace velmora {

namespace {
QCoro::Task<void> refuseOneShot() {
    throw ActionError::invalidAction();
    // Not reached, but its presence makes this a coroutine, so the error is delivered through the
    // task when it is awaited.
    co_return;
}
} // namespace

QString ModifierHoldAction::icon() const {
    return feedbackIcon(modifier);
}

QCoro::Task<void> ModifierHoldAction::execute() const {
    return refuseOneShot();
}

QString ModifierHoldAction::toJSONString() const {
    return actionJsonText(QJsonObject{{"modifier", toString(modifier)}});
}

// Null for unparsable text, a missing modifier or an unknown modifier name.
std::shared_ptr<ModifierHoldAction> ModifierHoldAction::fromJSONString(const QString& json) {
    const auto object = parseActionObject(json);
    if (!object) return nullptr;
    const auto name = stringMember(*object, "modifier");
    const auto key = name ? modifierKeyFromString(*name) : std::nullopt;
    return key ? std::make_shared<ModifierHoldAction>(*key) : nullptr;
}

} // namespace velmora
