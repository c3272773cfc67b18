/*
 * Converts between raw per-channel server volumes and a single fraction from 0 to 1.
 */
#include "platform/linux/PulseServer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

std::optional<float> pulseVolumeFraction(const PulseSink& sink) {
    if (sink.channelVolumes.empty()) return std::nullopt;
    double sum = 0;
    // Each channel is capped before averaging: 0x8000 and 0x18000 give (0.5 + 1.0) / 2 = 0.75.
    for (const std::uint32_t volume : sink.channelVolumes)
        sum += std::min(double(volume) / pulseNormalVolume, 1.0);
    return float(sum / double(sink.channelVolumes.size()));
}

std::vector<std::uint32_t> pulseChannelVolumes(const PulseSink& sink, float fraction) {
    // NaN would pass through clamp, so it is turned into silence first.
    const float clamped = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    const auto volume = std::uint32_t(std::lround(double(clamped) * pulseNormalVolume));
    return std::vector<std::uint32_t>(std::max<std::size_t>(sink.channelVolumes.size(), 1), volume);
}

} // namespace velmora
