#pragma once

#include "actions/ActionExecutable.h"

#include <memory>

namespace velmora {

// The observable editor state of one action kind (implemented by QObjects with change signals).
class ActionConfigState {
public:
    virtual ~ActionConfigState() = default;

    // The fields are complete enough to save.
    virtual bool isValid() const = 0;
    // The action the fields describe, or null.
    virtual std::shared_ptr<ActionExecutable> buildAction() const = 0;
    // Runs that action at once (the editor's try-it button); may throw.
    virtual QCoro::Task<void> runAction() = 0;
    // Empties every field.
    virtual void reset() = 0;
};

} // namespace velmora
