#pragma once

#include "assistant/APIService.h"
#include "assistant/QyroCancellation.h"
#include "assistant/QyroWakeup.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <memory>

namespace velmora {

// One exchange of the writing assistant's providers: sends the request without following redirects,
// aborts it when the run is cancelled or the whole transfer takes longer than its limit, and lets a
// coroutine wait for the next bytes. The reply is aborted and released when the watch ends.
class QyroReplyWatch final {
public:
    QyroReplyWatch(QNetworkAccessManager& session, const APIRequest& request,
                   const QyroCancellation& cancellation, int transferLimitMs);
    ~QyroReplyWatch();
    QyroReplyWatch(const QyroReplyWatch&) = delete;
    QyroReplyWatch& operator=(const QyroReplyWatch&) = delete;

    QNetworkReply* reply() const { return reply_; }
    // Resumes at the next bytes, the end of the reply, a cancellation or the time limit.
    QCoro::Task<void> wait();
    // Until the status line and headers arrived, or the reply ended. Throws as throwIfTransportFailed.
    QCoro::Task<void> waitForHeaders();

    void throwIfCancelled() const; // QyroCancellationError
    // QyroCancellationError, or TransportError for a network failure or the time limit.
    void throwIfTransportFailed() const;

private:
    QyroWakeup wakeup_;
    QNetworkReply* reply_ = nullptr;
    QyroCancellation cancellation_;
    QyroCancellation::HandlerId cancelHandler_ = 0;
    QTimer limit_;
    bool timedOut_ = false;
};

} // namespace velmora
