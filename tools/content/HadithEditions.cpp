/*
 * Reads two single-language hadith edition files and joins them by hadith number.
 * `ReadHadithEdition` parses one file into a `HadithEdition`: the collection from the file name,
 * section names from the metadata, and the hadith list, rejecting repeated numbers.
 * `ApplyHadithEditions` reads both files and requires the same collection. It pairs the hadith by
 * number in a std::map, so rows come out in ascending number, and drops numbers without text in
 * both editions. Pointers into the two editions' vectors stay valid because neither vector changes
 * during the join.
 */
#include "HadithEditions.h"

#include "BuildError.h"
#include "Credits.h"
#include "JsonInput.h"

#include <QFileInfo>
#include <QSet>

namespace {

using nlohmann::json;

// "urd-bukhari.json" gives base "urd-bukhari" (the text before the first dot), then everything
// after the first '-', "bukhari". "a-b-c.json" gives "b-c", and a name without '-' gives an empty
// collection.
QString CollectionOf(const QString& path) {
    const QString base = QFileInfo(path).fileName().section(u'.', 0, 0);
    return base.section(u'-', 1);
}

void ReadSections(const json& metadata, HadithEdition& e, const QString& path) {
    const auto names = metadata.find("sections");
    // "sections" is required, while "section_details" is optional.
    if (names == metadata.end() || !names->is_object()) {
        FailInput(path, 0, "no metadata.sections");
    }
    for (const auto& [id, name] : names->items()) {
        // Non-string names are skipped. Each id goes through toInt, so a non-numeric id becomes 0,
        // and a later id with the same value overwrites an earlier one.
        if (name.is_string()) {
            e.sectionNames[QString::fromStdString(id).toInt()] =
                QString::fromStdString(name.get<std::string>()).trimmed();
        }
    }
    const auto details = metadata.find("section_details");
    if (details != metadata.end() && details->is_object()) {
        for (const auto& [id, d] : details->items()) {
            const auto native = d.find("name_native");
            if (native != d.end() && native->is_string()) {
                e.nativeNames[QString::fromStdString(id).toInt()] =
                    QString::fromStdString(native->get<std::string>()).trimmed();
            }
        }
    }
}

EditionHadith ReadHadith(const json& h, const QString& path) {
    // For a non-object entry, h.end() stands in, so the check below fails with "no reference".
    const auto reference = h.is_object() ? h.find("reference") : h.end();
    if (reference == h.end()) {
        FailInput(path, 0, "no reference");
    }
    return {JsonInt(h, "hadithnumber", path, 0), JsonInt(*reference, "book", path, 0),
            JsonText(h, "text", path, 0).trimmed()};
}

}  // namespace

HadithEdition ReadHadithEdition(const QString& path) {
    const json doc = ReadJsonDocument(path);
    if (!doc.is_object() || !doc.contains("metadata") || !doc.contains("hadiths") ||
        !doc["metadata"].is_object() || !doc["hadiths"].is_array() || doc["hadiths"].empty()) {
        FailInput(path, 0, "expected {\"metadata\": {...}, \"hadiths\": [...]}");
    }
    HadithEdition e;
    e.collection = CollectionOf(path);
    ReadSections(doc["metadata"], e, path);
    QSet<int> seen;
    int entry = 0;
    for (const json& h : doc["hadiths"]) {
        ++entry;
        try {
            e.hadith.push_back(ReadHadith(h, path));
        } catch (const BuildError& error) {
            // Appends the 1-based position of the failing entry to the message.
            throw BuildError(error.what() + QString(" (hadiths entry %1)").arg(entry));
        }
        // The number is checked after it is pushed. Any repeat fails the whole read.
        if (seen.contains(e.hadith.back().number)) {
            FailInput(path, 0, QString("hadith %1 given twice").arg(e.hadith.back().number));
        }
        seen.insert(e.hadith.back().number);
    }
    return e;
}

HadithJoinReport ApplyHadithEditions(Content& content, const QString& urduPath,
                                     const QString& englishPath) {
    const HadithEdition urdu = ReadHadithEdition(urduPath);
    const HadithEdition english = ReadHadithEdition(englishPath);
    if (urdu.collection != english.collection) {
        FailInput(englishPath, 0,
                  "another collection (" + english.collection + ") than " + urduPath);
    }
    // Keyed by number, so pairs come out in ascending order. A slot stays nullptr when that
    // edition lacks the number.
    std::map<int, std::pair<const EditionHadith*, const EditionHadith*>> byNumber;
    for (const EditionHadith& h : urdu.hadith) {
        byNumber[h.number].first = &h;
    }
    for (const EditionHadith& h : english.hadith) {
        byNumber[h.number].second = &h;
    }
    HadithJoinReport report;
    for (const auto& [number, pair] : byNumber) {
        const auto [ur, en] = pair;
        if (!ur || !en || ur->text.isEmpty() || en->text.isEmpty()) {
            // The bool adds 0 or 1. A number with text only in Urdu raises both counts. A number
            // present in both editions but empty in both raises only dropped.
            report.oneLanguage += (ur && !ur->text.isEmpty()) || (en && !en->text.isEmpty());
            ++report.dropped;
            continue;
        }
        HadithRow row;
        row.HadithNo = number;
        SetBook(row, urdu.collection);
        const auto name = [](const std::map<int, QString>& names, int section) {
            const auto it = names.find(section);
            return it == names.end() ? QString() : it->second;
        };
        // Prefers the section's native name and falls back to the Urdu file's English section
        // name. If both are missing, Topic stays empty.
        row.Topic = name(urdu.nativeNames, ur->section);
        if (row.Topic.isEmpty()) {
            row.Topic = name(urdu.sectionNames, ur->section);
        }
        row.TopicE = name(english.sectionNames, en->section);
        row.Urdu = ur->text;
        row.English = en->text;
        AddHadith(content, std::move(row));
    }
    // Includes rows present before this call.
    report.hadith = int(content.hadith.size());
    SetSource(content, {"hadith", content.hadith.empty() ? QString() : content.hadith[0].BookE,
                        "Hadith joined by number from " + QFileInfo(urduPath).fileName() + " and " +
                            QFileInfo(englishPath).fileName(),
                        "not stated"});
    return report;
}
