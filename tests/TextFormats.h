/*
 * Reads character formats back out of a RichEdit's document so tests can check colour and font by
 * character position. FormatAt finds the format of one position, and the other helpers build on
 * it.
 */
#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include "platform/RichEdit.h"
#include "views/RichText.h"

// The format of the character at `position`; a paragraph break has none of its own.
inline QTextCharFormat FormatAt(const RichEdit& rich, int position) {
    const QTextBlock block = rich.document()->findBlock(position);
    // Walks the fragments of the block that holds position and takes the one whose half-open range
    // covers it. A paragraph separator lies in no fragment, so it falls through to the empty
    // format.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() && position < fragment.position() + fragment.length()) {
            return fragment.charFormat();
        }
    }
    return {};
}

inline bool IsBreak(const RichEdit& rich, int position) {
    return rich.document()->characterAt(position) == QChar::ParagraphSeparator;
}

inline QString Face(const RichEdit& rich, int position) {
    // Gives the first family name, or an empty string when the format names none.
    return FormatAt(rich, position).fontFamilies().toStringList().value(0);
}

// The blue runs of the text, joined by "|".
inline QString BlueRuns(const RichEdit& rich) {
    QString runs;
    bool inRun = false;
    // For example, with "ab" and "d" blue in "abcd" this gives "ab|d": a bar goes in only where a
    // new run starts after text has been collected.
    for (int p = 0; p < rich.CharCount(); ++p) {
        const QTextCharFormat format = FormatAt(rich, p);
        // hasProperty keeps characters with no foreground of their own from matching.
        const bool blue = format.hasProperty(QTextFormat::ForegroundBrush) &&
                          format.foreground().color() == clBlue;
        if (blue) {
            if (!inRun && !runs.isEmpty()) {
                runs += '|';
            }
            runs += rich.document()->characterAt(p);
        }
        inRun = blue;
    }
    return runs;
}
