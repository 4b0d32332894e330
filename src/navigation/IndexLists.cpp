/*
 * Fills the surah and para tree lists from the database, and the ayah and ruku lists per surah or
 * para. It then keeps all five lists selected at the reading position held in iSurah, iAyah and
 * iPara. LoadAyahRakuLists must run before SyncPosition for a new surah, because SyncPosition
 * selects rows in the lists it builds. The Tag fields of lvSurah, lvPara and lstPRaku hold the
 * surah, para or para ruku that the lists were last set for, so unchanged lists are not refilled.
 * Delegates paint the current entries, and focus-exit filters put selections back.
 */
#include <QHeaderView>
#include <QScrollBar>

#include "content/ContentQuery.h"
#include "navigation/CurrentEntryDelegate.h"
#include "navigation/FocusExit.h"
#include "navigation/ParaRaku.h"
#include "shell/Main.h"

// The five index lists of the reading page and their following of the reading position.
namespace {

const QString kMakki = QStringLiteral(u"\u0645\u06A9\u06CC");
const QString kMadani = QStringLiteral(u"\u0645\u062F\u0646\u06CC");

// An out-of-range index, such as -1 for surah or para 0, yields no item and changes nothing.
void SelectEntry(QTreeWidget* list, int index) {
    QTreeWidgetItem* item = list->topLevelItem(index);
    if (item != nullptr) {
        list->setCurrentItem(item);
        list->scrollToItem(item);
    }
}

// Fills a ruku list from rows of (number, SurahID, ANo).
void FillRakuList(QListWidget* list, ContentQuery& query, const QString& numberField) {
    // Clearing deletes the previous ParaRakuItems and their TParaRaku objects, so a pointer taken
    // from ParaRakuOf must not be kept across a refill.
    list->clear();
    for (query.Open(); !query.Eof(); query.Next()) {
        // Each item keeps the ruku's first ayah (SurahID, ANo) for the go-to and double-click
        // handlers, and shows the number field as its text.
        list->addItem(new ParaRakuItem(query.FieldByName(numberField).AsString(),
                                       query.FieldByName(QStringLiteral("SurahID")).AsInteger(),
                                       query.FieldByName(QStringLiteral("ANo")).AsInteger()));
    }
    query.Close();
}

}  // namespace

void TfMain::LoadSurahList() {
    ABSQuery1->SetSQL(
        QStringLiteral("SELECT SurahID, SurahNameU, Ayah, Raku, Nazool FROM t_surah"));
    lvSurah->setUpdatesEnabled(false);
    for (ABSQuery1->Open(); !ABSQuery1->Eof(); ABSQuery1->Next()) {
        // Only the exact value Makkah selects the first label; any other Nazool value, empty
        // included, gets the second.
        const bool makkah =
            ABSQuery1->FieldByName(QStringLiteral("Nazool")).AsString() == QStringLiteral("Makkah");
        // Column 3 holds the ayah count, which LoadAyahRakuLists reads back to build the ayah
        // list.
        lvSurah->addTopLevelItem(new QTreeWidgetItem(QStringList{
            ABSQuery1->FieldByName(QStringLiteral("SurahID")).AsString(),
            ABSQuery1->FieldByName(QStringLiteral("SurahNameU")).AsString(),
            makkah ? kMakki : kMadani, ABSQuery1->FieldByName(QStringLiteral("Ayah")).AsString(),
            ABSQuery1->FieldByName(QStringLiteral("Raku")).AsString()}));
    }
    lvSurah->setUpdatesEnabled(true);
    ABSQuery1->Close();
}

void TfMain::LoadParaList() {
    ABSQuery1->SetSQL(
        QStringLiteral("SELECT ParaID, ParaName, Raku, SurahNo, AyahNo FROM t_paras"));
    lvPara->setUpdatesEnabled(false);
    // If a read throws, updates are turned back on and the query closed before the exception goes
    // on, so neither is left in its loading state.
    try {
        for (ABSQuery1->Open(); !ABSQuery1->Eof(); ABSQuery1->Next()) {
            QStringList columns;
            // Columns 3 and 4 (SurahNo, AyahNo) are where GoToPara and lvParaDblClick read a
            // para's starting position.
            for (const char* field : {"ParaID", "ParaName", "Raku", "SurahNo", "AyahNo"}) {
                columns << ABSQuery1->FieldByName(QString::fromLatin1(field)).AsString();
            }
            lvPara->addTopLevelItem(new QTreeWidgetItem(columns));
        }
    } catch (...) {
        lvPara->setUpdatesEnabled(true);
        ABSQuery1->Close();
        throw;
    }
    lvPara->setUpdatesEnabled(true);
    ABSQuery1->Close();
}

void TfMain::LoadAyahRakuLists() {
    // Skips the rebuild when the lists already belong to iSurah.
    if (lvSurah->Tag == iSurah) {
        return;
    }
    // The surah row is selected first because the ayah count is read from the current item. For
    // example, surah 2 selects row 1, and a count of 286 in column 3 yields entries 1 to 286. With
    // no current item, the count is 0 and the ayah list stays empty.
    SelectEntry(lvSurah, iSurah - 1);
    lstAyah->clear();
    const QTreeWidgetItem* surah = lvSurah->currentItem();
    const int count = surah != nullptr ? surah->text(3).toInt() : 0;
    QStringList numbers;
    for (int n = 1; n <= count; ++n) {
        numbers << QString::number(n);
    }
    lstAyah->addItems(numbers);
    // Gives one row per ruku with its lowest ayah as ANo, ordered by RakuID. SyncPosition relies
    // on row RakuID-1 holding that ruku.
    ABSQuery1->SetSQL(QStringLiteral("SELECT DISTINCT RakuID, SurahID, Min(AyahNo) AS ANo FROM "
                                     "t_ayah WHERE SurahID=%1 GROUP BY RakuID, SurahID ORDER BY "
                                     "RakuID")
                          .arg(iSurah));
    FillRakuList(lstSRaku, *ABSQuery1, QStringLiteral("RakuID"));
    lstAyah->viewport()->update();
    lstSRaku->viewport()->update();
}

void TfMain::SyncPosition() {
    // Ayah n sits at row n-1, as LoadAyahRakuLists builds the list.
    lstAyah->setCurrentRow(iAyah - 1);
    ABSQuery1->SetSQL(
        QStringLiteral("SELECT RakuID, ParaID, PRakuID FROM t_ayah WHERE SurahID=%1 AND AyahNo=%2")
            .arg(iSurah)
            .arg(iAyah));
    ABSQuery1->Open();
    // Surah 1 selects the first ruku row and ignores the looked-up para fields. If a para was
    // current, the para selection, the para ruku list and iPara are reset so that no para stays
    // current.
    if (iSurah == 1) {
        lstSRaku->setCurrentRow(0);
        ABSQuery1->Close();
        if (iPara <= 0) {
            return;
        }
        lvPara->clearSelection();
        QScrollBar* bar = lvPara->verticalScrollBar();
        // Scrolls back by (iPara-1) thirds of the list's height. For example, iPara 3 and a height
        // of 300 move the bar up by 200, in the per-pixel mode that ConnectIndexLists sets.
        bar->setValue(bar->value() - (iPara - 1) * (lvPara->height() / 3));
        // A Tag of 0 makes the next surah after the first refill the para ruku list.
        lvPara->Tag = 0;
        lstPRaku->clear();
        iPara = 0;
        return;
    }
    // All three fields are read before the query is closed and reused below.
    lstSRaku->setCurrentRow(ABSQuery1->FieldByName(QStringLiteral("RakuID")).AsInteger() - 1);
    // The para ruku number is kept in Tag and used for the selection at the end, whether or not
    // the list is refilled.
    lstPRaku->Tag = ABSQuery1->FieldByName(QStringLiteral("PRakuID")).AsInteger();
    iPara = ABSQuery1->FieldByName(QStringLiteral("ParaID")).AsInteger();
    ABSQuery1->Close();
    // The para selection and para ruku list are rebuilt only when the para changes, so moves
    // within one para leave them in place.
    if (lvPara->Tag != iPara) {
        lvPara->Tag = iPara;
        SelectEntry(lvPara, iPara - 1);
        // Ordered by PRakuID, so the final setCurrentRow(Tag - 1) lands on the ruku's row.
        ABSQuery1->SetSQL(QStringLiteral("SELECT DISTINCT PRakuID, SurahID, Min(AyahNo) AS ANo "
                                         "FROM t_ayah WHERE ParaRaku=%1 GROUP BY PRakuID, SurahID "
                                         "ORDER BY PRakuID")
                              .arg(iPara));
        FillRakuList(lstPRaku, *ABSQuery1, QStringLiteral("PRakuID"));
    }
    lstPRaku->setCurrentRow(lstPRaku->Tag - 1);
}

// Puts back the current surah's selection when focus leaves, undoing a selection that was never
// double-clicked.
void TfMain::lvSurahExit() {
    SelectEntry(lvSurah, iSurah - 1);
}

// With no current para (iPara 0, as after surah 1), only the view returns to the top.
void TfMain::lvParaExit() {
    if (iPara > 0) {
        SelectEntry(lvPara, iPara - 1);
    } else if (lvPara->topLevelItemCount() > 0) {
        lvPara->scrollToItem(lvPara->topLevelItem(0));
    }
}

// The current surah and para are painted highlighted whatever the selection; every
// change of selection repaints the list at once; leaving a list puts its selection back.
void TfMain::ConnectIndexLists() {
    using Look = CurrentEntryDelegate::Look;
    // The callbacks read iSurah and iPara at paint time, so a repaint is enough for the highlight
    // to follow a move.
    lvSurah->setItemDelegate(new CurrentEntryDelegate(
        [this](int row) { return row == iSurah - 1 ? Look::Highlighted : Look::Default; },
        lvSurah));
    lvPara->setItemDelegate(new CurrentEntryDelegate(
        [this](int row) {
            if (row != iPara - 1) {
                return Look::Default;
            }
            // When iSurah is 1 or less, the current para row is painted Plain, so it looks
            // unselected even when selected.
            return iSurah > 1 ? Look::Highlighted : Look::Plain;
        },
        lvPara));
    lvPara->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QTreeWidget* list : {lvSurah, lvPara}) {
        // Repainting the whole viewport redraws every row's look, not only the rows whose
        // selection changed.
        connect(list, &QTreeWidget::itemSelectionChanged, list,
                [list] { list->viewport()->repaint(); });
    }
    // Each filter is parented to its list and deleted with it.
    new FocusExit(lvSurah, [this] { lvSurahExit(); });
    new FocusExit(lvPara, [this] { lvParaExit(); });
}
