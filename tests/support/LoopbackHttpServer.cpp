#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

#include <sys/socket.h>

namespace velmora::test {

namespace {
// Applies only while the blank line that ends the headers has not arrived: 65536 bytes still wait
// for more, 65537 count as malformed.
constexpr qsizetype maxHeaderBytes = 64 * 1024;
} // namespace

bool LoopbackHttpServer::Request::hasHeader(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The first of several equal names wins. A missing header and one with an empty value both give an
// empty array; hasHeader() tells them apart.
QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
    // Port 0 lets the system pick a free port. It is copied because serverPort() gives 0 once
    // listening stops, so baseUrl() keeps its port after close(). If listening fails, port_ stays
    // 0.
    if (server_.listen(QHostAddress::LocalHost, 0)) port_ = server_.serverPort();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // keys() returns a copy, which the loop needs: abort() can emit disconnected, and that handler
    // removes the socket from buffers_.
    for (QTcpSocket* socket : buffers_.keys())
        socket->abort();
}

QString LoopbackHttpServer::baseUrl() const {
    return (server_.tls ? QStringLiteral("https://127.0.0.1:%1") : QStringLiteral("http://127.0.0.1:%1"))
        .arg(port_);
}

// The certificate is read as each connection comes in, so sockets already accepted stay as they
// are. baseUrl() changes to https at once, so take the URL after this call.
void LoopbackHttpServer::enableTls(const QSslCertificate& certificate, const QSslKey& key) {
    server_.tls = std::pair{certificate, key};
}

void LoopbackHttpServer::Listener::incomingConnection(qintptr descriptor) {
    if (!tls) {
        QTcpServer::incomingConnection(descriptor);
        return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The certificate and key must be in place before startServerEncryption(), which begins the
    // handshake with them. VerifyNone means the client is not asked for a certificate of its own.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(tls->first);
    configuration.setPrivateKey(tls->second);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(configuration);
    socket->startServerEncryption();
    // An override has to queue the socket itself, or nextPendingConnection() would not hand it to
    // onNewConnection().
    addPendingConnection(socket);
}

void LoopbackHttpServer::close() {
    server_.close();
}

void LoopbackHttpServer::setResponse(const QByteArray& path, const Response& response) {
    // A path lives in one table at a time. answer() looks in streamed_ first, so an entry left
    // there would hide the new response.
    streamed_.remove(path);
    responses_.insert(path, response);
}

void LoopbackHttpServer::setJsonResponse(const QByteArray& path, int status, const QByteArray& json) {
    setResponse(path, Response{status, {{"Content-Type", "application/json"}}, json});
}

void LoopbackHttpServer::setStreamedResponse(const QByteArray& path, int status, const Headers& headers) {
    responses_.remove(path);
    streamed_.insert(path, Streamed{status, headers});
}

// Matches in order of arrival. Give `path` without a query: "/a" finds a request for "/a?x=1", but
// "/a?x=1" finds nothing.
QList<LoopbackHttpServer::Request> LoopbackHttpServer::requestsTo(const QByteArray& path) const {
    QList<Request> matching;
    for (const Request& request : requests_)
        if (pathOnly(request.path) == path) matching << request;
    return matching;
}

void LoopbackHttpServer::onNewConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        buffers_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            // Deletion waits for the event loop because this runs inside a signal of the same
            // socket.
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket) {
    if (!buffers_.contains(socket)) return;
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    bool malformed = false;
    // No request and no malformed flag means more bytes are needed; they stay in the buffer for
    // the next readyRead.
    std::optional<Request> request = takeRequest(buffer, malformed);
    if (malformed) {
        writeResponse(socket, Response{400, {}, "malformed request"});
        return;
    }
    if (!request) return;
    // Recorded before the signal, so a directly connected slot finds it in requests(). Such a slot
    // can also still script the reply, as answer() looks it up afterwards.
    requests_ << *request;
    emit requestReceived(*request);
    answer(socket, *request);
}

std::optional<LoopbackHttpServer::Request> LoopbackHttpServer::takeRequest(QByteArray& buffer,
                                                                           bool& malformed) {
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        malformed = buffer.size() > maxHeaderBytes;
        return std::nullopt;
    }
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() takes off. The first line must
    // give exactly three parts: method, target and version.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3) {
        malformed = true;
        return std::nullopt;
    }
    Request request{requestLine[0], requestLine[1], {}, {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    bool numeric = true;
    // No Content-Length means no body. A value that is not a number, or is negative, makes the
    // request malformed.
    const qsizetype length =
        request.hasHeader("Content-Length") ? request.header("Content-Length").toLongLong(&numeric) : 0;
    if (!numeric || length < 0) {
        malformed = true;
        return std::nullopt;
    }
    // With headerEnd at 40 and a length of 5, the request is whole at 49 bytes: 40 of headers, 4
    // of blank line, 5 of body. Until then the buffer is left untouched.
    if (buffer.size() < headerEnd + 4 + length) return std::nullopt;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.remove(0, headerEnd + 4 + length);
    return request;
}

void LoopbackHttpServer::answer(QTcpSocket* socket, const Request& request) {
    const QByteArray path = pathOnly(request.path);
    if (auto streamed = streamed_.find(path); streamed != streamed_.end()) {
        QByteArray head = statusLine(streamed->status);
        for (const auto& [name, value] : streamed->headers)
            head += name + ": " + value + "\r\n";
        head += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        socket->write(head);
        // Pushes the head out now, so the client can see the status before the first chunk exists.
        socket->flush();
        // Set before streamOpened(), so a slot may call sendChunk() at once. A newer stream takes
        // this place, and chunks then go to that one.
        stream_ = socket;
        emit streamOpened();
        return;
    }
    writeResponse(socket,
                  responses_.value(path, Response{404, {{"Content-Type", "text/plain"}}, "not found"}));
}

void LoopbackHttpServer::writeResponse(QTcpSocket* socket, const Response& response) {
    QByteArray data = statusLine(response.status);
    for (const auto& [name, value] : response.headers)
        data += name + ": " + value + "\r\n";
    data += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    data += response.body;
    socket->write(data);
    socket->disconnectFromHost(); // sends what is buffered first
}

// The size goes out in hexadecimal: 26 bytes are framed as "1a". Empty data is refused because a
// chunk of size zero would end the body.
bool LoopbackHttpServer::sendChunk(const QByteArray& data) {
    if (stream_.isNull() || data.isEmpty()) return false;
    stream_->write(QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n");
    stream_->flush();
    return true;
}

// The zero-size chunk tells the client that the body is complete. Clearing the pointer makes later
// sendChunk() calls return false.
void LoopbackHttpServer::finishStream() {
    if (stream_.isNull()) return;
    stream_->write("0\r\n\r\n");
    stream_->disconnectFromHost();
    stream_.clear();
}

void LoopbackHttpServer::dropStream() {
    if (stream_.isNull()) return;
    // Cut as a broken link is: a reset. An orderly close in the middle of a chunked body can read as
    // its end, depending on when the close arrives.
    if (const qintptr fd = stream_->socketDescriptor(); fd >= 0) {
        // Linger on with a timeout of zero makes closing the descriptor send a reset and discard
        // unsent data. It must be set before abort(), which closes the descriptor.
        const linger reset{1, 0};
        ::setsockopt(static_cast<int>(fd), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    stream_->abort();
    stream_.clear();
}

QByteArray LoopbackHttpServer::statusLine(int status) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
}

// "/a?x=1" gives "/a", the form in which replies are scripted.
QByteArray LoopbackHttpServer::pathOnly(const QByteArray& target) {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

} // namespace velmora::test
