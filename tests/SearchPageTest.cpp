/*
 * Plants nonsense words into a copy of the built content and drives the main window's Search page
 * as a reader would: on-screen keys, text and Enter in the search box, the language buttons and
 * the paging labels. SetUpTestSuite builds the planted copy once in a temporary folder. SetUp
 * points the fixture's database at that copy, builds a fresh TfMain and shows the tab holding the
 * keyboard. Results are read back from the views' blocks, fragments and layout lines as paragraph
 * text, merged blue ranges and display lines. The free tests at the end check the search condition
 * text and how a page maps to its mirror string.
 */
#include <algorithm>

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "ClockAudioOutput.h"
#include "MainWindowFixture.h"
#include "content/ContentQuery.h"
#include "platform/MediaPlayer.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "search/KBoard.h"
#include "search/MatchPatterns.h"
#include "search/ResultLines.h"
#include "search/SearchCondition.h"
#include "shell/Scale.h"

namespace {

// Nonsense words planted into a copy of the content, each in a known set of ayahs. The
// searched column gets the bare word, the displayed column the word with marks.
const QString Word23 = u"\u0698\u0698\u0698"_qs;                        // ژژژ
// The search matches the bare word in Ayah1Simple. The colour in the view, though, must cover the
// whole displayed form, marks as well as letters.
const QString Vowelled23 = u"\u0698\u064E\u0698\u0650\u0698\u0652"_qs;  // ژَژِژْ
// Planted in exactly 10 ayahs: one full page of results, with nothing to page to.
const QString Word10 = u"\u0688\u0688\u0688"_qs;                        // ڈڈڈ
// Planted in 11 ayahs, one more than a page, so Next shows a second page of a single line.
const QString Word11 = u"\u0691\u0691\u0691"_qs;                        // ڑڑڑ
// WordP and WordC stand together only in ayahs 1001 and 1002, where WordP lies inside LongerP.
// Ayahs 1003 and 1004 hold just one of them each, so a search for both finds two ayahs.
const QString WordP = u"\u067E\u067E"_qs;                               // پپ
const QString WordC = u"\u0686\u0686"_qs;                               // چچ
const QString LongerP = u"\u0679\u067E\u067E\u0679"_qs;                 // ٹپپٹ
// Ayah 2001 shows MaddahShown. Ayah 2002 is searched as MaddahWord but shows the word without the
// maddah. Ayah 2003 lacks the maddah in both columns. So a search for MaddahWord finds 2001 and
// 2002 and colours only 2001.
const QString MaddahWord = u"\u0627\u0653\u06AF\u06AF"_qs;              // آگگ
const QString MaddahShown = u"\u0627\u064E\u0653\u06AF\u06AF"_qs;       // آَگگ
const QString MaddahMissing = u"\u0627\u06AF\u06AF"_qs;                 // اگگ
// Brackets and a quote must pass unharmed through the SQL literal, the LIKE pattern and the
// colouring.
const QString BracketWord = u"\u0679(\u0679["_qs;                       // ٹ(ٹ[
const QString QuoteWord = u"\u0679'\u0679"_qs;                          // ٹ'ٹ
// Planted only in column UT, in three ayahs, for the Urdu search.
const QString UrduWord = u"\u06D2\u06D2\u06D2"_qs;                      // ےےے
// Separates a result's number from its text in the views; ExpectWordAfterNumbers looks for it to
// find where each line's text begins.
const QString NumberStop = u" \u06D4 "_qs;

// Each plant becomes one UPDATE over its ayahs. The UPDATE changes the searched column and, when
// shown is not empty, the displayed column in the same statement.
struct Plant {
    QString column;  // the searched column
    QString shown;   // the displayed column, or empty
    QString searched, displayed;
    QList<int> ayahs;
    // When true, the word and a blank go before the column's text, not a blank and the word after
    // it. This is why Word23 opens each result right after the number.
    bool prefix = false;
};

// Ids of an arithmetic run: Spread(7, 271, 23) gives 7, 278 and so on, up to 7 + 271 × 22 = 5969.
QList<int> Spread(int first, int step, int count) {
    QList<int> ids;
    for (int i = 0; i < count; ++i) {
        ids << first + step * i;
    }
    return ids;
}

// Built once, on the first call. The two ET rows, Zorblax and zorblax with six ayahs each, make
// twelve matches for a search that ignores case.
const QList<Plant>& Plants() {
    static const QList<Plant> plants = {
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, Word23, Vowelled23, Spread(7, 271, 23), true},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, Word10, Word10, Spread(50, 100, 10)},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, Word11, Word11, Spread(300, 500, 11)},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, LongerP + u' ' + WordC, LongerP + u' ' + WordC, {1001}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, WordC + u' ' + LongerP, WordC + u' ' + LongerP, {1002}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, WordP, WordP, {1003}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, WordC, WordC, {1004}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, MaddahWord, MaddahShown, {2001}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, MaddahWord, MaddahMissing, {2002}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, MaddahMissing, MaddahMissing, {2003}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, BracketWord, BracketWord, {3003}},
        {u"Ayah1Simple"_qs, u"Ayah1"_qs, QuoteWord, QuoteWord, {3004}},
        {u"ET"_qs, QString(), u"o'zorb(x]"_qs, QString(), {3001, 3002}},
        {u"ET"_qs, QString(), u"Zorblax"_qs, QString(), Spread(4001, 1, 6)},
        {u"ET"_qs, QString(), u"zorblax"_qs, QString(), Spread(4007, 1, 6)},
        {u"UT"_qs, QString(), UrduWord, QString(), {5001, 5002, 5003}},
    };
    return plants;
}

// Makes an SQL string literal and doubles each quote, so o'z becomes 'o''z'.
QString Literal(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', u"''"_qs) + u'\'';
}

// Builds one assignment of the UPDATE: Appended("ET", "w", false) gives ET = ET || ' w', and with
// prefix true it gives ET = 'w ' || ET.
QString Appended(const QString& column, const QString& word, bool prefix) {
    return prefix ? column + u" = "_qs + Literal(word + u' ') + u" || "_qs + column
                  : column + u" = "_qs + column + u" || "_qs + Literal(u' ' + word);
}

// Copies the built content and plants the words.
void BuildPlantedCopy(const QString& path) {
    // QFile::copy does not overwrite an existing file, so a copy left from an earlier run is
    // removed first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(TestContentPath(), path));
    // The copy may keep the source's read-only permissions, and SQLite must be able to write it.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    for (const Plant& plant : Plants()) {
        QString set = Appended(plant.column, plant.searched, plant.prefix);
        if (!plant.shown.isEmpty()) {
            set += u", "_qs + Appended(plant.shown, plant.displayed, plant.prefix);
        }
        QStringList ids;
        for (int id : plant.ayahs) {
            ids << QString::number(id);
        }
        const QString sql =
            u"UPDATE t_ayah SET "_qs + set + u" WHERE AyahID IN ("_qs + ids.join(u',') + u")"_qs;
        char* error = nullptr;
        // On failure the assertion prints SQLite's error text, or nothing when SQLite gave none.
        ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
    }
    sqlite3_close(db);
}

// A span of document positions, counted the way QTextFragment and the views count them.
struct Range {
    int start, length;
    bool operator==(const Range&) const = default;
};

// GoogleTest calls this to print a Range as [start+length] in failure messages.
void PrintTo(const Range& r, std::ostream* os) {
    *os << "[" << r.start << "+" << r.length << "]";
}

// The runs of blue text in a view, merged where they touch.
QList<Range> BlueRanges(const RichEdit* view) {
    QList<Range> ranges;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Only pure blue counts; text in any other colour is skipped.
            if (fragment.charFormat().foreground().color() != QColor(0, 0, 255)) {
                continue;
            }
            // One run can be split into several fragments that differ in other properties. A
            // fragment that starts where the last range ends extends that range. Runs in different
            // blocks never merge, since the block break lies between them.
            if (!ranges.isEmpty() &&
                ranges.last().start + ranges.last().length == fragment.position()) {
                ranges.last().length += fragment.length();
            } else {
                ranges.append({fragment.position(), fragment.length()});
            }
        }
    }
    return ranges;
}

QStringList Lines(const RichEdit* view) {
    QStringList lines;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    // An empty document still holds one empty block, and that counts as no lines.
    if (lines.size() == 1 && lines[0].isEmpty()) {
        lines.clear();
    }
    return lines;
}

// The Search page of a main window over the planted content, driven as a reader does.
class SearchPageTest : public MainWindowFixture {
  protected:
    // Runs once, before the suite's first test, so the copy is built only once. TearDownTestSuite
    // deletes the folder and every file in it.
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        BuildPlantedCopy(PlantedPath());
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static QString PlantedPath() { return folder->filePath(u"planted.db"_qs); }

    // The fixture's database is switched to the planted copy before TfMain is built on it.
    // messages is emptied so each test sees only what its own actions raise. Tab 1 holds the
    // keyboard that Board returns.
    void SetUp() override {
        MainWindowFixture::SetUp();
        database.Close();
        database.OpenFile(PlantedPath());
        window = std::make_unique<TfMain>(database);
        messages.clear();
        ShowTab(1);
    }

    TfMain& Main() { return *window; }
    TKBoard* Board() { return window->KBoard; }
    void ShowTab(int index) { window->PageControl1->setCurrentIndex(index); }

    // Taps the keys whose captions spell the text; a blank is the Space key.
    void Tap(const QString& text) {
        // Key 1's caption is two characters long. Where the text holds that pair, it is tapped as
        // one key and its second character skipped. Any other character goes to the first key with
        // that caption, leaving out the search key. A character with no key fails the test.
        const QString alefMaddah = Board()->Keys[1]->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            int key = text[i] == u' ' ? int(TKBoard::SpaceKey) : -1;
            if (text.mid(i, 2) == alefMaddah) {
                key = 1;
                ++i;
            }
            for (int k = 0; k < TKBoard::KeyCount && key < 0; ++k) {
                if (k != TKBoard::SearchKey && Board()->Keys[k]->text() == QString(text[i])) {
                    key = k;
                }
            }
            ASSERT_GE(key, 0) << "no key for " << text.mid(i).toStdString();
            emit Board()->Keys[key]->clicked();
        }
    }
    void ClickSearch() { emit Board()->Keys[TKBoard::SearchKey]->clicked(); }
    void SearchOnKeys(const QString& text) {
        Tap(text);
        ClickSearch();
    }
    // Types on the physical keyboard and releases Enter.
    void TypeAndEnter(const QString& text) {
        // Only the release of Return is sent, and that alone must start the search.
        Board()->txtSearch->setText(text);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Board()->txtSearch, &release);
    }
    // language indexes the three buttons in the order Arabic, English, Urdu.
    void SearchIn(int language) {
        QRadioButton* buttons[] = {Board()->rbSearchArabic, Board()->rbSearchEnglish,
                                   Board()->rbSearchUrdu};
        buttons[language]->click();
    }
    // Chooses the text shown beside the results, with the buttons in the same order as SearchIn.
    void ShowTranslation(int language) {
        QRadioButton* buttons[] = {Board()->rbTransArabic, Board()->rbTransEnglish,
                                   Board()->rbTransUrdu};
        buttons[language]->click();
    }
    // The paging labels act on mouseUp. The test emits that signal directly rather than sending
    // mouse events.
    void Next() { emit window->lblNext->mouseUp(); }
    void Previous() { emit window->lblPrevious->mouseUp(); }
    QString Info() { return window->lblInfo->text(); }

    // Reads one column of one ayah straight from the open database, so the expected view text
    // comes from the same data. An ayah with no row gives an empty string. column is placed into
    // the statement exactly as written.
    QString Column(int ayahId, const char* column) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QByteArray("SELECT ") + column +
                               " FROM t_ayah WHERE AyahID=" + QByteArray::number(ayahId);
        sqlite3_prepare_v2(database.Handle(), sql.constData(), -1, &statement, nullptr);
        QString value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            value =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return value;
    }

    // After every action the window is usable again.
    void ExpectUsable() {
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->ABSQuery1->Active(), false);
        EXPECT_TRUE(window->richSearch->updatesEnabled());
    }

    // One blue run per line, over the word that follows the result number.
    void ExpectWordAfterNumbers(const QString& shownWord) {
        QList<Range> expected;
        for (QTextBlock block = window->richSearch->document()->begin(); block.isValid();
             block = block.next()) {
            const int head = int(block.text().indexOf(NumberStop)) + NumberStop.size();
            ASSERT_EQ(block.text().mid(head, shownWord.size()), shownWord)
                << block.text().toStdString();
            expected.append({block.position() + head, int(shownWord.size())});
        }
        EXPECT_EQ(BlueRanges(window->richSearch), expected);
    }

    static QTemporaryDir* folder;
};

QTemporaryDir* SearchPageTest::folder = nullptr;

// The info label text expected for total results, showing from to to, both counted from 1.
QString Page(int total, int from, int to) {
    return u" Ayahs found %1 Currently Viewing %2 to %3"_qs.arg(total).arg(from).arg(to);
}

}  // namespace

// Twenty-three matches give the pages 1–10, 11–20 and 21–23. Next on the last page and Previous on
// the first change nothing. Going back shows the same lines as before.
TEST_F(SearchPageTest, TwentyThreeMatchesPageForwardAndBack) {
    SearchOnKeys(Word23);
    ExpectUsable();
    EXPECT_EQ(Info(), Page(23, 1, 10));
    QStringList lines = Lines(Main().richSearch);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[0].startsWith(u"1"_qs + NumberStop + Vowelled23 + u' '));
    EXPECT_TRUE(lines[9].startsWith(u"10"_qs + NumberStop));
    ExpectWordAfterNumbers(Vowelled23);

    Next();
    EXPECT_EQ(Info(), Page(23, 11, 20));
    const QStringList second = Lines(Main().richSearch);
    ASSERT_EQ(second.size(), 10);
    EXPECT_TRUE(second[0].startsWith(u"11"_qs + NumberStop));
    EXPECT_TRUE(second[9].startsWith(u"20"_qs + NumberStop));
    ExpectWordAfterNumbers(Vowelled23);

    Next();
    EXPECT_EQ(Info(), Page(23, 21, 23));
    ASSERT_EQ(Lines(Main().richSearch).size(), 3);
    EXPECT_TRUE(Lines(Main().richSearch)[2].startsWith(u"23"_qs + NumberStop));
    ExpectWordAfterNumbers(Vowelled23);

    Next();
    EXPECT_EQ(Info(), Page(23, 21, 23));
    EXPECT_EQ(Lines(Main().richSearch).size(), 3);

    Previous();
    EXPECT_EQ(Info(), Page(23, 11, 20));
    EXPECT_EQ(Lines(Main().richSearch), second);
    ExpectWordAfterNumbers(Vowelled23);

    Previous();
    EXPECT_EQ(Info(), Page(23, 1, 10));
    EXPECT_EQ(Lines(Main().richSearch), lines);
    Previous();
    EXPECT_EQ(Info(), Page(23, 1, 10));
    ExpectUsable();
    EXPECT_TRUE(messages.empty());
}

TEST_F(SearchPageTest, TheSurahLabelEndsEachArabicLine) {
    SearchOnKeys(Word23);
    const QString first = Lines(Main().richSearch)[0];
    // Ayah 7 is the last ayah of surah 1.
    EXPECT_TRUE(
        first.endsWith(Column(7, "Ayah1") + u" 1 \u0627\u0644\u0641\u0627\u062A\u062D\u0629"_qs))
        << first.toStdString();
    // Arabic results set the view right-to-left.
    EXPECT_EQ(Main().richSearch->Direction(), Qt::RightToLeft);
}

// Ten matches fill one page, so Next stays on it. Eleven matches leave one result for a second
// page, numbered 11.
TEST_F(SearchPageTest, ExactlyTenAndElevenMatches) {
    struct Case {
        QString word;
        QString firstInfo, infoAfterNext;
        int linesAfterNext;
    } cases[] = {
        {Word10, Page(10, 1, 10), Page(10, 1, 10), 10},
        {Word11, Page(11, 1, 10), Page(11, 11, 11), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        Board()->txtSearch->clear();
        SearchOnKeys(c.word);
        EXPECT_EQ(Info(), c.firstInfo);
        Next();
        EXPECT_EQ(Info(), c.infoAfterNext);
        const QStringList lines = Lines(Main().richSearch);
        ASSERT_EQ(lines.size(), c.linesAfterNext);
        EXPECT_TRUE(
            lines.last().startsWith(QString::number(c.linesAfterNext == 1 ? 11 : 10) + NumberStop));
    }
    ExpectUsable();
}

// The words can be typed in either order, or with two blanks between them. The double blank yields
// an empty word, whose '%%' pattern matches every ayah and so narrows nothing. Only ayahs 1001 and
// 1002 hold both words.
TEST_F(SearchPageTest, AllWordsInAnyOrderAndInsideLongerWords) {
    const QString typed[] = {WordP + u' ' + WordC, WordC + u' ' + WordP, WordP + u"  "_qs + WordC};
    for (const QString& text : typed) {
        SCOPED_TRACE(text.toStdString());
        Board()->txtSearch->clear();
        SearchOnKeys(text);
        EXPECT_EQ(Info(), Page(2, 1, 2));
        const QStringList lines = Lines(Main().richSearch);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].contains(LongerP + u' ' + WordC));
        EXPECT_TRUE(lines[1].contains(WordC + u' ' + LongerP));
        // Both words are blue in both lines; the empty word colours nothing.
        QStringList blue;
        for (const Range& r : BlueRanges(Main().richSearch)) {
            blue << Main().richSearch->document()->toPlainText().mid(r.start, r.length);
        }
        // Each of the two lines has both its words coloured, in the order they stand in the text.
        EXPECT_EQ(blue, QStringList({WordP, WordC, WordC, WordP}));
    }
    // SearchWords keeps the words of the last request, the empty one included.
    EXPECT_EQ(Main().SearchWords, QStringList({WordP, QString(), WordC}));
}

// Twelve ET ayahs hold the word, six capitalised and six not. ZORBLAX and zorblax must both find
// all twelve and show the same lines.
TEST_F(SearchPageTest, EnglishWordsMatchInAnyCase) {
    SearchIn(slEnglish);
    TypeAndEnter(u"ZORBLAX"_qs);
    EXPECT_EQ(Info(), Page(12, 1, 10));
    const QStringList capitals = Lines(Main().richSearch);
    // Each result is two lines: the translation with its label, and the label's own break.
    ASSERT_EQ(capitals.size(), 20);
    // Each English line begins with its number, a hyphen and two blanks, followed by the stored
    // translation.
    EXPECT_TRUE(capitals[0].startsWith(u"1-  "_qs + Column(4001, "ET")));
    EXPECT_TRUE(capitals[0].endsWith(u"  Ayah  "_qs + Column(4001, "AyahNo")));
    EXPECT_EQ(Main().richSearch->Direction(), Qt::LeftToRight);
    for (const Range& r : BlueRanges(Main().richSearch)) {
        EXPECT_EQ(Main().richSearch->document()->toPlainText().mid(r.start, r.length).toLower(),
                  u"zorblax"_qs);
    }
    // One coloured word per result, on a page of ten results.
    EXPECT_EQ(BlueRanges(Main().richSearch).size(), 10);
    // The Arabic text stands beside the results.
    const QStringList beside = Lines(Main().richsTrans);
    ASSERT_GE(beside.size(), 10);
    EXPECT_EQ(beside[0], u"1"_qs + NumberStop + Column(4001, "Ayah1"));
    EXPECT_EQ(Main().richsTrans->Direction(), Qt::RightToLeft);

    TypeAndEnter(u"zorblax"_qs);
    EXPECT_EQ(Lines(Main().richSearch), capitals);
    Next();
    EXPECT_EQ(Info(), Page(12, 11, 12));
}

// With the Urdu search and Arabic chosen for the side view, the three UT ayahs are listed, each
// with its Arabic text beside it.
TEST_F(SearchPageTest, UrduSearchShowsTheArabicTextBeside) {
    SearchIn(slUrdu);
    ShowTranslation(0);
    SearchOnKeys(UrduWord);
    EXPECT_EQ(Info(), Page(3, 1, 3));
    const QStringList lines = Lines(Main().richSearch);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(u"1-  "_qs + Column(5001, "UT")));
    EXPECT_TRUE(lines[0].endsWith(u"  \u0627\u0653\u06CC\u06C1 "_qs + Column(5001, "AyahNo")));
    EXPECT_EQ(Lines(Main().richsTrans)[0], u"1"_qs + NumberStop + Column(5001, "Ayah1"));
    EXPECT_EQ(BlueRanges(Main().richSearch).size(), 3);
}

// Choice 0 leaves the side view empty. English and Urdu fill it: beside[9] holds ayah 4800, the
// tenth id of Spread(300, 500, 11). The side view never shows blue.
TEST_F(SearchPageTest, ArabicSearchShowsTheChosenTranslation) {
    struct Case {
        int choice;
        const char* column;
        Qt::LayoutDirection direction;
    } cases[] = {
        {0, nullptr, Qt::RightToLeft}, {1, "ET", Qt::LeftToRight}, {2, "UT", Qt::RightToLeft}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        ShowTranslation(c.choice);
        Board()->txtSearch->clear();
        SearchOnKeys(Word11);
        EXPECT_EQ(Info(), Page(11, 1, 10));
        const QStringList beside = Lines(Main().richsTrans);
        if (c.column == nullptr) {
            EXPECT_TRUE(beside.isEmpty());
            continue;
        }
        ASSERT_GE(beside.size(), 10);
        EXPECT_EQ(beside[0], u"1"_qs + NumberStop + Column(300, c.column));
        EXPECT_EQ(beside[9], u"10"_qs + NumberStop + Column(4800, c.column));
        EXPECT_EQ(Main().richsTrans->Direction(), c.direction);
        EXPECT_TRUE(BlueRanges(Main().richsTrans).isEmpty());
    }
}

// Leaving the tab clears both views and the label and destroys the keyboard. Coming back pauses a
// playing player and builds a new keyboard with an empty box and default languages, so paging then
// shows nothing.
TEST_F(SearchPageTest, HidingTheTabClearsItAndAFreshKeyboardPagesNothing) {
    auto player = std::make_unique<MediaPlayer>(std::make_unique<ClockAudioOutput>());
    Main().mp1 = player.get();
    SearchOnKeys(Word23);
    ASSERT_EQ(Info(), Page(23, 1, 10));

    ShowTab(0);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_TRUE(Lines(Main().richSearch).isEmpty());
    EXPECT_TRUE(Lines(Main().richsTrans).isEmpty());
    EXPECT_EQ(Info(), QString());

    player->Tag = psPlaying;
    ShowTab(1);
    EXPECT_EQ(player->Tag, psPaused);
    ASSERT_NE(Board(), nullptr);
    EXPECT_TRUE(Board()->txtSearch->text().isEmpty());
    EXPECT_EQ(Board()->SearchLang, 0);
    EXPECT_EQ(Board()->TransLang, 1);
    EXPECT_EQ(Board()->parentWidget(), Main().Panel6);
    Next();
    Previous();
    EXPECT_TRUE(Lines(Main().richSearch).isEmpty());
    EXPECT_EQ(Info(), QString());
    ExpectUsable();
    // The window must not keep a pointer to the player, which is destroyed at the end of this test
    // body while the window lives on until teardown.
    Main().mp1 = nullptr;
}

// بسم colours the whole of the vowelled بِسۡمِ of the first ayah, marks included.
TEST_F(SearchPageTest, BismillahIsColouredWithItsMarks) {
    // Five ayahs hold the bare letters. In the first line the word begins at position 4, after "1"
    // and NumberStop. The six characters of the vowelled word, marks included, form the only blue
    // run of that line.
    SearchOnKeys(u"\u0628\u0633\u0645"_qs);
    EXPECT_TRUE(Info().startsWith(u" Ayahs found 5 "_qs)) << Info().toStdString();
    const QString shown = Column(1, "Ayah1").section(u' ', 0, 0);
    ASSERT_EQ(shown, u"\u0628\u0650\u0633\u06E1\u0645\u0650"_qs);
    const QList<Range> blue = BlueRanges(Main().richSearch);
    ASSERT_FALSE(blue.isEmpty());
    EXPECT_EQ(blue[0], (Range{4, 6}));
    const QTextBlock first = Main().richSearch->document()->begin();
    for (const Range& r : blue) {
        if (r.start < first.position() + first.length()) {
            EXPECT_EQ(r, (Range{4, 6}));
        }
    }
    // Colouring leaves no selection, and the view keeps its top inset of 5 pixels.
    EXPECT_EQ(Main().richSearch->SelStart(), 0);
    EXPECT_EQ(Main().richSearch->SelLength(), 0);
    EXPECT_EQ(Main().richSearch->FormatRect().top(), 5);
}

// A typed maddah must itself stand in the shown text, other marks may lie between.
TEST_F(SearchPageTest, MaddahWordIsColouredOnlyWhereTheMaddahIsShown) {
    // Only ayah 2001 shows the maddah, so its line alone holds a blue run. Ayah 2002 is found
    // through its searched column but stays uncoloured.
    SearchOnKeys(MaddahWord);
    EXPECT_EQ(Info(), Page(2, 1, 2));
    const QStringList lines = Lines(Main().richSearch);
    ASSERT_EQ(lines.size(), 2);
    const int at = int(lines[0].indexOf(MaddahShown));
    ASSERT_GT(at, 0);
    EXPECT_EQ(BlueRanges(Main().richSearch), QList<Range>({{at, int(MaddahShown.size())}}));
}

// A search with quotes or brackets must run without an error. Each case finds its planted ayahs
// and colours the stored word, and the English capitals typed match the lowercase text.
TEST_F(SearchPageTest, QuotesAndBracketsAreFoundAndColoured) {
    struct Case {
        int language;
        QString typed, shown;
        int found;
    } cases[] = {
        {slArabic, BracketWord, BracketWord, 1},
        {slArabic, QuoteWord, QuoteWord, 1},
        {slEnglish, u"O'ZORB(X]"_qs, u"o'zorb(x]"_qs, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        SearchIn(c.language);
        TypeAndEnter(c.typed);
        ExpectUsable();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(Info(), Page(c.found, 1, c.found));
        const QString text = Main().richSearch->document()->toPlainText();
        const QList<Range> blue = BlueRanges(Main().richSearch);
        ASSERT_EQ(blue.size(), c.found);
        for (const Range& r : blue) {
            EXPECT_EQ(text.mid(r.start, r.length), c.shown);
        }
    }
}

// A search that finds nothing shows the message and keeps the old lines and label. Next then no
// longer pages through the old results.
TEST_F(SearchPageTest, NothingFoundKeepsTheResultsAndStopsPaging) {
    SearchOnKeys(Word23);
    const QStringList shown = Lines(Main().richSearch);
    Board()->txtSearch->clear();
    SearchOnKeys(u"\u0642\u0642\u0642\u0642"_qs);
    EXPECT_EQ(messages, std::vector<QString>({u"No record fount..."_qs}));
    EXPECT_EQ(Lines(Main().richSearch), shown);
    EXPECT_EQ(Info(), Page(23, 1, 10));
    Next();
    EXPECT_EQ(Lines(Main().richSearch), shown);
    ExpectUsable();
}

// A statement that fails (here: a content without the English surah names) is caught:
// no message, the window usable again, the results on screen kept.
TEST_F(SearchPageTest, AFailingStatementLeavesTheWindowUsable) {
    SearchOnKeys(Word23);
    const QStringList shown = Lines(Main().richSearch);
    // The window is built on the database, so it is dropped before the database switches to the
    // broken copy.
    window.reset();
    const QString broken = folder->filePath(u"broken.db"_qs);
    QFile::remove(broken);
    ASSERT_TRUE(QFile::copy(PlantedPath(), broken));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(broken.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE t_surah RENAME COLUMN SurahNameE TO Gone", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    database.Close();
    database.OpenFile(broken);
    window = std::make_unique<TfMain>(database);
    messages.clear();
    ShowTab(1);
    // The Arabic search still works on this copy. Only the English search fails, and the Arabic
    // results stay on screen.
    SearchOnKeys(Word23);
    ASSERT_EQ(Info(), Page(23, 1, 10));
    SearchIn(slEnglish);
    TypeAndEnter(u"zorblax"_qs);
    ExpectUsable();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Info(), Page(23, 1, 10));
    EXPECT_EQ(Lines(Main().richSearch).size(), shown.size());
}

// A request with nothing but blanks changes nothing: the results on screen still page.
TEST_F(SearchPageTest, BlankRequestLeavesTheResultsPageable) {
    SearchOnKeys(Word23);
    Board()->txtSearch->clear();
    // A single blank trims to nothing, so no search runs and the label keeps its count.
    SearchOnKeys(u" "_qs);
    EXPECT_EQ(Info(), Page(23, 1, 10));
    Next();
    EXPECT_EQ(Info(), Page(23, 11, 20));
    ExpectUsable();
}

// A page that finds nothing (the Arabic condition run over the English text) leaves the
// numbering where the page on screen has it.
TEST_F(SearchPageTest, APageThatFindsNothingLeavesThePagingInStep) {
    // Next after switching to English reruns the page with the English condition, which finds
    // nothing. After switching back, Next moves from page 1 to page 2, so the failed page did not
    // advance the numbering.
    SearchOnKeys(Word23);
    SearchIn(slEnglish);
    Next();
    EXPECT_EQ(messages, std::vector<QString>({u"No record fount..."_qs}));
    SearchIn(slArabic);
    Next();
    EXPECT_EQ(Info(), Page(23, 11, 20));
    ASSERT_EQ(Lines(Main().richSearch).size(), 10);
    EXPECT_TRUE(Lines(Main().richSearch)[0].startsWith(u"11"_qs + NumberStop));
    Next();
    EXPECT_EQ(Info(), Page(23, 21, 23));
    Previous();
    EXPECT_EQ(Info(), Page(23, 11, 20));
    ExpectUsable();
}

// The longest search the statements take is run; one word more is refused with a message,
// the results on screen kept and still pageable.
TEST_F(SearchPageTest, ASearchOfTooManyWordsIsRefused) {
    QStringList words;
    // MaxSearchWords copies of Word23 join into an AND of one pattern repeated, which still finds
    // the 23 ayahs. One word more is refused, and the page 11–20 stays on screen and keeps paging.
    for (qsizetype i = 0; i < MaxSearchWords; ++i) {
        words << Word23;
    }
    TypeAndEnter(words.join(u' '));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Info(), Page(23, 1, 10));
    Next();
    EXPECT_EQ(Info(), Page(23, 11, 20));
    TypeAndEnter(words.join(u' ') + u' ' + Word10);
    EXPECT_EQ(messages, std::vector<QString>({u"The search is too long: at most 400 words can "
                                              u"be searched at once."_qs}));
    EXPECT_EQ(Info(), Page(23, 11, 20));
    Next();
    EXPECT_EQ(Info(), Page(23, 21, 23));
    ExpectUsable();
}

// The text is written with the Arabic forms of heh, yeh and kaf, which the search takes
// for the keyboard's: every ayah found shows its match in blue.
TEST_F(SearchPageTest, WordsFoundInOtherLetterFormsAreColoured) {
    // Every result line must hold a blue run, and the first run must contain the text's own heh
    // rather than the one typed.
    const QString allah = u"\u0627\u0644\u0644\u06C1"_qs;  // اللہ as typed
    SearchOnKeys(allah);
    ASSERT_TRUE(Info().startsWith(u" Ayahs found "_qs)) << Info().toStdString();
    const QList<Range> blue = BlueRanges(Main().richSearch);
    const QString text = Main().richSearch->document()->toPlainText();
    int line = 0;
    for (QTextBlock block = Main().richSearch->document()->begin(); block.isValid();
         block = block.next(), ++line) {
        const auto inBlock = [&block](const Range& r) {
            return r.start >= block.position() && r.start < block.position() + block.length();
        };
        EXPECT_TRUE(std::any_of(blue.begin(), blue.end(), inBlock)) << "line " << line;
    }
    ASSERT_FALSE(blue.isEmpty());
    const QString first = text.mid(blue[0].start, blue[0].length);
    EXPECT_TRUE(first.contains(u'\u0647')) << first.toStdString();  // the text's heh
}

// Entering sets a blue background with the palette's base colour for the text, and pressing sets a
// second colour. Releasing restores the blue, and leaving gives the pale background with
// window-text colour.
TEST_F(SearchPageTest, PagingLabelsChangeColourWithTheMouse) {
    const QColor blue(0, 0, 255);
    for (LabelButton* label : {Main().lblPrevious, Main().lblNext}) {
        emit label->mouseEnter();
        EXPECT_EQ(label->BackColor(), blue);
        EXPECT_EQ(label->FontColor(), QApplication::palette().color(QPalette::Base));
        emit label->mouseDown();
        EXPECT_EQ(label->BackColor(), QColor(0x85, 0x32, 0xF4));
        emit label->mouseUp();
        EXPECT_EQ(label->BackColor(), blue);
        emit label->mouseLeave();
        EXPECT_EQ(label->BackColor(), QColor(0xCF, 0xCF, 0xFF));
        EXPECT_EQ(label->FontColor(), QApplication::palette().color(QPalette::WindowText));
    }
}

// On a 1280 x 800 screen the keyboard's third row still fits in its panel.
TEST_F(SearchPageTest, TheKeyboardFitsItsPanelOnALargeScreen) {
    // Sets the global scale factors for a 1280 × 800 screen and restores 1 on destruction, so
    // later tests run unscaled even if this one fails.
    struct ScaleGuard {
        ScaleGuard() {
            const ScaleFactors factors = ComputeScale(1280, 800);
            ScaleX = factors.x;
            ScaleY = factors.y;
            ScaleFont = factors.font;
        }
        ~ScaleGuard() { ScaleX = ScaleY = ScaleFont = 1.0f; }
    } scale;
    // The window is built again after the factors are set.
    window = std::make_unique<TfMain>(database);
    Main().setGeometry(0, 0, 1280, 800);
    Main().show();
    ShowTab(1);
    QApplication::processEvents();
    // QRect::bottom is top + height − 1, so adding 1 gives the first pixel row below the search
    // box, which the panel must reach.
    const int bottom = Board()->txtSearch->geometry().bottom() + 1;
    EXPECT_GE(Main().Panel6->height(), bottom);
}

namespace {

// The display lines of a view in view, each with the blue runs it holds.
struct ShownLine {
    // A display line wholly inside the viewport, in viewport coordinates, with the number of blue
    // ranges that overlap it.
    QRect rect;  // in the viewport
    int matches;
};

// Walks each block's layout lines and takes each line's document span as the block position plus
// textStart, over textLength characters. It moves the line's rect into the viewport by the
// layout's position and the scroll offset. Lines not wholly visible are dropped. A match counts
// for a line when their position spans overlap.
QList<ShownLine> ShownLines(const RichEdit* view, const QList<Range>& matches) {
    QList<ShownLine> lines;
    const QRect viewport = view->viewport()->rect();
    const int scrolled = view->verticalScrollBar()->value();
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int from = block.position() + line.textStart();
            const int to = from + line.textLength();
            const QRect rect =
                line.rect().translated(layout->position()).toAlignedRect().translated(0, -scrolled);
            if (viewport.contains(rect)) {
                lines.append(
                    {rect, int(std::count_if(matches.begin(), matches.end(), [&](const Range& m) {
                         return m.start < to && m.start + m.length > from;
                     }))});
            }
        }
    }
    return lines;
}

}  // namespace

// The Search page with results, saved for a look: every display line that holds a match
// shows blue, at the match; no other line of either view shows any.
TEST_F(SearchPageTest, ScreenshotOfResults) {
    Main().setGeometry(0, 0, 1280, 800);
    Main().show();
    QApplication::processEvents();
    SearchOnKeys(Word10);
    QApplication::processEvents();
    const QPixmap shot = Main().grab();
    // The shot is saved under the build folder for a person to look at, and the checks below read
    // the same image.
    const QString folder = QStringLiteral(ZIRVAN_BINARY_DIR "/artifacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + u"/search-page.png"_qs));

    const QImage picture = shot.toImage();
    // Counts strongly blue pixels, with blue above 160 and red and green below 90, in the grab of
    // the window. An area given in viewport coordinates is first mapped into window coordinates.
    const auto blueIn = [&](const RichEdit* view, const QRect& inViewport) {
        const QRect area(view->viewport()->mapTo(&Main(), inViewport.topLeft()), inViewport.size());
        int blue = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                blue += c.blue() > 160 && c.red() < 90 && c.green() < 90;
            }
        }
        return blue;
    };
    const QList<Range> matches = BlueRanges(Main().richSearch);
    ASSERT_EQ(matches.size(), 10);
    for (const Range& match : matches) {
        QTextCursor cursor(Main().richSearch->document());
        cursor.setPosition(match.start);
        const QRect start = Main().richSearch->cursorRect(cursor);
        cursor.setPosition(match.start + match.length);
        // A word's area runs from the caret rect at its start to the one at its end. Words not
        // wholly in view are not checked.
        const QRect word = start.united(Main().richSearch->cursorRect(cursor));
        if (Main().richSearch->viewport()->rect().contains(word)) {
            EXPECT_GT(blueIn(Main().richSearch, word), 20) << match.start;
        }
    }
    // Requiring at least two lines with a match and ten without means neither kind of check can
    // pass over no lines at all.
    int withMatch = 0, without = 0;
    // The side view gets no matches, so every one of its visible lines must show no blue.
    for (const RichEdit* view : {Main().richSearch, Main().richsTrans}) {
        for (const ShownLine& line :
             ShownLines(view, view == Main().richSearch ? matches : QList<Range>{})) {
            (line.matches > 0 ? withMatch : without) += 1;
            if (line.matches > 0) {
                EXPECT_GT(blueIn(view, line.rect), 20) << line.rect.y();
            } else {
                EXPECT_EQ(blueIn(view, line.rect), 0) << line.rect.y();
            }
        }
    }
    EXPECT_GE(withMatch, 2);
    EXPECT_GE(without, 10);
}

TEST(SearchCondition, WordsAndTheirConditions) {
    // Trimming removes tabs, CR and LF as well as blanks at both ends. Splitting on single blanks
    // turns a double blank into an empty word.
    EXPECT_EQ(TrimSearchText(u" \t\u0628 \u0633\r\n "_qs), u"\u0628 \u0633"_qs);
    EXPECT_EQ(SplitSearchWords(u"a  b"_qs), QStringList({u"a"_qs, QString(), u"b"_qs}));
    // The condition starts at the first word's pattern, with no column before it. Each further
    // word adds AND with the column, using LOWER(ET) for English. Quotes are doubled, and the last
    // case shows % and _ kept as typed.
    struct Case {
        QStringList words;
        int language;
        QString condition;
    } cases[] = {
        {{u"a"_qs}, slArabic, u"'%a%'"_qs},
        {{u"a"_qs, u"b"_qs}, slArabic, u"'%a%' AND Ayah1Simple LIKE '%b%'"_qs},
        {{u"a"_qs, QString()}, slUrdu, u"'%a%' AND UT LIKE '%%'"_qs},
        {{u"it's"_qs, u"o'"_qs}, slEnglish, u"'%it''s%' AND LOWER(ET) LIKE '%o''%'"_qs},
        {{u"5%_"_qs}, slEnglish, u"'%5%_%'"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchCondition(c.words, c.language), c.condition);
    }
}

// The view's character at offset k is the mirror's at 1-based position k + 2, over
// Arabic, Urdu and English lines (with their own line break) and a CR LF pair.
TEST(PageMirror, ViewOffsetsMapToMirrorPositions) {
    RichEdit view;
    QString mirror;
    const QStringList lines = {
        ResultLine(slArabic, 1, u"\u0628\u0650\u0633\u06E1\u0645\u0650"_qs, u"1"_qs, u"x"_qs,
                   u"1"_qs),
        ResultLine(slEnglish, 2, u"In the name"_qs, u"1"_qs, u"Al-Fatihah"_qs, u"1"_qs),
        ResultLine(slUrdu, 3, u"\u0627\u0644\u0644\u06C1\r\nx"_qs, u"2"_qs, u"y"_qs, u"255"_qs),
        QString(),
        ResultLine(slArabic, 4, u"end"_qs, u"3"_qs, u"z"_qs, u"7"_qs),
    };
    for (const QString& line : lines) {
        view.AddLine(line);
        AppendMirrorLine(mirror, line);
    }
    const QTextDocument* document = view.document();
    // Index 0 of the mirror has no counterpart in the view, which makes the mirror one character
    // longer than the view's positions.
    ASSERT_EQ(mirror.size(), view.CharCount() + 1);
    for (int k = 0; k < view.CharCount(); ++k) {
        const QChar shown = document->characterAt(k);
        const QChar mirrored = mirror[k + 1];  // 1-based position k + 2
        // The view's paragraph breaks appear in the mirror as a blank or a newline.
        if (shown == QChar::ParagraphSeparator) {
            EXPECT_TRUE(mirrored == u' ' || mirrored == u'\n') << k;
        } else {
            EXPECT_EQ(shown, mirrored) << k;
        }
    }
    const QRegularExpression ayah = PlainWordExpression(u"ayah"_qs);
    // The ranges FindMatches returns index the view's plain text directly, and the lowercase
    // pattern finds the capitalised Ayah of the English line.
    for (const MatchRange& range : FindMatches(ayah, mirror)) {
        EXPECT_EQ(view.document()->toPlainText().mid(range.start, range.length), u"Ayah"_qs);
    }
}
