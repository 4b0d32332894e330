/*
 * Builds the Arabic text of the current surah from the t_ayah rows into richAyah, either the whole
 * surah or one ten-ayah page, and fills the header line from the surah's t_surah row. In the paged
 * view ShowArabicText first calls ComputePage, which sets iPageFrom, iPageTo and the SQL filter;
 * FirstAyahInView and ViewStartsAtFirstAyah read those bounds later. HighlightArabicAyah must run
 * after the text is built, because it finds ayah numbers, written in the script's own digits, in
 * the view's text. It then hands on to HighlightTransAyah. A change of script rebuilds and
 * highlights inside WithWait.
 */
#include "content/ContentQuery.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"
#include "views/Functions.h"
#include "views/Paging.h"
#include "views/RichText.h"

// The Arabic text of the current surah, whole or one page, with its header line and
// the current ayah in blue.
namespace {

// Used for the Indo-Pak script (iScript 0) when the view starts at ayah 1 of any surah except 1
// and 9.
const QString kIndoPakBismillah = QStringLiteral(
    u"\u0628\u0650\u0633\u06E1\u0645\u0650 \u0627\u0644\u0644\u0651\u0670\u06C1\u0650 "
    u"\u0627\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u0670\u0646\u0650 "
    u"\u0627\u0644\u0631\u0651\u064E\u062D\u0650\u06CC\u06E1\u0645\u0650  \uFD3F\uFD3E ");
// The Uthmani counterpart, used under the same conditions for any script other than 0.
const QString kUthmaniBismillah = QStringLiteral(
    u"\u0628\u0650\u0633\u0652\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
    u"\u0671\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u065F\u0646\u0650 "
    u"\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650 \uFD3F\uFD3E ");

}  // namespace

// In the paged view this is the page's first ayah, as set by the last ComputePage; in the full
// view it is 1.
int TfMain::FirstAyahInView() const {
    return iPagedView == 1 ? iPageFrom : 1;
}

// Decides whether the opening line goes before the text: in the full view, or in the paged view on
// a page that starts at ayah 1.
bool TfMain::ViewStartsAtFirstAyah() const {
    return iPagedView != 1 || iPageFrom == 1;
}

void TfMain::ShowArabicText() {
    // Records which surah the Arabic view now holds, separately from the current position.
    iArabicSurah = iSurah;
    lvSurah->Tag = iSurah;
    if (iPagedView == 1) {
        // ComputePage sets sAyahFilter itself, and may add an ayah range to it; the full view
        // filters on the surah number alone.
        ComputePage();
    } else {
        sAyahFilter = QString::number(iSurah);
    }
    const bool indoPak = iScript == 0;
    // sAyahFilter is appended as-is after "SurahID=", so it can carry the "AND AyahNo BETWEEN"
    // clause. The two scripts read different text columns.
    ABSQuery1->SetSQL((indoPak ? QStringLiteral("SELECT AyahNo, Ayah1 FROM t_ayah")
                               : QStringLiteral("SELECT AyahNo, Ayah FROM t_ayah")) +
                      QStringLiteral("\t\t\tWHERE SurahID=") + sAyahFilter +
                      QStringLiteral(" ORDER BY AyahNo"));
    QString text;
    // Surahs 1 and 9 never get the opening line, and neither does a later page of any surah.
    if (ViewStartsAtFirstAyah() && iSurah != 1 && iSurah != 9) {
        text = indoPak ? kIndoPakBismillah : kUthmaniBismillah;
    }
    // Each row's ayah text is added after one space, in AyahNo order.
    for (ABSQuery1->Open(); !ABSQuery1->Eof(); ABSQuery1->Next()) {
        text += QLatin1Char(' ') + ABSQuery1->Fields(2).AsString();
    }
    ABSQuery1->Close();

    // Before the text goes in, so that the text is laid out once.
    NarrowOnFirstBuild(richAyah);
    // NarrowOnFirstBuild runs before this bracket. Clear, SetText and the font change all happen
    // inside one update.
    richAyah->BeginUpdate();
    richAyah->Clear();
    richAyah->SetText(text);
    if (indoPak) {
        // RichPointSize squares the scaled size, so if Scaled returns 19 unchanged the point size
        // is 19²/20 = 18.05.
        SetRichFont(richAyah, fkIndoPak, Scaled(19, ScaleFont));
    } else {
        SetRichFont(richAyah, fkUthmani, Scaled(17, ScaleFont));
    }
    richAyah->EndUpdate();

    // ABSQuery1 is reused for the header once the ayah query is closed.
    ABSQuery1->SetSQL(
        QStringLiteral("SELECT SurahID, SurahNameE, Ayah, Raku, Nazool  FROM t_surah WHERE "
                       "SurahID=") +
        QString::number(iSurah));
    ABSQuery1->Open();
    // The header is read from the current record of the surah's single row, opened just above.
    txtInfo->setText(
        QStringLiteral("Al Quran Al Karim -  Chapter ") + QString::number(iSurah) +
        QLatin1Char(' ') + ABSQuery1->FieldByName(QStringLiteral("SurahNameE")).AsString() +
        QLatin1Char(' ') + ABSQuery1->FieldByName(QStringLiteral("Nazool")).AsString() +
        QStringLiteral(" Verses ") + ABSQuery1->FieldByName(QStringLiteral("Ayah")).AsString() +
        QStringLiteral(" Raku ") + ABSQuery1->FieldByName(QStringLiteral("Raku")).AsString());
    ABSQuery1->Close();
}

// Reads the ayah count from the fourth column of the surah list row iSurah - 1. A missing row
// gives 0, which PageOf treats as unpaged (-1, 1, 0).
void TfMain::ComputePage() {
    sAyahFilter = QString::number(iSurah);
    const QTreeWidgetItem* surah = lvSurah->topLevelItem(iSurah - 1);
    const int count = surah != nullptr ? surah->text(3).toInt() : 0;
    const PageRange page = PageOf(iAyah, count);
    iPageNo = page.no;
    iPageFrom = page.from;
    iPageTo = page.to;
    // Surahs of ten ayahs or fewer keep the plain surah filter. For example, iAyah 23 of 40 gives
    // page 2 and appends " AND AyahNo BETWEEN 20 AND 29".
    if (count > 10) {
        sAyahFilter += QStringLiteral(" AND AyahNo BETWEEN %1 AND %2").arg(iPageFrom).arg(iPageTo);
    }
}

// The current ayah runs from past the number of the ayah before it through its own
// number; the first ayah in view starts at the top.
void TfMain::HighlightArabicAyah() {
    // Numbers are searched in the digit set of the current script: Extended Arabic-Indic for
    // Indo-Pak (iScript 0), Arabic-Indic otherwise.
    const auto digits = [this](int n) {
        return iScript == 0 ? ToUrduDigits(QString::number(n)) : ToArabicDigits(QString::number(n));
    };
    const int first = FirstAyahInView();
    int s = 0;
    // The search for the ayah's own number starts at the previous ayah's number. For ayah 1, or
    // the first ayah in view, it starts at 0.
    if (iAyah != 1 && iAyah != first) {
        s = ViewFind(richAyah, digits(iAyah - 1), 0);
    }
    int e = ViewFind(richAyah, digits(iAyah), s);
    // Both ends are shifted by an amount that depends on how many decimal digits iAyah has. For
    // ayah 12, s becomes the hit of "11" plus 4 and e the hit of "12" plus 4. For one-digit ayahs
    // a zero start stays at 0.
    switch (QString::number(iAyah).size()) {
        case 1:
            e += 2;
            if (s != 0) {
                s += 2;
            }
            break;
        case 2:
            e += 4;
            s += 4;
            break;
        case 3:
            e += 5;
            s += 5;
            break;
    }
    // The first ayah in view is highlighted from the top of the text, whatever shift was applied
    // above.
    if (iAyah == first) {
        s = 0;
    }
    // qMax keeps the length at zero rather than negative when e falls before s.
    richAyah->SetHighlight(s, qMax(0, e - s), clBlue);
    // Leaves the caret at the start of the highlighted ayah with nothing selected.
    richAyah->SetSelection(s, 0);
    HighlightTransAyah();
}

void TfMain::cbArabicSelect() {
    // Choosing the script already in use rebuilds nothing.
    if (cbArabic->currentIndex() == iScript) {
        return;
    }
    iScript = cbArabic->currentIndex();
    // WithWait catches exceptions from the rebuild; on failure it goes back to the shown position
    // and reports the error.
    WithWait([this] {
        ShowArabicText();
        HighlightArabicAyah();
    });
}

void TfMain::chkPagedViewMouseUp() {
    // Only the flag and the checkbox change here; the views keep their current layout until the
    // next rebuild.
    iPagedView = iPagedView == 1 ? 0 : 1;
    chkPagedView->setChecked(iPagedView == 1);
}

void TfMain::trkAyahChange() {
    // The stored zoom follows the bar after the view has been zoomed.
    SetRichZoom(richAyah, trkAyah->value());
    iZoomAyah = trkAyah->value();
}
