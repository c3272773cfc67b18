#pragma once

#include "core_kit/Cancellation.h"
#include "core_kit/MainThread.h"

#include <QRunnable>
#include <QString>
#include <QThreadPool>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace velmora {

enum class ProbeKind { identity = 0, battery = 1, dpiCapability = 2, wheelCapability = 3 };

struct ProbeSessionKey {
    QString deviceID;
    ProbeKind kind = ProbeKind::identity;
    bool operator==(const ProbeSessionKey&) const = default;
    bool operator<(const ProbeSessionKey& other) const {
        return std::tie(deviceID, kind) < std::tie(other.deviceID, other.kind);
    }
};

// Runs the device manager's probes off the main thread, at most one current probe per device and
// kind; a result is delivered on the main thread only while its probe is still the current one.
class ProbeSessionCoordinator {
public:
    // An operation answers nullopt (or throws) when it failed or was cancelled: no completion runs.
    template <typename T> using Operation = std::function<std::optional<T>(const CancellationToken&)>;

    ProbeSessionCoordinator() : state_(std::make_shared<State>()) {}
    ~ProbeSessionCoordinator() { cancelAll(); }

    // Main thread. A second start of the same key supersedes the first without cancelling it.
    template <typename T>
    void start(const QString& deviceID, ProbeKind kind, Operation<T> operation,
               std::function<void(T)> completion) {
        assertMainThread();
        const ProbeSessionKey key{deviceID, kind};
        const QUuid generation = QUuid::createUuid();
        CancellationToken cancellation;
        state_->generations[key] = generation;
        state_->tasks[key] = cancellation;
        std::weak_ptr<State> weak = state_;
        QThreadPool::globalInstance()->start([weak, key, generation, cancellation,
                                              operation = std::move(operation),
                                              completion = std::move(completion)] {
            std::optional<T> value;
            try {
                value = operation(cancellation);
            } catch (...) {
                value.reset();
            }
            if (weak.expired()) return;
            postToMain([weak, key, generation, value = std::move(value), completion] {
                auto state = weak.lock();
                if (!state || !state->deliverable(key, generation)) return;
                if (value) completion(*value);
            });
        });
    }

    bool isActive(const QString& deviceID, ProbeKind kind) const {
        return state_->tasks.count({deviceID, kind}) > 0;
    }
    void cancel(const QString& deviceID);
    void cancelAll();

private:
    struct State {
        std::map<ProbeSessionKey, QUuid> generations;
        std::map<ProbeSessionKey, CancellationToken> tasks;
        // Clears the key's entries when `generation` is still current; false for a superseded probe.
        bool deliverable(const ProbeSessionKey& key, const QUuid& generation);
    };
    std::shared_ptr<State> state_;
};

} // namespace velmora
