#include "LocalHttpServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace {

QByteArray Head(const QByteArray& status, qint64 length, const QByteArray& extra = {}) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(length) +
           "\r\nContent-Type: audio/mpeg\r\nConnection: close\r\n" + extra + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::OnConnection);
}

QUrl LocalHttpServer::Url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

int LocalHttpServer::RequestsFor(const QString& path) const {
    int count = 0;
    for (const QString& request : requests_) {
        count += request.section(' ', 0, 0) == path ? 1 : 0;
    }
    return count;
}

void LocalHttpServer::OnConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (silent_) {
                return;
            }
            QByteArray head = socket->peek(socket->bytesAvailable());
            if (!head.contains("\r\n\r\n")) {
                return;
            }
            socket->readAll();
            static const QRegularExpression range(QStringLiteral("Range: bytes=(\\d+)-"),
                                                  QRegularExpression::CaseInsensitiveOption);
            const QString text = QString::fromLatin1(head);
            const QString path = text.section(' ', 1, 1);
            const QRegularExpressionMatch match = range.match(text);
            const qint64 from = match.hasMatch() ? match.captured(1).toLongLong() : -1;
            requests_ << (from >= 0 ? QStringLiteral("%1 from %2").arg(path).arg(from) : path);
            Answer(socket, path, from);
        });
    }
}

void LocalHttpServer::Answer(QTcpSocket* socket, const QString& path, qint64 from) {
    auto found = resources_.find(path);
    if (found == resources_.end()) {
        socket->write(Head("404 Not Found", 0));
    } else if (found->failures > 0) {
        --found->failures;
        socket->write(Head("503 Service Unavailable", 0));
    } else if (from >= found->body.size()) {
        socket->write(Head("416 Range Not Satisfiable", 0));
    } else {
        const QByteArray& body = found->body;
        const qint64 start = std::max<qint64>(from, 0);
        socket->write(from < 0 ? Head("200 OK", body.size())
                               : Head("206 Partial Content", body.size() - start,
                                      "Content-Range: bytes " + QByteArray::number(start) + '-' +
                                          QByteArray::number(body.size() - 1) + '/' +
                                          QByteArray::number(body.size()) + "\r\n"));
        qint64 length = body.size() - start;
        if (found->dropAfter >= 0 && from < 0) {
            length = found->dropAfter;
            found->dropAfter = -1;
        }
        socket->write(body.mid(start, length));
    }
    socket->disconnectFromHost();
}
