// The moving highlight as it reaches the screen: every glyph of the range is drawn in
// the highlight's colour and no glyph outside it is, also in right-to-left lines where
// left-to-right runs and ayah markers meet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/Fonts.h"
#include "platform/RichEdit.h"

namespace {

const QString kUrdu = QString::fromUtf8(
    " الم ﴿۱﴾ یہ کتاب اس میں کچھ شک نہیں ڈرنے والوں کی رہنما ہے [9]﴿۲﴾ جو غیب پر ایمان لاتے "
    "اور آداب کے ساتھ نماز پڑھتے ہیں﴿۳﴾");
const QString kEnglish = QStringLiteral(
    "In the name of Allah, the Beneficent, the Merciful. [1] All praise is due to Allah, the "
    "Lord of the Worlds. [2] The Beneficent, the Merciful. [3] Master of the Day of Judgment. [4]");
const QString kNaskh = QStringLiteral("Nafees Web Naskh");

// The part of the view that character `position` (of a one-paragraph text) covers:
// the advance of its glyphs over its line's height, in viewport coordinates.
QRect CharacterRect(const RichEdit& rich, int position) {
    rich.LineCount();  // lays the text out
    const QTextLayout* layout = rich.document()->firstBlock().layout();
    const QTextLine line = layout->lineForTextPosition(position);
    QRectF rect;
    for (const QGlyphRun& run : line.glyphRuns(position, 1)) {
        rect |= run.boundingRect();
    }
    if (rect.isEmpty()) {
        return {};
    }
    const QRectF lineRect = line.rect();
    return QRectF(rect.left(), lineRect.top(), rect.width(), lineRect.height())
        .translated(layout->position())
        .toRect();
}

struct Ink {
    int dark = 0;  // pixels of a glyph's body, black or coloured
    int blue = 0;
};

Ink InkIn(const QImage& image, const QRect& rect) {
    Ink ink;
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 140 && c.green() < 140) {
                ++ink.dark;
                ink.blue += c.blue() - c.red() > 100;
            }
        }
    }
    return ink;
}

bool StartsALine(RichEdit& rich, int position) {
    return rich.LineIndex(rich.LineFromChar(position)) == position;
}

struct Case {
    const char* name;
    const QString& text;
    Qt::LayoutDirection direction;
    QString face;
    double size;
    int width;  // 0: the first width at which `lineStart` starts a wrapped line
    QString startAfter, endBefore, lineStart;
    int minLines;  // display lines the highlight covers
};

}  // namespace

TEST(RichEditHighlight, EveryGlyphOfTheRangeAndNoOtherIsInTheHighlightColour) {
    if (!QFontInfo(QFont(kNaskh)).family().startsWith("Nafees")) {
        GTEST_SKIP() << kNaskh.toStdString() << " is not installed";
    }
    RegisterFonts();  // the Nastaliq face of the translation view
    const Case cases[] = {
        {"Urdu, marker inside the second line",
         kUrdu,
         Qt::RightToLeft,
         kNaskh,
         16,
         400,
         QString::fromUtf8("﴿۱﴾"),
         QString::fromUtf8(" جو"),
         {},
         2},
        {"Urdu, [9] and its marker start the wrapped line", kUrdu, Qt::RightToLeft, kNaskh, 16, 0,
         QString::fromUtf8("﴿۱﴾"), QString::fromUtf8(" جو"), "[9]", 2},
        {"Urdu over several lines",
         kUrdu,
         Qt::RightToLeft,
         kNaskh,
         16,
         220,
         QString::fromUtf8(" الم"),
         QString::fromUtf8(" ہیں"),
         {},
         4},
        {"Nastaliq, as the translation view",
         kUrdu,
         Qt::RightToLeft,
         FaceNastaleeq,
         14,
         400,
         QString::fromUtf8("﴿۱﴾"),
         QString::fromUtf8(" جو"),
         {},
         2},
        {"Nastaliq, [9] and its marker start the wrapped line", kUrdu, Qt::RightToLeft,
         FaceNastaleeq, 14, 0, QString::fromUtf8("﴿۱﴾"), QString::fromUtf8(" جو"), "[9]", 2},
        {"English",
         kEnglish,
         Qt::LeftToRight,
         "DejaVu Sans",
         12,
         400,
         "[1]",
         " The Beneficent",
         {},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RichEdit rich;
        rich.SetText(c.text);
        rich.SetDirection(c.direction);
        rich.SetAllFormat(c.face, c.size);
        int width = c.width;
        if (width == 0) {
            const int target = c.text.indexOf(c.lineStart);
            for (width = 240; width <= 600; width += 2) {
                rich.resize(width, 300);
                if (StartsALine(rich, target)) {
                    break;
                }
            }
            ASSERT_LE(width, 600) << "no width puts the marker at a line start";
        }
        rich.resize(width, 300);
        const int start = c.text.indexOf(c.startAfter) + c.startAfter.size();
        const int end = c.text.indexOf(c.endBefore);
        ASSERT_GT(end, start);
        rich.SetHighlight(start, end - start, Qt::blue);
        EXPECT_GE(rich.LineFromChar(end) - rich.LineFromChar(start) + 1, c.minLines);
        const QImage image = rich.viewport()->grab().toImage();

        for (int p = 0; p < c.text.size(); ++p) {
            const Ink ink = InkIn(image, CharacterRect(rich, p));
            if (ink.dark < 4) {
                continue;  // a space, or a glyph too small to judge
            }
            const bool highlighted = p >= start && p < end;
            EXPECT_EQ(ink.blue * 2 > ink.dark, highlighted)
                << "character " << p << " U+" << std::hex << int(c.text[p].unicode()) << std::dec
                << " line " << rich.LineFromChar(p) << ": " << ink.blue << " of " << ink.dark
                << " pixels blue";
        }
        rich.SetHighlight(start, 0, Qt::blue);
        const QImage plain = rich.viewport()->grab().toImage();
        EXPECT_EQ(InkIn(plain, plain.rect()).blue, 0) << "an empty range removes the highlight";
    }
    RemoveFonts();
}

// A selection dragged with the mouse is drawn over the highlight, in the selection's colours.
TEST(RichEditHighlight, MouseSelectionIsDrawnOverTheHighlight) {
    RichEdit rich;
    rich.resize(400, 300);
    rich.SetText(kEnglish);
    rich.SetAllFormat("DejaVu Sans", 12);
    const int start = kEnglish.indexOf("All");
    rich.SetHighlight(start, kEnglish.indexOf("[2]") - start, Qt::blue);
    const QRect first = CharacterRect(rich, start);
    const QRect last = CharacterRect(rich, start + 10);
    ASSERT_EQ(first.top(), last.top()) << "the dragged words share a line";

    const QPoint from(first.left() + 1, first.center().y());
    const QPoint to(last.right() - 1, last.center().y());
    QWidget* viewport = rich.viewport();
    QMouseEvent press(QEvent::MouseButtonPress, from, viewport->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &move);
    QApplication::sendEvent(viewport, &release);
    ASSERT_EQ(rich.SelStart(), start);
    ASSERT_GE(rich.SelLength(), 10);

    const QImage image = viewport->grab().toImage();
    const QColor background = rich.palette().color(QPalette::Inactive, QPalette::Highlight);
    for (int p = start; p < start + 10; ++p) {
        const QRect rect = CharacterRect(rich, p) & image.rect();
        int selected = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                selected += image.pixelColor(x, y) == background;
            }
        }
        EXPECT_GT(selected * 3, rect.width() * rect.height()) << "character " << p;
        EXPECT_EQ(InkIn(image, rect).blue, 0) << "character " << p;
    }
}

// The highlighted ayah is brought wholly into view, and the view moves only as far as it
// must: an ayah below the view comes up to its bottom edge, one above it or taller than
// the view shows its first line at the top, one already in view leaves the view where it
// is. A zoom that pushes the highlight out of view brings it back.
TEST(RichEditHighlight, TheHighlightIsScrolledWhollyIntoViewOnlyWhenNeeded) {
    RichEdit rich;
    rich.resize(300, 150);
    QStringList ayahs;
    for (int n = 1; n <= 40; ++n) {
        ayahs << QStringLiteral("Ayah %1 of a few words, on two lines or so. (%1)").arg(n);
    }
    ayahs[24] = QStringLiteral("A long ayah that is taller than the view. ").repeated(12) + "(25)";
    for (const QString& ayah : ayahs) {
        rich.AddLine(ayah);
    }
    rich.SetAllFormat(QStringLiteral("DejaVu Sans"), 10);
    rich.show();
    QScrollBar* bar = rich.verticalScrollBar();
    const int height = rich.viewport()->height();
    const auto start = [&](int ayah) {
        return rich.document()->findBlockByNumber(ayah - 1).position();
    };
    const auto highlight = [&](int ayah) {
        rich.SetHighlight(start(ayah), ayahs[ayah - 1].size(), Qt::blue);
    };
    // The ayah's first and last display line in the viewport: top and bottom.
    const auto shown = [&](int ayah) {
        QTextCursor cursor(rich.document());
        cursor.setPosition(start(ayah));
        const QRect first = rich.cursorRect(cursor);
        cursor.setPosition(start(ayah) + ayahs[ayah - 1].size());
        const QRect last = rich.cursorRect(cursor);
        return std::pair(first.top(), last.bottom());
    };
    const auto scrollTo = [&](int ayah, int at) {
        bar->setValue(0);
        bar->setValue(shown(ayah).first - at);
    };
    const int line = QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 10)).lineSpacing();
    ASSERT_LT(shown(2).second, height);
    ASSERT_GT(shown(25).second - shown(25).first, height);

    enum Outcome { Unmoved, AtTheBottom, AtTheTop };
    struct Case {
        const char* name;
        int topAyah, ayah;
        Outcome outcome;
    } cases[] = {
        {"below the view", 1, 12, AtTheBottom},    {"above the view", 30, 3, AtTheTop},
        {"taller than the view", 1, 25, AtTheTop}, {"in view at the start", 1, 2, Unmoved},
        {"in view further down", 8, 9, Unmoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rich.SetHighlight(-1, 0, Qt::blue);
        scrollTo(c.topAyah, 0);
        const int before = bar->value();
        highlight(c.ayah);
        const auto [top, bottom] = shown(c.ayah);
        switch (c.outcome) {
            case Unmoved:
                EXPECT_EQ(bar->value(), before);
                EXPECT_GE(top, 0);
                EXPECT_LT(bottom, height);
                break;
            case AtTheBottom:
                EXPECT_GE(top, 0);
                EXPECT_LT(bottom, height);
                EXPECT_GE(bottom, height - line);
                break;
            case AtTheTop:
                EXPECT_EQ(top, 0);
                break;
        }
    }

    highlight(20);
    scrollTo(20, 0);
    rich.SetZoom(3, 1);
    ASSERT_GT(shown(20).second - shown(20).first, height);
    EXPECT_EQ(shown(20).first, 0);
    rich.SetZoom(0, 0);
    scrollTo(20, height - line / 2);  // its first line half out of view at the bottom
    rich.SetZoom(11, 10);
    EXPECT_GE(shown(20).first, 0);
    EXPECT_LT(shown(20).second, height);
}

// A zoom lays out the text in view at once and puts the rest back from the event loop: the
// text, its colours, the highlighted range, the caret and the highlight's place in view are
// those of a zoom of the whole text, and once the rest is back every character has the
// zoomed size. The text is one long paragraph, as the translation is, and a few more.
TEST(RichEditHighlight, AZoomKeepsTheTextAndTheHighlightExactly) {
    RichEdit rich;
    rich.resize(300, 150);
    QStringList ayahs;
    for (int n = 1; n <= 300; ++n) {
        ayahs << QStringLiteral("Ayah %1 of a few words, on two lines or so. (%1)").arg(n);
    }
    rich.AddLine(ayahs.join(' '));
    for (int n = 1; n <= 3; ++n) {
        rich.AddLine(QStringLiteral("A note %1 after the ayahs.").arg(n));
    }
    rich.SetAllFormat(QStringLiteral("DejaVu Sans"), 10);
    const int red = rich.Find(QStringLiteral("note 2"), 0, -1);
    rich.SetSelection(red, 6);
    rich.SetSelColor(Qt::red);
    rich.show();
    const int ayah = rich.Find(QStringLiteral("Ayah 40 "), 0, -1);
    rich.SetHighlight(ayah, ayahs[39].size(), Qt::blue);
    rich.SetSelection(ayah, 0);
    const QString text = rich.Text();
    const QString highlighted = rich.HighlightedText();

    rich.SetZoom(11, 10);
    ASSERT_TRUE(rich.PartsWaiting());
    EXPECT_LT(rich.document()->characterCount(), text.size() / 2);
    EXPECT_EQ(rich.HighlightedText(), highlighted);
    EXPECT_EQ(rich.SelStart(), ayah);
    QTextCursor cursor(rich.document());
    cursor.setPosition(ayah);
    const QRect first = rich.cursorRect(cursor);
    cursor.setPosition(ayah + ayahs[39].size());
    const QRect last = rich.cursorRect(cursor);
    EXPECT_GE(first.top(), 0);
    EXPECT_LT(last.bottom(), rich.viewport()->height());

    for (int turns = 0; rich.PartsWaiting() && turns < 100; ++turns) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(rich.PartsWaiting());
    EXPECT_EQ(rich.Text(), text);
    EXPECT_EQ(rich.HighlightedText(), highlighted);
    EXPECT_EQ(rich.SelStart(), ayah);
    for (const int p : {0, ayah, red, rich.CharCount() - 1}) {
        cursor.setPosition(p + 1);
        EXPECT_DOUBLE_EQ(cursor.charFormat().fontPointSize(), 11) << p;
        EXPECT_EQ(cursor.charFormat().foreground().color() == Qt::red, p == red) << p;
    }

    // A new direction while the rest is out reaches the rest too.
    rich.SetZoom(12, 10);
    ASSERT_TRUE(rich.PartsWaiting());
    rich.SetDirection(Qt::RightToLeft);
    EXPECT_EQ(rich.Text(), text);
    for (QTextBlock block = rich.document()->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.blockFormat().layoutDirection(), Qt::RightToLeft) << block.blockNumber();
    }
}
