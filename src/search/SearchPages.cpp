// The search and its pages of results: ten matching ayahs at a time in the results view,
// with their companion text beside them.
#include "content/ContentQuery.h"
#include "platform/MessageBox.h"
#include "platform/RichEdit.h"
#include "search/KBoard.h"
#include "search/ResultLines.h"
#include "search/SearchCondition.h"
#include "search/SearchStatements.h"
#include "shell/Main.h"
#include "shell/Scale.h"
#include "views/RichText.h"

namespace {

const QString NoRecordMessage = QStringLiteral("No record fount...");

// A view's batch update, ended however the page ends.
class BatchUpdate {
  public:
    explicit BatchUpdate(RichEdit* view) : view_(view) { view_->BeginUpdate(); }
    ~BatchUpdate() { view_->EndUpdate(); }
    BatchUpdate(const BatchUpdate&) = delete;
    BatchUpdate& operator=(const BatchUpdate&) = delete;

  private:
    RichEdit* view_;
};

// How a view shows its text: reading order, font kind and the factor of its size.
struct ViewStyle {
    Qt::LayoutDirection direction;
    int fontKind;
    int fontFactor;
};

const ViewStyle ArabicStyle{Qt::RightToLeft, fkIndoPak, 18};
const ViewStyle UrduStyle{Qt::RightToLeft, fkNastaleeq, 15};
const ViewStyle EnglishStyle{Qt::LeftToRight, fkLatin, 13};

// The searched column shown in the results view, and the surah name of the label.
struct ResultColumns {
    QString text;
    QString surahName;
    ViewStyle style;
};

ResultColumns ResultColumnsOf(int language) {
    switch (language) {
        case slEnglish:
            return {QStringLiteral("ET"), QStringLiteral("SurahNameE"), EnglishStyle};
        case slUrdu:
            return {QStringLiteral("UT"), QStringLiteral("SurahNameU"), UrduStyle};
        default:
            return {QStringLiteral("Ayah1"), QStringLiteral("SurahNameU"), ArabicStyle};
    }
}

// The text shown beside the results: the translation chosen for an Arabic search, the
// Arabic text for the others. An empty field means none.
struct CompanionColumn {
    QString select;
    QString field;
    ViewStyle style;
};

CompanionColumn CompanionColumnOf(int language, int transLang) {
    if (language != slArabic) {
        return {QStringLiteral("t_ayah.Ayah1,"), QStringLiteral("Ayah1"), ArabicStyle};
    }
    switch (transLang) {
        case slEnglish:
            return {QStringLiteral("t_ayah.ET,"), QStringLiteral("ET"), EnglishStyle};
        case slUrdu:
            return {QStringLiteral("t_ayah.UT,"), QStringLiteral("UT"), UrduStyle};
        default:
            return {QString(), QString(), ArabicStyle};
    }
}

void ApplyStyle(RichEdit* view, const ViewStyle& style) {
    view->SetDirection(style.direction);
    SetRichFont(view, style.fontKind, Scaled(style.fontFactor, ScaleFont));
}

}  // namespace

// Every search and paging action: the wait window is up and the main window disabled
// while it runs; a failure closes the query and is otherwise silent; the main window
// comes back and the wait window goes on every path.
void TfMain::SearchFrame(const std::function<void()>& work) {
    BeginWait();
    try {
        work();
    } catch (...) {
        ABSQuery1->Close();
    }
    EndWait();
    ABSQuery1->Close();
}

void TfMain::StartSearch() {
    SearchFrame([this] {
        if (KBoard == nullptr) {
            return;
        }
        const QString text = TrimSearchText(KBoard->SearchText);
        if (text.isEmpty()) {
            KBoard->SearchText = shownCondition_;
            return;
        }
        const QStringList words = SplitSearchWords(text);
        if (words.size() > MaxSearchWords) {
            KBoard->SearchText = shownCondition_;
            ShowInformation(QStringLiteral("The search is too long: at most %1 words can be "
                                           "searched at once.")
                                .arg(MaxSearchWords));
            return;
        }
        SearchWords = words;
        KBoard->SearchText = SearchCondition(SearchWords, KBoard->SearchLang);
        shownCondition_ = KBoard->SearchText;
        lblPrevious->Tag = 0;
        lblNext->Tag = 0;
        ShowResultsPage(QStringLiteral(">0"), QStringLiteral("ASC"), 0);
    });
}

void TfMain::lblNextMouseUp() {
    lblNext->SetBackColor(QColor(0, 0, 255));
    SearchFrame([this] {
        if (KBoard == nullptr || KBoard->SearchText.isEmpty() ||
            richSearch->Tag + 10 >= lblInfo->Tag) {
            return;
        }
        ShowResultsPage(u'>' + QString::number(lblNext->Tag), QStringLiteral("ASC"),
                        richSearch->Tag + 10);
    });
}

void TfMain::lblPreviousMouseUp() {
    lblPrevious->SetBackColor(QColor(0, 0, 255));
    SearchFrame([this] {
        if (KBoard == nullptr || KBoard->SearchText.isEmpty() || richSearch->Tag <= 0) {
            return;
        }
        ShowResultsPage(u'<' + QString::number(lblPrevious->Tag), QStringLiteral("DESC"),
                        richSearch->Tag - 10);
    });
}

// The page function of the keyboard's language; an English condition is lower-cased
// whole, as the English column is compared in lower case. `offset` is the number of
// results before the page; it becomes the view's offset only once the page is shown.
void TfMain::ShowResultsPage(const QString& comparison, const QString& order, int offset) {
    pageOffset_ = offset;
    const QString& condition = KBoard->SearchText;
    switch (KBoard->SearchLang) {
        case slEnglish:
            ShowEnglishPage(condition.toLower(), comparison, order);
            break;
        case slUrdu:
            ShowUrduPage(condition, comparison, order);
            break;
        default:
            ShowArabicPage(condition, comparison, order);
            break;
    }
}

void TfMain::ShowArabicPage(const QString& condition, const QString& comparison,
                            const QString& order) {
    ShowSearchPage(slArabic, condition, comparison, order);
}

void TfMain::ShowUrduPage(const QString& condition, const QString& comparison,
                          const QString& order) {
    ShowSearchPage(slUrdu, condition, comparison, order);
}

void TfMain::ShowEnglishPage(const QString& condition, const QString& comparison,
                             const QString& order) {
    ShowSearchPage(slEnglish, condition, comparison, order);
}

// A new search (LastAyahID 0) counts its matches first. The page is written into the
// results view and its mirror line by line, coloured, and then the companion text is
// set beside it. The font goes on after the lines: an empty view keeps no format.
void TfMain::ShowSearchPage(int language, const QString& condition, const QString& comparison,
                            const QString& order) {
    if (lblNext->Tag == 0) {
        ABSQuery1->SetSQL(CountStatement(language) + condition);
        ABSQuery1->Open();
        if (ABSQuery1->Eof()) {
            ABSQuery1->Close();
            ShowInformation(NoRecordMessage);
            return;
        }
        lblInfo->Tag = ABSQuery1->FieldByName(QStringLiteral("AyahCount")).AsInteger();
        ABSQuery1->Close();
    }
    const CompanionColumn companion = CompanionColumnOf(language, KBoard->TransLang);
    ABSQuery1->SetSQL(PageStatement(language, companion.select, condition, comparison, order));
    ABSQuery1->Open();
    if (ABSQuery1->Eof()) {
        ABSQuery1->Close();
        ShowInformation(NoRecordMessage);
        return;
    }

    const ResultColumns results = ResultColumnsOf(language);
    const auto field = [this](const QString& name) {
        return ABSQuery1->FieldByName(name).AsString();
    };
    QString companionText;
    int n = pageOffset_;
    int lastAyahId = 0;
    {
        BatchUpdate batch(richSearch);
        richSearch->SetDirection(results.style.direction);
        richSearch->Clear();
        richsTrans->Clear();
        PageMirror.clear();
        for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
            ++n;
            const QString line =
                ResultLine(language, n, field(results.text), field(QStringLiteral("SurahID")),
                           field(results.surahName), field(QStringLiteral("AyahNo")));
            richSearch->AddLine(line);
            AppendMirrorLine(PageMirror, line);
            if (!companion.field.isEmpty()) {
                companionText += CompanionLine(n, field(companion.field));
            }
            lastAyahId = ABSQuery1->FieldByName(QStringLiteral("AyahID")).AsInteger();
            if (n == pageOffset_ + 1) {
                lblPrevious->Tag = lastAyahId;
            }
        }
        ABSQuery1->Close();
        ApplyStyle(richSearch, results.style);
        if (language == slArabic) {
            HighlightArabicWords(richSearch, SearchWords);
        } else {
            HighlightWords(SearchWords);
        }
    }
    if (!companion.field.isEmpty()) {
        BatchUpdate batch(richsTrans);
        richsTrans->SetDirection(companion.style.direction);
        richsTrans->SetText(companionText);
        ApplyStyle(richsTrans, companion.style);
    }
    lblNext->Tag = lastAyahId;
    richSearch->Tag = pageOffset_;
    lblInfo->setText(QStringLiteral(" Ayahs found %1 Currently Viewing %2 to %3")
                         .arg(lblInfo->Tag)
                         .arg(richSearch->Tag + 1)
                         .arg(n));
}
