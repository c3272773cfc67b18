#pragma once

#include "assistant/APIService.h"
#include "assistant/QyroServicing.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

namespace velmora {

// Client of an OpenAI-compatible chat-completions endpoint of the user's choice (a hosted one, or a
// local model server such as llama.cpp's, Ollama or vLLM). The endpoint and key are read anew for
// every request, so a changed setting applies to the next run.
class QyroDirectClient final : public QyroServicing {
public:
    using KeyReader = std::function<QCoro::Task<std::optional<QString>>()>;
    using EndpointReader = std::function<std::pair<QString, QString>()>; // base URL, model

    static constexpr int requestTimeoutMs = 60'000;
    static constexpr int maxTokens = 1024;

    QyroDirectClient(QNetworkAccessManager& session, KeyReader key, EndpointReader endpoint);
    // The stored key item and the "qyro.provider.baseURL" / "qyro.provider.model" settings.
    static KeyReader storedKey();
    static EndpointReader storedEndpoint();

    // The direct endpoint has no status: always QyroAPIError::notReady.
    QCoro::Task<QyroStatus> status(QString credential, QyroCancellation cancellation) override;
    QCoro::Task<QyroGeneration> generate(QyroGenerateRequest request, DeltaHandler onDelta,
                                         QyroCancellation cancellation) override;

    // Throws QyroDirectError::invalidConfiguration.
    QCoro::Task<APIRequest> makeRequest(QString instruction, QString text);
    // The chat-completions address of a usable base URL, nothing otherwise.
    static std::optional<QUrl> completionsURL(const QString& baseURL);
    static QByteArray requestBody(const QString& model, const QString& instruction, const QString& text);

private:
    QNetworkAccessManager& session_;
    KeyReader key_;
    EndpointReader endpoint_;
};

} // namespace velmora
