#pragma once

#include "Hadith.h"

#include <map>

struct EditionHadith {
    int number = 0;
    int section = 0;  // the book within the collection (reference.book)
    QString text;
};

// One language's edition of a hadith collection as the hadith sites publish it:
// {"metadata": {"name", "sections": {id: English name}, "section_details": {id:
// {"name_native", …}}}, "hadiths": [{"hadithnumber", "text", "reference": {"book"}}, …]}.
struct HadithEdition {
    QString collection;                   // from the file name "urd-bukhari.json": "bukhari"
    std::map<int, QString> sectionNames;  // English
    std::map<int, QString> nativeNames;   // in the edition's language
    std::vector<EditionHadith> hadith;
};

// FailInput on a malformed file or a hadith number given twice.
HadithEdition ReadHadithEdition(const QString& path);

struct HadithJoinReport : HadithReport {
    int oneLanguage = 0;  // numbers with a text in one edition only (dropped)
};

// Joins the Urdu and the English edition of one collection by hadith number into
// t_hadith, in number order: Topic is the section's Urdu name, TopicE its English name.
// A number with a text in one language only is dropped.
HadithJoinReport ApplyHadithEditions(Content& content, const QString& urduPath,
                                     const QString& englishPath);
