/*
 * Checks the surah, para and ruku index lists beside the reader: how they are filled, how they
 * follow the position as MoveTo changes it, and how they are painted. The surah and para trees
 * keep data in hidden columns, such as the revelation place, the ayah count and a para's first
 * surah and ayah. The ruku lists carry TParaRaku records on their items. lvPara and lstPRaku keep
 * the current para and the ruku number in Tag. One test points the content query at a small SQL
 * fixture to check which Nazool texts give the makki label.
 */
#include <QImage>
#include <QTemporaryDir>

#include "ReadingPageFixture.h"
#include "SqlFixture.h"
#include "navigation/ParaRaku.h"

using IndexListsTest = ReadingPageFixture;

namespace {

// How much of a row is painted in the active highlight colour, 0 to 1.
double HighlightShare(QTreeWidget* list, int row) {
    // The viewport is grabbed as painted, so the share measures drawing, not the selection model;
    // clipping to the image keeps every pixel read in range.
    const QImage image = list->viewport()->grab().toImage();
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect rect = list->visualItemRect(list->topLevelItem(row)) & image.rect();
    int hits = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            hits += image.pixelColor(x, y) == highlight ? 1 : 0;
        }
    }
    // A row scrolled out of view gives an empty rect and 0; for example, 300 highlighted pixels in
    // a 20 by 30 row give 0.5.
    return rect.isEmpty() ? 0 : double(hits) / (rect.width() * rect.height());
}

int SelectedRow(QTreeWidget* list) {
    const auto selected = list->selectedItems();
    // -1 when nothing is selected, else the row of the first selected item.
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

}  // namespace

TEST_F(IndexListsTest, StartAtSurahOneFillsEveryList) {
    TfMain& main = Open();
    ASSERT_EQ(main.lvSurah->topLevelItemCount(), 114);
    ASSERT_EQ(main.lvPara->topLevelItemCount(), 30);
    const QTreeWidgetItem* fatiha = main.lvSurah->topLevelItem(0);
    EXPECT_EQ(fatiha->text(0), "1");
    EXPECT_EQ(fatiha->text(2), QStringLiteral(u"\u0645\u06A9\u06CC"));
    EXPECT_EQ(fatiha->text(3), "7");
    EXPECT_EQ(fatiha->text(4), "1");
    EXPECT_EQ(main.lvSurah->topLevelItem(1)->text(2), QStringLiteral(u"\u0645\u062F\u0646\u06CC"));
    const QTreeWidgetItem* para2 = main.lvPara->topLevelItem(1);
    EXPECT_EQ(para2->text(0), "2");
    EXPECT_EQ(para2->text(3), "2");    // its first surah
    EXPECT_EQ(para2->text(4), "142");  // and ayah, in the hidden columns
    EXPECT_EQ(SelectedRow(main.lvSurah), 0);
    EXPECT_EQ(main.lstAyah->count(), 7);
    EXPECT_EQ(main.lstAyah->item(6)->text(), "7");
    EXPECT_EQ(main.lstAyah->currentRow(), 0);
    EXPECT_EQ(main.lstSRaku->count(), 1);
    EXPECT_EQ(main.lstSRaku->currentRow(), 0);
    // Surah 1 is in no para here: iPara is 0, no para row is selected and the para ruku list is
    // empty.
    EXPECT_EQ(main.iPara, 0);
    EXPECT_EQ(SelectedRow(main.lvPara), -1);
    EXPECT_EQ(main.lstPRaku->count(), 0);
}

TEST_F(IndexListsTest, ListsFollowThePositionIntoAndOutOfSurahOne) {
    TfMain& main = Open();
    struct Step {
        int surah, ayah;
        int para, ayahCount, surahRakuRow, paraRakuTag, paraRakuRow;
    } steps[] = {
        {2, 1, 1, 286, 0, 2, 1},     // para 1 begins in surah 1: 2:1 opens its ruku 2
        {2, 150, 2, 286, 17, 2, 1},  // 2:142 opens para 2
        {1, 3, 0, 7, 0, 0, -1},      // surah 1: no para, its ruku list emptied
        {2, 150, 2, 286, 17, 2, 1},
        // The ruku of 3:100 began in para 3: its number within para 3 (17) is not in the
        // list of para 4, which holds 14 rukus.
        {3, 100, 4, 200, 9, 17, -1},
    };
    // Each step checks every list against the same position, so state left over from the previous
    // step shows up; steps 3 and 4 leave para 2 for surah 1, which has no para, and come back.
    for (const Step& s : steps) {
        MoveTo(main, s.surah, s.ayah);
        const std::string at = std::to_string(s.surah) + ":" + std::to_string(s.ayah);
        EXPECT_EQ(main.iPara, s.para) << at;
        EXPECT_EQ(SelectedRow(main.lvSurah), s.surah - 1) << at;
        EXPECT_EQ(main.lstAyah->count(), s.ayahCount) << at;
        EXPECT_EQ(main.lstAyah->currentRow(), s.ayah - 1) << at;
        EXPECT_EQ(main.lstSRaku->currentRow(), s.surahRakuRow) << at;
        EXPECT_EQ(SelectedRow(main.lvPara), s.para - 1) << at;
        EXPECT_EQ(main.lvPara->Tag, s.para) << at;
        // A para ruku list is filled exactly when there is a current para.
        EXPECT_EQ(main.lstPRaku->count() > 0, s.para > 0) << at;
        EXPECT_EQ(main.lstPRaku->currentRow(), s.paraRakuRow) << at;
        // Tag holds the current ruku's number within its para; with no para it is not checked.
        if (s.para > 0) {
            EXPECT_EQ(main.lstPRaku->Tag, s.paraRakuTag) << at;
        }
    }
}

TEST_F(IndexListsTest, RukuEntriesOwnTheFirstAyahOfTheirRuku) {
    TfMain& main = Open();
    MoveTo(main, 2, 150);
    // Surah 2 has 40 rukus, and the third begins at 2:21.
    ASSERT_EQ(main.lstSRaku->count(), 40);
    const TParaRaku* third = ParaRakuOf(main.lstSRaku->item(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(main.lstSRaku->item(2)->text(), "3");
    EXPECT_EQ(third->iSurahNo, 2);
    EXPECT_EQ(third->iAyahNo, 21);
    const TParaRaku* opening = ParaRakuOf(main.lstPRaku->item(0));
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->iSurahNo, 2);
    EXPECT_EQ(opening->iAyahNo, 142);
    // Ayah list items carry no record, so the lookup gives null for them.
    EXPECT_EQ(ParaRakuOf(main.lstAyah->item(0)), nullptr);
}

TEST_F(IndexListsTest, MovingWithinAParaKeepsItsRukuList) {
    TfMain& main = Open();
    MoveTo(main, 2, 150);
    const QListWidgetItem* first = main.lstPRaku->item(0);
    MoveTo(main, 2, 200);
    // Within the same para the list is not rebuilt, so its first item is the very same object.
    EXPECT_EQ(main.lstPRaku->item(0), first);
    EXPECT_EQ(main.iPara, 2);
    MoveTo(main, 2, 260);  // para 3
    EXPECT_EQ(main.iPara, 3);
    // Moving into para 3 rebuilds the list, numbered from 1 again.
    EXPECT_EQ(main.lstPRaku->item(0)->text(), "1");
}

TEST_F(IndexListsTest, OnlyMakkahWrittenExactlyIsMakki) {
    QTemporaryDir dir;
    ContentDatabase fixture;
    // The rows cover the edge cases: exact 'Makkah', a lower-case 'makkah', a trailing space and
    // NULL; only the first is expected to be makki.
    fixture.OpenFile(
        BuildSqlFixture(dir, QStringLiteral("INSERT INTO t_surah (SurahID, Ayah, Raku, Nazool, "
                                            "SurahNameU) VALUES (1, 7, 1, 'Makkah', 'a'), "
                                            "(2, 286, 40, 'makkah', 'b'), (3, 200, 20, "
                                            "'Makkah ', 'c'), (4, 5, 1, NULL, 'd');")));
    TfMain& main = Open();
    // Pointing ABSQuery1 at the fixture and clearing lvSurah makes LoadSurahList read only these
    // four rows.
    main.ABSQuery1 = std::make_unique<ContentQuery>(fixture);
    main.lvSurah->clear();
    main.LoadSurahList();
    const QString makki = QStringLiteral(u"\u0645\u06A9\u06CC");
    const QString madani = QStringLiteral(u"\u0645\u062F\u0646\u06CC");
    ASSERT_EQ(main.lvSurah->topLevelItemCount(), 4);
    const QString expected[] = {makki, madani, madani, madani};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(main.lvSurah->topLevelItem(row)->text(2), expected[row]) << row;
    }
    // Columns 1, 3 and 4 take the name, ayah count and ruku count straight from the row.
    EXPECT_EQ(main.lvSurah->topLevelItem(1)->text(1), "b");
    EXPECT_EQ(main.lvSurah->topLevelItem(1)->text(3), "286");
    EXPECT_EQ(main.lvSurah->topLevelItem(1)->text(4), "40");
}

TEST_F(IndexListsTest, LeavingAListPutsItsSelectionBackOnTheCurrentEntry) {
    TfMain& main = Open();
    MoveTo(main, 2, 150);
    main.lvSurah->setCurrentItem(main.lvSurah->topLevelItem(40));
    // After a click on surah 41, leaving the list puts the selection back on surah 2, the current
    // surah; the para list does the same with para 2.
    main.lvSurahExit();
    EXPECT_EQ(SelectedRow(main.lvSurah), 1);
    main.lvPara->setCurrentItem(main.lvPara->topLevelItem(20));
    main.lvParaExit();
    EXPECT_EQ(SelectedRow(main.lvPara), 1);

    MoveTo(main, 1, 1);
    main.lvPara->setCurrentItem(main.lvPara->topLevelItem(20));
    main.lvParaExit();  // no current para: the selection stays, the list shows its top
    EXPECT_EQ(SelectedRow(main.lvPara), 20);
}

TEST_F(IndexListsTest, CurrentSurahAndParaArePaintedHighlightedWhateverTheSelection) {
    TfMain& main = Open();
    // A fixed size keeps both lists on screen, so rows 0 and 1 are actually painted.
    main.resize(1280, 800);
    MoveTo(main, 2, 150);
    main.lvSurah->setCurrentItem(main.lvSurah->topLevelItem(5));  // a click, not yet a move
    // Row 1, the current surah 2, is painted as highlighted although row 5 is selected; the
    // thresholds leave room for text and gaps within a row.
    EXPECT_GT(HighlightShare(main.lvSurah, 1), 0.3);
    EXPECT_LT(HighlightShare(main.lvSurah, 0), 0.05);
    EXPECT_GT(HighlightShare(main.lvPara, 1), 0.3);
    EXPECT_LT(HighlightShare(main.lvPara, 0), 0.05);

    MoveTo(main, 1, 1);
    EXPECT_GT(HighlightShare(main.lvSurah, 0), 0.3);
    EXPECT_LT(HighlightShare(main.lvSurah, 1), 0.05);
    // In surah 1 there is no current para, so no para row is painted as highlighted.
    for (int row : {0, 1}) {
        EXPECT_LT(HighlightShare(main.lvPara, row), 0.05) << row;
    }
}
