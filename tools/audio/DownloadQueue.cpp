/*
 * Runs a list of FileTransfers, at most Parallel at a time, counts their outcomes and reports
 * progress. Start arms a quarter-second ticker and queues StartNext. Each finished transfer comes
 * back through OnTransferFinished, which tallies it and calls StartNext to fill the freed place,
 * until nothing runs and nothing waits. Tick watches for server silence and, through
 * UpdateProgress, recomputes byte totals and a rate over the last five seconds. Stop ends the run
 * early, and finished_ turns later callbacks into no-ops.
 */
#include "DownloadQueue.h"

#include <QFileInfo>
#include <QNetworkAccessManager>

namespace {

constexpr int TickMs = 250;
constexpr qint64 RateWindowMs = 5000;
// So many failures with no file fetched between them mean a wrong host or path, not bad luck.
constexpr int FailuresInARow = 10;

}  // namespace

DownloadQueue::DownloadQueue(QNetworkAccessManager& network, std::vector<AudioFile> files,
                             const QDir& root, TransferTiming timing, QObject* parent)
    : QObject(parent), network_(network), files_(std::move(files)), root_(root), timing_(timing) {
    progress_.files = static_cast<int>(files_.size());
    for (const AudioFile& file : files_) {
        expectedOfWaiting_ += file.estimatedBytes;
    }
    ticker_.setInterval(TickMs);
    connect(&ticker_, &QTimer::timeout, this, &DownloadQueue::Tick);
}

void DownloadQueue::Start() {
    clock_.start();
    ticker_.start();
    // From the event loop, so that Finished comes after the caller waits for it.
    QTimer::singleShot(0, this, &DownloadQueue::StartNext);
}

// Fills the free places with the next files, passing over those already complete.
void DownloadQueue::StartNext() {
    // A file already complete is counted as done at its size on disk, so the totals stay right.
    // The loop goes on, so a run in which every file exists ends within this one call.
    while (running_.size() < Parallel && next_ < files_.size() && !finished_) {
        const AudioFile& file = files_[next_++];
        expectedOfWaiting_ -= file.estimatedBytes;
        const QFileInfo complete(root_.filePath(file.name));
        if (complete.exists()) {
            ++result_.complete;
            ++progress_.filesDone;
            bytesOfFinished_ += complete.size();
            continue;
        }
        auto* transfer = new FileTransfer(network_, file, root_, timing_, this);
        // lastHeardMs_ is shared by all transfers, so the run stops for silence only when none of
        // them has heard anything.
        connect(transfer, &FileTransfer::Heard, this, [this] { lastHeardMs_ = clock_.elapsed(); });
        connect(transfer, &FileTransfer::Received, this,
                [this](qint64 bytes) { receivedThisRun_ += bytes; });
        // The connection is queued, so the transfer's own slot has returned before the queue
        // erases and deletes it, and new transfers are not started from inside a transfer's
        // callback.
        connect(transfer, &FileTransfer::Finished, this, &DownloadQueue::OnTransferFinished,
                Qt::QueuedConnection);
        running_.push_back(transfer);
        transfer->Start();
    }
    UpdateProgress();
    // This is reached both when the last transfer ends and when nothing needed fetching. The final
    // Progressed gives the report the finished state before Finished.
    if (running_.empty() && !finished_) {
        finished_ = true;
        ticker_.stop();
        emit Progressed(progress_);
        emit Finished();
    }
}

void DownloadQueue::OnTransferFinished(FileTransfer* transfer, bool fetched) {
    if (finished_) {
        return;
    }
    std::erase(running_, transfer);
    ++progress_.filesDone;
    if (fetched) {
        ++result_.fetched;
        // Have is the part's size at the rename, so bytesOfFinished_ counts what is on disk.
        bytesOfFinished_ += transfer->Have();
        failuresInRow_ = 0;
    } else {
        ++result_.failed;
        ++failuresInRow_;
    }
    emit FileFinished(transfer->File().name, transfer->Problem());
    transfer->deleteLater();
    // Any fetched file resets the count, so the run stops only after ten failures with no success
    // between them. Equality is enough because the count grows by one per call.
    if (failuresInRow_ == FailuresInARow) {
        Stop(QStringLiteral("%1 files in a row failed").arg(FailuresInARow));
        return;
    }
    StartNext();
}

void DownloadQueue::Tick() {
    // lastHeardMs_ starts at 0, so a server that never answers stops the run silenceMs after
    // Start, 20 s by default. The host named is the first file's host.
    if (clock_.elapsed() - lastHeardMs_ > timing_.silenceMs) {
        Stop(QStringLiteral("%1 has not answered for %2 s")
                 .arg(files_.front().url.host())
                 .arg(timing_.silenceMs / 1000));
        return;
    }
    UpdateProgress();
    emit Progressed(progress_);
}

// Gives up the run; partial files stay for the next one.
void DownloadQueue::Stop(const QString& why) {
    finished_ = true;
    ticker_.stop();
    result_.stoppedBecause = why;
    for (FileTransfer* transfer : running_) {
        // Only the first running transfer with an error appends its reason, because once text is
        // appended the comparison with `why` no longer holds.
        if (!transfer->LastError().isEmpty() && result_.stoppedBecause == why) {
            result_.stoppedBecause += QStringLiteral(" (%1)").arg(transfer->LastError());
        }
        transfer->Abort();
        transfer->deleteLater();
    }
    running_.clear();
    emit Finished();
}

void DownloadQueue::UpdateProgress() {
    qint64 have = 0;
    qint64 expected = 0;
    for (const FileTransfer* transfer : running_) {
        have += transfer->Have();
        // Taking the maximum keeps the total from falling below what has already arrived when the
        // estimate is too low.
        expected += std::max(transfer->Expected(), transfer->Have());
    }
    progress_.bytesDone = bytesOfFinished_ + have;
    progress_.bytesTotal = bytesOfFinished_ + expected + expectedOfWaiting_;
    const qint64 now = clock_.elapsed();
    samples_.emplace_back(now, receivedThisRun_);
    // Keeps only the samples from the last 5000 ms. The sample just added is never dropped, so
    // front stays valid.
    while (now - samples_.front().first > RateWindowMs) {
        samples_.pop_front();
    }
    const qint64 spanMs = now - samples_.front().first;
    // Example: 2,500,000 bytes more than the oldest sample, taken 5000 ms ago, gives 500,000 bytes
    // per second.
    progress_.bytesPerSecond =
        spanMs > 0 ? (receivedThisRun_ - samples_.front().second) * 1000.0 / spanMs : 0;
}
