#pragma once

#include "platform/AudioHardware.h"

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

// Volume of the default output device at the moment of the call; nothing is cached. Any thread.
namespace SystemOutputVolume {

inline constexpr AudioPropertyAddress defaultOutputDeviceAddress{fourCharCode("dOut"), fourCharCode("glob"),
                                                                 0};
inline constexpr AudioPropertyAddress virtualMainVolumeAddress{fourCharCode("vmvc"), fourCharCode("outp"), 0};
inline constexpr AudioPropertyAddress preferredStereoChannelsAddress{fourCharCode("dch2"),
                                                                     fourCharCode("outp"), 0};
inline constexpr AudioPropertyAddress channelVolumeAddress(std::uint32_t channel) {
    return {fourCharCode("volm"), fourCharCode("outp"), channel};
}

// Nothing (and an error line) when there is none.
std::optional<AudioObjectID> defaultOutputDeviceID(AudioHardware& audio);
// The property's 4 bytes; nothing when the object lacks it or the read fails.
std::optional<std::uint32_t> readAudioScalarProperty(AudioHardware& audio, AudioObjectID object,
                                                     const AudioPropertyAddress& address);
// The device's stereo pair; [1, 2] when it names none.
std::array<std::uint32_t, 2> preferredStereoChannels(AudioHardware& audio, AudioObjectID device);
// 0.0 to 1.0: the virtual main volume, else the mean of the readable stereo channels.
std::optional<float> currentOutputVolume(AudioHardware& audio);
// Clamped to 0.0 to 1.0; true when at least one write succeeded.
bool setOutputVolume(AudioHardware& audio, float volume);

// Over the installed platform's audio hardware.
std::optional<float> currentOutputVolume();
bool setOutputVolume(float volume);

} // namespace SystemOutputVolume

} // namespace velmora
