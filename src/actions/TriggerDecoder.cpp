/*
 * Turns stored trigger text into trigger objects, and kinds into their stored names and back.
 * Mouse text first goes through a reader that accepts just the exact written form of a click;
 * everything else goes through the JSON parser and the decoder of its kind. Decoding returns
 * failures as text, and logging them is a separate step, so the two can run on different threads.
 */
#include "actions/TriggerDecoder.h"

#include "actions/KeyboardSpecialKeyTrigger.h"
#include "actions/KeyboardTrigger.h"
#include "actions/TriggerJson.h"
#include "core/AppLog.h"

#include <limits>

namespace velmora {

QString toString(TriggerKind kind) {
    switch (kind) {
    case TriggerKind::keyboard:
        return QStringLiteral("keyboard");
    case TriggerKind::keyboardSpecial:
        return QStringLiteral("keyboardSpecial");
    case TriggerKind::mouse:
        return QStringLiteral("mouse");
    }
    return {};
}

std::optional<TriggerKind> triggerKindFromString(const QString& raw) {
    // Searches through toString(), so both directions share one set of names. The match is exact,
    // including case.
    for (auto kind : {TriggerKind::keyboard, TriggerKind::keyboardSpecial, TriggerKind::mouse})
        if (toString(kind) == raw) return kind;
    return std::nullopt;
}

namespace {

std::shared_ptr<Trigger> decodeObject(TriggerKind kind, const QJsonObject& json) {
    switch (kind) {
    case TriggerKind::keyboard:
        // The decode functions report bad input by throwing; decodeTriggerText() turns that into
        // an error text.
        return std::make_shared<KeyboardTrigger>(KeyboardTrigger::decode(json));
    case TriggerKind::keyboardSpecial:
        return std::make_shared<KeyboardSpecialKeyTrigger>(KeyboardSpecialKeyTrigger::decode(json));
    case TriggerKind::mouse:
        return std::make_shared<MouseTrigger>(MouseTrigger::decode(json));
    }
    return nullptr;
}

// Takes `part` off the front of `rest`, if it is there.
bool take(QStringView& rest, QLatin1StringView part) {
    if (!rest.startsWith(part)) return false;
    rest = rest.sliced(part.size());
    return true;
}

// A whole number written as the writer writes one (no sign but a minus, no leading zero, no fraction or
// exponent) and within [low, high], taken off the front of `rest`.
std::optional<qint64> takeWrittenNumber(QStringView& rest, qint64 low, qint64 high) {
    const auto isDigit = [&rest](qsizetype i) {
        return i < rest.size() && rest[i] >= u'0' && rest[i] <= u'9';
    };
    qsizetype i = rest.startsWith(u'-') ? 1 : 0;
    const qsizetype first = i;
    qint64 value = 0;
    for (; isDigit(i); ++i) {
        // Ten digits are enough for 4294967295, the largest bound used here, and cannot overflow
        // qint64.
        if (i - first == 10) return std::nullopt; // beyond every field's range: the parser says so
        value = value * 10 + (rest[i].unicode() - u'0');
    }
    const qsizetype digits = i - first;
    // Rejects an empty number and forms like "07", while a single "0" passes.
    if (digits == 0 || (digits > 1 && rest[first] == u'0')) return std::nullopt;
    if (first == 1) {
        if (value == 0) return std::nullopt; // "-0"
        value = -value;
    }
    if (value < low || value > high) return std::nullopt;
    // The text is consumed only on success; each failure above leaves `rest` as it was.
    rest = rest.sliced(i);
    return value;
}

} // namespace

std::optional<MouseTrigger> readWrittenMouseClick(QStringView json) {
    using Limits16 = std::numeric_limits<std::int16_t>;
    QStringView rest = json;
    // The keys must come in the writer's sorted order without spaces. For example
    // {"gestureType":{"button":3,"clickCount":2,"modifiers":0,"type":"click"}} gives button 3 with
    // two clicks.
    if (!take(rest, QLatin1StringView(R"({"gestureType":{"button":)"))) return std::nullopt;
    const auto button = takeWrittenNumber(rest, Limits16::min(), Limits16::max());
    if (!button || !take(rest, QLatin1StringView(R"(,"clickCount":)"))) return std::nullopt;
    const auto clickCount = takeWrittenNumber(rest, Limits16::min(), Limits16::max());
    if (!clickCount || !take(rest, QLatin1StringView(R"(,"modifiers":)"))) return std::nullopt;
    const auto modifiers = takeWrittenNumber(rest, 0, std::numeric_limits<std::uint32_t>::max());
    if (!modifiers || !take(rest, QLatin1StringView(R"(,"type":"click"}})")) || !rest.isEmpty())
        return std::nullopt;
    // Click takes the modifiers before the click count, unlike the text. The ranges checked above
    // keep these casts from losing anything.
    return MouseTrigger(
        MouseTrigger::Click{std::int16_t(*button), std::uint32_t(*modifiers), std::int16_t(*clickCount)});
}

DecodedTrigger decodeTriggerText(TriggerKind kind, const QString& json) {
    if (kind == TriggerKind::mouse)
        if (auto click = readWrittenMouseClick(json)) return {std::make_shared<MouseTrigger>(*click), {}};
    try {
        return {decodeObject(kind, TriggerJson::parseObject(json)), {}};
    } catch (const TriggerDecodingError& e) {
        // Only decoding errors become a result; an exception of another type passes through to the
        // caller.
        return {nullptr, e.localizedDescription()};
    }
}

std::shared_ptr<Trigger> takeDecodedTrigger(const DecodedTrigger& decoded) {
    if (!decoded.trigger) logError(QStringLiteral("Failed to decode trigger: ") + decoded.error);
    return decoded.trigger;
}

std::shared_ptr<Trigger> decodeTrigger(TriggerKind kind, const QString& json) {
    return takeDecodedTrigger(decodeTriggerText(kind, json));
}

std::optional<MouseTrigger> decodeMouseTrigger(const QString& json) {
    // A failed decode gives a null pointer, which the cast passes on, so failure ends as nullopt
    // after it has been logged.
    const auto trigger = std::dynamic_pointer_cast<MouseTrigger>(decodeTrigger(TriggerKind::mouse, json));
    if (!trigger) return std::nullopt;
    return *trigger;
}

} // namespace velmora
