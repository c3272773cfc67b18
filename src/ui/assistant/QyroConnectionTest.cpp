/*
 * Asks an endpoint for its model list with the given key and turns the reply into an outcome plus
 * a translated sentence for the user. Control runs straight through run: unusable input ends it
 * before any request, then a missing HTTP status means unreachable, and otherwise the status range
 * decides. Wording from the server or from Qt's network layer passes through bounded, so it
 * reaches the message as one short line. Nothing is kept between runs, but the network manager
 * must outlive the task, because the reply belongs to it.
 */
#include "ui/assistant/QyroConnectionTest.h"

#include "assistant/QyroDirectClient.h"
#include "core/AppLog.h"
#include "ui/kit/KitText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <qcoro/qcoronetworkreply.h>

#include <memory>

namespace velmora {

namespace {

QString oneLine(QString text) {
    // Control characters become spaces first, since simplified() collapses whitespace only: "a",
    // 0x01, newline, "b" comes out as "a b".
    for (QChar& c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control) c = u' ';
    return text.simplified();
}

QString bounded(QString text) {
    text = oneLine(std::move(text));
    if (text.size() <= QyroConnectionTest::maxServerMessage) return text;
    // The ellipsis takes the last place: 250 characters become 199 plus "…", while exactly 200
    // stay whole.
    return text.left(QyroConnectionTest::maxServerMessage - 1) + QChar(0x2026);
}

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const {
        // The coroutine can resume from inside the reply's own finished signal, so deletion waits
        // for the event loop.
        if (reply) reply->deleteLater();
    }
};

} // namespace

std::optional<QUrl> QyroConnectionTest::modelsURL(const QString& baseURL) {
    std::optional<QUrl> url = QyroDirectClient::completionsURL(baseURL);
    if (!url) return std::nullopt;
    QString path = url->path();
    // Removes 17 characters by count, relying on completionsURL to end the path that way:
    // "/v1/chat/completions" becomes "/v1", then "/v1/models".
    path.chop(QStringLiteral("/chat/completions").size());
    url->setPath(path + QStringLiteral("/models"));
    return url;
}

QString QyroConnectionTest::serverMessage(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue error = object.value(QLatin1String("error"));
        if (error.isObject() && error.toObject().value(QLatin1String("message")).isString())
            return bounded(error.toObject().value(QLatin1String("message")).toString());
        if (error.isString()) return bounded(error.toString());
        for (const char* key : {"message", "detail"})
            if (object.value(QLatin1String(key)).isString())
                return bounded(object.value(QLatin1String(key)).toString());
    }
    // UTF-8 needs at most four bytes a character, so 800 bytes can fill the 200 shown without
    // decoding a whole HTML page.
    return bounded(QString::fromUtf8(body.left(4 * maxServerMessage)));
}

QCoro::Task<QyroConnectionTestResult> QyroConnectionTest::run(QNetworkAccessManager& session, QString baseURL,
                                                              QString key) {
    using Outcome = QyroConnectionTestResult::Outcome;
    const std::optional<QUrl> url = modelsURL(baseURL);
    key = key.trimmed();
    if (!url || key.isEmpty())
        co_return QyroConnectionTestResult{
            Outcome::notConfigured,
            QCoreApplication::translate("velmora::QyroConnectionTest",
                                        "Enter a secure base URL and an API key first.")};
    QNetworkRequest request(*url);
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    request.setRawHeader("Accept", "application/json");
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(session.get(request));
    co_await reply.get();
    // Qt reports 4xx and 5xx replies as errors too, so the presence of a status, not the error
    // code, tells an answer from no answer.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        logInfo(QStringLiteral("Assistant connection test: %1").arg(reply->errorString()));
        co_return QyroConnectionTestResult{
            Outcome::unreachable,
            QCoreApplication::translate("velmora::QyroConnectionTest", "Could not reach the endpoint: %1")
                .arg(bounded(reply->errorString()))};
    }
    const int code = status.toInt();
    const QByteArray body = reply->readAll();
    if (code >= 200 && code <= 299)
        co_return QyroConnectionTestResult{
            Outcome::connected, QCoreApplication::translate("velmora::QyroConnectionTest",
                                                            "Connected. The endpoint accepted the key.")};
    QString said = serverMessage(body);
    // An empty body leaves the reason phrase, such as "Not Found".
    if (said.isEmpty())
        said = bounded(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    if (code == 401 || code == 403)
        co_return QyroConnectionTestResult{
            Outcome::rejected, QCoreApplication::translate("velmora::QyroConnectionTest",
                                                           "The endpoint refused the key (HTTP %1): %2")
                                   .arg(code)
                                   .arg(said)};
    // The server's text is filled in last, so a "%1" inside it is not taken for a placeholder.
    co_return QyroConnectionTestResult{
        Outcome::failed,
        QCoreApplication::translate("velmora::QyroConnectionTest", "The endpoint answered HTTP %1: %2")
            .arg(code)
            .arg(said)};
}

} // namespace velmora
