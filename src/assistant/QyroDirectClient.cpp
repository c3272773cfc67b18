/*
 * Sends an instruction and a text to a chat-completions endpoint and streams the answer back in
 * pieces. generate lets makeRequest build the HTTP request from what the two injected readers
 * return, then has QyroSSEReader pass frames to a QyroChatCompletionStream, whose pieces go to
 * onDelta and whose finish gives the result. Failures come out as exceptions: an unusable
 * configuration before the request is sent, stream errors and cancellation later.
 */
#include "assistant/QyroDirectClient.h"

#include "assistant/QyroChatCompletionStream.h"
#include "assistant/QyroDirectError.h"
#include "assistant/QyroProviderSettings.h"
#include "assistant/QyroSSEReader.h"
#include "assistant/QyroStreamError.h"
#include "assistant/QyroTextHelpers.h"
#include "core/KeyChainHelper.h"
#include "core/QyroAPIError.h"
#include "core/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velmora {

namespace {

const QString completionsSuffix = QStringLiteral("/chat/completions");

// The role is inserted unescaped and must be a plain literal; the content gets its quotes and
// escaping from jsonString.
QByteArray message(const char* role, const QString& content) {
    return "{\"role\":\"" + QByteArray(role) + "\",\"content\":" + jsonString(content) + '}';
}

// Only the ends are stripped: "//v1/a/" becomes "v1/a", and a path of slashes alone becomes empty.
QString trimSlashes(QString path) {
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

QyroDirectClient::QyroDirectClient(QNetworkAccessManager& session, KeyReader key, EndpointReader endpoint)
    : session_(session), key_(std::move(key)), endpoint_(std::move(endpoint)) {}

QyroDirectClient::KeyReader QyroDirectClient::storedKey() {
    return []() -> QCoro::Task<std::optional<QString>> {
        const QyroKeychain item = QyroKeychain::standard();
        const std::optional<QString> noGroup;
        co_return co_await KeyChainHelper::shared().read(item.account, item.service, noGroup, false);
    };
}

// Unset values become empty strings, which makeRequest rejects as an invalid configuration.
QyroDirectClient::EndpointReader QyroDirectClient::storedEndpoint() {
    return [] {
        UserDefaults& defaults = UserDefaults::standard();
        return std::pair{defaults.stringValue(QyroProviderSettings::baseURLKey).value_or(QString()),
                         defaults.stringValue(QyroProviderSettings::modelKey).value_or(QString())};
    };
}

std::optional<QUrl> QyroDirectClient::completionsURL(const QString& baseURL) {
    if (!QyroProviderSettings::isUsableBaseURL(baseURL)) return std::nullopt;
    QUrl url(baseURL, QUrl::StrictMode);
    // With the outer slashes gone, one leading slash can be put back uniformly: "/v1/" gives
    // "/v1/chat/completions", an empty path gives the bare suffix, and "/chat/completions/" is
    // recognised as complete and only loses its last slash.
    const QString path = trimSlashes(url.path());
    if (path.isEmpty()) {
        url.setPath(completionsSuffix);
    } else if (('/' + path).endsWith(completionsSuffix)) {
        url.setPath('/' + path); // already the full address: never doubled
    } else {
        url.setPath('/' + path + completionsSuffix);
    }
    if (!url.isValid()) return std::nullopt;
    return url;
}

QByteArray QyroDirectClient::requestBody(const QString& model, const QString& instruction,
                                         const QString& text) {
    // The test is a prefix match in any letter case: "Qwen3-8B" matches, "local/qwen3" does not.
    // It selects the name of the token limit below and whether enable_thinking is sent.
    const bool qwen3 = model.toLower().startsWith(QLatin1String("qwen3"));
    // The object is left open after a trailing comma; both branches below add the token limit and
    // the closing brace.
    QByteArray body = "{\"model\":" + jsonString(model) + ",\"messages\":[" + message("system", instruction) +
                      ',' + message("user", text) +
                      "],\"stream\":true,\"stream_options\":{\"include_usage\":true},";
    const QByteArray tokens = QByteArray::number(maxTokens);
    body += qwen3 ? "\"max_completion_tokens\":" + tokens + ",\"enable_thinking\":false}"
                  : "\"max_tokens\":" + tokens + '}';
    return body;
}

QCoro::Task<APIRequest> QyroDirectClient::makeRequest(QString instruction, QString text) {
    const auto [baseURL, model] = endpoint_();
    const std::optional<QUrl> url = completionsURL(baseURL);
    // These checks come before the key is read, so an unusable address or a blank model or
    // instruction fails without asking for the key. A blank text is not refused.
    if (!url || model.trimmed().isEmpty() || instruction.trimmed().isEmpty())
        throw QyroDirectError::invalidConfiguration();
    const std::optional<QString> key = co_await key_();
    if (!key || key->isEmpty()) throw QyroDirectError::invalidConfiguration();

    QNetworkRequest request(*url);
    // Qt aborts when no bytes move for this long, so it bounds a silence, not the length of the
    // whole answer.
    request.setTransferTimeout(requestTimeoutMs);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Authorization", "Bearer " + key->toUtf8());
    request.setRawHeader("Accept", "text/event-stream");
    co_return APIRequest{request, requestBody(model, instruction, text)};
}

QCoro::Task<QyroStatus> QyroDirectClient::status(QString credential, QyroCancellation cancellation) {
    // In a coroutine this exception reaches the caller when the task is awaited, not at the call.
    Q_UNUSED(credential)
    Q_UNUSED(cancellation)
    throw QyroAPIError::notReady();
    co_return QyroStatus{}; // never reached; makes this a coroutine
}

QCoro::Task<QyroGeneration> QyroDirectClient::generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                                       QyroCancellation cancellation) {
    const APIRequest http = co_await makeRequest(request.instruction, request.text);
    QyroChatCompletionStream stream(request.requestID);
    // Arguments of a co_await are locals: GCC 12 destroys temporaries there twice.
    const QyroFrameHandler handleFrame = [&stream, &onDelta](const QyroSSEFrame& frame) {
        // Frames without text give no piece, so onDelta never gets an empty one. The references
        // stay valid because both objects live in this coroutine's frame until the read is over.
        if (const std::optional<QString> piece = stream.consume(frame.event, frame.data)) onDelta(*piece);
        return !stream.terminated();
    };
    co_await QyroSSEReader::read(http, session_, handleFrame, cancellation);
    // Checked before finish, so a run cancelled during the read ends as cancelled and not as an
    // incomplete stream.
    if (cancellation.isCancelled()) throw QyroCancellationError();
    co_return stream.finish();
}

} // namespace velmora
