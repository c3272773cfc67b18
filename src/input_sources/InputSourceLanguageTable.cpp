/*
 * Decides whether an input source suits a language by means of a fixed table. A language's row
 * names either a keyboard layout, compared in the naming of each backend, or a list of input
 * methods, compared by exact id.
 */
#include "input_sources/InputSourceLanguageTable.h"

#include <QStringList>

#include <map>

namespace velmora {

namespace {

struct LanguageRow {
    QString layout;           // XKB layout, empty for input-method languages
    QStringList inputMethods; // ids of the usual input methods, in order of preference
};

// Built on first use and constant afterwards. The layout is not always the language code: "sv"
// maps to "se" and "el" to "gr".
const std::map<QString, LanguageRow>& languageTable() {
    static const std::map<QString, LanguageRow> table{
        {"zh", {{}, {"ibus:libpinyin", "ibus:pinyin", "ibus:rime", "fcitx:pinyin", "fcitx:rime"}}},
        {"ja", {{}, {"ibus:mozc-jp", "ibus:anthy", "fcitx:mozc", "fcitx:anthy"}}},
        {"ko", {{}, {"ibus:hangul", "fcitx:hangul"}}},
        {"en", {"us", {}}},
        {"fr", {"fr", {}}},
        {"de", {"de", {}}},
        {"es", {"es", {}}},
        {"it", {"it", {}}},
        {"pt", {"pt", {}}},
        {"ru", {"ru", {}}},
        {"ar", {"ara", {}}},
        {"el", {"gr", {}}},
        {"tr", {"tr", {}}},
        {"sv", {"se", {}}},
        {"nl", {"nl", {}}},
        {"da", {"dk", {}}},
        {"no", {"no", {}}},
        {"fi", {"fi", {}}},
    };
    return table;
}

// The "::" separator admits variants such as "xkb:de::ger" without letting a layout match another
// whose name merely begins with the same letters.
bool servesLayout(const QString& layout, const QString& sourceID) {
    return sourceID == "xkb:" + layout || sourceID.startsWith("xkb:" + layout + "::") ||
           sourceID == "fcitx:keyboard-" + layout;
}

} // namespace

bool hasLanguageRow(const QString& languageCode) {
    return languageTable().count(languageCode) > 0;
}

bool isSuggestedSource(const QString& languageCode, const QString& sourceID) {
    const auto it = languageTable().find(languageCode);
    if (it == languageTable().end()) return false;
    const LanguageRow& row = it->second;
    // A layout, when present, decides alone. The input methods matter for rows that have none.
    if (!row.layout.isEmpty()) return servesLayout(row.layout, sourceID);
    return row.inputMethods.contains(sourceID);
}

} // namespace velmora
