// A new Arabic search for a frequent word (count, first page, colouring) and a Next page,
// run through the Search page's handlers on the benchmark content, against the
// bare SQLite LIKE count over the searched column in the same run. Prints medians and their ratios.

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchContent.h"
#include "BenchTimes.h"
#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"
#include "platform/LabelButton.h"
#include "platform/MessageBox.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "search/KBoard.h"
#include "shell/Main.h"

namespace {

// With 40 runs, Times::Median returns the 21st smallest sample.
constexpr int Runs = 40;

// Counts the ayahs whose Ayah1Simple contains the word anywhere. The word is spliced straight into
// the SQL text, and the count is read from the single result row.
int BareCount(sqlite3* db, const QString& word) {
    const QByteArray sql =
        "SELECT COUNT(*) FROM t_ayah WHERE Ayah1Simple LIKE '%" + word.toUtf8() + "%'";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    sqlite3_step(statement);
    const int count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    // Messages about missing audio folders are not wanted here.
    SetMessageHook([](QMessageBox::Icon, const QString&) {});
    ContentDatabase database;
    database.OpenFile(BenchContentPath());
    TfMain window(database);
    window.setGeometry(0, 0, 1280, 800);
    window.show();
    // Index 1 is shown before the first event pass, so the timed searches run against widgets that
    // are already shown and laid out.
    window.PageControl1->setCurrentIndex(1);
    QApplication::processEvents();

    const QString word = QStringLiteral(u"\u0645\u0646");  // من
    // sendEvent runs the Return-release handler before it returns, so the timed part is the
    // handler's own work. The repaints it posts wait for the next processEvents.
    const auto search = [&] {
        window.KBoard->txtSearch->setText(word);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(window.KBoard->txtSearch, &release);
    };
    const auto searchAndPaint = [&] {
        search();
        QApplication::processEvents();
    };
    // When richSearch's Tag plus 20 reaches lblInfo's Tag, the search is run again first. That
    // extra search is then counted in the Next time.
    const auto next = [&] {
        if (window.richSearch->Tag + 20 >= window.lblInfo->Tag) {
            search();
        }
        // The emit calls the handlers connected to the label's mouseUp directly, the same way a
        // click on Next does.
        emit window.lblNext->mouseUp();
    };

    int found = 0;
    const auto bare = [&] { found = BareCount(database.Handle(), word); };
    // This is the bare count's SQL run through the query object. Open runs it and Close releases
    // it, so the extra over the bare count is the object's own overhead.
    const auto countOnly = [&] {
        ContentQuery& query = *window.ABSQuery1;
        query.SetSQL(QStringLiteral("SELECT COUNT(*) AS AyahCount FROM t_ayah WHERE Ayah1Simple "
                                    "LIKE '%") +
                     word + QStringLiteral("%'"));
        query.Open();
        query.Close();
    };
    // The runs are interleaved, so that a busy moment of the machine weighs on all alike.
    Times bareTimes, countTimes, waitTimes, searchTimes, paintedTimes, nextTimes;
    // Each run adds one sample to every Times in the same order. The processEvents calls between
    // them flush the posted repaints, so those repaints fall outside the next measured action.
    for (int i = 0; i < Runs; ++i) {
        bareTimes.Add(bare);
        countTimes.Add(countOnly);
        waitTimes.Add([&] {
            window.BeginWait();
            window.EndWait();
        });
        QApplication::processEvents();
        searchTimes.Add(search);
        QApplication::processEvents();
        paintedTimes.Add(searchAndPaint);
        nextTimes.Add(next);
        QApplication::processEvents();
    }

    std::printf("word %s: %d ayahs\n", word.toUtf8().constData(), found);
    const double bareMedian = bareTimes.Median(), bareBest = bareTimes.Best();
    std::printf("%-42s %8s %8s %8s %8s\n", "", "median", "ratio", "best", "ratio");
    // The median and best of each row are divided by the bare count's median and best
    // respectively, so the bare row always shows 1.00.
    const auto row = [&](const char* name, Times& times) {
        const double median = times.Median(), best = times.Best();
        std::printf("%-42s %6.2f ms %8.2f %6.2f ms %8.2f\n", name, median, median / bareMedian,
                    best, best / bareBest);
    };
    row("bare LIKE count over Ayah1Simple", bareTimes);
    row("the same count through the query object", countTimes);
    row("wait bracket alone (repaints the window)", waitTimes);
    row("new search: count, page, colours (goal 3)", searchTimes);
    row("new search and its repaint", paintedTimes);
    row("Next page", nextTimes);
    return 0;
}
