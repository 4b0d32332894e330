/*
 * Fills the recitation or the spoken-translation marker of every ayah from a timings file or
 * folder. Each start is taken through AyahKeys, so unknown, repeated and missing ayahs fail.
 * Starts within each surah must then strictly increase. Finally a t_source row names the file,
 * with the surah 1 audio URL when one was given.
 */
#include "AyahTimings.h"

#include "AyahKeys.h"
#include "BuildError.h"
#include "Credits.h"
#include "InputFile.h"
#include "SurahTimings.h"

#include <QFileInfo>

namespace {

// "surah<TAB>ayah<TAB>from_ms[<TAB>to_ms<TAB>audio_url…]" lines.
SurahTimings ReadTimingLines(const QString& path) {
    const QStringList lines = ReadInputLines(path);
    SurahTimings t;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNo = int(n) + 1;
        const QStringList f = lines[n].split(u'\t');
        // Only the first line may be a header, and only when its first field is exactly "surah".
        if (n == 0 && f[0] == "surah") {
            continue;
        }
        bool ok[3] = {false, false, false};
        int v[3] = {0, 0, 0};
        // Up to three fields are parsed. Fields that are absent stay not ok and fail the test
        // below.
        for (int i = 0; i < 3 && i < f.size(); ++i) {
            v[i] = f[i].toInt(&ok[i]);
        }
        // An empty line splits into one empty field and fails here. A negative start is refused; 0
        // is allowed.
        if (f.size() < 3 || !ok[0] || !ok[1] || !ok[2] || v[2] < 0) {
            FailInput(path, lineNo, "expected surah<TAB>ayah<TAB>milliseconds");
        }
        // Keeping the file and line with each start lets the ordering check below point at the
        // offending line.
        t.starts.push_back({v[0], v[1], v[2], path, lineNo});
        // Only the row for 1:1 can supply the URL, and it needs a fourth column before the fifth.
        if (v[0] == 1 && v[1] == 1 && f.size() >= 5) {
            t.audioUrl = f[4];
        }
    }
    return t;
}

}  // namespace

void ApplyTimings(Content& content, MarkerSlot slot, const QString& path) {
    const SurahTimings timings = QFileInfo(path).isDir()
                                     ? ReadTimingsFolder(path, int(content.surahs.size()))
                                     : ReadTimingLines(path);
    AyahKeys keys(content);
    // These point into timings.starts, which stays unchanged while they are used.
    std::vector<const AyahStart*> startOf(content.ayahs.size(), nullptr);
    for (const AyahStart& s : timings.starts) {
        const int i = keys.Take(s.surah, s.ayah, s.file, s.line);
        AyahRow& row = content.ayahs[i];
        (slot == MarkerSlot::SMarker ? row.SMarker : row.UMarker) = s.ms;
        startOf[i] = &s;
    }
    // This must come before the loop below: after RequireAll every entry of startOf is set, so it
    // can be dereferenced.
    keys.RequireAll(path);
    for (size_t i = 1; i < content.ayahs.size(); ++i) {
        const AyahRow& a = content.ayahs[i];
        const AyahRow& before = content.ayahs[i - 1];
        const int m = slot == MarkerSlot::SMarker ? a.SMarker : a.UMarker;
        const int b = slot == MarkerSlot::SMarker ? before.SMarker : before.UMarker;
        // Only neighbours in the same surah are compared. Equal starts fail: an ayah at 1000 ms
        // after one at 1000 ms is refused.
        if (a.SurahID == before.SurahID && m <= b) {
            FailInput(startOf[i]->file, startOf[i]->line,
                      QString("ayah %1:%2 starts at %3 ms, not after ayah %4 (%5 ms)")
                          .arg(a.SurahID)
                          .arg(a.AyahNo)
                          .arg(m)
                          .arg(before.AyahNo)
                          .arg(b));
        }
    }
    const bool recitation = slot == MarkerSlot::SMarker;
    SetSource(content,
              {recitation ? "smarker" : "umarker",
               recitation ? "Recitation timings" : "Spoken translation timings",
               "Ayah starts from " + QFileInfo(path).fileName() +
                   (timings.audioUrl.isEmpty()
                        ? QString()
                        : "; they belong to the per-surah audio files such as " + timings.audioUrl),
               "not stated"});
}
