#pragma once

#include "actions/ActionExecutable.h"
#include "actions/ActionType.h"

#include <memory>

namespace velmora {

// Turns a stored (actionType, actionData) pair back into a live action.
class ActionFactory {
public:
    // The decoded record of that kind, or null when the JSON is malformed, foreign or of another kind.
    // Never throws and never logs.
    static std::shared_ptr<ActionExecutable> createAction(ActionType type, const QString& json);
};

} // namespace velmora
