/*
 * Translates mouse gestures between a variant and the JSON object stored under "gestureType", and
 * answers questions about a gesture. Reading runs from decode to readGesture, which picks the
 * alternative by its "type" text and, for a composed gesture, goes on to readPrimaryEvent. Bad
 * input leaves through fail together with the path of the offending member. Writing visits the
 * variant with GestureWriter, whose keys and type names must match those that readGesture looks
 * for.
 */
#include "actions/MouseTrigger.h"

#include "actions/TriggerJson.h"

namespace velmora {

namespace {

using namespace TriggerJson;

// These paths serve error reports; the lookups themselves work on the object already at hand.
const QString gesturePath = QStringLiteral("gestureType");
const QString primaryPath = QStringLiteral("gestureType.primaryEvent");

// Used for writing and for recognising wheel events on reading, so those names cannot drift apart.
// "buttonClick" is also spelled out in readPrimaryEvent and must be changed in both places.
QString primaryTypeName(ComposedPrimaryEvent::Kind kind) {
    switch (kind) {
    case ComposedPrimaryEvent::Kind::buttonClick:
        return QStringLiteral("buttonClick");
    case ComposedPrimaryEvent::Kind::wheelUp:
        return QStringLiteral("wheelUp");
    case ComposedPrimaryEvent::Kind::wheelDown:
        return QStringLiteral("wheelDown");
    case ComposedPrimaryEvent::Kind::wheelLeft:
        return QStringLiteral("wheelLeft");
    case ComposedPrimaryEvent::Kind::wheelRight:
        return QStringLiteral("wheelRight");
    }
    return {};
}

// Reads a text and converts it with the given function; a text the function does not know is
// reported under the path of its own key, with the text in the message.
template <class Enum>
Enum readEnum(const QJsonObject& object, const char* key, const QString& path,
              std::optional<Enum> (*fromString)(const QString&)) {
    const QString text = readString(object, key, path);
    const auto value = fromString(text);
    if (!value)
        fail(QStringLiteral("Cannot initialize from invalid String value ") + text, childPath(path, key));
    return *value;
}

SwipeTriggerMode readMode(const QJsonObject& object) {
    const QJsonValue mode = object.value(QLatin1String("mode"));
    // A missing or null mode means onRelease, so a swipe stored without one still loads. A mode
    // that is present but unknown is an error and does not fall back.
    if (mode.isUndefined() || mode.isNull()) return SwipeTriggerMode::onRelease;
    return readEnum(object, "mode", gesturePath, &swipeTriggerModeFromString);
}

ComposedPrimaryEvent readPrimaryEvent(const QJsonObject& object) {
    const QString type = readString(object, "type", primaryPath);
    if (type == QLatin1String("buttonClick"))
        return ComposedPrimaryEvent::buttonClick(readInt16(object, "button", primaryPath));
    for (auto kind : {ComposedPrimaryEvent::Kind::wheelUp, ComposedPrimaryEvent::Kind::wheelDown,
                      ComposedPrimaryEvent::Kind::wheelLeft, ComposedPrimaryEvent::Kind::wheelRight})
        if (type == primaryTypeName(kind)) return ComposedPrimaryEvent{kind, 0};
    fail(QStringLiteral("Unknown composed event: ") + type, childPath(primaryPath, "type"));
}

MouseTrigger::GestureType readGesture(const QJsonObject& g) {
    const QString type = readString(g, "type", gesturePath);
    if (type == QLatin1String("click"))
        return MouseTrigger::Click{readInt16(g, "button", gesturePath),
                                   readUInt32(g, "modifiers", gesturePath),
                                   readInt16(g, "clickCount", gesturePath)};
    if (type == QLatin1String("swipe")) {
        const auto button = readInt16(g, "button", gesturePath);
        const auto direction = readEnum(g, "direction", gesturePath, &swipeDirectionFromString);
        // The mode is read last, so a bad button or direction is reported before a bad mode.
        return MouseTrigger::Swipe{button, direction, readMode(g)};
    }
    if (type == QLatin1String("longPress"))
        return MouseTrigger::LongPress{readInt16(g, "button", gesturePath)};
    if (type == QLatin1String("modifierHold"))
        return MouseTrigger::ModifierHold{readInt16(g, "button", gesturePath)};
    if (type == QLatin1String("horizontalScroll"))
        return MouseTrigger::HorizontalScroll{
            readEnum(g, "scrollDirection", gesturePath, &horizontalScrollDirectionFromString)};
    if (type == QLatin1String("composed")) {
        const auto held = readInt16(g, "heldButton", gesturePath);
        const MouseTrigger::Composed composed{held,
                                              readPrimaryEvent(readObject(g, "primaryEvent", gesturePath))};
        // Well-formed members can still contradict each other: held button 3 with a click of
        // button 3 is refused here, while held button 3 with wheelUp passes.
        if (!composed.isValid()) fail(QStringLiteral("Invalid composed gesture"), primaryPath);
        return composed;
    }
    fail(QStringLiteral("Unknown gesture type: ") + type, childPath(gesturePath, "type"));
}

QJsonObject primaryEventJson(const ComposedPrimaryEvent& event) {
    QJsonObject object{{QStringLiteral("type"), primaryTypeName(event.kind)}};
    // Reading asks for a button just for buttonClick, so a wheel event is written with its type
    // alone.
    if (!event.isWheel()) object.insert(QStringLiteral("button"), event.button);
    return object;
}

// One overload per gesture alternative, so a new gesture does not compile until it has a writer.
// It also needs a branch in readGesture, which the compiler does not demand.
struct GestureWriter {
    // The modifiers go through qint64 so that the full unsigned 32-bit range is kept; readUInt32
    // takes them back.
    QJsonObject operator()(const MouseTrigger::Click& c) const {
        return {{QStringLiteral("type"), QStringLiteral("click")},
                {QStringLiteral("button"), c.button},
                {QStringLiteral("modifiers"), qint64(c.modifiers)},
                {QStringLiteral("clickCount"), c.clickCount}};
    }
    // The mode is written even when it is the onRelease default, so the stored swipe does not
    // depend on that default.
    QJsonObject operator()(const MouseTrigger::Swipe& s) const {
        return {{QStringLiteral("type"), QStringLiteral("swipe")},
                {QStringLiteral("button"), s.button},
                {QStringLiteral("direction"), toString(s.direction)},
                {QStringLiteral("mode"), toString(s.mode)}};
    }
    QJsonObject operator()(const MouseTrigger::LongPress& l) const {
        return {{QStringLiteral("type"), QStringLiteral("longPress")}, {QStringLiteral("button"), l.button}};
    }
    QJsonObject operator()(const MouseTrigger::ModifierHold& m) const {
        return {{QStringLiteral("type"), QStringLiteral("modifierHold")},
                {QStringLiteral("button"), m.button}};
    }
    QJsonObject operator()(const MouseTrigger::HorizontalScroll& h) const {
        return {{QStringLiteral("type"), QStringLiteral("horizontalScroll")},
                {QStringLiteral("scrollDirection"), toString(h.direction)}};
    }
    QJsonObject operator()(const MouseTrigger::Composed& c) const {
        return {{QStringLiteral("type"), QStringLiteral("composed")},
                {QStringLiteral("heldButton"), c.heldButton},
                {QStringLiteral("primaryEvent"), primaryEventJson(c.primaryEvent)}};
    }
};

} // namespace

// The held button must not be negative. A wheel event then suffices; a click must name a
// non-negative button other than the held one, since a button already down cannot be clicked as
// the second part.
bool MouseTrigger::Composed::isValid() const {
    if (heldButton < 0) return false;
    if (primaryEvent.isWheel()) return true;
    return primaryEvent.button >= 0 && primaryEvent.button != heldButton;
}

QJsonObject MouseTrigger::toJson() const {
    return QJsonObject{{QStringLiteral("gestureType"), std::visit(GestureWriter{}, gestureType)}};
}

MouseTrigger MouseTrigger::decode(const QJsonObject& json) {
    // The empty path stands for the top level; the deeper readers add gestureType to theirs.
    return MouseTrigger(readGesture(readObject(json, "gestureType", {})));
}

std::optional<MouseTrigger> MouseTrigger::fromJson(const QJsonObject& json, QString* error) {
    return TriggerJson::decodeOrNothing<MouseTrigger>(json, error);
}

// Restricts composed gestures alone: they cannot carry a modifier hold or a wheel-mode toggle.
// Every other gesture accepts any action type here, including the kinds MouseAction::fromStored
// turns down.
bool MouseTrigger::isCompatible(const GestureType& gesture, ActionType actionType) {
    if (!std::holds_alternative<Composed>(gesture)) return true;
    return actionType != ActionType::modifierHold && actionType != ActionType::scrollWheelMode;
}

// For a composed gesture this is the held button, not the one clicked in the primary event:
// holding 3 and clicking 4 gives 3. A horizontal scroll involves no button and gives nothing,
// which callers must tell apart from button 0.
std::optional<std::int16_t> MouseTrigger::button(const GestureType& gesture) {
    if (const auto* c = std::get_if<Click>(&gesture)) return c->button;
    if (const auto* s = std::get_if<Swipe>(&gesture)) return s->button;
    if (const auto* l = std::get_if<LongPress>(&gesture)) return l->button;
    if (const auto* m = std::get_if<ModifierHold>(&gesture)) return m->button;
    if (const auto* c = std::get_if<Composed>(&gesture)) return c->heldButton;
    return std::nullopt;
}

} // namespace velmora
