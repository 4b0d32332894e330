#pragma once

#include <QColor>
#include <QString>

class RichEdit;

// The colour of every highlight and coloured line head.
inline const QColor clBlue{0, 0, 255};

// Gives the whole view one of the five font kinds (1 to 5) at `size`: the text
// height is size² twips, so the point size is size² / 20. The Nastaleeq and Naskh
// kinds turn the view right-to-left and the Latin kind left-to-right first; any
// other kind leaves the view untouched. Only face and size change.
void SetRichFont(RichEdit* rich, int kind, int size);
double RichPointSize(int size);  // size² / 20

// Fills the cleared view with `text` in the face of font kind `kind` (as SetRichFont gives it)
// at `size`: up to FirstPartEnd(text, shownEnd) at once, the rest from the event loop
// (RichEdit::AddInParts). The view ends with the text and formats SetText and SetRichFont
// would give it.
void AddRichText(RichEdit* rich, int kind, int size, const QString& text, int shownEnd);

// Where the first part of a long text ends: at the first blank a little more than a screen
// past `shownEnd`, or at its end.
int FirstPartEnd(const QString& text, int shownEnd);

// Zooms the view to `percent` of its natural size; 100 switches zoom off and 0
// leaves the zoom as it was.
void SetRichZoom(RichEdit* rich, int percent);

// Colours blue, on each display line that holds `marker`, the text from the line's
// start through the marker's first character; then puts the caret at the start.
void ColourLineHeads(RichEdit* rich, const QString& marker);

// The find every view uses: forward from `start`, case-sensitive, over the length
// of the view's text. Returns the hit's character position or -1.
int ViewFind(const RichEdit* rich, const QString& what, int start);

// On its first build a view shows its selection and keeps 5 px of air at the left,
// right and top of its text; later builds find it done.
void NarrowOnFirstBuild(RichEdit* rich);
