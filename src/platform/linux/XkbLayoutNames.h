#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace velmora {

// A keyboard layout's description as xkeyboard-config words it ("German", "English (US)"), in the
// language of `locale` where the system has xkeyboard-config's translations for it ("Deutsch",
// "Немецкая"); the description as it stands otherwise. `localeDir` is where the gettext catalogues are.
QString translatedLayoutName(const QString& description, const QLocale& locale = QLocale(),
                             const QString& localeDir = QStringLiteral("/usr/share/locale"));

// The description xkeyboard-config's rules give a layout or one of its variants ("de", "nodeadkeys" ->
// "German (no dead keys)"); nothing when the rules file lacks it.
std::optional<QString>
xkbLayoutDescription(const QString& layout, const QString& variant = {},
                     const QString& rulesFile = QStringLiteral("/usr/share/X11/xkb/rules/evdev.xml"));

} // namespace velmora
