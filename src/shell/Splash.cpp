#include "shell/Splash.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Colors.h"
#include "shell/Scale.h"

TfSplash* fSplash = nullptr;

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, int pixelSize, const QColor& color) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void SetPointSize(QLabel* label, int size) {
    QFont font = label->font();
    font.setPointSize(size);
    label->setFont(font);
}

}  // namespace

TfSplash::TfSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    resize(Scaled(476, ScaleX), Scaled(340, ScaleY));
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(QStringLiteral(":/splash.jpg")));
    Image1->setScaledContents(true);
    Label1 = MakeLabel(this, QStringLiteral("Zirvan V 2.0.1.1"), 16, Qt::white);
    Label2 = MakeLabel(this, QString(), 13, Qt::white);
    Label3 = MakeLabel(this, QStringLiteral("Loading... please wait"), 16, TColorToQColor(5832883));
    FormCreate();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    move(desktop.center() - rect().center());
}

// Writes the four lines of Label2 and places the labels for the screen factors.
void TfSplash::FormCreate() {
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NameContent(QStringLiteral("Quran Karim"));
}

// The design places and font sizes, as long as the text fits them. A face wider or taller
// than the design's pushes the lines below down and widens Label2; text that would then
// run out of the window (or closer than 8 design pixels to its bottom) is set a point
// smaller until it fits.
void TfSplash::PlaceLabels() {
    const int left = Scaled(27, ScaleX);
    const int right = width() - left;
    for (int smaller = 0;; ++smaller) {
        SetPointSize(Label1, qMax(1, Scaled(12, ScaleFont) - smaller));
        SetPointSize(Label2, qMax(1, Scaled(8, ScaleFont) - smaller));
        const QSize line = Label1->sizeHint();
        const QSize lines = Label2->sizeHint();
        const int top2 = qMax(Scaled(270, ScaleY), Scaled(250, ScaleY) + line.height());
        const bool fits = line.width() <= right - left && lines.width() <= right - left &&
                          top2 + lines.height() <= height() - Scaled(8, ScaleY);
        if (fits || Label2->font().pointSize() == 1) {
            Label1->setGeometry(left, Scaled(250, ScaleY), right - left,
                                top2 - Scaled(250, ScaleY));
            Label2->setGeometry(left, top2, qMax(Scaled(270, ScaleX), lines.width()),
                                qMin(height() - top2, qMax(Scaled(50, ScaleY), lines.height())));
            break;
        }
    }
    SetPointSize(Label3, Scaled(12, ScaleFont));
    Label3->move(Scaled(164, ScaleX), Scaled(32, ScaleY));
    Label3->adjustSize();
}

// The first of the four lines of Label2 names what the content holds; the labels are placed
// for the new text.
void TfSplash::NameContent(const QString& title) {
    Label2->setText(title + QStringLiteral("\nwww.zirvan.org\nreaders@zirvan.org\n"
                                           "www.facebook.com/zirvanreader"));
    PlaceLabels();
}

void TfSplash::resizeEvent(QResizeEvent*) {
    Image1->setGeometry(rect());
}
