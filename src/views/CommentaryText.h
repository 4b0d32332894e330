#pragma once

#include <QStringList>

class RichEdit;

// Fills a cleared view with the commentary `lines` (one paragraph each), as adding them,
// colouring the line heads of "]" and ":", giving the whole text the Nastaleeq face at
// `pointSize` right to left and the quotations the Indo-Pak face would leave it: the same
// text, formats and heads. The first screen or so goes in at once; the rest follows from the
// event loop (RichEdit::AddInParts).
void FillCommentary(RichEdit* rich, const QStringList& lines, double pointSize);
