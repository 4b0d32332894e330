/*
 * Checks the hadith tab: its index list, the rich-text reader the index fills, the Urdu and
 * English language labels, and the zoom bar. Tests open the TopicsFixture window, show the tab
 * through PageControl1 or TabSheet4Show, and read entries through ReadHadith. Each index item
 * carries a record whose iSurahNo holds the hadith number and whose iAyahNo is 0, which Records
 * reads back. A language switch relists the index in the other language's font and direction and
 * swaps the two label colours. It leaves the reader's text alone until another entry is read.
 */
#include "TextFormats.h"
#include "TopicsFixture.h"
#include "navigation/ParaRaku.h"
#include "platform/Fonts.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"

namespace {

// Collects the text of every entry in row order.
QStringList Entries(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts << list.item(i)->text();
    }
    return texts;
}

// The hadith numbers of the entries' records; 0 for an entry without one.
std::vector<int> Records(const QListWidget& list) {
    std::vector<int> records;
    for (int i = 0; i < list.count(); ++i) {
        const TParaRaku* record = ParaRakuOf(list.item(i));
        // An item counts as a hadith record only when its ayah field is 0; its surah field then
        // holds the hadith number.
        records.push_back(record != nullptr && record->iAyahNo == 0 ? record->iSurahNo : 0);
    }
    return records;
}

// Sets the row, then calls the handler directly, as a double-click on that row would.
void ReadHadith(TfMain& main, int row) {
    main.lstIndex->setCurrentRow(row);
    main.lstIndexDblClick();
}

QStringList Lines(const RichEdit& rich) {
    // The reader separates paragraphs with CRLF, so splitting on it gives one string per line and
    // an empty string for each blank line.
    return rich.Text().split(QStringLiteral("\r\n"));
}

}  // namespace

using HadithTest = TopicsFixture;

TEST_F(HadithTest, TheIndexIsRefilledWithFreshRecordsAtEveryShowing) {
    TfMain& main = OpenFixture();
    // Tab index 3 is the hadith page; showing it fills the index.
    main.PageControl1->setCurrentIndex(3);
    EXPECT_EQ(Entries(*main.lstIndex), (QStringList{"Chapter one", "Chapter two"}));
    EXPECT_EQ(Records(*main.lstIndex), (std::vector<int>{1, 2}));
    main.lstIndex->setCurrentRow(1);
    // Leaving the tab and showing it again refills the list with the same records and drops the
    // selection, so currentRow goes back to -1.
    main.PageControl1->setCurrentIndex(2);
    main.PageControl1->setCurrentIndex(3);
    EXPECT_EQ(Records(*main.lstIndex), (std::vector<int>{1, 2}));
    EXPECT_EQ(main.lstIndex->currentRow(), -1);
}

TEST_F(HadithTest, AHadithReadsInUrduWithOrWithoutItsExplanation) {
    TfMain& main = OpenFixture();
    main.TabSheet4Show();
    // Prefixes the reader puts before the explanation, chapter and hadith-number lines, each with
    // a space on both sides.
    const QString explanation = QString::fromUtf16(u" \u062A\u0634\u0631\u06CC\u062D: ");
    const QString chapter = QString::fromUtf16(u" \u0628\u0627\u0628: ");
    const QString number =
        QString::fromUtf16(u" \u062D\u062F\u06CC\u062B \u0646\u0645\u0628\u0631 ");
    ReadHadith(main, 0);
    // The explanation paragraph and its blank line appear only when the record has one; the second
    // hadith has none.
    EXPECT_EQ(Lines(*main.richHadith),
              (QStringList{"Urdu text", "", explanation + "Brief text", "", "Book U", "Topic U",
                           chapter + "Chapter one", number + "11"}));
    EXPECT_EQ(main.richHadith->Direction(), Qt::RightToLeft);
    ReadHadith(main, 1);
    EXPECT_EQ(Lines(*main.richHadith), (QStringList{"Urdu two", "", "Book U2", "Topic U2",
                                                    chapter + "Chapter two", number + "12"}));
    // With no entry selected a double-click does nothing.
    main.lstIndex->clearSelection();
    main.richHadith->SetText("kept");
    main.lstIndexDblClick();
    EXPECT_EQ(main.richHadith->Text(), "kept");
}

TEST_F(HadithTest, LanguageSwitchesRelistTheIndexButLeaveTheReader) {
    TfMain& main = OpenFixture();
    main.TabSheet4Show();
    ReadHadith(main, 0);
    const QString urdu = main.richHadith->Text();
    // The palette's Base and Text colours are the two label colours: the label of the active
    // language takes Base, the other takes Text.
    const QColor window = main.palette().color(QPalette::Base);
    const QColor text = main.palette().color(QPalette::Text);

    main.lblEnglishClick();
    EXPECT_EQ(main.lstIndex->Tag, ilEnglish);
    const QStringList english = Entries(*main.lstIndex);
    ASSERT_EQ(english.size(), 2);
    // English entries are cut to 70 characters; the short second entry is kept whole.
    EXPECT_EQ(english[0].size(), 70);
    EXPECT_TRUE(english[0].startsWith("The first hadith in English, long enough to be cut"));
    EXPECT_EQ(english[1], "Second");
    EXPECT_EQ(main.lstIndex->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(main.lstIndex->font().family(), FaceLatin);
    EXPECT_EQ(main.lstIndex->font().pointSize(), 12);
    EXPECT_EQ(main.richHadith->Text(), urdu);
    EXPECT_EQ(main.lblEnglish->FontColor(), window);
    EXPECT_EQ(main.lblUrdu->FontColor(), text);

    // Clicking the language shown changes nothing, not even the colours.
    main.lblEnglish->SetFontColor(Qt::red);
    main.lblEnglishClick();
    EXPECT_EQ(main.lblEnglish->FontColor(), QColor(Qt::red));
    main.lblEnglishMouseLeave();

    ReadHadith(main, 0);
    // An English hadith has no prefixed lines and no chapter line, and its number line uses
    // English words.
    EXPECT_EQ(Lines(*main.richHadith), (QStringList{"The first hadith in English, long enough",
                                                    "to be cut at seventy characters in the index",
                                                    "", "Book E", "Topic E", "Hadith No 11"}));
    EXPECT_EQ(main.richHadith->Direction(), Qt::LeftToRight);
    EXPECT_EQ(Face(*main.richHadith, 0), FaceLatin);

    main.lblUrduClick();
    EXPECT_EQ(main.lstIndex->Tag, ilUrdu);
    EXPECT_EQ(Entries(*main.lstIndex), (QStringList{"Chapter one", "Chapter two"}));
    EXPECT_EQ(main.lstIndex->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(main.lstIndex->font().family(), FaceNaskh);
    EXPECT_EQ(main.lblUrdu->FontColor(), window);
    EXPECT_EQ(main.lblEnglish->FontColor(), text);
}

TEST_F(HadithTest, LanguageLabelsTakeTheOtherColourWhileHovered) {
    TfMain& main = OpenFixture();
    const QColor window = main.palette().color(QPalette::Base);
    const QColor text = main.palette().color(QPalette::Text);
    // Before any hover the Urdu label starts out white.
    EXPECT_EQ(main.lblUrdu->FontColor(), QColor(Qt::white));
    struct Case {
        int language;
        void (TfMain::*event)();
        LabelButton* TfMain::*label;
        QColor expected;
    };
    // Hovering a label gives it the colour it does not have at rest, and leaving gives it back.
    // With Urdu active, the Urdu label takes Text on move and Base on leave, and the English label
    // the reverse.
    const Case cases[] = {
        {ilUrdu, &TfMain::lblUrduMouseMove, &TfMain::lblUrdu, text},
        {ilUrdu, &TfMain::lblUrduMouseLeave, &TfMain::lblUrdu, window},
        {ilUrdu, &TfMain::lblEnglishMouseMove, &TfMain::lblEnglish, window},
        {ilUrdu, &TfMain::lblEnglishMouseLeave, &TfMain::lblEnglish, text},
        {ilEnglish, &TfMain::lblUrduMouseMove, &TfMain::lblUrdu, window},
        {ilEnglish, &TfMain::lblUrduMouseLeave, &TfMain::lblUrdu, text},
        {ilEnglish, &TfMain::lblEnglishMouseMove, &TfMain::lblEnglish, text},
        {ilEnglish, &TfMain::lblEnglishMouseLeave, &TfMain::lblEnglish, window},
    };
    for (const Case& c : cases) {
        // Setting Tag directly chooses the active language without relisting the index.
        main.lstIndex->Tag = c.language;
        (main.*c.event)();
        EXPECT_EQ((main.*c.label)->FontColor(), c.expected) << c.language;
    }
}

TEST_F(HadithTest, TheZoomBarZoomsTheReader) {
    TfMain& main = OpenFixture();
    // The bar value is a percentage: 200 gives a zoom of 2.0 and 100 gives 1.0, while 0 leaves the
    // last zoom in place.
    main.trkIndex->setValue(200);
    EXPECT_DOUBLE_EQ(main.richHadith->ZoomFactor(), 2.0);
    main.trkIndex->setValue(0);
    EXPECT_DOUBLE_EQ(main.richHadith->ZoomFactor(), 2.0);
    main.trkIndex->setValue(100);
    EXPECT_DOUBLE_EQ(main.richHadith->ZoomFactor(), 1.0);
}
