#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

struct MouseDevice;

// The three forms of a mouse button: its number (0 is the left button, -2 and -1 the wheel tilts),
// its short code ("L", "S1", ...; "B" and the number outside the table) and its localized name.
QString mouseButtonCode(std::int16_t number);
std::optional<std::int16_t> mouseButtonNumber(const QString& code);
QString mouseButtonDisplayName(const QString& code);
// The device's profile name for the button wins, shown as the profile gives it.
QString mouseButtonDisplayName(std::int16_t number, const MouseDevice* device);
// The same names in English, for what is stored (mapping names): never the language's.
QString mouseButtonStoredName(const QString& code);
QString mouseButtonStoredName(std::int16_t number, const MouseDevice* device);

} // namespace velmora
