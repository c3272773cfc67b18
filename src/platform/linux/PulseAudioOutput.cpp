/*
 * Serves volume and mute from whichever sink is the default at the time of the call. Each method
 * starts in sink(), which queries the server and passes the outcome to report(); the setters then
 * report their own server call too. The only state kept between calls is the last problem, guarded
 * by the mutex.
 */
#include "platform/linux/PulseAudioOutput.h"

#include "core/AppLog.h"

namespace velmora {

PulseAudioOutput::PulseAudioOutput(std::shared_ptr<PulseServer> server) : server_(std::move(server)) {}

bool PulseAudioOutput::report(bool ok, const QString& why) {
    std::lock_guard lock(mutex_);
    if (ok) {
        // Forgetting the problem on success lets the same one be logged again if it returns.
        lastProblem_.clear();
    } else if (why != lastProblem_) {
        lastProblem_ = why;
        logWarning(QStringLiteral("Output volume unavailable: ") + why);
    }
    return ok;
}

std::optional<PulseSink> PulseAudioOutput::sink() {
    QString why;
    auto sink = server_->defaultSink(&why);
    report(sink.has_value(), why);
    return sink;
}

bool PulseAudioOutput::hasDefaultOutputDevice() {
    return sink().has_value();
}

std::optional<float> PulseAudioOutput::currentVolume() {
    const auto current = sink();
    // Empty both without a sink and for a sink that has no channels.
    return current ? pulseVolumeFraction(*current) : std::nullopt;
}

bool PulseAudioOutput::setVolume(float volume) {
    const auto current = sink();
    if (!current) return false;
    QString why;
    return report(server_->setSinkVolume(current->name, pulseChannelVolumes(*current, volume), &why), why);
}

bool PulseAudioOutput::hasMuteProperty() {
    return sink().has_value();
}

std::optional<std::uint32_t> PulseAudioOutput::readMute() {
    const auto current = sink();
    if (!current) return std::nullopt;
    return current->muted ? 1u : 0u;
}

bool PulseAudioOutput::writeMute(std::uint32_t value) {
    const auto current = sink();
    if (!current) return false;
    QString why;
    return report(server_->setSinkMute(current->name, value != 0, &why), why);
}

} // namespace velmora
