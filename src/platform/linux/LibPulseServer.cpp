/*
 * Reads the default output and sets a sink's volume or mute through libpulse, which is loaded at
 * run time. Each public call opens its own PulseConnection, sends its requests, drives the main
 * loop until they finish or the deadline passes, and closes the connection again. Results come
 * back through callbacks that write into local structs of the waiting method. Failures are
 * returned as an empty value or false, with a text in `why` where the caller gave one.
 */
#include "platform/linux/LibPulseServer.h"

#include "core_kit/LoadedLibrary.h"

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

// libpulse and the libraries it brings (sound files, codecs) are loaded at the first volume or mute
// call, not at every start.
struct PulseLibrary {
    // The static local loads the library once per process, even when threads race for it. A failed
    // load is kept as well: later calls get the same problem and do not try again.
    static const PulseLibrary& shared() {
        static const PulseLibrary library;
        return library;
    }
    bool loaded() const { return problem.isEmpty(); }

    // decltype takes each signature from the libpulse headers without using the function itself,
    // so the program needs no link to the library, and the compiler still checks the calls made
    // through these pointers.
    decltype(&::pa_mainloop_new) mainloopNew = nullptr;
    decltype(&::pa_mainloop_free) mainloopFree = nullptr;
    decltype(&::pa_mainloop_get_api) mainloopGetApi = nullptr;
    decltype(&::pa_mainloop_prepare) mainloopPrepare = nullptr;
    decltype(&::pa_mainloop_poll) mainloopPoll = nullptr;
    decltype(&::pa_mainloop_dispatch) mainloopDispatch = nullptr;
    decltype(&::pa_context_new) contextNew = nullptr;
    decltype(&::pa_context_connect) contextConnect = nullptr;
    decltype(&::pa_context_disconnect) contextDisconnect = nullptr;
    decltype(&::pa_context_unref) contextUnref = nullptr;
    decltype(&::pa_context_get_state) contextGetState = nullptr;
    decltype(&::pa_context_errno) contextErrno = nullptr;
    decltype(&::pa_context_get_server_info) contextGetServerInfo = nullptr;
    decltype(&::pa_context_get_sink_info_by_name) contextGetSinkInfoByName = nullptr;
    decltype(&::pa_context_set_sink_volume_by_name) contextSetSinkVolumeByName = nullptr;
    decltype(&::pa_context_set_sink_mute_by_name) contextSetSinkMuteByName = nullptr;
    decltype(&::pa_operation_get_state) operationGetState = nullptr;
    decltype(&::pa_operation_cancel) operationCancel = nullptr;
    decltype(&::pa_operation_unref) operationUnref = nullptr;
    decltype(&::pa_cvolume_init) cvolumeInit = nullptr;
    decltype(&::pa_strerror) strerror = nullptr;
    QString problem;

private:
    PulseLibrary() {
        library.take(mainloopNew, "pa_mainloop_new");
        library.take(mainloopFree, "pa_mainloop_free");
        library.take(mainloopGetApi, "pa_mainloop_get_api");
        library.take(mainloopPrepare, "pa_mainloop_prepare");
        library.take(mainloopPoll, "pa_mainloop_poll");
        library.take(mainloopDispatch, "pa_mainloop_dispatch");
        library.take(contextNew, "pa_context_new");
        library.take(contextConnect, "pa_context_connect");
        library.take(contextDisconnect, "pa_context_disconnect");
        library.take(contextUnref, "pa_context_unref");
        library.take(contextGetState, "pa_context_get_state");
        library.take(contextErrno, "pa_context_errno");
        library.take(contextGetServerInfo, "pa_context_get_server_info");
        library.take(contextGetSinkInfoByName, "pa_context_get_sink_info_by_name");
        library.take(contextSetSinkVolumeByName, "pa_context_set_sink_volume_by_name");
        library.take(contextSetSinkMuteByName, "pa_context_set_sink_mute_by_name");
        library.take(operationGetState, "pa_operation_get_state");
        library.take(operationCancel, "pa_operation_cancel");
        library.take(operationUnref, "pa_operation_unref");
        library.take(cvolumeInit, "pa_cvolume_init");
        library.take(strerror, "pa_strerror");
        // Read after the last symbol has been asked for, since loaded() judges the whole set by
        // this text.
        problem = library.problem();
    }
    // Held as a member of the static object so that the library stays with the pointers taken from
    // it.
    LoadedLibrary library{QStringLiteral("pulse"), 0};
};

// One connection to the server on a private main loop, driven only while a call waits.
class PulseConnection {
public:
    // Connects and waits for the outcome. Each early return leaves ready_ false and the later
    // pointers null, which the destructor and problem() allow for. The deadline starts here and
    // covers everything done on the connection: with 500 ms, a connect that takes 200 leaves 300
    // for all requests together.
    explicit PulseConnection(int timeoutMs)
        : deadline_(PulseClock::now() + std::chrono::milliseconds(timeoutMs)) {
        if (!pa_.loaded()) return;
        loop_ = pa_.mainloopNew();
        if (!loop_) return;
        context_ = pa_.contextNew(pa_.mainloopGetApi(loop_), "Velmora");
        if (!context_) return;
        // The null server name means libpulse's default server. NOAUTOSPAWN keeps a volume call
        // from starting a sound server where none runs.
        if (pa_.contextConnect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
        // A failed or terminated context also ends the wait, so a refused connection is known at
        // once and not only at the deadline.
        waitUntil([this] {
            const auto state = pa_.contextGetState(context_);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        // The state is read again because the wait also succeeds on failure, so its result does
        // not say whether the context is ready.
        ready_ = pa_.contextGetState(context_) == PA_CONTEXT_READY;
    }
    ~PulseConnection() {
        // The context works on the loop's API, so it is disconnected and released before the loop
        // is freed.
        if (context_) {
            pa_.contextDisconnect(context_);
            pa_.contextUnref(context_);
        }
        if (loop_) pa_.mainloopFree(loop_);
    }
    // A copy would release the same context and loop a second time.
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    bool ready() const { return ready_; }
    pa_context* context() const { return context_; }
    const PulseLibrary& library() const { return pa_; }

    // Why the connection or the last request failed.
    QString problem() const {
        // The order matters. Without the library the function pointers below are null, and without
        // a context there is no error number to ask for. The deadline comes before the error
        // number because running out of time is this code's own limit, not an error libpulse
        // records.
        if (!pa_.loaded()) return QStringLiteral("the sound server library is missing: ") + pa_.problem;
        if (!context_) return QStringLiteral("the sound server library could not start");
        if (PulseClock::now() >= deadline_) return QStringLiteral("the sound server did not answer in time");
        const QString error = QString::fromUtf8(pa_.strerror(pa_.contextErrno(context_)));
        return ready_ ? QStringLiteral("the sound server refused: ") + error
                      : QStringLiteral("no sound server: ") + error;
    }

    // Runs the loop until `done` holds or the deadline passes; whether it holds.
    bool waitUntil(const std::function<bool()>& done) {
        // The condition is tested before the time, so a result that is already there counts even
        // when the deadline has just passed.
        while (!done()) {
            // pa_mainloop_prepare takes its timeout in microseconds.
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline_ - PulseClock::now());
            if (left.count() <= 0) return false;
            // These three calls are one turn of the loop, split up because pa_mainloop_iterate
            // takes no timeout. The callbacks run inside them, on the calling thread, so the
            // structs they fill need no lock.
            if (pa_.mainloopPrepare(loop_, int(left.count())) < 0 || pa_.mainloopPoll(loop_) < 0 ||
                pa_.mainloopDispatch(loop_) < 0)
                return false;
        }
        return true;
    }

    // Waits for an operation's callbacks; false when it failed to start or did not finish in time.
    bool finish(pa_operation* operation) {
        if (!operation) return false;
        const bool done =
            waitUntil([this, operation] { return pa_.operationGetState(operation) != PA_OPERATION_RUNNING; });
        // The callback's data pointer leads to a local of the caller. Cancelling keeps a late
        // answer from being written there after the caller has returned.
        if (!done) pa_.operationCancel(operation);
        pa_.operationUnref(operation);
        return done;
    }

private:
    const PulseLibrary& pa_ = PulseLibrary::shared();
    PulseClock::time_point deadline_;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool ready_ = false;
};

void pulseSetWhy(QString* why, const QString& text) {
    if (why) *why = text;
}

// Shared by the two requests of defaultSink(): the first callback fills in the name, the second
// the sink. Both are copies, since libpulse's info structs are valid only during the callback.
struct PulseSinkQuery {
    std::optional<PulseSink> sink;
    QByteArray defaultName;
};

struct PulseSuccess {
    bool answered = false;
    bool succeeded = false;
};

// Answers both the volume and the mute request. `succeeded` starts out false, so a request that
// ends without this callback counts as failed.
void pulseSuccessCallback(pa_context*, int success, void* data) {
    auto* result = static_cast<PulseSuccess*>(data);
    result->answered = true;
    result->succeeded = success != 0;
}

} // namespace

LibPulseServer::LibPulseServer(int timeoutMs) : timeoutMs_(timeoutMs) {}

// Takes two requests on one connection: the server names its default sink, then that sink is
// looked up by name. The name has to be waited for before the second request can be sent.
std::optional<PulseSink> LibPulseServer::defaultSink(QString* why) {
    PulseConnection connection(timeoutMs_);
    if (!connection.ready()) {
        pulseSetWhy(why, connection.problem());
        return std::nullopt;
    }
    PulseSinkQuery query;
    auto* server = connection.library().contextGetServerInfo(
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
    // The request can finish without a name, either because the server has no default sink or
    // because the callback got no info.
    if (query.defaultName.isEmpty()) {
        pulseSetWhy(why, QStringLiteral("the sound server has no default output"));
        return std::nullopt;
    }
    auto* sink = connection.library().contextGetSinkInfoByName(
        connection.context(), query.defaultName.constData(),
        [](pa_context*, const pa_sink_info* info, int eol, void* data) {
            // libpulse calls this once for the sink and once more with eol set to end the list; on
            // an error eol is negative and info is null. Neither of these must overwrite the sink
            // already found.
            if (eol || !info) return;
            PulseSink found;
            found.index = info->index;
            found.name = QString::fromUtf8(info->name);
            found.muted = info->mute != 0;
            // values has room for PA_CHANNELS_MAX channels, but only the first `channels` entries
            // belong to this sink; a stereo sink gives two.
            for (std::uint8_t channel = 0; channel < info->volume.channels; ++channel)
                found.channelVolumes.push_back(info->volume.values[channel]);
            static_cast<PulseSinkQuery*>(data)->sink = std::move(found);
        },
        &query);
    if (!connection.finish(sink)) {
        pulseSetWhy(why, connection.problem());
        return std::nullopt;
    }
    // The lookup ended without a sink, as when the output is unplugged between the two requests.
    if (!query.sink)
        pulseSetWhy(
            why,
            QStringLiteral("the default output \"%1\" is gone").arg(QString::fromUtf8(query.defaultName)));
    return query.sink;
}

bool LibPulseServer::setSinkVolume(const QString& sink, const std::vector<std::uint32_t>& channelVolumes,
                                   QString* why) {
    // Checked before connecting, as it needs no server. The upper limit is the length of
    // pa_cvolume's value array, which the loop below fills by index, and it also keeps the count
    // within the uint8 it is stored in.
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
    // cvolumeInit marks the struct as unset, so the channel count is written after it.
    connection.library().cvolumeInit(&volume);
    volume.channels = std::uint8_t(channelVolumes.size());
    // libpulse treats values above PA_VOLUME_MAX as invalid, so a larger one is lowered to that
    // limit and does not make the request fail.
    for (std::size_t channel = 0; channel < channelVolumes.size(); ++channel)
        volume.values[channel] = std::min<pa_volume_t>(channelVolumes[channel], PA_VOLUME_MAX);
    PulseSuccess result;
    const QByteArray name = sink.toUtf8();
    auto* operation = connection.library().contextSetSinkVolumeByName(connection.context(), name.constData(),
                                                                      &volume, pulseSuccessCallback, &result);
    // finish() has to come first: it runs the loop in which the callback sets `succeeded`. With
    // the order swapped, the test would see the initial false.
    if (!connection.finish(operation) || !result.succeeded) {
        pulseSetWhy(why, connection.problem());
        return false;
    }
    return true;
}

// Follows the same path as setSinkVolume. The sink is given by name, so the call acts on that sink
// even if the default has changed since it was read.
bool LibPulseServer::setSinkMute(const QString& sink, bool muted, QString* why) {
    PulseConnection connection(timeoutMs_);
    if (!connection.ready()) {
        pulseSetWhy(why, connection.problem());
        return false;
    }
    PulseSuccess result;
    const QByteArray name = sink.toUtf8();
    auto* operation = connection.library().contextSetSinkMuteByName(
        connection.context(), name.constData(), muted ? 1 : 0, pulseSuccessCallback, &result);
    if (!connection.finish(operation) || !result.succeeded) {
        pulseSetWhy(why, connection.problem());
        return false;
    }
    return true;
}

} // namespace velmora
