#include "platform/RichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // A fixed scroll bar keeps the text width steady, so a long paragraph is not laid
    // out again when the bar would appear or disappear.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(0);
    basePointSize_ = QFontInfo(font()).pointSizeF();  // also when the font is sized in pixels
    direction_ = layoutDirection();
    ApplyDirection();
    partTimer_ = new QTimer(this);
    partTimer_->setInterval(0);
    connect(partTimer_, &QTimer::timeout, this, [this] { AddNextPart(); });
}

// ---- whole text ----------------------------------------------------------------

void RichEdit::Clear() {
    parts_.clear();
    nextPart_ = 0;
    partTimer_->stop();
    highlight_ = QTextCursor();
    // A cleared document restarts its change bookkeeping: changes pending in an open
    // batch are laid out first, so the batch ends with a consistent range.
    if (updateDepth_ > 0) {
        batch_.endEditBlock();
    }
    document()->clear();
    if (updateDepth_ > 0) {
        batch_ = QTextCursor(document());
        batch_.beginEditBlock();
    }
    ApplyInsets();
    ApplyDirection();
}

void RichEdit::SetText(const QString& text) {
    Clear();
    QTextCursor cursor(document());
    cursor.insertText(text);
}

void RichEdit::AddLine(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (CharCount() > 0 || document()->blockCount() > 1) {
        cursor.insertBlock();
    }
    cursor.insertText(line);
}

void RichEdit::AddRun(const QString& text, QTextCharFormat format) {
    format.setFontPointSize(basePointSize_ * zoom_);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, format);
}

QString RichEdit::Text() const {
    AddWaitingParts();
    QString text;
    text.reserve(TextLength());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) {
            text += QStringLiteral("\r\n");
        }
        text += block.text();
    }
    return text;
}

int RichEdit::TextLength() const {
    return CharCount() + document()->blockCount() - 1;
}

int RichEdit::CharCount() const {
    AddWaitingParts();
    return AddedCount();
}

int RichEdit::AddedCount() const {
    return document()->characterCount() - 1;
}

// A hit in the text already added is the first hit of the whole text too: the waiting parts
// are added only when there is none.
int RichEdit::Find(const QString& what, int start, int length) const {
    const int hit = FindAdded(what, start, length);
    if (hit >= 0 || !PartsWaiting()) {
        return hit;
    }
    AddWaitingParts();
    return FindAdded(what, start, length);
}

int RichEdit::FindAdded(const QString& what, int start, int length) const {
    const int count = AddedCount();
    start = std::max(start, 0);
    if (what.isEmpty() || start >= count) {
        return -1;
    }
    const int end = length < 0 ? count : std::min<qint64>(qint64(start) + length, count);
    const QTextCursor hit = document()->find(what, start, QTextDocument::FindCaseSensitively);
    if (hit.isNull() || hit.selectionEnd() > end) {
        return -1;
    }
    return hit.selectionStart();
}

// ---- display lines -------------------------------------------------------------

void RichEdit::EnsureLayout() const {
    AddWaitingParts();
    LayOutAdded();
}

void RichEdit::LayOutAdded() const {
    auto* self = const_cast<RichEdit*>(this);
    if (updateDepth_ > 0) {
        self->batch_.endEditBlock();
        self->batch_.beginEditBlock();
    }
    // A widget that was never shown has not yet placed its viewport nor given the
    // document its width: deliver the pending resizes now, as showing it would.
    for (QWidget* widget : {static_cast<QWidget*>(self), viewport()}) {
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            QResizeEvent resize(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resize);
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
    }
    document()->documentLayout()->documentSize();
    // The document counts display lines through each block's line count, which only
    // the block's layout knows.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        block.setLineCount(std::max(block.layout()->lineCount(), 1));
    }
}

int RichEdit::LineFromChar(int position) const {
    EnsureLayout();
    position = std::clamp(position, 0, CharCount());
    const QTextBlock block = document()->findBlock(position);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

int RichEdit::LineIndex(int line) const {
    if (line < 0) {
        line = LineFromChar(textCursor().position());
    }
    EnsureLayout();
    const QTextBlock block = document()->findBlockByLineNumber(line);
    if (!block.isValid() || line >= document()->lineCount()) {
        return -1;
    }
    return block.position() + block.layout()->lineAt(line - block.firstLineNumber()).textStart();
}

int RichEdit::LineCount() const {
    EnsureLayout();
    return document()->lineCount();
}

// ---- selection and formats ------------------------------------------------------

void RichEdit::SetSelection(int start, int length) {
    QTextCursor cursor = textCursor();
    if (start < 0) {
        cursor.clearSelection();
    } else {
        // A caret or a selection inside the text already added leaves the waiting parts
        // waiting.
        if (qint64(start) + std::max(length, 0) >= AddedCount()) {
            AddWaitingParts();
        }
        const int count = AddedCount();
        const int anchor = std::min(start, count);
        cursor.setPosition(anchor);
        cursor.setPosition(std::clamp<qint64>(qint64(anchor) + length, 0, count),
                           QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
}

int RichEdit::SelStart() const {
    return textCursor().selectionStart();
}

int RichEdit::SelLength() const {
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichEdit::SetSelColor(const QColor& color) {
    QTextCharFormat format;
    format.setForeground(color);
    mergeCurrentCharFormat(format);
}

void RichEdit::SetSelFace(const QString& face) {
    QTextCharFormat format;
    format.setFontFamilies({face});
    mergeCurrentCharFormat(format);
}

void RichEdit::SetAllFormat(const QString& face, double pointSize) {
    AddWaitingParts();
    basePointSize_ = pointSize;
    QTextCharFormat format;
    format.setFontFamilies({face});
    format.setFontPointSize(pointSize * zoom_);
    WholeText().mergeCharFormat(format);
}

double RichEdit::BasePointSize() const {
    return basePointSize_;
}

void RichEdit::SetBasePointSize(double pointSize) {
    basePointSize_ = pointSize;
}

QTextCursor RichEdit::WholeText() const {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    return cursor;
}

void RichEdit::SetHighlight(int start, int length, const QColor& color) {
    const int count = qint64(start) + length <= AddedCount() ? AddedCount() : CharCount();
    const int from = std::clamp(start, 0, count);
    const int to = std::clamp<qint64>(qint64(start) + length, 0, count);
    if (from == to) {
        highlight_ = QTextCursor();
    } else {
        highlight_ = QTextCursor(document());
        highlight_.setPosition(from);
        highlight_.setPosition(to, QTextCursor::KeepAnchor);
    }
    highlightColor_ = color;
    viewport()->update();
    ShowHighlight();
}

QString RichEdit::HighlightedText() const {
    return highlight_.selectedText();
}

void RichEdit::ShowHighlight() {
    if (!highlight_.hasSelection()) {
        return;
    }
    const int from = highlight_.selectionStart();
    const QRect lines = LinesOf(from, highlight_.selectionEnd() - from);
    QScrollBar* bar = verticalScrollBar();
    const int height = viewport()->height();
    // The layout tells the view its new size only from the event loop; until then the
    // scroll range may be that of the text before.
    const int textHeight = document()->documentLayout()->documentSize().toSize().height();
    bar->setRange(0, std::max(textHeight - height, 0));
    if (lines.height() > height || lines.top() < bar->value()) {
        bar->setValue(lines.top());
    } else if (lines.bottom() >= bar->value() + height) {
        bar->setValue(lines.bottom() + 1 - height);
    }
}

// The lines of a range in the text already added wait for nothing more.
QRect RichEdit::LinesOf(int start, int length) const {
    if (qint64(start) + std::max(length, 1) > AddedCount()) {
        AddWaitingParts();
    }
    LayOutAdded();
    const auto lineAt = [this](int position) {
        const QTextBlock block = document()->findBlock(position);
        const QRectF box = document()->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        return line.isValid() ? line.rect().translated(box.topLeft()) : box;
    };
    const int count = AddedCount();
    const int from = std::clamp(start, 0, count);
    const int last = std::clamp(start + std::max(length, 1) - 1, from, count);
    return lineAt(from).united(lineAt(last)).toAlignedRect();
}

QPoint RichEdit::ScrollOffset() const {
    const QScrollBar* bar = horizontalScrollBar();
    const int x = isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
    return {x, verticalScrollBar()->value()};
}

// The waiting parts follow once what is there has been painted.
void RichEdit::paintEvent(QPaintEvent* event) {
    if (PartsWaiting() && !partTimer_->isActive()) {
        partTimer_->start();
    }
    QTextEdit::paintEvent(event);
    if (highlight_.hasSelection()) {
        PaintHighlight(event->rect());
    }
}

// The highlight is the text drawn a second time in its colour, clipped to the union of
// the highlighted characters' extents. The region is a plain union: runs that touch or
// overlap, as where right-to-left and left-to-right runs meet, all stay inside it.
void RichEdit::PaintHighlight(const QRect& area) {
    const QPoint offset = ScrollOffset();
    const QRegion region = HighlightRegion(area.translated(offset));
    if (region.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    painter.translate(-offset);
    painter.setClipRegion(region);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setBrush(QPalette::Text, highlightColor_);
    context.clip = region.boundingRect();
    // The user's own selection stays drawn over the highlight, as the control draws it.
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(palette().brush(group, QPalette::Highlight));
        selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        context.selections << selection;
    }
    document()->documentLayout()->draw(&painter, context);
}

// In document coordinates: for each laid out line inside `area` that holds part of the
// highlight, the advance of each glyph run of that part over the line's height.
QRegion RichEdit::HighlightRegion(const QRect& area) const {
    const int from = highlight_.selectionStart();
    const int to = highlight_.selectionEnd();
    QRegion region;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF origin = layout->position();
        if (origin.y() > area.bottom()) {
            break;
        }
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), block.length() - 1);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int first = std::max(start, line.textStart());
            const int last = std::min(end, line.textStart() + line.textLength());
            const QRectF lineRect = line.rect().translated(origin);
            if (first >= last || lineRect.bottom() < area.top() || lineRect.top() > area.bottom()) {
                continue;
            }
            for (const QGlyphRun& run : line.glyphRuns(first, last - first)) {
                const QRectF bounds = run.boundingRect();
                region += QRectF(origin.x() + bounds.left(), lineRect.top(), bounds.width(),
                                 lineRect.height())
                              .toAlignedRect();
            }
        }
    }
    return region & area;
}

// ---- zoom ------------------------------------------------------------------------

void RichEdit::SetZoom(int numerator, int denominator) {
    double factor = 1.0;
    if (numerator != 0 || denominator != 0) {
        if (numerator <= 0 || denominator <= 0) {
            return;
        }
        factor = double(numerator) / denominator;
        if (factor < 1.0 / 64 || factor > 64) {
            return;
        }
    }
    if (factor == zoom_) {
        return;
    }
    const int end = EndOfViewAfterZoom(zoom_ / factor);
    zoom_ = factor;
    // One edit block, so that only the text left in is laid out, and once.
    QTextCursor block(document());
    block.beginEditBlock();
    PutOffFrom(end);
    ApplyPointSize(0, AddedCount());
    block.endEditBlock();
    ShowHighlight();
    const int textHeight = document()->documentLayout()->documentSize().toSize().height();
    if (PartsWaiting() && textHeight < verticalScrollBar()->value() + viewport()->height()) {
        AddWaitingParts();
    }
}

double RichEdit::ZoomFactor() const {
    return zoom_;
}

// The start of the word after the text the view can show once zoomed by `scale` against
// the size before: the highlight, the caret, and the text in view now with twice as much
// again after it, times the scale when the text shrinks.
int RichEdit::EndOfViewAfterZoom(double scale) const {
    const int width = viewport()->width() - 1;
    const int height = viewport()->height() - 1;
    const int top = std::min(cursorForPosition(QPoint(0, 0)).position(),
                             cursorForPosition(QPoint(width, 0)).position());
    const int bottom = std::max(cursorForPosition(QPoint(0, height)).position(),
                                cursorForPosition(QPoint(width, height)).position());
    const int last = std::max({bottom, highlight_.selectionEnd(), textCursor().selectionEnd()});
    const qint64 end = last + qint64((bottom - top) * std::max(scale, 1.0) * 2);
    if (end >= AddedCount()) {
        return AddedCount();
    }
    QTextCursor word(document());
    word.setPosition(int(end));
    word.movePosition(QTextCursor::NextWord);
    return std::min(word.position(), AddedCount());
}

// The text from `position` on leaves the document and comes back as the first of the
// waiting parts, at the size of the time it comes back.
void RichEdit::PutOffFrom(int position) {
    if (position >= AddedCount()) {
        return;
    }
    QTextCursor rest(document());
    rest.setPosition(position);
    rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QTextDocumentFragment text = rest.selection();
    rest.removeSelectedText();
    parts_.insert(parts_.begin() + nextPart_, [this, text] { PutBack(text); });
    viewport()->update();
}

void RichEdit::PutBack(const QTextDocumentFragment& text) {
    const int from = AddedCount();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertFragment(text);
    ApplyPointSize(from, AddedCount());
}

void RichEdit::ApplyPointSize(int from, int to) {
    QTextCharFormat format;
    format.setFontPointSize(basePointSize_ * zoom_);
    QTextCursor range(document());
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    range.mergeCharFormat(format);
}

// ---- formatting rectangle --------------------------------------------------------

QRect RichEdit::FormatRect() const {
    EnsureLayout();
    return QRect(QPoint(0, 0), viewport()->size()).marginsRemoved(insets_);
}

void RichEdit::SetFormatRect(const QRect& rect) {
    EnsureLayout();
    const QRect full(QPoint(0, 0), viewport()->size());
    insets_ = QMargins(std::max(rect.left() - full.left(), 0), std::max(rect.top() - full.top(), 0),
                       std::max(full.right() - rect.right(), 0),
                       std::max(full.bottom() - rect.bottom(), 0));
    ApplyInsets();
}

void RichEdit::ApplyInsets() {
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (format.leftMargin() == insets_.left() && format.topMargin() == insets_.top() &&
        format.rightMargin() == insets_.right() && format.bottomMargin() == insets_.bottom()) {
        return;
    }
    format.setLeftMargin(insets_.left());
    format.setTopMargin(insets_.top());
    format.setRightMargin(insets_.right());
    format.setBottomMargin(insets_.bottom());
    root->setFrameFormat(format);
}

// ---- reading direction -----------------------------------------------------------

void RichEdit::SetDirection(Qt::LayoutDirection direction) {
    if (direction == direction_) {
        return;
    }
    direction_ = direction;
    setLayoutDirection(direction);
    ApplyDirection();
}

Qt::LayoutDirection RichEdit::Direction() const {
    return direction_;
}

void RichEdit::ApplyDirection() {
    AddWaitingParts();
    QTextBlockFormat format;
    format.setLayoutDirection(direction_);
    WholeText().mergeBlockFormat(format);
}

void RichEdit::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // A direction taken over from the parent applies to the text as well.
    if (event->type() == QEvent::LayoutDirectionChange && layoutDirection() != direction_) {
        direction_ = layoutDirection();
        ApplyDirection();
    }
}

// ---- batch update ----------------------------------------------------------------

void RichEdit::BeginUpdate() {
    if (updateDepth_++ > 0) {
        return;
    }
    setUpdatesEnabled(false);
    batch_ = QTextCursor(document());
    batch_.beginEditBlock();
}

void RichEdit::EndUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) {
        return;
    }
    batch_.endEditBlock();
    batch_ = QTextCursor();
    setUpdatesEnabled(true);
}

// ---- text added in parts -----------------------------------------------------------

void RichEdit::AddInParts(std::vector<std::function<void()>> parts) {
    for (auto& part : parts) {
        parts_.push_back(std::move(part));
    }
    if (PartsWaiting()) {
        viewport()->update();
    }
}

bool RichEdit::PartsWaiting() const {
    return nextPart_ < parts_.size();
}

void RichEdit::AddWaitingParts() const {
    auto* self = const_cast<RichEdit*>(this);
    while (self->PartsWaiting() && !addingPart_) {
        self->AddNextPart();
    }
}

// One part in one edit block, so that it is laid out once.
void RichEdit::AddNextPart() {
    if (!PartsWaiting() || addingPart_) {
        return;
    }
    const std::function<void()> part = std::move(parts_[nextPart_++]);
    addingPart_ = true;
    QTextCursor block(document());
    block.beginEditBlock();
    part();
    block.endEditBlock();
    addingPart_ = false;
    if (!PartsWaiting()) {
        parts_.clear();
        nextPart_ = 0;
        partTimer_->stop();
    }
}
