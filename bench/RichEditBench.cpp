// Costs of the rich edit control on one long Arabic paragraph (the shape of a whole
// surah), against laying the same text out in a plain QTextDocument. Prints ratios.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>
#include <map>

#include "BenchContent.h"
#include "platform/Fonts.h"
#include "platform/RichEdit.h"
#include "views/Functions.h"
#include "views/RichText.h"

namespace {

constexpr int kWidth = 900;  // the control's width; its text width is the viewport's

// About 30,000 characters of vowelled Arabic words in one paragraph, with a numbered
// ayah end every fifteen words, as the stored texts have.
const QString& ArabicText() {
    static const QString text = [] {
        QRandomGenerator random(7);
        const QString letters = QStringLiteral("بتثجحخدذرزسشصضطظعغفقكلمنهوي");
        const QString marks = QStringLiteral("\u064E\u0650\u064F\u0652\u0651");
        QString out;
        for (int word = 1; out.size() < 30000; ++word) {
            const int length = 3 + random.bounded(4);
            for (int i = 0; i < length; ++i) {
                out += letters[random.bounded(letters.size())];
                out += marks[random.bounded(marks.size())];
            }
            out += ' ';
            if (word % 15 == 0) {
                out += u'\uFD3F' + ToArabicDigits(QString::number(word / 15)) + u'\uFD3E' + ' ';
            }
        }
        return out;
    }();
    return text;
}

// A shown control holding the text in font kind `kind`, laid out.
struct ShownView {
    explicit ShownView(int kind) {
        rich.resize(kWidth, 400);
        rich.show();
        Build(kind);
    }
    void Build(int kind) {
        rich.BeginUpdate();
        rich.SetText(ArabicText());
        SetRichFont(&rich, kind, 19);
        rich.EndUpdate();
        rich.LineCount();
    }
    // Paints the visible part, as the screen would.
    void Paint() {
        QImage image(rich.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        rich.viewport()->render(&image);
    }
    RichEdit rich;
};

void PlainLayout(benchmark::State& state) {
    const int kind = int(state.range(0));
    ShownView view(kind);  // for the face, size and width the control uses
    QTextCharFormat format;
    format.setFontFamilies({kind == 1 ? FaceIndoPak : FaceUthmani});
    format.setFontPointSize(19 * 19 / 20.0);
    const qreal width = view.rich.document()->textWidth();
    for (auto _ : state) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setTextWidth(width);
        QTextCursor(&document).insertText(ArabicText(), format);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}

void RichEditBuild(benchmark::State& state) {
    ShownView view(int(state.range(0)));
    for (auto _ : state) {
        view.Build(int(state.range(0)));
    }
}

// The moving highlight: one ayah after another, repainted; the ayahs run over the
// first state.range(0) characters (600: all in view; 20000: mostly below it).
void Highlight(benchmark::State& state) {
    ShownView view(2);
    int start = 0;
    for (auto _ : state) {
        view.rich.SetHighlight(start, 120, clBlue);
        view.Paint();
        start = (start + 120) % int(state.range(0));
    }
}

// The same through one QTextEdit extra selection with a foreground colour, as the
// highlight was drawn before it was painted by the control itself.
void ExtraSelection(benchmark::State& state) {
    ShownView view(2);
    int start = 0;
    for (auto _ : state) {
        QTextEdit::ExtraSelection highlight;
        highlight.cursor = QTextCursor(view.rich.document());
        highlight.cursor.setPosition(start);
        highlight.cursor.setPosition(start + 120, QTextCursor::KeepAnchor);
        highlight.format.setForeground(clBlue);
        view.rich.setExtraSelections({highlight});
        view.Paint();
        start = (start + 120) % int(state.range(0));
    }
}

// Painting without any highlight.
void NoHighlight(benchmark::State& state) {
    ShownView view(2);
    for (auto _ : state) {
        view.Paint();
    }
}

// Colouring the document instead: every change lays the paragraph out again.
void SelColor(benchmark::State& state) {
    ShownView view(2);
    int start = 0;
    for (auto _ : state) {
        view.rich.SetSelection(start, 120);
        view.rich.SetSelColor(clBlue);
        view.rich.SetSelection(0, 0);
        view.rich.LineCount();
        view.Paint();
        start = (start + 120) % 20000;
    }
}

BENCHMARK(PlainLayout)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(RichEditBuild)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Highlight)->Arg(600)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExtraSelection)->Arg(600)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(NoHighlight)->Unit(benchmark::kMillisecond);
BENCHMARK(SelColor)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's CPU time per iteration (steadier than wall time on a shared machine) to
// print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
    }
    void Ratio(const char* what, const std::string& measured, const std::string& reference) {
        if (times.count(measured) && times.count(reference) && times[reference] > 0) {
            std::printf("%-48s %8.3f\n", what, times[measured] / times[reference]);
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    RegisterFonts();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nText: %lld characters in one paragraph, %d px wide\n",
                static_cast<long long>(ArabicText().size()), kWidth);
    reporter.Ratio("build, Indo-Pak face / plain layout", "RichEditBuild/1", "PlainLayout/1");
    reporter.Ratio("build, Uthmani face / plain layout", "RichEditBuild/2", "PlainLayout/2");
    reporter.Ratio("highlight / plain layout (Uthmani)", "Highlight/20000", "PlainLayout/2");
    reporter.Ratio("colouring the document / highlight", "SelColor", "Highlight/20000");
    reporter.Ratio("highlight in view / extra selection", "Highlight/600", "ExtraSelection/600");
    reporter.Ratio("highlight in view / no highlight", "Highlight/600", "NoHighlight");
    reporter.Ratio("highlight mostly below / extra selection", "Highlight/20000",
                   "ExtraSelection/20000");
    RemoveFonts();
    return 0;
}
