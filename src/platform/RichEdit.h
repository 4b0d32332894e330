#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QTextEdit>

// The rich edit control of the reader's text views, on QTextEdit.
//
// Character positions count one per paragraph break (as QTextDocument does);
// TextLength() is the length the text getter reports, with every paragraph
// break counted as two characters. Carriage returns and line feeds in inserted
// text become paragraph breaks. Display lines are the wrapped lines of the layout.
class RichEdit : public QTextEdit {
    Q_OBJECT
  public:
    explicit RichEdit(QWidget* parent = nullptr);

    int Tag = 0;

    // Whole text.
    void Clear();
    void SetText(const QString& text);
    void AddLine(const QString& line);  // a new paragraph at the end
    QString Text() const;               // paragraphs joined by "\r\n"
    int TextLength() const;             // length of Text()

    // Forward, case-sensitive find over [start, start + length), clamped to the text.
    // Returns the position of the first hit or -1.
    int Find(const QString& what, int start, int length) const;

    // Display lines.
    int LineFromChar(int position) const;
    int LineIndex(int line) const;

    // Selection and formatting of the document itself.
    void SetSelection(int start, int length);
    int SelStart() const;
    int SelLength() const;
    void SetSelColor(const QColor& color);
    void SetSelFace(const QString& face);
    void SetAllFormat(const QString& face, double pointSize);  // face and size only

    // The moving highlight: an extra selection, replaced at each call; never touches the
    // document, its formats or its undo history. An empty range removes it.
    void SetHighlight(int start, int length, const QColor& color);

    // Zoom ratio: numerator/denominator; 0/0 switches zoom off; a ratio the control
    // does not accept (numerator 0 with a denominator) is ignored.
    void SetZoom(int numerator, int denominator);
    double ZoomFactor() const;

    // Formatting rectangle: the text area inside the control.
    QRect FormatRect() const;
    void SetFormatRect(const QRect& rect);

    void SetDirection(Qt::LayoutDirection direction);
    Qt::LayoutDirection Direction() const;

    bool HideSelection = true;

    // Batch update: one edit block with repainting suspended. Calls may nest.
    void BeginUpdate();
    void EndUpdate();
};
