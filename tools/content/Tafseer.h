#pragma once

#include "Content.h"

// A note's topic heading, where the commentary separates one: the words before the first
// run of two or more blanks near the start of the note, when they read as a heading
// (at most 16 words, within the first 120 characters, no full stop). `body` is the rest.
struct NoteParts {
    QString heading;  // empty when the note has none
    QString body;
};
NoteParts SplitHeading(const QString& text);

// One note of a commentary over the ayahs `from` to `to` of `surah`; `file` and `line`
// say where it was read (line 0: no line, e.g. an entry of a JSON array).
struct TafseerNote {
    int surah = 0, from = 0, to = 0;
    QString file;
    int line = 0;
    QString text;
};

struct TafseerReport {
    int notes = 0;
    int headings = 0;
    int repeatsDropped = 0;
    int quotesReplaced = 0;
};

// Reads an Urdu commentary given as JSON lines {surah, ayah_from, ayah_to, text} in
// commentary order, or as a folder of per-surah files 1.json … (see TafsirSurahs.h). Each note
// becomes one t_tafseer row on its first ayah, RefNo its running number in Extended Arabic-Indic
// digits and TFTopic its heading; the note's reference " [n]" is appended to UT1 of that ayah. A
// note repeating an earlier note's text word for word is dropped. A single quote in a heading
// becomes U+2019.
TafseerReport ApplyTafseer(Content& content, const QString& path);
