// Costs of the Topics page: showing it (the surah list), opening the surah with the
// most commentary headings, and building the Urdu and English topic trees, each against
// running its statement alone through the same query. Prints times and ratios.
//
// topics-bench [CONTENT]: CONTENT defaults to the benchmark content (the full sample content when
// built). A content without commentary or topic indexes is copied and given generated ones of the
// shipped sizes (a note per ayah under a heading per three ayahs, 488 Urdu topics, 1047
// English topics in four levels).

#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchContent.h"
#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"
#include "platform/MessageBox.h"
#include "platform/TabStrip.h"
#include "shell/Main.h"

namespace {

// With 15 runs, the median is the eighth smallest time (index 7 after sorting).
constexpr int kRuns = 15;

// Before each run, prepare is called untimed; only work and the event processing that follows it
// are timed.
double MedianMs(const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        QCoreApplication::processEvents();  // the repaint the change asks for
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Returns the first column of the first row as an integer, or 0 when there is no row; it also
// reads the surah number below, not only counts.
int Count(ContentQuery& query, const QString& sql) {
    query.SetSQL(sql);
    query.Open();
    const int n = query.Fields(1).AsInteger();
    query.Close();
    return n;
}

// Runs one or more semicolon-separated statements; any failure prints SQLite's message and ends
// the program with status 1.
void Execute(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "topics-bench: %s\n", error);
        sqlite3_free(error);
        std::exit(1);
    }
}

// Commentary notes, Urdu topics and English topics of the shipped sizes.
void GenerateTopics(const QString& path) {
    // The copy is opened writable, and everything runs in one transaction so the more than 1500
    // inserts commit once.
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    Execute(db, "BEGIN");
    // Empties the five tables, then writes one note per ayah. Every three ayahs share a heading:
    // ayah 7 of surah 2 gives (7 - 1) / 3 = 2, that is "heading 2-2".
    Execute(db,
            "DELETE FROM t_tafseer; DELETE FROM t_topic; DELETE FROM t_utopic;"
            "DELETE FROM t_topicsa; DELETE FROM t_utopicsa;"
            "INSERT INTO t_tafseer (AyahID, SurahID, RefNo, Tafseer, TFTopic) "
            "SELECT AyahID, SurahID, AyahNo, 'note ' || AyahID, "
            "'heading ' || SurahID || '-' || ((AyahNo - 1) / 3) FROM t_ayah ORDER BY AyahID;");
    // Each run of 16 ids shares its leading character (0x0627 + id / 16; ids 1 to 15 share the
    // first). The link row holds 1 + id % 7 (1 to 7) and 1 + id % 114 (1 to 114).
    for (int id = 1; id <= 488; ++id) {
        const QByteArray letter = QString(QChar(0x0627 + id / 16)).toUtf8();
        Execute(db, QStringLiteral("INSERT INTO t_utopic VALUES (%1, '%2 topic %1');"
                                   "INSERT INTO t_utopicsa VALUES (%1, %3, %4);")
                        .arg(id)
                        .arg(QString::fromUtf8(letter))
                        .arg(1 + id % 7)
                        .arg(1 + id % 114)
                        .toUtf8()
                        .constData());
    }
    // The level is chosen by id % 8: in each run of eight ids, two get 0, four get 3, one gets 6
    // and one gets 9.
    const int levels[] = {0, 3, 3, 6, 0, 3, 3, 9};  // about 281, 588, 137 and 41 topics
    // Leading letters run from 'A' for ids 1 to 45 up to 'A' + 22 for id 1047; the link row holds
    // 1 + id % 114 and 1 + id % 5.
    for (int id = 1; id <= 1047; ++id) {
        Execute(db, QStringLiteral("INSERT INTO t_topic VALUES (%1, '%2 topic %1', %3, 0);"
                                   "INSERT INTO t_topicsa VALUES (%1, %4, %5);")
                        .arg(id)
                        .arg(QChar('A' + id / 46))
                        .arg(id % 8 == 7 ? 9 : levels[id % 8])
                        .arg(1 + id % 114)
                        .arg(1 + id % 5)
                        .toUtf8()
                        .constData());
    }
    Execute(db, "COMMIT");
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The window's settings go into the temporary folder, which is removed at exit.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    SetMessageHook([](QMessageBox::Icon, const QString&) {});

    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : BenchContentPath();
    ContentDatabase database;
    database.OpenFile(path);
    ContentQuery probe(database);
    // Content is generated when any of the three is empty; the first zero skips the remaining
    // counts.
    const bool generated =
        Count(probe, "SELECT COUNT(*) FROM t_tafseer WHERE TFTopic IS NOT NULL") == 0 ||
        Count(probe, "SELECT COUNT(*) FROM t_topic") == 0 ||
        Count(probe, "SELECT COUNT(*) FROM t_utopic") == 0;
    // The database is closed before it is copied and rewritten, then reopened on the copy. The
    // probe refers to the same ContentDatabase, so it reads the copy afterwards.
    if (generated) {
        database.Close();
        const QString copy = dir.filePath("content.db");
        QFile::copy(path, copy);
        GenerateTopics(copy);
        path = copy;
        database.OpenFile(path);
    }
    // Picks the surah with the most notes that carry a heading, counted in rows.
    const int largest = Count(probe,
                              "SELECT SurahID FROM t_tafseer WHERE TFTopic IS NOT NULL GROUP BY "
                              "SurahID ORDER BY COUNT(*) DESC LIMIT 1");

    TfMain main(database);
    main.resize(1280, 800);
    main.show();
    QCoreApplication::processEvents();
    // Moves to the third tab before any timing.
    main.PageControl1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    // Builds a task that runs the statement through the window's own query and steps over every
    // row while reading nothing; this is the reference cost of each row.
    const auto walk = [&](const QString& sql) {
        return [&main, sql] {
            main.ABSQuery1->SetSQL(sql);
            for (main.ABSQuery1->Open(); !main.ABSQuery1->Eof(); main.ABSQuery1->Next()) {
            }
            main.ABSQuery1->Close();
        };
    };
    const auto none = [] {};
    // Selects entry `entry` of lstTopics and runs its double-click, as a reader would; entries 1
    // and 2 give the Urdu and English trees.
    const auto choose = [&main](int entry) {
        return [&main, entry] {
            main.lstTopics->setCurrentRow(entry);
            main.lstTopicsDblClick();
        };
    };

    // One printed line: the page action's median, its statement's median, and the tree items
    // counted afterwards.
    struct Row {
        const char* name;
        double ms, referenceMs;
        int nodes;
    };
    std::vector<Row> rows;
    // The iterator visits items at every depth of tvTopics, not only the top level.
    const auto nodes = [&main] {
        int n = 0;
        for (QTreeWidgetItemIterator it(main.tvTopics); *it; ++it) {
            ++n;
        }
        return n;
    };

    double show = MedianMs(none, [&] { main.TabSheet3Show(); });
    rows.push_back({"show the Topics page (surah list)", show,
                    MedianMs(none, walk("SELECT SurahID, SurahNameU FROM t_surah ORDER BY "
                                        "SurahID")),
                    nodes()});
    QTreeWidgetItem* surah = nullptr;
    // Each run reshows the page, so the surah starts collapsed; surah N is taken as top-level row
    // N - 1. Only the expansion is timed.
    const double expand = MedianMs(
        [&] {
            main.TabSheet3Show();
            surah = main.tvTopics->topLevelItem(largest - 1);
        },
        [&] { surah->setExpanded(true); });
    rows.push_back({"open the surah with most headings", expand,
                    MedianMs(none, walk(QStringLiteral("SELECT AyahID, tfTopic from t_tafseer "
                                                       "where\t   tfTopic is not null and "
                                                       "SurahID =%1")
                                            .arg(largest))),
                    surah->childCount()});
    rows.push_back({"build the Urdu topic tree", MedianMs(none, choose(1)),
                    MedianMs(none, walk("SELECT TopicID, Topic FROM t_utopic ORDER BY TopicID")),
                    nodes()});
    rows.push_back({"build the English topic tree", MedianMs(none, choose(2)),
                    MedianMs(none, walk("SELECT TopicID, Topic, HLevel, PID FROM t_topic ORDER BY "
                                        "TopicID")),
                    nodes()});

    std::printf("content: %s%s; largest surah by headings: %d; median of %d runs\n",
                qPrintable(path), generated ? " (topics generated)" : "", largest, kRuns);
    std::printf("%-36s %10s %12s %8s %8s\n", "", "ms", "statement ms", "ratio", "nodes");
    for (const Row& row : rows) {
        // The ratio is the action's median over the statement's: 12 ms against 4 ms prints 3.0.
        std::printf("%-36s %10.2f %12.2f %8.1f %8d\n", row.name, row.ms, row.referenceMs,
                    row.ms / row.referenceMs, row.nodes);
    }
    return 0;
}
