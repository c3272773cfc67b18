#include "actions/ActionDispatcher.h"

#include "actions/AppGestureOverrideStore.h"
#include "core/AppLog.h"
#include "core/StoreContext.h"
#include "core_kit/MainThread.h"
#include "core_kit/SerialQueue.h"
#include "mouse_input/MouseEventMonitor.h"
#include "platform/MemoryPressure.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

namespace velmora {

namespace {

QVariantList variantList(const std::vector<QString>& values) {
    QVariantList list;
    for (const auto& value : values)
        list.append(value);
    return list;
}

// The store's key of a row and what it binds, for a log line naming both rows of a duplicate id.
QString rowText(qint64 row, const std::optional<QString>& trigger, const std::optional<QString>& device) {
    return QStringLiteral("objectID=%1 trigger=%2 device=%3")
        .arg(row)
        .arg(trigger.value_or(QString()), device.value_or(QString()));
}

// Rows of one load that share an id: the later one replaces the earlier, which is said, not silent.
// Only the earlier row's number is kept, so a load of thousands keeps one small entry per row; its text
// is made again when a duplicate is met.
class DuplicateMappingIDs {
public:
    using EarlierText = std::function<QString(qint64 earlier, const ActionMapping& later)>;
    DuplicateMappingIDs(qsizetype expected, EarlierText earlierText) : earlierText_(std::move(earlierText)) {
        rows_.reserve(expected);
    }
    void check(const ActionMapping& row) {
        if (!row.id) return;
        qint64& earlier = rows_[*row.id]; // 0 when new: stored rows count from 1
        if (earlier != 0)
            logWarning(QStringLiteral("Duplicate mapping id %1: row %2 replaces row %3")
                           .arg(row.id->toString(QUuid::WithoutBraces),
                                rowText(row.objectID.row, row.triggerType, row.deviceID),
                                earlierText_(earlier, row)));
        earlier = row.objectID.row;
    }

private:
    QHash<QUuid, qint64> rows_;
    EarlierText earlierText_;
};

// A mouse's rows in the order read, each bound with its trigger decoded. A load of many hands the
// triggers' JSON to the start queue a batch at a time, and binds a batch while the next one decodes: the
// parse is a row's largest cost, and this thread still reads the store and registers in order. A small
// load decodes inline.
class MouseTriggerPipeline {
public:
    using Bind = std::function<void(ActionMapping& row, const DecodedTrigger& trigger)>;
    MouseTriggerPipeline(qsizetype expected, Bind bind)
        : bind_(std::move(bind)), offload_(expected >= 2 * qsizetype(batchRows)) {}
    MouseTriggerPipeline(const MouseTriggerPipeline&) = delete;
    MouseTriggerPipeline& operator=(const MouseTriggerPipeline&) = delete;

    void push(ActionMapping&& row) {
        if (!offload_) {
            bind_(row, decodeTriggerText(TriggerKind::mouse, row.triggerData.value_or(QString())));
            return;
        }
        if (reading_.empty()) reading_.reserve(batchRows);
        reading_.push_back(std::move(row));
        if (reading_.size() < batchRows) return;
        handOver();
        if (batches_.size() > 1) bindOldest(); // the one before decoded while this one was read
    }
    // Binds every row pushed.
    void finish() {
        handOver();
        while (!batches_.empty())
            bindOldest();
    }

private:
    static constexpr std::size_t batchRows = 256;
    struct Batch {
        std::vector<ActionMapping> rows;
        std::future<std::vector<DecodedTrigger>> triggers;
    };
    void handOver() {
        if (reading_.empty()) return;
        std::vector<QString> texts;
        texts.reserve(reading_.size());
        for (const auto& row : reading_)
            texts.push_back(row.triggerData.value_or(QString()));
        auto triggers = startQueue().submit([texts = std::move(texts)] {
            std::vector<DecodedTrigger> decoded;
            decoded.reserve(texts.size());
            for (const QString& text : texts)
                decoded.push_back(decodeTriggerText(TriggerKind::mouse, text));
            return decoded;
        });
        batches_.push_back({std::exchange(reading_, {}), std::move(triggers)});
    }
    void bindOldest() {
        Batch batch = std::move(batches_.front());
        batches_.pop_front();
        const std::vector<DecodedTrigger> triggers = batch.triggers.get();
        for (std::size_t i = 0; i < batch.rows.size(); ++i)
            bind_(batch.rows[i], triggers[i]);
    }

    Bind bind_;
    const bool offload_;
    std::vector<ActionMapping> reading_;
    std::deque<Batch> batches_;
};

// A load of many read on two threads, each over a connection of its own: the rows come in runs of ids, the
// start's thread reading the even runs and a helper the odd ones, each decoding the triggers of its rows,
// while this thread binds the runs in stored order. Reading a row took longer than binding it. At most
// two runs wait per reader, so a load of thousands is never held whole beside its registrations.
class MouseRowReadAhead {
public:
    using Bind = MouseTriggerPipeline::Bind;
    MouseRowReadAhead(const QString& path, const StoreQuery& query) : shared_(std::make_shared<Shared>()) {
        startQueue().async([shared = shared_, path, query] { read(*shared, 0, path, query); });
        helper_ = std::thread([shared = shared_, path, query] { read(*shared, 1, path, query); });
    }
    MouseRowReadAhead(const MouseRowReadAhead&) = delete;
    MouseRowReadAhead& operator=(const MouseRowReadAhead&) = delete;
    ~MouseRowReadAhead() {
        {
            std::unique_lock lock(shared_->mutex);
            shared_->stopped = true;
            shared_->changed.notify_all();
            shared_->changed.wait(lock, [this] { return shared_->allClosed(); });
        }
        helper_.join();
    }

    // Binds every row read, in order. False, with nothing bound, when the store could not be opened
    // there; what ended a reader's reading is thrown after the runs surely before it are bound.
    bool bindAll(const Bind& bind) {
        while (true) {
            Batch batch;
            {
                std::unique_lock lock(shared_->mutex);
                // The earliest run is known once each reader has its next one or is done.
                shared_->changed.wait(lock, [this] {
                    return std::all_of(shared_->channels.begin(), shared_->channels.end(),
                                       [](const Channel& c) { return !c.batches.empty() || c.closed; });
                });
                Channel* next = nullptr;
                const Channel* failed = nullptr;
                for (Channel& channel : shared_->channels) {
                    if (channel.closed && !channel.opened) return false; // known before anything is bound
                    if (channel.batches.empty()) {
                        if (channel.error) failed = &channel;
                        continue;
                    }
                    if (!next || channel.batches.front().run < next->batches.front().run) next = &channel;
                }
                // A reader that failed has bound all it read: only the other's runs before its last are
                // surely before the failure.
                if (failed && (!next || next->batches.front().run >= failed->lastRun))
                    std::rethrow_exception(failed->error);
                if (!next) return true;
                batch = std::move(next->batches.front());
                next->batches.pop_front();
                shared_->changed.notify_all();
            }
            for (std::size_t i = 0; i < batch.rows.size(); ++i)
                bind(batch.rows[i], batch.triggers[i]);
        }
    }

private:
    static constexpr qint64 runIDs = 256;
    static constexpr int readers = 2;
    struct Batch {
        qint64 run = 0;
        std::vector<ActionMapping> rows;
        std::vector<DecodedTrigger> triggers;
        void reserve() {
            rows.reserve(std::size_t(runIDs));
            triggers.reserve(std::size_t(runIDs));
        }
    };
    struct Channel {
        std::deque<Batch> batches;
        qint64 lastRun = std::numeric_limits<qint64>::min(); // of the batches put
        bool closed = false;                                 // nothing more comes
        bool opened = true;
        std::exception_ptr error;
    };
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::array<Channel, readers> channels;
        bool stopped = false; // the binding side has gone
        bool allClosed() const {
            return std::all_of(channels.begin(), channels.end(), [](const Channel& c) { return c.closed; });
        }
    };
    struct Stopped {};

    // The run of a row: its id's range, in the order of the ids (rounded down, for any id).
    static qint64 runOf(qint64 row) { return row >= 0 ? row / runIDs : -((-row - 1) / runIDs) - 1; }

    static void read(Shared& shared, int reader, const QString& path, const StoreQuery& query) {
        Channel& channel = shared.channels[std::size_t(reader)];
        const auto put = [&](Batch&& batch) {
            std::unique_lock lock(shared.mutex);
            shared.changed.wait(lock, [&] { return shared.stopped || channel.batches.size() < 2; });
            if (shared.stopped) throw Stopped{};
            channel.lastRun = batch.run;
            channel.batches.push_back(std::move(batch));
            shared.changed.notify_all();
        };
        Batch batch;
        bool opened = true;
        std::exception_ptr error;
        try {
            opened = StoreContext::forEachElsewhere<ActionMapping>(
                path, query,
                [&](ActionMapping&& row) {
                    const qint64 run = runOf(row.objectID.row);
                    if (!batch.rows.empty() && run != batch.run) put(std::exchange(batch, {}));
                    if (batch.rows.empty()) {
                        batch.run = run;
                        batch.reserve(); // a batch grown row by row moved its rows again and again
                    }
                    batch.triggers.push_back(
                        decodeTriggerText(TriggerKind::mouse, row.triggerData.value_or(QString())));
                    batch.rows.push_back(std::move(row));
                },
                [reader](qint64 row) { return (runOf(row) % readers + readers) % readers == reader; });
        } catch (const Stopped&) {
        } catch (...) {
            error = std::current_exception();
        }
        try {
            if (!batch.rows.empty()) put(std::move(batch)); // what was read before an error, too
        } catch (const Stopped&) {
        }
        const std::lock_guard lock(shared.mutex);
        channel.opened = opened;
        channel.error = error;
        channel.closed = true;
        shared.changed.notify_all();
    }

    std::shared_ptr<Shared> shared_;
    std::thread helper_;
};

// From this many rows a load is read ahead on other threads, and makes room in the heap first.
constexpr qsizetype largeLoadRows = 512;

// What a bound row keeps on the heap, with room to spare: its registration, trigger and table entries.
constexpr std::size_t heapPerLoadedRow = 1024;

// The heap's room for a load, given back however the load ends.
class HeapReserve {
public:
    HeapReserve(MemoryPressure* memory, std::size_t bytes) : memory_(memory) {
        if (memory_) memory_->reserveHeap(bytes);
    }
    ~HeapReserve() {
        if (memory_) memory_->endHeapReserve();
    }
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

private:
    MemoryPressure* memory_;
};

// From this many rows, a mouse's rows are read ahead when the store allows it. False, with
// nothing bound, when they were not.
bool bindReadAhead(StoreContext& context, const StoreQuery& query, qsizetype expected,
                   const MouseRowReadAhead::Bind& bind) {
    if (expected < largeLoadRows) return false;
    const std::optional<QString> path = context.pathForOtherReaders();
    return path && MouseRowReadAhead(*path, query).bindAll(bind);
}

} // namespace

void ActionDispatcher::reloadAllMappings() {
    assertMainThread();
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    unregisterAllMappings();
    env_.overrideStore->load();
    startObservingOverrides();
    for (const auto& device : host_.connectedDevices())
        loadDeviceMappings(device.logicalDeviceID, device.storedIDs(), device.otherRoadIDs());
    try {
        const auto rows = env_.context->fetch<ActionMapping>(StoreQuery().whereIn(
            QStringLiteral("triggerType"), {QStringLiteral("keyboard"), QStringLiteral("keyboardSpecial")}));
        // The rows are held here: the earlier of a duplicate is found among them by its number.
        DuplicateMappingIDs duplicates(qsizetype(rows.size()), [&rows](qint64 earlier, const ActionMapping&) {
            const auto found = std::find_if(rows.begin(), rows.end(), [earlier](const ActionMapping& row) {
                return row.objectID.row == earlier;
            });
            return found == rows.end() ? QString() : rowText(earlier, found->triggerType, found->deviceID);
        });
        QSet<QUuid> registered;
        RecentActions actions;
        for (const auto& row : rows) {
            duplicates.check(row);
            if (registerMapping(row, nullptr, &actions)) registered.insert(*row.id);
        }
        // A later row bound to the same key replaces an earlier one: count what stays registered.
        registered.removeIf([this](const QUuid& id) { return !isRegistered(id); });
        logInfo(QStringLiteral("Loaded %1 keyboard mappings").arg(registered.size()));
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to load keyboard mappings: ") + e.localizedDescription());
    }
    registerStubHandlers();
    hasLoadedAll_ = true;
}

void ActionDispatcher::startObservingOverrides() {
    AppGestureOverrideStore* store = env_.overrideStore;
    std::weak_ptr<ActionDispatcher*> weak = self_;
    store->changeObserver().start<AppGestureOverride>(store->context(), [store, weak] {
        auto self = weak.lock();
        if (!self) return; // the store lives with its dispatcher
        store->load();
        (*self)->refreshStubHandlers();
        (*self)->env_.monitor->appOverridesChanged();
    });
}

void ActionDispatcher::loadMappings(const MouseDevice& device) {
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    loadDeviceMappings(device.logicalDeviceID, device.storedIDs(), device.otherRoadIDs());
    refreshStubHandlers();
}

void ActionDispatcher::loadDeviceMappings(const QString& deviceID, const std::vector<QString>& candidateIDs,
                                          const std::vector<QString>& sharedIDs) {
    assertMainThread();
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    unregisterDeviceMappings(deviceID);
    for (const auto& candidate : candidateIDs)
        if (candidate != deviceID) physicalToLogicalID_[candidate] = deviceID;
    std::vector<QString> matched = candidateIDs;
    const auto isShared = [&](const std::optional<QString>& id) {
        return id && std::find(sharedIDs.begin(), sharedIDs.end(), *id) != sharedIDs.end() &&
               std::find(candidateIDs.begin(), candidateIDs.end(), *id) == candidateIDs.end();
    };
    for (const auto& shared : sharedIDs)
        if (isShared(shared)) matched.push_back(shared);
    QSet<QUuid> loaded;
    try {
        // Counted through the index; read by walking the table, as one mouse has most of them.
        const StoreQuery query = StoreQuery()
                                     .where(QStringLiteral("triggerType"), QStringLiteral("mouse"))
                                     .whereIn(QStringLiteral("deviceID"), variantList(matched))
                                     .walkingTable();
        // Thousands of rows make room in every table once, instead of each table doubling its way up.
        const qsizetype expected = env_.context->count<ActionMapping>(query);
        const HeapReserve room(expected >= largeLoadRows ? env_.memory : nullptr,
                               std::size_t(expected) * heapPerLoadedRow);
        loaded.reserve(expected);
        mappings_.reserve(mappings_.size() + expected);
        triggerKeyToID_.reserve(triggerKeyToID_.size() + expected);
        env_.monitor->reserveHandlers(std::size_t(expected));
        std::vector<ObjectID> moved;
        // Every row of this load is bound as the mouse's, under its id.
        DuplicateMappingIDs duplicates(expected, [](qint64 earlier, const ActionMapping& later) {
            return rowText(earlier, later.triggerType, later.deviceID);
        });
        // A read-only store keeps the rows under the old id; they are bound under the new one all the same.
        const bool canMigrate = !env_.context->isReadOnly();
        RecentActions actions;
        const auto bind = [&](ActionMapping& row, const DecodedTrigger& trigger) {
            // The query's own text: the rows share one copy instead of each keeping the store's.
            row.triggerType = toString(TriggerKind::mouse);
            if (canMigrate && row.deviceID != deviceID && !isShared(row.deviceID))
                moved.push_back(row.objectID);
            // Every registration of the mouse then shares one copy of its id.
            row.deviceID = deviceID;
            duplicates.check(row);
            if (registerMapping(row, &trigger, &actions)) loaded.insert(*row.id);
            // The registration holds what it needs; where the rows are held, their action texts go now.
            row.actionType.reset();
            row.actionData.reset();
        };
        MouseTriggerPipeline pipeline(expected, bind);
        if (matched.size() == candidateIDs.size() && bindReadAhead(*env_.context, query, expected, bind)) {
            // Read and decoded on other threads, and bound here as they came.
        } else if (matched.size() == candidateIDs.size()) {
            // Bound as they are read: a load of thousands never holds every row beside its registration.
            try {
                env_.context->forEach<ActionMapping>(
                    query, [&](ActionMapping&& row) { pipeline.push(std::move(row)); });
            } catch (const Error&) {
                pipeline.finish(); // what was read before the failure is bound, as it was read
                throw;
            }
        } else {
            std::vector<ActionMapping> rows = env_.context->fetch<ActionMapping>(query);
            // The other road's rows first: where both bind one trigger, this road's own row wins.
            std::stable_partition(rows.begin(), rows.end(),
                                  [&](const ActionMapping& row) { return isShared(row.deviceID); });
            for (auto& row : rows)
                pipeline.push(std::move(row));
        }
        pipeline.finish();
        // The rows under an older id move in one statement per few hundred rows and one transaction.
        if (!moved.empty()) {
            env_.context->updateAttribute<ActionMapping>(moved, QStringLiteral("deviceID"), deviceID);
            env_.context->save();
        }
        loaded.removeIf([this](const QUuid& id) { return !isRegistered(id); });
    } catch (const Error& e) {
        logError(QStringLiteral("Failed to load device mappings: ") + e.localizedDescription());
        // What was registered stays tied to the device, so unloading it still removes every handler.
        if (!loaded.empty()) deviceMappings_[deviceID] = std::move(loaded);
        return;
    }
    const std::size_t count = loaded.size();
    deviceMappings_[deviceID] = std::move(loaded);
    logInfo(QStringLiteral("Loaded %1 mappings for device: ").arg(count) + deviceID);
}

QString ActionDispatcher::resolveDeviceAlias(const QString& deviceID) const {
    if (deviceMappings_.contains(deviceID)) return deviceID;
    const auto alias = physicalToLogicalID_.find(deviceID);
    return alias == physicalToLogicalID_.end() ? deviceID : alias->second;
}

void ActionDispatcher::unregisterDeviceMappings(const QString& deviceID) {
    assertMainThread();
    const QString logicalID = resolveDeviceAlias(deviceID);
    const auto entry = deviceMappings_.find(logicalID);
    if (entry == deviceMappings_.end()) return;
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    const QSet<QUuid> ids = std::move(entry->second);
    deviceMappings_.erase(entry);
    for (const auto& id : ids)
        dropRegistration(id);
    logInfo(QStringLiteral("Unregistered %1 mappings for device: ").arg(ids.size()) + logicalID);
}

void ActionDispatcher::registerStubHandlers() {
    int count = 0;
    for (const auto& pair : env_.overrideStore->appOnlyOverrides()) {
        TriggerKey key{toString(TriggerKind::mouse), pair.deviceID, pair.triggerData};
        if (triggerKeyToID_.contains(key)) continue;
        const auto trigger = decodeMouseTrigger(pair.triggerData);
        if (!trigger) continue;
        const QUuid id = QUuid::createUuid();
        registerMouseTrigger(*trigger, id, pair.deviceID, true, std::nullopt, std::nullopt);
        triggerKeyToID_.insert(key, id);
        mappings_.insert(id, Registration{std::make_shared<MouseTrigger>(*trigger), NoOpAction::shared(),
                                          std::move(key), std::nullopt, std::nullopt, true});
        ++count;
    }
    if (count > 0) logInfo(QStringLiteral("Registered %1 stub handlers for app-only overrides").arg(count));
}

void ActionDispatcher::refreshStubHandlers() {
    assertMainThread();
    const MouseEventMonitor::TableRebuild rebuild(*env_.monitor);
    for (const auto& id : stubIDs())
        dropRegistration(id);
    registerStubHandlers();
}

} // namespace velmora
