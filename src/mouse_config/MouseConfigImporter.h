#pragma once

#include "core/entities/AppGestureOverride.h"
#include "core_kit/Error.h"
#include "mouse_config/MouseConfigTransfer.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

class StoreContext;

// Brings a configuration file into one mouse in two steps: a preview that writes nothing, then a
// commit of what the user chose. The file is untrusted: actions are checked by the action factory,
// device settings by range, and actions that start programs wait for the user's confirmation.
namespace MouseConfigImporter {

// The pointer speeds a mouse can be given (the Mouse page's slider spans the same).
inline constexpr double minimumPointerSpeed = 0.1;
inline constexpr double maximumPointerSpeed = 5.0;

enum class Compatibility { sameDevice, sameProfile, sameVendor, cross, unknownTarget };
enum class SkippedReason { buttonNotSupported, targetProfileUnavailable, decodeFailed, outOfRange };
enum class Mode { merge, overwrite };

struct SkippedItem {
    QString display;
    SkippedReason reason = SkippedReason::buttonNotSupported;
    bool operator==(const SkippedItem&) const = default;
};

struct ConflictSummary {
    int globalCount = 0;
    int appOverrideCount = 0;
    int appScrollCount = 0;
    bool pointerSpeedConflict = false;
    bool userDPIConflict = false;
    bool buttonSlotConflict = false;
    bool operator==(const ConflictSummary&) const = default;
};

struct ImportPreview {
    MouseConfigTransfer::DeviceIdentity sourceIdentity;
    MouseConfigTransfer::DeviceIdentity targetIdentity;
    Compatibility compatibility = Compatibility::cross;
    std::vector<MouseConfigTransfer::GestureBinding> globalApplicable;
    std::vector<SkippedItem> globalSkipped;
    std::vector<MouseConfigTransfer::AppOverrideBinding> appOverrideApplicable;
    std::vector<SkippedItem> appOverrideSkipped;
    std::vector<MouseConfigTransfer::AppScrollBinding> appScrollApplicable;
    std::optional<double> pointerSpeed;
    std::optional<std::int64_t> userDPI;
    std::vector<SkippedItem> settingsSkipped; // a pointer speed or DPI out of range
    std::vector<MouseConfigTransfer::ButtonSlotEntry> buttonSlotApplicable;
    std::vector<SkippedItem> buttonSlotSkipped;
    ConflictSummary conflicts;
    // Applicable actions that run a script, a shortcut or a program: shown, and committed only when
    // the user confirmed them.
    std::vector<QString> needsConfirmation;
};

struct CommitResult {
    int globalCount = 0;
    int appOverrideCount = 0;
    int appScrollCount = 0;
    int buttonSlotCount = 0;
    bool pointerSpeedApplied = false;
    bool userDPIApplied = false;
    // What the success message counts.
    int appliedItemCount() const {
        return globalCount + appOverrideCount + appScrollCount + buttonSlotCount + int(pointerSpeedApplied) +
               int(userDPIApplied);
    }
};

class PreviewError final : public Error {
public:
    explicit PreviewError(std::int64_t found) : found_(found) {}
    QString localizedDescription() const override;
    std::int64_t found() const { return found_; }

private:
    std::int64_t found_;
};

class CommitError final : public Error {
public:
    explicit CommitError(QString underlying) : underlying_(std::move(underlying)) {}
    QString localizedDescription() const override;

private:
    QString underlying_;
};

// Throws PreviewError for a schema newer than this program reads.
ImportPreview preview(const MouseConfigTransfer::Bundle& bundle, const MouseDevice& target,
                      StoreContext& context);

struct CommitOptions {
    bool globalSmoothScroll = true; // the "smoothScroll" setting; a switch equal to it is removed
    bool confirmedRunnableActions = false;
};
// One transaction: everything lands, or on any failure nothing does (CommitError).
CommitResult commit(const ImportPreview& preview, Mode mode, const MouseDevice& target, StoreContext& context,
                    const CommitOptions& options);

// commit() on a connection of its own to the store file at `storePath` (StoreContext::pathForOtherReaders),
// for a thread other than the main one: a file of thousands of rows never holds the main thread, and its
// one transaction is the import's alone. CommitError, with nothing written, when the store can't be opened.
CommitResult commitElsewhere(const QString& storePath, const ImportPreview& preview, Mode mode,
                             const MouseDevice& target, const CommitOptions& options);

// Names one gesture slot whatever its action; a click's modifiers take part only when set.
QString triggerKey(const MouseTrigger::GestureType& gesture);
QString triggerKey(const MouseConfigTransfer::GestureFields& fields);
std::optional<QString> overrideKey(const AppGestureOverride& row);

QString toString(Compatibility compatibility);
// True for the kinds that start a script, a shortcut or a program.
bool needsConfirmation(const QString& actionType);

} // namespace MouseConfigImporter
} // namespace velmora
