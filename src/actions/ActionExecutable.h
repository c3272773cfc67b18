#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

namespace velmora {

// What every action offers the dispatcher and the editors.
class ActionExecutable {
public:
    virtual ~ActionExecutable() = default;

    // The user-visible name of this action; the title of the action-executed feedback.
    virtual QString displayName() const = 0;
    // A symbol name; the icon of that feedback.
    virtual QString icon() const = 0;
    // Performs the action; failures throw an Error (usually ActionError). The returned task does not
    // refer to the action, so the action may be destroyed while it runs.
    virtual QCoro::Task<void> execute() const = 0;
    // Whether the action can run now; the dispatcher runs nothing when false.
    virtual bool isValid() const = 0;
    // The JSON text stored in actionData and read back by ActionFactory.
    virtual QString toJSONString() const = 0;
    // Whether a successful run posts the action-executed notification.
    virtual bool showsFeedback() const = 0;
};

} // namespace velmora
