#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

#include <optional>

class QTcpSocket;

namespace velmora::test {

// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests of network clients. It records
// every request, answers each path with a scripted response (404 when none is scripted), or holds a
// streamed reply open and sends its chunks when the test says so. One request per connection.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method;
        QByteArray path; // the request target as sent, query included
        Headers headers;
        QByteArray body;

        bool hasHeader(const QByteArray& name) const; // names compare case-insensitively
        QByteArray header(const QByteArray& name) const;
    };

    struct Response {
        int status = 200;
        Headers headers;
        QByteArray body;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr); // starts listening
    ~LoopbackHttpServer() override;

    bool isListening() const { return server_.isListening(); }
    quint16 port() const { return port_; }
    QString baseUrl() const; // "http://127.0.0.1:<port>", "https://..." once TLS is on
    // Later connections speak TLS with this certificate (a test-only one made by the test).
    void enableTls(const QSslCertificate& certificate, const QSslKey& key);
    void close(); // stop listening; later connections are refused

    // Every request to this path (query ignored) gets this response.
    void setResponse(const QByteArray& path, const Response& response);
    void setJsonResponse(const QByteArray& path, int status, const QByteArray& json);
    // Requests to this path get the status and headers at once, then the body in chunks sent by
    // sendChunk() until finishStream() (orderly end) or dropStream() (connection cut mid-body).
    void setStreamedResponse(const QByteArray& path, int status, const Headers& headers);
    bool hasOpenStream() const { return !stream_.isNull(); }
    bool sendChunk(const QByteArray& data);
    void finishStream();
    void dropStream();

    QList<Request> requests() const { return requests_; }
    QList<Request> requestsTo(const QByteArray& path) const;
    void clearRequests() { requests_.clear(); }

signals:
    void requestReceived(const velmora::test::LoopbackHttpServer::Request& request);
    void streamOpened();

private:
    struct Streamed {
        int status;
        Headers headers;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    // Nothing while the request is incomplete; an empty method marks a malformed request.
    std::optional<Request> takeRequest(QByteArray& buffer, bool& malformed);
    void answer(QTcpSocket* socket, const Request& request);
    void writeResponse(QTcpSocket* socket, const Response& response);
    static QByteArray statusLine(int status);
    static QByteArray pathOnly(const QByteArray& target);

    // Hands out plain sockets, or TLS sockets once a certificate is set.
    class Listener final : public QTcpServer {
    public:
        std::optional<std::pair<QSslCertificate, QSslKey>> tls;

    protected:
        void incomingConnection(qintptr descriptor) override;
    };

    Listener server_;
    quint16 port_ = 0;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QHash<QByteArray, Response> responses_;
    QHash<QByteArray, Streamed> streamed_;
    QPointer<QTcpSocket> stream_;
    QList<Request> requests_;
};

} // namespace velmora::test
