#pragma once

#include "mouse_config/MouseConfigImporter.h"

#include <QWidget>

#include <functional>

class QCheckBox;

namespace velmora {

class SettingsSmallButton;

// The import preview dialog, parented to the settings window: what applies to the target, what is skipped and
// why, what meets the target's own settings, and the actions that would start programs, which must be allowed
// first.
class MouseImportPreviewView final : public QWidget {
    Q_OBJECT
public:
    using Commit = std::function<void(MouseConfigImporter::Mode, bool confirmedRunnableActions)>;
    MouseImportPreviewView(const MouseConfigImporter::ImportPreview& preview, Commit onCommit,
                           std::function<void()> onCancel, QWidget* parent = nullptr);

    const MouseConfigImporter::ImportPreview& preview() const { return preview_; }
    SettingsSmallButton* mergeButton() const { return merge_; }
    SettingsSmallButton* overwriteButton() const { return overwrite_; }
    SettingsSmallButton* cancelButton() const { return cancel_; }
    QCheckBox* confirmation() const { return confirmation_; }
    // The rows of the summary table: section, applicable, skipped, conflicts.
    std::vector<QStringList> tableRows() const;

    static QString compatibilityText(MouseConfigImporter::Compatibility compatibility);

protected:
    // Opens in the middle of the settings window it belongs to.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateButtons();

    MouseConfigImporter::ImportPreview preview_;
    Commit onCommit_;
    std::function<void()> onCancel_;
    bool finished_ = false;
    SettingsSmallButton* merge_ = nullptr;
    SettingsSmallButton* overwrite_ = nullptr;
    SettingsSmallButton* cancel_ = nullptr;
    QCheckBox* confirmation_ = nullptr;
};

} // namespace velmora
