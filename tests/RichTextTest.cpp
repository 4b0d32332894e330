/*
 * Checks SetRichFont, SetRichZoom, ColourLineHeads and ViewFind on a RichEdit, reading back faces,
 * point sizes, directions, blue runs and the selection through the shared format helpers. Each
 * case builds its own RichEdit, so no state carries from one case to the next.
 */
#include "views/RichText.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "TextFormats.h"
#include "platform/RichEdit.h"

TEST(RichText, SetRichFontFaceSizeAndDirection) {
    // Each expected point size is the size squared over twenty, e.g. 19 × 19 / 20 = 18.05 and 31 ×
    // 31 / 20 = 48.05. Kinds 3 and 5 turn a left-to-right view right-to-left, and kind 4 turns a
    // right-to-left view left-to-right.
    struct Case {
        int kind, size;
        Qt::LayoutDirection before, after;
        QString face;
        double pointSize;
    } cases[] = {
        {1, 19, Qt::RightToLeft, Qt::RightToLeft, "qalamrez", 18.05},
        {2, 17, Qt::LeftToRight, Qt::LeftToRight, "me_quran", 14.45},
        {3, 14, Qt::LeftToRight, Qt::RightToLeft, "Darvel Nastaleeq", 9.8},
        {4, 12, Qt::RightToLeft, Qt::LeftToRight, "Tahoma", 7.2},
        {5, 24, Qt::LeftToRight, Qt::RightToLeft, "Nafees Naskh", 28.8},
        {4, 31, Qt::LeftToRight, Qt::LeftToRight, "Tahoma", 48.05},
    };
    for (const Case& c : cases) {
        RichEdit rich;
        rich.SetText("first\nsecond");
        rich.SetDirection(c.before);
        SetRichFont(&rich, c.kind, c.size);
        EXPECT_EQ(rich.Direction(), c.after) << c.kind;
        EXPECT_EQ(rich.document()->lastBlock().blockFormat().layoutDirection(), c.after);
        for (int p : {0, 8}) {
            EXPECT_EQ(Face(rich, p), c.face) << c.kind;
            EXPECT_DOUBLE_EQ(FormatAt(rich, p).fontPointSize(), c.pointSize) << c.kind;
        }
    }
}

// Kinds 0, 6 and -1 must change nothing: the format, the direction and the document revision stay
// as kind 2 and the later direction left them.
TEST(RichText, SetRichFontWithAnUnknownKindLeavesTheViewUntouched) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (int kind : {0, 6, -1}) {
            RichEdit rich;
            rich.SetText("text");
            SetRichFont(&rich, 2, 17);
            rich.SetDirection(direction);
            const QTextCharFormat before = FormatAt(rich, 1);
            const int revision = rich.document()->revision();
            SetRichFont(&rich, kind, 19);
            EXPECT_EQ(FormatAt(rich, 1), before) << kind;
            EXPECT_EQ(rich.Direction(), direction) << kind;
            EXPECT_EQ(rich.document()->revision(), revision) << kind;
        }
    }
}

// The font change comes after the colouring, and it must change the face of the line head while
// keeping its blue.
TEST(RichText, SetRichFontKeepsColours) {
    RichEdit rich;
    rich.SetText("[1] note");
    ColourLineHeads(&rich, "]");
    SetRichFont(&rich, 3, 14);
    EXPECT_EQ(BlueRuns(rich), "[1]");
    EXPECT_EQ(Face(rich, 0), "Darvel Nastaleeq");
}

TEST(RichText, SetRichZoomPercentages) {
    RichEdit rich;
    rich.SetText("text");
    SetRichFont(&rich, 4, 19);
    // Kind 4 at size 19 gives a base of 18.05. A zoom of 200 doubles it and 50 halves it to 9.025.
    // A zoom of 0 is ignored and keeps the previous zoom, and ending on 100 leaves the factor at
    // 1.
    struct Step {
        int percent;
        double pointSize;
    } steps[] = {{200, 36.1}, {0, 36.1}, {100, 18.05}, {50, 9.025}, {0, 9.025}, {100, 18.05}};
    for (const Step& s : steps) {
        SetRichZoom(&rich, s.percent);
        EXPECT_DOUBLE_EQ(FormatAt(rich, 0).fontPointSize(), s.pointSize) << s.percent;
    }
    EXPECT_EQ(rich.ZoomFactor(), 1.0);
}

TEST(RichText, ColourLineHeadsColoursEachLineUpToItsMarker) {
    struct Case {
        // BlueRuns joins separate blue runs with a bar. Each hit colours from its line's start up
        // to the marker, and the search goes on two characters past the hit.
        QString text, marker, blue;
    } cases[] = {
        {"[1]first note\n[2]second note\n[13]third", "]", "[1]|[2]|[13]"},
        {"[1]a note\n[2]with ] inside", "]", "[1]|[2]with ]"},  // every hit colours its line
        {"ab]]cd", "]", "ab]"},     // a marker right after a hit is skipped
        {"ab]x]cd", "]", "ab]x]"},  // two characters on, it is found
        {"no marker here", "]", ""},
        {"Heading:\nnote: with a colon", ":", "Heading:|note:"},
    };
    for (const Case& c : cases) {
        RichEdit rich;
        rich.resize(600, 200);
        rich.SetText(c.text);
        // The selection set here must be gone after the colouring, with the caret at 0.
        rich.SetSelection(3, 2);
        ColourLineHeads(&rich, c.marker);
        EXPECT_EQ(BlueRuns(rich).toStdString(), c.blue.toStdString());
        EXPECT_EQ(rich.SelStart(), 0);
        EXPECT_EQ(rich.SelLength(), 0);
    }
}

// At 250 pixels the paragraph wraps, so the colon falls on a later display line; the blue run must
// begin at the start of that line.
TEST(RichText, ColourLineHeadsStartsAtTheDisplayLine) {
    QStringList words;
    for (int i = 0; i < 80; ++i) {
        words << QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    words[50] += ':';
    RichEdit rich;
    rich.resize(250, 300);
    rich.SetText("[7]" + words.join(' '));
    ColourLineHeads(&rich, ":");
    const int colon = ViewFind(&rich, ":", 0);
    const int lineStart = rich.LineIndex(rich.LineFromChar(colon));
    ASSERT_GT(lineStart, 0);  // the colon stands on a wrapped line
    QTextCursor head(rich.document());
    head.setPosition(lineStart);
    head.setPosition(colon + 1, QTextCursor::KeepAnchor);
    EXPECT_EQ(BlueRuns(rich), head.selectedText());
    EXPECT_TRUE(BlueRuns(rich).endsWith("w50:"));
}

TEST(RichText, ViewFindUsesTheTextLengthAndCharacterPositions) {
    RichEdit rich;
    rich.SetText("a\r\nb\r\nc\r\nx");
    // TextLength counts 10, positions count 7: x is at position 6, found from any start.
    EXPECT_EQ(ViewFind(&rich, "x", 0), 6);
    // Start 5 still finds x at 6, and start 7 is already past it. The capital X is never found.
    EXPECT_EQ(ViewFind(&rich, "x", 5), 6);
    EXPECT_EQ(ViewFind(&rich, "x", 7), -1);
    EXPECT_EQ(ViewFind(&rich, "X", 0), -1);
}
