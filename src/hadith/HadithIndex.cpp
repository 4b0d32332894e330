#include <QRegularExpression>

#include "content/ContentQuery.h"
#include "navigation/ParaRaku.h"
#include "platform/Fonts.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"
#include "topics/ContentGuard.h"
#include "views/RichText.h"

// The page "The Way": the hadith index in Urdu or English and the reader of one hadith.

namespace {

const QRegularExpression kLineBreaks(QStringLiteral("[\r\n]+"));

const QString kNoHadith = QStringLiteral(
    "This content holds no hadith. The full content has them: scripts/run fetches the full "
    "content and builds the reader with it (see the section \"Content\" of the README).");

}  // namespace

void TfMain::ConnectHadith() {
    connect(lstIndex, &QListWidget::itemDoubleClicked, this,
            [this] { RunGuarded([this] { lstIndexDblClick(); }); });
    connect(lblUrdu, &LabelButton::clicked, this,
            [this] { RunGuarded([this] { lblUrduClick(); }); });
    connect(lblEnglish, &LabelButton::clicked, this,
            [this] { RunGuarded([this] { lblEnglishClick(); }); });
    connect(lblUrdu, &LabelButton::mouseMove, this, &TfMain::lblUrduMouseMove);
    connect(lblUrdu, &LabelButton::mouseLeave, this, &TfMain::lblUrduMouseLeave);
    connect(lblEnglish, &LabelButton::mouseMove, this, &TfMain::lblEnglishMouseMove);
    connect(lblEnglish, &LabelButton::mouseLeave, this, &TfMain::lblEnglishMouseLeave);
    connect(trkIndex, &QSlider::valueChanged, this, &TfMain::trkIndexChange);
}

void TfMain::TabSheet4Show() {
    PausePlayingPlayers();
    RunGuarded([this] { FillHadithIndex(); });
}

// Refills the index in its language; clearing the list releases the entries' records.
// An entry is one line: line breaks of its text show as blanks.
void TfMain::FillHadithIndex() {
    const bool english = lstIndex->Tag == ilEnglish;
    ABSQuery1->SetSQL(
        english ? QStringLiteral("SELECT HadithID, SubString(English,0,70) AS English FROM "
                                 "t_hadith ORDER BY HadithID")
                : QStringLiteral("SELECT HadithID, Chapter FROM t_hadith ORDER BY HadithID"));
    ABSQuery1->Open();
    lstIndex->clear();
    const QString column = english ? QStringLiteral("English") : QStringLiteral("Chapter");
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        lstIndex->addItem(
            new ParaRakuItem(ABSQuery1->FieldByName(column).AsString().replace(kLineBreaks, " "),
                             ABSQuery1->FieldByName(QStringLiteral("HadithID")).AsInteger(), 0));
    }
    ABSQuery1->Close();
    lstIndex->Tag = english ? ilEnglish : ilUrdu;
    if (lstIndex->count() == 0) {
        ExplainMissingHadith();
    }
}

// A content without hadith says in the reader how to get them.
void TfMain::ExplainMissingHadith() {
    richHadith->BeginUpdate();
    richHadith->Clear();
    richHadith->AddLine(kNoHadith);
    SetRichFont(richHadith, fkLatin, Scaled(14, ScaleFont));
    richHadith->EndUpdate();
}

void TfMain::lstIndexDblClick() {
    QListWidgetItem* item = lstIndex->currentItem();
    const TParaRaku* record = item != nullptr && item->isSelected() ? ParaRakuOf(item) : nullptr;
    if (record == nullptr) {
        return;
    }
    const int hadith = record->iSurahNo;
    if (lstIndex->Tag == ilEnglish) {
        ShowEnglishHadith(hadith);
    } else {
        ShowUrduHadith(hadith);
    }
}

// Reads one hadith with `statement`, has `addLines` write its lines into the reader, and
// gives the reader its face: the frame both languages share.
void TfMain::ShowHadith(const QString& statement,
                        const std::function<void(const HadithField& field)>& addLines, int kind,
                        int size) {
    ABSQuery1->SetSQL(statement);
    ABSQuery1->Open();
    richHadith->BeginUpdate();
    richHadith->Clear();
    addLines([this](const char* name) {
        return ABSQuery1->FieldByName(QString::fromLatin1(name)).AsString();
    });
    ABSQuery1->Close();
    SetRichFont(richHadith, kind, Scaled(size, ScaleFont));
    richHadith->EndUpdate();
}

// Text, an empty line, the explanation and an empty line when there is one, book,
// topic, chapter and number.
void TfMain::ShowUrduHadith(int hadithId) {
    ShowHadith(
        QStringLiteral("SELECT Urdu, UrduBrief, Book, Topic, Chapter, HadithNo FROM t_hadith WHERE "
                       "HadithID=") +
            QString::number(hadithId),
        [this](const HadithField& field) {
            richHadith->AddLine(field("Urdu") + QStringLiteral("\r"));
            if (!field("UrduBrief").isEmpty()) {
                richHadith->AddLine(QStringLiteral(u" \u062A\u0634\u0631\u06CC\u062D: ") +
                                    field("UrduBrief") + QStringLiteral("\r"));
            }
            richHadith->AddLine(field("Book"));
            richHadith->AddLine(field("Topic"));
            richHadith->AddLine(QStringLiteral(u" \u0628\u0627\u0628: ") + field("Chapter"));
            richHadith->AddLine(
                QStringLiteral(u" \u062D\u062F\u06CC\u062B \u0646\u0645\u0628\u0631 ") +
                field("HadithNo"));
        },
        fkNastaleeq, 15);
}

void TfMain::ShowEnglishHadith(int hadithId) {
    ShowHadith(
        QStringLiteral("SELECT English, BookE, TopicE, HadithNo FROM t_hadith WHERE HadithID=") +
            QString::number(hadithId),
        [this](const HadithField& field) {
            richHadith->AddLine(field("English") + QStringLiteral("\r"));
            richHadith->AddLine(field("BookE"));
            richHadith->AddLine(field("TopicE"));
            richHadith->AddLine(QStringLiteral("Hadith No ") + field("HadithNo"));
        },
        fkLatin, 14);
}

void TfMain::lblUrduClick() {
    if (lstIndex->Tag == ilUrdu) {
        return;
    }
    SwitchIndexLanguage(ilUrdu);
}

void TfMain::lblEnglishClick() {
    if (lstIndex->Tag == ilEnglish) {
        return;
    }
    SwitchIndexLanguage(ilEnglish);
}

// The index turns to the other language; the reader keeps its hadith until the next
// double-click.
void TfMain::SwitchIndexLanguage(int language) {
    const bool english = language == ilEnglish;
    lstIndex->Tag = language;
    lstIndex->setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    QFont font(english ? FaceLatin : FaceNaskh);
    font.setPointSize(12);
    lstIndex->setFont(font);
    FillHadithIndex();
    LanguageLabelColour(lblUrdu, ilUrdu, false);
    LanguageLabelColour(lblEnglish, ilEnglish, false);
}

// The label of the language shown rests in the window colour, the other in the
// window-text colour; hovering a label gives it the other one.
void TfMain::LanguageLabelColour(LabelButton* label, int language, bool hovered) {
    const bool shown = lstIndex->Tag == language;
    label->SetFontColor(palette().color(shown != hovered ? QPalette::Base : QPalette::Text));
}

void TfMain::lblUrduMouseMove() {
    LanguageLabelColour(lblUrdu, ilUrdu, true);
}

void TfMain::lblUrduMouseLeave() {
    LanguageLabelColour(lblUrdu, ilUrdu, false);
}

void TfMain::lblEnglishMouseMove() {
    LanguageLabelColour(lblEnglish, ilEnglish, true);
}

void TfMain::lblEnglishMouseLeave() {
    LanguageLabelColour(lblEnglish, ilEnglish, false);
}

void TfMain::trkIndexChange() {
    SetRichZoom(richHadith, trkIndex->value());
}
