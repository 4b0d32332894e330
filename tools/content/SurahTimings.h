#pragma once

#include <QString>
#include <vector>

// Where an ayah starts in its surah's audio file; `file` and `line` say where it was read
// (line 0: an entry of a JSON array).
struct AyahStart {
    int surah = 0, ayah = 0, ms = 0;
    QString file;
    int line = 0;
};

struct SurahTimings {
    QString audioUrl;  // the recording the starts belong to
    std::vector<AyahStart> starts;
};

// One surah's timings as the recitation sites publish them:
// {"audio_files": [{"chapter_id", "audio_url", "verse_timings": [{"verse_key": "S:A",
// "timestamp_from": ms, …}]}]}. FailInput on a malformed entry or one of another surah.
SurahTimings ReadSurahTimings(const QString& path, int surah);

// The timings of the files 1.json … `surahs`.json in `dir`; `audioUrl` is that of surah 1.
// FailInput when a surah's file is missing.
SurahTimings ReadTimingsFolder(const QString& dir, int surahs);
