#include "views/LineHeads.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>

#include "platform/RichEdit.h"

LineHeads::LineHeads(const RichEdit* rich, const QString& text, const QStringList& markers)
    : text_(text) {
    for (const QString& marker : markers) {
        for (int h = text.indexOf(marker); h >= 0; h = text.indexOf(marker, h + 2)) {
            hits_.push_back(h);
        }
    }
    std::sort(hits_.begin(), hits_.end());
    const QTextDocument* document = rich->document();
    font_ = document->defaultFont();
    option_ = document->defaultTextOption();
    blockFormat_ = document->begin().blockFormat();
    documentMargin_ = document->documentMargin();
    const QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frameMargins_ =
        QMargins(frame.leftMargin(), frame.topMargin(), frame.rightMargin(), frame.bottomMargin());
    width_ = document->textWidth();
    designMetrics_ = document->useDesignMetrics();
}

std::vector<std::pair<int, int>> LineHeads::Between(int from, int to) const {
    const auto first = std::lower_bound(hits_.begin(), hits_.end(), from);
    const auto last = std::lower_bound(first, hits_.end(), to);
    if (first == last) {
        return {};
    }
    // The paragraphs that hold a hit, each a block of a document set up as the view's.
    QTextDocument scratch;
    scratch.setDefaultFont(font_);
    scratch.setDefaultTextOption(option_);
    scratch.setDocumentMargin(documentMargin_);
    scratch.setUseDesignMetrics(designMetrics_);
    QTextFrameFormat frame = scratch.rootFrame()->frameFormat();
    frame.setLeftMargin(frameMargins_.left());
    frame.setTopMargin(frameMargins_.top());
    frame.setRightMargin(frameMargins_.right());
    frame.setBottomMargin(frameMargins_.bottom());
    scratch.rootFrame()->setFrameFormat(frame);
    scratch.setTextWidth(width_);
    QTextCursor cursor(&scratch);
    cursor.setBlockFormat(blockFormat_);
    std::vector<int> starts;  // of the paragraphs in the text
    for (auto hit = first; hit != last; ++hit) {
        const int start = text_.lastIndexOf(QLatin1Char('\n'), *hit) + 1;
        if (!starts.empty() && starts.back() == start) {
            continue;
        }
        int end = text_.indexOf(QLatin1Char('\n'), *hit);
        if (end < 0) {
            end = text_.size();
        }
        if (!starts.empty()) {
            cursor.insertBlock();
        }
        cursor.insertText(text_.mid(start, end - start));
        starts.push_back(start);
    }
    scratch.documentLayout()->documentSize();

    std::vector<std::pair<int, int>> heads;
    int block = -1;
    int start = -1;
    for (auto hit = first; hit != last; ++hit) {
        const int paragraph = text_.lastIndexOf(QLatin1Char('\n'), *hit) + 1;
        if (paragraph != start) {
            start = paragraph;
            ++block;
        }
        const QTextLayout* layout = scratch.findBlockByNumber(block).layout();
        const QTextLine line = layout->lineForTextPosition(*hit - start);
        heads.emplace_back(start + (line.isValid() ? line.textStart() : 0), *hit + 1);
    }
    return heads;
}
