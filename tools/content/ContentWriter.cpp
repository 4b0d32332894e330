/*
 * Creates the schema in a SQLite file and writes every table of a `Content` into it.
 * `WriteContent` runs the schema script, opens a transaction, calls one writer per table in a
 * fixed order and then commits. Each writer prepares one INSERT statement for its table, then
 * binds and steps it once per row. Parameters are bound by 1-based position, and rows go in the
 * order their vectors hold them.
 */
#include "ContentWriter.h"

#include "SchemaText.h"

namespace {

void WriteSurahs(SqliteFile& file, const std::vector<SurahRow>& rows) {
    // VALUES has no column list, so the bind order must follow the column order of t_surah in the
    // schema. A column added there would make the value count differ, and the insert would fail.
    Statement s(file, "INSERT INTO t_surah VALUES (?,?,?,?,?,?,?)");
    for (const SurahRow& r : rows) {
        s.Bind(1, r.SurahID).Bind(2, r.Ayah).Bind(3, r.Raku).Bind(4, r.Nazool);
        s.Bind(5, r.SurahNameU).Bind(6, r.SurahIntro).Bind(7, r.SurahNameE).Step();
    }
}

void WriteParas(SqliteFile& file, const std::vector<ParaRow>& rows) {
    Statement s(file, "INSERT INTO t_paras VALUES (?,?,?,?,?)");
    for (const ParaRow& r : rows) {
        s.Bind(1, r.ParaID).Bind(2, r.ParaName).Bind(3, r.SurahNo).Bind(4, r.AyahNo);
        s.Bind(5, r.Raku).Step();
    }
}

void WriteAyahs(SqliteFile& file, const std::vector<AyahRow>& rows) {
    // t_ayah names its sixteen columns, so the bind numbers follow this list and not the table
    // order. Any further schema column takes its default.
    Statement s(file,
                "INSERT INTO t_ayah (AyahID, SurahID, AyahNo, Ayah, Ayah1, Ayah1Simple, UT, UT1, "
                "ET, ET1, SMarker, UMarker, RakuID, PRakuID, ParaID, ParaRaku) "
                "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (const AyahRow& r : rows) {
        s.Bind(1, r.AyahID).Bind(2, r.SurahID).Bind(3, r.AyahNo).Bind(4, r.Ayah);
        s.Bind(5, r.Ayah1).Bind(6, r.Ayah1Simple).Bind(7, r.UT).Bind(8, r.UT1);
        s.Bind(9, r.ET).Bind(10, r.ET1).Bind(11, r.SMarker).Bind(12, r.UMarker);
        s.Bind(13, r.RakuID).Bind(14, r.PRakuID).Bind(15, r.ParaID).Bind(16, r.ParaRaku);
        s.Step();
    }
}

void WriteTafseer(SqliteFile& file, const std::vector<TafseerRow>& rows) {
    Statement s(file, "INSERT INTO t_tafseer VALUES (?,?,?,?,?,?)");
    for (const TafseerRow& r : rows) {
        s.Bind(1, r.TafseerID).Bind(2, r.AyahID).Bind(3, r.SurahID).Bind(4, r.RefNo);
        s.Bind(5, r.Tafseer);
        // An empty heading is stored as SQL NULL rather than as an empty text. Every other column
        // in this file is bound as it stands.
        if (r.TFTopic.isEmpty()) {
            s.BindNull(6);
        } else {
            s.Bind(6, r.TFTopic);
        }
        s.Step();
    }
}

void WriteHadith(SqliteFile& file, const std::vector<HadithRow>& rows) {
    Statement s(file, "INSERT INTO t_hadith VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    for (const HadithRow& r : rows) {
        s.Bind(1, r.HadithID).Bind(2, r.Book).Bind(3, r.Topic).Bind(4, r.Chapter);
        s.Bind(5, r.HadithNo).Bind(6, r.Urdu).Bind(7, r.UrduBrief).Bind(8, r.English);
        s.Bind(9, r.Arabic).Bind(10, r.BookE).Bind(11, r.TopicE).Step();
    }
}

// Fills four tables from four vectors, each with its own statement. The two reference tables name
// three columns, so any other column of theirs takes its default.
void WriteTopics(SqliteFile& file, const Content& content) {
    Statement topic(file, "INSERT INTO t_topic VALUES (?,?,?,?)");
    for (const TopicRow& r : content.topics) {
        topic.Bind(1, r.TopicID).Bind(2, r.Topic).Bind(3, r.HLevel).Bind(4, r.PID).Step();
    }
    Statement utopic(file, "INSERT INTO t_utopic VALUES (?,?)");
    for (const UTopicRow& r : content.utopics) {
        utopic.Bind(1, r.TopicID).Bind(2, r.Topic).Step();
    }
    Statement ref(file, "INSERT INTO t_topicsa (TopicID, SurahID, AyahNo) VALUES (?,?,?)");
    for (const TopicRef& r : content.topicRefs) {
        ref.Bind(1, r.TopicID).Bind(2, r.SurahID).Bind(3, r.AyahNo).Step();
    }
    Statement uref(file, "INSERT INTO t_utopicsa (TopicID, SurahID, AyahNo) VALUES (?,?,?)");
    for (const TopicRef& r : content.utopicRefs) {
        uref.Bind(1, r.TopicID).Bind(2, r.SurahID).Bind(3, r.AyahNo).Step();
    }
}

void WriteAbout(SqliteFile& file, const QString (&about)[3]) {
    Statement s(file, "INSERT INTO t_about VALUES (?,?)");
    // The three texts get keys 1 to 3, so about[0] becomes row 1.
    for (int i = 0; i < 3; ++i) {
        s.Bind(1, i + 1).Bind(2, about[i]).Step();
    }
}

void WriteSources(SqliteFile& file, const std::vector<SourceRow>& rows) {
    Statement s(file, "INSERT INTO t_source VALUES (?,?,?,?)");
    for (const SourceRow& r : rows) {
        s.Bind(1, r.Slot).Bind(2, r.Caption).Bind(3, r.Credit).Bind(4, r.Licence).Step();
    }
}

}  // namespace

void WriteContent(SqliteFile& file, const Content& content) {
    // The schema script runs before BEGIN. All row inserts then share one transaction. If anything
    // between BEGIN and COMMIT throws, COMMIT is never run.
    file.Exec(kSchemaSql);
    file.Exec("BEGIN");
    WriteSurahs(file, content.surahs);
    WriteParas(file, content.paras);
    WriteAyahs(file, content.ayahs);
    WriteTafseer(file, content.tafseer);
    WriteHadith(file, content.hadith);
    WriteTopics(file, content);
    WriteAbout(file, content.about);
    WriteSources(file, content.sources);
    file.Exec("COMMIT");
}
