/*
 * Lists the files to fetch for an audio set. Each file gets a URL filled in from the set's pattern
 * and optionally moved to a mirror host, a name under the set's folder, the length a surah file
 * must reach, and an estimated size. SizeEstimate spreads the set's estimated bytes over the files
 * in proportion to the text each one recites, weighed against the text of all surahs.
 */
#include "SetFiles.h"

#include <numeric>

namespace {

QString Padded(int number) {
    // Pads to three digits with zeros: 7 gives "007".
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString SurahFileName(const AudioSet& set, int surah) {
    // Only the folder "trans_urdu" gets the suffix: surah 2 becomes "trans_urdu/002U.mp3".
    const QString suffix = set.folder == QLatin1String("trans_urdu") ? QStringLiteral("U") : "";
    return set.folder + '/' + Padded(surah) + suffix + QStringLiteral(".mp3");
}

QUrl FileUrl(const AudioSet& set, int surah, int ayah, const QUrl& mirror) {
    QString url = set.urlPattern;
    // {n} stays unpadded while {SSS} and {AAA} are padded. For surah 2, ayah 5 this gives "2",
    // "002" and "005".
    url.replace(QLatin1String("{n}"), QString::number(surah))
        .replace(QLatin1String("{SSS}"), Padded(surah))
        .replace(QLatin1String("{AAA}"), Padded(ayah));
    return OnMirror(QUrl(url), mirror);
}

qint64 TextLength(const SurahFacts& surah) {
    return std::accumulate(surah.ayahTextLengths.begin(), surah.ayahTextLengths.end(), qint64{0});
}

// A file's share of the set's size follows the length of the text it recites.
class SizeEstimate {
  public:
    SizeEstimate(const AudioSet& set, const std::vector<SurahFacts>& surahs) : set_(set) {
        for (const SurahFacts& surah : surahs) {
            total_ += TextLength(surah);
        }
    }
    qint64 Of(qint64 textLength) const {
        // Multiplying before dividing keeps the share exact: 1000000 bytes, a text length of 50
        // and a total of 1000 give 50000. Empty surah facts give 0 for every file.
        return total_ > 0 ? set_.estimatedBytes * textLength / total_ : 0;
    }

  private:
    // This is a reference, so the set must outlive the estimate. Here the estimate only lives
    // inside FilesOfSet.
    const AudioSet& set_;
    qint64 total_ = 0;
};

AudioFile AyahFile(const AudioSet& set, const std::vector<SurahFacts>& surahs,
                   const SizeEstimate& estimate, int surah, int ayah, const QUrl& mirror) {
    // Surah and ayah are 1-based and are not range-checked, so the facts must contain them.
    const qint64 length = surahs[surah - 1].ayahTextLengths[ayah - 1];
    // A per-ayah name joins two padded numbers: 2:5 gives "002005.mp3". Its minimum length is 0
    // because only surah files are checked against markers.
    return {FileUrl(set, surah, ayah, mirror),
            set.folder + '/' + Padded(surah) + Padded(ayah) + QStringLiteral(".mp3"), 0,
            estimate.Of(length)};
}

}  // namespace

QUrl OnMirror(QUrl url, const QUrl& mirror) {
    // A mirror without a host leaves the URL unchanged. The mirror's port is copied even when it
    // is -1, which clears any port the URL had.
    if (mirror.isValid() && !mirror.host().isEmpty()) {
        url.setScheme(mirror.scheme());
        url.setHost(mirror.host());
        url.setPort(mirror.port());
    }
    return url;
}

std::vector<AudioFile> FilesOfSet(const AudioSet& set, SurahRange range,
                                  const std::vector<SurahFacts>& surahs, const QUrl& mirror) {
    std::vector<AudioFile> files;
    const SizeEstimate estimate(set, surahs);
    if (set.layout == AudioLayout::PerAyah) {
        // The Bismillah file 001001 is listed first whatever the range is. The loop below starts
        // surah 1 at ayah 2 so the file is not listed twice.
        files.push_back(AyahFile(set, surahs, estimate, 1, 1, mirror));
    }
    for (int surah = range.first; surah <= range.last; ++surah) {
        if (set.layout == AudioLayout::PerSurah) {
            const bool known = !surahs.empty();
            files.push_back(
                {FileUrl(set, surah, 1, mirror), SurahFileName(set, surah),
                 known ? surahs[surah - 1].lastMarkerMs : 0,
                 known ? estimate.Of(TextLength(surahs[surah - 1])) : set.estimatedBytes / 114});
            continue;
        }
        // Per-ayah sets need the facts to count a surah's ayahs, so `surahs` must not be empty
        // here.
        const int ayahs = static_cast<int>(surahs[surah - 1].ayahTextLengths.size());
        for (int ayah = surah == 1 ? 2 : 1; ayah <= ayahs; ++ayah) {
            files.push_back(AyahFile(set, surahs, estimate, surah, ayah, mirror));
        }
    }
    return files;
}
