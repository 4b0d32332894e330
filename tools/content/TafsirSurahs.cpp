#include "TafsirSurahs.h"

#include "BuildError.h"
#include "JsonInput.h"

#include <QFileInfo>
#include <algorithm>

namespace {

struct AyahNote {
    int ayah = 0;
    QString text;
};

AyahNote ReadEntry(const nlohmann::json& entry, int surah, const QString& path, int index) {
    const QString where = QString(" (ayahs entry %1)").arg(index);
    try {
        // Ayah and text are read before the surah check, so a missing field is reported ahead of a
        // surah mismatch.
        AyahNote a{JsonInt(entry, "ayah", path, 0), JsonText(entry, "text", path, 0).trimmed()};
        const int of = JsonInt(entry, "surah", path, 0);
        if (of != surah) {
            FailInput(path, 0,
                      QString("a note of surah %1 in the file of surah %2").arg(of).arg(surah));
        }
        return a;
    } catch (const BuildError& e) {
        throw BuildError(e.what() + where);
    }
}

}  // namespace

std::vector<TafseerNote> ReadTafsirSurah(const QString& path, int surah) {
    const nlohmann::json doc = ReadJsonDocument(path);
    const auto list = doc.is_object() ? doc.find("ayahs") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        FailInput(path, 0, "expected {\"ayahs\": [...]}");
    }
    std::vector<AyahNote> ayahs;
    int index = 0;
    for (const nlohmann::json& entry : *list) {
        AyahNote a = ReadEntry(entry, surah, path, ++index);
        // Empty entries are dropped before sorting, so an empty and a filled entry for the same
        // ayah do not count as a duplicate. A dropped ayah also breaks a run: equal texts on ayahs
        // 2 and 4 with 3 empty stay two notes.
        if (!a.text.isEmpty()) {
            ayahs.push_back(std::move(a));
        }
    }
    // After this sort, equal ayah numbers sit next to each other, so the neighbour test below
    // finds every duplicate.
    std::sort(ayahs.begin(), ayahs.end(),
              [](const AyahNote& a, const AyahNote& b) { return a.ayah < b.ayah; });
    std::vector<TafseerNote> notes;
    for (size_t i = 0; i < ayahs.size(); ++i) {
        if (i > 0 && ayahs[i].ayah == ayahs[i - 1].ayah) {
            FailInput(path, 0, QString("ayah %1 given twice").arg(ayahs[i].ayah));
        }
        TafseerNote* last = notes.empty() ? nullptr : &notes.back();
        // Example: ayahs 5, 6 and 7 with one text and 8 with another give the notes 5–7 and 8.
        if (last && last->to + 1 == ayahs[i].ayah && last->text == ayahs[i].text) {
            last->to = ayahs[i].ayah;
        } else {
            notes.push_back({surah, ayahs[i].ayah, ayahs[i].ayah, path, 0, ayahs[i].text});
        }
    }
    return notes;
}

std::vector<TafseerNote> ReadTafsirFolder(const QString& dir, int surahs) {
    std::vector<TafseerNote> notes;
    for (int s = 1; s <= surahs; ++s) {
        const QString path = QString("%1/%2.json").arg(dir).arg(s);
        // Reading stops at the first missing file, so no notes are returned from a partial folder.
        if (!QFileInfo::exists(path)) {
            FailInput(dir, 0,
                      QString("no %1.json: the commentary of every surah is needed").arg(s));
        }
        std::vector<TafseerNote> more = ReadTafsirSurah(path, s);
        notes.insert(notes.end(), more.begin(), more.end());
    }
    return notes;
}
