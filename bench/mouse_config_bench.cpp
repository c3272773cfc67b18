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

// A downloaded configuration of just under 1 MiB: 3,584 application overrides, 7 for each of 512
// applications, onto a mouse that has overrides of its own for the same applications.
Bundle largeBundle() {
    Bundle bundle;
    bundle.exportedAt = QDateTime::currentDateTimeUtc();
    bundle.source.stableID = QStringLiteral("mouse:x");
    bundle.source.vendorID = 1133;
    bundle.payload.appScrollBindings = std::vector<AppScrollBinding>{};
    const QString shortcut =
        MouseAction{MouseAction::KeyboardShortcut{KeystrokeSpec{11, {ModifierKey::command}}}}.actionData();
    const QStringList gestures{"click",    "dragLeft",    "dragRight", "dragUp",
                               "dragDown", "doubleClick", "longPress"};
    for (int application = 0; application < 512; ++application)
        for (const QString& gesture : gestures) {
            AppOverrideBinding binding;
            binding.bundleID = QStringLiteral("org.example.application-with-a-long-name-%1").arg(application);
            binding.fields.buttonID = 3;
            binding.fields.gesture = gesture;
            binding.actionType = QStringLiteral("keyboardShortcut");
            binding.actionData = shortcut;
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
    for (auto _ : state) {
        QTemporaryDir dir;
        PersistenceController persistence(dir.path() + QStringLiteral("/Velmora.sqlite"));
        StoreContext& context = persistence.viewContext();
        MouseDevice target;
        target.id = target.logicalDeviceID = QStringLiteral("mouse:t");
        target.vendorID = 1133;
        target.productID = 42;
        target.deviceName = QStringLiteral("Desk Mouse");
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
        time("preview_window", [&] {
            MouseImportPreviewView view(
                *preview, [](MouseConfigImporter::Mode, bool) {}, [] {});
            view.show();
            QCoreApplication::processEvents();
        });
        time("commit_merge", [&] {
            MouseConfigImporter::commit(*preview, MouseConfigImporter::Mode::merge, target, context, {});
        });
        time("commit_overwrite", [&] {
            MouseConfigImporter::commit(*preview, MouseConfigImporter::Mode::overwrite, target, context, {});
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
}
BENCHMARK(BM_ImportLargeConfiguration)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
