#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace velmora::LogiConsumerKeyCatalog {

// A consumer-page key the program knows, with the id stored in triggers.
struct Entry {
    std::uint32_t usage = 0;
    QString keyID;
    QString displayName; // English; displayName() gives it in the user's language
    bool operator==(const Entry&) const = default;
};

// The nine keys, in table order.
const std::vector<Entry>& entries();
// By the low 16 bits of the usage; nullptr when unknown.
const Entry* entryForUsage(std::uint16_t usage);
// The key's label in the user's language, or the key id itself when the catalogue doesn't know it.
QString displayName(const QString& keyID);

} // namespace velmora::LogiConsumerKeyCatalog
