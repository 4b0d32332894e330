#include "search/KBoard.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "platform/Colors.h"
#include "platform/LabelButton.h"
#include "shell/Scale.h"

namespace {

constexpr unsigned int KeyboardColor = 16776960;  // aqua
constexpr unsigned int KeyIdleColor = ButtonColor;
constexpr unsigned int KeyDownColor = AccentColor;
const QColor KeyHoverColor(0, 0, 255);

// Captions by key number. Key 1 is alef followed by a combining maddah; key 23 becomes
// the Search key, key 45 is Space and key 46 Back Space.
const std::array<QString, TKBoard::KeyCount> KeyCaptions = {
    u"\u0627"_qs, u"\u0627\u0653"_qs, u"\u0628"_qs, u"\u067E"_qs, u"\u062A"_qs, u"\u0679"_qs,
    u"\u062B"_qs, u"\u062C"_qs,       u"\u0686"_qs, u"\u062D"_qs, u"\u062E"_qs, u"\u062F"_qs,
    u"\u0688"_qs, u"\u0630"_qs,       u"\u0631"_qs, u"\u0691"_qs, u"\u0632"_qs, u"\u0698"_qs,
    u"\u0633"_qs, u"\u0634"_qs,       u"\u0635"_qs, u"\u0636"_qs, u"\u0637"_qs, u"Search"_qs,
    u"\u0638"_qs, u"\u0639"_qs,       u"\u063A"_qs, u"\u0641"_qs, u"\u0642"_qs, u"\u06A9"_qs,
    u"\u06AF"_qs, u"\u0644"_qs,       u"\u0645"_qs, u"\u0646"_qs, u"\u06BA"_qs, u"\u0648"_qs,
    u"\u06C1"_qs, u"\u06BE"_qs,       u"\u0621"_qs, u"\u06CC"_qs, u"\u06D2"_qs, u"\u06C3"_qs,
    u"\u0626"_qs, u"\u0624"_qs,       u"\u0670"_qs, QString(),    u"<"_qs,
};

constexpr int FirstRowLastKey = 22;
constexpr int SecondRowLastKey = 46;

// Left edge of a key: its place from the right gives 34 design pixels a place, and the
// last key of each row stands at the left edge.
int KeyLeft(int key) {
    const int last = key <= FirstRowLastKey ? FirstRowLastKey : SecondRowLastKey;
    return Scaled(34 * (last - key), ScaleX);
}

// A font that sets the point size alone and takes everything else from the parent.
QFont PointSizeOnly(int pointSize) {
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

QColor WindowTextColor() {
    return QApplication::palette().color(QPalette::WindowText);
}

// The system's window colour: the background of text fields.
QColor WindowColor() {
    return QApplication::palette().color(QPalette::Base);
}

}  // namespace

TKBoard::TKBoard(QWidget* owner) : QFrame(owner) {
    setFrameShape(QFrame::NoFrame);
    setLayoutDirection(Qt::RightToLeft);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, TColorToQColor(KeyboardColor));
    setPalette(colours);
    setFont(QFont(u"Nafees Naskh"_qs, Scaled(11, ScaleFont)));

    BuildSearchBox();
    grpSearchIn =
        BuildChoiceGroup(u"Search in"_qs, 0, {&rbSearchArabic, &rbSearchEnglish, &rbSearchUrdu}, 0);
    grpShowTrans =
        BuildChoiceGroup(u"Show translation"_qs, grpSearchIn->x() + grpSearchIn->width() + 10,
                         {&rbTransArabic, &rbTransEnglish, &rbTransUrdu}, 1);
    for (QRadioButton* button : {rbSearchArabic, rbSearchEnglish, rbSearchUrdu}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                SearchLangClick();
            }
        });
    }
    for (QRadioButton* button : {rbTransArabic, rbTransEnglish, rbTransUrdu}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                TransLangClick();
            }
        });
    }
    BuildKeys();
    PlaceKeys();
    PlaceThirdRow();

    if (owner) {
        owner->installEventFilter(this);
        FillParent();
        show();
    }
}

void TKBoard::BuildSearchBox() {
    txtSearch = new QLineEdit(this);
    txtSearch->setFont(PointSizeOnly(Scaled(8, ScaleFont)));
    txtSearch->installEventFilter(this);
}

// A group box of three radio buttons: Arabic, English, Urdu. The check is set before any
// handler is bound, so building raises no click. The box is 185 pixels wide, or wider when
// its buttons, placed by the screen factors, would otherwise stand outside it (from about
// 1.3 times the design width on, the Urdu button would be hidden).
QGroupBox* TKBoard::BuildChoiceGroup(const QString& caption, int left,
                                     std::array<QRadioButton**, 3> buttons, int checked) {
    auto* group = new QGroupBox(caption, this);
    group->setLayoutDirection(Qt::LeftToRight);
    group->setFont(QFont(u"Tahoma"_qs, Scaled(6, ScaleFont)));
    const QString captions[] = {u"Arabic"_qs, u"English"_qs, u"Urdu"_qs};
    const int widths[] = {Scaled(40, ScaleX), Scaled(45, ScaleX), Scaled(45, ScaleX)};
    int buttonLeft = Scaled(5, ScaleX);
    int right = 0;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(captions[i], group);
        button->setGeometry(buttonLeft, Scaled(8, ScaleY), widths[i], Scaled(15, ScaleY));
        button->setChecked(i == checked);
        *buttons[i] = button;
        right = buttonLeft + widths[i];
        buttonLeft += Scaled(46, ScaleX);
    }
    group->setGeometry(left, Scaled(66, ScaleY), std::max(185, right + Scaled(5, ScaleX)),
                       Scaled(25, ScaleY));
    return group;
}

void TKBoard::BuildKeys() {
    const int width = int(std::ceil(31.0 * ScaleX));
    const int height = Scaled(30, ScaleY);
    for (int i = 0; i < KeyCount; ++i) {
        auto* key = new LabelButton(QString(), this);
        key->Tag = i;
        key->resize(width, height);
        key->setTextFormat(Qt::PlainText);
        // The keyboard's own font, kept when the page later gives the keyboard another.
        key->setFont(font());
        key->setAlignment(Qt::AlignCenter);
        key->SetFontColor(WindowTextColor());
        key->SetBackColor(TColorToQColor(KeyIdleColor));
        connect(key, &LabelButton::clicked, this, [this, key] { KeyClick(key); });
        connect(key, &LabelButton::mouseEnter, this, [this, key] { KeyMouseEnter(key); });
        connect(key, &LabelButton::mouseDown, this, [this, key] { KeyMouseDown(key); });
        connect(key, &LabelButton::mouseUp, this, [this, key] { KeyMouseUp(key); });
        connect(key, &LabelButton::mouseLeave, this, [this, key] { KeyMouseLeave(key); });
        Keys[i] = key;
    }
}

// Row 1 holds keys 0 to 22 at the top, row 2 keys 24 to 46 below it; both read in
// alphabetical order from right to left.
void TKBoard::PlaceKeys() {
    for (int i = 0; i < KeyCount; ++i) {
        if (i == SearchKey) {
            continue;
        }
        const int top = i <= FirstRowLastKey ? 0 : Scaled(33, ScaleY);
        Keys[i]->move(KeyLeft(i), top);
        Keys[i]->setText(KeyCaptions[i]);
    }
    Keys[BackSpaceKey]->setToolTip(u"Back Space"_qs);
    Keys[SpaceKey]->setToolTip(u"Space"_qs);
}

// Under the keys: the search box from key 37 to 3 pixels short of key 28, and the Search
// key from key 28 on.
void TKBoard::PlaceThirdRow() {
    const int top = Scaled(66, ScaleY);
    const int height = Scaled(25, ScaleY);
    txtSearch->setGeometry(KeyLeft(37), top, KeyLeft(28) - KeyLeft(37) - 3, height);
    LabelButton* search = Keys[SearchKey];
    search->setGeometry(KeyLeft(28), top, KeyLeft(24) - KeyLeft(29) - 4, height);
    search->setText(KeyCaptions[SearchKey]);
    search->setFont(PointSizeOnly(search->font().pointSize() / 2));
}

void TKBoard::KeyClick(LabelButton* sender) {
    LastKey = sender->Tag;
    const QString text = txtSearch->text();
    switch (LastKey) {
        case SearchKey:
            RequestSearch();
            break;
        case SpaceKey:
            txtSearch->setText(text + u' ');
            break;
        case BackSpaceKey:
            if (!text.isEmpty()) {
                txtSearch->setText(text.chopped(1));
                txtSearch->end(false);
            }
            break;
        default:
            txtSearch->setText(text + Keys[LastKey]->text());
            txtSearch->end(false);
            break;
    }
}

void TKBoard::KeyMouseEnter(LabelButton* sender) {
    LastKey = sender->Tag;
    sender->SetBackColor(KeyHoverColor);
    sender->SetFontColor(WindowColor());
}

void TKBoard::KeyMouseDown(LabelButton* sender) {
    LastKey = sender->Tag;
    sender->SetBackColor(TColorToQColor(KeyDownColor));
}

void TKBoard::KeyMouseUp(LabelButton* sender) {
    LastKey = sender->Tag;
    sender->SetBackColor(KeyHoverColor);
}

void TKBoard::KeyMouseLeave(LabelButton* sender) {
    LastKey = sender->Tag;
    sender->SetBackColor(TColorToQColor(KeyIdleColor));
    sender->SetFontColor(WindowTextColor());
}

void TKBoard::SearchKeyUp(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        RequestSearch();
    }
}

// English is shown left to right at half the keyboard's size; Arabic and Urdu right to
// left at its full size.
void TKBoard::SearchLangClick() {
    const int size = font().pointSize();
    if (rbSearchArabic->isChecked()) {
        txtSearch->setLayoutDirection(Qt::RightToLeft);
        txtSearch->setFont(PointSizeOnly(size));
        SearchLang = 0;
    } else if (rbSearchEnglish->isChecked()) {
        txtSearch->setLayoutDirection(Qt::LeftToRight);
        txtSearch->setFont(PointSizeOnly(size / 2));
        SearchLang = 1;
    } else if (rbSearchUrdu->isChecked()) {
        txtSearch->setLayoutDirection(Qt::RightToLeft);
        txtSearch->setFont(PointSizeOnly(size));
        SearchLang = 2;
    }
}

void TKBoard::TransLangClick() {
    if (rbTransArabic->isChecked()) {
        TransLang = 0;
    } else if (rbTransEnglish->isChecked()) {
        TransLang = 1;
    } else if (rbTransUrdu->isChecked()) {
        TransLang = 2;
    }
}

void TKBoard::RequestSearch() {
    SearchText = txtSearch->text();
    emit SearchRequest();
}

void TKBoard::FillParent() {
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
    }
}

// Follows a new parent: the keyboard always fills the widget it sits in.
bool TKBoard::event(QEvent* event) {
    if (event->type() == QEvent::ParentAboutToChange && parentWidget()) {
        parentWidget()->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
        FillParent();
    }
    return QFrame::event(event);
}

// Resizes with the parent, and hands key releases in the search box to SearchKeyUp.
bool TKBoard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        FillParent();
    } else if (watched == txtSearch && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            SearchKeyUp(key->key(), key->modifiers());
        }
    }
    return QFrame::eventFilter(watched, event);
}
