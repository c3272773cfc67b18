#pragma once

#include "assistant/QyroActivity.h"
#include "assistant/QyroCancellation.h"
#include "assistant/QyroServicing.h"

#include <QObject>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <vector>

namespace velmora {

class Clock;
class QyroActivityStore;
class Scheduler;

// Why a run was refused or failed, as the views show it.
enum class QyroIssue {
    consent,
    emptyInput,
    inputTooLong,
    insufficientBalance,
    rateLimited,
    unavailable,
    providerConfiguration,
    actionUnavailable,
    requestInProgress
};
QString message(QyroIssue issue);

enum class QyroResultState { idle, receiving, completed, interrupted, confirmationPending };
std::optional<QString> statusText(QyroResultState state);

// One run as the caller asks for it.
struct QyroRunRequest {
    QString actionID;
    std::optional<QString> customInstruction;
    QString text;
    std::optional<QString> targetLanguage; // a language name for the instruction
    std::optional<QString> credential;
    bool consentGiven = false;
    bool useOwnEndpoint = false;
};

// Runs writing-assistant actions: checks, picks the provider, streams into the result text, records
// the outcome. One run at a time in the whole process. Main thread only.
class QyroWorkspaceModel final : public QObject {
    Q_OBJECT
public:
    static constexpr int maxInputCharacters = 20'000;
    static constexpr const char* activityChangedNotification = "QyroActivityChanged";

    QyroWorkspaceModel(QyroServicing& service, QyroServicing& directService, QyroActivityStore& activityStore,
                       Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);

    // Never throws; a refusal only sets the issue. Cancelling `cancellation` stops the run.
    QCoro::Task<void> generate(QyroRunRequest run, QyroCancellation cancellation = {});
    QCoro::Task<void> refreshStatus(std::optional<QString> credential, QyroCancellation cancellation = {});
    void clearResult();
    void clearActivity();
    static QyroIssue issueFor(const std::exception_ptr& error);
    // What the server itself said about a failure (a rejected key, a refused request), if anything.
    static std::optional<QString> issueDetail(const std::exception_ptr& error);
    static bool isRunInFlight() { return runInFlight_; }

    const std::optional<QyroStatus>& status() const { return status_; }
    bool isLoadingStatus() const { return isLoadingStatus_; }
    bool isGenerating() const { return isGenerating_; }
    const std::optional<QyroIssue>& issue() const { return issue_; }
    // The text the views show for `issue`: the server's own message where it gave one.
    QString issueMessage() const;
    const std::optional<QyroIssue>& statusIssue() const { return statusIssue_; }
    const std::optional<qint64>& lastPoints() const { return lastPoints_; }
    const std::vector<QyroActivity>& activities() const { return activities_; }
    // The page reloads the log another model wrote.
    void setActivities(std::vector<QyroActivity> activities);
    const QString& resultText() const { return resultText_; }
    void setResultText(const QString& text); // the result editor may change it
    QyroResultState resultState() const { return resultState_; }
    // The completed result stopped at the output limit; the views show cutNote() with it.
    bool isResultCut() const { return resultCut_; }
    static QString cutNote();
    bool hasCompletedResult() const { return resultState_ == QyroResultState::completed && !isGenerating_; }

    bool shouldDiscardTransientResult = false;

signals:
    void changed(); // any published property

private:
    std::optional<QyroIssue> refusal(const QyroRunRequest& run, std::optional<QString>& instruction) const;
    void recordActivity(const QString& actionID, std::optional<qint64> points, double duration,
                        std::optional<int> errorCode, QyroActivity::Outcome outcome);
    static bool isCancellation(const std::exception_ptr& error);

    QyroServicing& service_;
    QyroServicing& directService_;
    QyroActivityStore& activityStore_;
    Clock& clock_;
    Scheduler& scheduler_;
    std::optional<QUuid> generationID_;

    std::optional<QyroStatus> status_;
    bool isLoadingStatus_ = false;
    bool isGenerating_ = false;
    std::optional<QyroIssue> issue_;
    std::optional<QString> issueDetail_;
    std::optional<QyroIssue> statusIssue_;
    std::optional<qint64> lastPoints_;
    std::vector<QyroActivity> activities_;
    QString resultText_;
    QyroResultState resultState_ = QyroResultState::idle;
    bool resultCut_ = false;

    static bool runInFlight_;
};

} // namespace velmora
