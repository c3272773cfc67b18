#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// Volume and mute of the system's default output device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool hasDefaultOutputDevice() = 0;
    // 0.0 to 1.0: the main volume, else the average of the stereo channels; nothing when unreadable.
    virtual std::optional<float> currentVolume() = 0;
    // Clamped to 0.0 to 1.0; true when written.
    virtual bool setVolume(float volume) = 0;
    // Whether the device reports a mute property.
    virtual bool hasMuteProperty() = 0;
    // The 4-byte mute value; nothing when the device has no such property or the read fails.
    virtual std::optional<std::uint32_t> readMute() = 0;
    // True when written.
    virtual bool writeMute(std::uint32_t value) = 0;
};

} // namespace velmora
