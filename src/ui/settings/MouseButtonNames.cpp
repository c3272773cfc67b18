/*
 * Converts mouse buttons between number, short code and readable name through one table, with a
 * "B" or "Button" form built from the number for whatever the table lacks. Each lookup tries the
 * table first and formats or parses a number only when no row matches. The display and stored
 * variants share the two buttonName overloads and differ only in a flag that picks translated or
 * English text. Naming by number also consults the device's profile, ahead of the table.
 */
#include "ui/settings/MouseButtonNames.h"

#include "devices/MouseDevice.h"

#include <QCoreApplication>

#include <array>
#include <limits>

namespace velmora {

namespace {

// The strings are pointers to literals, which lets the table be constexpr. The name is both the
// English text and the key its translation is looked up by.
struct ButtonRow {
    std::int16_t number;
    const char* code;
    const char* name;
};

// Lookups take the first match in this order.
constexpr std::array<ButtonRow, 16> buttonTable = {{
    {0, "L", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Left Button")},
    {1, "R", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Right Button")},
    {2, "M", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Middle Button")},
    {3, "S1", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Side 1")},
    {4, "S2", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Side 2")},
    {11, "S3", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Side 3")},
    {12, "S4", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Side 4")},
    {13, "SM", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Scroll Mode")},
    {5, "T", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Thumb")},
    {6, "X1", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Extra 1")},
    {7, "X2", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Extra 2")},
    {8, "X3", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Extra 3")},
    {9, "X4", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Extra 4")},
    {10, "X5", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Extra 5")},
    {-2, "WL", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Wheel Tilt Left")},
    {-1, "WR", QT_TRANSLATE_NOOP("velmora::MouseButtonNames", "Wheel Tilt Right")},
}};

// The pointer refers to the static table, so it stays valid; null means the number has no row, as
// for 14.
const ButtonRow* rowForNumber(std::int16_t number) {
    for (const ButtonRow& row : buttonTable)
        if (row.number == number) return &row;
    return nullptr;
}

// The match is exact and case-sensitive: "S1" finds its row, "s1" does not.
const ButtonRow* rowForCode(const QString& code) {
    for (const ButtonRow& row : buttonTable)
        if (code == QLatin1String(row.code)) return &row;
    return nullptr;
}

// Shown names follow the language; stored ones stay English.
QString rowName(const ButtonRow& row, bool shown) {
    // QT_TRANSLATE_NOOP only marks the table's text for extraction; the lookup happens here, and
    // its context must equal the one in the table or no translation is found.
    return shown ? QCoreApplication::translate("velmora::MouseButtonNames", row.name)
                 : QString::fromLatin1(row.name);
}

QString numberedName(std::int16_t number, bool shown) {
    return (shown ? QCoreApplication::translate("velmora::MouseButtonNames", "Button %1",
                                                "Dynamic mouse button name")
                  : QStringLiteral("Button %1"))
        .arg(number);
}

// "B" then an optional sign and decimal digits only, within the 16-bit range.
std::optional<std::int16_t> parseNumberedCode(const QString& code) {
    if (!code.startsWith(QLatin1Char('B'))) return std::nullopt;
    QStringView rest = QStringView(code).mid(1);
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == QLatin1Char('+') || rest.front() == QLatin1Char('-'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    // A bare "B" or "B-" carries no number.
    if (rest.isEmpty()) return std::nullopt;
    long long value = 0;
    for (QChar c : rest) {
        // Comparing with the ASCII digits keeps out other scripts' digits, which the subtraction
        // below would turn into wrong values.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // Checked at every digit, so a long string cannot overflow the sum. 32768 itself passes,
        // because it is the magnitude of the lowest 16-bit value.
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    // The sign decides the last case: "B-32768" is accepted, while "B32768" gets through the loop
    // and is refused here.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace

// Numbers outside the table keep their sign, so 14 gives "B14" and -3 gives "B-3", both of which
// mouseButtonNumber reads back.
QString mouseButtonCode(std::int16_t number) {
    if (const ButtonRow* row = rowForNumber(number)) return QString::fromLatin1(row->code);
    return QStringLiteral("B") + QString::number(number);
}

std::optional<std::int16_t> mouseButtonNumber(const QString& code) {
    if (const ButtonRow* row = rowForCode(code)) return row->number;
    return parseNumberedCode(code);
}

namespace {
// Text that is neither a table code nor a numbered code comes back unchanged, so the caller still
// has something to show; "B20" becomes "Button 20".
QString buttonName(const QString& code, bool shown) {
    if (const ButtonRow* row = rowForCode(code)) return rowName(*row, shown);
    if (const auto number = parseNumberedCode(code)) return numberedName(*number, shown);
    return code;
}

// The device may be null or have no profile. The first profile button with this id wins, and its
// name ignores the flag; buttons without an id are passed over.
QString buttonName(std::int16_t number, const MouseDevice* device, bool shown) {
    if (device && device->profile) {
        for (const auto& button : device->profile->buttons)
            if (button.id && *button.id == number) return button.name;
    }
    if (const ButtonRow* row = rowForNumber(number)) return rowName(*row, shown);
    return numberedName(number, shown);
}
} // namespace

QString mouseButtonDisplayName(const QString& code) {
    return buttonName(code, true);
}

QString mouseButtonDisplayName(std::int16_t number, const MouseDevice* device) {
    return buttonName(number, device, true);
}

QString mouseButtonStoredName(const QString& code) {
    return buttonName(code, false);
}

QString mouseButtonStoredName(std::int16_t number, const MouseDevice* device) {
    return buttonName(number, device, false);
}

} // namespace velmora
