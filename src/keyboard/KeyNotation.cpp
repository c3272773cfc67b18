/*
 * Turns modifier flags and Mac virtual key codes into the text shown to the user. combination()
 * builds on modifierLabels() and appends a key name the caller supplies, which may come from
 * namedKey(). The name tables are fixed; translation happens at each lookup.
 */
#include "keyboard/KeyNotation.h"

#include "keyboard/ModifierKey.h"

#include <QCoreApplication>
#include <QStringList>

#include <unordered_map>

namespace velmora::KeyNotation {

namespace {

// This array alone sets the order of the labels; the order of the bits in the flags plays no part.
constexpr ModifierKey order[] = {ModifierKey::function, ModifierKey::control, ModifierKey::option,
                                 ModifierKey::shift, ModifierKey::command};

// By Mac virtual key code; the names printed on PC keyboards.
const std::unordered_map<std::int64_t, const char*>& keyNames() {
    // QT_TRANSLATE_NOOP only marks the text for extraction and leaves it in English. Its context
    // must equal the one passed to translate() in namedKey(), or the translation isn't found.
    static const std::unordered_map<std::int64_t, const char*> names = {
        {36, QT_TRANSLATE_NOOP("KeyNotation", "Enter")},
        {76, QT_TRANSLATE_NOOP("KeyNotation", "Num Enter")},
        {48, QT_TRANSLATE_NOOP("KeyNotation", "Tab")},
        {49, QT_TRANSLATE_NOOP("KeyNotation", "Space")},
        {51, QT_TRANSLATE_NOOP("KeyNotation", "Backspace")},
        {53, QT_TRANSLATE_NOOP("KeyNotation", "Esc")},
        {117, QT_TRANSLATE_NOOP("KeyNotation", "Delete")},
        {114, QT_TRANSLATE_NOOP("KeyNotation", "Insert")},
        {115, QT_TRANSLATE_NOOP("KeyNotation", "Home")},
        {119, QT_TRANSLATE_NOOP("KeyNotation", "End")},
        {116, QT_TRANSLATE_NOOP("KeyNotation", "Page Up")},
        {121, QT_TRANSLATE_NOOP("KeyNotation", "Page Down")},
        {123, QT_TRANSLATE_NOOP("KeyNotation", "Left")},
        {124, QT_TRANSLATE_NOOP("KeyNotation", "Right")},
        {125, QT_TRANSLATE_NOOP("KeyNotation", "Down")},
        {126, QT_TRANSLATE_NOOP("KeyNotation", "Up")},
        {71, QT_TRANSLATE_NOOP("KeyNotation", "Num Lock")},
        {82, QT_TRANSLATE_NOOP("KeyNotation", "Num 0")},
        {83, QT_TRANSLATE_NOOP("KeyNotation", "Num 1")},
        {84, QT_TRANSLATE_NOOP("KeyNotation", "Num 2")},
        {85, QT_TRANSLATE_NOOP("KeyNotation", "Num 3")},
        {86, QT_TRANSLATE_NOOP("KeyNotation", "Num 4")},
        {87, QT_TRANSLATE_NOOP("KeyNotation", "Num 5")},
        {88, QT_TRANSLATE_NOOP("KeyNotation", "Num 6")},
        {89, QT_TRANSLATE_NOOP("KeyNotation", "Num 7")},
        {91, QT_TRANSLATE_NOOP("KeyNotation", "Num 8")},
        {92, QT_TRANSLATE_NOOP("KeyNotation", "Num 9")},
        {65, QT_TRANSLATE_NOOP("KeyNotation", "Num .")},
        {75, QT_TRANSLATE_NOOP("KeyNotation", "Num /")},
        {81, QT_TRANSLATE_NOOP("KeyNotation", "Num =")},
        {78, QT_TRANSLATE_NOOP("KeyNotation", "Num -")},
        {67, QT_TRANSLATE_NOOP("KeyNotation", "Num *")},
        {69, QT_TRANSLATE_NOOP("KeyNotation", "Num +")},
    };
    return names;
}

// Mac virtual key codes of F1 to F20.
constexpr std::int64_t functionKeys[] = {122, 120, 99,  118, 96,  97,  98, 100, 101, 109,
                                         103, 111, 105, 107, 113, 106, 64, 79,  80,  90};

} // namespace

QStringList modifierLabels(EventModifierFlags flags) {
    QStringList labels;
    for (auto key : order)
        if (flags & readMask(key)) labels << keyLabel(key);
    return labels;
}

QString combination(EventModifierFlags flags, const QString& keyName) {
    QStringList parts = modifierLabels(flags);
    // An empty name is left out, since joining it would leave a trailing "+", as in "Ctrl+".
    if (!keyName.isEmpty()) parts << keyName;
    return parts.join(u'+');
}

// Looks in the named keys first, then among the function keys, whose labels are built from their
// position and not translated.
std::optional<QString> namedKey(std::int64_t keyCode) {
    if (const auto found = keyNames().find(keyCode); found != keyNames().end())
        return QCoreApplication::translate("KeyNotation", found->second);
    // The position gives the number, so the array's order must be kept: code 96 stands at index 4
    // and gives "F5", code 90 at index 19 gives "F20".
    for (std::size_t i = 0; i < std::size(functionKeys); ++i)
        if (functionKeys[i] == keyCode) return QStringLiteral("F%1").arg(i + 1);
    return std::nullopt;
}

} // namespace velmora::KeyNotation
