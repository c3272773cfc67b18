/*
 * Holds the fixed table of known consumer keys and looks it up by usage or by key id. Both lookups
 * work on the one static table, built on first use and not changed afterwards. Labels stay in
 * English in the table and are translated when asked for.
 */
#include "keyboard/LogiConsumerKeyCatalog.h"

#include <QCoreApplication>

#include <unordered_map>

namespace velmora::LogiConsumerKeyCatalog {

const std::vector<Entry>& entries() {
    // QT_TRANSLATE_NOOP only marks a label for the translation tools and leaves the English text,
    // so building the table early doesn't fix the language.
    static const std::vector<Entry> table = {
        {0x0192, QStringLiteral("logi.consumer.calculator"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Calculator"))},
        {0x0224, QStringLiteral("logi.consumer.back"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Back"))},
        {0x0225, QStringLiteral("logi.consumer.forward"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Forward"))},
        {0x00CD, QStringLiteral("logi.consumer.playPause"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Play/Pause"))},
        {0x00B5, QStringLiteral("logi.consumer.nextTrack"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Next Track"))},
        {0x00B6, QStringLiteral("logi.consumer.previousTrack"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Previous Track"))},
        {0x00E9, QStringLiteral("logi.consumer.volumeUp"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Volume Up"))},
        {0x00EA, QStringLiteral("logi.consumer.volumeDown"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Volume Down"))},
        {0x00E2, QStringLiteral("logi.consumer.mute"),
         QString::fromLatin1(QT_TRANSLATE_NOOP("velmora::LogiConsumerKeyCatalog", "Mute"))},
    };
    return table;
}

const Entry* entryForUsage(std::uint16_t usage) {
    // The map holds pointers into the table, valid because that vector is static and const. Usage
    // 0x00CD thus leads to the play/pause entry. Should two entries share the low 16 bits, emplace
    // keeps the first.
    static const std::unordered_map<std::uint16_t, const Entry*> byUsage = [] {
        std::unordered_map<std::uint16_t, const Entry*> map;
        for (const auto& entry : entries())
            map.emplace(static_cast<std::uint16_t>(entry.usage & 0xFFFF), &entry);
        return map;
    }();
    const auto it = byUsage.find(usage);
    return it == byUsage.end() ? nullptr : it->second;
}

QString displayName(const QString& keyID) {
    // The context and English source text passed on must match those marked in the table, or no
    // translation is found and the English label comes back.
    for (const auto& entry : entries())
        if (entry.keyID == keyID)
            return QCoreApplication::translate("velmora::LogiConsumerKeyCatalog",
                                               entry.displayName.toLatin1().constData());
    return keyID;
}

} // namespace velmora::LogiConsumerKeyCatalog
