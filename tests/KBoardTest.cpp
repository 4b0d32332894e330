/*
 * Checks the Search page's on-screen keyboard: its 47 keys and captions, where each control lands
 * under the scale factors, its fonts, colours and layout directions, how key clicks edit the
 * search box, and when it emits SearchRequest. Each test calls Build first, which sets the global
 * ScaleX, ScaleY and ScaleFont from a desktop size and then creates the keyboard inside a panel.
 * The geometries checked later depend on the factors in force at that moment. TearDown destroys
 * the panel, and the keyboard with it, and puts the factors back to 1. Clicks are simulated by
 * emitting a key's clicked signal, and key releases are sent straight to the search box.
 */
#include "search/KBoard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <map>
#include <memory>

#include "platform/LabelButton.h"
#include "shell/Scale.h"

namespace {

// A keyboard as the Search page builds it: in its panel, with the page's font, and a
// counter of its search requests.
class KBoardTest : public ::testing::Test {
  protected:
    // The factors are set before the keyboard is built, so every test gets placements for the
    // given desktop size; 800x600 is the default.
    void Build(int desktopWidth = 800, int desktopHeight = 600) {
        const ScaleFactors factors = ComputeScale(desktopWidth, desktopHeight);
        ScaleX = factors.x;
        ScaleY = factors.y;
        ScaleFont = factors.font;
        panel = std::make_unique<QWidget>();
        panel->resize(800, 98);
        // The panel is the Qt parent, so resetting the panel also deletes the keyboard; board is
        // never deleted on its own.
        board = new TKBoard(panel.get());
        board->setFont(QFont(u"Nafees Naskh"_qs, 16));
        // Records SearchText at the moment of each emission, so a test can tell what text a
        // request carried even after the box changes.
        QObject::connect(board, &TKBoard::SearchRequest, [this] {
            ++requests;
            textAtRequest = board->SearchText;
        });
    }
    // Also called by hand to rebuild at a second size. When gtest calls it again at the end,
    // resetting an empty pointer does nothing.
    void TearDown() override {
        panel.reset();
        ScaleX = ScaleY = ScaleFont = 1.0f;
    }

    // Emitting clicked skips the mouse-press and hover handlers, so only the key's click handler
    // runs.
    void Click(int key) { emit board->Keys[key]->clicked(); }
    QString Box() const { return board->txtSearch->text(); }
    // Sends only a key release; autoRepeat marks the repeats of a held key, which the Enter test
    // expects to be ignored.
    void Release(QWidget* target, int key, bool autoRepeat = false) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(target, &release);
    }

    std::unique_ptr<QWidget> panel;
    TKBoard* board = nullptr;
    int requests = 0;
    QString textAtRequest;
};

// A key's backgrounds: Blue while hovered or after release, Idle with the mouse outside, Pressed
// while the button is held.
const QColor Blue(0, 0, 255);
const QColor Idle(0xCF, 0xCF, 0xFF);
const QColor Pressed(0x85, 0x32, 0xF4);

}  // namespace

TEST_F(KBoardTest, FortySevenKeysWithTheirCaptions) {
    Build();
    struct Case {
        int key;
        QString caption;
    } cases[] = {
        {0, u"\u0627"_qs},  {1, u"\u0627\u0653"_qs}, {2, u"\u0628"_qs},  {22, u"\u0637"_qs},
        {23, u"Search"_qs}, {24, u"\u0638"_qs},      {29, u"\u06A9"_qs}, {36, u"\u06C1"_qs},
        {39, u"\u06CC"_qs}, {44, u"\u0670"_qs},      {45, QString()},    {46, u"<"_qs},
    };
    ASSERT_EQ(board->Keys.size(), 47u);
    for (int i = 0; i < TKBoard::KeyCount; ++i) {
        ASSERT_NE(board->Keys[i], nullptr);
        // A key's Tag equals its index in Keys, and every key is a direct child of the keyboard.
        EXPECT_EQ(board->Keys[i]->Tag, i);
        EXPECT_EQ(board->Keys[i]->parentWidget(), board);
    }
    // A sample of captions: key 23 is Search, key 45 (space) has no caption but a tooltip, and key
    // 46 is backspace.
    for (const Case& c : cases) {
        EXPECT_EQ(board->Keys[c.key]->text(), c.caption) << c.key;
    }
    EXPECT_EQ(board->Keys[45]->toolTip(), u"Space"_qs);
    EXPECT_EQ(board->Keys[46]->toolTip(), u"Back Space"_qs);
    EXPECT_EQ(board->grpSearchIn->title(), u"Search in"_qs);
    EXPECT_EQ(board->grpShowTrans->title(), u"Show translation"_qs);
    EXPECT_EQ(board->rbSearchEnglish->parentWidget(), board->grpSearchIn);
    EXPECT_EQ(board->rbTransUrdu->parentWidget(), board->grpShowTrans);
}

// Sizes follow the scale factors, truncated toward zero; the key width is rounded up.
TEST_F(KBoardTest, PlacesFollowTheScaleFactors) {
    // In the 800x600 row, keys are 34 apart (748 - 714), which is a width of 31 plus a gap of 3.
    // At 1920x1080 the step is 82 (1795 - 1713), which is 75 plus 7.
    struct Place {
        const char* control;
        QRect at800x600, at1920x1080;
    } places[] = {
        {"key 0", {748, 0, 31, 30}, {1795, 0, 75, 53}},
        {"key 1", {714, 0, 31, 30}, {1713, 0, 75, 53}},
        {"key 22", {0, 0, 31, 30}, {0, 0, 75, 53}},
        {"key 24", {748, 33, 31, 30}, {1795, 59, 75, 53}},
        {"key 37", {306, 33, 31, 30}, {734, 59, 75, 53}},
        {"key 46", {0, 33, 31, 30}, {0, 59, 75, 53}},
        {"key 23", {612, 66, 166, 25}, {1468, 118, 404, 44}},
        {"txtSearch", {306, 66, 303, 25}, {734, 118, 731, 44}},
        // 185 wide, or wide enough for the Urdu button that the factors place at 232 + 108 + 12.
        {"grpSearchIn", {0, 66, 185, 25}, {0, 118, 352, 44}},
        {"grpShowTrans", {195, 66, 185, 25}, {362, 118, 352, 44}},
        {"rbSearchArabic", {5, 8, 40, 15}, {12, 14, 96, 26}},
        {"rbSearchEnglish", {51, 8, 45, 15}, {122, 14, 108, 26}},
        {"rbTransUrdu", {97, 8, 45, 15}, {232, 14, 108, 26}},
    };
    // Maps "key N" to Keys[N]. Other names go through a fixed map whose at() throws on an unknown
    // name, so a mistyped name fails the test instead of returning null.
    auto control = [this](const QString& name) -> QWidget* {
        if (name.startsWith(u"key "_qs)) {
            return board->Keys[name.mid(4).toInt()];
        }
        const std::map<QString, QWidget*> named = {
            {u"txtSearch"_qs, board->txtSearch},
            {u"grpSearchIn"_qs, board->grpSearchIn},
            {u"grpShowTrans"_qs, board->grpShowTrans},
            {u"rbSearchArabic"_qs, board->rbSearchArabic},
            {u"rbSearchEnglish"_qs, board->rbSearchEnglish},
            {u"rbTransUrdu"_qs, board->rbTransUrdu},
        };
        return named.at(name);
    };

    Build(800, 600);
    for (const Place& p : places) {
        EXPECT_EQ(control(p.control)->geometry(), p.at800x600) << p.control;
    }
    EXPECT_EQ(board->txtSearch->font().pointSize(), 8);
    EXPECT_EQ(board->Keys[23]->font().pointSize(), 5);

    // Drops the first keyboard and resets the factors before the second Build; without this, Build
    // would replace the panel but keep the 800x600 factors until it recomputed them.
    TearDown();
    Build(1920, 1080);
    for (const Place& p : places) {
        EXPECT_EQ(control(p.control)->geometry(), p.at1920x1080) << p.control;
    }
    EXPECT_EQ(board->txtSearch->font().pointSize(), 16);  // 8 x 2.0999999
    EXPECT_EQ(board->Keys[23]->font().pointSize(), 11);   // 23 halved
    EXPECT_EQ(board->grpSearchIn->font().pointSize(), 12);
}

// The keys keep the keyboard's own font, "Nafees Naskh" at 11 x ScaleFont, whatever font
// the page gives the keyboard; the box and the Search key keep their own sizes.
TEST_F(KBoardTest, FillsItsPanelWithThePagesFont) {
    Build();
    // Before show the keyboard already fills the 800x98 panel, and after show it follows a resize
    // to 1000x108.
    EXPECT_EQ(board->geometry(), QRect(0, 0, 800, 98));
    panel->show();
    panel->resize(1000, 108);
    EXPECT_EQ(board->geometry(), QRect(0, 0, 1000, 108));
    EXPECT_EQ(board->Keys[0]->font().family(), u"Nafees Naskh"_qs);
    EXPECT_EQ(board->Keys[0]->font().pointSize(), 11);
    EXPECT_EQ(board->Keys[46]->font().pointSize(), 11);
    EXPECT_EQ(board->txtSearch->font().pointSize(), 8);
    EXPECT_EQ(board->grpShowTrans->font().family(), u"Tahoma"_qs);
    // The keyboard and the box run right to left, while the group boxes keep left to right.
    EXPECT_EQ(board->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(board->txtSearch->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(board->grpSearchIn->layoutDirection(), Qt::LeftToRight);
}

// Between its keys the keyboard shows its panel's background, not a colour of its own.
TEST_F(KBoardTest, DrawsItsPanelsBackgroundBetweenTheKeys) {
    Build();
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, QColor(0x20, 0x80, 0x40));
    panel->setPalette(colours);
    panel->show();
    const QImage drawn = panel->grab().toImage();
    int gaps = 0;
    // Samples every third pixel; wherever no child covers the point, the grabbed panel image must
    // show the panel's green.
    for (int y = 0; y < board->height(); y += 3) {
        for (int x = 0; x < board->width(); x += 3) {
            if (board->childAt(x, y) == nullptr) {
                ++gaps;
                ASSERT_EQ(drawn.pixelColor(board->mapTo(panel.get(), QPoint(x, y))),
                          QColor(0x20, 0x80, 0x40))
                    << x << "," << y;
            }
        }
    }
    // Makes sure the sampling actually found gaps, so the test cannot pass without checking any
    // pixel.
    EXPECT_GT(gaps, 100);
}

TEST_F(KBoardTest, KeysAppendToTheEndOfTheBox) {
    Build();
    // Key 1's caption is two code units, so the box holds 2 characters and one backspace leaves 1.
    Click(1);
    EXPECT_EQ(Box(), u"\u0627\u0653"_qs);
    EXPECT_EQ(board->txtSearch->cursorPosition(), 2);
    Click(46);
    EXPECT_EQ(Box(), u"\u0627"_qs);
    EXPECT_EQ(board->txtSearch->cursorPosition(), 1);
    EXPECT_EQ(board->LastKey, 46);

    // Moving the cursor to the start has no effect: key 2 is still appended at the end, and the
    // cursor ends up after it at 2.
    board->txtSearch->setCursorPosition(0);
    Click(2);
    EXPECT_EQ(Box(), u"\u0627\u0628"_qs);
    EXPECT_EQ(board->txtSearch->cursorPosition(), 2);

    Click(46);
    Click(46);
    EXPECT_EQ(Box(), QString());
    // Backspace on an empty box leaves it empty and does not fail.
    Click(46);
    EXPECT_EQ(Box(), QString());
    Click(45);
    EXPECT_EQ(Box(), u" "_qs);
    // Typing, backspace and space never request a search.
    EXPECT_EQ(requests, 0);
}

// A real press and release over a key runs the same handlers as a click.
TEST_F(KBoardTest, MousePressAndReleaseTypeAKey) {
    Build();
    LabelButton* key = board->Keys[29];
    const QPointF centre = QRectF(key->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, key->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, key->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(key, &press);
    // The press alone gives the Pressed colour; only the release types the caption and returns the
    // colour to Blue.
    EXPECT_EQ(key->BackColor(), Pressed);
    QApplication::sendEvent(key, &release);
    EXPECT_EQ(Box(), u"\u06A9"_qs);
    EXPECT_EQ(key->BackColor(), Blue);
}

TEST_F(KBoardTest, EnterAndTheSearchKeyRequestASearchOfTheBoxText) {
    Build();
    Click(18);
    Click(2);
    // Releases of other keys and an auto-repeated Return neither request a search nor set
    // SearchText.
    Release(board->txtSearch, Qt::Key_A);
    Release(board->txtSearch, Qt::Key_Return, true);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(board->SearchText, QString());

    Release(board->txtSearch, Qt::Key_Return);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(textAtRequest, u"\u0633\u0628"_qs);

    Click(32);
    // Both the main Return key and the keypad Enter key request a search.
    Release(board->txtSearch, Qt::Key_Enter);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(textAtRequest, u"\u0633\u0628\u0645"_qs);

    // The Search key sends whatever the box holds, even text that was not typed with the keys, and
    // records itself as LastKey.
    board->txtSearch->setText(u"lord"_qs);
    Click(23);
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(textAtRequest, u"lord"_qs);
    EXPECT_EQ(board->SearchText, u"lord"_qs);
    EXPECT_EQ(board->LastKey, 23);
}

TEST_F(KBoardTest, SearchLanguageSetsTheBoxDirectionAndSize) {
    Build();
    EXPECT_EQ(board->SearchLang, 0);
    EXPECT_TRUE(board->rbSearchArabic->isChecked());
    board->txtSearch->setText(u"the Lord"_qs);
    struct Case {
        QRadioButton* button;
        int lang, size;
        Qt::LayoutDirection direction;
    } cases[] = {
        {board->rbSearchEnglish, 1, 8, Qt::LeftToRight},
        {board->rbSearchArabic, 0, 16, Qt::RightToLeft},
        {board->rbSearchEnglish, 1, 8, Qt::LeftToRight},
        {board->rbSearchUrdu, 2, 16, Qt::RightToLeft},
    };
    for (const Case& c : cases) {
        c.button->click();
        EXPECT_EQ(board->SearchLang, c.lang);
        EXPECT_EQ(board->txtSearch->font().pointSize(), c.size) << c.lang;
        EXPECT_EQ(board->txtSearch->layoutDirection(), c.direction) << c.lang;
        EXPECT_EQ(Box(), u"the Lord"_qs);
    }
    EXPECT_EQ(board->Keys[0]->font().pointSize(), 11);
}

TEST_F(KBoardTest, TranslationChoiceSetsTransLang) {
    Build();
    EXPECT_EQ(board->TransLang, 1);
    EXPECT_TRUE(board->rbTransEnglish->isChecked());
    // The translation buttons give Arabic 0, English 1 and Urdu 2, and changing them leaves
    // SearchLang at 0.
    board->rbTransUrdu->click();
    EXPECT_EQ(board->TransLang, 2);
    board->rbTransArabic->click();
    EXPECT_EQ(board->TransLang, 0);
    EXPECT_EQ(board->SearchLang, 0);
}

TEST_F(KBoardTest, KeyColoursFollowTheMouse) {
    Build();
    LabelButton* key = board->Keys[5];
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(key->BackColor(), Idle);
    EXPECT_EQ(key->FontColor(), windowText);

    // Entering a key shows Blue with the palette's Base text colour and records the key as
    // LastKey. Leaving restores Idle with WindowText.
    emit key->mouseEnter();
    EXPECT_EQ(key->BackColor(), Blue);
    EXPECT_EQ(key->FontColor(), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(board->LastKey, 5);
    emit key->mouseDown();
    EXPECT_EQ(key->BackColor(), Pressed);
    emit key->mouseUp();
    EXPECT_EQ(key->BackColor(), Blue);
    emit key->mouseLeave();
    EXPECT_EQ(key->BackColor(), Idle);
    EXPECT_EQ(key->FontColor(), windowText);
}
