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
#include <QVBoxLayout>
#include <cmath>

namespace velmora {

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
    const QDateTime now = QDateTime::currentDateTime();
    const auto bundle =
        MouseConfigTransfer::makeBundle(*device, services_.context(), services_.appVersion(), now);
    const auto path = services_.chooseExportFile(MouseConfigTransfer::suggestedFileName(*device, now));
    if (!path) return;
    if (const auto failure = writeFileAtomically(*path, MouseConfigTransfer::encode(bundle))) {
        logError(QStringLiteral("Mouse configuration not exported to ") + *path + QStringLiteral(": ") +
                 failure->detail);
        alert(tr("Export failed"),
              tr("The configuration could not be saved: %1.").arg(fileWriteCause(*failure)));
    }
}

void MousePageServices::runInBackground(std::function<void()> work, std::function<void()> done) {
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(done), Qt::QueuedConnection);
    });
}

void MouseView::importConfiguration() {
    if (importReading_) return; // the file chosen before is still being read
    const auto path = services_.chooseImportFile();
    if (!path) return;
    if (!selectedDevice()) return;
    struct Read {
        std::optional<MouseConfigTransfer::Bundle> bundle;
        QString error;
    };
    auto read = std::make_shared<Read>();
    importReading_ = true;
    QPointer<MouseView> self(this);
    services_.runInBackground(
        [read, path = *path] { read->bundle = MouseConfigTransfer::readFile(path, &read->error); },
        [self, read, path = *path] {
            if (!self) return;
            self->importReading_ = false;
            self->finishImportRead(path, read->bundle, read->error);
        });
}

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
        showImportPreview(MouseConfigImporter::preview(*bundle, *device, services_.context()));
    } catch (const MouseConfigImporter::PreviewError& refusal) {
        alert(tr("Invalid config file"), refusal.localizedDescription());
    }
}

void MouseView::showImportPreview(const MouseConfigImporter::ImportPreview& preview) {
    const auto device = selectedDevice();
    if (!device) return;
    if (importPreview_) importPreview_->deleteLater();
    const MouseDevice target = *device;
    importPreview_ = new MouseImportPreviewView(
        preview,
        [this, preview, target](MouseConfigImporter::Mode mode, bool confirmed) {
            const auto current = selectedDevice();
            commitImport(preview, mode, current ? *current : target, confirmed);
        },
        [this] {
            if (importPreview_) importPreview_->deleteLater();
        },
        this);
    importPreview_->show();
    importPreview_->raise();
    importPreview_->activateWindow();
}

void MouseView::commitImport(const MouseConfigImporter::ImportPreview& preview,
                             MouseConfigImporter::Mode mode, const MouseDevice& target,
                             bool confirmedRunnableActions) {
    if (preview.targetIdentity.stableID != target.logicalDeviceID) {
        logError(QStringLiteral("导入落库中止: preview target ≠ device (") + preview.targetIdentity.stableID +
                 QStringLiteral(" vs ") + target.logicalDeviceID + QStringLiteral(")"));
        alert(tr("Import failed"), tr("Target device changed. Please retry."));
        return;
    }
    MouseConfigImporter::CommitResult result;
    try {
        MouseConfigImporter::CommitOptions options;
        options.globalSmoothScroll = services_.globalSmoothScroll();
        options.confirmedRunnableActions = confirmedRunnableActions;
        result = MouseConfigImporter::commit(preview, mode, target, services_.context(), options);
    } catch (const MouseConfigImporter::CommitError& error) {
        alert(tr("Import failed"), error.localizedDescription());
        return;
    }
    logInfo(QStringLiteral("导入完成: global=%1, override=%2, scroll=%3, slot=%4, ptr=%5, dpi=%6")
                .arg(result.globalCount)
                .arg(result.appOverrideCount)
                .arg(result.appScrollCount)
                .arg(result.buttonSlotCount)
                .arg(result.pointerSpeedApplied ? "true" : "false")
                .arg(result.userDPIApplied ? "true" : "false"));
    services_.reloadAfterImport();
    handleSelectedDeviceChange();
    alert(tr("Import complete"), tr("Applied %n items.", nullptr, result.appliedItemCount()), true);
}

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
    if (services_.alerts().runModal(request) == 1) clearAll(*device);
}

void MouseView::clearAll(const MouseDevice& device) {
    if (!mappings_.clearAll(device)) {
        alert(tr("Unable to clear configurations"), tr("The store refused the change; nothing was removed."));
        return;
    }
    MouseDeviceRepository(services_.context()).clearMappings(device.logicalDeviceID);
    services_.overrides().removeAll(device.logicalDeviceID);
    services_.overrides().load();
    buttonConfigs_.clear();
    globalComposed_.clear();
    appComposed_.clear();
    appOverrideConfigs_.clear();
    passthroughButtons_.clear();
    isEditingMapping_ = false;
    isEditingComposed_ = false;
    refresh();
}

// --- Columns.

} // namespace velmora
