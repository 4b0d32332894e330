#include "content/ContentQuery.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"
#include "views/Functions.h"
#include "views/RichText.h"

// The chosen translation over the ayahs of the Arabic view, the current ayah in blue. The text
// through the current ayah and a screen beyond goes in first; the rest follows from the event
// loop.
namespace {

const char* const kColumns[] = {"UT1", "UT", "ET", "ET1"};

const QString kUrduBismillah = QStringLiteral(
    u"\u0634\u0631\u0648\u0639 \u0627\u0644\u0644\u06C1 \u06A9\u06D2 \u0646\u0627\u0645 "
    u"\u0633\u06D2 \u062C\u0648 \u0628\u0691\u0627 \u0645\u06C1\u0631\u0628\u0627\u0646 "
    u"\u0646\u06C1\u0627\u06CC\u062A \u0631\u062D\u0645 \u0648\u0627\u0644\u0627 \u06C1\u06D2  "
    u"\uFD3F\uFD3E");
const QString kEnglishBismillah =
    QStringLiteral("In the Name of Allah, the Most Beneficent, the Most  Merciful. ");

bool IsUrdu(int trans) {
    return trans == 0 || trans == 1;
}

// The number that closes ayah `n` in the translation `trans`.
QString Marker(int trans, int n) {
    if (IsUrdu(trans)) {
        return QStringLiteral(u"\uFD3F") + ToUrduDigits(QString::number(n)) +
               QStringLiteral(u"\uFD3E");
    }
    return QStringLiteral("(%1)").arg(n);
}

}  // namespace

void TfMain::ShowTranslation() {
    const int column = iTrans >= 0 && iTrans < 4 ? iTrans : 0;
    ABSQuery1->SetSQL(QStringLiteral("SELECT AyahNo, ") + QString::fromLatin1(kColumns[column]) +
                      QStringLiteral(" FROM t_ayah\t\t\tWHERE SurahID=") + sAyahFilter +
                      QStringLiteral(" ORDER BY AyahNo"));
    const bool urdu = IsUrdu(iTrans);
    QString text;
    if (ViewStartsAtFirstAyah() && iSurah != 1 && iSurah != 9) {
        text = urdu ? kUrduBismillah : kEnglishBismillah;
    }
    int currentEnd = 0;  // of the current ayah, which the view shows
    for (ABSQuery1->Open(); !ABSQuery1->Eof(); ABSQuery1->Next()) {
        const int ayah = ABSQuery1->Fields(1).AsInteger();
        text += QLatin1Char(' ') + ABSQuery1->Fields(2).AsString() + Marker(iTrans, ayah);
        if (ayah <= iAyah) {
            currentEnd = text.size();
        }
    }
    ABSQuery1->Close();

    // Before the text goes in, so that the text is laid out once.
    NarrowOnFirstBuild(richTrans);
    richTrans->BeginUpdate();
    richTrans->Clear();
    if (urdu) {
        AddRichText(richTrans, fkNastaleeq, Scaled(14, ScaleFont), text, currentEnd);
    } else {
        AddRichText(richTrans, fkLatin, Scaled(12, ScaleFont), text, currentEnd);
    }
    richTrans->EndUpdate();
    PostShowMain();
}

// As in the Arabic view: from past the number of the ayah before through the current
// ayah's number; for numbers of two or three digits both ends also pass the space after.
void TfMain::HighlightTransAyah() {
    const int first = FirstAyahInView();
    int s = 0;
    if (iAyah != 1 && iAyah != first) {
        s = ViewFind(richTrans, Marker(iTrans, iAyah - 1), 0);
    }
    const QString marker = Marker(iTrans, iAyah);
    int e = ViewFind(richTrans, marker, s);
    switch (marker.size()) {
        case 3:
            e += 3;
            if (s != 0) {
                s += 3;
            }
            break;
        case 4:
            e += 5;
            s += 5;
            break;
        case 5:
            e += 6;
            s += 6;
            break;
    }
    if (iAyah == first) {
        s = 0;
    }
    richTrans->SetHighlight(s, qMax(0, e - s), clBlue);
    richTrans->SetSelection(s, 0);
    if (cbTrans->currentIndex() == 0) {
        ShowTafseer();
    } else {
        richTafseer->Clear();
    }
    KeepShownPosition();
}

void TfMain::cbTransSelect() {
    if (cbTrans->currentIndex() == iTrans) {
        return;
    }
    iTrans = cbTrans->currentIndex();
    WithWait([this] {
        ShowTranslation();
        HighlightTransAyah();
    });
}

void TfMain::trkTransChange() {
    SetRichZoom(richTrans, trkTrans->value());
    SetRichZoom(richTafseer, trkTrans->value());
    iZoomTrans = trkTrans->value();
}
