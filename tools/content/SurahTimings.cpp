/*
 * Reads per-surah ayah start times from JSON recitation timing files and joins them in surah
 * order. ReadVerse checks one verse_timings entry against the surah of its file. ReadSurahTimings
 * checks the file's shape and tags entry errors with their 1-based position. ReadTimingsFolder
 * reads 1.json up to the given count and stops at the first missing file. The starts are kept in
 * file order, without sorting or any check that every ayah is covered.
 */
#include "SurahTimings.h"

#include "BuildError.h"
#include "JsonInput.h"

#include <QFileInfo>
#include <cmath>

namespace {

using nlohmann::json;

AyahStart ReadVerse(const json& v, int surah, const QString& path) {
    const QStringList key = JsonText(v, "verse_key", path, 0).split(u':');
    bool okSurah = false, okAyah = false;
    AyahStart a;
    // A key without exactly one colon leaves both flags false, so "3" and "3:4:5" fail alike;
    // toInt also rejects non-digits such as "3:a".
    a.surah = key.size() == 2 ? key[0].toInt(&okSurah) : 0;
    a.ayah = key.size() == 2 ? key[1].toInt(&okAyah) : 0;
    if (!okSurah || !okAyah) {
        FailInput(path, 0, "verse_key is not SURAH:AYAH");
    }
    if (a.surah != surah) {
        FailInput(path, 0,
                  QString("a timing of surah %1 in the file of surah %2").arg(a.surah).arg(surah));
    }
    const auto from = v.find("timestamp_from");
    // Integer or fractional milliseconds are accepted; a missing, non-numeric or negative value
    // fails.
    if (from == v.end() || !from->is_number() || from->get<double>() < 0) {
        FailInput(path, 0, "no timestamp_from in milliseconds");
    }
    // Rounds half away from zero: 1234.5 gives 1235.
    a.ms = int(std::lround(from->get<double>()));
    a.file = path;
    return a;
}

}  // namespace

SurahTimings ReadSurahTimings(const QString& path, int surah) {
    const json doc = ReadJsonDocument(path);
    // find is called only on an object; for anything else `files` is end(), so the check below
    // fails with one message.
    const auto files = doc.is_object() ? doc.find("audio_files") : doc.end();
    // Exactly one audio file is accepted, because all starts of the result share one audioUrl.
    if (!doc.is_object() || files == doc.end() || !files->is_array() || files->size() != 1 ||
        !(*files)[0].contains("verse_timings") || !(*files)[0]["verse_timings"].is_array()) {
        FailInput(path, 0, "expected {\"audio_files\": [{\"verse_timings\": [...]}]}");
    }
    const json& file = (*files)[0];
    SurahTimings t;
    t.audioUrl = JsonText(file, "audio_url", path, 0);
    int index = 0;
    for (const json& v : file["verse_timings"]) {
        ++index;
        try {
            t.starts.push_back(ReadVerse(v, surah, path));
        } catch (const BuildError& e) {
            // The entry number counts every entry from 1.
            throw BuildError(e.what() + QString(" (verse_timings entry %1)").arg(index));
        }
    }
    if (t.starts.empty()) {
        FailInput(path, 0, "no verse_timings");
    }
    return t;
}

SurahTimings ReadTimingsFolder(const QString& dir, int surahs) {
    SurahTimings all;
    for (int s = 1; s <= surahs; ++s) {
        const QString path = QString("%1/%2.json").arg(dir).arg(s);
        if (!QFileInfo::exists(path)) {
            FailInput(dir, 0, QString("no %1.json: the timings of every surah are needed").arg(s));
        }
        SurahTimings t = ReadSurahTimings(path, s);
        if (s == 1) {
            // Only surah 1's audio_url is kept; the other files' URLs are read and then dropped.
            all.audioUrl = t.audioUrl;
        }
        // Appending surah by surah keeps the overall order surah first, then file order within
        // each surah.
        all.starts.insert(all.starts.end(), t.starts.begin(), t.starts.end());
    }
    return all;
}
