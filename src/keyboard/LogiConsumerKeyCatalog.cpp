#include "keyboard/LogiConsumerKeyCatalog.h"

#include <unordered_map>

namespace velmora::LogiConsumerKeyCatalog {

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {0x0192, QStringLiteral("logi.consumer.calculator"), QStringLiteral("Calculator")},
        {0x0224, QStringLiteral("logi.consumer.back"), QStringLiteral("Back")},
        {0x0225, QStringLiteral("logi.consumer.forward"), QStringLiteral("Forward")},
        {0x00CD, QStringLiteral("logi.consumer.playPause"), QStringLiteral("Play/Pause")},
        {0x00B5, QStringLiteral("logi.consumer.nextTrack"), QStringLiteral("Next Track")},
        {0x00B6, QStringLiteral("logi.consumer.previousTrack"), QStringLiteral("Previous Track")},
        {0x00E9, QStringLiteral("logi.consumer.volumeUp"), QStringLiteral("Volume Up")},
        {0x00EA, QStringLiteral("logi.consumer.volumeDown"), QStringLiteral("Volume Down")},
        {0x00E2, QStringLiteral("logi.consumer.mute"), QStringLiteral("Mute")},
    };
    return table;
}

const Entry* entryForUsage(std::uint16_t usage) {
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
    for (const auto& entry : entries())
        if (entry.keyID == keyID) return entry.displayName;
    return keyID;
}

} // namespace velmora::LogiConsumerKeyCatalog
