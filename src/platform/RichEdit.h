#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <vector>

// The rich edit control of the reader's text views, on QTextEdit.
//
// Character positions count one per paragraph break (as QTextDocument does);
// TextLength() is the length the text getter reports, with every paragraph
// break counted as two characters. Carriage returns and line feeds in inserted
// text become paragraph breaks. Display lines are the wrapped lines of the layout.
//
// The control is read-only for the user; only code changes its text. The document
// keeps no undo history: the moving highlight is painted over the text, not a format.
class RichEdit : public QTextEdit {
    Q_OBJECT
  public:
    explicit RichEdit(QWidget* parent = nullptr);

    int Tag = 0;

    // Whole text.
    void Clear();
    void SetText(const QString& text);
    void AddLine(const QString& line);                         // a new paragraph at the end
    void AddRun(const QString& text, QTextCharFormat format);  // at the end, at the base size
    QString Text() const;                                      // paragraphs joined by "\r\n"
    int TextLength() const;                                    // length of Text()
    int CharCount() const;                                     // number of character positions

    // Forward, case-sensitive find over [start, start + length), clamped to the text.
    // Returns the position of the first hit or -1.
    int Find(const QString& what, int start, int length) const;

    // Display lines. LineIndex of a line past the last returns -1; a negative line
    // means the line of the caret.
    int LineFromChar(int position) const;
    int LineIndex(int line) const;
    int LineCount() const;

    // Selection and formatting of the document itself. A negative start removes the
    // selection and leaves the caret where it is; a start past the end puts the caret
    // at the end.
    void SetSelection(int start, int length);
    int SelStart() const;
    int SelLength() const;
    void SetSelColor(const QColor& color);
    void SetSelFace(const QString& face);
    void SetAllFormat(const QString& face, double pointSize);  // face and size only
    double BasePointSize() const;                              // the size last set, before zoom
    void SetBasePointSize(double pointSize);                   // for text added from now on

    // The moving highlight: the text of the range drawn in `color`, replaced at each call;
    // never touches the document, its formats, its undo history nor the caret. An empty
    // range removes it. Edits move it with the text; a new text removes it. Setting it,
    // and zooming, bring it into view (ShowHighlight).
    void SetHighlight(int start, int length, const QColor& color);
    QString HighlightedText() const;  // paragraph breaks as U+2029

    // Scrolls, only when needed, so that every display line of the highlight is in view;
    // a highlight taller than the view shows its first line at the top.
    void ShowHighlight();
    // The display lines that hold [start, start + length), in document coordinates: from
    // the top of the first to the bottom of the last (the vertical scroll value of a view
    // whose top edge is at that top).
    QRect LinesOf(int start, int length) const;

    // Zoom ratio: numerator/denominator; 0/0 switches zoom off; a ratio the control
    // does not accept (numerator 0 with a denominator, a ratio outside 1/64..64) is ignored.
    // The text beyond the view goes back in as a waiting part (AddInParts).
    void SetZoom(int numerator, int denominator);
    double ZoomFactor() const;

    // Formatting rectangle: the text area inside the control, in viewport coordinates.
    QRect FormatRect() const;
    void SetFormatRect(const QRect& rect);

    void SetDirection(Qt::LayoutDirection direction);
    Qt::LayoutDirection Direction() const;

    bool HideSelection = true;

    // Batch update: one edit block with repainting suspended. Calls may nest.
    void BeginUpdate();
    void EndUpdate();

    // A long text that goes in behind the part the reader sees first: each part adds its text
    // at the end, one part at a time from the event loop once the view has been painted, so
    // that the first screen is laid out and shown without waiting for the rest. Whatever reads,
    // finds in, measures or formats the whole text adds the waiting parts first, so it always meets
    // the whole text; a new text (Clear, SetText) drops them.
    void AddInParts(std::vector<std::function<void()>> parts);
    bool PartsWaiting() const;
    void AddWaitingParts() const;

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QTextCursor WholeText() const;
    void AddNextPart();
    int AddedCount() const;  // character positions of the text added so far
    int FindAdded(const QString& what, int start, int length) const;
    int EndOfViewAfterZoom(double scale) const;
    void PutOffFrom(int position);
    void PutBack(const QTextDocumentFragment& text);
    void ApplyPointSize(int from, int to);  // the zoomed size, over [from, to)
    void ApplyDirection();
    void ApplyInsets();
    void EnsureLayout() const;  // of the whole text
    void LayOutAdded() const;   // of the text added so far
    QPoint ScrollOffset() const;
    QRegion HighlightRegion(const QRect& area) const;
    void PaintHighlight(const QRect& area);

    double basePointSize_ = 0;
    double zoom_ = 1.0;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    QMargins insets_;  // of the formatting rectangle from the viewport's edges
    int updateDepth_ = 0;
    QTextCursor batch_;
    QTextCursor highlight_;  // its selection is the highlighted range
    QColor highlightColor_;
    std::vector<std::function<void()>> parts_;  // waiting, in order
    std::size_t nextPart_ = 0;
    bool addingPart_ = false;
    QTimer* partTimer_ = nullptr;
};
