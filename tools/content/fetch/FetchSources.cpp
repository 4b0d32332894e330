/*
 * Turns each source's files into FileJobs, runs one Downloader over all of them at once, then
 * reports per source. firstJob holds where each source's jobs begin in the flat list, so results
 * map back to their source by position. Failures are said one line per source, or folded into a
 * single line when the network seems absent.
 */
#include "FetchSources.h"

#include "OriginCheck.h"

#include <QFileInfo>

namespace {

// The check lambda copies the kind and surah, so it does not refer to the SourceFile after the job
// is built; without a check only the sha256 guards the file.
FileJob JobOf(const SourceFile& file, const QString& dir) {
    FileJob job;
    job.path = dir + "/" + file.path;
    job.urls = file.urls;
    job.sha256 = file.sha256;
    if (!file.check.isEmpty()) {
        job.check = [kind = file.check, surah = file.surah](const QString& path) {
            return CheckOriginFile(kind, path, surah);
        };
    }
    return job;
}

}  // namespace

// Only presence is tested here; hashes and checks are not rerun.
bool SourceReady(const Source& source, const QString& dir) {
    return std::all_of(source.files.begin(), source.files.end(),
                       [&](const SourceFile& f) { return QFileInfo::exists(dir + "/" + f.path); });
}

int FetchSources(const std::vector<Source>& sources, const QString& dir,
                 const FetchSettings& settings, const std::function<void(const QString&)>& say,
                 const std::function<void(const QString&)>& status) {
    std::vector<FileJob> jobs;
    std::vector<size_t> firstJob;
    for (const Source& s : sources) {
        firstJob.push_back(jobs.size());
        for (const SourceFile& f : s.files) {
            jobs.push_back(JobOf(f, dir));
        }
    }
    Downloader downloader(settings, say);
    downloader.SetStatus(status);
    downloader.Run(jobs);
    QStringList lines, names;
    QString firstFailure;
    for (size_t i = 0; i < sources.size(); ++i) {
        const auto begin = jobs.begin() + qsizetype(firstJob[i]);
        const auto end = begin + qsizetype(sources[i].files.size());
        // The first failed file is named and the rest are counted, e.g. three failures give " and
        // 2 more files".
        const auto failed = std::find_if(begin, end, [](const FileJob& j) { return !j.ok; });
        if (failed == end) {
            continue;
        }
        const auto count = std::count_if(begin, end, [](const FileJob& j) { return !j.ok; });
        lines << QString("not fetched: %1: %2%3: %4")
                     .arg(sources[i].name, sources[i].files[failed - begin].path)
                     .arg(count > 1 ? QString(" and %1 more files").arg(count - 1) : QString())
                     .arg(failed->failures.join("; "));
        names << sources[i].name;
        // Keeps the reason of the first failing source for the summary line.
        firstFailure = firstFailure.isEmpty() ? failed->failures.join("; ") : firstFailure;
    }
    const bool fetchedAny =
        std::any_of(jobs.begin(), jobs.end(), [](const FileJob& j) { return j.fetched; });
    // The summary replaces the lines only when more than one source failed, nothing was fetched
    // and no host answered in HTTP.
    if (lines.size() > 1 && !fetchedAny && !downloader.AnyHostAnswered()) {
        // No network at all: one line says so, not one per source.
        lines = QStringList{"no network (" + firstFailure + "); not fetched: " + names.join(", ") +
                            ". A later run fetches them."};
    }
    for (const QString& line : lines) {
        say(line);
    }
    return int(names.size());
}

QStringList BuildArguments(const std::vector<Source>& sources, const QString& dir) {
    QStringList args;
    for (const Source& s : sources) {
        if (SourceReady(s, dir)) {
            // A copy, because replace changes the string in place.
            for (QString a : s.buildArgs) {
                args << a.replace("{dir}", dir);
            }
        }
    }
    return args;
}
