#pragma once

#include "core_kit/Error.h"

namespace velmora {

// Thrown at an await point whose cancellation token was cancelled.
class TaskCancelledError : public Error {
public:
    QString localizedDescription() const override { return QStringLiteral("The task was cancelled."); }
};

} // namespace velmora
