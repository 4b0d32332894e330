// The moving highlight as it reaches the screen: every glyph of the range is drawn in
// the highlight's colour and no glyph outside it is, also in right-to-left lines where
// left-to-right runs and ayah markers meet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QMouseEvent>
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
