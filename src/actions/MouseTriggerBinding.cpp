#include "actions/MouseTrigger.h"

namespace velmora {

// Bound into the mouse event monitor's tables once they exist.
void MouseTrigger::registerHandler(const QUuid&, Handler) const {}
void MouseTrigger::unregister(const QUuid&) const {}

} // namespace velmora
