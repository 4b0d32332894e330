/*
 * Checks a file of a given origin kind by running the builder's own reader on it and discarding
 * the result. Only whether that reader fails matters, and the failure's message becomes the
 * returned reason.
 */
#include "OriginCheck.h"

#include "BuildError.h"
#include "HadithEditions.h"
#include "QuranEdition.h"
#include "SurahTimings.h"
#include "TafsirSurahs.h"

#include <functional>
#include <map>

namespace {

// Built once on first use, so IsOriginKind and CheckOriginFile always see the same four kinds.
const std::map<QString, std::function<void(const QString&, int)>>& Readers() {
    static const std::map<QString, std::function<void(const QString&, int)>> readers = {
        {"quran-edition", [](const QString& path, int) { ReadQuranEdition(path); }},
        {"tafsir-surah", [](const QString& path, int s) { ReadTafsirSurah(path, s); }},
        {"surah-timings", [](const QString& path, int s) { ReadSurahTimings(path, s); }},
        {"hadith-edition", [](const QString& path, int) { ReadHadithEdition(path); }},
    };
    return readers;
}

}  // namespace

bool IsOriginKind(const QString& kind) {
    return Readers().count(kind) > 0;
}

QString CheckOriginFile(const QString& kind, const QString& path, int surah) {
    try {
        // at() throws std::out_of_range for an unknown kind, and this is not caught here. Callers
        // should test IsOriginKind first. Only BuildError is turned into a reason, and any other
        // exception propagates.
        Readers().at(kind)(path, surah);
        return QString();
    } catch (const BuildError& e) {
        return QString::fromUtf8(e.what());
    }
}
