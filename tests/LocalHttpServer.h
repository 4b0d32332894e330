#pragma once

#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QUrl>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 for the tests of the downloader: it serves bytes
// set by the test or files under a folder, honours "Range: bytes=N-" and can misbehave
// on purpose (a missing file, a connection cut in the middle, a failing first answer, no
// answer at all).
class LocalHttpServer : public QObject {
    Q_OBJECT

  public:
    // CutHalfwayOnce and FailOnce (503 Service Unavailable) misbehave on the first request
    // only, and serve normally after it.
    enum class Behaviour { Normal, IgnoreRange, CutHalfway, Silent, CutHalfwayOnce, FailOnce };

    struct Request {
        QString path;
        QByteArray range;  // the Range header, or empty
    };

    LocalHttpServer();

    void Serve(const QString& path, const QByteArray& body,
               Behaviour behaviour = Behaviour::Normal);
    void ServeFolder(const QString& dir);  // paths not set by Serve are files under `dir`
    void SetSilent();                      // accepts connections and never answers

    QString Url(const QString& path) const;
    const std::vector<Request>& Requests() const { return requests_; }
    int Connections() const { return connections_; }

  private:
    struct Entry {
        QByteArray body;
        Behaviour behaviour = Behaviour::Normal;
    };
    void OnConnection();
    void Answer(QTcpSocket* socket, const QByteArray& head);

    QTcpServer server_;
    QMap<QString, Entry> entries_;
    QString folder_;
    bool silent_ = false;
    int connections_ = 0;
    std::vector<Request> requests_;
};
