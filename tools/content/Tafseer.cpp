/*
 * Loads an Urdu commentary into content.tafseer and marks each note's first ayah in its UT1 text.
 * Notes come either from a JSON-lines file parsed here or from a folder read by ReadTafsirFolder.
 * ApplyTafseer checks each note's ayah range and commentary order, drops a note whose text repeats
 * an earlier one, splits off a heading with SplitHeading, and appends one row per remaining note.
 * Rows are appended to the existing table, so TafseerID and the notes count continue after any
 * rows already present.
 */
#include "Tafseer.h"

#include "AyahKeys.h"
#include "BuildError.h"
#include "Credits.h"
#include "InputFile.h"
#include "JsonInput.h"
#include "TafsirSurahs.h"
#include "views/Functions.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

using nlohmann::json;

// The blank run that ends a heading must start at or before this character offset.
constexpr int kHeadingChars = 120;
// A heading may have at most this many blank-separated words.
constexpr int kHeadingWords = 16;

TafseerNote ParseNote(const QString& line, const QString& path, int lineNo) {
    json j;
    try {
        // Each non-blank line must be a whole JSON document; parse errors carry the 1-based line
        // number.
        j = json::parse(line.toStdString());
    } catch (const json::parse_error& e) {
        FailInput(path, lineNo, QString("not valid JSON: ") + e.what());
    }
    TafseerNote n;
    n.file = path;
    n.line = lineNo;
    n.surah = JsonInt(j, "surah", path, lineNo);
    n.from = JsonInt(j, "ayah_from", path, lineNo);
    n.to = JsonInt(j, "ayah_to", path, lineNo);
    n.text = JsonText(j, "text", path, lineNo).trimmed();
    if (n.text.isEmpty()) {
        FailInput(path, lineNo, "empty note");
    }
    // from equal to to is allowed and means a note on one ayah.
    if (n.to < n.from) {
        FailInput(path, lineNo, QString("ayah_to %1 before ayah_from %2").arg(n.to).arg(n.from));
    }
    return n;
}

std::vector<TafseerNote> ReadNoteLines(const QString& path) {
    const QStringList lines = ReadInputLines(path);
    std::vector<TafseerNote> notes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty()) {
            // Blank lines are skipped but still counted, so reported line numbers match the file.
            notes.push_back(ParseNote(lines[i], path, int(i) + 1));
        }
    }
    return notes;
}

}  // namespace

NoteParts SplitHeading(const QString& text) {
    static const QRegularExpression gap(" {2,}");
    const QRegularExpressionMatch m = gap.match(text);
    // capturedStart() > 0 means a note that starts with blanks gets no heading. Example: "Topic
    // Body text" gives heading "Topic" and body "Body text".
    if (m.hasMatch() && m.capturedStart() > 0 && m.capturedStart() <= kHeadingChars) {
        const QString heading = text.left(m.capturedStart()).trimmed();
        // An Urdu full stop or a period marks a sentence, which is not taken as a heading.
        const bool sentence = heading.contains(u'\u06D4') || heading.contains(u'.');
        if (!sentence && heading.split(u' ', Qt::SkipEmptyParts).size() <= kHeadingWords) {
            return {heading, text.mid(m.capturedEnd()).trimmed()};
        }
    }
    // Without a heading the body is the whole text, unchanged.
    return {QString(), text};
}

TafseerReport ApplyTafseer(Content& content, const QString& path) {
    // A directory is read as one file per surah, counted from content.surahs.
    const std::vector<TafseerNote> notes = QFileInfo(path).isDir()
                                               ? ReadTafsirFolder(path, int(content.surahs.size()))
                                               : ReadNoteLines(path);
    const AyahKeys keys(content);
    TafseerReport report;
    QSet<QString> seen;
    int lastSurah = 0, lastFrom = 0;
    for (const TafseerNote& n : notes) {
        const int first = keys.Index(n.surah, n.from);
        // Both ends of the range must exist, but only the first ayah receives the row.
        if (first < 0 || keys.Index(n.surah, n.to) < 0) {
            FailInput(n.file, n.line,
                      QString("no ayah %1:%2-%3").arg(n.surah).arg(n.from).arg(n.to));
        }
        // Order is by surah, then ayah_from; equal starts pass, so several notes may sit on one
        // ayah.
        if (n.surah < lastSurah || (n.surah == lastSurah && n.from < lastFrom)) {
            FailInput(n.file, n.line, "note out of commentary order");
        }
        // The position is updated before the repeat check, so a dropped repeat still sets the
        // point the next note is compared against.
        lastSurah = n.surah;
        lastFrom = n.from;
        // The full trimmed text is compared against every earlier note, not only the previous one.
        if (seen.contains(n.text)) {
            ++report.repeatsDropped;
            continue;
        }
        seen.insert(n.text);
        NoteParts parts = SplitHeading(n.text);
        // Quotes are counted and replaced in the heading only; the body keeps its quotes.
        report.quotesReplaced += int(parts.heading.count(u'\''));
        parts.heading.replace(u'\'', QChar(0x2019));
        TafseerRow row;
        // Dropped repeats take no number, so IDs have no gaps: notes A, A, B give IDs 1 and 2.
        row.TafseerID = int(content.tafseer.size()) + 1;
        AyahRow& ayah = content.ayahs[first];
        row.AyahID = ayah.AyahID;
        row.SurahID = ayah.SurahID;
        row.RefNo = ToUrduDigits(QString::number(row.TafseerID));
        row.Tafseer = parts.body;
        row.TFTopic = parts.heading;
        // The same Urdu-digit number links the ayah's translation text to this row.
        ayah.UT1 += " [" + row.RefNo + "]";
        report.headings += row.TFTopic.isEmpty() ? 0 : 1;
        content.tafseer.push_back(std::move(row));
    }
    report.notes = int(content.tafseer.size());
    // The count includes rows already in the table, so this fails only when the table is empty
    // afterwards.
    if (report.notes == 0) {
        FailInput(path, 0, "no notes");
    }
    SetSource(content, {"tafseer", "Urdu commentary",
                        "Urdu commentary from " + QFileInfo(path).fileName(), "not stated"});
    return report;
}
