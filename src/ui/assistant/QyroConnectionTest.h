#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <optional>

class QNetworkAccessManager;

namespace velmora {

// What asking the own endpoint for its models came to, as the Service page shows it.
struct QyroConnectionTestResult {
    enum class Outcome { connected, rejected, failed, unreachable, notConfigured };
    Outcome outcome = Outcome::failed;
    QString message;

    bool succeeded() const { return outcome == Outcome::connected; }
    bool operator==(const QyroConnectionTestResult&) const = default;
};

// Checks an OpenAI-compatible endpoint and key by listing its models: no text leaves the computer
// and no tokens are spent. A refusal shows the server's own words, cut to a bounded length.
class QyroConnectionTest final {
public:
    static constexpr int timeoutMs = 15'000;
    static constexpr int maxServerMessage = 200;

    static QCoro::Task<QyroConnectionTestResult> run(QNetworkAccessManager& session, QString baseURL,
                                                     QString key);
    // The models address beside the chat-completions one; nothing for an unusable base URL.
    static std::optional<QUrl> modelsURL(const QString& baseURL);
    // The message of an error reply (OpenAI's error object, a "message" or "detail", or the text),
    // on one line and at most maxServerMessage characters.
    static QString serverMessage(const QByteArray& body);
};

} // namespace velmora
