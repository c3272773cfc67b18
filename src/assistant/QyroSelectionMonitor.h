#pragma once

#include "assistant/QyroCancellation.h"
#include "assistant/QyroSelection.h"
#include "platform/GlobalInputMonitor.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class PrimarySelection;
class QyroBrowserSelectionCapturing;
class QyroSelectionCapturing;
class Scheduler;
class UserDefaults;

// How the selection monitor drives the floating selection panel.
class QyroSelectionPresenting {
public:
    virtual ~QyroSelectionPresenting() = default;
    // Neither running an action nor showing a result.
    virtual bool isIdle() const = 0;
    // `anchorPoint`: screen coordinates, origin at the top-left of the primary screen.
    virtual void present(const QyroSelectionSnapshot& snapshot, QPointF anchorPoint) = 0;
    virtual void dismiss() = 0;
    // The latest selection (or none); an idle panel hides itself when it no longer matches.
    virtual void refreshSelection(const std::optional<QyroSelectionSnapshot>& snapshot) = 0;
    // The panel's on-screen frame while it is visible.
    virtual std::optional<QRectF> visibleFrame() const = 0;
    // Whether the visible panel has the pointer, as its window is told by the desktop; asked where the
    // global input monitor knows no pointer location (Wayland).
    virtual bool hasPointer() const = 0;
};

// What the selection monitor asks of the desktop: the application in front and the accessibility grant.
class QyroSelectionWorkspace {
public:
    virtual ~QyroSelectionWorkspace() = default;
    virtual std::optional<QyroSelectionApplication> frontmost() = 0;
    virtual bool isTrusted() = 0;
    // Whether one of this program's own windows is shown at the point (screen coordinates, as the
    // global input monitor gives them); false where window positions are not known.
    virtual bool isOwnWindowAt(QPointF point) = 0;
};

// Watches system-wide for the moments at which the user may have selected text elsewhere (a button
// or key released, another application activated), waits a little, asks the capture service, retries
// while nothing is found, falls back to a supported browser's scripting or else to a freshly changed
// primary selection, and hands what it found to the panel. Main thread only; every handler acts
// through a queued call.
class QyroSelectionMonitor final : public QObject {
    Q_OBJECT
public:
    static constexpr double panelInset = 6;
    // An application whose tree answered too late even for the patient look (a browser just started,
    // still building the tree of its page, on a busy machine) is looked at again, patiently, this many
    // times, this long apart: the first looks set the building going and it is ready a moment later.
    static constexpr int slowTreeLooks = 3;
    static constexpr double slowTreePause = 0.5;

    struct Dependencies {
        QyroSelectionCapturing& selection;
        QyroBrowserSelectionCapturing& browser;
        QyroSelectionPresenting& panel;
        UserDefaults& defaults;
        GlobalInputMonitor& input;
        Scheduler& scheduler;
        QyroSelectionWorkspace& workspace;
        qint32 ownProcessID = 0;
        // Nanoseconds to wait before each capture attempt.
        std::vector<std::uint64_t> delays{80'000'000, 120'000'000, 200'000'000};
        // The fallback where accessibility finds nothing and no browser applies; none: no fallback.
        PrimarySelection* primarySelection = nullptr;
    };

    explicit QyroSelectionMonitor(Dependencies dependencies, QObject* parent = nullptr);
    ~QyroSelectionMonitor() override;

    void start();
    void stop();
    void refreshMonitoring();

    // The application shell owns the permission state and calls this on each change; repeated
    // equal values and the value current at start() are ignored.
    void accessibilityPermissionChanged(bool trusted);
    // The shell calls this when another application was activated; a trigger while watching.
    void applicationActivated();

    bool isEligible(const QyroSelectionApplication& application) const;
    // What started a look: the user's mouse in the frontmost application, or a switch to it. Only the
    // mouse there makes a new primary selection that application's own (a program in a terminal, or
    // another window, sets it too).
    enum class Trigger { mouse, applicationSwitch };
    void scheduleEvaluation(QPointF anchorPoint, Trigger trigger = Trigger::mouse);

    bool isStarted() const { return started_; }
    // The global input hooks are installed.
    bool isWatching() const { return hooksInstalled_; }
    const std::optional<QString>& lastDiagnostic() const { return lastDiagnostic_; }

private:
    QCoro::Task<void> evaluate(QyroSelectionApplication application, QPointF anchorPoint,
                               QyroCancellation cancellation, Trigger trigger);
    QCoro::Task<void> browserFallback(QyroSelectionApplication application, QPointF anchorPoint,
                                      QyroCancellation cancellation);
    std::optional<QyroSelectionSnapshot> freshPrimarySelection(const QyroSelectionApplication& application);
    void notePrimaryAfterCapture(const QyroSelectionCaptureResult& result);
    QyroSelectionSnapshot confirmedByPrimary(const QyroSelectionSnapshot& snapshot) const;
    void trigger(Trigger trigger);
    void removeHooks();
    // With where a newer click was, when that click is what cuts the evaluation short.
    void cancelEvaluation(std::optional<QPointF> newerAt = std::nullopt);
    bool iconEnabled() const;
    bool browserEnabled() const;
    bool isExcluded(const QyroSelectionApplication& application) const;
    bool pointerInPanel() const;
    void learnProcess(QyroSelectionApplication& application) const;
    bool guardsHold(const QyroSelectionApplication& application, const QyroCancellation& cancellation) const;
    void deliver(const QyroSelectionApplication& application, const QyroSelectionSnapshot& snapshot,
                 QPointF anchorPoint);
    void report(const QyroSelectionApplication& application, QyroSelectionFailure failure,
                const QyroCancellation& cancellation);

    Dependencies deps_;
    bool started_ = false;
    bool hooksInstalled_ = false;
    GlobalInputMonitor::Token eventMonitor_ = 0;
    bool activationObserved_ = false;
    QMetaObject::Connection defaultsObserver_;
    std::optional<bool> permissionSeen_; // set while subscribed
    std::optional<QyroCancellation> evaluation_;
    std::optional<QString> lastDiagnostic_;
    bool unavailableLogged_ = false;
    // The primary selection at the previous look, or at start (outer: looked at all).
    std::optional<std::optional<QString>> primarySeen_;
    // The panel's frame at the last trigger or presentation.
    std::optional<QRectF> panelFrameSeen_;
    // The last capture found a secure field focused: the primary selection may hold its text.
    bool secureFocusSeen_ = false;
    // The last capture could not look at the focus (busy, out of time): a secure field may have it.
    bool focusUnknown_ = false;
    // The current evaluation's capture has not answered yet.
    bool captureInFlight_ = false;
    // What the primary selection held when that capture began.
    std::optional<QString> primaryAtCapture_;
    // Where the click of the current evaluation was.
    QPointF evaluationAnchor_;
    // Pixels a click may be off the last one and still continue its series (a double click).
    static constexpr double clickSeriesSlop = 5;
};

} // namespace velmora
