#pragma once

#include <QString>

namespace velmora {

// The source suggested for a language, by exact language code ("de", "ja"): whether `sourceID`
// serves it. Layout languages match their XKB layout in every backend's naming ("xkb:de",
// "xkb:de::ger", "fcitx:keyboard-de"); Chinese, Japanese and Korean match their usual input methods.
bool isSuggestedSource(const QString& languageCode, const QString& sourceID);
// Whether the table has a row for the code.
bool hasLanguageRow(const QString& languageCode);

} // namespace velmora
