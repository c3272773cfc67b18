#pragma once

#include "platform/linux/PulseServer.h"

#include <QByteArray>

namespace velmora {

// The sound server through libpulse. Each call opens its own short connection (to $PULSE_SERVER or
// the session's default) and waits at most `timeoutMs` for the server, so any thread may call and a
// hung server stalls nothing for long. Never starts a server.
class LibPulseServer final : public PulseServer {
public:
    explicit LibPulseServer(int timeoutMs = 1000);

    std::optional<PulseSink> defaultSink(QString* why = nullptr) override;
    bool setSinkVolume(const QString& sink, const std::vector<std::uint32_t>& channelVolumes,
                       QString* why = nullptr) override;
    bool setSinkMute(const QString& sink, bool muted, QString* why = nullptr) override;

private:
    int timeoutMs_;
};

} // namespace velmora
