#include "platform/RichEdit.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Words of a wrapped paragraph; every word is distinct so finds land exactly.
QString Words(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words << QStringLiteral("word%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    return words.join(' ');
}

}  // namespace

TEST(RichEdit, PositionsCountOneAndTextLengthTwoPerBreak) {
    struct Case {
        QString input;
        QString text;
        int charCount;
    } cases[] = {
        {"abc", "abc", 3},
        {"ab\r\ncd", "ab\r\ncd", 5},
        {"ab\ncd\ref", "ab\r\ncd\r\nef", 8},
        {"ab\r\n\r\ncd", "ab\r\n\r\ncd", 6},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        RichEdit rich;
        rich.SetText(c.input);
        EXPECT_EQ(rich.Text(), c.text);
        EXPECT_EQ(rich.TextLength(), c.text.size());
        EXPECT_EQ(rich.CharCount(), c.charCount);
    }
}

TEST(RichEdit, AddLineAppendsParagraphs) {
    RichEdit rich;
    rich.AddLine("one");
    rich.AddLine("two\nthree");
    EXPECT_EQ(rich.Text(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(rich.document()->blockCount(), 3);
    rich.Clear();
    EXPECT_EQ(rich.TextLength(), 0);
}

TEST(RichEdit, FindReturnsFirstHitInClampedRange) {
    RichEdit rich;
    rich.SetText("alpha beta\r\nBeta beta");
    // Positions: "alpha beta" 0..9, break 10, "Beta beta" 11..19.
    struct Case {
        QString what;
        int start, length, hit;
    } cases[] = {
        {"beta", 0, 100, 6},   // first hit; length past the end is clamped
        {"beta", 7, 100, 16},  // case-sensitive: "Beta" at 11 is skipped
        {"Beta", 0, 21, 11},   // position counts the break as one
        {"beta", 0, 9, -1},    // the hit must end inside the range
        {"beta", 0, 10, 6},    {"gamma", 0, 100, -1}, {"beta", 50, 100, -1},  // start past the end
        {"alpha", -3, 100, 0},  // negative start counts from 0
        {"", 0, 100, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rich.Find(c.what, c.start, c.length), c.hit)
            << c.what.toStdString() << " " << c.start << " " << c.length;
    }
}

TEST(RichEdit, DisplayLinesFollowTheWrappedLayoutOfAHiddenWidget) {
    RichEdit rich;
    rich.resize(300, 200);
    rich.SetText("head\r\n" + Words(60) + "\r\ntail");
    const int lines = rich.LineCount();
    const int wrapped = rich.document()->findBlockByNumber(1).layout()->lineCount();
    ASSERT_GT(wrapped, 3);
    EXPECT_EQ(lines, wrapped + 2);
    EXPECT_EQ(rich.LineFromChar(0), 0);
    EXPECT_EQ(rich.LineFromChar(5), 1);  // first character of the long paragraph
    const int tail = rich.Find("tail", 0, rich.TextLength());
    EXPECT_EQ(rich.LineFromChar(tail), wrapped + 1);
    EXPECT_EQ(rich.LineIndex(wrapped + 1), tail);
    EXPECT_EQ(rich.LineIndex(wrapped + 2), -1);
    // Every wrapped line starts where its line index says, and its characters map back to it.
    for (int line = 1; line <= wrapped; ++line) {
        const int start = rich.LineIndex(line);
        EXPECT_EQ(rich.LineFromChar(start), line);
        EXPECT_GT(start, rich.LineIndex(line - 1));
    }
    // The text is laid out at the viewport's width, not wider.
    EXPECT_LE(rich.document()->textWidth(), 300);
}
