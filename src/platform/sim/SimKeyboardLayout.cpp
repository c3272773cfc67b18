/*
 * Answers key code lookups from a table filled at construction and replaceable afterwards.
 */
#include "platform/sim/SimKeyboardLayout.h"

namespace velmora {

SimKeyboardLayout::SimKeyboardLayout() {
    // Virtual key codes of the US ANSI layout.
    const std::pair<std::uint16_t, const char*> keys[] = {
        {0, "a"},  {11, "b"}, {8, "c"},  {2, "d"},  {14, "e"}, {3, "f"},  {5, "g"},  {4, "h"},  {34, "i"},
        {38, "j"}, {40, "k"}, {37, "l"}, {46, "m"}, {45, "n"}, {31, "o"}, {35, "p"}, {12, "q"}, {15, "r"},
        {1, "s"},  {17, "t"}, {32, "u"}, {9, "v"},  {13, "w"}, {7, "x"},  {16, "y"}, {6, "z"},  {29, "0"},
        {18, "1"}, {19, "2"}, {20, "3"}, {21, "4"}, {23, "5"}, {22, "6"}, {26, "7"}, {28, "8"}, {25, "9"}};
    // Codes follow key positions rather than the alphabet, so each is listed: 0 gives "a", but 11
    // gives "b".
    for (const auto& [code, text] : keys)
        table_[code] = QString::fromLatin1(text);
}

std::optional<QString> SimKeyboardLayout::typedText(std::uint16_t keyCode) const {
    // Checked before the table, whose entries are kept and answer again once the layout is
    // available.
    if (!available_) return std::nullopt;
    const auto it = table_.find(keyCode);
    if (it == table_.end()) return std::nullopt;
    return it->second;
}

} // namespace velmora
