#pragma once

#include "platform/AudioOutput.h"
#include "platform/linux/PulseServer.h"

#include <QString>

#include <memory>
#include <mutex>

namespace velmora {

// Volume and mute of the sound server's default sink, read fresh on every call. A missing server or
// sink makes every call fail, with the reason logged once until it changes.
class PulseAudioOutput final : public AudioOutput {
public:
    explicit PulseAudioOutput(std::shared_ptr<PulseServer> server);

    bool hasDefaultOutputDevice() override;
    std::optional<float> currentVolume() override;
    bool setVolume(float volume) override;
    // Every sink has a mute switch.
    bool hasMuteProperty() override;
    std::optional<std::uint32_t> readMute() override;
    // Any value other than 0 mutes.
    bool writeMute(std::uint32_t value) override;

private:
    std::optional<PulseSink> sink();
    bool report(bool ok, const QString& why);

    std::shared_ptr<PulseServer> server_;
    std::mutex mutex_;
    QString lastProblem_;
};

} // namespace velmora
