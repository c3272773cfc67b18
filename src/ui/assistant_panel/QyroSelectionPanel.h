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

// Puts a result where the selection was.
class QyroResultReplacing {
public:
    virtual ~QyroResultReplacing() = default;
    // Why a result can't be put back in this session; nothing when it can.
    virtual std::optional<QString> unavailableReason() = 0;
    // Puts the result in place as plain text (for plain editors) and as HTML (for rich ones).
    // Nothing when it was put in place; else why not.
    virtual QCoro::Task<std::optional<QString>> replace(QString plainText, QString html) = 0;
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
    };

    explicit QyroSelectionPanel(Dependencies dependencies, QObject* parent = nullptr);
    ~QyroSelectionPanel() override;

    bool isIdle() const override;
    void present(const QyroSelectionSnapshot& snapshot, QPointF anchorPoint) override;
    void dismiss() override;
    void refreshSelection(const std::optional<QyroSelectionSnapshot>& snapshot) override;
    std::optional<QRectF> visibleFrame() const override;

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
    // The content rectangle beside the anchor, inside the visible frame less the margin.
    static QRect panelFrame(QSize size, QPointF anchor, const QRect& visibleFrame);
    static QString consentMessage();
    static bool sameSelection(const QyroSelectionSnapshot& a, const QyroSelectionSnapshot& b);

private:
    class Window;

    void layout(QSize size);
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
    std::optional<QyroCancellation> task_;
    std::optional<QUuid> runID_;
    std::optional<QyroActionChoice> lastChoice_;
    std::optional<TimerId> release_;
};

} // namespace velmora
