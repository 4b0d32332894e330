/*
 * Builds the texts shown when a side's audio cannot play. Each one picks a recitation or a
 * translation wording by the side, and some fill in the places searched, the surah number or a
 * fetch argument.
 */
#include "recitation/AudioMessages.h"

namespace {

bool IsRecitation(AudioSide side) {
    return side == AudioSide::Recitation;
}

}  // namespace

// The places are joined with " and " into %1, so two places read "A and B", and %2 gets the side's
// fetch argument.
QString FolderMissingMessage(AudioSide side, const QStringList& places) {
    return (IsRecitation(side) ? QStringLiteral("Recitation is not abvailable, Please check / copy "
                                                "recite_dorsam folder")
                               : QStringLiteral("Urdu translation is not abvailable, Please check "
                                                "/ copy trans_urdu folder")) +
           QStringLiteral(
               ": it was looked for in %1. To fetch it, run: zirvan-audio get %2 "
               "(\"Audio\" in the README of Zirvan tells more) ...")
               .arg(places.join(QStringLiteral(" and ")),
                    IsRecitation(side) ? QStringLiteral("husary") : QStringLiteral("ur-shamshad"));
}

// Both %1 markers take the surah number, so surah 18 appears both in the sentence and in the
// command's surahs option.
QString SurahMissingMessage(AudioSide side, int surah) {
    return (IsRecitation(side)
                ? QStringLiteral("The recitation of surah %1 is not installed. To fetch it, run: "
                                 "zirvan-audio get husary --surahs %1")
                : QStringLiteral("The spoken Urdu translation of surah %1 is not installed. To "
                                 "fetch it, run: zirvan-audio get ur-shamshad --surahs %1"))
        .arg(surah);
}

// No arguments: the side alone picks one of two complete sentences.
QString OpenFailedMessage(AudioSide side) {
    return IsRecitation(side) ? QStringLiteral(
                                    "Recitation could not be opend, please check sound "
                                    "device configuration...")
                              : QStringLiteral(
                                    "Translation could not be opened, please check "
                                    "sound device configuration...");
}

// Fixed text as well, chosen only by the side.
QString MarkersMissingMessage(AudioSide side) {
    return IsRecitation(side) ? QStringLiteral(
                                    "The recitation of this surah cannot be played ayah "
                                    "by ayah, its ayah markers are missing...")
                              : QStringLiteral(
                                    "The translation of this surah cannot be played "
                                    "ayah by ayah, its ayah markers are missing...");
}

// One sentence serves both sides; only the word put in %1 changes.
QString FileShorterMessage(AudioSide side) {
    return QStringLiteral(
               "The %1 file of this surah ends before its last ayahs: it does not "
               "match the content's ayah markers...")
        .arg(IsRecitation(side) ? QStringLiteral("recitation") : QStringLiteral("translation"));
}
