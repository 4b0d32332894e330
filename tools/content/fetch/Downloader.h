#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class QNetworkReply;

struct FetchSettings {
    int timeoutMs = 10000;  // a request with no data for this long fails and its host is given up
    int budgetMs = 20000;   // no data from any host for this long: the whole run is given up
    int jobs = 4;           // downloads at once
};

// One file to download into `path`.
struct FileJob {
    QString path;
    QStringList urls;  // tried in order
    QString sha256;    // expected lower-case hex, or empty
    // The builder's check of a downloaded file: empty when it is good, else the reason.
    std::function<QString(const QString& path)> check;

    bool ok = false;       // the file is there, checked
    bool fetched = false;  // … and was downloaded in this run
    QStringList failures;  // why the URLs tried gave no file, each reason once
};

// Downloads files over HTTP(S) with QNetworkAccessManager. Each file is written to
// "<path>.part" (its URL in "<path>.part.url") and takes its name only once it passes its
// checks, so nothing half-downloaded is ever found under a file's name. A partial file is
// resumed with an HTTP range request from the URL it came from. A host that does not
// answer is not asked again in the same run; when no data has come from anywhere for
// `budgetMs` the run gives up what is left.
class Downloader : public QObject {
    Q_OBJECT

  public:
    Downloader(FetchSettings settings, std::function<void(const QString&)> say);

    // Fetches every job whose file is not already there (a file with a sha256 that no
    // longer matches is fetched again). Returns when every job is done.
    void Run(std::vector<FileJob>& jobs);

    // Receives, at most twice a second while data comes in, a status line: the files done
    // of those to fetch, the bytes received and the rate.
    void SetStatus(std::function<void(const QString&)> status) { status_ = std::move(status); }

    // True when some host answered in HTTP during the run.
    bool AnyHostAnswered() const { return anyAnswer_; }

  private:
    struct Transfer {
        FileJob* job = nullptr;
        int url = -1;
        QNetworkReply* reply = nullptr;
        QFile part;
        qint64 offset = 0;   // bytes resumed from
        bool fresh = false;  // the partial file was given up: do not resume again
        bool answered = false;
        QElapsedTimer clock;
    };

    bool AlreadyThere(FileJob& job) const;
    void StartNext();
    void TryNextUrl(Transfer* t);
    void Request(Transfer* t);
    void OnData(Transfer* t);
    void OnFinished(Transfer* t);
    // Empty when the transfer gave the file, checked and named; else why not.
    QString Outcome(Transfer* t, const QVariant& status, const QString& host);
    QString Finish(Transfer* t);  // checks and names the file; empty or the reason
    void Done(Transfer* t, bool ok);
    void GiveUp();
    QString GivenUpReason() const;
    static void AddFailure(FileJob& job, const QString& failure);

    FetchSettings settings_;
    std::function<void(const QString&)> say_;
    std::function<void(const QString&)> status_;
    QElapsedTimer runClock_, lastStatus_;
    qint64 received_ = 0;
    int done_ = 0, total_ = 0;
    QNetworkAccessManager net_;
    QMap<QString, QString> downHosts_;  // host -> why it was given up
    std::vector<FileJob*> queue_;
    std::vector<Transfer*> active_;
    QTimer budget_;
    bool givenUp_ = false;
    bool anyAnswer_ = false;
};

// The SHA-256 of a file in lower-case hex, or empty when it cannot be read.
QString FileSha256(const QString& path);
