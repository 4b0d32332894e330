/*
 * Maps surah:ayah to an index into content.ayahs using a prefix table: first_ holds where each
 * surah starts, built from the surahs' ayah counts. A flag per index records which ayahs a source
 * has given. This lets an unknown, repeated or missing ayah fail with its file and line.
 */
#include "AyahKeys.h"

#include "BuildError.h"

AyahKeys::AyahKeys(const Content& content) {
    int next = 0;
    for (const SurahRow& s : content.surahs) {
        first_.push_back(next);
        // Ayah counts of 7 and 286 give first_ = 0, 7, 293, …; the last entry is the total.
        next += s.Ayah;
    }
    first_.push_back(next);
    taken_.assign(next, false);
}

int AyahKeys::Index(int surah, int ayah) const {
    if (surah < 1 || surah >= int(first_.size()) || ayah < 1 ||
        ayah > first_[surah] - first_[surah - 1]) {
        return -1;
    }
    return first_[surah - 1] + ayah - 1;
}

int AyahKeys::Take(int surah, int ayah, const QString& file, int line) {
    const int i = Index(surah, ayah);
    if (i < 0) {
        FailInput(file, line, QString("no ayah %1:%2").arg(surah).arg(ayah));
    }
    if (taken_[i]) {
        FailInput(file, line, QString("ayah %1:%2 given twice").arg(surah).arg(ayah));
    }
    taken_[i] = true;
    return i;
}

void AyahKeys::RequireAll(const QString& file) const {
    int missing = 0;
    QString first;
    for (size_t s = 1; s < first_.size(); ++s) {
        for (int i = first_[s - 1]; i < first_[s]; ++i) {
            // The post-increment test records only the first missing ayah while still counting all
            // of them.
            if (!taken_[i] && missing++ == 0) {
                first = QString("%1:%2").arg(s).arg(i - first_[s - 1] + 1);
            }
        }
    }
    if (missing > 0) {
        FailInput(file, 0,
                  QString("%1 of %2 ayahs missing (first %3); every ayah must be given")
                      .arg(missing)
                      .arg(taken_.size())
                      .arg(first));
    }
}
