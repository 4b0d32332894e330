#include "content/ContentQuery.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"
#include "views/RichText.h"

// The texts a selected topic shows: the commentary notes of a heading under their
// ayah headings, or the ayahs an Urdu or English topic refers to.
//
// The font is applied once the text is in place: a cleared view starts from the
// default format, so the face and size are given to the whole new text.

namespace {

// Colours every ayah heading, from its "آیۃ" up to (not including) the colon that
// ends it; a heading without a colon ends the colouring.
void ColourAyahHeadings(RichEdit* rich) {
    const QString ayah = QStringLiteral(u"\u0622\u06CC\u06C3");
    int p = 0;
    for (;;) {
        const int h = ViewFind(rich, ayah, p);
        if (h < 0) {
            break;
        }
        const int e = ViewFind(rich, QStringLiteral(":"), h);
        if (e < 0) {
            break;
        }
        rich->SetSelection(h, e - h);
        rich->SetSelColor(clBlue);
        p = e + 1;
    }
    rich->SetSelection(0, 0);
}

}  // namespace

void TfMain::ShowTopicCommentary(const QString& heading, const QString& surahKey) {
    ABSQuery1->SetSQL(
        QStringLiteral(
            "SELECT t_tafseer.RefNo, t_tafseer.Tafseer,\t(Select UT1 FROM t_ayah where "
            "t_ayah.ayahid = t_tafseer.ayahid and\tt_ayah.surahid = t_tafseer.surahid) as "
            "trans,(Select ayahno FROM t_ayah\twhere t_ayah.ayahid = t_tafseer.ayahid and "
            "t_ayah.surahid = t_tafseer.surahid)\tas ano FROM t_tafseer WHERE "
            "t_tafseer.TFTopic='") +
        ContentQuery::Quote(heading) + QStringLiteral("' and\tsurahid = ") +
        ContentQuery::Quote(surahKey) + QStringLiteral(" ORDER BY t_tafseer.RefNo"));
    ABSQuery1->Open();
    richTopic->BeginUpdate();
    richTopic->Clear();
    bool first = true;
    int previous = 0;
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        const int ano = ABSQuery1->FieldByName(QStringLiteral("ano")).AsInteger();
        if (first || ano != previous) {
            richTopic->AddLine(QStringLiteral(u" \u0622\u06CC\u06C3 ") + QString::number(ano) +
                               QStringLiteral(u" \u06D4 ") +
                               ABSQuery1->FieldByName(QStringLiteral("trans")).AsString() +
                               QStringLiteral(":"));
        }
        richTopic->AddLine(
            QStringLiteral("[") + ABSQuery1->FieldByName(QStringLiteral("RefNo")).AsString() +
            QStringLiteral("] ") + ABSQuery1->FieldByName(QStringLiteral("Tafseer")).AsString());
        previous = ano;
        first = false;
    }
    ABSQuery1->Close();
    SetRichFont(richTopic, fkNaskh, Scaled(13, ScaleFont));
    ColourAyahHeadings(richTopic);
    richTopic->EndUpdate();
}

namespace {

// What differs between the Urdu and the English topic ayahs.
struct TopicAyahs {
    const char16_t* statement;  // up to the topic key
    const char16_t* order;
    const char16_t* translation;
    const char16_t* surahName;
    int fontKind;
    int fontSize;
};

const TopicAyahs kUrduTopicAyahs{
    u"SELECT t_utopicsa.SurahID, t_utopicsa.AyahNo, t_ayah.UT,\tt_surah.SurahNameU FROM "
    u"t_utopicsa, t_surah, t_ayah\tWHERE t_utopicsa.SurahID=t_ayah.SurahID AND "
    u"t_utopicsa.AyahNo=t_ayah.AyahNo And\tt_surah.SurahID=t_utopicsa.SurahID AND "
    u"t_utopicsa.TopicID=",
    u" ORDER BY t_utopicsa.SurahID, t_utopicsa.AyahNo",
    u"UT",
    u"SurahNameU",
    fkNaskh,
    13};

const TopicAyahs kEnglishTopicAyahs{
    u"SELECT t_topicsa.SurahID, t_topicsa.AyahNo, t_ayah.ET,\tt_surah.SurahNameE FROM "
    u"t_topicsa, t_surah, t_ayah\tWHERE t_topicsa.SurahID=t_ayah.SurahID AND "
    u"t_topicsa.AyahNo=t_ayah.AyahNo And\tt_surah.SurahID=t_topicsa.SurahID AND "
    u"t_topicsa.TopicID=",
    u" ORDER BY t_topicsa.SurahID, t_topicsa.AyahNo",
    u"ET",
    u"SurahNameE",
    fkLatin,
    12};

// Each ayah as its translation, then its reference in brackets, coloured blue.
void ShowTopicAyahs(ContentQuery& query, RichEdit* rich, const TopicAyahs& kind,
                    const QString& key) {
    query.SetSQL(QString::fromUtf16(kind.statement) + ContentQuery::Quote(key) +
                 QString::fromUtf16(kind.order));
    query.Open();
    rich->BeginUpdate();
    rich->Clear();
    const QString translation = QString::fromUtf16(kind.translation);
    const QString surahName = QString::fromUtf16(kind.surahName);
    for (; !query.Eof(); query.Next()) {
        rich->AddLine(query.FieldByName(translation).AsString());
        rich->AddLine(
            QStringLiteral("[") + query.FieldByName(QStringLiteral("SurahID")).AsString() +
            QStringLiteral(" ") + query.FieldByName(surahName).AsString() + QStringLiteral(" ") +
            query.FieldByName(QStringLiteral("AyahNo")).AsString() + QStringLiteral("]"));
    }
    query.Close();
    SetRichFont(rich, kind.fontKind, Scaled(kind.fontSize, ScaleFont));
    ColourLineHeads(rich, QStringLiteral("]"));
    rich->EndUpdate();
}

}  // namespace

void TfMain::ShowUrduTopicAyahs(const QString& key) {
    ShowTopicAyahs(*ABSQuery1, richTopic, kUrduTopicAyahs, key);
}

void TfMain::ShowEnglishTopicAyahs(const QString& key) {
    ShowTopicAyahs(*ABSQuery1, richTopic, kEnglishTopicAyahs, key);
}
