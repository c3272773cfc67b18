/*
 * Gives each kind of primary event a short text for traces, so a click of button 4 reads "button4"
 * while wheel steps carry no number.
 */
#include "mouse_input/ComposedPrimaryEvent.h"

namespace velmora {

QString ComposedPrimaryEvent::traceName() const {
    switch (kind) {
    case Kind::buttonClick:
        return QStringLiteral("button%1").arg(button);
    case Kind::wheelUp:
        return QStringLiteral("up");
    case Kind::wheelDown:
        return QStringLiteral("down");
    case Kind::wheelLeft:
        return QStringLiteral("left");
    case Kind::wheelRight:
        return QStringLiteral("right");
    }
    return {};
}

} // namespace velmora
