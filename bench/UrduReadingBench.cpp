// Reading in Urdu against reading in English, on the full sample content when it is built:
// the start to the window's first paint (surah 2, whole view) against the same start with
// an English translation and against a bare Qt window; a surah change; the next ayah from the
// ayah list; a zoom step of the translation; the commentary of 2:1 alone against a plain
// layout of its text. Each action is timed up to the repaint it asks for, interleaved with
// its reference; prints medians and ratios.
//
// urdu-reading-bench [--start bare|urdu|english]: with --start it is the child whose run the
// start figures time.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchContent.h"
#include "BenchTimes.h"
#include "content/ContentDatabase.h"
#include "platform/MessageBox.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"
#include "shell/Splash.h"

namespace {

constexpr int kRuns = 9;
constexpr int kUrdu = 0;
constexpr int kEnglish = 2;

void Row(const char* name, Times& times, Times& reference) {
    const double median = times.Median();
    std::printf("%-44s %8.1f ms %8.2f\n", name, median, median / reference.Median());
}

void SetScale(int width, int height) {
    const ScaleFactors factors = ComputeScale(width, height);
    ScaleX = factors.x;
    ScaleY = factors.y;
    ScaleFont = factors.font;
}

// Ends the run at the first paint of the watched window.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::exit(0);
        }
        return false;
    }
};

// The child: a start as the reader's own, up to the main window's first paint.
int StartChild(const QString& kind) {
    SetMessageHook([](QMessageBox::Icon, const QString&) {});
    FirstPaint paint;
    if (kind == QStringLiteral("bare")) {
        QWidget bare;
        bare.installEventFilter(&paint);
        bare.setGeometry(0, 0, 1280, 800);
        bare.show();
        return QApplication::exec();
    }
    SetScale(1280, 800);
    TfSplash splash;
    fSplash = &splash;
    splash.show();
    splash.repaint();
    ContentDatabase database;
    database.OpenFile(QString::fromLocal8Bit(qgetenv("ZIRVAN_BENCH_CONTENT")));
    TfMain window(database);
    window.installEventFilter(&paint);
    const int status = QApplication::exec();
    fSplash = nullptr;
    return status;
}

// The start of a child, from its launch to its end at the first paint.
double TimedStart(const QString& kind, const QString& content, const QString& config) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZIRVAN_BENCH_CONTENT"), content);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start"), kind});
    child.waitForFinished(60000);
    return timer.nsecsElapsed() / 1e6;
}

// Settings for a start on surah 2, whole view, with translation `trans`, in their own folder.
void StoreStartSettings(const QString& folder, int trans) {
    QSettings store(folder + QStringLiteral("/Zirvan/ZirvanV2.conf"), QSettings::IniFormat);
    store.setValue(QStringLiteral("iSurah"), 2);
    store.setValue(QStringLiteral("iAyah"), 1);
    store.setValue(QStringLiteral("iPagedView"), 0);
    store.setValue(QStringLiteral("iTrans"), trans);
}

void StartFigures(const QString& content) {
    QTemporaryDir urdu, english;
    StoreStartSettings(urdu.path(), kUrdu);
    StoreStartSettings(english.path(), kEnglish);
    Times bare, urduStart, englishStart;
    for (int run = 0; run < kRuns; ++run) {
        bare.ms.push_back(TimedStart(QStringLiteral("bare"), content, urdu.path()));
        urduStart.ms.push_back(TimedStart(QStringLiteral("urdu"), content, urdu.path()));
        englishStart.ms.push_back(TimedStart(QStringLiteral("english"), content, english.path()));
    }
    std::printf("\nStart to the window's first paint, surah 2 whole view (median of %d)\n", kRuns);
    std::printf("%-44s %11s %8s\n", "", "", "ratio");
    Row("bare Qt window", bare, bare);
    Row("English translation, against the bare window", englishStart, bare);
    Row("Urdu translation, against the bare window (goal 4)", urduStart, bare);
    Row("Urdu translation, against English (goal 1.3)", urduStart, englishStart);
}

// What the window shows once the action is done, painted now; what the views add later
// from the event loop is not waited for.
void Paint(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    window.repaint();
}

// Everything left from the action before, done.
void Settle(TfMain& main) {
    do {
        QCoreApplication::processEvents();
    } while (main.richTafseer->PartsWaiting() || main.richTrans->PartsWaiting());
}

void UseTranslation(TfMain& main, int trans) {
    main.iTrans = trans;
    main.cbTrans->setCurrentIndex(trans);
}

void GoTo(TfMain& main, int surah) {
    main.lvSurah->setCurrentItem(main.lvSurah->topLevelItem(surah - 1));
    main.GoToSurah();
    Paint(main);
}

void ChooseAyah(TfMain& main, int ayah) {
    main.lstAyah->setCurrentRow(ayah - 1);
    main.lstAyahDblClick();
    Paint(main);
}

void Zoom(TfMain& main, int percent) {
    main.trkTrans->setValue(percent);
    QCoreApplication::processEvents();  // the zoom waits for the moves queued behind it
    Paint(main);
}

double PlainLayoutMs(const RichEdit* rich) {
    QTextDocument plain;
    plain.setDefaultFont(rich->document()->begin().begin().fragment().charFormat().font());
    plain.setDocumentMargin(0);
    plain.setTextWidth(rich->document()->textWidth());
    const QString text = rich->document()->toPlainText();
    QElapsedTimer timer;
    timer.start();
    plain.setPlainText(text);
    plain.documentLayout()->documentSize();
    return timer.nsecsElapsed() / 1e6;
}

void ReadingFigures(const QString& content) {
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    StoreStartSettings(settings.path(), kUrdu);
    SetScale(1280, 800);
    ContentDatabase database;
    database.OpenFile(content);
    TfMain main(database);
    main.setGeometry(0, 0, 1280, 800);
    main.show();
    Settle(main);

    Times surahUrdu, surahEnglish, ayahUrdu, ayahEnglish, zoomUrdu, zoomEnglish;
    Times commentary, plain;
    for (int run = 0; run < kRuns; ++run) {
        for (int trans : {kUrdu, kEnglish}) {
            UseTranslation(main, trans);
            GoTo(main, 1);
            Settle(main);
            (trans == kUrdu ? surahUrdu : surahEnglish).Add([&] { GoTo(main, 2); });
            const int ayah = 1 + run % 5;
            ChooseAyah(main, ayah);
            Settle(main);
            (trans == kUrdu ? ayahUrdu : ayahEnglish).Add([&] { ChooseAyah(main, ayah + 1); });
            Zoom(main, 100);
            Settle(main);
            (trans == kUrdu ? zoomUrdu : zoomEnglish).Add([&] { Zoom(main, 110); });
            Zoom(main, 100);
        }
        UseTranslation(main, kUrdu);
        ChooseAyah(main, 1);
        Settle(main);
        commentary.Add([&] {
            main.ShowTafseer();
            Paint(main);
        });
        Settle(main);
        plain.ms.push_back(PlainLayoutMs(main.richTafseer));
    }
    std::printf("\nReading page, surah 2 whole view (median of %d)\n", kRuns);
    std::printf("%-44s %11s %8s\n", "", "", "ratio");
    Row("surah 1 to 2, English", surahEnglish, surahEnglish);
    Row("surah 1 to 2, Urdu, against English (goal 1.3)", surahUrdu, surahEnglish);
    Row("next ayah, English", ayahEnglish, ayahEnglish);
    Row("next ayah, Urdu (goal 30 ms), against English", ayahUrdu, ayahEnglish);
    Row("zoom 100 to 110 %, English", zoomEnglish, zoomEnglish);
    Row("zoom 100 to 110 %, Urdu (goal 100 ms), against English", zoomUrdu, zoomEnglish);
    Row("plain layout of the commentary of 2:1", plain, plain);
    Row("commentary of 2:1 shown, against the plain layout", commentary, plain);
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--start") {
        return StartChild(QString::fromLocal8Bit(argv[2]));
    }
    SetMessageHook([](QMessageBox::Icon, const QString&) {});
    const QString content = BenchContentPath();
    if (!IsFullContent(content)) {
        std::printf("(no full content built: the figures carry no commentary)\n");
    }
    ReadingFigures(content);
    StartFigures(content);
    return 0;
}
