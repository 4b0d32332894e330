#include "platform/RichEdit.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextFrame>

#include <QTextDocument>
#include "TextFormats.h"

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

namespace {

// Every character's format, to compare a document before and after an operation.
QList<QTextCharFormat> AllFormats(const RichEdit& rich) {
    QList<QTextCharFormat> formats;
    for (int p = 0; p < rich.CharCount(); ++p) {
        formats << FormatAt(rich, p);
    }
    return formats;
}

}  // namespace

TEST(RichEdit, HighlightLeavesTheDocumentAlone) {
    RichEdit rich;
    rich.SetText("first line\nsecond line");
    rich.SetAllFormat("DejaVu Sans", 12);
    rich.SetSelection(0, 5);
    rich.SetSelColor(Qt::red);
    const QList<QTextCharFormat> before = AllFormats(rich);
    const int revision = rich.document()->revision();

    rich.SetHighlight(6, 8, Qt::blue);
    rich.SetHighlight(2, 3, Qt::blue);  // replaces the previous one

    EXPECT_EQ(AllFormats(rich), before);
    EXPECT_EQ(rich.document()->revision(), revision);
    EXPECT_EQ(rich.document()->availableUndoSteps(), 0);
    EXPECT_EQ(rich.HighlightedText(), "rst");
    EXPECT_EQ(rich.SelStart(), 0);  // the caret and selection stay the user's
    EXPECT_EQ(rich.SelLength(), 5);

    rich.SetHighlight(4, 0, Qt::blue);
    EXPECT_TRUE(rich.HighlightedText().isEmpty());
    rich.SetHighlight(3, 4, Qt::blue);
    rich.SetText("new text");
    EXPECT_TRUE(rich.HighlightedText().isEmpty());
}

TEST(RichEdit, SelectionFormatsTouchOnlyTheSelection) {
    RichEdit rich;
    rich.SetText("abcdef\nghij");
    rich.SetAllFormat("DejaVu Sans", 12);
    rich.SetSelection(2, 6);  // "cdef", the break, "g"
    EXPECT_EQ(rich.SelStart(), 2);
    EXPECT_EQ(rich.SelLength(), 6);
    rich.SetSelFace("Amiri Quran");
    rich.SetSelColor(Qt::blue);
    for (int p = 0; p < rich.CharCount(); ++p) {
        if (IsBreak(rich, p)) {
            continue;
        }
        const QTextCharFormat format = FormatAt(rich, p);
        const bool selected = p >= 2 && p < 8;
        EXPECT_EQ(Face(rich, p), selected ? "Amiri Quran" : "DejaVu Sans") << p;
        EXPECT_EQ(format.fontPointSize(), 12) << p;
        EXPECT_EQ(format.foreground().color() == QColor(Qt::blue), selected) << p;
    }
    // The whole-text format changes face and size and keeps the colours.
    rich.SetAllFormat("Amiri", 20);
    EXPECT_EQ(FormatAt(rich, 3).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(Face(rich, 3), "Amiri");
    EXPECT_EQ(FormatAt(rich, 0).fontPointSize(), 20);
}

TEST(RichEdit, SelectionIsClampedToTheText) {
    struct Case {
        int start, length, selStart, selLength;
    } cases[] = {
        {3, 100, 3, 5},  // length past the end
        {50, 2, 8, 0},   // start past the end: caret at the end
        {5, -2, 3, 2},   // a negative length selects backwards
    };
    for (const Case& c : cases) {
        RichEdit rich;
        rich.SetText("abcd\nefg");
        rich.SetSelection(c.start, c.length);
        EXPECT_EQ(rich.SelStart(), c.selStart) << c.start << " " << c.length;
        EXPECT_EQ(rich.SelLength(), c.selLength) << c.start << " " << c.length;
    }
    RichEdit rich;
    rich.SetText("abcd");
    rich.SetSelection(1, 2);
    rich.SetSelection(-1, 3);  // removes the selection
    EXPECT_EQ(rich.SelLength(), 0);
}

TEST(RichEdit, ZoomScalesTheBaseSizeAndKeepsFormats) {
    RichEdit rich;
    rich.SetText("zoomed text");
    rich.SetAllFormat("DejaVu Sans", 10);
    rich.SetSelection(0, 6);
    rich.SetSelColor(Qt::blue);
    struct Step {
        int numerator, denominator;
        double factor, pointSize;
    } steps[] = {
        {200, 100, 2.0, 20}, {0, 100, 2.0, 20},  // 0/100 is not accepted
        {50, 100, 0.5, 5},   {1, 100, 0.5, 5},   // below 1/64 is not accepted
        {0, 0, 1.0, 10},     {150, 100, 1.5, 15},
    };
    for (const Step& s : steps) {
        rich.SetZoom(s.numerator, s.denominator);
        EXPECT_EQ(rich.ZoomFactor(), s.factor) << s.numerator << "/" << s.denominator;
        EXPECT_EQ(FormatAt(rich, 8).fontPointSize(), s.pointSize);
        EXPECT_EQ(FormatAt(rich, 0).foreground().color(), QColor(Qt::blue));
        EXPECT_EQ(Face(rich, 0), "DejaVu Sans");
    }
    // A new whole-text format is zoomed too; the base size stays the one given.
    rich.SetAllFormat("DejaVu Sans", 12);
    EXPECT_EQ(FormatAt(rich, 0).fontPointSize(), 18);
    EXPECT_EQ(rich.BasePointSize(), 12);
}

TEST(RichEdit, FormatRectInsetSurvivesRebuilds) {
    RichEdit rich;
    rich.resize(300, 200);
    const QRect full = rich.FormatRect();
    EXPECT_EQ(full.topLeft(), QPoint(0, 0));
    EXPECT_EQ(full.size(), rich.viewport()->size());

    QRect inset = full;
    inset.setLeft(inset.left() + 5);
    inset.setRight(inset.right() - 5);
    inset.setTop(inset.top() + 5);
    rich.SetFormatRect(inset);
    rich.SetText("text\nmore");
    EXPECT_EQ(rich.FormatRect(), inset);
    const QTextFrameFormat frame = rich.document()->rootFrame()->frameFormat();
    EXPECT_EQ(frame.leftMargin(), 5);
    EXPECT_EQ(frame.rightMargin(), 5);
    EXPECT_EQ(frame.topMargin(), 5);
    EXPECT_EQ(frame.bottomMargin(), 0);
    rich.LineCount();
    EXPECT_EQ(rich.document()->documentLayout()->blockBoundingRect(rich.document()->begin()).top(),
              5);
}

TEST(RichEdit, DirectionAppliesToEveryParagraphNowAndLater) {
    RichEdit rich;
    EXPECT_EQ(rich.Direction(), Qt::LeftToRight);
    rich.SetText("one\ntwo");
    rich.SetDirection(Qt::RightToLeft);
    rich.AddLine("three");
    auto directions = [&rich] {
        QList<Qt::LayoutDirection> list;
        for (QTextBlock block = rich.document()->begin(); block.isValid(); block = block.next()) {
            list << block.blockFormat().layoutDirection();
        }
        return list;
    };
    EXPECT_EQ(directions(), QList<Qt::LayoutDirection>(3, Qt::RightToLeft));
    rich.SetText("a\nb");
    EXPECT_EQ(directions(), QList<Qt::LayoutDirection>(2, Qt::RightToLeft));
    EXPECT_EQ(rich.layoutDirection(), Qt::RightToLeft);
    rich.SetDirection(Qt::LeftToRight);
    EXPECT_EQ(directions(), QList<Qt::LayoutDirection>(2, Qt::LeftToRight));
}

TEST(RichEdit, BatchUpdateNestsAndLinesSeeTheTextInside) {
    RichEdit rich;
    rich.resize(300, 200);
    rich.BeginUpdate();
    rich.BeginUpdate();
    rich.SetText("short");
    rich.EndUpdate();
    EXPECT_FALSE(rich.updatesEnabled());
    rich.Clear();
    rich.AddLine("first");
    rich.AddLine(Words(60));
    const int last = rich.Find("word059", 0, rich.TextLength());
    EXPECT_GT(rich.LineFromChar(last), 2);  // laid out inside the batch
    rich.SetAllFormat("DejaVu Sans", 9);
    rich.EndUpdate();
    EXPECT_TRUE(rich.updatesEnabled());
    EXPECT_EQ(rich.Text(), "first\r\n" + Words(60));
    rich.EndUpdate();  // unbalanced: ignored
    EXPECT_TRUE(rich.updatesEnabled());
}

TEST(RichEdit, PartsGoInFromTheEventLoopInOrderAndWholeTextReadsAddThemFirst) {
    const auto addBy = [](RichEdit& rich, const QString& text) {
        return [&rich, text] { rich.AddRun(text, QTextCharFormat()); };
    };
    RichEdit rich;
    rich.show();
    rich.SetBasePointSize(10);
    rich.AddRun("a\n", QTextCharFormat());
    rich.AddInParts({addBy(rich, "b\n"), addBy(rich, "c")});
    EXPECT_TRUE(rich.PartsWaiting());
    EXPECT_EQ(rich.document()->toPlainText(), QString("a\n"));
    // The view zoomed meanwhile: the parts come at the zoomed size.
    rich.SetZoom(2, 1);
    for (int turns = 0; rich.PartsWaiting() && turns < 100; ++turns) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(rich.PartsWaiting());
    EXPECT_EQ(rich.document()->toPlainText(), QString("a\nb\nc"));
    EXPECT_DOUBLE_EQ(FormatAt(rich, 4).fontPointSize(), 20);
    // Whole-text reads add what waits first.
    rich.AddInParts({addBy(rich, "d")});
    EXPECT_EQ(rich.Text(), "a\r\nb\r\ncd");

    // A caret in the text already there leaves the rest waiting; a new text drops it.
    rich.Clear();
    rich.AddRun("x\n", QTextCharFormat());
    rich.AddInParts({addBy(rich, "y")});
    rich.SetSelection(0, 0);
    EXPECT_TRUE(rich.PartsWaiting());
    rich.SetText("z");
    EXPECT_FALSE(rich.PartsWaiting());
    QCoreApplication::processEvents();
    EXPECT_EQ(rich.Text(), "z");
}
