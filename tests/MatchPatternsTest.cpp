/*
 * Checks the search's regular-expression helpers against pages built the way the results view
 * shows them. Each test builds a Page and runs FindMatches over its mirror, which puts one blank
 * before every line. Covered then maps the returned ranges back onto the view, which joins the
 * lines with line breaks. Arabic words become patterns in which the mark class follows every
 * letter and case matters, while plain words match literally and ignore case. The tests also pin
 * the shift from mirror to view offsets, the dropping of the mirror's leading blank and the
 * stepping past empty matches.
 */
#include "search/MatchPatterns.h"

#include <gtest/gtest.h>

namespace {

// The texts a list of ranges covers in the view.
QStringList Covered(const QString& view, const QList<MatchRange>& ranges) {
    // Ranges are read as view offsets, so FindMatches must already have shifted them out of the
    // mirror.
    QStringList texts;
    for (const MatchRange& range : ranges) {
        texts << view.mid(range.start, range.length);
    }
    return texts;
}

// A page as the results view holds it and its mirror: each line preceded by one blank.
struct Page {
    QString view, mirror;
    explicit Page(const QStringList& lines) {
        // For lines "ab" and "c" the view is "ab\nc" (4 characters) and the mirror is " ab c" (5),
        // so mirror offset 4 holds the same 'c' as view offset 3, and the mirror's later blanks
        // sit where the view has its line breaks.
        view = lines.join(u'\n');
        for (const QString& line : lines) {
            mirror += u' ' + line;
        }
    }
};

}  // namespace

TEST(MatchPatterns, MarkClassIsOneBracketedClassOfTwentyNineMarks) {
    // In stored order; U+06E1, U+06E4 and U+0653 stand twice.
    const char16_t marks[] = {0x0651, 0x064E, 0x0650, 0x064B, 0x064D, 0x064F, 0x064C, 0x0670,
                              0x0656, 0x06E1, 0x0657, 0x0653, 0x06E4, 0x06E1, 0x06E3, 0x06ED,
                              0x06E2, 0x06E4, 0x06E7, 0x06DF, 0x0654, 0x0655, 0x06DC, 0x0653,
                              0x06E5, 0x06E8, 0x0640, 0x065F, 0x0652};
    QStringList members;
    for (char16_t mark : marks) {
        members << QString(QChar(mark));
    }
    EXPECT_EQ(MarkClass, u'[' + members.join(u'|') + u"]*"_qs);
    // Each of the 29 marks is one UTF-16 unit, so the alternatives take 29 + 28 separators = 57
    // characters, and '[' and "]*" around them bring the total to 60.
    EXPECT_EQ(MarkClass.size(), 60);
}

TEST(MatchPatterns, LetterWordsGiveTheirPatternsUnchanged) {
    const QString bism = u"\u0628\u0633\u0645"_qs;
    const QString pattern = ArabicWordPattern(bism);
    // Each letter is followed by the 60-character MarkClass, so three letters give 3 × 61 = 183
    // characters.
    EXPECT_EQ(pattern.size(), 3 * 61);
    EXPECT_EQ(pattern,
              u"\u0628"_qs + MarkClass + u"\u0633"_qs + MarkClass + u"\u0645"_qs + MarkClass);
    // PlainWordPattern adds no mark class, so letter words come back exactly as typed, whatever
    // their script.
    EXPECT_EQ(PlainWordPattern(u"\u0627\u0644\u0644\u06C1"_qs), u"\u0627\u0644\u0644\u06C1"_qs);
    EXPECT_EQ(PlainWordPattern(u"Lord"_qs), u"Lord"_qs);
    // An empty word gives an empty pattern, not a bare mark class.
    EXPECT_EQ(ArabicWordPattern(QString()), QString());
}

TEST(MatchPatterns, OptionsByLanguage) {
    // Arabic expressions carry no case-insensitive option, which is why the "case significant"
    // case below finds nothing.
    EXPECT_EQ(ArabicWordExpression(u"x"_qs).patternOptions(),
              QRegularExpression::DotMatchesEverythingOption);
    EXPECT_EQ(PlainWordExpression(u"x"_qs).patternOptions(),
              QRegularExpression::CaseInsensitiveOption);
}

TEST(MatchPatterns, ArabicWordsMatchRegardlessOfMarks) {
    struct Case {
        const char* name;
        QString word, line;
        QStringList covered;
    } cases[] = {
        // The class follows every letter, the last one too.
        {"vowelled bism",
         u"\u0628\u0633\u0645"_qs,
         u"\u0628\u0650\u0633\u0652\u0645\u0650 \u0627\u0644\u0644\u0651\u0670\u0647\u0650"_qs,
         {u"\u0628\u0650\u0633\u0652\u0645\u0650"_qs}},
        // A typed maddah must itself occur, other marks may stand between.
        {"maddah present",
         u"\u0627\u0653"_qs,
         u"\u0627\u0670\u0653\u0645"_qs,
         {u"\u0627\u0670\u0653"_qs}},
        {"maddah absent", u"\u0627\u0653"_qs, u"\u0627\u064E\u0645"_qs, {}},
        // A letter typed matches every form the search folds into it.
        {"yeh written as Arabic yeh", u"\u06CC"_qs, u"\u064A\u064E"_qs, {u"\u064A\u064E"_qs}},
        {"yeh written as alef maksura", u"\u06CC"_qs, u"\u0649"_qs, {u"\u0649"_qs}},
        {"heh, kaf and alef wasla",
         u"\u0627\u0644\u0644\u06C1 \u06A9"_qs,
         u"\u0671\u0644\u0644\u0651\u064E\u0670\u0647\u0650 \u0643\u064E"_qs,
         {u"\u0671\u0644\u0644\u0651\u064E\u0670\u0647\u0650 \u0643\u064E"_qs}},
        {"teh marbuta", u"\u06C3"_qs, u"\u0629\u064C"_qs, {u"\u0629\u064C"_qs}},
        {"letters of other words stay apart", u"\u06C1"_qs, u"\u062D"_qs, {}},
        // A tooth with a hamza mark is yeh with hamza, not yeh.
        {"tooth with hamza", u"\u0626"_qs, u"\u066E\u0654\u064E"_qs, {u"\u066E\u0654\u064E"_qs}},
        {"yeh with hamza written whole", u"\u0626"_qs, u"\u0626\u064E"_qs, {u"\u0626\u064E"_qs}},
        {"tooth without hamza", u"\u0626"_qs, u"\u064A\u064E"_qs, {}},
        {"yeh is no tooth with hamza", u"\u06CC"_qs, u"\u064A\u0654"_qs, {}},
        {"case significant", u"A"_qs, u"a"_qs, {}},
        {"every occurrence",
         u"\u0645"_qs,
         u"\u0645\u0650\u0646\u0652 \u0645\u064E"_qs,
         {u"\u0645\u0650"_qs, u"\u0645\u064E"_qs}},
    };
    for (const Case& c : cases) {
        // Each line becomes a one-line page, and an empty covered list means the expression found
        // nothing on it.
        const Page page({c.line});
        EXPECT_EQ(Covered(page.view, FindMatches(ArabicWordExpression(c.word), page.mirror)),
                  c.covered)
            << c.name;
    }
}

TEST(MatchPatterns, SyntaxCharactersOfAWordMatchThemselves) {
    struct Case {
        QString word, line;
        QStringList covered;
    } cases[] = {
        {u"("_qs, u"a (b) [c"_qs, {u"("_qs}},   {u"["_qs, u"a (b) [c"_qs, {u"["_qs}},
        {u"b)"_qs, u"a (b) [c"_qs, {u"b)"_qs}}, {u"a.c"_qs, u"abc a.c"_qs, {u"a.c"_qs}},
        {u"\\"_qs, u"a\\b"_qs, {u"\\"_qs}},     {u"x*"_qs, u"xx x*"_qs, {u"x*"_qs}},
    };
    for (const Case& c : cases) {
        const Page page({c.line});
        // Both builders must give a valid expression that matches only the literal text, so "a.c"
        // skips "abc" and "x*" skips "xx".
        const QRegularExpression plain = PlainWordExpression(c.word);
        const QRegularExpression arabic = ArabicWordExpression(c.word);
        // ASSERT ends the test on an invalid expression, since matching with it would prove
        // nothing.
        ASSERT_TRUE(plain.isValid()) << c.word.toStdString();
        ASSERT_TRUE(arabic.isValid()) << c.word.toStdString();
        EXPECT_EQ(Covered(page.view, FindMatches(plain, page.mirror)), c.covered)
            << c.word.toStdString();
        EXPECT_EQ(Covered(page.view, FindMatches(arabic, page.mirror)), c.covered)
            << c.word.toStdString();
    }
}

TEST(MatchPatterns, EmptyWordColoursNothing) {
    const Page page({u"\u0628\u0650\u0633\u0652\u0645\u0650"_qs, u"Lord"_qs});
    // An empty pattern would match at every offset; FindMatches gives no range for it, even on an
    // empty mirror.
    EXPECT_TRUE(FindMatches(ArabicWordExpression(QString()), page.mirror).isEmpty());
    EXPECT_TRUE(FindMatches(PlainWordExpression(QString()), page.mirror).isEmpty());
    EXPECT_TRUE(FindMatches(PlainWordExpression(QString()), QString()).isEmpty());
}

TEST(MatchPatterns, EnglishWordsIgnoreCase) {
    const Page page(
        {u"1-  the Lord of the worlds 1  Surah  Al-Fatihah  Ayah  2\n"_qs, u"2-  by your lord"_qs});
    // With case ignored, "LORD" covers both spellings, while "ayah" covers only the title word
    // because the lines hold no other.
    EXPECT_EQ(Covered(page.view, FindMatches(PlainWordExpression(u"LORD"_qs), page.mirror)),
              QStringList({u"Lord"_qs, u"lord"_qs}));
    EXPECT_EQ(Covered(page.view, FindMatches(PlainWordExpression(u"ayah"_qs), page.mirror)),
              QStringList({u"Ayah"_qs}));
}

// Mirror offset q (0-based) is view offset q - 1: each line break of the view stands where
// the mirror has the blank before the next line.
TEST(MatchPatterns, RangesAreViewOffsets) {
    const Page page(
        {u"1 \u06D4 \u0628\u0650\u0633\u0652\u0645\u0650"_qs, u"2 \u06D4 \u0628\u0633\u0645"_qs});
    // Line one is '1', a blank, one sign, a blank and six letters and marks, so its match is {4,
    // 6}. The break at view offset 10 puts line two's word at 11 + 4 = 15, which is mirror offset
    // 16, as the mid check confirms.
    const QList<MatchRange> ranges =
        FindMatches(ArabicWordExpression(u"\u0628\u0633\u0645"_qs), page.mirror);
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0], (MatchRange{4, 6}));
    EXPECT_EQ(ranges[1], (MatchRange{15, 3}));
    EXPECT_EQ(page.mirror.mid(ranges[1].start + 1, 3), u"\u0628\u0633\u0645"_qs);

    // The leading blank of the mirror has no place in the view; the later blanks stand for
    // the line breaks.
    const QList<MatchRange> blanks = FindMatches(QRegularExpression(u" "_qs), u" a b"_qs);
    // In " a b" the blanks sit at mirror offsets 0 and 2; the first would map to view offset -1
    // and is left out, and the second comes back as view offset 1.
    EXPECT_EQ(blanks, (QList<MatchRange>{{1, 1}}));
}

TEST(MatchPatterns, SearchStepsOneCharacterAfterAnEmptyMatch) {
    // On " axax" the pattern matches empty at offsets 0, 1, 3 and 5 and matches "x" at 2 and 4.
    // Empty matches give no range and the search moves one character on, so only the two x's come
    // back, at view offsets 1 and 3.
    EXPECT_EQ(FindMatches(QRegularExpression(u"x*"_qs), u" axax"_qs),
              (QList<MatchRange>{{1, 1}, {3, 1}}));
}
