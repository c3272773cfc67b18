#include "assistant/QyroReplyWatch.h"

#include "assistant/QyroStreamError.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Network and proxy failures (codes below 200); content and server codes come with an HTTP status.
bool isTransportFailure(QNetworkReply::NetworkError error) {
    return error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

QyroReplyWatch::QyroReplyWatch(QNetworkAccessManager& session, const APIRequest& request,
                               const QyroCancellation& cancellation, int transferLimitMs)
    : cancellation_(cancellation) {
    QNetworkRequest outgoing = request.request;
    // A request that carries a key or token never follows a redirect.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    reply_ = session.post(outgoing, request.body);
    QyroWakeup* wakeup = &wakeup_;
    auto wake = [wakeup] { wakeup->wake(); };
    QObject::connect(reply_, &QNetworkReply::readyRead, wakeup, wake);
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, wakeup, wake);
    QObject::connect(reply_, &QNetworkReply::finished, wakeup, wake);
    limit_.setSingleShot(true);
    QObject::connect(&limit_, &QTimer::timeout, wakeup, [this] {
        timedOut_ = true;
        reply_->abort();
    });
    limit_.start(transferLimitMs);
    cancelHandler_ = cancellation_.onCancel([this] {
        if (!reply_->isFinished()) reply_->abort();
        wakeup_.wake();
    });
}

QyroReplyWatch::~QyroReplyWatch() {
    cancellation_.removeHandler(cancelHandler_);
    QObject::disconnect(reply_, nullptr, &wakeup_, nullptr);
    if (!reply_->isFinished()) reply_->abort();
    reply_->deleteLater();
}

QCoro::Task<void> QyroReplyWatch::wait() {
    if (cancellation_.isCancelled() || reply_->isFinished()) co_return;
    co_await wakeup_.wait();
}

QCoro::Task<void> QyroReplyWatch::waitForHeaders() {
    while (!reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && !reply_->isFinished()) {
        throwIfCancelled();
        co_await wait();
    }
    throwIfTransportFailed();
}

void QyroReplyWatch::throwIfCancelled() const {
    if (cancellation_.isCancelled()) throw QyroCancellationError();
}

void QyroReplyWatch::throwIfTransportFailed() const {
    throwIfCancelled();
    if (timedOut_)
        throw TransportError(QNetworkReply::TimeoutError,
                             QCoreApplication::translate("velmora::QyroReplyWatch", "The request timed out"));
    if (reply_->isFinished() && isTransportFailure(reply_->error()))
        throw TransportError(reply_->error(), reply_->errorString());
}

} // namespace velmora
