#pragma once

#include "TopicIndexes.h"

struct SubjectIndexReport {
    int topics = 0;
    int references = 0;
};

// Number of the surah named `name` in Arabic script (spelling variants of hamza, alef,
// yeh and heh and the common second names such as "بني إسرائيل" accepted), or 0.
int SurahByName(const Content& content, const QString& name);

// Reads a subject index, a JSON array of {category, subcategory, surah, verse} where
// `surah` is the surah's Arabic name and `verse` the quoted ayahs, each followed by its
// number in parentheses. Each subcategory becomes an Urdu topic with the ayahs cited
// under it. An unknown surah name or ayah number fails with the entry and the reason.
std::vector<TopicDraft> ReadSubjectIndex(const Content& content, const QString& path,
                                         SubjectIndexReport* report);
