// A new Arabic search for a frequent word (count, first page, colouring) and a Next page,
// run through the Search page's handlers on the built content, against the bare SQLite
// LIKE count over the searched column in the same run. Prints medians and their ratios.

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "content/ContentDatabase.h"
#include "platform/LabelButton.h"
#include "platform/MessageBox.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "search/KBoard.h"
#include "shell/Main.h"

namespace {

constexpr int Runs = 25;

double MedianMs(const std::function<void()>& action) {
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        action();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Messages about missing audio folders are not wanted here.
    SetMessageHook([](QMessageBox::Icon, const QString&) {});
    ContentDatabase database;
    database.OpenFile(QStringLiteral(ZIRVAN_CONTENT_DB));
    TfMain window(database);
    window.setGeometry(0, 0, 1280, 800);
    window.show();
    window.PageControl1->setCurrentIndex(1);
    QApplication::processEvents();

    const QString word = QStringLiteral(u"\u0645\u0646");  // من
    const auto search = [&] {
        window.KBoard->txtSearch->setText(word);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(window.KBoard->txtSearch, &release);
    };
    const auto searchAndPaint = [&] {
        search();
        QApplication::processEvents();
    };
    const auto next = [&] {
        if (window.richSearch->Tag + 20 >= window.lblInfo->Tag) {
            search();
        }
        emit window.lblNext->mouseUp();
    };

    int found = 0;
    const double bare = MedianMs([&] { found = BareCount(database.Handle(), word); });
    const double newSearch = MedianMs(search);
    const double newSearchPainted = MedianMs(searchAndPaint);
    const double nextPage = MedianMs(next);
    const double bareAgain = MedianMs([&] { found = BareCount(database.Handle(), word); });
    const double reference = std::min(bare, bareAgain);

    std::printf("word %s: %d ayahs; %s\n", word.toUtf8().constData(), found,
                window.lblInfo->text().toUtf8().constData());
    std::printf("bare LIKE count over Ayah1Simple  %8.2f ms\n", reference);
    std::printf("new search (count, page, colour)  %8.2f ms  ratio %.2f (goal <= 3)\n", newSearch,
                newSearch / reference);
    std::printf("new search and its repaint        %8.2f ms  ratio %.2f\n", newSearchPainted,
                newSearchPainted / reference);
    std::printf("Next page                         %8.2f ms  ratio %.2f\n", nextPage,
                nextPage / reference);
    return 0;
}
