#pragma once

#include "platform/AudioOutput.h"

#include <algorithm>
#include <vector>

namespace velmora {

// A default output device whose volume and mute property tests set up and read back.
class SimAudioOutput final : public AudioOutput {
public:
    bool hasDefaultOutputDevice() override { return hasDevice; }
    std::optional<float> currentVolume() override { return hasDevice ? volume : std::nullopt; }
    bool setVolume(float value) override {
        if (!hasDevice || failVolumeWrite) return false;
        volume = std::clamp(value, 0.0f, 1.0f);
        volumeWrites.push_back(*volume);
        return true;
    }
    bool hasMuteProperty() override { return hasDevice && mute.has_value() && !muteVanishes; }
    std::optional<std::uint32_t> readMute() override { return hasDevice ? mute : std::nullopt; }
    bool writeMute(std::uint32_t value) override {
        if (failMuteWrite) return false;
        mute = value;
        muteWrites.push_back(value);
        return true;
    }

    bool hasDevice = true;
    std::optional<float> volume = 0.5f;
    std::optional<std::uint32_t> mute; // nothing = no mute property
    bool muteVanishes = false;         // readable once, but no longer reported before the write
    bool failVolumeWrite = false;
    bool failMuteWrite = false;
    std::vector<float> volumeWrites;
    std::vector<std::uint32_t> muteWrites;
};

} // namespace velmora
