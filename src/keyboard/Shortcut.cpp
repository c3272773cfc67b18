/*
 * Builds, displays and serializes a key combination held as a virtual key code and a Carbon
 * modifier mask. Combinations made from flags or events pass through the normalizing constructor,
 * while decoded JSON passes through asStored and keeps its mask as read. For display, a key found
 * in the special key table takes its fixed name, and another key takes the character the keyboard
 * layout gives for it. The overloads without a layout argument use the platform's installed one,
 * which may be null.
 */
#include "keyboard/Shortcut.h"

#include "core_kit/WholeNumber.h"
#include "keyboard/KeyNotation.h"
#include "keyboard/SpecialKey.h"
#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"

#include <QJsonDocument>
#include <QTextBoundaryFinder>

namespace velmora::GlobalShortcuts {

namespace {

const KeyboardLayout* installedLayout() {
    return Platform::current().keyboardLayout.get();
}

// Counts graphemes, not UTF-16 units: a base letter with a combining accent passes, two letters
// fail. Empty text has no character and fails.
bool isSingleCharacter(const QString& text) {
    if (text.isEmpty()) return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    return finder.toNextBoundary() == text.size();
}

// First letter of every word in upper case, the rest in lower case.
QString capitalizedWords(const QString& text) {
    QString result = text.toLower();
    bool atWordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isLetterOrNumber()) {
            // Some letters grow in upper case: "ß" becomes "SS". Keeping one unit leaves the
            // length, and so the loop index, valid.
            if (atWordStart && c.isLetter()) result.replace(i, 1, QString(c).toUpper().left(1));
            atWordStart = false;
        } else if (c.isSpace()) {
            atWordStart = true;
        }
    }
    return result;
}

std::optional<std::int64_t> integerMember(const QJsonObject& json, const char* key) {
    return jsonWholeNumber<std::int64_t>(json.value(QLatin1String(key)));
}

} // namespace

Shortcut::Shortcut(std::int64_t keyCode, std::int64_t carbonMask)
    : carbonKeyCode(keyCode), carbonModifiers(normalizedCarbonModifiers(carbonMask)) {}

Shortcut Shortcut::asStored(std::int64_t keyCode, std::int64_t carbonMask) {
    // Starts from the default constructor because the two-argument one would drop mask bits
    // outside the five modifiers. A mask with such extra bits therefore compares unequal to its
    // normalized form.
    Shortcut shortcut;
    shortcut.carbonKeyCode = keyCode;
    shortcut.carbonModifiers = carbonMask;
    return shortcut;
}

Shortcut Shortcut::fromModifierFlags(std::int64_t keyCode, EventModifierFlags flags) {
    return Shortcut(keyCode, velmora::carbonModifiers(flags));
}

std::optional<Shortcut> Shortcut::fromKeyEvent(int eventType, std::int64_t keyCode,
                                               EventModifierFlags flags) {
    if (eventType != keyDownEventType && eventType != keyUpEventType) return std::nullopt;
    return Shortcut(keyCode, velmora::carbonModifiers(flags & ~EventModifierFlag::function));
}

QString Shortcut::description() const {
    return description(installedLayout());
}

QString Shortcut::description(const KeyboardLayout* layout) const {
    // A special key without a name falls through, and since layoutCharacter refuses special keys,
    // it then shows the replacement character U+FFFD.
    if (specialKeyForKeyCode(carbonKeyCode))
        if (const auto name = KeyNotation::namedKey(carbonKeyCode))
            return KeyNotation::combination(modifiers(), *name);
    return KeyNotation::combination(
        modifiers(), capitalizedWords(layoutCharacter(layout).value_or(QString(QChar(0xFFFD)))));
}

std::optional<QString> Shortcut::layoutCharacter() const {
    return layoutCharacter(installedLayout());
}

std::optional<QString> Shortcut::layoutCharacter(const KeyboardLayout* layout) const {
    if (!layout) return std::nullopt;
    if (specialKeyForKeyCode(carbonKeyCode)) return std::nullopt;
    // Virtual key codes are 16-bit; anything else types nothing.
    if (carbonKeyCode < 0 || carbonKeyCode > 0xFFFF) return std::nullopt;
    const auto text = layout->typedText(static_cast<std::uint16_t>(carbonKeyCode));
    if (!text || !isSingleCharacter(*text)) return std::nullopt;
    return text;
}

std::optional<QString> Shortcut::menuKeyEquivalent(const KeyboardLayout* layout) const {
    // A special key is decided here alone: a keypad key has no menu text and gives nothing,
    // without trying the layout.
    if (const auto special = specialKeyForKeyCode(carbonKeyCode))
        return GlobalShortcuts::menuKeyEquivalent(*special);
    return layoutCharacter(layout);
}

QJsonObject Shortcut::toJson() const {
    return QJsonObject{{QStringLiteral("carbonKeyCode"), qint64(carbonKeyCode)},
                       {QStringLiteral("carbonModifiers"), qint64(carbonModifiers)}};
}

QString Shortcut::toJsonText() const {
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

std::optional<Shortcut> Shortcut::fromJson(const QJsonObject& json) {
    const auto keyCode = integerMember(json, "carbonKeyCode");
    const auto modifiers = integerMember(json, "carbonModifiers");
    if (!keyCode || !modifiers) return std::nullopt;
    return asStored(*keyCode, *modifiers);
}

std::optional<Shortcut> Shortcut::fromJsonText(const QString& text) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON whose top level is an array is refused too.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return fromJson(document.object());
}

} // namespace velmora::GlobalShortcuts
