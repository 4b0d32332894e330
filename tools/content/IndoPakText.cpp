/*
 * Cleans the Indo-Pak Arabic text and loads it into Ayah1 and Ayah1Simple. `ApplyIndoPak` reads
 * verses from tab-separated lines or edition JSON and cleans each with `CleanIndoPak`. It counts
 * the characters removed and writes into the ayah row that `AyahKeys` gives for the verse's surah
 * and ayah. After the loop it checks the keys and records the source.
 */
#include "IndoPakText.h"

#include "AyahKeys.h"
#include "AyahText.h"
#include "BuildError.h"
#include "Credits.h"
#include "InputFile.h"
#include "QuranEdition.h"

#include <QFileInfo>

namespace {

bool IsPrivateUse(QChar c) {
    return c.category() == QChar::Other_PrivateUse;
}

// Invisible format characters other than the zero-width space and the joiners (the
// format characters of the Arabic blocks, such as U+08E2, are signs that are drawn).
bool IsStrayFormat(QChar c) {
    const char16_t u = c.unicode();
    // U+0600 to U+08FF covers the Arabic blocks, whose format characters are kept.
    const bool arabic = u >= 0x0600 && u <= 0x08FF;
    return c.category() == QChar::Other_Format && !arabic && u != 0x200B && u != 0x200C &&
           u != 0x200D;
}

bool IsPauseSign(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0614 || u == 0x0615 || (u >= 0x06D6 && u <= 0x06DC);
}

// "surah<TAB>ayah<TAB>text" lines, an optional header line starting with "surah".
std::vector<EditionVerse> ReadTextLines(const QString& path) {
    const QStringList lines = ReadInputLines(path);
    std::vector<EditionVerse> verses;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNo = int(n) + 1;
        const QStringList f = lines[n].split(u'\t');
        // A header is recognised only on the first line, and only when its first field is exactly
        // "surah".
        if (n == 0 && f[0] == "surah") {
            continue;
        }
        bool okSurah = false, okAyah = false;
        const int surah = f[0].toInt(&okSurah);
        // `split` always yields at least one field, so f[0] exists. f[1] is parsed only with three
        // fields; otherwise okAyah stays false and the check fails, including for a text
        // containing a tab.
        const int ayah = f.size() == 3 ? f[1].toInt(&okAyah) : 0;
        if (f.size() != 3 || !okSurah || !okAyah) {
            FailInput(path, lineNo, "expected surah<TAB>ayah<TAB>text");
        }
        // The 1-based file line is kept as the verse's entry for error messages.
        verses.push_back({surah, ayah, f[2], lineNo});
    }
    return verses;
}

}  // namespace

QString CleanIndoPak(const QString& text) {
    // Two passes: the first drops characters, and the second handles zero-width spaces and blanks.
    // Blanks around a dropped character therefore still end up adjacent and collapse.
    QString kept;
    for (QChar c : text) {
        if (!IsPrivateUse(c) && !IsStrayFormat(c)) {
            kept += c;
        }
    }
    QString out;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c == QChar(0x200B)) {
            qsizetype next = i + 1;
            while (next < kept.size() && kept[next] == u' ') {
                ++next;
            }
            if (next == kept.size() || !IsPauseSign(kept[next])) {
                continue;
            }
        }
        // Only U+0020 is collapsed: a space at the start or after another space is skipped.
        // `trimmed` later removes a trailing one.
        if (c == u' ' && (out.isEmpty() || out.back() == u' ')) {
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

int ApplyIndoPak(Content& content, const QString& path, std::map<char16_t, int>* removed) {
    // ".json.xz" also counts as JSON. Both readers can read .xz files.
    const bool json = path.endsWith(".json") || path.endsWith(".json.xz");
    const std::vector<EditionVerse> verses = json ? ReadQuranEdition(path) : ReadTextLines(path);
    AyahKeys keys(content);
    int count = 0;
    for (const EditionVerse& v : verses) {
        // JSON entries have no line number, so the entry number goes into the message instead.
        const int line = json ? 0 : v.entry;
        const QString text = CleanIndoPak(v.text);
        // Checked after cleaning, so a verse made only of removed characters fails.
        if (text.isEmpty()) {
            FailInput(path, line,
                      json ? QString("empty text (entry %1)").arg(v.entry) : QString("empty text"));
        }
        // Uses the same tests as the first cleaning pass, so the count matches what that pass
        // drops. Zero-width spaces and blanks dropped in the second pass are not counted.
        for (QChar c : v.text) {
            if (IsPrivateUse(c) || IsStrayFormat(c)) {
                ++count;
                if (removed) {
                    ++(*removed)[c.unicode()];
                }
            }
        }
        AyahRow& row = content.ayahs[keys.Take(v.surah, v.ayah, path, line)];
        row.Ayah1 = NumberedAyah(text, v.ayah, DigitSet::ExtendedArabicIndic);
        row.Ayah1Simple = SimpleAyah(text);
    }
    keys.RequireAll(path);
    SetSource(content, {"indopak", "Indo-Pak text",
                        "Indo-Pak text from " + QFileInfo(path).fileName(), "not stated"});
    return count;
}
