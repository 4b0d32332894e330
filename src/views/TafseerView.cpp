#include "content/ContentQuery.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"
#include "views/CommentaryText.h"
#include "views/RichText.h"

// The commentary notes of the current ayah: one paragraph per note, the reference and
// any new heading in blue, quotations of the Quran in the Indo-Pak face; the notes below
// the first screen follow from the event loop.
void TfMain::ShowTafseer() {
    ABSQuery1->SetSQL(
        QStringLiteral("select t_ayah.SurahID, t_ayah.AyahNo, t_tafseer.RefNo,\tt_tafseer.Tafseer, "
                       "t_tafseer.TFTopic from t_ayah inner join t_tafseer\ton t_ayah.AyahID = "
                       "t_tafseer.AyahID\tWHERE t_ayah.SurahID =") +
        QString::number(iSurah) + QStringLiteral(" AND AyahNo =") + QString::number(iAyah) +
        QStringLiteral(" ORDER BY t_tafseer.TafseerID"));
    ABSQuery1->Open();
    if (ABSQuery1->Eof()) {
        ABSQuery1->Close();
        richTafseer->Clear();
        return;
    }
    QStringList lines;
    QString lastHeading;
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        const QString topic = ABSQuery1->FieldByName(QStringLiteral("TFTopic")).AsString();
        QString heading;
        if (!topic.isEmpty() && topic != lastHeading) {
            heading = topic + QStringLiteral(":\n");
            lastHeading = topic;
        }
        lines << QLatin1Char('[') + ABSQuery1->FieldByName(QStringLiteral("RefNo")).AsString() +
                     QLatin1Char(']') + heading +
                     ABSQuery1->FieldByName(QStringLiteral("Tafseer")).AsString();
    }
    ABSQuery1->Close();
    richTafseer->BeginUpdate();
    richTafseer->HideSelection = true;
    richTafseer->Clear();
    FillCommentary(richTafseer, lines, RichPointSize(Scaled(14, ScaleFont)));
    richTafseer->SetSelection(0, 0);
    richTafseer->EndUpdate();
}
