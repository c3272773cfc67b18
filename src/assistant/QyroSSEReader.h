#pragma once

#include "assistant/APIService.h"
#include "assistant/QyroCancellation.h"
#include "assistant/QyroSSEParser.h"

#include <QNetworkAccessManager>
#include <qcoro/qcorotask.h>

#include <functional>

namespace velmora {

// Called once per event, in stream order; answers true to go on reading. May throw to end the read.
using QyroFrameHandler = std::function<bool(const QyroSSEFrame&)>;

// Sends a prepared request, checks the reply and hands its events to a frame handler until the
// handler says stop or the body ends. Redirects are never followed (a 3xx is a server error), the
// whole transfer is limited to 60 s, and the body is read in bounded pieces as it arrives, so a slow
// handler holds the sender back.
class QyroSSEReader final {
public:
    static constexpr int transferLimitMs = 60'000;
    static constexpr qsizetype maxErrorBodyBytes = 16'384;
    static constexpr qsizetype chunkBytes = 512;
    static constexpr qint64 readBufferBytes = 64 * 1024;

    // Throws QyroAPIError (not HTTP, wrong content type, error status), QyroStreamError,
    // TransportError (network failures, the time limit), QyroCancellationError, or what the handler throws.
    static QCoro::Task<void> read(APIRequest request, QNetworkAccessManager& session,
                                  QyroFrameHandler onFrame, QyroCancellation cancellation);

    // The code of an error body: its integer top-level "code", else -1.
    static int errorCode(const QByteArray& body);
    // The human-readable message of a JSON error body ("error": {"message"}, "error" as text,
    // "message" or "detail"), made one line and bounded; nothing when there is none.
    static std::optional<QString> errorMessage(const QByteArray& body);
    static std::optional<QString> errorMessage(const QJsonObject& object);
    static constexpr qsizetype maxMessageCharacters = 240;
    static bool isEventStream(const QByteArray& contentType);
};

} // namespace velmora
