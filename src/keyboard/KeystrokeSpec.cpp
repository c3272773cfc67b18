/*
 * Turns a keystroke into JSON, back again and into readable text. Reading rejects the whole value
 * on a bad part rather than returning a keystroke with fewer keys. Display text takes the key's
 * name from the notation table first and from a fixed US layout second, then joins it to the
 * modifiers.
 */
#include "keyboard/KeystrokeSpec.h"

#include "core_kit/WholeNumber.h"
#include "keyboard/KeyNotation.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>

namespace velmora {

namespace {

// Characters of the ANSI (US) layout by virtual key code; stands in for the current ASCII-capable layout.
QString ansiLayoutCharacter(std::int64_t keyCode) {
    // The index is the key code, so the order must stay and a code without a character needs its
    // nullptr: code 40 gives "k", code 10 gives nothing.
    static const char* const keys[] = {
        "a", "s", "d",     "f", "h", "g", "z", "x", "c",  "v", nullptr, "b", "q", "w", "e",     "r",     "y",
        "t", "1", "2",     "3", "4", "6", "5", "=", "9",  "7", "-",     "8", "0", "]", "o",     "u",     "[",
        "i", "p", nullptr, "l", "j", "'", "k", ";", "\\", ",", "/",     "n", "m", ".", nullptr, nullptr, "`"};
    if (keyCode < 0 || keyCode >= std::int64_t(std::size(keys)) || !keys[keyCode]) return {};
    return QString::fromLatin1(keys[keyCode]);
}

// The key's name: its PC keyboard name, else its ANSI character in upper case.
QString keyName(std::int64_t keyCode) {
    if (const auto named = KeyNotation::namedKey(keyCode)) return *named;
    const QString character = ansiLayoutCharacter(keyCode);
    // The replacement character shows that a key code is set but has no known name; empty text
    // would look like a modifier-only keystroke.
    return character.isEmpty() ? QString(QChar(0xFFFD)) : character.toUpper();
}

} // namespace

std::optional<std::int64_t> jsonInteger(const QJsonValue& value) {
    return jsonWholeNumber<std::int64_t>(value);
}

QJsonObject KeystrokeSpec::toJson() const {
    QJsonObject json;
    if (keyCode) json.insert("keyCode", qint64(*keyCode));
    QJsonArray names;
    for (auto key : modifiers.toList())
        names.append(toString(key));
    json.insert("modifiers", names);
    return json;
}

std::optional<KeystrokeSpec> KeystrokeSpec::fromJson(const QJsonValue& json) {
    if (!json.isObject()) return std::nullopt;
    const QJsonObject object = json.toObject();
    KeystrokeSpec spec;
    const QJsonValue code = object.value("keyCode");
    // A missing or null code means modifier-only; a code that is present but isn't a whole number
    // fails the read.
    if (!code.isUndefined() && !code.isNull()) {
        spec.keyCode = jsonInteger(code);
        if (!spec.keyCode) return std::nullopt;
    }
    const QJsonValue names = object.value("modifiers");
    if (!names.isArray()) return std::nullopt;
    // Repeated names collapse, since the modifiers are a set; an empty array is accepted.
    for (const QJsonValue& name : names.toArray()) {
        const auto key = name.isString() ? modifierKeyFromString(name.toString()) : std::nullopt;
        if (!key) return std::nullopt;
        spec.modifiers.insert(*key);
    }
    return spec;
}

QString KeystrokeSpec::displayText() const {
    EventModifierFlags flags = 0;
    for (auto key : modifiers.toList())
        flags |= readMask(key);
    return KeyNotation::combination(flags, keyCode ? keyName(*keyCode) : QString());
}

} // namespace velmora
