/*
 * Reads and sets the loudness of the default output device through the AudioHardware interface.
 * Both directions look the device up first and then try its virtual main volume. They turn to the
 * separate volumes of its stereo channels when that property is missing or its read or write
 * fails. Values cross the interface as raw bytes, which the small templates here convert from and
 * to typed values.
 */
#include "app/SystemOutputVolume.h"

#include "core/AppLog.h"
#include "platform/Platform.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace velmora::SystemOutputVolume {

namespace {
// Copied rather than cast, since the array's bytes need not be aligned for T. Too few bytes give
// nothing; extra ones are ignored.
template <typename T> std::optional<T> decode(const QByteArray& data) {
    if (data.size() < int(sizeof(T))) return std::nullopt;
    T value;
    std::memcpy(&value, data.constData(), sizeof(T));
    return value;
}

template <typename T> QByteArray encode(T value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof(T));
}

float clampVolume(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
} // namespace

std::optional<AudioObjectID> defaultOutputDeviceID(AudioHardware& audio) {
    QByteArray data;
    const std::int32_t status =
        audio.getProperty(AudioHardware::systemObject, defaultOutputDeviceAddress, 4, data);
    const auto device = status == 0 ? decode<AudioObjectID>(data) : std::nullopt;
    // Id 0 counts as no device even after a successful read, so the error line below can show
    // status 0.
    if (device && *device != 0) return device;
    logError(QStringLiteral("CoreAudio default output device lookup failed: %1").arg(status));
    return std::nullopt;
}

std::optional<std::uint32_t> readAudioScalarProperty(AudioHardware& audio, AudioObjectID object,
                                                     const AudioPropertyAddress& address) {
    if (!audio.hasProperty(object, address)) return std::nullopt;
    QByteArray data;
    if (audio.getProperty(object, address, 4, data) != 0) return std::nullopt;
    return decode<std::uint32_t>(data);
}

std::array<std::uint32_t, 2> preferredStereoChannels(AudioHardware& audio, AudioObjectID device) {
    std::array<std::uint32_t, 2> channels{1, 2};
    if (!audio.hasProperty(device, preferredStereoChannelsAddress)) return channels;
    QByteArray data;
    if (audio.getProperty(device, preferredStereoChannelsAddress, 8, data) != 0) return channels;
    // A reply shorter than two 32-bit numbers also leaves the pair at 1 and 2.
    if (const auto read = decode<std::array<std::uint32_t, 2>>(data)) return *read;
    return channels;
}

std::optional<float> currentOutputVolume(AudioHardware& audio) {
    const auto device = defaultOutputDeviceID(audio);
    if (!device) return std::nullopt;
    // The four bytes are the bits of a float, not a number to convert: 0x3F000000 means 0.5.
    if (const auto main = readAudioScalarProperty(audio, *device, virtualMainVolumeAddress))
        return clampVolume(std::bit_cast<float>(*main));
    std::vector<float> values;
    for (const auto channel : preferredStereoChannels(audio, *device)) {
        const auto address = channelVolumeAddress(channel);
        if (!audio.hasProperty(*device, address)) continue;
        QByteArray data;
        if (audio.getProperty(*device, address, 4, data) != 0) continue;
        if (const auto value = decode<float>(data)) values.push_back(clampVolume(*value));
    }
    if (values.empty()) return std::nullopt;
    float sum = 0;
    for (const float value : values)
        sum += value;
    // Divided by the channels that answered, not by two: 0.4 and 0.8 give 0.6, and 0.4 alone stays
    // 0.4.
    return sum / float(values.size());
}

bool setOutputVolume(AudioHardware& audio, float volume) {
    const auto device = defaultOutputDeviceID(audio);
    if (!device) return false;
    const QByteArray value = encode(clampVolume(volume));
    // A main volume that exists but refuses the write falls through to the channels.
    if (audio.hasProperty(*device, virtualMainVolumeAddress) &&
        audio.setProperty(*device, virtualMainVolumeAddress, value) == 0)
        return true;
    bool wrote = false;
    for (const auto channel : preferredStereoChannels(audio, *device)) {
        const auto address = channelVolumeAddress(channel);
        // A channel that fails does not stop the other from being tried.
        if (audio.hasProperty(*device, address) && audio.setProperty(*device, address, value) == 0)
            wrote = true;
    }
    return wrote;
}

std::optional<float> currentOutputVolume() {
    return currentOutputVolume(*Platform::current().audioHardware);
}
bool setOutputVolume(float volume) {
    return setOutputVolume(*Platform::current().audioHardware, volume);
}

} // namespace velmora::SystemOutputVolume
