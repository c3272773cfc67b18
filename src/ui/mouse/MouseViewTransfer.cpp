// The Mouse page's configuration file: export, import through the preview, and clearing all gestures.
#include "ui/mouse/MouseView.h"

#include "actions/AppGestureOverrideStore.h"
#include "core/AppLog.h"
#include "core/SettingsStore.h"
#include "core_kit/AtomicFileWrite.h"
#include "devices/MouseDeviceRepository.h"
#include "devices/MouseProfileSlots.h"
#include "mouse_config/MouseConfigTransfer.h"
#include "platform/AlertPresenter.h"
#include "ui/kit/InputMonitoringWarningBanner.h"
#include "ui/kit/InspectorPanel.h"
#include "ui/kit/KitBasics.h"
#include "ui/kit/KitText.h"
#include "ui/kit/SettingsCards.h"
#include "ui/kit/SettingsColumns.h"
#include "ui/kit/SettingsFields.h"
#include "ui/kit/SettingsHeaders.h"
#include "ui/kit/SettingsList.h"
#include "ui/kit/SettingsPalette.h"
#include "ui/kit/SettingsSmallButton.h"
#include "ui/mouse/ButtonConfigPanel.h"
#include "ui/mouse/FeelAdjustmentSection.h"
#include "ui/mouse/MouseEnhancementSection.h"
#include "ui/mouse/MouseGestureTestPanel.h"
#include "ui/mouse/MouseIdentificationPanel.h"
#include "ui/mouse/MouseImportPreviewView.h"
#include "ui/mouse/MousePageServices.h"
#include "ui/mouse/MousePageViews.h"
#include "ui/mouse/MouseViewParts.h"
#include "ui/settings/MouseButtonNames.h"
#include "ui/settings/SettingsDraftCoordinator.h"
#include "ui/settings/SettingsWorkspaceLayout.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <future>
#include <utility>

namespace velmora {

// Has a single button, so the result of the modal call carries no choice and is dropped.
void MouseView::alert(const QString& title, const QString& message, bool informational) {
    AlertRequest request;
    request.message = title;
    request.informativeText = message;
    request.style = informational ? AlertStyle::informational : AlertStyle::warning;
    request.buttons = {tr("OK")};
    services_.alerts().runModal(request);
}

void MouseView::exportConfiguration() {
    const auto device = selectedDevice();
    if (!device) return;
    // Taken once, so that the bundle and the suggested file name carry the same time.
    const QDateTime now = QDateTime::currentDateTime();
    // Built before the file dialog opens: the export holds the settings as they were when it was
    // requested.
    const auto bundle =
        MouseConfigTransfer::makeBundle(*device, services_.context(), services_.appVersion(), now);
    const auto path = services_.chooseExportFile(MouseConfigTransfer::suggestedFileName(*device, now));
    if (!path) return;
    // A value returned here means failure. The log gets the path and the technical detail, the
    // user a readable cause.
    if (const auto failure = writeFileAtomically(*path, MouseConfigTransfer::encode(bundle))) {
        logError(QStringLiteral("Mouse configuration not exported to ") + *path + QStringLiteral(": ") +
                 failure->detail);
        alert(tr("Export failed"),
              tr("The configuration could not be saved: %1.").arg(fileWriteCause(*failure)));
    }
}

// Runs work on a pool thread, then queues done to the thread of the application object. That
// object outlives a page, so done also runs after the page is gone, and callers must guard their
// own pointers. An exception must not leave work: it would escape on the pool thread, and done
// would not be queued.
void MousePageServices::runInBackground(std::function<void()> work, std::function<void()> done) {
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done), Qt::QueuedConnection);
    });
}

void MouseView::importConfiguration() {
    if (importReading_ || importCommit_) return; // the file chosen before is still being read or written
    const auto path = services_.chooseImportFile();
    if (!path) return;
    // Checked after the dialog, because the mouse may have gone while it was open.
    if (!selectedDevice()) return;
    struct Read {
        std::optional<MouseConfigTransfer::Bundle> bundle;
        QString error;
    };
    // Shared by both callbacks without a lock: the worker fills it completely before the second
    // callback is queued.
    auto read = std::make_shared<Read>();
    importReading_ = true;
    QPointer<MouseView> self(this);
    services_.runInBackground(
        [read, path = *path] { read->bundle = MouseConfigTransfer::readFile(path, &read->error); },
        [self, read, path = *path] {
            // The page may have been destroyed during the read; its flag went with it.
            if (!self) return;
            self->importReading_ = false;
            self->finishImportRead(path, read->bundle, read->error);
        });
}

// Works with the mouse selected now, which need not be the one selected when the file was chosen.
void MouseView::finishImportRead(const QString& path,
                                 const std::optional<MouseConfigTransfer::Bundle>& bundle,
                                 const QString& error) {
    const auto device = selectedDevice();
    if (!device) return;
    if (!bundle) {
        logError(QStringLiteral("Refused mouse configuration file ") + path + QStringLiteral(": ") + error);
        alert(tr("Invalid config file"),
              tr("This is not a mouse configuration this program can read (%1).").arg(error));
        return;
    }
    try {
        auto preview = MouseConfigImporter::preview(*bundle, *device, services_.context());
        // Only the building of the preview is covered by this try block; showing it happens on a
        // later turn, outside of it.
        onNextTurn([this, preview = std::move(preview)] { showImportPreview(preview); });
    } catch (const MouseConfigImporter::PreviewError& refusal) {
        alert(tr("Invalid config file"), refusal.localizedDescription());
    }
}

// On a timer rather than a posted call: the input that came during the step before is handled first, so
// the steps of a large import never add up to one long wait.
void MouseView::onNextTurn(std::function<void()> work) {
    // With the page as context object, the work is dropped if the page is destroyed before the
    // timer fires.
    QTimer::singleShot(1, Qt::PreciseTimer, this, std::move(work));
}

void MouseView::showImportPreview(const MouseConfigImporter::ImportPreview& preview) {
    const auto device = selectedDevice();
    if (!device) return;
    if (importPreview_) importPreview_->deleteLater();
    // A copy, because the preview can stay open longer than the device entry exists.
    const MouseDevice target = *device;
    importPreview_ = new MouseImportPreviewView(
        preview,
        [this, preview, target](MouseConfigImporter::Mode mode, bool confirmed) {
            // The device is looked up again on confirmation. If another mouse was selected
            // meanwhile, commitImport() sees that its id differs from the preview's target and
            // refuses.
            const auto current = selectedDevice();
            commitImport(preview, mode, current ? *current : target, confirmed);
        },
        [this] {
            // Deferred deletion, since this runs from a callback of the very view being deleted.
            if (importPreview_) importPreview_->deleteLater();
        },
        this);
    importPreview_->show();
    importPreview_->raise();
    importPreview_->activateWindow();
}

// The import's transaction off the main thread, and its outcome for the page.
struct MouseView::ImportCommit {
    bool elsewhere = false; // on a connection of its own: the page's context is told of it after
    // Empty after the transaction has ended means it failed, and the error text below says why.
    std::optional<MouseConfigImporter::CommitResult> result;
    QString error;
    // What followed a landed import, each on a turn of its own: each reload reads every override.
    bool announced = false;
    // Set before its step runs, like the flag above, so finishImportCommit() can be entered again
    // without repeating the step.
    bool reloaded = false;
    // Must be declared before the future, whose initializer uses it. The future is a shared one
    // and can be waited on in each pass.
    std::promise<void> endedPromise;
    std::shared_future<void> ended = endedPromise.get_future().share();
};

// Writes the import either directly through the page's context or on a background thread with its
// own connection. Both ways store the outcome in an ImportCommit, fulfil its promise and leave the
// rest to finishImportCommit().
void MouseView::commitImport(const MouseConfigImporter::ImportPreview& preview,
                             MouseConfigImporter::Mode mode, const MouseDevice& target,
                             bool confirmedRunnableActions) {
    if (importCommit_) return; // one import at a time
    if (preview.targetIdentity.stableID != target.logicalDeviceID) {
        logError(QStringLiteral("导入落库中止: preview target ≠ device (") + preview.targetIdentity.stableID +
                 QStringLiteral(" vs ") + target.logicalDeviceID + QStringLiteral(")"));
        alert(tr("Import failed"), tr("Target device changed. Please retry."));
        return;
    }
    MouseConfigImporter::CommitOptions options;
    options.globalSmoothScroll = services_.globalSmoothScroll();
    options.confirmedRunnableActions = confirmedRunnableActions;
    auto commit = std::make_shared<ImportCommit>();
    const auto elsewhere = services_.context().pathForOtherReaders();
    if (!elsewhere) {
        // A store in memory or read-only, or one holding changes not yet saved, has no other writer: the
        // import is written here, in the one transaction of the page's context.
        try {
            commit->result = MouseConfigImporter::commit(preview, mode, target, services_.context(), options);
        } catch (const MouseConfigImporter::CommitError& error) {
            commit->error = error.localizedDescription();
        }
        // Needed even though nothing runs in the background: finishImportCommit() waits on the
        // future and would block forever without it.
        commit->endedPromise.set_value();
        setImporting(commit);
        finishImportCommit(true);
        return;
    }
    commit->elsewhere = true;
    // Set before the work starts, so the page is already disabled and a second import is refused
    // while this one runs.
    setImporting(commit);
    QPointer<MouseView> self(this);
    // Preview, target and options are copied into the worker, as the caller's references may end
    // before it does.
    services_.runInBackground(
        [commit, path = *elsewhere, preview, mode, target, options] {
            try {
                commit->result = MouseConfigImporter::commitElsewhere(path, preview, mode, target, options);
            } catch (const MouseConfigImporter::CommitError& error) {
                commit->error = error.localizedDescription();
            } catch (const std::exception& error) { // its transaction rolled back as its context went
                logError(QStringLiteral("导入落库失败: ") + QString::fromLocal8Bit(error.what()));
                commit->error = MouseConfigImporter::CommitError(QString::fromLocal8Bit(error.what()))
                                    .localizedDescription();
            }
            // Comes after result and error are written: whoever returns from the wait can read
            // both. It is reached after a caught failure too, so no waiter hangs.
            commit->endedPromise.set_value();
        },
        [self, commit] {
            // The commit may already have been finished by a call with showOutcome false, which
            // clears importCommit_; then nothing is left to do here.
            if (self && self->importCommit_ == commit) self->finishImportCommit(true);
        });
}

// A null commit ends the import state: the page is enabled again and the button gets its normal
// text back.
void MouseView::setImporting(std::shared_ptr<ImportCommit> commit) {
    importCommit_ = std::move(commit);
    setEnabled(!importCommit_);
    if (auto* button = findChild<SettingsSmallButton*>(QStringLiteral("importButton")))
        button->setText(importCommit_ ? tr("Importing…") : tr("Import"));
}

// Runs in passes. With showOutcome, an import written elsewhere is announced in the first pass,
// reloaded in the second and reported in the third; a local one needs two passes, a failed one
// only one. Without showOutcome all steps run in a single call, with no timer and no alert.
void MouseView::finishImportCommit(bool showOutcome) {
    // Holds its own reference, so the outcome stays readable after importCommit_ is cleared below.
    const auto commit = importCommit_;
    if (!commit) return;
    // The page going away (the program quitting) waits for the transaction: it lands whole or not at all.
    commit->ended.wait();
    // Returns true if the next pass was scheduled, and the caller must then return at once.
    const auto nextTurn = [this, showOutcome] {
        if (!showOutcome) return false;
        onNextTurn([this] { finishImportCommit(true); });
        return true;
    };
    if (commit->result && !std::exchange(commit->announced, true)) {
        const auto& result = *commit->result;
        logInfo(QStringLiteral("导入完成: global=%1, override=%2, scroll=%3, slot=%4, ptr=%5, dpi=%6")
                    .arg(result.globalCount)
                    .arg(result.appOverrideCount)
                    .arg(result.appScrollCount)
                    .arg(result.buttonSlotCount)
                    .arg(result.pointerSpeedApplied ? "true" : "false")
                    .arg(result.userDPIApplied ? "true" : "false"));
        // Written on a connection of its own: the page's context and those watching it learn of it now.
        if (commit->elsewhere) {
            services_.context().notifyRemoteChange();
            if (nextTurn()) return;
        }
    }
    if (commit->result && !std::exchange(commit->reloaded, true)) {
        services_.reloadAfterImport();
        if (nextTurn()) return;
    }
    // On this path no widget is touched: only the reference is dropped.
    if (!showOutcome) {
        importCommit_.reset();
        return;
    }
    // The page is released before the alerts below, as they are modal and would otherwise hold it
    // in its importing state.
    setImporting(nullptr);
    if (!commit->result) {
        alert(tr("Import failed"), commit->error);
        return;
    }
    handleSelectedDeviceChange();
    alert(tr("Import complete"), tr("Applied %n items.", nullptr, commit->result->appliedItemCount()), true);
}

// The device is copied before the question, so the mouse that gets cleared is the one named in it.
void MouseView::confirmClearAll() {
    const auto device = selectedDevice();
    if (!device) return;
    AlertRequest request;
    request.style = AlertStyle::warning;
    request.message = tr("Clear all button configurations for %1?").arg(mouseDisplayName(*device));
    request.informativeText =
        tr("Global mappings, app overrides, passthrough, and composed mappings for this device "
           "will be removed. Pointer speed, DPI, and scroll settings are kept. This cannot be "
           "undone.");
    request.buttons = {tr("Cancel"), tr("Clear All")};
    // The result is the index into the buttons above: 0 is Cancel, 1 is Clear All. Reordering them
    // would turn Cancel into the deletion.
    if (services_.alerts().runModal(request) == 1) clearAll(*device);
}

void MouseView::clearAll(const MouseDevice& device) {
    // Comes first because it can refuse; until it succeeds, the stored button layout, the
    // overrides and the page's caches stay untouched.
    if (!mappings_.clearAll(device)) {
        alert(tr("Unable to clear configurations"), tr("The store refused the change; nothing was removed."));
        return;
    }
    MouseDeviceRepository(services_.context()).clearMappings(device.logicalDeviceID);
    services_.overrides().removeAll(device.logicalDeviceID);
    services_.overrides().load();
    // The page's copies are emptied by hand, so the refresh below does not draw bindings that are
    // gone from the store.
    buttonConfigs_.clear();
    globalComposed_.clear();
    appComposed_.clear();
    appOverrideConfigs_.clear();
    passthroughButtons_.clear();
    // An editor left open would show a binding that was just removed.
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    refresh();
}

// --- Columns.

} // namespace velmora
