/*
 * Works out which display-line stretches ColourLineHeads would colour, without touching the view.
 * The constructor collects the sorted marker hits and copies the view's layout settings. Between
 * and Within lay out only the paragraphs that hold the hits, in a scratch QTextDocument, through
 * HeadsOf. HeadsOf first tries shortened paragraphs and reports when a cut leaves a line's end
 * unknown; Between then retries with whole paragraphs.
 */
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
        // Each search resumes two characters past a hit, as ColourLineHeads does. Hits of all
        // markers go into one list and are then sorted.
        for (int h = text.indexOf(marker); h >= 0; h = text.indexOf(marker, h + 2)) {
            hits_.push_back(h);
        }
    }
    std::sort(hits_.begin(), hits_.end());
    // The settings are copied now, so later layouts match the view as it was at construction even
    // if it changes afterwards.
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

namespace {

// Text laid out past the last hit of a paragraph: more than a line, so that the line of the
// hit breaks where it would in the whole paragraph.
constexpr int kLookAhead = 1000;

}  // namespace

std::vector<std::pair<int, int>> LineHeads::Between(int from, int to) const {
    std::vector<std::pair<int, int>> heads;
    // The cheap shortened layout is tried first; whole paragraphs are laid out only when a cut hid
    // the line a hit sits on.
    if (!HeadsOf(from, to, true, &heads)) {
        HeadsOf(from, to, false, &heads);
    }
    return heads;
}

std::vector<std::pair<int, int>> LineHeads::Within(int from, int to) const {
    std::vector<std::pair<int, int>> heads;
    // Hits up to kLookAhead characters past `to` are included, because their line can start before
    // `to`. Each head is clipped, so (1480, 1520) with to = 1500 becomes (1480, 1500).
    const int reach = std::min<int>(to + kLookAhead, text_.size());
    for (auto [start, end] : Between(from, reach)) {
        start = std::max(start, from);
        end = std::min(end, to);
        if (start < end) {
            heads.emplace_back(start, end);
        }
    }
    return heads;
}

// With `shortened`, each paragraph is laid out only a little past its last hit; false when
// the line of a last hit then ended the shortened paragraph, so that its end is not known.
bool LineHeads::HeadsOf(int from, int to, bool shortened,
                        std::vector<std::pair<int, int>>* heads) const {
    heads->clear();
    // The hits in [from, to). An empty range lays nothing out and succeeds.
    const auto first = std::lower_bound(hits_.begin(), hits_.end(), from);
    const auto last = std::lower_bound(first, hits_.end(), to);
    if (first == last) {
        return true;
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
    struct Paragraph {
        int start;
        int lastHit;
        bool cut;
    };
    std::vector<Paragraph> paragraphs;
    for (auto hit = first; hit != last; ++hit) {
        // A paragraph starts just after the previous '\n'. Because hits are sorted, hits in the
        // same paragraph are adjacent and share one entry, which keeps their latest hit.
        const int start = text_.lastIndexOf(QLatin1Char('\n'), *hit) + 1;
        if (!paragraphs.empty() && paragraphs.back().start == start) {
            paragraphs.back().lastHit = *hit;
            continue;
        }
        paragraphs.push_back({start, *hit, false});
    }
    for (Paragraph& p : paragraphs) {
        int end = text_.indexOf(QLatin1Char('\n'), p.lastHit);
        if (end < 0) {
            end = text_.size();
        }
        // The cut is the first blank at least kLookAhead past the last hit. It applies only when
        // it falls before the paragraph's own end.
        const int probe = text_.indexOf(QLatin1Char(' '), p.lastHit + kLookAhead);
        if (shortened && probe >= 0 && probe < end) {
            end = probe;
            p.cut = true;
        }
        // The first paragraph goes into the document's initial block, which already has the view's
        // block format.
        if (cursor.position() > 0) {
            cursor.insertBlock();
        }
        cursor.insertText(text_.mid(p.start, end - p.start));
    }
    // Asking for the document size forces the layout, so the block layouts below have lines.
    scratch.documentLayout()->documentSize();

    std::size_t block = 0;
    for (auto hit = first; hit != last; ++hit) {
        // Each hit belongs to the first paragraph whose last hit is at or beyond it, so the index
        // only moves forward.
        while (*hit > paragraphs[block].lastHit) {
            ++block;
        }
        const Paragraph& p = paragraphs[block];
        const QTextLayout* layout = scratch.findBlockByNumber(int(block)).layout();
        const QTextLine line = layout->lineForTextPosition(*hit - p.start);
        // In a cut paragraph, a hit on its final laid-out line may sit on a line that runs past
        // the cut, so the shortened result is rejected.
        if (p.cut && (!line.isValid() || line.lineNumber() == layout->lineCount() - 1)) {
            return false;
        }
        // A head runs from its line's start through the marker's first character. With no valid
        // line it starts at the paragraph's start.
        heads->emplace_back(p.start + (line.isValid() ? line.textStart() : 0), *hit + 1);
    }
    return true;
}
