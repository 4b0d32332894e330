/*
 * Serves HTTP on the loopback address and answers each request once its header block ends in a
 * blank line. It records the path and Range header, takes the body from a Serve entry or else from
 * a file under the served folder, writes one response and closes the socket. Connections are
 * counted even when the server is silent, and every accepted socket deletes itself on disconnect.
 */
#include "LocalHttpServer.h"

#include <QFile>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer() {
    // Listens on a port chosen by the system; Url reads that port back for the tests.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::OnConnection);
}

void LocalHttpServer::Serve(const QString& path, const QByteArray& body, Behaviour behaviour) {
    // Serving the same path again replaces its body and behaviour.
    entries_[path] = {body, behaviour};
}

void LocalHttpServer::ServeFolder(const QString& dir) {
    folder_ = dir;
}

void LocalHttpServer::SetSilent() {
    silent_ = true;
}

QString LocalHttpServer::Url(const QString& path) const {
    return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LocalHttpServer::OnConnection() {
    // Drains every pending connection, since one newConnection signal can cover several.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (silent_) {
            continue;
        }
        // Each socket gets its own buffer, freed when the socket is destroyed, so partial reads
        // collect until the header end arrives.
        auto* buffer = new QByteArray;
        connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end >= 0) {
                Answer(socket, buffer->left(end));
                buffer->remove(0, end + 4);
            }
        });
    }
}

void LocalHttpServer::Answer(QTcpSocket* socket, const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    // The path is the second space-separated token of the request line, percent-decoded; value(1)
    // yields empty when the token is absent.
    const QString path = QUrl::fromPercentEncoding(lines[0].split(' ').value(1));
    QByteArray range;
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("range:")) {
            range = line.mid(6).trimmed();
        }
    }
    requests_.push_back({path, range});

    Entry entry;
    bool found = entries_.contains(path);
    if (found) {
        entry = entries_[path];
    } else if (!folder_.isEmpty()) {
        QFile f(folder_ + path);
        // A path containing ".." is never opened under the folder and is answered 404.
        found = !path.contains("..") && f.open(QIODevice::ReadOnly);
        entry.body = found ? f.readAll() : QByteArray();
    }
    // A silent entry is still recorded as a request but gets no reply, and its socket stays open.
    if (entry.behaviour == Behaviour::Silent) {
        return;
    }
    if (entry.behaviour == Behaviour::CutHalfwayOnce || entry.behaviour == Behaviour::FailOnce) {
        // Only the stored entry is reset to Normal; this answer still uses the copied behaviour,
        // so the misbehaviour happens exactly once.
        entries_[path].behaviour = Behaviour::Normal;
    }
    const qint64 size = entry.body.size();
    qint64 from = 0;
    if (range.startsWith("bytes=") && entry.behaviour != Behaviour::IgnoreRange) {
        // Reads the number between "bytes=" and the dash, so "bytes=100-" gives 100. IgnoreRange
        // keeps 0 and answers the whole body with 200.
        from = range.mid(6, range.indexOf('-') - 6).toLongLong();
    }
    QByteArray reply;
    QByteArray body;
    if (!found) {
        reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n";
    } else if (entry.behaviour == Behaviour::FailOnce) {
        reply = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n";
    } else if (from >= size && from > 0) {
        reply = "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" +
                QByteArray::number(size) + "\r\nContent-Length: 0\r\n";
    } else {
        body = entry.body.mid(from);
        // With a size of 1000 and a start of 100, the header reads "bytes 100-999/1000" and 900
        // bytes follow.
        reply = from > 0 ? "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " +
                               QByteArray::number(from) + "-" + QByteArray::number(size - 1) + "/" +
                               QByteArray::number(size) + "\r\n"
                         : QByteArray("HTTP/1.1 200 OK\r\n");
        // Content-Length is set before any cut, so a cut reply announces more bytes than it sends.
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        if (entry.behaviour == Behaviour::CutHalfway ||
            entry.behaviour == Behaviour::CutHalfwayOnce) {
            body = body.left(body.size() / 2);
        }
    }
    // Each connection carries a single answer and is then closed.
    socket->write(reply + "Connection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
