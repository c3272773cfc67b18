/*
 * Maps property reads and writes on object ids onto calls to the sound server. Every access that
 * passes the address check goes through sinkFor, which asks the server for its default sink again,
 * so no sink state is kept between calls. A caller reads defaultOutputDevice on the system object
 * to get an id, then uses that id for volume and mute; the id stops working once another sink
 * becomes the default.
 */
#include "platform/linux/PulseAudioHardware.h"

#include <cstring>

namespace velmora {

namespace {
// Copies at most `size` bytes of the value: a float asked for with size 8 gives 4 bytes, with size
// 2 only its first 2.
template <typename T> QByteArray pulseHardwareBytes(T value, std::uint32_t size) {
    return QByteArray(reinterpret_cast<const char*>(&value), int(std::min<std::uint32_t>(size, sizeof(T))));
}

// Fails on data shorter than T and ignores extra bytes. The memcpy avoids reading a T through a
// pointer that may not be aligned for it.
template <typename T> std::optional<T> pulseHardwareValue(const QByteArray& data) {
    if (data.size() < int(sizeof(T))) return std::nullopt;
    T value;
    std::memcpy(&value, data.constData(), sizeof(T));
    return value;
}
} // namespace

PulseAudioHardware::PulseAudioHardware(std::shared_ptr<PulseServer> server) : server_(std::move(server)) {}

std::optional<PulseSink> PulseAudioHardware::sinkFor(AudioObjectID object) {
    auto sink = server_->defaultSink();
    if (!sink || object == systemObject) return sink;
    // Ids carry the sink's index: sink 3 is 0x103, and matches only while sink 3 is the default.
    if (object != firstSinkObject + sink->index) return std::nullopt; // no longer the default
    return sink;
}

bool PulseAudioHardware::hasProperty(AudioObjectID object, const AudioPropertyAddress& address) {
    if (object == systemObject) return address == defaultOutputDevice;
    if (!(address == mainVolume) && !(address == mute)) return false;
    return sinkFor(object).has_value();
}

std::int32_t PulseAudioHardware::getProperty(AudioObjectID object, const AudioPropertyAddress& address,
                                             std::uint32_t size, QByteArray& data) {
    if (object == systemObject && !(address == defaultOutputDevice)) return unknownPropertyError;
    if (object != systemObject && !(address == mainVolume) && !(address == mute)) return unknownPropertyError;
    const auto sink = sinkFor(object);
    if (!sink) return noServerError;
    if (object == systemObject) {
        data = pulseHardwareBytes<AudioObjectID>(firstSinkObject + sink->index, size);
    } else if (address == mute) {
        data = pulseHardwareBytes<std::uint32_t>(sink->muted ? 1 : 0, size);
    } else {
        const auto volume = pulseVolumeFraction(*sink);
        // A sink without channels has no volume to report, though its mute can still be read.
        if (!volume) return unknownPropertyError;
        data = pulseHardwareBytes<float>(*volume, size);
    }
    return 0;
}

std::int32_t PulseAudioHardware::setProperty(AudioObjectID object, const AudioPropertyAddress& address,
                                             const QByteArray& data) {
    if (object == systemObject || (!(address == mainVolume) && !(address == mute)))
        return unknownPropertyError;
    const auto sink = sinkFor(object);
    if (!sink) return noServerError;
    if (address == mute) {
        const auto value = pulseHardwareValue<std::uint32_t>(data);
        if (!value) return unknownPropertyError;
        return server_->setSinkMute(sink->name, *value != 0) ? 0 : noServerError;
    }
    const auto value = pulseHardwareValue<float>(data);
    if (!value) return unknownPropertyError;
    // The sink just fetched supplies the channel count, so the new volume list matches its layout.
    return server_->setSinkVolume(sink->name, pulseChannelVolumes(*sink, *value)) ? 0 : noServerError;
}

} // namespace velmora
