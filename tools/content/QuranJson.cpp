/*
 * Reads the three quran-json files: the Arabic text, the Urdu translation and the English
 * translation. Each must be an array of 114 surahs. Per surah, ids must match positions, verse ids
 * must run 1, 2, 3 and so on, and every text must be non-empty after trimming. The Arabic file
 * supplies the name, type and text, and the English file the transliteration and meaning. Both
 * translations must have as many ayahs as the Arabic text.
 */
#include "QuranJson.h"

#include "BuildError.h"

#include <QFile>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json ReadJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FailInput(path, 0, "cannot read: " + file.errorString());
    }
    const QByteArray bytes = file.readAll();
    try {
        json doc = json::parse(bytes.constData(), bytes.constData() + bytes.size());
        // Fixing the size at 114 here lets ReadQuranJson index [0, 113] without further checks.
        if (!doc.is_array() || doc.size() != 114) {
            FailInput(path, 0, "expected an array of 114 surahs");
        }
        return doc;
    } catch (const json::exception& e) {
        FailInput(path, 0, QString("not valid JSON: ") + e.what());
    }
}

QString Text(const json& object, const char* key, const QString& path, const QString& where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        FailInput(path, 0, where + ": no text \"" + key + "\"");
    }
    return QString::fromStdString(it->get<std::string>());
}

// The field `key` of every ayah of surah `index`, checking the surah and ayah numbers.
QStringList VerseTexts(const json& surah, int index, const char* key, const QString& path) {
    const QString where = QString("surah %1").arg(index + 1);
    // value("id", 0) yields 0 when the id is missing, which never equals index + 1, so a missing
    // id fails like a misplaced one.
    if (!surah.is_object() || surah.value("id", 0) != index + 1) {
        FailInput(path, 0, where + ": out of order or without id");
    }
    const auto verses = surah.find("verses");
    if (verses == surah.end() || !verses->is_array()) {
        FailInput(path, 0, where + ": no verses");
    }
    QStringList texts;
    for (const json& verse : *verses) {
        const QString at = QString("%1:%2").arg(index + 1).arg(texts.size() + 1);
        // texts grows by one per verse, so the expected id is the verse's position. Verse ids 1,
        // 2, 4 fail at the third verse.
        if (!verse.is_object() || verse.value("id", 0) != texts.size() + 1) {
            FailInput(path, 0, "ayah " + at + ": out of order or without id");
        }
        // Surrounding whitespace is dropped before the emptiness check, so a text of only spaces
        // counts as empty.
        const QString text = Text(verse, key, path, "ayah " + at).trimmed();
        if (text.isEmpty()) {
            FailInput(path, 0, "ayah " + at + ": empty");
        }
        texts << text;
    }
    return texts;
}

}  // namespace

std::vector<JsonSurah> ReadQuranJson(const QString& packageDir) {
    const QString arabicPath = packageDir + "/dist/quran.json";
    const QString urduPath = packageDir + "/dist/quran_ur.json";
    const QString englishPath = packageDir + "/dist/quran_en.json";
    const json arabic = ReadJson(arabicPath);
    const json urdu = ReadJson(urduPath);
    const json english = ReadJson(englishPath);
    std::vector<JsonSurah> surahs;
    for (int i = 0; i < 114; ++i) {
        const QString where = QString("surah %1").arg(i + 1);
        JsonSurah s;
        s.name = Text(arabic[i], "name", arabicPath, where);
        s.transliteration = Text(english[i], "transliteration", englishPath, where);
        s.meaning = Text(english[i], "translation", englishPath, where);
        const QString type = Text(arabic[i], "type", arabicPath, where);
        // Any other type, including a different letter case, fails rather than defaulting to
        // Madinah.
        if (type != "meccan" && type != "medinan") {
            FailInput(arabicPath, 0, where + ": unknown type \"" + type + "\"");
        }
        s.makkan = type == "meccan";
        s.text = VerseTexts(arabic[i], i, "text", arabicPath);
        s.urdu = VerseTexts(urdu[i], i, "translation", urduPath);
        s.english = VerseTexts(english[i], i, "translation", englishPath);
        // Urdu and English are both compared with the Arabic count, and all three were already
        // checked for ascending ids.
        if (s.urdu.size() != s.text.size() || s.english.size() != s.text.size()) {
            FailInput(urduPath, 0, where + ": the translations differ in ayah count");
        }
        surahs.push_back(std::move(s));
    }
    return surahs;
}
