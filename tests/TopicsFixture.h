#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "MainWindowFixture.h"

// A main window over a copy of the built content with the commentary, topic and hadith
// rows of the cases below added.
//
// Commentary of surah 1 (TFTopic by TafseerID): H-A on ayahs 1 and 2, H-B on ayah 3, a
// note without heading on ayah 4, H-A again on ayah 5 with references ten and nine, and
// a heading with a quote on ayah 6.
// Urdu topics: two with alef, one with beh, alef again, the last without references.
// English topics: four levels under A, a level-3 topic starting with B under A, an
// HLevel of 5, and a first-level topic opening B.
// Hadith 1 with an explanation and a long English text, hadith 2 without.
class TopicsFixture : public MainWindowFixture {
  protected:
    static constexpr const char16_t* kAlef = u"\u0627";
    static constexpr const char16_t* kBeh = u"\u0628";

    void SetUp() override {
        MainWindowFixture::SetUp();
        database.Close();
        path = settingsDir.filePath(QStringLiteral("content.db"));
        ASSERT_TRUE(QFile::copy(TestContentPath(), path));
        Execute(kRows);
    }

    void Execute(const QString& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
    }

    TfMain& OpenFixture() {
        window.reset();
        database.Close();
        database.OpenFile(path);
        window = std::make_unique<TfMain>(database);
        return *window;
    }

    // Texts of a node's children.
    static QStringList Children(const QTreeWidgetItem* node) {
        QStringList texts;
        for (int i = 0; i < node->childCount(); ++i) {
            texts << node->child(i)->text(0);
        }
        return texts;
    }

    QString path;

    static inline const QString kRows = QString::fromUtf16(
        u"DELETE FROM t_tafseer; DELETE FROM t_topic; DELETE FROM t_utopic;"
        u"DELETE FROM t_topicsa; DELETE FROM t_utopicsa; DELETE FROM t_hadith;"
        u"INSERT INTO t_tafseer VALUES (1, 1, 1, '\u06F1', 'note one', 'H-A');"
        u"INSERT INTO t_tafseer VALUES (2, 2, 1, '\u06F2', 'note two', 'H-A');"
        u"INSERT INTO t_tafseer VALUES (3, 3, 1, '\u06F3', 'note three', 'H-B');"
        u"INSERT INTO t_tafseer VALUES (4, 4, 1, '\u06F4', 'note four', NULL);"
        u"INSERT INTO t_tafseer VALUES (5, 5, 1, '\u06F1\u06F0', 'note ten', 'H-A');"
        u"INSERT INTO t_tafseer VALUES (6, 5, 1, '\u06F9', 'note nine', 'H-A');"
        u"INSERT INTO t_tafseer VALUES (7, 6, 1, '\u06F5', 'note five', 'Adam''s sons');"
        u"INSERT INTO t_tafseer VALUES (8, 8, 2, '\u06F6', 'note six', 'H-C');"
        u"INSERT INTO t_utopic VALUES (1, '\u0627\u0644\u0641 one');"
        u"INSERT INTO t_utopic VALUES (3, '\u0627\u0628 two');"
        u"INSERT INTO t_utopic VALUES (4, '\u0628\u06A9 three');"
        u"INSERT INTO t_utopic VALUES (7, '\u0627\u0646 four');"
        u"INSERT INTO t_utopicsa (TopicID, SurahID, AyahNo) VALUES (1, 2, 1), (1, 1, 2), (3, 1, 1);"
        u"INSERT INTO t_topic VALUES (1, 'Abraham', 0, 0);"
        u"INSERT INTO t_topic VALUES (2, 'Abraham, sons', 3, 1);"
        u"INSERT INTO t_topic VALUES (3, 'Isaac', 6, 2);"
        u"INSERT INTO t_topic VALUES (4, 'birth of Isaac', 9, 3);"
        u"INSERT INTO t_topic VALUES (5, 'Odd level', 5, 0);"
        u"INSERT INTO t_topic VALUES (6, 'Angels', 0, 0);"
        u"INSERT INTO t_topic VALUES (7, 'Babel', 3, 6);"
        u"INSERT INTO t_topic VALUES (8, 'Bees', 0, 0);"
        u"INSERT INTO t_topicsa (TopicID, SurahID, AyahNo) VALUES (1, 2, 2), (1, 1, 5);"
        u"INSERT INTO t_hadith VALUES (1, 'Book U', 'Topic U', 'Chapter one', 11, 'Urdu text',"
        u" 'Brief text', 'The first hadith in English, long enough' || char(10) || 'to be cut at "
        u"seventy"
        u" characters in the index', 'arabic', 'Book E', 'Topic E');"
        u"INSERT INTO t_hadith VALUES (2, 'Book U2', 'Topic U2', 'Chapter two', 12, 'Urdu two',"
        u" '', 'Second', 'arabic', 'Book E2', 'Topic E2');"
        u"UPDATE t_surah SET SurahIntro = 'Opening: the summary' || char(10) || 'second line'"
        u" WHERE SurahID = 1;"
        u"UPDATE t_about SET About = 'Intro heading: text' || char(10) || 'plain' WHERE AboutID = "
        u"1;"
        u"UPDATE t_about SET About = '' WHERE AboutID = 3;"
        u"INSERT OR REPLACE INTO t_source (Slot, Caption) VALUES ('about2', 'Test Biographer');");
};
