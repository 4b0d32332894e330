/*
 * Builds the content database in a fixed sequence: parse options, read quran-meta and quran-json
 * from the npm directory, build content from them, apply the inputs (which return notes), write
 * the about data, write the database, then print a summary. A BuildError thrown by any step is
 * printed to stderr and the exit code is 1.
 */
#include "BuildDatabase.h"
#include "BuildError.h"
#include "Credits.h"
#include "Inputs.h"
#include "NpmContent.h"
#include "Options.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void PrintSummary(const TableRows& rows, const Content& content, const QStringList& notes,
                  const QString& out, qint64 ms) {
    // The timer gives milliseconds, so 2345 prints as "2.3 s".
    std::printf("zirvan-content: wrote %s in %.1f s\n", qPrintable(out), ms / 1000.0);
    for (const auto& [table, count] : rows) {
        std::printf("  %-11s %6d rows\n", qPrintable(table), count);
    }
    std::printf("sources:\n");
    for (const SourceRow& s : content.sources) {
        std::printf("  %-9s %s\n", qPrintable(s.Slot), qPrintable(s.Caption));
    }
    for (const QString& note : notes) {
        std::printf("note: %s\n", qPrintable(note));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    try {
        // mid(1) drops the program name that arguments() puts first.
        const Options options = ParseOptions(app.arguments().mid(1));
        const QuranMeta meta = ReadQuranMeta(options.npmDir + "/quran-meta");
        Content content = BuildNpmContent(ReadQuranJson(options.npmDir + "/quran-json"), meta);
        const QStringList notes = ApplyInputs(content, options);
        WriteAbout(content);
        const TableRows rows = BuildDatabase(content, meta, options.outPath);
        PrintSummary(rows, content, notes, options.outPath, timer.elapsed());
        return 0;
    } catch (const BuildError& e) {
        std::fprintf(stderr, "zirvan-content: %s\n", e.what());
        return 1;
    }
}
