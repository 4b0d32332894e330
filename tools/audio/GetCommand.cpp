/*
 * Carries out the get command. It checks the set name, reads per-surah facts from the reader's
 * content and makes sure the target folder can take the set. It then builds the file list and runs
 * a DownloadQueue inside a local event loop until the queue finishes. RunReport turns the queue's
 * signals into terminal or line-by-line output, and Summarise prints the counts and picks the exit
 * code. An unknown set gives 2 and other failures give 1. Only a run with no failed file that was
 * not stopped gives 0.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>

#include <unistd.h>

#include "Commands.h"
#include "DownloadQueue.h"
#include "SetRecord.h"
#include "content/ContentDatabase.h"

namespace {

// A ContentError from opening or reading becomes the returned message. Sets in the recitation
// folder read the "SMarker" column, and all others read "UMarker".
QString Facts(const AudioSet& set, const QString& content, std::vector<SurahFacts>& surahs) {
    try {
        ContentDatabase database;
        OpenContent(database, content);
        const bool recitation = set.folder == QLatin1String("recite_dorsam");
        surahs = ReadSurahFacts(database,
                                recitation ? QStringLiteral("SMarker") : QStringLiteral("UMarker"));
        return {};
    } catch (const ContentError& error) {
        return QString::fromUtf8(error.what());
    }
}

// Shows the run: on a terminal a bar redrawn in place, with failures above it; otherwise a
// line per file.
class RunReport {
  public:
    // Only stderr is tested because the bar goes to err_, so with stdout redirected and stderr on
    // a terminal the bar still shows.
    RunReport(QTextStream& out, QTextStream& err)
        : out_(out), err_(err), terminal_(isatty(STDERR_FILENO) != 0) {}

    void Show(const Progress& progress) {
        if (terminal_) {
            // A carriage return followed by the ANSI erase-line sequence redraws the bar on the
            // same line.
            err_ << "\r\x1b[K" << ProgressLine(progress) << Qt::flush;
        }
    }
    void File(const QString& name, const QString& problem) {
        // On a terminal, successes show only through the bar. Failures clear the bar line first so
        // they print above it, and the next Show draws the bar again below.
        if (terminal_ && problem.isEmpty()) {
            return;
        }
        QTextStream& stream = problem.isEmpty() ? out_ : err_;
        stream << (terminal_ ? "\r\x1b[K" : "")
               << (problem.isEmpty() ? QStringLiteral("fetched %1").arg(name)
                                     : QStringLiteral("failed %1: %2").arg(name, problem))
               << '\n'
               << Qt::flush;
    }
    void End() {
        if (terminal_) {
            // Ends the bar's line so that later output starts on a fresh line.
            err_ << '\n';
        }
    }

  private:
    QTextStream& out_;
    QTextStream& err_;
    bool terminal_;
};

int Summarise(const DownloadQueue& queue, int files, QTextStream& out, QTextStream& err) {
    const QueueResult& result = queue.Result();
    // Counts the files never reached after a stop. For example, 500 files with 100 fetched, 0
    // complete and 10 failed leaves 390 not fetched.
    const int left = files - result.fetched - result.complete - result.failed;
    out << QStringLiteral("%1 files: %2 fetched, %3 already complete, %4 failed")
               .arg(files)
               .arg(result.fetched)
               .arg(result.complete)
               .arg(result.failed)
        << (left > 0 ? QStringLiteral(", %1 not fetched.\n").arg(left) : QStringLiteral(".\n"));
    if (!result.stoppedBecause.isEmpty()) {
        err << "Stopped: " << result.stoppedBecause
            << ". Check the internet connection, or try another host with --mirror. What was "
               "fetched is kept; the same command goes on from there.\n";
    } else if (result.failed > 0) {
        err << "The same command tries the failed files again.\n";
    }
    return result.failed == 0 && result.stoppedBecause.isEmpty() ? 0 : 1;
}

}  // namespace

int GetSet(const GetOptions& options, QTextStream& out, QTextStream& err) {
    const AudioSet* set = FindAudioSet(options.set);
    if (set == nullptr) {
        err << "zirvan-audio: there is no set \"" << options.set
            << "\"; zirvan-audio list names them.\n";
        return 2;
    }
    std::vector<SurahFacts> surahs;
    const QString contentProblem = Facts(*set, options.content, surahs);
    // Per-ayah sets need the ayah counts to name their files, so they cannot go on. Per-surah sets
    // go on with fewer checks.
    if (!contentProblem.isEmpty() && set->layout == AudioLayout::PerAyah) {
        err << "zirvan-audio: the ayahs of each surah come from the reader's content, which "
               "cannot be read ("
            << contentProblem << "). Name the reader or its database with --content FILE.\n";
        return 1;
    }
    if (!contentProblem.isEmpty()) {
        err << "zirvan-audio: without the reader's content (" << contentProblem
            << ") the files are checked only for playing, not against the ayah markers.\n";
    }
    const QDir root(options.to);
    // SetConflict is asked before the folder is created or recorded, so a refusal leaves the disk
    // as it was.
    const QString conflict = SetConflict(root, *set);
    if (!conflict.isEmpty()) {
        err << "zirvan-audio: " << conflict << ".\n";
        return 1;
    }
    // The set is recorded before any file is fetched, even if every fetch then fails.
    if (!root.mkpath(set->folder) || !RecordSet(root, *set)) {
        err << "zirvan-audio: cannot write into "
            << QDir::toNativeSeparators(root.filePath(set->folder)) << ".\n";
        return 1;
    }
    const std::vector<AudioFile> files = FilesOfSet(*set, options.surahs, surahs, options.mirror);
    out << "Fetching " << set->name << " (" << set->description << "), " << files.size()
        << " files, into " << QDir::toNativeSeparators(root.filePath(set->folder)) << '\n'
        << Qt::flush;

    QNetworkAccessManager network;
    TransferTiming timing;
    // Only the silence time comes from the command line, while attempts and back-off keep their
    // defaults.
    timing.silenceMs = options.timeoutSeconds * 1000;
    DownloadQueue queue(network, files, root, timing);
    RunReport report(out, err);
    // The local loop makes GetSet return only after Finished. Start defers its first work to this
    // loop, so Finished is not missed even when nothing needs fetching.
    QEventLoop loop;
    QObject::connect(&queue, &DownloadQueue::Progressed, &loop,
                     [&report](const Progress& progress) { report.Show(progress); });
    QObject::connect(
        &queue, &DownloadQueue::FileFinished, &loop,
        [&report](const QString& name, const QString& problem) { report.File(name, problem); });
    QObject::connect(&queue, &DownloadQueue::Finished, &loop, &QEventLoop::quit);
    queue.Start();
    loop.exec();
    report.End();
    return Summarise(queue, static_cast<int>(files.size()), out, err);
}
