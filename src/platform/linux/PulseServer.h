#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// The sound server's default output (a PulseAudio sink; PipeWire serves the same API).
struct PulseSink {
    std::uint32_t index = 0;
    QString name;
    std::vector<std::uint32_t> channelVolumes; // raw server volumes, pulseNormalVolume is 100%
    bool muted = false;
};

inline constexpr std::uint32_t pulseNormalVolume = 0x10000U;

// The few server calls the volume services need, so their logic is tested without a server. Every
// call answers at once or after a bounded wait; `why` says what was missing when it fails.
class PulseServer {
public:
    virtual ~PulseServer() = default;
    // Nothing when there is no server or no default sink.
    virtual std::optional<PulseSink> defaultSink(QString* why = nullptr) = 0;
    virtual bool setSinkVolume(const QString& sink, const std::vector<std::uint32_t>& channelVolumes,
                               QString* why = nullptr) = 0;
    virtual bool setSinkMute(const QString& sink, bool muted, QString* why = nullptr) = 0;
};

// 0.0 to 1.0 from the mean of the channels (a sink may be louder than 100%); nothing without channels.
std::optional<float> pulseVolumeFraction(const PulseSink& sink);
// The sink's channels, each set to the clamped fraction (one channel when the sink names none).
std::vector<std::uint32_t> pulseChannelVolumes(const PulseSink& sink, float fraction);

} // namespace velmora
