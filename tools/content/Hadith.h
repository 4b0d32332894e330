#pragma once

#include "Content.h"

struct HadithReport {
    int hadith = 0;
    int dropped = 0;  // without Urdu or English text
};

// Book and BookE of a hadith of `collection` ("bukhari", …): the collection's Urdu and
// English names, or the key itself for a collection without them.
void SetBook(HadithRow& row, const QString& collection);

// Adds `row` to t_hadith with its HadithID and its Urdu index entry Chapter
// "<section> - حدیث <number>".
void AddHadith(Content& content, HadithRow row);

// Reads a JSON array of hadith {collection, hadith_number, section_name_en,
// section_name_ur, text_en, text_ur} into t_hadith, in the order of the file: Book and
// BookE name the collection, Topic and TopicE the book (section) within it, Chapter is
// the short Urdu index entry "<section> - حدیث <number>". A hadith without Urdu or
// English text is dropped.
HadithReport ApplyHadith(Content& content, const QString& path);
