/*
 * Records each request before a scripted failure throws, so a failed call is still listed while
 * the enabled flag keeps its value.
 */
#include "platform/sim/SimLoginItem.h"

namespace velmora {

void SimLoginItem::enable() {
    requests.push_back(true);
    if (failEnable) throw LoginItemError(QStringLiteral("The login item could not be registered."));
    enabled = true;
}

void SimLoginItem::disable() {
    requests.push_back(false);
    if (failDisable) throw LoginItemError(QStringLiteral("The login item could not be removed."));
    enabled = false;
}

} // namespace velmora
