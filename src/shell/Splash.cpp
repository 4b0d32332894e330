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

// Places the labels for the screen factors and writes the four lines of Label2.
void TfSplash::FormCreate() {
    Label1->setGeometry(Scaled(27, ScaleX), Scaled(250, ScaleY), width() - Scaled(27, ScaleX) * 2,
                        Scaled(30, ScaleY));
    SetPointSize(Label1, Scaled(12, ScaleFont));
    Label2->setGeometry(Scaled(27, ScaleX), Scaled(270, ScaleY), Scaled(270, ScaleX),
                        Scaled(50, ScaleY));
    SetPointSize(Label2, Scaled(8, ScaleFont));
    NameContent(QStringLiteral("Quran Karim"));
    Label3->move(Scaled(164, ScaleX), Scaled(32, ScaleY));
    SetPointSize(Label3, Scaled(12, ScaleFont));
    Label3->adjustSize();
}

// The first of the four lines of Label2 names what the content holds.
void TfSplash::NameContent(const QString& title) {
    Label2->setText(title + QStringLiteral("\nwww.zirvan.org\nreaders@zirvan.org\n"
                                           "www.facebook.com/zirvanreader"));
}

void TfSplash::resizeEvent(QResizeEvent*) {
    Image1->setGeometry(rect());
}
