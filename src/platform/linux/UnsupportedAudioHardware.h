#pragma once

#include "platform/AudioHardware.h"

namespace velmora {

// No audio property store on Linux yet: no object has any property.
class UnsupportedAudioHardware final : public AudioHardware {
public:
    static constexpr std::int32_t unsupportedError = 0x77686f3f; // 'who?'
    bool hasProperty(AudioObjectID, const AudioPropertyAddress&) override { return false; }
    std::int32_t getProperty(AudioObjectID, const AudioPropertyAddress&, std::uint32_t,
                             QByteArray&) override {
        return unsupportedError;
    }
    std::int32_t setProperty(AudioObjectID, const AudioPropertyAddress&, const QByteArray&) override {
        return unsupportedError;
    }
};

} // namespace velmora
