/*
 * Drives one file's download through a series of attempts. Each attempt is a range request that
 * resumes from the current size of NAME.part. OnReadyRead opens the part on the first bytes
 * through OpenPart and appends the rest. OnReplyFinished then chooses between completing,
 * restarting from zero, failing, or retrying after a doubling delay. Complete renames the part to
 * its final name only when Mp3Problem finds nothing wrong. Outcomes are reported through Finished,
 * except Abort, which ends quietly.
 */
#include "FileTransfer.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "Mp3Check.h"
#include "RangeRequest.h"

namespace {

// trimmed drops the trailing space when the server sends no reason phrase.
QString StatusText(QNetworkReply* reply) {
    return QStringLiteral("the server answered %1 %2")
        .arg(HttpStatus(reply))
        .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
        .trimmed();
}

// Answers that another attempt would only repeat.
bool IsFinal(int status) {
    // 408 and 429 stay retryable because a timeout or a rate limit can pass. Other 4xx answers
    // fail at once, while 5xx answers and network errors (status 0) go to Retry.
    return status >= 400 && status < 500 && status != 408 && status != 429;
}

}  // namespace

FileTransfer::FileTransfer(QNetworkAccessManager& network, const AudioFile& file, const QDir& root,
                           TransferTiming timing, QObject* parent)
    : QObject(parent),
      network_(network),
      file_(file),
      finalPath_(root.filePath(file.name)),
      partPath_(finalPath_ + QStringLiteral(".part")),
      timing_(timing),
      expected_(file.estimatedBytes) {}

// aborted_ is set before the reply is aborted, so the finished signal this may raise is ignored.
FileTransfer::~FileTransfer() {
    Abort();
}

void FileTransfer::Start() {
    Attempt();
}

void FileTransfer::Abort() {
    aborted_ = true;
    if (reply_) {
        reply_->abort();
    }
    part_.close();
}

void FileTransfer::Attempt() {
    if (aborted_) {
        return;
    }
    // The part's size is the resume point, and a missing part gives 0, which makes a plain
    // whole-file fetch.
    offset_ = QFileInfo(partPath_).size();
    have_ = offset_;
    answered_ = writing_ = receivedThisAttempt_ = false;
    reply_ = network_.get(
        RangeRequest(file_.url, offset_, timing_.silenceMs, QStringLiteral("zirvan-audio")));
    connect(reply_, &QNetworkReply::readyRead, this, &FileTransfer::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &FileTransfer::OnReplyFinished);
}

// The first bytes of an answer: a whole file starts the part anew, the asked-for range
// continues it, anything else is not written.
bool FileTransfer::OpenPart() {
    // A 200 starts the part afresh, and a range answer that ContinuesAt accepts for offset_ is
    // appended. Any other answer returns false, and nothing is written.
    const int status = HttpStatus(reply_);
    if (status != 200 && !ContinuesAt(reply_, offset_)) {
        return false;
    }
    if (status == 200) {
        offset_ = have_ = 0;
    }
    // resumed_ stays set for the whole transfer, so a bad decode after any resumed attempt leads
    // to Restart rather than Fail.
    resumed_ = resumed_ || offset_ > 0;
    part_.setFileName(partPath_);
    const QIODevice::OpenMode mode =
        status == 200 ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append;
    if (!part_.open(mode)) {
        Fail(QStringLiteral("cannot write %1: %2").arg(partPath_, part_.errorString()));
        return false;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) {
        // Content-Length covers only the range sent, so the offset is added back: a 1,000,000-byte
        // part plus a 400,000-byte answer gives 1,400,000 expected.
        expected_ = offset_ + length.toLongLong();
    }
    return true;
}

void FileTransfer::OnReadyRead() {
    if (!answered_) {
        answered_ = true;
        writing_ = OpenPart();
        // A write error sets problem_ and has already reported Finished, so reading stops here. A
        // refused answer leaves problem_ empty and is read and discarded.
        if (!problem_.isEmpty()) {
            return;
        }
    }
    const QByteArray data = reply_->readAll();
    emit Heard();
    // Refused answers are still drained and count as heard, so the silence check does not fire
    // while an error body arrives.
    if (!writing_ || data.isEmpty()) {
        return;
    }
    if (part_.write(data) != data.size()) {
        writing_ = false;
        Fail(QStringLiteral("cannot write %1: %2").arg(partPath_, part_.errorString()));
        return;
    }
    have_ += data.size();
    receivedThisAttempt_ = true;
    emit Received(data.size());
}

void FileTransfer::OnReplyFinished() {
    // The reply is held locally because reply_ is cleared below, and deleteLater keeps it alive
    // for the status checks that follow.
    QNetworkReply* reply = reply_;
    reply->deleteLater();
    // An answer with no body never reached OnReadyRead, so the part is opened here. A 200 with an
    // empty body therefore still counts as writing and goes to Complete.
    if (!answered_ && !aborted_) {
        answered_ = true;
        writing_ = problem_.isEmpty() && OpenPart();
    }
    reply_ = nullptr;
    part_.close();
    if (aborted_ || !problem_.isEmpty()) {
        return;
    }
    const int status = HttpStatus(reply);
    // Status 0 means no HTTP answer at all, such as a refused connection, and does not count as
    // hearing the server.
    if (status != 0) {
        emit Heard();
    }
    // Only an attempt that wrote bytes resets the count, so `attempts` limits failures in a row
    // that made no progress.
    if (receivedThisAttempt_) {
        failures_ = 0;
    }
    if (status == 416 && offset_ > 0) {
        // The part already holds the whole file.
        resumed_ = true;
        Complete();
    } else if (reply->error() == QNetworkReply::NoError && writing_) {
        Complete();
    } else if (status == 206 && !writing_) {
        Restart();
    } else if (IsFinal(status)) {
        Fail(StatusText(reply));
    } else {
        Retry(Why(reply));
    }
}

QString FileTransfer::Why(QNetworkReply* reply) const {
    switch (reply->error()) {
        case QNetworkReply::OperationCanceledError:
        // Cancel and timeout errors are both reported as silence on the connection.
        case QNetworkReply::TimeoutError:
            return QStringLiteral("nothing received for %1 s").arg(timing_.silenceMs / 1000);
        default:
            return HttpStatus(reply) >= 300 ? StatusText(reply) : reply->errorString();
    }
}

void FileTransfer::Complete() {
    // The check uses the file's minimumMs, so a short or broken file never takes the final name.
    const QString problem = Mp3Problem(partPath_, file_.minimumMs);
    if (problem.isEmpty()) {
        // QFile::rename does not overwrite, so an existing final file makes this fail.
        if (QFile::rename(partPath_, finalPath_)) {
            emit Finished(this, true);
        } else {
            Fail(QStringLiteral("cannot name it %1").arg(finalPath_));
        }
    } else if (resumed_) {
        // Two halves from different versions of the file do not join: once more whole.
        Restart();
    } else {
        QFile::remove(partPath_);
        Fail(problem);
    }
}

void FileTransfer::Restart() {
    // restarts_ is counted apart from failures_: with attempts at 4, the fifth restart fails the
    // file.
    if (++restarts_ > timing_.attempts) {
        Fail(QStringLiteral("the server does not send the part of the file asked for"));
        return;
    }
    QFile::remove(partPath_);
    resumed_ = false;
    Attempt();
}

void FileTransfer::Retry(const QString& why) {
    lastError_ = why;
    // With the defaults, failures 1, 2 and 3 wait 1000, 2000 and 4000 ms, and the fourth failure
    // in a row fails the file.
    if (++failures_ >= timing_.attempts) {
        Fail(why);
        return;
    }
    const int delay = timing_.firstDelayMs << (failures_ - 1);
    QTimer::singleShot(delay, this, &FileTransfer::Attempt);
}

void FileTransfer::Fail(const QString& why) {
    problem_ = why;
    // The reply can still be open when a write fails mid-stream. Aborting it leads to
    // OnReplyFinished, which returns early because problem_ is set.
    if (reply_) {
        reply_->abort();
    }
    emit Finished(this, false);
}
