#include "support/DispatcherOverStore.h"

#include "actions/MouseAction.h"
#include "core/PersistenceController.h"
#include "core/StoreContext.h"
#include "core/entities/AppGestureOverride.h"
#include "devices/MouseDevice.h"
#include "mouse_config/MouseConfigImporter.h"
#include "mouse_config/MouseConfigTransfer.h"
#include "ui/mouse/MouseImportPreviewView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <thread>

#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::MouseConfigTransfer;

namespace {

// A downloaded configuration of just under 1 MiB, the most the reader takes: 3,584 application overrides, 7
// for each of 512 applications, onto a mouse that has overrides of its own for half of them. A quarter of the
// applications name a button the mouse lacks (skipped), a quarter run a script (to be confirmed):
// the preview lists each.
Bundle largeBundle() {
    Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    bundle.source.stableID = QStringLiteral("mouse:x");
    bundle.source.vendorID = 1133;
    bundle.payload.appScrollBindings = std::vector<AppScrollBinding>{};
    const QString shortcut =
        MouseAction{MouseAction::KeyboardShortcut{KeystrokeSpec{11, {ModifierKey::command}}}}.actionData();
    const QString script =
        MouseAction{MouseAction::CustomScript{"Backup", "rsync -a ~/Documents /backup"}}.actionData();
    const QStringList gestures{"click",    "dragLeft",    "dragRight", "dragUp",
                               "dragDown", "doubleClick", "longPress"};
    for (int application = 0; application < 512; ++application)
        for (const QString& gesture : gestures) {
            AppOverrideBinding binding;
            binding.bundleID = QStringLiteral("org.app-%1").arg(application);
            binding.fields.buttonID = application % 4 == 1 ? 9 : 3;
            binding.fields.gesture = gesture;
            const bool runsScript = application % 4 == 2;
            binding.actionType =
                runsScript ? QStringLiteral("customScript") : QStringLiteral("keyboardShortcut");
            binding.actionData = runsScript ? script : shortcut;
            bundle.payload.appOverrides.push_back(binding);
        }
    return bundle;
}

// Counts the longest time the event loop went without turning: a 1 ms timer that notes the gap
// between its ticks, so any step that holds the UI thread shows up, whichever it is.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        longest_ = 0;
        last_.start();
        timer_.start();
    }
    void stop() {
        tick();
        timer_.stop();
    }
    double longestMs() const { return longest_; }

private:
    void tick() {
        longest_ = std::max(longest_, double(last_.nsecsElapsed()) / 1e6);
        last_.start();
    }
    QTimer timer_;
    QElapsedTimer last_;
    double longest_ = 0;
};

// The running program's side of an import over the bench's store: the override store and the
// dispatcher that reload once it landed.
struct ImportTarget : bench::DispatcherOverStore {
    MouseDevice mouse;

    ImportTarget() {
        StoreContext& context = persistence.viewContext();
        mouse.id = mouse.logicalDeviceID = QStringLiteral("mouse:t");
        mouse.vendorID = 1133;
        mouse.productID = 42;
        mouse.deviceName = QStringLiteral("Desk Mouse");
        MouseProfile profile;
        profile.model = QStringLiteral("Model S");
        for (int id = 0; id <= 5; ++id) {
            MouseProfile::MouseButton button;
            button.id = id;
            profile.buttons.push_back(button);
        }
        mouse.profile = profile;
        for (int application = 0; application < 512; application += 2) {
            AppGestureOverride row;
            row.id = QUuid::createUuid();
            row.deviceID = mouse.logicalDeviceID;
            row.bundleID = QStringLiteral("org.app-%1").arg(application);
            row.triggerData = QStringLiteral("{\"button\":3,\"gesture\":\"dragLeft\"}");
            row.actionType = QStringLiteral("passthrough");
            row.createdAt = row.updatedAt = QDateTime::currentDateTimeUtc();
            context.insert(row);
        }
        context.save();
        dispatcher->reloadAllMappings();
    }
};

// One import as the Mouse page runs it, each step on a turn of its own (a 1 ms timer, as the page's):
// the preview, its window, the commit on a connection of its own off the UI thread, then the store's
// watchers told and the dispatcher's reload. Returns the whole time; `step` gets each UI-thread step's.
double runImport(ImportTarget& target, const Bundle& bundle, MouseConfigImporter::Mode mode,
                 const std::function<void(const char*, double)>& step, std::size_t& skipped,
                 std::size_t& toConfirm, bool& failed) {
    StoreContext& context = target.persistence.viewContext();
    QEventLoop loop;
    QElapsedTimer whole;
    whole.start();
    const auto timed = [&](const char* name, auto work) {
        QElapsedTimer timer;
        timer.start();
        work();
        step(name, double(timer.nsecsElapsed()) / 1e6);
    };
    std::optional<MouseConfigImporter::ImportPreview> preview;
    std::unique_ptr<MouseImportPreviewView> view;
    std::thread writer;
    const auto later = [&loop](auto work) { QTimer::singleShot(1, Qt::PreciseTimer, &loop, work); };
    later([&] {
        timed("preview", [&] { preview = MouseConfigImporter::preview(bundle, target.mouse, context); });
        skipped = preview->appOverrideSkipped.size();
        toConfirm = preview->needsConfirmation.size();
        later([&] {
            timed("preview_window", [&] {
                view = std::make_unique<MouseImportPreviewView>(
                    *preview, [](MouseConfigImporter::Mode, bool) {}, [] {});
                view->show();
            });
            later([&] {
                const auto path = context.pathForOtherReaders();
                if (!path) {
                    failed = true;
                    loop.quit();
                    return;
                }
                view.reset();
                writer = std::thread([&, path = *path] {
                    QElapsedTimer writing;
                    writing.start();
                    try {
                        MouseConfigImporter::commitElsewhere(path, *preview, mode, target.mouse,
                                                             {.confirmedRunnableActions = true});
                    } catch (const MouseConfigImporter::CommitError&) {
                        failed = true;
                    }
                    const double written = double(writing.nsecsElapsed()) / 1e6;
                    QMetaObject::invokeMethod(&loop, [&, written] {
                        step("commit_off_ui_thread", written);
                        timed("notify", [&] { context.notifyRemoteChange(); });
                        later([&] {
                            timed("reload", [&] { target.dispatcher->reloadAllMappings(); });
                            loop.quit();
                        });
                    });
                });
            });
        });
    });
    loop.exec();
    if (writer.joinable()) writer.join();
    return double(whole.nsecsElapsed()) / 1e6;
}

// The longest the UI thread was held during the whole import of the file (merge into existing rows,
// then overwrite), by the heartbeat, and the whole import's time. Target: no stall over 100 ms.
void BM_ImportLargeConfiguration(benchmark::State& state) {
    const QByteArray file = encode(largeBundle());
    // Read back as the page reads a chosen file, off the UI thread: a file over the reader's limit is
    // refused.
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("large.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return state.SkipWithError("no file");
    out.close();
    QString refusal;
    const std::optional<Bundle> read = readFile(path, &refusal);
    if (!read)
        return state.SkipWithError(QStringLiteral("the reader refused the file of %1 bytes: %2")
                                       .arg(file.size())
                                       .arg(refusal)
                                       .toStdString()
                                       .c_str());
    const Bundle& bundle = *read;
    std::map<std::string, double> longest;
    std::size_t listedSkipped = 0, listedToConfirm = 0;
    double longestStall = 0, longestImport = 0;
    std::size_t storedOverrides = 0;
    bool failed = false;
    for (auto _ : state) {
        ImportTarget target;
        Heartbeat heartbeat;
        const auto step = [&](const char* name, double ms) { longest[name] = std::max(longest[name], ms); };
        for (const auto mode : {MouseConfigImporter::Mode::merge, MouseConfigImporter::Mode::overwrite}) {
            heartbeat.start();
            const double ms = runImport(target, bundle, mode, step, listedSkipped, listedToConfirm, failed);
            heartbeat.stop();
            longestStall = std::max(longestStall, heartbeat.longestMs());
            longestImport = std::max(longestImport, ms);
        }
        storedOverrides = target.persistence.viewContext()
                              .fetch<AppGestureOverride>(StoreQuery().where("deviceID", "mouse:t"))
                              .size();
    }
    if (failed) state.SkipWithError("an import failed");
    for (const auto& [name, ms] : longest)
        state.counters[name + "_ms"] = ms;
    state.counters["longest_ui_stall_ms"] = longestStall;
    state.counters["longest_import_ms"] = longestImport;
    state.counters["file_KiB"] = static_cast<double>(file.size()) / 1024.0;
    state.counters["app_overrides"] = static_cast<double>(bundle.payload.appOverrides.size());
    state.counters["stored_overrides"] = static_cast<double>(storedOverrides);
    state.counters["listed_skipped"] = static_cast<double>(listedSkipped);
    state.counters["listed_to_confirm"] = static_cast<double>(listedToConfirm);
}
BENCHMARK(BM_ImportLargeConfiguration)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
