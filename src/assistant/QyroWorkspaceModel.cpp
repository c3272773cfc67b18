#include "assistant/QyroWorkspaceModel.h"

#include "assistant/APIService.h"
#include "assistant/QyroAction.h"
#include "assistant/QyroActivityStore.h"
#include "assistant/QyroDirectError.h"
#include "assistant/QyroStreamError.h"
#include "assistant/QyroTextCoalescer.h"
#include "assistant/QyroTextHelpers.h"
#include "core/QyroAPIError.h"
#include "core_kit/Clock.h"
#include "core_kit/NotificationCenter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBoundaryFinder>

namespace velmora {

bool QyroWorkspaceModel::runInFlight_ = false;

QString message(QyroIssue issue) {
    const char* text = "";
    switch (issue) {
    case QyroIssue::consent:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel",
                                 "Agree to text transfer in Service before sending.");
        break;
    case QyroIssue::emptyInput:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel", "Enter text to continue.");
        break;
    case QyroIssue::inputTooLong:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel", "Text must be 20,000 characters or less.");
        break;
    case QyroIssue::insufficientBalance:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel", "Not enough points for this request.");
        break;
    case QyroIssue::rateLimited:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel", "Too many requests. Try again shortly.");
        break;
    case QyroIssue::unavailable:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel",
                                 "Qyro is unavailable. Check the connection and try again.");
        break;
    case QyroIssue::providerConfiguration:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel",
                                 "Configure a secure endpoint, model, and API key in Service.");
        break;
    case QyroIssue::actionUnavailable:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel", "This action is no longer available.");
        break;
    case QyroIssue::requestInProgress:
        text = QT_TRANSLATE_NOOP("velmora::QyroWorkspaceModel", "Another Qyro request is running.");
        break;
    }
    return QCoreApplication::translate("velmora::QyroWorkspaceModel", text);
}

std::optional<QString> statusText(QyroResultState state) {
    switch (state) {
    case QyroResultState::receiving:
        return QCoreApplication::translate("velmora::QyroWorkspaceModel", "Generating\u2026");
    case QyroResultState::interrupted:
        return QCoreApplication::translate("velmora::QyroWorkspaceModel", "Incomplete result");
    case QyroResultState::confirmationPending:
        return QCoreApplication::translate("velmora::QyroWorkspaceModel", "Confirmation pending");
    default:
        return std::nullopt;
    }
}

namespace {

// User-perceived characters, counted only as far as needed to know whether the limit is passed.

} // namespace

QyroWorkspaceModel::QyroWorkspaceModel(QyroServicing& service, QyroServicing& directService,
                                       QyroActivityStore& activityStore, Clock& clock, Scheduler& scheduler,
                                       QObject* parent)
    : QObject(parent), service_(service), directService_(directService), activityStore_(activityStore),
      clock_(clock), scheduler_(scheduler), activities_(activityStore.entries()) {}

std::optional<QyroIssue> QyroWorkspaceModel::refusal(const QyroRunRequest& run,
                                                     std::optional<QString>& instruction) const {
    if (isGenerating_ || runInFlight_) return QyroIssue::requestInProgress;
    if (!run.consentGiven) return QyroIssue::consent;
    if (run.text.trimmed().isEmpty()) return QyroIssue::emptyInput;
    if (exceedsCharacters(run.text, maxInputCharacters)) return QyroIssue::inputTooLong;
    instruction = qyroaction::prompt(run.actionID, run.customInstruction, run.targetLanguage);
    if (!instruction) return QyroIssue::actionUnavailable;
    return std::nullopt;
}

QCoro::Task<void> QyroWorkspaceModel::generate(QyroRunRequest run, QyroCancellation cancellation) {
    std::optional<QString> instruction;
    if (const std::optional<QyroIssue> refused = refusal(run, instruction)) {
        issue_ = refused;
        issueDetail_.reset();
        emit changed();
        co_return;
    }
    shouldDiscardTransientResult = false;
    issue_.reset();
    issueDetail_.reset();
    runInFlight_ = true;
    resultText_.clear();
    resultCut_ = false;
    resultState_ = QyroResultState::receiving;
    lastPoints_.reset();
    isGenerating_ = true;
    const QUuid generation = QUuid::createUuid();
    generationID_ = generation;
    emit changed();

    QPointer<QyroWorkspaceModel> self(this);
    QyroTextCoalescer coalescer(
        [self, generation](const QString& text) {
            if (!self || self->generationID_ != generation) return;
            self->resultText_ += text;
            emit self->changed();
        },
        scheduler_);
    const double started = clock_.uptime();
    QyroServicing& provider = run.useOwnEndpoint ? directService_ : service_;
    QyroGenerateRequest request{
        run.credential.value_or(QString()), QUuid::createUuid().toString(QUuid::WithoutBraces),
        run.customInstruction ? QStringLiteral("custom") : run.actionID, run.text, *instruction};
    // Arguments of a co_await are locals: GCC 12 destroys temporaries there twice.
    const QyroServicing::DeltaHandler onDelta = [self, generation, cancellation,
                                                 &coalescer](const QString& piece) {
        if (self && self->generationID_ == generation && !cancellation.isCancelled()) coalescer.push(piece);
    };

    std::optional<QyroGeneration> result;
    std::exception_ptr failure;
    try {
        result = co_await provider.generate(request, onDelta, cancellation);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) {
        runInFlight_ = false; // the owner went away mid-run: the next run may start
        co_return;
    }

    if (result) {
        coalescer.flush();
        resultText_ = result->text;
        resultCut_ = result->cut;
        const bool pending = result->confirmation == QyroConfirmationState::pending;
        resultState_ = pending ? QyroResultState::confirmationPending : QyroResultState::completed;
        if (!run.useOwnEndpoint && !pending) lastPoints_ = result->points;
        recordActivity(run.actionID, lastPoints_, clock_.uptime() - started, std::nullopt,
                       pending ? QyroActivity::Outcome::confirmationPending : QyroActivity::Outcome::success);
        if (!run.useOwnEndpoint && !cancellation.isCancelled())
            co_await refreshStatus(run.credential, cancellation);
        if (!self) {
            runInFlight_ = false;
            co_return;
        }
    } else {
        coalescer.flush();
        coalescer.cancelled = true;
        resultState_ = QyroResultState::interrupted;
        const bool cancelled = cancellation.isCancelled() || isCancellation(failure);
        std::optional<int> errorCode;
        try {
            std::rethrow_exception(failure);
        } catch (const QyroAPIError& error) {
            if (const auto* server = std::get_if<QyroAPIError::Server>(&error.value()))
                errorCode = server->code;
        } catch (...) {
        }
        if (!cancelled) {
            issue_ = issueFor(failure);
            // Balance and rate limits have their own words; other failures show what the server said.
            if (issue_ == QyroIssue::unavailable) issueDetail_ = issueDetail(failure);
        }
        recordActivity(run.actionID, std::nullopt, clock_.uptime() - started, errorCode,
                       cancelled ? QyroActivity::Outcome::cancelled : QyroActivity::Outcome::failed);
    }

    coalescer.flush();
    coalescer.cancelled = true;
    generationID_.reset();
    isGenerating_ = false;
    runInFlight_ = false;
    if (shouldDiscardTransientResult) {
        shouldDiscardTransientResult = false;
        clearResult();
    }
    emit changed();
}

void QyroWorkspaceModel::recordActivity(const QString& actionID, std::optional<qint64> points,
                                        double duration, std::optional<int> errorCode,
                                        QyroActivity::Outcome outcome) {
    activityStore_.record(
        QyroActivity{QUuid::createUuid(), clock_.now(), actionID, points, duration, errorCode, outcome});
    activities_ = activityStore_.entries();
    NotificationCenter::shared().post(QString::fromLatin1(activityChangedNotification));
}

QCoro::Task<void> QyroWorkspaceModel::refreshStatus(std::optional<QString> credential,
                                                    QyroCancellation cancellation) {
    status_.reset();
    statusIssue_.reset();
    isLoadingStatus_ = true;
    emit changed();
    QPointer<QyroWorkspaceModel> self(this);
    std::optional<QyroStatus> answer;
    const QString credentialText = credential.value_or(QString());
    bool failed = false;
    try {
        answer = co_await service_.status(credentialText, cancellation);
    } catch (...) {
        failed = true;
    }
    if (!self) co_return;
    if (!cancellation.isCancelled()) {
        if (answer) status_ = answer;
        if (failed) statusIssue_ = QyroIssue::unavailable;
    }
    isLoadingStatus_ = false;
    emit changed();
}

void QyroWorkspaceModel::setActivities(std::vector<QyroActivity> activities) {
    activities_ = std::move(activities);
    emit changed();
}

void QyroWorkspaceModel::setResultText(const QString& text) {
    resultText_ = text;
    emit changed();
}

QString QyroWorkspaceModel::cutNote() {
    return QCoreApplication::translate("velmora::QyroWorkspaceModel",
                                       "The result was cut at the length limit.");
}

void QyroWorkspaceModel::clearResult() {
    resultText_.clear();
    resultCut_ = false;
    resultState_ = QyroResultState::idle;
    lastPoints_.reset();
    issue_.reset();
    issueDetail_.reset();
    emit changed();
}

QString QyroWorkspaceModel::issueMessage() const {
    if (!issue_) return {};
    if (issueDetail_) return *issueDetail_;
    return message(*issue_);
}

void QyroWorkspaceModel::clearActivity() {
    activityStore_.clear();
    activities_.clear();
    NotificationCenter::shared().post(QString::fromLatin1(activityChangedNotification));
    emit changed();
}

bool QyroWorkspaceModel::isCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const QyroCancellationError&) {
        return true;
    } catch (const TransportError& transport) {
        return transport.code() == QNetworkReply::OperationCanceledError;
    } catch (...) {
        return false;
    }
}

std::optional<QString> QyroWorkspaceModel::issueDetail(const std::exception_ptr& error) {
    std::optional<QString> said;
    int status = 0;
    try {
        std::rethrow_exception(error);
    } catch (const QyroStreamError& stream) {
        if (stream.kind() != QyroStreamError::Kind::server) return std::nullopt;
        said = stream.serverMessage();
        status = stream.status();
    } catch (const QyroAPIError& api) {
        const auto* server = std::get_if<QyroAPIError::Server>(&api.value());
        if (!server) return std::nullopt;
        said = api.serverMessage();
        status = server->status;
    } catch (...) {
        return std::nullopt;
    }
    if (said)
        return QCoreApplication::translate("velmora::QyroWorkspaceModel", "The service said: %1").arg(*said);
    if (status == 401 || status == 403)
        return QCoreApplication::translate("velmora::QyroWorkspaceModel",
                                           "The service refused the API key (HTTP %1).")
            .arg(status);
    return std::nullopt;
}

QyroIssue QyroWorkspaceModel::issueFor(const std::exception_ptr& error) {
    std::optional<QyroAPIError::Server> server;
    try {
        std::rethrow_exception(error);
    } catch (const QyroDirectError&) {
        return QyroIssue::providerConfiguration;
    } catch (const QyroStreamError& stream) {
        if (stream.kind() == QyroStreamError::Kind::server)
            server = QyroAPIError::Server{stream.status(), stream.code()};
    } catch (const QyroAPIError& api) {
        if (const auto* s = std::get_if<QyroAPIError::Server>(&api.value())) server = *s;
    } catch (...) {
    }
    if (server && server->status == 412) return QyroIssue::insufficientBalance;
    if (server && server->status == 429) return QyroIssue::rateLimited;
    return QyroIssue::unavailable;
}

} // namespace velmora
