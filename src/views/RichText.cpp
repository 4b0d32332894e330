/*
 * Sets the face, size, zoom and direction of the views and adds text to them, splitting long text
 * into a first part and a rest added later. Also provides the shared find, line-head colouring and
 * first-build margins.
 */
#include "views/RichText.h"

#include "platform/Fonts.h"
#include "platform/RichEdit.h"

#include <QTextCharFormat>

namespace {

// Font kind k uses kFaces[k - 1]; kinds 1 to 5 map to the faces in this order.
const QString* const kFaces[] = {&FaceIndoPak, &FaceUthmani, &FaceNastaleeq, &FaceLatin,
                                 &FaceNaskh};

// Somewhat more than a screen of text.
constexpr int kFirstPartChars = 1500;

}  // namespace

void SetRichFont(RichEdit* rich, int kind, int size) {
    // Kinds outside 1 to 5 change nothing, not even the direction.
    if (kind < 1 || kind > 5) {
        return;
    }
    if (kind == 3 || kind == 5) {
        rich->SetDirection(Qt::RightToLeft);
    } else if (kind == 4) {
        rich->SetDirection(Qt::LeftToRight);
    }
    // The direction is set before the face and size are applied to all of the text.
    rich->SetAllFormat(*kFaces[kind - 1], RichPointSize(size));
}

double RichPointSize(int size) {
    // For example, size 19 gives 361 / 20 = 18.05 points.
    return size * size / 20.0;
}

void AddRichText(RichEdit* rich, int kind, int size, const QString& text, int shownEnd) {
    SetRichFont(rich, kind, size);
    QTextCharFormat format;
    format.setFontFamilies({*kFaces[kind - 1]});
    // The first part is added now; the rest is queued with AddInParts and added in the same
    // format.
    const int cut = FirstPartEnd(text, shownEnd);
    rich->AddRun(text.left(cut), format);
    if (cut < text.size()) {
        rich->AddInParts({[rich, rest = text.mid(cut), format] { rich->AddRun(rest, format); }});
    }
}

int FirstPartEnd(const QString& text, int shownEnd) {
    // Text at most 1500 characters past `shownEnd` goes in whole. With 4000 characters and
    // shownEnd 0, the cut falls just after the first blank at or beyond 1500.
    if (text.size() - shownEnd <= kFirstPartChars) {
        return text.size();
    }
    const int cut = text.indexOf(QLatin1Char(' '), shownEnd + kFirstPartChars);
    return cut < 0 ? text.size() : cut + 1;
}

void SetRichZoom(RichEdit* rich, int percent) {
    // 100 resets the zoom with (0, 0); every other percent is passed over 100.
    if (percent == 100) {
        rich->SetZoom(0, 0);
    } else {
        rich->SetZoom(percent, 100);
    }
}

void ColourLineHeads(RichEdit* rich, const QString& marker) {
    int p = 0;
    while (p >= 0) {
        const int h = ViewFind(rich, marker, p);
        if (h < 0) {
            break;
        }
        // The line's first character position, found from the line that holds the hit.
        const int s = rich->LineIndex(rich->LineFromChar(h));
        rich->SetSelection(s, h - s + 1);
        rich->SetSelColor(clBlue);
        // Searching resumes two characters on, the same step LineHeads uses.
        p = h + 2;
    }
    // The selection that coloured the last head is dropped, leaving the caret at the view's first
    // line.
    rich->SetSelection(rich->LineIndex(0), 0);
}

int ViewFind(const RichEdit* rich, const QString& what, int start) {
    // The length of the text reaches past its end from any start: to the end, without
    // waiting for the whole text when the hit is in the part already added.
    return rich->Find(what, start, -1);
}

void NarrowOnFirstBuild(RichEdit* rich) {
    // HideSelection doubles as the first-build flag: clearing it marks the build as done, and it
    // also shows the selection.
    if (!rich->HideSelection) {
        return;
    }
    rich->HideSelection = false;
    QRect rect = rich->FormatRect();
    // The format rectangle loses 5 px on the left, right and top; the bottom is left as it is.
    rect.adjust(5, 5, -5, 0);
    rich->SetFormatRect(rect);
}
