// The surah change of the reading page without the audio (lists, sync, both views, both
// highlights, commentary) for surah 2, whole and paged, against laying out the same
// Arabic and translation text in plain QTextDocuments of the same faces, sizes and
// widths. A timed run; prints the median of each and their ratios.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchContent.h"
#include "content/ContentDatabase.h"
#include "platform/MessageBox.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"

namespace {

constexpr int kRuns = 5;

double MedianMs(const std::function<void()>& prepare, const std::function<void()>& measured) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        QElapsedTimer clock;
        clock.start();
        measured();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[kRuns / 2];
}

// The text of a view laid out afresh in a plain document with the view's own format.
void BareLayout(const RichEdit* rich, const QString& text, const QTextCharFormat& format) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setTextWidth(rich->document()->textWidth());
    QTextCursor(&document).insertText(text, format);
    document.documentLayout()->documentSize();
}

QTextCharFormat ViewFormat(const RichEdit* rich) {
    const QTextCharFormat own = rich->document()->begin().begin().fragment().charFormat();
    QTextCharFormat format;
    format.setFontFamilies(own.fontFamilies().toStringList());
    format.setFontPointSize(own.fontPointSize());
    return format;
}

void MoveToSurah(TfMain& main, int surah) {
    main.iSurah = surah;
    main.iAyah = 1;
    main.LoadAyahRakuLists();
    main.SyncPosition();
    main.ShowArabicText();
    main.ShowTranslation();
    main.HighlightArabicAyah();
    // What the screen needs before it can paint: both views laid out.
    main.richAyah->LineCount();
    main.richTrans->LineCount();
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const ScaleFactors factors = ComputeScale(1280, 800);
    ScaleX = factors.x;
    ScaleY = factors.y;
    ScaleFont = factors.font;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    SetMessageHook([](QMessageBox::Icon, const QString&) {});
    ContentDatabase database;
    database.OpenFile(BenchContentPath());
    TfMain main(database);
    main.setGeometry(0, 0, 1280, 800);
    main.show();
    QCoreApplication::processEvents();

    std::printf(
        "Surah change to surah 2 (median of %d runs, ms), against the bare layout of\n"
        "the same Arabic and translation text:\n\n",
        kRuns);
    std::printf("%-12s %12s %12s %8s\n", "view", "sequence", "bare layout", "ratio");
    for (int paged : {0, 1}) {
        main.iPagedView = paged;
        const double sequence =
            MedianMs([&] { MoveToSurah(main, 1); }, [&] { MoveToSurah(main, 2); });
        const QString arabic = main.richAyah->document()->toPlainText();
        const QString translation = main.richTrans->document()->toPlainText();
        const QTextCharFormat arabicFormat = ViewFormat(main.richAyah);
        const QTextCharFormat translationFormat = ViewFormat(main.richTrans);
        const double bare = MedianMs([] {},
                                     [&] {
                                         BareLayout(main.richAyah, arabic, arabicFormat);
                                         BareLayout(main.richTrans, translation, translationFormat);
                                     });
        std::printf("%-12s %12.1f %12.1f %8.2f\n", paged ? "paged" : "full", sequence, bare,
                    sequence / bare);
    }
    return 0;
}
