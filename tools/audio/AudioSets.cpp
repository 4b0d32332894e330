/*
 * Holds the fixed table of audio sets the tool can fetch and looks one up by name. Callers get a
 * reference to the table itself or a pointer into it, and both stay valid for the program's life
 * because the table is a namespace-scope constant.
 */
#include "AudioSets.h"

namespace {

// Decimal megabytes, so 2400 * MB is 2,400,000,000 bytes; the sizes are estimates, not exact
// counts.
constexpr qint64 MB = 1000 * 1000;

// These are the folder names under the target folder, and GetCommand tells recitation sets from
// translation sets by this folder name.
const QString Recitation = QStringLiteral("recite_dorsam");
const QString Translation = QStringLiteral("trans_urdu");
const QString EveryAyah = QStringLiteral("https://everyayah.com/data/");

// Sizes are estimates from the length of the recordings and their bit rates.
const std::vector<AudioSet> Sets = {
    {QStringLiteral("husary"),
     QStringLiteral("Mahmoud Khalil al-Husary, murattal, the recording the full content's "
                    "ayah markers belong to"),
     AudioLayout::PerSurah, Recitation,
     QStringLiteral("https://download.quranicaudio.com/qdc/khalil_al_husary/murattal/{n}.mp3"),
     2400 * MB},
    {QStringLiteral("husary-ayah"), QStringLiteral("Mahmoud Khalil al-Husary, murattal, 128 kbps"),
     AudioLayout::PerAyah, Recitation, EveryAyah + QStringLiteral("Husary_128kbps/{SSS}{AAA}.mp3"),
     2400 * MB},
    {QStringLiteral("alafasy-ayah"), QStringLiteral("Mishary Rashid Alafasy, 128 kbps"),
     AudioLayout::PerAyah, Recitation, EveryAyah + QStringLiteral("Alafasy_128kbps/{SSS}{AAA}.mp3"),
     1700 * MB},
    {QStringLiteral("abdulbasit-ayah"),
     QStringLiteral("Abdul Basit Abdus Samad, murattal, 192 kbps"), AudioLayout::PerAyah,
     Recitation, EveryAyah + QStringLiteral("Abdul_Basit_Murattal_192kbps/{SSS}{AAA}.mp3"),
     3300 * MB},
    {QStringLiteral("ur-shamshad"),
     QStringLiteral("the Urdu translation spoken by Shamshad Ali Khan, 46 kbps"),
     AudioLayout::PerAyah, Translation,
     EveryAyah + QStringLiteral("translations/urdu_shamshad_ali_khan_46kbps/{SSS}{AAA}.mp3"),
     1000 * MB},
};

}  // namespace

const std::vector<AudioSet>& AudioSets() {
    return Sets;
}

// This is a linear, case-sensitive match. With duplicate names the first entry wins, and an
// unknown name gives nullptr, which GetSet reports with exit code 2.
const AudioSet* FindAudioSet(const QString& name) {
    for (const AudioSet& set : Sets) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}
