/*
 * Runs the audio download command as a child process against a LocalHttpServer held by this
 * process, and also checks its pure helpers (ParseSurahRange, OnMirror, ProgressLine, FilesOfSet)
 * directly. RunAudio starts the process and spins a local event loop so the in-process server can
 * answer while the child runs. ToneBytes makes real MP3 bodies to serve, and RequestsFor and
 * RangesAsked read back the server's request log. The AudioGet fixture gives each test an empty
 * temporary target folder and a fresh server, and Get builds the usual argument list pointing the
 * command at both.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "CommandLine.h"
#include "LocalHttpServer.h"
#include "Progress.h"
#include "SetFiles.h"
#include "SqlFixture.h"
#include "ToneMp3.h"
#include "content/ContentDatabase.h"

// zirvan-audio, run as the reader's user runs it, against a server of the test.

namespace {

struct AudioRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs zirvan-audio while this process's event loop serves its requests.
AudioRun RunAudio(const QStringList& arguments) {
    QProcess process;
    QEventLoop loop;
    // The loop quits on whichever comes first: the process finishing, a process error such as a
    // failed start, or the 60 s timer; until then the same loop serves the in-process server's
    // requests.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(ZIRVAN_AUDIO_EXE), arguments);
    loop.exec();
    // Still running here means only the timer ended the loop; the child is killed and waited for
    // before the call returns exit code -1 and a message in err.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, QStringLiteral("zirvan-audio did not end within 60 s")};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// A tone of `ms` milliseconds as MP3 bytes.
QByteArray ToneBytes(qint64 ms) {
    // The temporary folder and the MP3 in it are removed when dir goes out of scope, which is
    // after the bytes have been read into the returned array.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.mp3"));
    Tone tone;
    // Multiplying before dividing keeps short tones from truncating to zero frames; with a
    // sampleRate of 44100, 100 ms gives 4410 frames.
    tone.frames = tone.sampleRate * ms / 1000;
    // An empty array on encoding failure is the signal AudioGet::SetUp uses to skip its tests.
    if (!WriteToneMp3(tone, path)) {
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How often the server was asked for `path`, and the ranges asked for.
int RequestsFor(const LocalHttpServer& server, const QString& path) {
    return static_cast<int>(
        std::count_if(server.Requests().begin(), server.Requests().end(),
                      [&](const auto& request) { return request.path == path; }));
}

// Ranges come back in request order, with an empty entry for a request that asked for no range, so
// a test can compare the exact sequence of whole and resumed fetches.
QStringList RangesAsked(const LocalHttpServer& server, const QString& path) {
    QStringList ranges;
    for (const LocalHttpServer::Request& request : server.Requests()) {
        if (request.path == path) {
            ranges << QString::fromLatin1(request.range);
        }
    }
    return ranges;
}

// The content path is fixed at build time; the two server paths take the file name as %1, a bare
// surah number for the per-surah set (2.mp3) and a six-digit surah-ayah name for the per-ayah set
// (001007.mp3).
const QString Content = QStringLiteral(ZIRVAN_CONTENT_DB);
const QString HusaryPath = QStringLiteral("/qdc/khalil_al_husary/murattal/%1.mp3");
const QString AlafasyPath = QStringLiteral("/data/Alafasy_128kbps/%1.mp3");

// A content with one ayah per surah, and two in surah 1 whose second starts at `markerMs`.
QString MarkerContent(const QTemporaryDir& dir, int markerMs) {
    // SMarker is the start of an ayah in milliseconds; the second ayah of surah 1 starts at
    // markerMs, so a 1000 ms file is rejected with markerMs 3000 and taken with 900.
    QString sql = QStringLiteral(
                      "INSERT INTO t_ayah (SurahID, AyahNo, Ayah, SMarker) VALUES "
                      "(1, 1, 'a', 0), (1, 2, 'b', %1)")
                      .arg(markerMs);
    // Every other surah gets one ayah at 0, so all 114 surahs exist in the fixture.
    for (int surah = 2; surah <= 114; ++surah) {
        sql += QStringLiteral(", (%1, 1, 'c', 0)").arg(surah);
    }
    return BuildSqlFixture(dir, sql + ';');
}

}  // namespace

TEST(AudioOptions, SurahRangesFromOneTo114) {
    struct Case {
        const char* text;
        bool valid;
        int first;
        int last;
    };
    // 0 and 115 fall outside 1..114, 3-2 is reversed, and 1- and two are malformed; all four must
    // be refused.
    for (const Case& c :
         {Case{"7", true, 7, 7}, Case{"1-2", true, 1, 2}, Case{"113-114", true, 113, 114},
          Case{"0", false, 0, 0}, Case{"115", false, 0, 0}, Case{"3-2", false, 0, 0},
          Case{"1-", false, 0, 0}, Case{"two", false, 0, 0}}) {
        SurahRange range;
        EXPECT_EQ(ParseSurahRange(QString::fromLatin1(c.text), range), c.valid) << c.text;
        // first and last are checked only for valid input, since nothing is expected of the range
        // after a refusal.
        if (c.valid) {
            EXPECT_EQ(range.first, c.first) << c.text;
            EXPECT_EQ(range.last, c.last) << c.text;
        }
    }
}

TEST(AudioOptions, MirrorTakesSchemeAndHostAndKeepsThePath) {
    const QUrl url(QStringLiteral("https://origin.invalid/data/Husary_128kbps/002255.mp3"));
    // The mirror's scheme, host and port replace the original's while its own path (other/) is
    // dropped, and an empty mirror leaves the URL unchanged.
    EXPECT_EQ(OnMirror(url, QUrl(QStringLiteral("http://127.0.0.1:8080"))).toString(),
              QStringLiteral("http://127.0.0.1:8080/data/Husary_128kbps/002255.mp3"));
    EXPECT_EQ(OnMirror(url, QUrl(QStringLiteral("https://mirror.invalid/other/"))).toString(),
              QStringLiteral("https://mirror.invalid/data/Husary_128kbps/002255.mp3"));
    EXPECT_EQ(OnMirror(url, QUrl()), url);
}

TEST(AudioOptions, ProgressLineTellsTheTimeLeftFromTheRate) {
    // From the expected text: 3 of 12 files, 1,000,000 of 4,000,000 bytes at 500,000 bytes/s, so
    // the 3,000,000 bytes left take 3000000 / 500000 = 6 s.
    const QString line = ProgressLine({12, 3, 1000000, 4000000, 500000});
    EXPECT_TRUE(line.contains(QStringLiteral("3/12 files"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("1.0 MB of 4.0 MB"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("500 kB/s  6 s left"))) << line.toStdString();
}

TEST(AudioSetFiles, NamesAndUrlsOfEachLayout) {
    ContentDatabase database;
    OpenContent(database, Content);
    // The surah facts come from the shipped content, so the per-ayah counts below are those of the
    // real text.
    const std::vector<SurahFacts> surahs = ReadSurahFacts(database, QStringLiteral("SMarker"));
    const QUrl mirror(QStringLiteral("http://127.0.0.1:9"));
    struct Case {
        const char* set;
        SurahRange range;
        size_t count;
        const char* first;
        const char* last;
        const char* lastUrl;
    };
    // The per-surah set gives one file per surah; the per-ayah set for surah 1 gives its 7 ayahs;
    // the translation set for surah 2 gives 287 files, its 286 ayahs plus 001001, which comes
    // first.
    for (const Case& c : {
             Case{"husary",
                  {1, 2},
                  2,
                  "recite_dorsam/001.mp3",
                  "recite_dorsam/002.mp3",
                  "http://127.0.0.1:9/qdc/khalil_al_husary/murattal/2.mp3"},
             Case{"alafasy-ayah",
                  {1, 1},
                  7,
                  "recite_dorsam/001001.mp3",
                  "recite_dorsam/001007.mp3",
                  "http://127.0.0.1:9/data/Alafasy_128kbps/001007.mp3"},
             Case{"ur-shamshad",
                  {2, 2},
                  287,
                  "trans_urdu/001001.mp3",
                  "trans_urdu/002286.mp3",
                  "http://127.0.0.1:9/data/translations/urdu_shamshad_ali_khan_46kbps/002286.mp3"},
         }) {
        const std::vector<AudioFile> files =
            FilesOfSet(*FindAudioSet(QString::fromLatin1(c.set)), c.range, surahs, mirror);
        // ASSERT rather than EXPECT, so front() and back() are never reached on an empty vector.
        ASSERT_EQ(files.size(), c.count) << c.set;
        EXPECT_EQ(files.front().name, QString::fromLatin1(c.first)) << c.set;
        EXPECT_EQ(files.back().name, QString::fromLatin1(c.last)) << c.set;
        EXPECT_EQ(files.back().url.toString(), QString::fromLatin1(c.lastUrl)) << c.set;
        EXPECT_GT(files.back().estimatedBytes, 0) << c.set;
    }
}

class AudioGet : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Every AudioGet test serves real MP3 bodies, so when no tone can be encoded the test is
        // skipped, not failed.
        if (ToneBytes(100).isEmpty()) {
            GTEST_SKIP() << "lame is missing";
        }
    }
    // --mirror sends every URL to the in-process server and --to into the fixture's folder;
    // --timeout is in seconds, as the 2 s message in the unreachable-host test shows.
    QStringList Get(const QString& set, const QString& surahs, const QString& content = Content) {
        return {QStringLiteral("get"),       set,
                QStringLiteral("--surahs"),  surahs,
                QStringLiteral("--mirror"),  server.Url(QString()),
                QStringLiteral("--to"),      dir.path(),
                QStringLiteral("--content"), content,
                QStringLiteral("--timeout"), QStringLiteral("5")};
    }
    QString Target(const QString& name) const { return dir.filePath(name); }

    // Both are per test: the folder starts empty and the server has only what the test Serves,
    // with an empty request log.
    QTemporaryDir dir;
    LocalHttpServer server;
};

// Surahs 113 and 114 of a per-ayah set with the Bismillah: a transfer that breaks off is
// continued with a range, failing answers are tried again, and a second run finds it all there.
TEST_F(AudioGet, PerAyahSetArrivesWholeThroughBrokenTransfersAndFailures) {
    // 001001 plus 113001..113005 and 114001..114006 make the 12 files the output must count.
    QHash<QString, QByteArray> bodies;
    QStringList names = {QStringLiteral("001001")};
    for (int ayah = 1; ayah <= 5; ++ayah) {
        names << QStringLiteral("113%1").arg(ayah, 3, 10, QLatin1Char('0'));
    }
    for (int ayah = 1; ayah <= 6; ++ayah) {
        names << QStringLiteral("114%1").arg(ayah, 3, 10, QLatin1Char('0'));
    }
    for (int i = 0; i < names.size(); ++i) {
        // Each body is 20 ms longer than the one before, so a file saved under another file's name
        // would not compare equal.
        bodies[names[i]] = ToneBytes(100 + 20 * i);
        // 113002 is cut off halfway the first time it is served and 114003 fails the first time;
        // all the others are served normally.
        const auto behaviour =
            names[i] == QLatin1String("113002")   ? LocalHttpServer::Behaviour::CutHalfwayOnce
            : names[i] == QLatin1String("114003") ? LocalHttpServer::Behaviour::FailOnce
                                                  : LocalHttpServer::Behaviour::Normal;
        server.Serve(AlafasyPath.arg(names[i]), bodies[names[i]], behaviour);
    }

    const AudioRun first = RunAudio(Get(QStringLiteral("alafasy-ayah"), QStringLiteral("113-114")));
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("12 files: 12 fetched")))
        << first.out.toStdString();
    for (const QString& name : names) {
        EXPECT_EQ(ReadAll(Target(QStringLiteral("recite_dorsam/%1.mp3").arg(name))), bodies[name])
            << name.toStdString();
    }
    // The cut file is asked for twice, first whole and then from half its size, where the first
    // answer stopped; a 2000-byte body would be resumed with bytes=1000-.
    EXPECT_EQ(
        RangesAsked(server, AlafasyPath.arg(QStringLiteral("113002"))),
        QStringList({QString(), QStringLiteral("bytes=%1-").arg(bodies["113002"].size() / 2)}));
    // The failed file is asked for exactly twice: the failure and one retry.
    EXPECT_EQ(RequestsFor(server, AlafasyPath.arg(QStringLiteral("114003"))), 2);
    EXPECT_TRUE(QDir(Target(QStringLiteral("recite_dorsam")))
                    .entryList({QStringLiteral("*.part")}, QDir::Files)
                    .isEmpty());

    // The count is taken here so that the last check proves the second and third runs asked the
    // server for nothing.
    const size_t requests = server.Requests().size();
    const AudioRun again = RunAudio(Get(QStringLiteral("alafasy-ayah"), QStringLiteral("113-114")));
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("0 fetched, 12 already complete")))
        << again.out.toStdString();

    // The same names from another reciter would mix two voices in one folder.
    const AudioRun other = RunAudio(Get(QStringLiteral("husary-ayah"), QStringLiteral("114")));
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_TRUE(other.err.contains(QStringLiteral("per-ayah files of alafasy-ayah")))
        << other.err.toStdString();
    EXPECT_EQ(server.Requests().size(), requests);
}

// A partial file left by an earlier run is continued from where it ends; one left from a
// different version of the file fails its check once joined, and is fetched again whole.
TEST_F(AudioGet, PartialFileOfAnEarlierRunIsContinued) {
    // The first case leaves the first 1000 bytes of the served body, so one request from byte 1000
    // completes it; the second leaves 1000 bytes of a 700 ms tone, so the joined file fails its
    // check and a request with no range fetches it whole.
    const QByteArray body = ToneBytes(1500);
    struct Case {
        const char* what;
        QByteArray part;
        QStringList ranges;
    };
    const QString path = HusaryPath.arg(1);
    for (const Case& c : {
             Case{"same file", body.left(1000), {QStringLiteral("bytes=1000-")}},
             Case{"other version", ToneBytes(700).left(1000), {QStringLiteral("bytes=1000-"), ""}},
         }) {
        // A fresh server and folder per case keep each case's request log and files apart.
        LocalHttpServer local;
        local.Serve(path, body);
        QTemporaryDir to;
        QDir(to.path()).mkpath(QStringLiteral("recite_dorsam"));
        // The .part beside the final name is what the command continues from.
        QFile part(to.filePath(QStringLiteral("recite_dorsam/001.mp3.part")));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(c.part);
        part.close();

        const AudioRun run =
            RunAudio({QStringLiteral("get"), QStringLiteral("husary"), QStringLiteral("--surahs"),
                      QStringLiteral("1"), QStringLiteral("--mirror"), local.Url(QString()),
                      QStringLiteral("--to"), to.path(), QStringLiteral("--content"), Content});
        EXPECT_EQ(run.exitCode, 0) << c.what << run.err.toStdString();
        EXPECT_EQ(RangesAsked(local, path), c.ranges) << c.what;
        EXPECT_EQ(ReadAll(to.filePath(QStringLiteral("recite_dorsam/001.mp3"))), body) << c.what;
        // part was closed above, so this only asks whether the path exists: the .part must be gone
        // after a successful run.
        EXPECT_FALSE(part.exists()) << c.what;
    }
}

// A file that would not play in the reader never takes its name, and nothing of it is kept.
TEST_F(AudioGet, FileTheReaderCannotPlayIsRejected) {
    const QByteArray tone = ToneBytes(1000);
    struct Case {
        const char* what;
        QByteArray body;
        int markerMs;
        const char* reason;
    };
    for (const Case& c : {
             // The three bad bodies for surah 1: an HTML page, the first half of a valid tone, and
             // a whole 1000 ms tone against content whose last ayah starts at 3000 ms.
             Case{"an error page", "<html><body>Not here</body></html>", 0, "not a playable MP3"},
             Case{"a cut file", tone.left(tone.size() / 2), 0, "truncated"},
             Case{"shorter than its markers", tone, 3000,
                  "lasts 1.0 s, less than where its last ayah starts (3.0 s)"},
         }) {
        QTemporaryDir to;
        server.Serve(HusaryPath.arg(1), c.body);
        const AudioRun run =
            RunAudio({QStringLiteral("get"), QStringLiteral("husary"), QStringLiteral("--surahs"),
                      QStringLiteral("1"), QStringLiteral("--mirror"), server.Url(QString()),
                      QStringLiteral("--to"), to.path(), QStringLiteral("--content"),
                      MarkerContent(to, c.markerMs)});
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.err.contains(QStringLiteral("recite_dorsam/001.mp3: ")))
            << c.what << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.reason)))
            << c.what << run.err.toStdString();
        // Nothing is left in the folder, neither under the final name nor as a .part.
        EXPECT_EQ(QDir(to.filePath(QStringLiteral("recite_dorsam"))).entryList(QDir::Files),
                  QStringList())
            << c.what;
    }
    // The same file with markers it covers is taken.
    QTemporaryDir to;
    // Taking this same tone with a 900 ms marker shows that the third case failed on its marker
    // alone.
    server.Serve(HusaryPath.arg(1), tone);
    const AudioRun run = RunAudio(
        {QStringLiteral("get"), QStringLiteral("husary"), QStringLiteral("--surahs"),
         QStringLiteral("1"), QStringLiteral("--mirror"), server.Url(QString()),
         QStringLiteral("--to"), to.path(), QStringLiteral("--content"), MarkerContent(to, 900)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

// A file the server does not have fails at once; the others still arrive.
TEST_F(AudioGet, MissingFileFailsWithoutRetries) {
    server.Serve(HusaryPath.arg(1), ToneBytes(300));
    const AudioRun run = RunAudio(Get(QStringLiteral("husary"), QStringLiteral("1-2")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("recite_dorsam/002.mp3: the server answered 404")))
        << run.err.toStdString();
    // Exactly one request for surah 2 shows a 404 is not retried, while surah 1 is still saved.
    EXPECT_EQ(RequestsFor(server, HusaryPath.arg(2)), 1);
    EXPECT_TRUE(QFile::exists(Target(QStringLiteral("recite_dorsam/001.mp3"))));
}

// A mirror that has none of the files (a wrong address) ends the run after a few failures,
// not one failure per file of the set.
TEST_F(AudioGet, HostWithoutTheFilesEndsTheRunAfterTenFailures) {
    // None of surahs 1..40 is served; fewer than 15 requests in total shows the run stopped long
    // before trying all 40.
    const AudioRun run = RunAudio(Get(QStringLiteral("husary"), QStringLiteral("1-40")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Stopped: 10 files in a row failed")))
        << run.err.toStdString();
    EXPECT_LT(server.Requests().size(), 15u);
}

// A host that refuses connections or never answers ends the run after the timeout, with a
// message, instead of waiting file after file.
TEST_F(AudioGet, UnreachableHostEndsTheRunAfterItsTimeout) {
    QTcpServer closed;
    // Listening and then closing yields a local port with nothing behind it, so connections to it
    // are refused.
    closed.listen(QHostAddress::LocalHost);
    const QString refusing = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    // After this the fixture server does not answer, which makes it the second mirror, one that
    // never answers.
    server.SetSilent();
    // No --surahs is given here; both mirrors must end with exit 1 and a message naming the 2 s
    // given by --timeout.
    for (const QString& mirror : {refusing, server.Url(QString())}) {
        const AudioRun run =
            RunAudio({QStringLiteral("get"), QStringLiteral("husary"), QStringLiteral("--mirror"),
                      mirror, QStringLiteral("--to"), dir.path(), QStringLiteral("--content"),
                      Content, QStringLiteral("--timeout"), QStringLiteral("2")});
        EXPECT_EQ(run.exitCode, 1) << mirror.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("127.0.0.1 has not answered for 2 s")))
            << mirror.toStdString() << run.err.toStdString();
    }
}
