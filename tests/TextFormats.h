#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include "platform/RichEdit.h"

// The format of the character at `position`; a paragraph break has none of its own.
inline QTextCharFormat FormatAt(const RichEdit& rich, int position) {
    const QTextBlock block = rich.document()->findBlock(position);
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
    return FormatAt(rich, position).fontFamilies().toStringList().value(0);
}
