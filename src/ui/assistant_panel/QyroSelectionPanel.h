#pragma once

#include "assistant/QyroCancellation.h"
#include "assistant/QyroSelectionMonitor.h"
#include "core_kit/Scheduler.h"
#include "ui/assistant_panel/QyroPanelState.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWindow;

namespace velmora {

class Clipboard;
class MemoryPressure;
class QyroPanelContent;
class UserDefaults;
class WindowPlacement;

// Puts a result where the selection was.
class QyroResultReplacing {
public:
    virtual ~QyroResultReplacing() = default;
    // Why a result can't take the place of that selection; nothing when it can.
    virtual std::optional<QString> unavailableReason(const QyroSelectionSnapshot& selection) = 0;
    // Puts the result in place of the selection as plain text (for plain editors) and as HTML (for
    // rich ones). Nothing when it was put in place; else why not.
    virtual QCoro::Task<std::optional<QString>> replace(QyroSelectionSnapshot selection, QString plainText,
                                                        QString html) = 0;
};

// The floating panel beside a selection in another application: the action bar, the running pill,
// the streamed result card (Copy, Replace, Retry, Stop) and the error card. It runs actions through
// its own workspace model, only with the text-transfer consent of the provider in use, and never
// writes the selected text anywhere but the request. Its window never takes the focus from the
// application until the user clicks it. Main thread only.
class QyroSelectionPanel final : public QObject, public QyroSelectionPresenting {
    Q_OBJECT
public:
    static constexpr int margin = 6;
    static constexpr double releaseDelay = 30.0;
    static constexpr int disclosureVersion = 2;
    static constexpr const char* resultWidthKey = "qyro.selectionResultWidth";
    static constexpr const char* resultHeightKey = "qyro.selectionResultHeight";
    static constexpr const char* hostedConsentKey = "qyro.hostedConsentVersion";
    static constexpr const char* directConsentKey = "qyro.directConsentVersion";

    struct Dependencies {
        QyroWorkspaceModel& workspace;
        QyroActionLibrary& library;
        UserDefaults& defaults;
        Clipboard& clipboard;
        Scheduler& scheduler; // the content release
        // The user's service credential, read once per run.
        std::function<std::optional<QString>()> credential;
        // None: Replace is shown disabled with the reason.
        QyroResultReplacing* replacer = nullptr;
        // Opens an allowed link of a result (web or mail address).
        std::function<void(const QUrl&)> openLink;
        // Hands the heap the released panel freed back to the system; none: the allocator keeps it.
        MemoryPressure* memoryPressure = nullptr;
        // The desktop's means to place the panel where the program can't (Wayland); none: it places
        // itself beside the anchor point.
        WindowPlacement* placement = nullptr;
    };

    explicit QyroSelectionPanel(Dependencies dependencies, QObject* parent = nullptr);
    ~QyroSelectionPanel() override;

    bool isIdle() const override;
    void present(const QyroSelectionSnapshot& snapshot, QPointF anchorPoint) override;
    void dismiss() override;
    void refreshSelection(const std::optional<QyroSelectionSnapshot>& snapshot) override;
    std::optional<QRectF> visibleFrame() const override;
    bool hasPointer() const override;

    void run(const QyroActionChoice& choice);
    void retry();
    void copyResult();
    void replaceResult();
    void stop();
    // The user ended a resize of the result card.
    void resultResized(QSize contentSize);

    QyroPanelState& state() { return state_; }
    QWidget* window() const;
    bool hasContent() const;
    QSize preferredResultSize() const { return preferredResultSize_; }

    static QSize storedResultSize(const UserDefaults& defaults);
    // The content rectangle beside the anchor, inside the visible frame less the margin: above the
    // anchor where there is room, else below it.
    static QRect panelFrame(QSize size, QPointF anchor, const QRect& visibleFrame);
    static QRect panelFrame(QSize size, const QRectF& anchor, const QRect& visibleFrame);
    // What a desktop that places the panel puts it beside: the selection's box moved from its
    // window into the screen, else the window's top edge; nothing where the window's place is unknown.
    static std::optional<QRectF> selectionOnScreen(const std::optional<QRect>& windowFrame,
                                                   const std::optional<QRectF>& boundsInWindow);
    // Where the panel goes when nothing tells where the selection is: the screen's bottom right
    // corner, out of the way of what the user reads.
    static QRect outOfTheWayFrame(QSize size, const QRect& visibleFrame);
    // The panel window's title, by which the desktop finds it.
    static QString windowTitle();
    static QString consentMessage();
    static bool sameSelection(const QyroSelectionSnapshot& a, const QyroSelectionSnapshot& b);

private:
    class Window;

    void layout(QSize size);
    // The content frame and the screen area it lies in.
    std::pair<QRect, QRect> contentFrame(QSize size);
    void placeThroughDesktop(QRect frame, int attemptsLeft);
    std::optional<QString> replaceUnavailableReason() const;
    Window& makePanel();
    void releaseContent();
    void showError(const QString& message);
    void startRun(const QyroActionChoice& choice, std::optional<QString> credential, bool ownEndpoint,
                  std::optional<QString> targetLanguage);
    QCoro::Task<void> runTask(QyroRunRequest request, QyroSelectionSnapshot snapshot, QUuid runID,
                              QyroCancellation cancellation);
    QCoro::Task<void> replaceTask(QString markdown, QyroSelectionSnapshot snapshot, QPointF anchor);
    void finishRun(const QUuid& runID, const QyroSelectionSnapshot& snapshot);
    void receiveResult();
    void focusMovedTo(QWindow* focused);
    QString providerLabel(bool ownEndpoint) const;

    Dependencies deps_;
    QyroPanelState state_;
    QSize preferredResultSize_;
    Window* panel_ = nullptr; // created on first layout, dropped with its content once released
    QPointer<QyroPanelContent> content_;
    std::optional<QyroSelectionSnapshot> snapshot_;
    std::optional<QPointF> anchorPoint_;
    // A Replace whose paste is still under way: its own keystroke is no selection of the user's.
    bool replacing_ = false;
    // Where a desktop that places the panel showed the selection (outer: asked for this selection).
    std::optional<std::optional<QRectF>> selectionOnScreen_;
    std::optional<QyroCancellation> task_;
    std::optional<QUuid> runID_;
    std::optional<QyroActionChoice> lastChoice_;
    std::optional<TimerId> release_;
    std::optional<TimerId> placement_; // the next attempt to have the desktop place the shown panel
};

} // namespace velmora
