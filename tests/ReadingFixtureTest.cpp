/*
 * Tests the main window's reading views over a small content that is built from SQL in a temporary
 * folder and read through a ContentQuery. The checks cover headings shared by notes, the blue
 * reference runs, the Indo-Pak face inside braced quotations, commentary left empty, highlighting
 * when an ayah's Arabic lacks its number, and the captions of the translation chooser. Each test
 * reopens the window over the content before changing the surah position.
 */
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "ReadingPageFixture.h"
#include "SqlFixture.h"
#include "TextFormats.h"

// The views over a small content of four ayahs of surah 2 with commentary notes; the
// Arabic of ayah 2 lacks its number.
namespace {

// Notes attach to ayahs through AyahID: 8 to 11 are ayahs 1 to 4, and ayah 2 has none. Notes 1 and
// 2 share a topic and note 3 has a NULL one. Note 4 holds two closed quotations, and note 6 opens
// one that never closes. UT and ET1 are empty for every ayah.
const char* const kContent = R"sql(
INSERT INTO t_surah (SurahID, Ayah, Raku, Nazool, SurahNameU, SurahIntro, SurahNameE)
    VALUES (2, 4, 1, 'Madinah', 'b', '', 'Al-Baqarah (The Cow)');
INSERT INTO t_ayah (AyahID, SurahID, AyahNo, Ayah, Ayah1, UT1, UT, ET, ET1) VALUES
    (8, 2, 1, 'a1 ﴿١﴾', 'i1 ﴿۱﴾', 'u1', '', 'e1', ''),
    (9, 2, 2, 'a2', 'i2', 'u2', '', 'e2', ''),
    (10, 2, 3, 'a3 ﴿٣﴾', 'i3 ﴿۳﴾', 'u3', '', 'e3', ''),
    (11, 2, 4, 'a4 ﴿٤﴾', 'i4 ﴿۴﴾', 'u4', '', 'e4', '');
INSERT INTO t_tafseer (TafseerID, AyahID, SurahID, RefNo, Tafseer, TFTopic) VALUES
    (1, 8, 2, '1', 'first note', 'Heading'),
    (2, 8, 2, '2', 'second note', 'Heading'),
    (3, 8, 2, '3', 'third note', NULL),
    (4, 10, 2, '4', 'says {qa} and {qb} end', ''),
    (5, 10, 2, '5', 'no brace here', 'Other'),
    (6, 11, 2, '6', 'open {quote without end', NULL);
)sql";

// Paragraphs of the rich text are joined by CR LF.
QStringList Paragraphs(const RichEdit* rich) {
    return rich->Text().split(QStringLiteral("\r\n"));
}

}  // namespace

class ReadingFixtureTest : public ReadingPageFixture {
  protected:
    // The window over the built content, its one query turned to `content`.
    TfMain& OpenOver(const QString& content) {
        // The database has to be built and opened before the window opens, and the window's query
        // is then replaced with one over it.
        fixture.OpenFile(BuildSqlFixture(dir, content));
        TfMain& main = Open();
        main.ABSQuery1 = std::make_unique<ContentQuery>(fixture);
        main.richTafseer->resize(800, 300);  // wide enough for a heading on one line
        return main;
    }

    // Surah 2 whole, at `ayah`.
    static void ShowAt(TfMain& main, int ayah) {
        main.iSurah = 2;
        main.iAyah = ayah;
        // 0 selects the whole surah rather than a page.
        main.iPagedView = 0;
        main.ShowArabicText();
        main.ShowTranslation();
        // Run last, so the highlight is applied to the Arabic and translation just shown.
        main.HighlightArabicAyah();
    }

    QTemporaryDir dir;
    ContentDatabase fixture;
};

TEST_F(ReadingFixtureTest, NotesSharingAHeadingShowItOnce) {
    TfMain& main = OpenOver(QString::fromUtf8(kContent));
    ShowAt(main, 1);
    // Note 2 shares its topic with note 1, so its heading is not repeated. Note 3 has no topic, so
    // it gets only its number.
    EXPECT_EQ(Paragraphs(main.richTafseer),
              QStringList({"[1]Heading:", "first note", "[2]second note", "[3]third note"}));
    EXPECT_EQ(BlueRuns(*main.richTafseer), "[1]Heading:|[2]|[3]");
    for (int p : {0, 12, 40}) {
        EXPECT_EQ(Face(*main.richTafseer, p), "Darvel Nastaleeq") << p;
        // 14 * 14 / 20 = 9.8 points, the same at the heading, a note and a later note.
        EXPECT_DOUBLE_EQ(FormatAt(*main.richTafseer, p).fontPointSize(), 14 * 14 / 20.0) << p;
    }
    EXPECT_EQ(main.richTafseer->Direction(), Qt::RightToLeft);
    EXPECT_EQ(main.richTafseer->SelLength(), 0);
}

TEST_F(ReadingFixtureTest, QuotationsTakeTheIndoPakFaceUpToTheirClosingBrace) {
    TfMain& main = OpenOver(QString::fromUtf8(kContent));
    ShowAt(main, 3);
    EXPECT_EQ(Paragraphs(main.richTafseer),
              QStringList({"[4]says {qa} and {qb} end", "[5]Other:", "no brace here"}));
    EXPECT_EQ(BlueRuns(*main.richTafseer), "[4]|[5]Other:");
    const QString text = main.richTafseer->document()->toPlainText();
    QString faces;  // q = the Indo-Pak face, n = the Nastaliq face, per character
    for (int p = 0; p < text.size(); ++p) {
        if (!IsBreak(*main.richTafseer, p)) {
            faces += Face(*main.richTafseer, p) == "qalamrez" ? 'q' : 'n';
        }
    }
    // Eight n for "[4]says ", then q for "{qa", and n again from the closing brace on: 8 + 3 + 6 +
    // 3 + 5 = 25 characters.
    EXPECT_EQ(faces.left(25), "nnnnnnnnqqqnnnnnnqqqnnnnn");  // "[4]says {qa} and {qb} end"
    // "[5]Other:" (9) and "no brace here" (13) give 22 characters, none quoted.
    EXPECT_EQ(faces.mid(25), QString(22, 'n'));

    ShowAt(main, 4);  // a quotation without its closing brace runs to the end
    EXPECT_EQ(Paragraphs(main.richTafseer), QStringList({"[6]open {quote without end"}));
    // Position 7 is the space before the brace. From the brace at 8 up to the last character at
    // 25, the Indo-Pak face holds.
    EXPECT_EQ(Face(*main.richTafseer, 7), "Darvel Nastaleeq");
    for (int p : {8, 9, 25}) {
        EXPECT_EQ(Face(*main.richTafseer, p), "qalamrez") << p;
    }
}

TEST_F(ReadingFixtureTest, AnAyahWithoutNotesOrAnotherTranslationLeavesTheCommentaryEmpty) {
    TfMain& main = OpenOver(QString::fromUtf8(kContent));
    ShowAt(main, 1);
    ASSERT_GT(main.richTafseer->CharCount(), 0);
    ShowAt(main, 2);
    // Ayah 2 has no notes and its other translation column is empty, so nothing is shown.
    EXPECT_EQ(main.richTafseer->CharCount(), 0);
    ShowAt(main, 1);
    // Item 2 is the English translation, whose ET1 column is empty for every ayah. The commentary
    // stays empty, while the main translation still ends with ayah 4.
    main.cbTrans->setCurrentIndex(2);
    main.cbTransSelect();
    EXPECT_EQ(main.richTafseer->CharCount(), 0);
    EXPECT_TRUE(main.richTrans->Text().endsWith(" e4(4)"));
    main.cbTrans->setCurrentIndex(0);
    main.cbTransSelect();
    // Going back to item 0 brings back the four paragraphs of ayah 1's notes.
    EXPECT_EQ(Paragraphs(main.richTafseer).size(), 4);
}

// The highlight covers what the finds allow: nothing for the ayah without its number,
// from the start for the ayah after it.
TEST_F(ReadingFixtureTest, AnAyahWithoutItsNumberLeavesTheViewsUsable) {
    TfMain& main = OpenOver(QString::fromUtf8(kContent));
    ShowAt(main, 1);
    // The Arabic view shows the Ayah1 column of all four ayahs, and ayah 2's text is without a
    // number.
    EXPECT_TRUE(main.richAyah->Text().endsWith(QString::fromUtf8(" i1 ﴿۱﴾ i2 i3 ﴿۳﴾ i4 ﴿۴﴾")));
    struct Case {
        int ayah;
        QString arabic, translation;
    } cases[] = {
        {2, "", QString::fromUtf8(" u2﴿۲﴾")},
        {3, QString::fromUtf8(" i1 ﴿۱﴾ i2 i3 ﴿۳﴾"), QString::fromUtf8(" u3﴿۳﴾")},
        {4, QString::fromUtf8(" i4 ﴿۴﴾"), QString::fromUtf8(" u4﴿۴﴾")},
    };
    for (const Case& c : cases) {
        main.iAyah = c.ayah;
        main.HighlightArabicAyah();
        QString arabic = Highlighted(main.richAyah);
        if (c.ayah == 3) {  // from the second character of the text
            arabic = arabic.right(c.arabic.size());
        }
        EXPECT_EQ(arabic, c.arabic) << c.ayah;
        EXPECT_EQ(Highlighted(main.richTrans), c.translation) << c.ayah;
    }
}

TEST_F(ReadingFixtureTest, ChooserWithoutSourceCaptionsNamesTheLanguagesOfThePresentTexts) {
    struct Case {
        const char* sources;
        int stored;
        QStringList captions;
        // Without source captions, the captions default to the language names. Items whose columns
        // are empty are disabled, and a stored choice that falls on one of them (1 or 3) moves to
        // 0, while 2 stays.
        int chosen;
    } cases[] = {
        {"DROP TABLE t_source;", 1, {"Urdu", "", "English", ""}, 0},
        {"INSERT INTO t_source VALUES ('ET', 'English - Someone', '', '');",
         3,
         {"Urdu", "", "English - Someone", ""},
         0},
        {"INSERT INTO t_source VALUES ('UT', 'Urdu - Nobody', '', '');",
         2,
         {"Urdu", "", "English", ""},
         2},
    };
    for (const Case& c : cases) {
        TfMain& main = OpenOver(QString::fromUtf8(kContent) + QString::fromLatin1(c.sources));
        main.iTrans = c.stored;
        main.LoadTransChooser();
        const auto* model = static_cast<QStandardItemModel*>(main.cbTrans->model());
        ASSERT_EQ(main.cbTrans->count(), 4);
        for (int i = 0; i < 4; ++i) {
            const bool present = !c.captions[i].isEmpty();
            EXPECT_EQ(model->item(i)->isEnabled(), present) << c.sources << " " << i;
            if (present) {
                EXPECT_EQ(main.cbTrans->itemText(i), c.captions[i]) << c.sources;
            } else {
                // A source row for UT must not lend its caption to UT's empty column.
                EXPECT_FALSE(main.cbTrans->itemText(i).contains("Nobody")) << c.sources;
            }
        }
        EXPECT_EQ(main.iTrans, c.chosen) << c.sources;
        // Closes the window and the database, so the next case can build and open its own.
        window.reset();
        fixture.Close();
    }
}
