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
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace velmora;
using namespace velmora::MouseConfigTransfer;

namespace {

// A downloaded configuration of about 1 MiB: 3,584 application overrides, 7 for each of 512
// applications, onto a mouse that has overrides of its own for half of them. A quarter of the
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
            binding.bundleID = QStringLiteral("org.example.application-with-a-long-name-%1").arg(application);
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

// What the UI thread does with the file once it is read off it: the preview, its window, and the
// commit (merge into existing rows, then overwrite). Target: no step over 100 ms.
void BM_ImportLargeConfiguration(benchmark::State& state) {
    const Bundle bundle = largeBundle();
    const QByteArray file = encode(bundle);
    std::map<std::string, double> longest;
    std::size_t listedSkipped = 0, listedToConfirm = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        PersistenceController persistence(dir.path() + QStringLiteral("/Velmora.sqlite"));
        StoreContext& context = persistence.viewContext();
        MouseDevice target;
        target.id = target.logicalDeviceID = QStringLiteral("mouse:t");
        target.vendorID = 1133;
        target.productID = 42;
        target.deviceName = QStringLiteral("Desk Mouse");
        MouseProfile profile;
        profile.model = QStringLiteral("Model S");
        for (int id = 0; id <= 5; ++id) {
            MouseProfile::MouseButton button;
            button.id = id;
            profile.buttons.push_back(button);
        }
        target.profile = profile;
        for (int application = 0; application < 512; application += 2) {
            AppGestureOverride row;
            row.id = QUuid::createUuid();
            row.deviceID = target.logicalDeviceID;
            row.bundleID = QStringLiteral("org.example.application-with-a-long-name-%1").arg(application);
            row.triggerData = QStringLiteral("{\"button\":3,\"gesture\":\"dragLeft\"}");
            row.actionType = QStringLiteral("passthrough");
            row.createdAt = row.updatedAt = QDateTime::currentDateTimeUtc();
            context.insert(row);
        }
        context.save();
        QElapsedTimer step;
        const auto time = [&](const char* name, auto work) {
            step.start();
            work();
            longest[name] = std::max(longest[name], static_cast<double>(step.nsecsElapsed()) / 1e6);
        };
        std::optional<MouseConfigImporter::ImportPreview> preview;
        time("preview", [&] { preview = MouseConfigImporter::preview(bundle, target, context); });
        listedSkipped = preview->appOverrideSkipped.size();
        listedToConfirm = preview->needsConfirmation.size();
        time("preview_window", [&] {
            MouseImportPreviewView view(
                *preview, [](MouseConfigImporter::Mode, bool) {}, [] {});
            view.show();
            QCoreApplication::processEvents();
        });
        time("commit_merge", [&] {
            MouseConfigImporter::commit(*preview, MouseConfigImporter::Mode::merge, target, context,
                                        {.confirmedRunnableActions = true});
        });
        time("commit_overwrite", [&] {
            MouseConfigImporter::commit(*preview, MouseConfigImporter::Mode::overwrite, target, context,
                                        {.confirmedRunnableActions = true});
        });
    }
    double worst = 0;
    for (const auto& [name, ms] : longest) {
        state.counters[name + "_ms"] = ms;
        worst = std::max(worst, ms);
    }
    state.counters["longest_ui_step_ms"] = worst;
    state.counters["file_KiB"] = static_cast<double>(file.size()) / 1024.0;
    state.counters["app_overrides"] = static_cast<double>(bundle.payload.appOverrides.size());
    state.counters["listed_skipped"] = static_cast<double>(listedSkipped);
    state.counters["listed_to_confirm"] = static_cast<double>(listedToConfirm);
}
BENCHMARK(BM_ImportLargeConfiguration)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
