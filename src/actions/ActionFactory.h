#pragma once

#include "actions/ActionExecutable.h"
#include "actions/ActionType.h"

#include <QString>

#include <array>
#include <cstddef>
#include <memory>

namespace velmora {

// Turns a stored (actionType, actionData) pair back into a live action.
class ActionFactory {
public:
    // The decoded record of that kind, or null when the JSON is malformed, foreign or of another kind.
    // Never throws and never logs.
    static std::shared_ptr<ActionExecutable> createAction(ActionType type, const QString& json);
};

// The last few actions a load made, by their stored text: rows that repeat an action share one, as
// an action never changes once made. A load of thousands then parses each repeated text once.
class RecentActions {
public:
    // As ActionFactory::createAction.
    std::shared_ptr<ActionExecutable> create(ActionType type, const QString& json);

private:
    struct Made {
        ActionType type{};
        QString json;
        std::shared_ptr<ActionExecutable> action;
    };
    std::array<Made, 8> made_;
    std::size_t next_ = 0; // the slot the next new action takes
};

} // namespace velmora
