// Colouring the matches of the search words in a page of results. Matching runs on the
// page's plain-text mirror; the view is touched only to colour each match.
#include "platform/RichEdit.h"
#include "search/MatchPatterns.h"
#include "shell/Main.h"
#include "views/RichText.h"

namespace {

void ColourMatches(RichEdit* view, const QRegularExpression& expression, const QString& mirror) {
    for (const MatchRange& range : FindMatches(expression, mirror)) {
        view->SetSelection(range.start, range.length);
        view->SetSelColor(clBlue);
    }
}

// The text area is inset by 5 pixels on the left, right and top, once per view: a
// rectangle already moved down is left alone. The caret goes back to the start, which
// scrolls the view to its top.
void FinishView(RichEdit* view) {
    QRect area = view->FormatRect();
    if (area.top() == 0) {
        area.adjust(5, 5, -5, 0);
        view->SetFormatRect(area);
    }
    view->SetSelection(view->LineIndex(0), 0);
}

}  // namespace

void TfMain::HighlightArabicWords(RichEdit* view, const QStringList& words) {
    for (const QString& word : words) {
        ColourMatches(view, ArabicWordExpression(word), PageMirror);
    }
    FinishView(view);
    PageMirror.clear();
}

void TfMain::HighlightWords(const QStringList& words) {
    for (const QString& word : words) {
        ColourMatches(richSearch, PlainWordExpression(word), PageMirror);
    }
    FinishView(richSearch);
    PageMirror.clear();
}
