#include "actions/ActionFactory.h"

// Records of the input, application, text, media, keyboard and wheel kinds.

// Records of the system-setting, custom-script and Shortcuts kinds.

namespace velmora {

std::shared_ptr<ActionExecutable> ActionFactory::createAction(ActionType type, const QString& json) {
    switch (type) {
    // Input, application, text, media, keyboard and wheel kinds.

    // System-setting, custom-script and Shortcuts kinds.

    default:
        break;
    }
    (void)json;
    return nullptr;
}

} // namespace velmora
