#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for download tests. It serves bodies from memory, answers
// "Range: bytes=N-" with 206, closes every connection after its answer, and can misbehave.
class LocalHttpServer : public QObject {
  public:
    struct Resource {
        QByteArray body;
        int failures = 0;       // the first answers are "503 Service Unavailable"
        qint64 dropAfter = -1;  // the first full answer breaks off after this many body bytes
    };

    LocalHttpServer();  // listens on a free port

    void Put(const QString& path, const Resource& resource) { resources_[path] = resource; }
    void SetSilent(bool silent) { silent_ = silent; }  // accept connections, never answer
    QUrl Url() const;
    // One entry per request in order: the path, with " from N" when a range was asked for.
    QStringList Requests() const { return requests_; }
    int RequestsFor(const QString& path) const;

  private:
    void OnConnection();
    void Answer(QTcpSocket* socket, const QString& path, qint64 from);

    QTcpServer server_;
    QHash<QString, Resource> resources_;
    QStringList requests_;
    bool silent_ = false;
};
