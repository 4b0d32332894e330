/*
 * Turns a flat JSON array of hadith into t_hadith rows. `ApplyHadith` reads each entry's fields
 * and uses `SetBook` to map the collection key to Urdu and English names. It drops entries lacking
 * Urdu or English text and passes the rest to `AddHadith`, which numbers them and builds Chapter.
 * Last, it records the hadith source.
 */
#include "Hadith.h"

#include "BuildError.h"
#include "Credits.h"
#include "JsonInput.h"
#include "views/Functions.h"

#include <QFileInfo>

namespace {

struct Collection {
    const char* key;
    const char16_t* urdu;
    const char* english;
};

// A key missing from this table leaves Book and BookE both equal to the key.
const Collection kCollections[] = {
    {"bukhari", u"صحیح بخاری", "Sahih al-Bukhari"},
    {"muslim", u"صحیح مسلم", "Sahih Muslim"},
    {"abudawud", u"سنن ابو داؤد", "Sunan Abi Dawud"},
    {"tirmidhi", u"جامع ترمذی", "Jami at-Tirmidhi"},
    {"nasai", u"سنن نسائی", "Sunan an-Nasai"},
    {"ibnmajah", u"سنن ابن ماجہ", "Sunan Ibn Majah"},
};

}  // namespace

void SetBook(HadithRow& row, const QString& collection) {
    row.Book = row.BookE = collection;
    // The keys are distinct, so at most one entry matches even without a break.
    for (const Collection& c : kCollections) {
        if (collection == c.key) {
            row.Book = QString::fromUtf16(c.urdu);
            row.BookE = c.english;
        }
    }
}

void AddHadith(Content& content, HadithRow row) {
    // The hadith number is converted by ToUrduDigits before it is appended after the section name.
    row.Chapter = row.Topic + u" - حدیث "_qs + ToUrduDigits(QString::number(row.HadithNo));
    // HadithID is the position plus one, continuing after rows already present. With 40 rows held,
    // the next row gets 41.
    row.HadithID = int(content.hadith.size()) + 1;
    content.hadith.push_back(std::move(row));
}

HadithReport ApplyHadith(Content& content, const QString& path) {
    const nlohmann::json doc = ReadJsonDocument(path);
    // An empty array fails too.
    if (!doc.is_array() || doc.empty()) {
        FailInput(path, 0, "expected a JSON array of hadith");
    }
    HadithReport report;
    int entry = 0;
    for (const nlohmann::json& h : doc) {
        ++entry;
        const QString where = QString("hadith entry %1").arg(entry);
        HadithRow row;
        try {
            // JSON has no line numbers, so 0 is passed and the catch appends the 1-based entry
            // number instead.
            row.HadithNo = JsonInt(h, "hadith_number", path, 0);
            SetBook(row, JsonText(h, "collection", path, 0));
            row.Topic = JsonText(h, "section_name_ur", path, 0).trimmed();
            row.TopicE = JsonText(h, "section_name_en", path, 0).trimmed();
            row.Urdu = JsonText(h, "text_ur", path, 0).trimmed();
            row.English = JsonText(h, "text_en", path, 0).trimmed();
        } catch (const BuildError& e) {
            throw BuildError(QString(e.what()) + " (" + where + ")");
        }
        // A dropped entry takes no HadithID, so the IDs stay consecutive.
        if (row.Urdu.isEmpty() || row.English.isEmpty()) {
            ++report.dropped;
            continue;
        }
        AddHadith(content, std::move(row));
    }
    // Counts all of content.hadith, including rows present before this call.
    report.hadith = int(content.hadith.size());
    // The caption is the first hadith's BookE, or empty when there is none.
    SetSource(content, {"hadith", content.hadith.empty() ? QString() : content.hadith[0].BookE,
                        "Hadith with Urdu and English text from " + QFileInfo(path).fileName(),
                        "not stated"});
    return report;
}
