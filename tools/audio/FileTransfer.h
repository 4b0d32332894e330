#pragma once

#include <QDir>
#include <QFile>
#include <QObject>
#include <QPointer>

#include "SetFiles.h"

class QNetworkAccessManager;
class QNetworkReply;

// How hard a transfer tries.
struct TransferTiming {
    int attempts = 4;         // in a row without a byte received
    int firstDelayMs = 1000;  // before the second attempt; doubled before each next one
    int silenceMs = 20000;    // a connection that receives nothing for this long is dropped
};

// Fetches one file into `root`: the bytes go to NAME.part, which a later attempt (or run)
// continues with an HTTP range; the file takes its name only once it decodes and is long
// enough. Failed attempts are retried with back-off; an answer that cannot change (404, 403…)
// fails at once.
class FileTransfer : public QObject {
    Q_OBJECT
  public:
    FileTransfer(QNetworkAccessManager& network, const AudioFile& file, const QDir& root,
                 TransferTiming timing, QObject* parent = nullptr);
    ~FileTransfer() override;

    void Start();
    void Abort();  // stops without a report; the partial file stays for the next run

    const AudioFile& File() const { return file_; }
    qint64 Have() const { return have_; }             // bytes on disk
    qint64 Expected() const { return expected_; }     // as the server says, or the estimate
    QString Problem() const { return problem_; }      // why it failed
    QString LastError() const { return lastError_; }  // why the last attempt failed

  signals:
    void Heard();                 // the server answered something
    void Received(qint64 bytes);  // bytes written this run
    void Finished(FileTransfer* transfer, bool fetched);

  private:
    void Attempt();
    void OnReadyRead();
    void OnReplyFinished();
    QString Why(QNetworkReply* reply) const;
    bool OpenPart();
    void Complete();
    void Retry(const QString& why);
    void Fail(const QString& why);
    void Restart();

    QNetworkAccessManager& network_;
    AudioFile file_;
    QString finalPath_;
    QString partPath_;
    TransferTiming timing_;
    QPointer<QNetworkReply> reply_;
    QFile part_;
    qint64 offset_ = 0;
    qint64 have_ = 0;
    qint64 expected_ = 0;
    int failures_ = 0;
    int restarts_ = 0;  // whole fetches again, after a range or a resumed file failed
    bool answered_ = false;
    bool writing_ = false;
    bool resumed_ = false;
    bool receivedThisAttempt_ = false;
    bool aborted_ = false;
    QString problem_;
    QString lastError_;
};
