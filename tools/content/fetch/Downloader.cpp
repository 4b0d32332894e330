/*
 * Run queues every job whose file is missing, then keeps up to `jobs` Transfers going in a local
 * event loop until none is active. Each Transfer walks its job's URLs: TryNextUrl skips hosts
 * already given up, Request opens the part file and sends a possibly ranged GET, OnData appends
 * bytes and restarts the budget timer, OnFinished uses Outcome and Finish to accept the file or
 * move to the next URL, and Done frees the transfer and starts another. downHosts_ and givenUp_
 * are shared by all transfers, so one host's silence also skips it for every later file.
 */
#include "Downloader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUrl>

#include "RangeRequest.h"

namespace {

// Decimal units: 1500000 bytes gives "1.5 MB", while 999999 gives "1000.0 kB".
QString Size(qint64 bytes) {
    return bytes >= 1000000 ? QString("%1 MB").arg(bytes / 1e6, 0, 'f', 1)
                            : QString("%1 kB").arg(bytes / 1e3, 0, 'f', 1);
}

// The port is part of the downHosts_ key, so two ports of one host are given up separately.
QString Host(const QUrl& url) {
    return url.port() > 0 ? QString("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

// An unreadable or missing note gives an empty string, which never equals a URL, so the part is
// not resumed.
QString ReadUrlNote(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void RemovePart(const QString& path) {
    QFile::remove(path + ".part");
    QFile::remove(path + ".part.url");
}

}  // namespace

// Empty on a read failure, so it never equals a non-empty pinned hash.
QString FileSha256(const QString& path) {
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f)) {
        return QString();
    }
    return QString::fromLatin1(hash.result().toHex());
}

Downloader::Downloader(FetchSettings settings, std::function<void(const QString&)> say)
    : settings_(settings), say_(std::move(say)) {
    // Single-shot and restarted on every data arrival, so it fires only after budgetMs with no
    // data from any transfer.
    budget_.setSingleShot(true);
    connect(&budget_, &QTimer::timeout, this, &Downloader::GiveUp);
}

bool Downloader::AlreadyThere(FileJob& job) const {
    if (!QFileInfo::exists(job.path)) {
        return false;
    }
    // Without a pinned hash, presence alone counts; the job's check is not run again.
    if (job.sha256.isEmpty() || FileSha256(job.path) == job.sha256) {
        return true;
    }
    say_(job.path + ": differs from the pinned copy, fetched again");
    QFile::remove(job.path);
    return false;
}

void Downloader::Run(std::vector<FileJob>& jobs) {
    for (FileJob& job : jobs) {
        job.ok = AlreadyThere(job);
        if (!job.ok) {
            queue_.push_back(&job);
        }
    }
    // Reversed so that StartNext, popping from the back, starts jobs in the order given.
    std::reverse(queue_.begin(), queue_.end());
    if (queue_.empty()) {
        return;
    }
    QEventLoop loop;
    total_ = int(queue_.size());
    runClock_.start();
    lastStatus_.start();
    budget_.start(settings_.budgetMs);
    StartNext();
    // Done starts new transfers as others finish, so active_ becomes empty only once the queue is
    // empty too.
    while (!active_.empty()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    budget_.stop();
}

void Downloader::StartNext() {
    // A new Transfer has url -1, so TryNextUrl's pre-increment begins at the first URL.
    while (int(active_.size()) < settings_.jobs && !queue_.empty()) {
        auto* t = new Transfer;
        t->job = queue_.back();
        queue_.pop_back();
        active_.push_back(t);
        TryNextUrl(t);
    }
}

void Downloader::TryNextUrl(Transfer* t) {
    FileJob& job = *t->job;
    // Each skipped URL records why; when the URLs run out the job fails.
    while (++t->url < job.urls.size()) {
        const QUrl url(job.urls[t->url]);
        if (givenUp_) {
            AddFailure(job, Host(url) + ": " + GivenUpReason());
        } else if (downHosts_.contains(Host(url))) {
            AddFailure(job, Host(url) + ": " + downHosts_[Host(url)]);
        } else {
            Request(t);
            return;
        }
    }
    Done(t, false);
}

void Downloader::Request(Transfer* t) {
    FileJob& job = *t->job;
    const QString url = job.urls[t->url];
    const QString part = job.path + ".part";
    QDir().mkpath(QFileInfo(job.path).absolutePath());
    // Resuming needs bytes already held and a note naming this very URL, since bytes from another
    // URL may belong to a different copy.
    const bool resume =
        !t->fresh && QFileInfo(part).size() > 0 && ReadUrlNote(part + ".url") == url;
    if (!resume) {
        RemovePart(job.path);
    }
    // The note is written before the request, so a run interrupted mid-transfer can resume next
    // time.
    QFile note(part + ".url");
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        note.write(url.toUtf8());
    }
    t->part.setFileName(part);
    if (!t->part.open(QIODevice::WriteOnly | (resume ? QIODevice::Append : QIODevice::Truncate))) {
        AddFailure(job, "cannot write " + part + ": " + t->part.errorString());
        Done(t, false);
        return;
    }
    // The bytes held become the start of the range asked for.
    t->offset = resume ? t->part.size() : 0;
    t->answered = false;
    t->clock.start();
    t->reply = net_.get(RangeRequest(QUrl(url), t->offset, settings_.timeoutMs, "zirvan-fetch"));
    // Both lambdas hold t as a raw pointer; it stays valid because Done, which deletes it, runs
    // only after the reply has finished.
    connect(t->reply, &QNetworkReply::readyRead, this, [this, t] { OnData(t); });
    connect(t->reply, &QNetworkReply::finished, this, [this, t] { OnFinished(t); });
}

void Downloader::OnData(Transfer* t) {
    budget_.start(settings_.budgetMs);
    const int status = HttpStatus(t->reply);
    if (!t->answered) {
        t->answered = true;
        // The whole file again, or a range not asked for: the partial file is dropped.
        if (t->offset > 0 && !ContinuesAt(t->reply, t->offset)) {
            t->part.resize(0);
            t->offset = 0;
        }
    }
    const QByteArray bytes = t->reply->readAll();
    // Bytes of a range other than the one the part file ends at are never written.
    if ((status == 200 || ContinuesAt(t->reply, t->offset)) &&
        t->part.write(bytes) != bytes.size()) {
        AddFailure(*t->job, "cannot write " + t->part.fileName() + ": " + t->part.errorString());
        t->reply->abort();
    }
    received_ += bytes.size();
    // Throttles status lines to at most one per 500 ms.
    if (status_ && lastStatus_.elapsed() >= 500) {
        lastStatus_.restart();
        // At least 1 ms, so the rate never divides by zero.
        const double seconds = std::max<qint64>(runClock_.elapsed(), 1) / 1000.0;
        status_(QString("%1 of %2 files, %3, %4/s")
                    .arg(done_)
                    .arg(total_)
                    .arg(Size(received_), Size(qint64(received_ / seconds))));
    }
}

void Downloader::OnFinished(Transfer* t) {
    QNetworkReply* reply = t->reply;
    reply->deleteLater();
    // Data can remain unread after the last readyRead; it is written before the part file is
    // closed.
    if (reply->bytesAvailable() > 0) {
        OnData(t);
    }
    t->part.close();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    anyAnswer_ = anyAnswer_ || status.isValid();
    // A 416 to a resumed range retries the same URL once from scratch: --t->url makes TryNextUrl's
    // increment land on it again, and fresh stops Request from resuming; a second 416 has offset 0
    // and so cannot loop.
    if (status.toInt() == 416 && t->offset > 0 && !t->fresh) {
        t->fresh = true;  // the partial file does not fit the file there: start it again
        --t->url;
        TryNextUrl(t);
        return;
    }
    const QString host = Host(QUrl(t->job->urls[t->url]));  // the host asked, not redirected to
    const QString failure = Outcome(t, status, host);
    if (failure.isEmpty()) {
        Done(t, true);
        return;
    }
    AddFailure(*t->job, host + ": " + failure);
    // Cleared so that the next URL may resume a part file whose note names it.
    t->fresh = false;
    TryNextUrl(t);
}

QString Downloader::Outcome(Transfer* t, const QVariant& status, const QString& host) {
    const QNetworkReply* reply = t->reply;
    // A reply without a network error but with a status other than 200 or 206 fails this URL
    // without marking its host down.
    if (reply->error() == QNetworkReply::NoError) {
        return status.toInt() == 200 || status.toInt() == 206
                   ? Finish(t)
                   : QString("HTTP %1").arg(status.toInt());  // e.g. a redirect not followed
    }
    if (status.isValid()) {
        return status.toInt() >= 300 ? QString("HTTP %1").arg(status.toInt())
                                     : reply->errorString();
    }
    // No answer in HTTP: the host is not asked again in this run.
    QString why = reply->errorString();
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        why = givenUp_ ? GivenUpReason()
                       : "no answer in " + QString::number(settings_.timeoutMs / 1000.0) + " s";
    }
    // Only a failure with no HTTP answer marks the host down; an HTTP error leaves it usable for
    // other files.
    downHosts_.insert(host, why);
    return why;
}

QString Downloader::Finish(Transfer* t) {
    FileJob& job = *t->job;
    const QString part = job.path + ".part";
    QString failure;
    // The pinned hash is checked before the builder's check; a rejected part and its note are
    // removed so the next URL starts from zero.
    if (!job.sha256.isEmpty()) {
        const QString got = FileSha256(part);
        if (got != job.sha256) {
            failure = "sha256 " + got + " is not the pinned " + job.sha256;
        }
    }
    if (failure.isEmpty() && job.check) {
        failure = job.check(part);
    }
    if (!failure.isEmpty()) {
        RemovePart(job.path);
        return "rejected: " + failure;
    }
    // The old file is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(job.path);
    if (!QFile::rename(part, job.path)) {
        return "cannot name " + job.path;
    }
    QFile::remove(part + ".url");
    const qint64 bytes = QFileInfo(job.path).size();
    const double seconds = std::max<qint64>(t->clock.elapsed(), 1) / 1000.0;
    say_(QString("fetched %1: %2 in %3 s, %4/s%5")
             .arg(QDir::toNativeSeparators(job.path), Size(bytes))
             .arg(seconds, 0, 'f', 1)
             .arg(Size(qint64((bytes - t->offset) / seconds)))
             .arg(t->offset > 0 ? " (resumed after " + Size(t->offset) + ")" : QString()));
    return QString();
}

void Downloader::Done(Transfer* t, bool ok) {
    // A failed transfer keeps a non-empty part file and its note so a later run can resume it; an
    // empty one is removed.
    if (!ok && QFileInfo(t->job->path + ".part").size() == 0) {
        RemovePart(t->job->path);
    }
    t->job->ok = ok;
    t->job->fetched = ok;
    ++done_;
    // t must be in active_; it is removed and deleted before StartNext can reuse the slot.
    active_.erase(std::find(active_.begin(), active_.end(), t));
    delete t;
    StartNext();
}

void Downloader::AddFailure(FileJob& job, const QString& failure) {
    if (!job.failures.contains(failure)) {
        job.failures << failure;
    }
}

QString Downloader::GivenUpReason() const {
    return "no data from the network in " + QString::number(settings_.budgetMs / 1000.0) + " s";
}

void Downloader::GiveUp() {
    givenUp_ = true;
    // Loops over a copy, since an abort can end in Done, which erases from active_.
    for (Transfer* t : std::vector<Transfer*>(active_)) {
        if (t->reply) {
            t->reply->abort();
        }
    }
}
