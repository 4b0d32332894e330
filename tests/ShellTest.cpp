/*
 * Tests the main window shell through a fixture that opens a TfMain with Open(), closes it with
 * window.reset(), and reads or seeds the stored settings with StoredSettings and StoreSettings.
 * Most tests open the window, check its fields and widgets, then close it and check what the close
 * wrote back. Text the window reports is compared through the fixture's messages vector. Some
 * tests switch the working directory to an empty temporary folder so the audio folders are
 * missing, and restore it afterwards. The scale factors are globals, set for one test by
 * FactorsGuard.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <map>

#include "MainWindowFixture.h"
#include "platform/RichEdit.h"
#include "platform/TabStrip.h"
#include "shell/Scale.h"
#include "shell/TerminationSignals.h"
#include "shell/Wait.h"

namespace {

// Sets the global ScaleX, ScaleY and ScaleFont from ComputeScale for a given screen size, and puts
// all three back to 1.0 when it goes, so a scaled test leaves no factors behind for later tests.
struct FactorsGuard {
    explicit FactorsGuard(int width, int height) {
        const ScaleFactors f = ComputeScale(width, height);
        ScaleX = f.x;
        ScaleY = f.y;
        ScaleFont = f.font;
    }
    ~FactorsGuard() { ScaleX = ScaleY = ScaleFont = 1.0f; }
};

}  // namespace

using ShellTest = MainWindowFixture;

// With nothing stored, the settings written while opening already hold nine keys with iVolume
// 1000, while the window runs at 500; only the close replaces the stored 1000 with 500.
TEST_F(ShellTest, FirstRunWritesDefaultsAndStartsWithHalfVolume) {
    TfMain& main = Open();
    EXPECT_EQ(main.iVolume, 500);
    EXPECT_EQ(main.mpVolume->value(), 500);
    EXPECT_EQ(main.iSurah, 1);
    EXPECT_EQ(main.iAyah, 1);
    EXPECT_TRUE(main.chkPagedView->isChecked());
    EXPECT_TRUE(main.chkRecitation->isChecked());
    EXPECT_TRUE(main.chkTranslation->isChecked());
    const auto stored = StoredSettings();
    EXPECT_EQ(stored.value("iVolume").toInt(), 1000);
    EXPECT_EQ(stored.size(), 9);
    window.reset();
    EXPECT_EQ(StoredSettings().value("iVolume").toInt(), 500);
}

TEST_F(ShellTest, SettingsSurviveARestart) {
    TfMain& main = Open();
    main.iSurah = 18;
    main.iAyah = 10;
    main.iTrans = 2;
    main.iRecitation = rmTranslation;
    main.trkTrans->setValue(150);  // as the slider is dragged: the window ends at once
    main.trkAyah->setValue(80);
    window.reset();
    TfMain& again = Open();
    EXPECT_EQ(again.iSurah, 18);
    EXPECT_EQ(again.iAyah, 10);
    EXPECT_EQ(again.iTrans, 2);
    EXPECT_EQ(again.trkTrans->value(), 150);
    // The zoom factor is the slider value over 100: 150 gives 1.5 and 80 gives 0.8.
    EXPECT_DOUBLE_EQ(again.richTrans->ZoomFactor(), 1.5);
    EXPECT_EQ(again.trkAyah->value(), 80);
    EXPECT_DOUBLE_EQ(again.richAyah->ZoomFactor(), 0.8);
    EXPECT_FALSE(again.chkRecitation->isChecked());
    EXPECT_TRUE(again.chkTranslation->isChecked());
}

// Each bad value is replaced on its own: "loud" becomes 500, surah 300 becomes 1 and mode 7
// becomes rmBoth. The valid ayah 5, zoom 120 and paged 0 are kept, and the missing iZoomTrans
// takes 100.
TEST_F(ShellTest, MalformedValuesFallBackOneByOneAndTheSaveRepairsThem) {
    StoreSettings({{"iVolume", "loud"},
                   {"iSurah", 300},
                   {"iAyah", 5},
                   {"iRecitation", 7},
                   {"iTrans", 2},
                   {"iScript", 1},
                   {"iZoomAyah", 120},
                   {"iPagedView", 0}});
    TfMain& main = Open();
    EXPECT_EQ(main.iVolume, 500);
    EXPECT_EQ(main.iSurah, 1);
    EXPECT_EQ(main.iAyah, 5);
    EXPECT_EQ(main.iTrans, 2);
    EXPECT_EQ(main.iScript, 1);
    EXPECT_EQ(main.iZoomAyah, 120);
    EXPECT_EQ(main.iZoomTrans, 100);  // missing
    EXPECT_EQ(main.iPagedView, 0);
    EXPECT_EQ(main.iRecitation, rmBoth);  // no mode 7
    EXPECT_TRUE(main.chkRecitation->isChecked());
    EXPECT_TRUE(main.chkTranslation->isChecked());
    window.reset();
    const auto stored = StoredSettings();
    EXPECT_EQ(stored.value("iVolume").toInt(), 500);
    EXPECT_EQ(stored.value("iSurah").toInt(), 1);
    EXPECT_EQ(stored.value("iZoomTrans").toInt(), 100);
}

// Each value outside its range is taken for its first-run value, shown so and saved so.
TEST_F(ShellTest, StoredValuesOutOfRangeFallBackToTheirFirstRunValues) {
    // Each case names one key, a value outside its range and the value the window must use
    // instead; iSurah 1 is stored beside it.
    struct Case {
        const char* name;
        int stored;
        int firstRun;
    } cases[] = {
        {"iVolume", 1001, 500}, {"iVolume", -1, 500},  {"iSurah", 0, 1},
        {"iRecitation", 42, 1}, {"iRecitation", 0, 1}, {"iTrans", 4, 0},
        {"iScript", 2, 0},      {"iZoomAyah", 0, 100}, {"iZoomAyah", 201, 100},
        {"iZoomTrans", 0, 100}, {"iPagedView", 5, 1},  {"iPagedView", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.stored));
        StoreSettings({{"iSurah", 1}, {c.name, c.stored}});
        TfMain& main = Open();
        // Maps key names to the loaded members so one lookup checks whichever field the case
        // names; at() throws on a name not listed.
        const std::map<std::string, int> fields = {
            {"iVolume", main.iVolume},         {"iSurah", main.iSurah},
            {"iRecitation", main.iRecitation}, {"iTrans", main.iTrans},
            {"iScript", main.iScript},         {"iZoomAyah", main.iZoomAyah},
            {"iZoomTrans", main.iZoomTrans},   {"iPagedView", main.iPagedView}};
        EXPECT_EQ(fields.at(c.name), c.firstRun);
        // The controls must agree with the values read: the paged box follows iPagedView == 1, a
        // text box is checked unless the mode is rmNone, and the ayah slider equals iZoomAyah.
        EXPECT_EQ(main.chkPagedView->isChecked(), main.iPagedView == 1);
        EXPECT_EQ(main.chkRecitation->isChecked() || main.chkTranslation->isChecked(),
                  main.iRecitation != rmNone);
        EXPECT_EQ(main.trkAyah->value(), main.iZoomAyah);
        window.reset();
        EXPECT_EQ(StoredSettings().value(c.name).toInt(), c.firstRun);
    }
}

// Settings that cannot be written cost a message at close naming the file and the reason.
TEST_F(ShellTest, SettingsThatCannotBeWrittenAreReportedAtClose) {
    struct Case {
        const char* name;
        // spoil damages the fresh settings home before the window opens; a reason holding %1 gets
        // the folder's path put in.
        std::function<void(const QDir& home)> spoil;
        QString reason;
    } cases[] = {
        {"a folder in the file's place",
         [](const QDir& home) { home.mkpath(QStringLiteral("Zirvan/ZirvanV2.conf")); },
         QStringLiteral("a folder stands in the file's place")},
        {"a file in the folder's place",
         [](const QDir& home) {
             QFile file(home.filePath(QStringLiteral("Zirvan")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         QStringLiteral("%1 is a file, not a folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        // User-scope native settings are pointed at a new temporary folder, so each case starts
        // from an empty home.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        c.spoil(QDir(home.path()));
        Open();
        // Messages from opening are dropped, so only what the close reports is compared.
        messages.clear();
        window.reset();
        const QString file = QDir(home.path()).filePath(QStringLiteral("Zirvan/ZirvanV2.conf"));
        const QString reason =
            c.reason.contains(QStringLiteral("%1"))
                ? c.reason.arg(QDir(home.path()).filePath(QStringLiteral("Zirvan")))
                : c.reason;
        EXPECT_EQ(
            messages,
            std::vector<QString>(
                {QStringLiteral("The settings could not be saved to %1: %2.").arg(file, reason)}));
    }
}

// SIGTERM while a start-up message is up: the message closes, no further one is shown, the
// run loop is not entered and the settings are saved when the window goes.
TEST_F(ShellTest, ATerminationSignalDuringAStartMessageEndsTheRunInOrder) {
    // A quit asked for earlier in this process would end the message's loop at once.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    // Termination handling is installed and the message hook is cleared, so a start-up message is
    // up as a modal widget that the timer below can find.
    QuitOnTerminationSignals();
    SetMessageHook({});
    StoreSettings({{"iSurah", 18}, {"iAyah", 10}});
    QTemporaryDir noAudio;
    const QString previous = QDir::currentPath();
    // An empty working folder has no audio folders, so start-up messages are certain to appear.
    QDir::setCurrent(noAudio.path());
    QTimer signal;
    // Polls every 10 ms and raises SIGTERM once, the first time a modal widget is up, then stops
    // polling.
    QObject::connect(&signal, &QTimer::timeout, [&signal] {
        if (QApplication::activeModalWidget() != nullptr) {
            signal.stop();
            std::raise(SIGTERM);
        }
    });
    signal.start(10);
    bool stuck = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    // After 10 s, closes any box still up and marks the run stuck, so a hang fails the test
    // instead of blocking it.
    QObject::connect(&rescue, &QTimer::timeout, [&stuck] {
        stuck = true;
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    rescue.start(10000);
    TfMain& main = Open();
    QDir::setCurrent(previous);
    EXPECT_FALSE(stuck);
    // A stopped poll timer shows that the signal was raised while a message was up.
    EXPECT_FALSE(signal.isActive());
    ASSERT_TRUE(TerminationRequested());
    // The termination was already requested, so the run loop returns 0 without waiting.
    EXPECT_EQ(RunUntilQuit(), 0);
    // The ayah changed after the signal must still be saved at the close: surah 18 is kept and
    // ayah 11 is written.
    main.iAyah = 11;
    window.reset();
    EXPECT_EQ(StoredSettings().value("iSurah").toInt(), 18);
    EXPECT_EQ(StoredSettings().value("iAyah").toInt(), 11);
}

TEST_F(ShellTest, AStoredAyahBeyondTheSurahIsBroughtIntoRange) {
    // Surah 1 has seven ayahs in this data, so the stored 300 is brought down to 7.
    StoreSettings({{"iSurah", 1}, {"iAyah", 300}});
    EXPECT_EQ(Open().iAyah, 7);
}

TEST_F(ShellTest, MissingAudioFoldersAreReportedRecitationFirst) {
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(empty.path());
    TfMain& main = Open();
    QDir::setCurrent(previous);
    // Neither audio kind is found, and the two messages come in order: recitation first, then Urdu
    // translation.
    EXPECT_FALSE(main.bRecitationAudio);
    EXPECT_FALSE(main.bTransAudio);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].startsWith("Recitation is not abvailable"));
    EXPECT_TRUE(messages[1].startsWith("Urdu translation is not abvailable"));
}

TEST_F(ShellTest, ControlsAreScaledForTheDesktop) {
    // Factors for a 1920×1080 screen apply to this test only.
    FactorsGuard hd(1920, 1080);
    TfMain& main = Open();
    EXPECT_EQ(main.lvSurah->font().pointSize(), 20);
    EXPECT_EQ(main.richTrans->font().pointSize(), 29);
    EXPECT_EQ(main.Panel9->height(), Scaled(325, ScaleY));
    EXPECT_EQ(main.lvSurah->header()->sectionSize(1), Scaled(62, ScaleX));
    // Column 3 of lvPara is given no width.
    EXPECT_EQ(main.lvPara->header()->sectionSize(3), 0);
    // The design's place; the height is the text's where the face is taller than the design's.
    EXPECT_EQ(main.lblNPage->geometry(),
              QRect(Scaled(222, ScaleX), Scaled(55, ScaleY), Scaled(21, ScaleX),
                    qMax(Scaled(17, ScaleY), main.lblNPage->sizeHint().height())));
    EXPECT_EQ(main.tvTopics->font().pixelSize(), 54);
}

// A rebuild runs with the wait window shown over the disabled main window; when it fails
// (here the content is gone), the wait window still closes, the main window is enabled
// again and the reader is told.
TEST_F(ShellTest, WaitBracketDisablesTheWindowAndAlwaysEnablesItAgain) {
    TfMain& main = Open();
    TfWait wait;
    fWait = &wait;
    // Records each EnabledChange of the main window as a pair: whether the window is enabled, and
    // whether the wait window is visible at that moment.
    struct Watch : QObject {
        const TfWait* wait = nullptr;
        std::vector<std::pair<bool, bool>> seen;  // enabled, wait shown
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::EnabledChange) {
                seen.emplace_back(static_cast<QWidget*>(object)->isEnabled(), wait->isVisible());
            }
            return false;
        }
    } watch;
    watch.wait = &wait;
    main.installEventFilter(&watch);
    // The window is disabled while the wait window shows, then enabled again before the wait
    // window hides; the pair is the same whether the rebuild works or fails.
    const std::vector<std::pair<bool, bool>> bracket = {{false, true}, {true, true}};
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "working");
        watch.seen.clear();
        messages.clear();
        if (fails) {
            // Closing the database makes the second rebuild fail.
            database.Close();
        }
        main.cbTrans->setCurrentIndex(main.iTrans == 0 ? 2 : 0);  // Urdu and English
        // The handler is called directly, running the rebuild as a selection in the box would.
        main.cbTransSelect();
        EXPECT_EQ(watch.seen, bracket);
        EXPECT_TRUE(main.isEnabled());
        EXPECT_FALSE(wait.isVisible());
        EXPECT_EQ(messages, fails ? std::vector<QString>{"The text could not be shown: the content "
                                                         "database is not open"}
                                  : std::vector<QString>{});
    }
    // The filter is removed and fWait is cleared before wait and watch, both on the stack, go out
    // of scope.
    main.removeEventFilter(&watch);
    fWait = nullptr;
}

TEST_F(ShellTest, TheFourPagesHaveTheirCaptions) {
    TfMain& main = Open();
    QStringList captions;
    // The tab captions are collected in order from PageControl1.
    for (int i = 0; i < main.PageControl1->count(); ++i) {
        captions << main.PageControl1->tabText(i);
    }
    EXPECT_EQ(captions, (QStringList{"Recitation", "Search", "Topics", "The Way"}));
    EXPECT_EQ(main.windowTitle(), "Zirvan V2");
}

// The views are built while the window is still hidden; they must already have the widths
// they will be shown at, or their display lines (and the line heads coloured from them)
// would follow a narrow default width.
TEST_F(ShellTest, ViewsHaveTheirRealWidthsBeforeTheWindowIsShown) {
    TfMain& main = Open();
    ASSERT_FALSE(main.isVisible());
    const int page = main.Pages->width();
    // While still hidden, the window already spans the primary screen's width.
    EXPECT_EQ(main.width(), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_GT(main.richTafseer->width(), page / 2);
    EXPECT_GT(main.richAyah->width(), page / 2);
    EXPECT_GT(main.richTopic->width(), page / 2);  // on a page not yet shown
    // The search view shares its page, so it only has to be wider than a quarter of it.
    EXPECT_GT(main.richSearch->width(), page / 4);
}
