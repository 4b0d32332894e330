/*
 * Tests the reading page on the built content: the start view and its fonts, which ayahs a page
 * holds, and where the highlight lands and whether it is in view. They also cover where the
 * opening line appears, how a stored position out of range is brought back, the script and
 * translation choosers, and zoom. Most tests open a window, move it with the fixture's MoveTo and
 * compare the views with texts read straight from t_ayah. Tests that need other stored settings
 * reset the window first, so its saved settings do not overwrite the new ones.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QStandardItemModel>

#include "ReadingPageFixture.h"
#include "TextFormats.h"
#include "content/ContentSources.h"
#include "shell/Splash.h"
#include "views/Functions.h"

using ReadingViewsTest = ReadingPageFixture;

namespace {

// The expected opening of the Arabic view in script 0. It is compared by startsWith with one space
// added after it.
const QString kIndoPakBismillah = QStringLiteral(
    u"\u0628\u0650\u0633\u06E1\u0645\u0650 \u0627\u0644\u0644\u0651\u0670\u06C1\u0650 "
    u"\u0627\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u0670\u0646\u0650 "
    u"\u0627\u0644\u0631\u0651\u064E\u062D\u0650\u06CC\u06E1\u0645\u0650  \uFD3F\uFD3E ");
const QString kUthmaniBismillah = QStringLiteral(
    u"\u0628\u0650\u0633\u0652\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
    u"\u0671\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u065F\u0646\u0650 "
    u"\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650 \uFD3F\uFD3E ");
// The expected opening for translations 0 and 1. Translation 2 uses kEnglishBismillah.
const QString kUrduBismillah = QStringLiteral(
    u"\u0634\u0631\u0648\u0639 \u0627\u0644\u0644\u06C1 \u06A9\u06D2 \u0646\u0627\u0645 "
    u"\u0633\u06D2 \u062C\u0648 \u0628\u0691\u0627 \u0645\u06C1\u0631\u0628\u0627\u0646 "
    u"\u0646\u06C1\u0627\u06CC\u062A \u0631\u062D\u0645 \u0648\u0627\u0644\u0627 \u06C1\u06D2  "
    u"\uFD3F\uFD3E");
// The double space is part of the expected text, which must match exactly.
const QString kEnglishBismillah =
    QStringLiteral("In the Name of Allah, the Most Beneficent, the Most  Merciful. ");

// The end-of-ayah marker in Urdu translations: the number in Urdu digits between the two marker
// characters.
QString UrduMarker(int n) {
    return QStringLiteral(u"\uFD3F") + ToUrduDigits(QString::number(n)) + QStringLiteral(u"\uFD3E");
}

// Runs queued work until `done` or a second has passed.
template <typename Done>
void ProcessUntil(Done done) {
    // Each processEvents call runs for at most 50 ms. The loop ends once done() holds or 1000 ms
    // have passed, and the caller's next EXPECT shows a timeout.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

}  // namespace

// The default start: surah 1 in script 0 with translation 0.
TEST_F(ReadingViewsTest, StartShowsSurahOneWithItsHeaderAndTheFirstAyahBlue) {
    TfMain& main = Open();
    EXPECT_EQ(main.txtInfo->text(),
              "Al Quran Al Karim -  Chapter 1 Al-Fatihah (The Opener) Makkah Verses 7 Raku 1");
    // Every ayah is preceded by a single space, so the view starts with " ".
    EXPECT_EQ(main.richAyah->Text(), " " + Stored("Ayah1", 1, 1) + " " + Stored("Ayah1", 1, 2) +
                                         " " + Stored("Ayah1", 1, 3) + " " + Stored("Ayah1", 1, 4) +
                                         " " + Stored("Ayah1", 1, 5) + " " + Stored("Ayah1", 1, 6) +
                                         " " + Stored("Ayah1", 1, 7));
    // The first ayah is highlighted with its leading space and no trailing one.
    EXPECT_EQ(Highlighted(main.richAyah), " " + Stored("Ayah1", 1, 1));
    EXPECT_EQ(Highlighted(main.richTrans), " " + Stored("UT1", 1, 1) + UrduMarker(1));
    EXPECT_EQ(Face(*main.richAyah, 3), "qalamrez");
    // 19 * 19 / 20 = 18.05 points. The translation below uses 14 * 14 / 20 = 9.8.
    EXPECT_DOUBLE_EQ(FormatAt(*main.richAyah, 3).fontPointSize(), 19 * 19 / 20.0);
    EXPECT_EQ(Face(*main.richTrans, 3), "Darvel Nastaleeq");
    EXPECT_DOUBLE_EQ(FormatAt(*main.richTrans, 3).fontPointSize(), 14 * 14 / 20.0);
    EXPECT_EQ(main.richTrans->Direction(), Qt::RightToLeft);
    EXPECT_EQ(main.richAyah->Direction(), Qt::RightToLeft);
    EXPECT_EQ(main.iArabicSurah, 1);
    EXPECT_EQ(main.lvSurah->Tag, 1);
    EXPECT_FALSE(main.richAyah->HideSelection);
    // The text area is inset 5 pixels from the left and top.
    EXPECT_EQ(main.richAyah->FormatRect().left(), 5);
    EXPECT_EQ(main.richAyah->FormatRect().top(), 5);
}

// Pages of ten: page n holds ayahs 10n to 10n+9. Page 0 starts at 1 and the last page stops at the
// surah's end, so 2:285 is page 28, 280–286. A surah of five ayahs is not paged: page −1, and the
// filter is just the surah.
TEST_F(ReadingViewsTest, PageOfTheReadingPosition) {
    TfMain& main = Open();
    main.iPagedView = 1;
    struct Case {
        int surah, ayah;
        int no, from, to;
        QString filter;
    } cases[] = {
        {2, 1, 0, 1, 9, "2 AND AyahNo BETWEEN 1 AND 9"},
        {2, 10, 1, 10, 19, "2 AND AyahNo BETWEEN 10 AND 19"},
        {2, 285, 28, 280, 286, "2 AND AyahNo BETWEEN 280 AND 286"},
        {93, 11, 1, 10, 11, "93 AND AyahNo BETWEEN 10 AND 11"},  // eleven ayahs: two pages
        {2, 11, 1, 10, 19, "2 AND AyahNo BETWEEN 10 AND 19"},    // a short last page before
        {93, 4, 0, 1, 9, "93 AND AyahNo BETWEEN 1 AND 9"},
        {97, 3, -1, 1, 5, "97"},  // five ayahs: not paged
    };
    for (const Case& c : cases) {
        MoveTo(main, c.surah, c.ayah);
        const std::string at = std::to_string(c.surah) + ":" + std::to_string(c.ayah);
        EXPECT_EQ(main.iPageNo, c.no) << at;
        EXPECT_EQ(main.iPageFrom, c.from) << at;
        EXPECT_EQ(main.iPageTo, c.to) << at;
        EXPECT_EQ(main.sAyahFilter, c.filter) << at;
        // Each view ends with the page's last ayah: its Arabic text, and its number marker in the
        // translation.
        EXPECT_TRUE(main.richAyah->Text().endsWith(Stored("Ayah1", c.surah, c.to))) << at;
        EXPECT_TRUE(main.richTrans->Text().endsWith(UrduMarker(c.to))) << at;
    }
}

// Wherever the reader moves, the highlighted ayah is wholly in view in both views; an
// ayah taller than a view has its first line at the top.
TEST_F(ReadingViewsTest, TheHighlightedAyahIsWhollyInView) {
    // Cases cover both paged and whole views, including ayahs long enough to be taller than a
    // view.
    TfMain& main = Open();
    struct Case {
        int surah, ayah, paged;
    } cases[] = {{2, 9, 1}, {2, 9, 0}, {2, 102, 0}, {2, 282, 1}, {2, 48, 0}, {2, 20, 0}};
    for (const Case& c : cases) {
        main.iPagedView = c.paged;
        MoveTo(main, c.surah, c.ayah);
        for (RichEdit* view : {main.richAyah, main.richTrans}) {
            const std::string at = std::to_string(c.surah) + ":" + std::to_string(c.ayah) +
                                   (c.paged ? " paged, " : " whole, ") +
                                   (view == main.richAyah ? "Arabic" : "translation");
            const int start = view->SelStart();  // the caret stands where the highlight begins
            ASSERT_GT(view->HighlightedText().size(), 0) << at;
            QTextCursor cursor(view->document());
            cursor.setPosition(start);
            // cursorRect is in viewport coordinates, so 0 is the top of the visible area whatever
            // the scroll.
            const int top = view->cursorRect(cursor).top();
            cursor.setPosition(start + view->HighlightedText().size() -
                               1);  // at its last character
            const int bottom = view->cursorRect(cursor).bottom();
            const int height = view->viewport()->height();
            if (bottom - top < height) {
                EXPECT_GE(top, 0) << at;
                EXPECT_LT(bottom, height) << at;
            } else {
                EXPECT_EQ(top, 0) << at;
            }
        }
    }
}

// The opening line appears only when the built text begins at ayah 1 of a surah other than 1 and
// 9. So 2:150 whole and 114:3 paged have it, while 2:10 paged (page from 10) and 93:11 paged do
// not.
TEST_F(ReadingViewsTest, BismillahWhereTheViewBeginsAtTheFirstAyahOfASurahOtherThanOneAndNine) {
    struct Case {
        int surah, ayah, paged;
        bool bismillah;
    } cases[] = {
        {1, 1, 0, false},  {1, 1, 1, false},   {9, 1, 0, false},  {9, 1, 1, false},
        {2, 1, 0, true},   {2, 1, 1, true},    {2, 150, 0, true}, {2, 10, 1, false},
        {114, 3, 1, true}, {93, 11, 1, false},
    };
    for (int script : {0, 1}) {
        for (int trans : {0, 1, 2}) {
            window.reset();  // a window saves its settings as it ends
            // Settings are stored before Open, so the new window starts in that script and
            // translation.
            StoreSettings({{"iScript", script}, {"iTrans", trans}});
            TfMain& main = Open();
            const QString arabic = script == 0 ? kIndoPakBismillah : kUthmaniBismillah;
            const QString translation = trans < 2 ? kUrduBismillah : kEnglishBismillah;
            for (const Case& c : cases) {
                main.iPagedView = c.paged;
                MoveTo(main, c.surah, c.ayah);
                const std::string at = std::to_string(c.surah) + ":" + std::to_string(c.ayah) +
                                       " paged " + std::to_string(c.paged) + " script " +
                                       std::to_string(script) + " trans " + std::to_string(trans);
                EXPECT_EQ(main.richAyah->Text().startsWith(arabic + " "), c.bismillah) << at;
                EXPECT_EQ(main.richTrans->Text().startsWith(translation + " "), c.bismillah) << at;
                // Without the opening line, the Arabic view starts with the space before the first
                // ayah.
                EXPECT_EQ(main.richAyah->Text().startsWith(" "), !c.bismillah) << at;
            }
        }
    }
}

// The highlight runs from past the number before the ayah through its own number; with
// two or three digits both ends also pass one more character (the space), which at 10 and
// 100 leaves the ayah's first character out.
TEST_F(ReadingViewsTest, HighlightCoversTheCurrentAyahInEveryScriptAndTranslation) {
    // Lead is a leading space with no trailing one (2:5). Trail is the ayah and a trailing space,
    // or no space at 286 where nothing follows. TrailFromSecond drops the first character (2:10,
    // 2:100). FirstInView, the first ayah of a page, has a space on both sides (2:10 paged).
    enum Expect { Lead, Trail, TrailFromSecond, FirstInView };
    struct Case {
        int surah, ayah, paged;
        Expect expect;
    } cases[] = {
        {2, 5, 0, Lead},
        {2, 15, 0, Trail},
        {2, 10, 0, TrailFromSecond},
        {2, 100, 0, TrailFromSecond},
        {2, 150, 0, Trail},
        {2, 12, 1, Trail},
        {2, 10, 1, FirstInView},
        {2, 286, 0, Trail},
        {3, 7, 1, Lead},
    };
    struct View {
        int script, trans;
        const char *arabic, *translation;
    } views[] = {{0, 0, "Ayah1", "UT1"}, {1, 2, "Ayah", "ET"}};
    for (const View& v : views) {
        window.reset();
        StoreSettings({{"iScript", v.script}, {"iTrans", v.trans}});
        TfMain& main = Open();
        for (const Case& c : cases) {
            main.iPagedView = c.paged;
            MoveTo(main, c.surah, c.ayah);
            const QString arabic = Stored(v.arabic, c.surah, c.ayah);
            // Urdu translations end each ayah with the marker in Urdu digits, English ones with
            // "(n)".
            const QString marker =
                v.trans < 2 ? UrduMarker(c.ayah) : QStringLiteral("(%1)").arg(c.ayah);
            const QString translation = Stored(v.translation, c.surah, c.ayah) + marker;
            const bool last = c.ayah == 286;
            QString expectArabic, expectTranslation;
            switch (c.expect) {
                case Lead:
                    expectArabic = " " + arabic;
                    expectTranslation = " " + translation;
                    break;
                case Trail:
                    expectArabic = arabic + (last ? "" : " ");
                    expectTranslation = translation + (last ? "" : " ");
                    break;
                case TrailFromSecond:
                    expectArabic = arabic.mid(1) + " ";
                    expectTranslation = translation.mid(1) + " ";
                    break;
                case FirstInView:
                    expectArabic = " " + arabic + " ";
                    expectTranslation = " " + translation + " ";
                    break;
            }
            const std::string at = std::to_string(c.surah) + ":" + std::to_string(c.ayah) +
                                   " paged " + std::to_string(c.paged) + " " + v.arabic;
            EXPECT_EQ(Highlighted(main.richAyah), expectArabic) << at;
            EXPECT_EQ(Highlighted(main.richTrans), expectTranslation) << at;
            // The highlight is not a selection, so the selection stays empty.
            EXPECT_EQ(main.richAyah->SelLength(), 0) << at;
        }
    }
}

// Surah 0 becomes 1 and ayah 300 becomes its last, 7. Surah 115 falls back to 1:1. A negative ayah
// becomes 1. The ayah list's row is always the ayah minus one.
TEST_F(ReadingViewsTest, AStoredPositionWithoutARowIsBroughtIntoRange) {
    struct Case {
        int surah, ayah;
        int expectSurah, expectAyah;
    } cases[] = {{0, 300, 1, 7}, {1, 300, 1, 7}, {2, 999, 2, 286}, {115, 1, 1, 1}, {3, -4, 3, 1}};
    for (const Case& c : cases) {
        window.reset();
        StoreSettings({{"iSurah", c.surah}, {"iAyah", c.ayah}});
        TfMain& main = Open();
        EXPECT_EQ(main.iSurah, c.expectSurah) << c.surah << ":" << c.ayah;
        EXPECT_EQ(main.iAyah, c.expectAyah) << c.surah << ":" << c.ayah;
        EXPECT_EQ(main.lstAyah->currentRow(), c.expectAyah - 1);
        EXPECT_FALSE(Highlighted(main.richAyah).isEmpty());
        EXPECT_FALSE(Highlighted(main.richTrans).isEmpty());
    }
    // The position is fixed without any "could not" message to the user.
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains("could not")) << message.toStdString();
    }
}

TEST_F(ReadingViewsTest, ScriptChooserRebuildsInTheOtherScriptAndKeepsTheAyah) {
    TfMain& main = Open();
    main.iPagedView = 0;
    MoveTo(main, 2, 15);
    const int revision = main.richAyah->document()->revision();
    // The revision counter shows the document was not touched.
    main.cbArabicSelect();  // the script already chosen: nothing happens
    EXPECT_EQ(main.richAyah->document()->revision(), revision);

    main.cbArabic->setCurrentIndex(1);
    main.cbArabicSelect();
    EXPECT_EQ(main.iScript, 1);
    EXPECT_TRUE(main.richAyah->Text().startsWith(kUthmaniBismillah));
    EXPECT_EQ(Face(*main.richAyah, 3), "me_quran");
    // 17 * 17 / 20 = 14.45 points.
    EXPECT_DOUBLE_EQ(FormatAt(*main.richAyah, 3).fontPointSize(), 17 * 17 / 20.0);
    // 2:15 in the whole view is highlighted with a trailing space, as in the Trail case above.
    EXPECT_EQ(Highlighted(main.richAyah), Stored("Ayah", 2, 15) + " ");
    EXPECT_TRUE(main.isEnabled());
}

// Over the content as built from the npm packages, and over the full content where it is
// built: "Indo-Pak Script" is a disabled entry unless the content holds an Indo-Pak text,
// and a stored choice of it then gives the Uthmani text; the translation chooser lists
// each translator once, and a stored choice of a translator listed above moves there; the
// splash names what the content holds.
TEST_F(ReadingViewsTest, ChoosersAndSplashNameWhatTheContentHolds) {
    // Each case names the content file, what the choosers should show for it, and the splash
    // title.
    struct Case {
        const char* name;
        QString path;
        bool indoPak;
        QStringList listed;  // the translation chooser's entries
        int trans;           // the translation shown for a stored choice of UT
        QString title;
    } cases[] = {
        {"npm content",
         QStringLiteral(ZIRVAN_CONTENT_DB),
         false,
         {"Urdu - Maududi", "English - Saheeh International", "English - not in this content"},
         0,
         "Quran Karim with translations"},
        {"full content",
         FullContentPath(),
         true,
         {"Urdu - Fateh Muhammad Jalandhry", "Urdu - Muhammad Junagarhi", "English - Pickthall",
          "English - Yusuf Ali"},
         1,
         "Quran Karim with Urdu commentary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!QFile::exists(c.path)) {
            // When the file is missing, the loop moves on to the next case.
            continue;  // the full content is built on demand
        }
        window.reset();  // a window saves its settings as it ends
        // The stored choices are Indo-Pak script and translation 1. Both are corrected when the
        // content lacks them.
        StoreSettings({{"iScript", 0}, {"iTrans", 1}});
        TfMain& main = OpenContent(c.path);
        const auto* scripts = static_cast<QStandardItemModel*>(main.cbArabic->model());
        EXPECT_EQ(main.cbArabic->itemText(0), "Indo-Pak Script");
        EXPECT_EQ(scripts->item(0)->isEnabled(), c.indoPak);
        EXPECT_EQ(main.iScript, c.indoPak ? 0 : 1);
        EXPECT_EQ(main.cbArabic->currentIndex(), main.iScript);
        // The Arabic view shows text from Ayah1 when Indo-Pak is kept, otherwise from Ayah.
        EXPECT_TRUE(main.richAyah->Text().contains(Stored(c.indoPak ? "Ayah1" : "Ayah", 1, 1)));

        const auto* list = static_cast<const QListView*>(main.cbTrans->view());
        QStringList listed;
        // Only rows not hidden in the drop-down list count as listed.
        for (int i = 0; i < main.cbTrans->count(); ++i) {
            if (!list->isRowHidden(i)) {
                listed << main.cbTrans->itemText(i);
            }
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(main.iTrans, c.trans);
        EXPECT_EQ(main.cbTrans->currentIndex(), c.trans);

        ContentQuery query(database);
        TfSplash splash;
        splash.NameContent(ContentTitle(query));
        // Only the first line of the splash label is compared.
        EXPECT_EQ(splash.Label2->text().section(u'\n', 0, 0), c.title);
    }
}

TEST_F(ReadingViewsTest, TranslationChooserNamesTheBuiltTranslationsAndSkipsMissingOnes) {
    // The stored choice is a disabled entry, so the window falls back to translation 0.
    StoreSettings({{"iTrans", 3}});  // a translation the built content lacks
    TfMain& main = Open();
    const auto* model = static_cast<QStandardItemModel*>(main.cbTrans->model());
    // Four entries with 3 disabled. Its text must not be the translator the content lacks.
    ASSERT_EQ(main.cbTrans->count(), 4);
    EXPECT_EQ(main.cbTrans->itemText(0), "Urdu - Maududi");
    EXPECT_EQ(main.cbTrans->itemText(2), "English - Saheeh International");
    EXPECT_TRUE(model->item(0)->isEnabled());
    EXPECT_TRUE(model->item(2)->isEnabled());
    EXPECT_FALSE(model->item(3)->isEnabled());
    EXPECT_FALSE(main.cbTrans->itemText(3).contains("Velani"));
    EXPECT_EQ(main.iTrans, 0);
    EXPECT_EQ(main.cbTrans->currentIndex(), 0);
    EXPECT_TRUE(main.richTrans->Text().contains(Stored("UT1", 1, 2)));
}

TEST_F(ReadingViewsTest, ChoosingATranslationRebuildsOnlyTheTranslation) {
    TfMain& main = Open();
    main.iPagedView = 0;
    MoveTo(main, 2, 12);
    const int arabic = main.richAyah->document()->revision();
    const int translation = main.richTrans->document()->revision();
    // Choosing the translation already shown leaves the document untouched.
    main.cbTransSelect();
    EXPECT_EQ(main.richTrans->document()->revision(), translation);

    main.cbTrans->setCurrentIndex(2);
    main.cbTransSelect();
    EXPECT_EQ(main.iTrans, 2);
    // Switching translations leaves the Arabic document at the same revision.
    EXPECT_EQ(main.richAyah->document()->revision(), arabic);
    EXPECT_TRUE(
        main.richTrans->Text().startsWith(kEnglishBismillah + " " + Stored("ET", 2, 1) + "(1)"));
    EXPECT_EQ(Face(*main.richTrans, 3), "Tahoma");
    // 12 * 12 / 20 = 7.2 points.
    EXPECT_DOUBLE_EQ(FormatAt(*main.richTrans, 3).fontPointSize(), 12 * 12 / 20.0);
    EXPECT_EQ(main.richTrans->Direction(), Qt::LeftToRight);
    EXPECT_EQ(Highlighted(main.richTrans), Stored("ET", 2, 12) + "(12) ");
    // The commentary view is left empty after the change.
    EXPECT_EQ(main.richTafseer->CharCount(), 0);
    EXPECT_TRUE(main.isEnabled());
}

TEST_F(ReadingViewsTest, ZoomBarsStoreAtOnceAndZoomTheirViewsOnce) {
    TfMain& main = Open();
    EXPECT_TRUE(main.trkAyah->hasTracking());
    // The setting is stored at once, but the zoom lands later, so ProcessUntil waits for it. The
    // translation bar zooms the commentary view too, and leaves the Arabic view alone.
    main.trkTrans->setValue(150);
    EXPECT_EQ(main.iZoomTrans, 150);
    ProcessUntil([&] { return main.richTrans->ZoomFactor() == 1.5; });
    EXPECT_DOUBLE_EQ(main.richTrans->ZoomFactor(), 1.5);
    EXPECT_DOUBLE_EQ(main.richTafseer->ZoomFactor(), 1.5);
    EXPECT_DOUBLE_EQ(main.richAyah->ZoomFactor(), 1.0);

    // Two quick values: the stored one and the final zoom are both the last value.
    main.trkAyah->setValue(120);
    main.trkAyah->setValue(180);
    EXPECT_EQ(main.iZoomAyah, 180);
    ProcessUntil([&] { return main.richAyah->ZoomFactor() == 1.8; });
    EXPECT_DOUBLE_EQ(main.richAyah->ZoomFactor(), 1.8);
    EXPECT_EQ(main.iZoomTrans, 150);

    main.trkAyah->setValue(100);
    // Calling the change handler directly applies the zoom without waiting for the event loop.
    main.trkAyahChange();
    EXPECT_DOUBLE_EQ(main.richAyah->ZoomFactor(), 1.0);

    // While the bar is dragged, not only once it is let go.
    main.trkAyah->setSliderDown(true);
    main.trkAyah->setSliderPosition(150);
    ProcessUntil([&] { return main.richAyah->ZoomFactor() == 1.5; });
    EXPECT_DOUBLE_EQ(main.richAyah->ZoomFactor(), 1.5);
    EXPECT_TRUE(main.trkAyah->isSliderDown());
    main.trkAyah->setSliderDown(false);
}

TEST_F(ReadingViewsTest, StoredZoomIsAppliedAtStart) {
    // Stored percentages become zoom factors, 140 → 1.4 and 60 → 0.6.
    StoreSettings({{"iZoomAyah", 140}, {"iZoomTrans", 60}});
    TfMain& main = Open();
    EXPECT_EQ(main.trkAyah->value(), 140);
    EXPECT_EQ(main.trkTrans->value(), 60);
    EXPECT_DOUBLE_EQ(main.richAyah->ZoomFactor(), 1.4);
    EXPECT_DOUBLE_EQ(main.richTrans->ZoomFactor(), 0.6);
}

TEST_F(ReadingViewsTest, PagedViewSwitchTakesEffectAtTheNextBuild) {
    TfMain& main = Open();
    MoveTo(main, 2, 15);
    const QString page = main.richAyah->Text();
    // The switch turns paging off and unchecks the box, but the current text is kept until the
    // next move rebuilds it. After that move, the view runs from the opening line through 2:286.
    main.chkPagedViewMouseUp();
    EXPECT_EQ(main.iPagedView, 0);
    EXPECT_FALSE(main.chkPagedView->isChecked());
    EXPECT_EQ(main.richAyah->Text(), page);
    MoveTo(main, 2, 16);
    EXPECT_TRUE(main.richAyah->Text().startsWith(kIndoPakBismillah));
    EXPECT_TRUE(main.richAyah->Text().endsWith(Stored("Ayah1", 2, 286)));
    main.chkPagedViewMouseUp();
    EXPECT_EQ(main.iPagedView, 1);
    EXPECT_TRUE(main.chkPagedView->isChecked());
}
