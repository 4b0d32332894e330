/*
 * Reads the written database and checks it against quran-meta and its own rules. It covers table
 * sizes, key order, the ayah walk with its ruku and para numbering, surah and para rows, notes,
 * markers, the topic tree and references, the about rows and quoted headings. Every check adds to
 * one Problems collector, and one BuildError reports them all at the end with at most 20 listed.
 */
#include "ContentCheck.h"

#include "AyahText.h"
#include "BuildError.h"

#include <QList>
#include <QStringList>
#include <set>

namespace {

class Problems {
  public:
    void Add(const QString& problem) {
        // Only the first kShown problems are kept, but all are counted: 25 problems give 20 lines
        // and "... and 5 more".
        if (list_.size() < kShown) {
            list_ << problem;
        }
        ++count_;
    }
    void Check(bool ok, const QString& problem) {
        if (!ok) {
            Add(problem);
        }
    }
    void ThrowIfAny() const {
        if (count_ > 0) {
            QString text = QString("the written content fails %1 check(s):\n  ").arg(count_) +
                           list_.join("\n  ");
            if (count_ > kShown) {
                text += QString("\n  ... and %1 more").arg(count_ - kShown);
            }
            throw BuildError(text);
        }
    }

  private:
    static constexpr int kShown = 20;
    QStringList list_;
    int count_ = 0;
};

void CheckCounts(const SqliteFile& file, Problems& p) {
    const struct {
        const char* table;
        int rows;
    } expected[] = {{"t_ayah", 6236}, {"t_surah", 114}, {"t_paras", 30}, {"t_about", 3}};
    for (const auto& e : expected) {
        const int n = QueryInt(file, QString("SELECT COUNT(*) FROM %1").arg(e.table).toUtf8());
        p.Check(n == e.rows, QString("%1 has %2 rows, not %3").arg(e.table).arg(n).arg(e.rows));
    }
}

// Statements without ORDER BY must give the rows in ascending key order 1, 2, 3, ...
void CheckKeyOrder(const SqliteFile& file, Problems& p) {
    for (const char* sql : {"SELECT AboutID FROM t_about", "SELECT ParaID FROM t_paras",
                            "SELECT SurahID FROM t_surah", "SELECT AyahID FROM t_ayah",
                            "SELECT TafseerID FROM t_tafseer", "SELECT HadithID FROM t_hadith"}) {
        Statement s(file, sql);
        // The scan stops at the first wrong key, so a shifted table yields one problem instead of
        // thousands.
        for (int expected = 1; s.Next(); ++expected) {
            if (s.Int(0) != expected) {
                p.Add(QString("%1: row %2 has key %3").arg(sql).arg(expected).arg(s.Int(0)));
                break;
            }
        }
    }
}

void CheckAyahText(const Statement& s, int surah, int ayahNo, Problems& p) {
    const QString at = QString("ayah %1:%2").arg(surah).arg(ayahNo);
    p.Check(EndsWithNumber(s.Text(3), ayahNo, DigitSet::ArabicIndic),
            at + ": Ayah does not end with its Arabic-Indic number");
    p.Check(EndsWithNumber(s.Text(4), ayahNo, DigitSet::ExtendedArabicIndic),
            at + ": Ayah1 does not end with its Extended Arabic-Indic number");
    const QString simple = s.Text(5);
    // The simple text fails when it is empty, carries the number sign U+FD3F, or keeps any mark
    // that SimpleAyah removes.
    bool clean = !simple.isEmpty() && !simple.contains(QChar(0xFD3F));
    for (const char32_t c : simple.toUcs4()) {
        clean = clean && !IsRemovedMark(c);
    }
    p.Check(clean, at + ": Ayah1Simple is empty, numbered or carries marks");
    p.Check(!s.Text(6).isEmpty() && !s.Text(7).isEmpty(), at + ": no Urdu translation");
}

// Walks t_ayah in stored order and checks the surah, ruku and para boundaries of `meta`
// and the numbering derived from them.
void CheckAyahs(const SqliteFile& file, const QuranMeta& meta, Problems& p) {
    const std::set<int> rukuStarts(meta.rukuStarts.begin(), meta.rukuStarts.end());
    const std::set<int> paraStarts(meta.juzStarts.begin(), meta.juzStarts.end());
    Statement s(file,
                "SELECT AyahID, SurahID, AyahNo, Ayah, Ayah1, Ayah1Simple, UT, UT1, RakuID, "
                "PRakuID, ParaID, ParaRaku FROM t_ayah");
    size_t surahIndex = 0;
    int ayahNo = 0, raku = 0, para = 0, paraRaku = 0, pRaku = 0, lastParaRaku = 0;
    for (int id = 1; s.Next(); ++id) {
        // The walk moves on to the next surah once the current one has reached its meta ayah
        // count. If surah 1 has 7 ayahs, row 8 becomes 2:1. Rows beyond the meta total give surah
        // 115 and stop at the mismatch test.
        if (surahIndex < meta.surahs.size() && ayahNo == meta.surahs[surahIndex].ayahCount) {
            ++surahIndex;
            ayahNo = 0;
            raku = 0;
        }
        ++ayahNo;
        const int surah = int(surahIndex) + 1;
        const QString at = QString("ayah %1:%2").arg(surah).arg(ayahNo);
        if (s.Int(0) != id || s.Int(1) != surah || s.Int(2) != ayahNo) {
            p.Add(QString("row %1 is ayah %2:%3, expected %4")
                      .arg(s.Int(0))
                      .arg(s.Int(1))
                      .arg(s.Int(2))
                      .arg(at));
            // The walk ends at the first misplaced row, because every number derived after it
            // would be off.
            return;
        }
        CheckAyahText(s, surah, ayahNo, p);
        // Ruku and para starts are AyahIDs. When a ruku begins on the ayah that also begins a
        // para, it belongs to that new para, hence para + 1 before para is increased below. pRaku
        // restarts at 1 whenever the owning para changes, so a ruku at the start of juz 2 gets
        // ParaRaku 2, PRakuID 1.
        if (rukuStarts.count(id)) {
            ++raku;
            paraRaku = para + (paraStarts.count(id) ? 1 : 0);
            pRaku = paraRaku == lastParaRaku ? pRaku + 1 : 1;
            lastParaRaku = paraRaku;
        }
        if (paraStarts.count(id)) {
            ++para;
        }
        // Because raku must be above 0, the first ayah of every surah has to start a ruku.
        p.Check(raku > 0 && s.Int(8) == raku,
                at + QString(": RakuID %1, expected %2").arg(s.Int(8)).arg(raku));
        p.Check(s.Int(10) == para,
                at + QString(": ParaID %1, expected %2").arg(s.Int(10)).arg(para));
        p.Check(s.Int(11) == paraRaku,
                at + QString(": ParaRaku %1, expected %2").arg(s.Int(11)).arg(paraRaku));
        p.Check(s.Int(9) == pRaku,
                at + QString(": PRakuID %1, expected %2").arg(s.Int(9)).arg(pRaku));
    }
}

void CheckSurahs(const SqliteFile& file, const QuranMeta& meta, Problems& p) {
    Statement s(file,
                "SELECT s.SurahID, s.Ayah, s.Raku, s.Nazool, s.SurahNameU, s.SurahNameE, "
                "(SELECT COUNT(*) FROM t_ayah a WHERE a.SurahID = s.SurahID), "
                "(SELECT MAX(RakuID) FROM t_ayah a WHERE a.SurahID = s.SurahID) FROM t_surah s");
    while (s.Next()) {
        const int id = s.Int(0);
        const QString at = QString("surah %1").arg(id);
        if (id < 1 || id > int(meta.surahs.size())) {
            p.Add(at + ": no such surah");
            continue;
        }
        const MetaSurah& m = meta.surahs[id - 1];
        // Each count must agree both with quran-meta and with the surah's own rows in t_ayah.
        p.Check(s.Int(1) == m.ayahCount && s.Int(1) == s.Int(6), at + ": wrong ayah count");
        p.Check(s.Int(2) == m.rukuCount && s.Int(2) == s.Int(7),
                at + QString(": Raku %1, quran-meta %2").arg(s.Int(2)).arg(m.rukuCount));
        p.Check(s.Text(3) == (m.makkan ? "Makkah" : "Madinah"),
                at + ": Nazool \"" + s.Text(3) + "\"");
        p.Check(!s.Text(4).isEmpty() && !s.Text(5).isEmpty(), at + ": a name is empty");
    }
}

void CheckParas(const SqliteFile& file, const QuranMeta& meta, Problems& p) {
    Statement s(
        file,
        "SELECT p.ParaID, p.ParaName, p.SurahNo, p.AyahNo, p.Raku, "
        "(SELECT AyahID FROM t_ayah a WHERE a.SurahID = p.SurahNo AND a.AyahNo = p.AyahNo), "
        "(SELECT COUNT(DISTINCT SurahID * 1000 + RakuID) FROM t_ayah a "
        "WHERE a.ParaRaku = p.ParaID) FROM t_paras p");
    int rukus = 0;
    while (s.Next()) {
        const int id = s.Int(0);
        const QString at = QString("para %1").arg(id);
        p.Check(!s.Text(1).isEmpty(), at + ": no name");
        // Column 5 is the AyahID of the para's first ayah, compared with the juz start. The range
        // test runs first and guards the index.
        p.Check(id >= 1 && id <= int(meta.juzStarts.size()) && s.Int(5) == meta.juzStarts[id - 1],
                at + ": does not begin where quran-meta begins it");
        p.Check(s.Int(4) == s.Int(6), at + ": Raku differs from its rukus in t_ayah");
        // The para Raku values summed over all paras must equal the number of ruku starts.
        rukus += s.Int(4);
    }
    p.Check(
        rukus == int(meta.rukuStarts.size()),
        QString("the paras count %1 rukus, quran-meta %2").arg(rukus).arg(meta.rukuStarts.size()));
}

// Every note on an existing ayah of its surah, its reference in that ayah's UT1.
void CheckTafseer(const SqliteFile& file, Problems& p) {
    // The LEFT JOIN yields a null AyahID when no ayah with that ID lies in the note's surah. A
    // RefNo of "3" must appear as "[3]" in UT1.
    Statement s(file,
                "SELECT t.TafseerID, t.RefNo, a.AyahID, a.UT1 FROM t_tafseer t LEFT JOIN t_ayah a "
                "ON a.AyahID = t.AyahID AND a.SurahID = t.SurahID");
    while (s.Next()) {
        const QString at = QString("note %1").arg(s.Int(0));
        if (s.IsNull(2)) {
            p.Add(at + ": no such ayah in its surah");
        } else {
            p.Check(!s.Text(1).isEmpty() && s.Text(3).contains("[" + s.Text(1) + "]"),
                    at + ": its reference is not in UT1 of its ayah");
        }
    }
}

// Within a surah that has markers, each ayah starts after the one before.
void CheckMarkers(const SqliteFile& file, Problems& p) {
    // Each ayah is joined with the previous AyahID in the same surah. Surahs whose markers are all
    // 0 are skipped. Once any marker is set, a first ayah at 0 requires the next ayah to be above
    // 0.
    for (const char* column : {"SMarker", "UMarker"}) {
        const QString sql =
            QString(
                "SELECT a.SurahID, a.AyahNo FROM t_ayah a JOIN t_ayah b ON b.AyahID = "
                "a.AyahID - 1 AND b.SurahID = a.SurahID WHERE a.%1 <= b.%1 AND "
                "(SELECT MAX(%1) FROM t_ayah c WHERE c.SurahID = a.SurahID) > 0")
                .arg(column);
        Statement s(file, sql.toUtf8());
        while (s.Next()) {
            p.Add(QString("ayah %1:%2: %3 does not increase")
                      .arg(s.Int(0))
                      .arg(s.Int(1))
                      .arg(column));
        }
    }
}

// HLevel 0, 3, 6 or 9, the tree opening with a first-level topic and going down one level
// at a time; every reference on an existing topic and ayah.
void CheckTopics(const SqliteFile& file, Problems& p) {
    Statement s(file, "SELECT TopicID, HLevel, Topic FROM t_topic");
    // Starting at -3 allows only level 0 for the first topic, since 0 <= -3 + 3.
    int previous = -3;
    while (s.Next()) {
        const int level = s.Int(1);
        const QString at = QString("t_topic %1").arg(s.Int(0));
        p.Check(level >= 0 && level <= 9 && level % 3 == 0, at + QString(": HLevel %1").arg(level));
        // The tree may climb back up any number of levels but may only go down one step of 3.
        p.Check(level <= previous + 3, at + ": deeper than one level below the topic before");
        p.Check(!s.Text(2).isEmpty(), at + ": empty topic");
        previous = level;
    }
    for (const char* table : {"t_topicsa", "t_utopicsa"}) {
        const QString topics = QString(table) == "t_topicsa" ? "t_topic" : "t_utopic";
        // t_topicsa is checked against t_topic and t_utopicsa against t_utopic. A reference counts
        // once when its ayah or its topic is missing.
        const QString sql = QString(
                                "SELECT COUNT(*) FROM %1 r WHERE NOT EXISTS (SELECT 1 FROM "
                                "t_ayah a WHERE a.SurahID = r.SurahID AND a.AyahNo = r.AyahNo) "
                                "OR NOT EXISTS (SELECT 1 FROM %2 t WHERE t.TopicID = r.TopicID)")
                                .arg(table, topics);
        const int dangling = QueryInt(file, sql.toUtf8());
        p.Check(dangling == 0,
                QString("%1: %2 references to no ayah or no topic").arg(table).arg(dangling));
    }
    p.Check(QueryInt(file, "SELECT COUNT(*) FROM t_utopic WHERE Topic IS NULL OR Topic = ''") == 0,
            "t_utopic: empty topic");
}

void CheckAbout(const SqliteFile& file, Problems& p) {
    const int ids = QueryInt(file, "SELECT COUNT(*) FROM t_about WHERE AboutID BETWEEN 1 AND 3");
    p.Check(ids == 3, "t_about does not hold AboutID 1, 2 and 3");
}

// Texts that the reader joins between single quotes into a statement.
void CheckQuotedTexts(const SqliteFile& file, Problems& p) {
    // In SQL, '' inside a literal is one quote, so the pattern matches any heading that contains a
    // single quote.
    const int quoted = QueryInt(file, "SELECT COUNT(*) FROM t_tafseer WHERE TFTopic LIKE '%''%'");
    p.Check(quoted == 0, QString("%1 commentary heading(s) hold a single quote").arg(quoted));
}

}  // namespace

void CheckContent(const SqliteFile& file, const QuranMeta& meta) {
    // All checks run even after earlier ones fail; the early return in CheckAyahs ends only its
    // own walk.
    Problems p;
    CheckCounts(file, p);
    CheckKeyOrder(file, p);
    CheckAyahs(file, meta, p);
    CheckSurahs(file, meta, p);
    CheckParas(file, meta, p);
    CheckTafseer(file, p);
    CheckMarkers(file, p);
    CheckTopics(file, p);
    CheckAbout(file, p);
    CheckQuotedTexts(file, p);
    p.ThrowIfAny();
}
