#pragma once

#include "platform/AudioOutput.h"

namespace velmora {

// No output-volume control on Linux yet: there is no default device to act on.
class UnsupportedAudioOutput final : public AudioOutput {
public:
    bool hasDefaultOutputDevice() override { return false; }
    std::optional<float> currentVolume() override { return std::nullopt; }
    bool setVolume(float) override { return false; }
    bool hasMuteProperty() override { return false; }
    std::optional<std::uint32_t> readMute() override { return std::nullopt; }
    bool writeMute(std::uint32_t) override { return false; }
};

} // namespace velmora
