#pragma once

#include "platform/AudioHardware.h"
#include "platform/linux/PulseServer.h"

#include <memory>

namespace velmora {

// The audio property store over the sound server, for the shell's output-volume functions: the system
// object names the default sink as its output device, which has a main volume and a mute switch.
class PulseAudioHardware final : public AudioHardware {
public:
    static constexpr AudioObjectID firstSinkObject = 0x100; // sink index 0; clear of the system object
    static constexpr std::int32_t unknownPropertyError = 0x77686f3f; // 'who?'
    static constexpr std::int32_t noServerError = 0x21646576;        // '!dev'
    static constexpr AudioPropertyAddress defaultOutputDevice{fourCharCode("dOut"), fourCharCode("glob"), 0};
    static constexpr AudioPropertyAddress mainVolume{fourCharCode("vmvc"), fourCharCode("outp"), 0};
    static constexpr AudioPropertyAddress mute{fourCharCode("mute"), fourCharCode("outp"), 0};

    explicit PulseAudioHardware(std::shared_ptr<PulseServer> server);

    bool hasProperty(AudioObjectID object, const AudioPropertyAddress& address) override;
    std::int32_t getProperty(AudioObjectID object, const AudioPropertyAddress& address, std::uint32_t size,
                             QByteArray& data) override;
    std::int32_t setProperty(AudioObjectID object, const AudioPropertyAddress& address,
                             const QByteArray& data) override;

private:
    // The default sink when `object` names it (or is the system object); nothing otherwise.
    std::optional<PulseSink> sinkFor(AudioObjectID object);

    std::shared_ptr<PulseServer> server_;
};

} // namespace velmora
