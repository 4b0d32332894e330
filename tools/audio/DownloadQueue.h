#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <utility>
#include <vector>

#include "FileTransfer.h"
#include "Progress.h"
#include "SetFiles.h"

class QNetworkAccessManager;

// How a run ended.
struct QueueResult {
    int fetched = 0;
    int complete = 0;  // already there before the run
    int failed = 0;
    QString stoppedBecause;  // set when the server stayed silent and the run was given up
};

// Fetches a list of files into `root`, a few at a time; files already there are left alone.
// When nothing at all is heard from the server for the silence time of `timing`, or ten files
// in a row fail, the run stops, keeping what it has.
class DownloadQueue : public QObject {
    Q_OBJECT
  public:
    static constexpr int Parallel = 3;

    DownloadQueue(QNetworkAccessManager& network, std::vector<AudioFile> files, const QDir& root,
                  TransferTiming timing, QObject* parent = nullptr);

    void Start();
    const QueueResult& Result() const { return result_; }
    Progress Snapshot() const { return progress_; }

  signals:
    void Progressed(const Progress& progress);                       // a few times a second
    void FileFinished(const QString& name, const QString& problem);  // problem "" when fetched
    void Finished();

  private:
    void StartNext();
    void OnTransferFinished(FileTransfer* transfer, bool fetched);
    void Tick();
    void Stop(const QString& why);
    void UpdateProgress();

    QNetworkAccessManager& network_;
    std::vector<AudioFile> files_;
    QDir root_;
    TransferTiming timing_;
    size_t next_ = 0;
    std::vector<FileTransfer*> running_;
    QueueResult result_;
    Progress progress_;
    qint64 bytesOfFinished_ = 0;  // on disk, of files done
    qint64 expectedOfWaiting_ = 0;
    qint64 receivedThisRun_ = 0;
    int failuresInRow_ = 0;
    std::deque<std::pair<qint64, qint64>> samples_;  // (ms, received) for the rate
    QElapsedTimer clock_;
    qint64 lastHeardMs_ = 0;
    QTimer ticker_;
    bool finished_ = false;
};
