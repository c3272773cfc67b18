#pragma once

#include "core_kit/Scheduler.h"
#include "input_sources/BrowserContext.h"
#include "input_sources/BrowserURLReader.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace velmora {

// What the coordinator sees of the browser being followed.
struct BrowserContextState {
    enum class Phase { Detached, Attaching, Ready };
    Phase phase = Phase::Detached;
    QString bundleID;
    std::int64_t pid = 0;
    std::optional<BrowserContext> context; // Ready only: absent when no address was found
    bool operator==(const BrowserContextState&) const = default;
};

// Follows the host of the page in the frontmost browser and publishes it, so website rules can apply.
// Attaches to one browser process at a time; reads its address on the read queue, debounced, and
// publishes on the main thread. Results of an older attachment are dropped by token.
class BrowserContextService : public QObject {
    Q_OBJECT
public:
    static constexpr double readDebounce = 0.05;
    static constexpr double initialRetryDelays[] = {0.4, 1.2, 3.0};
    static constexpr double readBudget = 1.0; // seconds one read may search for the address

    using Executor = std::function<void(std::function<void()>)>;
    struct Dependencies {
        BrowserAccessibility& accessibility;
        Scheduler& scheduler;    // main thread: debounce and retries
        Executor runOnReadQueue; // one read at a time, off the main thread
        Executor postToMain;     // where results come back
        std::function<BrowserURLReader*(const QString& bundleID)> readerFor;
    };

    explicit BrowserContextService(Dependencies dependencies, QObject* parent = nullptr);
    ~BrowserContextService() override;
    // Over the platform's accessibility, the "com.velmora.browser-url-read" queue and the registry.
    static BrowserContextService& shared();
    // At exit: drops the shared service's queued reads and waits for the one that runs: its reads use
    // the platform's accessibility, which goes at exit.
    static void waitForSharedReads();

    void attach(const QString& bundleID, std::int64_t pid);
    void detach();
    const BrowserContextState& state() const { return state_; }
    std::uint64_t attachToken() const { return attachToken_; }

signals:
    void stateChanged(const velmora::BrowserContextState& state);

private:
    struct Attached {
        QString bundleID;
        std::int64_t pid = 0;
        BrowserURLReader* reader = nullptr;
        std::optional<QString> lastHost;
        std::optional<AccessibleElement> cachedWindow;
        std::optional<URLElement> cachedURLElement;
    };
    struct ReadResult {
        std::optional<BrowserContext> context; // none: no window, no address or no host
        AccessibleElement window;
        URLElement element;
    };

    void handleNotification(const QString& name);
    void requestRead(const QString& reason);
    void scheduleInitialRetries();
    void startRead(std::uint64_t token, const QString& reason);
    static ReadResult performRead(BrowserAccessibility& accessibility, const Attached& attached);
    void markNoContext(std::uint64_t token);
    void commit(const ReadResult& result, std::uint64_t token, const QString& reason);
    void setState(BrowserContextState state);

    Dependencies deps_;
    BrowserContextState state_;
    std::optional<Attached> attached_;
    std::uint64_t attachToken_ = 0;
    TimerId pendingRead_ = 0;
};

} // namespace velmora

Q_DECLARE_METATYPE(velmora::BrowserContextState)
