/*
 * Keeps audio object properties as raw bytes in one map, keyed by the object and the three parts
 * of the address. Reads and writes share that map, so what an accepted setProperty stores is what
 * a later getProperty returns. Tests fill the map with set() and script error codes per key in the
 * two failure maps, which are looked up on each request and stay until removed.
 */
#pragma once

#include "platform/AudioHardware.h"

#include <QList>

#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace velmora {

// Audio objects whose properties tests set up; records writes and can fail reads and writes.
class SimAudioHardware final : public AudioHardware {
public:
    static constexpr std::int32_t unknownPropertyError = 0x77686f3f; // 'who?'

    using Key = std::tuple<AudioObjectID, std::uint32_t, std::uint32_t, std::uint32_t>;
    struct Write {
        AudioObjectID object;
        AudioPropertyAddress address;
        QByteArray data;
    };

    bool hasProperty(AudioObjectID object, const AudioPropertyAddress& address) override {
        return properties.count(key(object, address)) > 0;
    }
    std::int32_t getProperty(AudioObjectID object, const AudioPropertyAddress& address, std::uint32_t size,
                             QByteArray& data) override {
        const auto found = properties.find(key(object, address));
        if (found == properties.end()) return unknownPropertyError;
        // A scripted failure takes effect only for a property that exists; for an absent one the
        // unknown-property error wins. Neither error touches data.
        if (auto failure = readFailures.find(key(object, address)); failure != readFailures.end())
            return failure->second;
        // At most size bytes come back: for a stored 4-byte value, a size of 2 gives the first 2
        // bytes and a size of 8 gives all 4.
        data = found->second.left(int(size));
        return 0;
    }
    std::int32_t setProperty(AudioObjectID object, const AudioPropertyAddress& address,
                             const QByteArray& data) override {
        if (!hasProperty(object, address)) return unknownPropertyError;
        if (auto failure = writeFailures.find(key(object, address)); failure != writeFailures.end())
            return failure->second;
        properties[key(object, address)] = data;
        // Reached only by accepted writes, so a refused one leaves neither a new value nor a
        // record.
        writes.push_back({object, address, data});
        return 0;
    }

    // Copies the object's bytes as they lie in memory, so T must be trivially copyable. It
    // bypasses writes, which keeps test setup out of the record.
    template <typename T> void set(AudioObjectID object, const AudioPropertyAddress& address, T value) {
        properties[key(object, address)] = QByteArray(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    void setDefaultOutputDevice(AudioObjectID device) {
        set(systemObject, {fourCharCode("dOut"), fourCharCode("glob"), 0}, device);
    }

    static Key key(AudioObjectID object, const AudioPropertyAddress& a) {
        return {object, a.selector, a.scope, a.element};
    }

    std::map<Key, QByteArray> properties;
    std::map<Key, std::int32_t> readFailures;
    std::map<Key, std::int32_t> writeFailures;
    std::vector<Write> writes;
};

} // namespace velmora
