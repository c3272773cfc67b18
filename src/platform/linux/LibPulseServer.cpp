#include "platform/linux/LibPulseServer.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/volume.h>

#include <chrono>
#include <functional>

namespace velmora {

namespace {

using PulseClock = std::chrono::steady_clock;

// One connection to the server on a private main loop, driven only while a call waits.
class PulseConnection {
public:
    explicit PulseConnection(int timeoutMs)
        : deadline_(PulseClock::now() + std::chrono::milliseconds(timeoutMs)), loop_(pa_mainloop_new()) {
        if (!loop_) return;
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "Velmora");
        if (!context_) return;
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
        waitUntil([this] {
            const auto state = pa_context_get_state(context_);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        ready_ = pa_context_get_state(context_) == PA_CONTEXT_READY;
    }
    ~PulseConnection() {
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_) pa_mainloop_free(loop_);
    }
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    bool ready() const { return ready_; }
    pa_context* context() const { return context_; }

    // Why the connection or the last request failed.
    QString problem() const {
        if (!context_) return QStringLiteral("the sound server library could not start");
        if (PulseClock::now() >= deadline_) return QStringLiteral("the sound server did not answer in time");
        const QString error = QString::fromUtf8(pa_strerror(pa_context_errno(context_)));
        return ready_ ? QStringLiteral("the sound server refused: ") + error
                      : QStringLiteral("no sound server: ") + error;
    }

    // Runs the loop until `done` holds or the deadline passes; whether it holds.
    bool waitUntil(const std::function<bool()>& done) {
        while (!done()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline_ - PulseClock::now());
            if (left.count() <= 0) return false;
            if (pa_mainloop_prepare(loop_, int(left.count())) < 0 || pa_mainloop_poll(loop_) < 0 ||
                pa_mainloop_dispatch(loop_) < 0)
                return false;
        }
        return true;
    }

    // Waits for an operation's callbacks; false when it failed to start or did not finish in time.
    bool finish(pa_operation* operation) {
        if (!operation) return false;
        const bool done =
            waitUntil([operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
        if (!done) pa_operation_cancel(operation);
        pa_operation_unref(operation);
        return done;
    }

private:
    PulseClock::time_point deadline_;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool ready_ = false;
};

void pulseSetWhy(QString* why, const QString& text) {
    if (why) *why = text;
}

struct PulseSinkQuery {
    std::optional<PulseSink> sink;
    QByteArray defaultName;
};

struct PulseSuccess {
    bool answered = false;
    bool succeeded = false;
};

void pulseSuccessCallback(pa_context*, int success, void* data) {
    auto* result = static_cast<PulseSuccess*>(data);
    result->answered = true;
    result->succeeded = success != 0;
}

} // namespace

LibPulseServer::LibPulseServer(int timeoutMs) : timeoutMs_(timeoutMs) {}

std::optional<PulseSink> LibPulseServer::defaultSink(QString* why) {
    PulseConnection connection(timeoutMs_);
    if (!connection.ready()) {
        pulseSetWhy(why, connection.problem());
        return std::nullopt;
    }
    PulseSinkQuery query;
    auto* server = pa_context_get_server_info(
        connection.context(),
        [](pa_context*, const pa_server_info* info, void* data) {
            if (info && info->default_sink_name)
                static_cast<PulseSinkQuery*>(data)->defaultName = info->default_sink_name;
        },
        &query);
    if (!connection.finish(server)) {
        pulseSetWhy(why, connection.problem());
        return std::nullopt;
    }
    if (query.defaultName.isEmpty()) {
        pulseSetWhy(why, QStringLiteral("the sound server has no default output"));
        return std::nullopt;
    }
    auto* sink = pa_context_get_sink_info_by_name(
        connection.context(), query.defaultName.constData(),
        [](pa_context*, const pa_sink_info* info, int eol, void* data) {
            if (eol || !info) return;
            PulseSink found;
            found.index = info->index;
            found.name = QString::fromUtf8(info->name);
            found.muted = info->mute != 0;
            for (std::uint8_t channel = 0; channel < info->volume.channels; ++channel)
                found.channelVolumes.push_back(info->volume.values[channel]);
            static_cast<PulseSinkQuery*>(data)->sink = std::move(found);
        },
        &query);
    if (!connection.finish(sink)) {
        pulseSetWhy(why, connection.problem());
        return std::nullopt;
    }
    if (!query.sink)
        pulseSetWhy(
            why,
            QStringLiteral("the default output \"%1\" is gone").arg(QString::fromUtf8(query.defaultName)));
    return query.sink;
}

bool LibPulseServer::setSinkVolume(const QString& sink, const std::vector<std::uint32_t>& channelVolumes,
                                   QString* why) {
    if (channelVolumes.empty() || channelVolumes.size() > PA_CHANNELS_MAX) {
        pulseSetWhy(why, QStringLiteral("no channels to set"));
        return false;
    }
    PulseConnection connection(timeoutMs_);
    if (!connection.ready()) {
        pulseSetWhy(why, connection.problem());
        return false;
    }
    pa_cvolume volume;
    pa_cvolume_init(&volume);
    volume.channels = std::uint8_t(channelVolumes.size());
    for (std::size_t channel = 0; channel < channelVolumes.size(); ++channel)
        volume.values[channel] = std::min<pa_volume_t>(channelVolumes[channel], PA_VOLUME_MAX);
    PulseSuccess result;
    const QByteArray name = sink.toUtf8();
    auto* operation = pa_context_set_sink_volume_by_name(connection.context(), name.constData(), &volume,
                                                         pulseSuccessCallback, &result);
    if (!connection.finish(operation) || !result.succeeded) {
        pulseSetWhy(why, connection.problem());
        return false;
    }
    return true;
}

bool LibPulseServer::setSinkMute(const QString& sink, bool muted, QString* why) {
    PulseConnection connection(timeoutMs_);
    if (!connection.ready()) {
        pulseSetWhy(why, connection.problem());
        return false;
    }
    PulseSuccess result;
    const QByteArray name = sink.toUtf8();
    auto* operation = pa_context_set_sink_mute_by_name(connection.context(), name.constData(), muted ? 1 : 0,
                                                       pulseSuccessCallback, &result);
    if (!connection.finish(operation) || !result.succeeded) {
        pulseSetWhy(why, connection.problem());
        return false;
    }
    return true;
}

} // namespace velmora
