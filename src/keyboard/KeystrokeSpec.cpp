#include "keyboard/KeystrokeSpec.h"

#include "core/WholeNumber.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>
#include <unordered_map>

namespace velmora {

namespace {

QString keycap(const char* character) {
    return QString::fromUtf8(character) + QChar(0x20E3);
}

// Keys shown by a glyph rather than a layout character.
const std::unordered_map<std::int64_t, QString>& specialKeyGlyphs() {
    static const std::unordered_map<std::int64_t, QString> table = [] {
        std::unordered_map<std::int64_t, QString> t = {
            {36, QStringLiteral("\u21A9")},
            {51, QStringLiteral("\u232B")},
            {117, QStringLiteral("\u2326")},
            {119, QStringLiteral("\u2198")},
            {53, QStringLiteral("\u238B")},
            {114, QStringLiteral("?\u20DD")},
            {115, QStringLiteral("\u2196")},
            {48, QStringLiteral("\u21E5")},
            {116, QStringLiteral("\u21DE")},
            {121, QStringLiteral("\u21DF")},
            {126, QStringLiteral("\u2191")},
            {124, QStringLiteral("\u2192")},
            {125, QStringLiteral("\u2193")},
            {123, QStringLiteral("\u2190")},
            {82, keycap("0")},
            {83, keycap("1")},
            {84, keycap("2")},
            {85, keycap("3")},
            {86, keycap("4")},
            {87, keycap("5")},
            {88, keycap("6")},
            {89, keycap("7")},
            {91, keycap("8")},
            {92, keycap("9")},
            {71, keycap("\u2612")},
            {65, keycap(".")},
            {75, keycap("/")},
            {76, keycap("\u21A9")},
            {81, keycap("=")},
            {78, keycap("-")},
            {67, keycap("*")},
            {69, keycap("+")},
        };
        const std::int64_t functionKeys[] = {122, 120, 99,  118, 96,  97,  98, 100, 101, 109,
                                             103, 111, 105, 107, 113, 106, 64, 79,  80,  90};
        for (int i = 0; i < 20; ++i)
            t[functionKeys[i]] = QStringLiteral("F%1").arg(i + 1);
        return t;
    }();
    return table;
}

// Characters of the ANSI (US) layout by virtual key code; stands in for the current ASCII-capable layout.
QString ansiLayoutCharacter(std::int64_t keyCode) {
    static const char* const keys[] = {
        "a", "s", "d",     "f", "h", "g", "z", "x", "c",  "v", nullptr, "b", "q", "w", "e",     "r",     "y",
        "t", "1", "2",     "3", "4", "6", "5", "=", "9",  "7", "-",     "8", "0", "]", "o",     "u",     "[",
        "i", "p", nullptr, "l", "j", "'", "k", ";", "\\", ",", "/",     "n", "m", ".", nullptr, nullptr, "`"};
    if (keyCode < 0 || keyCode >= std::int64_t(std::size(keys)) || !keys[keyCode]) return {};
    return QString::fromLatin1(keys[keyCode]);
}

QString keyGlyph(std::int64_t keyCode) {
    if (keyCode == 49)
        return QCoreApplication::translate("KeystrokeSpec", "space_key") == "space_key"
                   ? QStringLiteral("Space")
                   : QCoreApplication::translate("KeystrokeSpec", "space_key");
    const auto& special = specialKeyGlyphs();
    if (auto it = special.find(keyCode); it != special.end()) return it->second;
    const QString character = ansiLayoutCharacter(keyCode);
    return character.isEmpty() ? QString(QChar(0xFFFD)) : character.toUpper();
}

constexpr ModifierKey displayOrder[] = {ModifierKey::control, ModifierKey::option, ModifierKey::shift,
                                        ModifierKey::command, ModifierKey::function};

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
    if (!code.isUndefined() && !code.isNull()) {
        spec.keyCode = jsonInteger(code);
        if (!spec.keyCode) return std::nullopt;
    }
    const QJsonValue names = object.value("modifiers");
    if (!names.isArray()) return std::nullopt;
    for (const QJsonValue& name : names.toArray()) {
        const auto key = name.isString() ? modifierKeyFromString(name.toString()) : std::nullopt;
        if (!key) return std::nullopt;
        spec.modifiers.insert(*key);
    }
    return spec;
}

QString KeystrokeSpec::displayText() const {
    if (keyCode) {
        QString text;
        for (auto key : displayOrder)
            if (modifiers.contains(key)) text += symbol(key);
        return text + keyGlyph(*keyCode);
    }
    QStringList parts;
    for (auto key : displayOrder)
        if (modifiers.contains(key)) parts << symbol(key) + QLatin1Char(' ') + displayName(key);
    return parts.join(QStringLiteral("  "));
}

} // namespace velmora
