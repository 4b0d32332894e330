/*
 * Tests the downloader and the source manifest against LocalHttpServer, a local HTTP server whose
 * requests, Range headers and connection count each test reads back. The ContentFetch fixture
 * gives every job the same target file in a fresh temporary folder and collects the lines the
 * downloader reports. The tests then check which URLs were asked, what was kept, the .part and
 * .part.url files left for resuming, and the failure reasons. Manifest tests parse the project's
 * sources.json and small manifests, and the FetchSources tests fetch whole sources and check the
 * summary lines, the missing count and the build arguments.
 */
#include "BuildError.h"
#include "FetchSources.h"
#include "LocalHttpServer.h"
#include "Options.h"
#include "OriginCheck.h"
#include "OriginSamples.h"
#include "SourcesText.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Behaviour = LocalHttpServer::Behaviour;

// Repeats a to z, so the first n bytes of a longer body equal Bytes(n). A saved prefix and the
// resumed rest then join into the exact body.
QByteArray Bytes(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) {
        b += char('a' + i % 26);
    }
    return b;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // An absent file reads as empty, so "nothing kept" is checked by comparing with an empty
    // array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    // Parent folders are created first, since job paths lie in a subfolder of the temporary
    // folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure ASSERT_TRUE ends only this helper; the calling test carries on and fails on its
    // own checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString Sha256(const QByteArray& bytes) {
    // Lowercase hex, the 64-digit form FileJob.sha256 and the manifest use for a pinned copy.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class ContentFetch : public ::testing::Test {
  protected:
    // Every job writes to the same f/file.json; an empty sha256 means no pinned copy to compare
    // with.
    FileJob Job(const QStringList& urls, const QString& sha256 = QString()) {
        FileJob job;
        job.path = dir_.path() + "/f/file.json";
        job.urls = urls;
        job.sha256 = sha256;
        return job;
    }
    // Runs the downloader on `jobs`, keeping what it says.
    void Run(std::vector<FileJob>& jobs, FetchSettings settings = {}) {
        // A new Downloader per call, so one Run hands state to the next only through files on disk
        // and the jobs vector it updates (ok, failures).
        Downloader(settings, [this](const QString& line) { said_ << line; }).Run(jobs);
    }
    QStringList Paths(const LocalHttpServer& server) const {
        QStringList paths;
        // Request paths in the order the server received them.
        for (const auto& r : server.Requests()) {
            paths << r.path;
        }
        return paths;
    }
    QTemporaryDir dir_;
    LocalHttpServer server_;
    QStringList said_;
};

}  // namespace

// The first URL gives 404, the second the file, and the third must never be asked. The 404 is
// still recorded in failures although the job succeeds. The size line may read "6 B" or "0.0 kB",
// so both forms are accepted.
TEST_F(ContentFetch, TakesTheFirstUrlThatGivesTheFileInOrder) {
    server_.Serve("/b", "second");
    server_.Serve("/c", "third");
    std::vector<FileJob> jobs{Job({server_.Url("/missing"), server_.Url("/b"), server_.Url("/c")})};
    Run(jobs);
    ASSERT_TRUE(jobs[0].ok);
    EXPECT_EQ(ReadAll(jobs[0].path), "second");
    EXPECT_EQ(Paths(server_), QStringList({"/missing", "/b"}));
    EXPECT_TRUE(jobs[0].failures.join(";").contains("HTTP 404"));
    ASSERT_EQ(said_.size(), 1);
    EXPECT_TRUE(said_[0].contains("file.json: 6 B") || said_[0].contains("file.json: 0.0 kB"))
        << said_[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(jobs[0].path + ".part"));
}

TEST_F(ContentFetch, AFileFailingItsCheckIsNeverKept) {
    const QByteArray good = "{\"ayahs\": [{\"ayah\": 1, \"surah\": 103, \"text\": \"x\"}]}";
    server_.Serve("/bad", "not the pinned bytes");
    server_.Serve("/good", good);
    server_.Serve("/cut.json", good.left(20));
    // A file that fails its pinned hash or its check is discarded, and the next URL is tried. ok
    // must be true exactly when a body was kept, and the reason of the discarded try must appear
    // in failures.
    const struct {
        QStringList urls;
        QString sha256;
        bool tafsirCheck;
        QByteArray kept;
        QString why;
    } cases[] = {
        {{server_.Url("/bad"), server_.Url("/good")}, Sha256(good), false, good, "sha256"},
        {{server_.Url("/bad")}, Sha256(good), false, {}, "is not the pinned"},
        {{server_.Url("/cut.json"), server_.Url("/good")}, {}, true, good, "not valid JSON"},
        {{server_.Url("/cut.json")}, {}, true, {}, "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::vector<FileJob> jobs{Job(c.urls, c.sha256)};
        if (c.tafsirCheck) {
            jobs[0].check = [](const QString& p) {
                // The good body holds surah 103, so the check passes it and rejects the truncated
                // copy as invalid JSON.
                return CheckOriginFile("tafsir-surah", p, 103);
            };
        }
        Run(jobs);
        EXPECT_EQ(jobs[0].ok, !c.kept.isEmpty());
        EXPECT_EQ(ReadAll(jobs[0].path), c.kept);
        EXPECT_TRUE(jobs[0].failures.join(";").contains(c.why))
            << jobs[0].failures.join(";").toStdString();
        EXPECT_FALSE(QFileInfo::exists(jobs[0].path + ".part"));
        // All cases share one target path, so the kept file is removed; otherwise the next case
        // would start with a file already in place.
        QFile::remove(jobs[0].path);
    }
}

TEST_F(ContentFetch, APartialFileIsResumedFromItsUrl) {
    const QByteArray body = Bytes(5000);
    // The 5000-byte body is behind one URL while a .part of another run is placed beside the
    // target. An empty range means a request without a Range header. The last case asks
    // bytes=5004- for a 5004-byte part, gets 416 and starts over with a whole request.
    const struct {
        Behaviour behaviour;
        QByteArray part;           // what an earlier run left
        QByteArray partUrlPath;    // the URL it came from
        QList<QByteArray> ranges;  // the Range headers of the requests made
        bool resumed;
    } cases[] = {
        {Behaviour::Normal, body.left(1200), "/whole", {"bytes=1200-"}, true},
        // The whole file again instead of the range: written from its start.
        {Behaviour::IgnoreRange, body.left(1200), "/whole", {"bytes=1200-"}, false},
        // Not from this URL: started over.
        {Behaviour::Normal, body.left(1200), "/elsewhere", {""}, false},
        // Longer than the file there (416): started over.
        {Behaviour::Normal, body + "more", "/whole", {"bytes=5004-", ""}, false},
    };
    for (const auto& c : cases) {
        // A new server per case, so Requests holds only this case's requests and the behaviour set
        // for /whole.
        LocalHttpServer server;
        server.Serve("/whole", body, c.behaviour);
        std::vector<FileJob> jobs{Job({server.Url("/whole")}, Sha256(body))};
        WriteAll(jobs[0].path + ".part", c.part);
        // The .part.url names the URL the part came from; a Range request is only sent when it
        // matches the job's URL.
        WriteAll(jobs[0].path + ".part.url", server.Url(c.partUrlPath).toUtf8());
        said_.clear();
        Run(jobs);
        ASSERT_TRUE(jobs[0].ok) << jobs[0].failures.join(";").toStdString();
        EXPECT_EQ(ReadAll(jobs[0].path), body);
        QList<QByteArray> ranges;
        for (const auto& r : server.Requests()) {
            ranges << r.range;
        }
        EXPECT_EQ(ranges, c.ranges);
        // 1200 bytes are reported as 1.2 kB. Only a real resume prints this, not one where the
        // server ignored the Range.
        EXPECT_EQ(said_.join("").contains("resumed after 1.2 kB"), c.resumed);
        EXPECT_FALSE(QFileInfo::exists(jobs[0].path + ".part"));
        EXPECT_FALSE(QFileInfo::exists(jobs[0].path + ".part.url"));
        QFile::remove(jobs[0].path);
    }
}

TEST_F(ContentFetch, ACutTransferIsKeptAsideAndResumedByTheNextRun) {
    const QByteArray body = Bytes(8000);
    // The server sends 4000 of the 8000 bytes and stops. The job fails, no target appears, and the
    // 4000 bytes stay in the .part.
    server_.Serve("/f", body, Behaviour::CutHalfway);
    std::vector<FileJob> jobs{Job({server_.Url("/f")}, Sha256(body))};
    Run(jobs);
    EXPECT_FALSE(jobs[0].ok);
    EXPECT_FALSE(QFileInfo::exists(jobs[0].path));
    EXPECT_EQ(ReadAll(jobs[0].path + ".part"), body.left(4000));

    // Serving /f again switches it to normal behaviour; the same jobs then resume from byte 4000
    // instead of starting over.
    server_.Serve("/f", body);
    Run(jobs);
    ASSERT_TRUE(jobs[0].ok) << jobs[0].failures.join(";").toStdString();
    EXPECT_EQ(ReadAll(jobs[0].path), body);
    EXPECT_EQ(server_.Requests().back().range, "bytes=4000-");
}

TEST_F(ContentFetch, AHostThatNeverAnswersIsGivenUpOnce) {
    LocalHttpServer silent;
    silent.SetSilent();
    server_.Serve("/a", "from the second host");
    FetchSettings settings;
    // With 300 ms per answer, each of the six jobs would wait twice on the silent host if it were
    // tried once per URL.
    settings.timeoutMs = 300;
    std::vector<FileJob> jobs;
    for (int i = 0; i < 6; ++i) {
        FileJob job = Job({silent.Url(QString("/%1").arg(i)), silent.Url("/again")});
        job.path += QString::number(i);
        jobs.push_back(job);
    }
    jobs.push_back(Job({silent.Url("/a"), server_.Url("/a")}));
    Run(jobs, settings);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(jobs[i].ok);
        EXPECT_FALSE(QFileInfo::exists(jobs[i].path + ".part"));
    }
    for (int i : {0, 5}) {
        EXPECT_EQ(jobs[i].failures, QStringList({silent.Url("").mid(7) + ": no answer in 0.3 s"}));
    }
    // At most one connection per parallel job, not one per file and URL (12 here).
    EXPECT_LE(silent.Connections(), settings.jobs);  // not once per file and URL
    ASSERT_TRUE(jobs[6].ok);
    EXPECT_EQ(ReadAll(jobs[6].path), "from the second host");
}

// No single request times out within 60 s, but the whole run stops after 300 ms without data. The
// second URL is then never tried, which is why server_ sees no request.
TEST_F(ContentFetch, TheRunGivesUpWhenNoDataComesForItsBudget) {
    LocalHttpServer silent;
    silent.SetSilent();
    FetchSettings settings;
    settings.timeoutMs = 60000;
    settings.budgetMs = 300;
    std::vector<FileJob> jobs{Job({silent.Url("/a"), server_.Url("/a")})};
    Run(jobs, settings);
    EXPECT_FALSE(jobs[0].ok);
    EXPECT_TRUE(jobs[0].failures.join(";").contains("no data from the network"))
        << jobs[0].failures.join(";").toStdString();
    EXPECT_TRUE(server_.Requests().empty());
}

// A target whose hash matches the pin is left alone: the second Run makes no request. Changed
// content is fetched again and overwritten.
TEST_F(ContentFetch, AFileAlreadyThereIsFetchedAgainOnlyWhenItIsNotThePinnedCopy) {
    server_.Serve("/f", "pinned");
    std::vector<FileJob> jobs{Job({server_.Url("/f")}, Sha256("pinned"))};
    Run(jobs);
    Run(jobs);
    EXPECT_EQ(server_.Requests().size(), 1u);
    WriteAll(jobs[0].path, "changed");
    Run(jobs);
    EXPECT_EQ(server_.Requests().size(), 2u);
    EXPECT_EQ(ReadAll(jobs[0].path), "pinned");
}

TEST(ContentFetchManifest, TheProjectsSourcesAreWellFormedAndBuildable) {
    // Each file in the project's manifest needs at least two https URLs, and no "{n}" may remain
    // unexpanded. The 236 files in all include the per-surah ones.
    const std::vector<Source> sources = ReadSourceManifest(kSourcesJson, "sources.json");
    QStringList ids;
    int files = 0;
    for (const Source& s : sources) {
        ids << s.id;
        files += int(s.files.size());
        for (const SourceFile& f : s.files) {
            EXPECT_GE(f.urls.size(), 2) << f.path.toStdString();
            for (const QString& url : f.urls) {
                EXPECT_TRUE(url.startsWith("https://")) << url.toStdString();
                EXPECT_FALSE(url.contains("{n}")) << url.toStdString();
            }
        }
    }
    EXPECT_EQ(ids, QStringList({"indopak", "ur.jalandhry", "ur.junagarhi", "en.pickthall",
                                "en.yusufali", "tafseer", "hadith", "timings", "topics"}));
    EXPECT_EQ(files, 1 + 4 + 114 + 2 + 114 + 1);

    // With every file in place, the builder's arguments are all understood.
    QTemporaryDir dir;
    // SourceReady is false in an empty folder. A one-byte file at every path then makes
    // BuildArguments yield every source's arguments, which ParseOptions must accept beside the
    // required --npm and --out.
    for (const Source& s : sources) {
        EXPECT_FALSE(SourceReady(s, dir.path()));
        for (const SourceFile& f : s.files) {
            WriteAll(dir.path() + "/" + f.path, "x");
        }
    }
    const QStringList args = BuildArguments(sources, dir.path());
    const Options o = ParseOptions(QStringList{"--npm", "n", "--out", "o"} + args);
    EXPECT_EQ(o.tafseer, dir.path() + "/tafsir/ur-tafseer-ibn-e-kaseer");
    EXPECT_EQ(o.hadithEn, dir.path() + "/hadith-api/eng-bukhari.json");
    EXPECT_EQ(o.ur1, dir.path() + "/tanzil/ur.jalandhry.xml");
    EXPECT_TRUE(o.credits.contains("smarker"));
}

TEST(ContentFetchManifest, RefusesFilesItCannotCheckOrThatLeaveTheFolder) {
    const struct {
        const char* file;
        const char* error;
    } cases[] = {
        {R"({"path": "a.json", "urls": ["http://127.0.0.1:9/a"]})",
         "needs a sha256 or a known check"},
        {R"({"path": "../a.json", "urls": ["http://127.0.0.1:9/a"], "check": "quran-edition"})",
         "inside the sources folder"},
        {R"({"path": "a.json", "urls": [], "check": "quran-edition"})", "needs its URLs"},
        {R"({"path": "a.json", "urls": ["http://127.0.0.1:9/a"], "sha256": "12"})",
         "64 hex digits"},
    };
    for (const auto& c : cases) {
        // Each file entry is wrapped in a one-source manifest, so only that entry can cause the
        // error.
        const QByteArray manifest =
            QByteArray(R"({"sources": [{"id": "s", "name": "S", "files": [)") + c.file + "]}]}";
        try {
            ReadSourceManifest(manifest, "m.json");
            ADD_FAILURE() << c.file;
        } catch (const BuildError& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.error)) << e.what();
        }
    }
}

// The origin samples served as their hosts would: every source complete or named once.
TEST(ContentFetchSources, SamplesFetchedAndCheckedEachMissingSourceNamedOnce) {
    const QString samples = OriginSamples();
    if (samples.isEmpty()) {
        // The origin samples are optional; without them the test is skipped, not failed.
        GTEST_SKIP() << "no origin samples";
    }
    LocalHttpServer server;
    server.ServeFolder(samples);
    const QString tanzil = "/ZaheeriOS/QuranTranslations/ur.jalandhry.xml";
    // Five sources: tafseer served from a wrong URL, hadith with a fallback URL for its first
    // file, timings, a translation pinned by the sample's own hash, and "gone" with three surah
    // files that all give 404.
    const QString manifest =
        QString(R"({"sources": [
      {"id": "tafseer", "name": "Commentary", "files": [{"path": "tafsir/{n}.json",
        "check": "tafsir-surah", "surahs": 1, "urls": ["%1"]}], "build": ["--tafseer", "{dir}/tafsir"]},
      {"id": "hadith", "name": "Hadith", "files": [
        {"path": "h/urd-bukhari.json", "check": "hadith-edition", "urls": ["%2", "%3"]},
        {"path": "h/eng-bukhari.json", "check": "hadith-edition", "urls": ["%4"]}],
       "build": ["--hadith-ur", "{dir}/h/urd-bukhari.json", "--hadith-en", "{dir}/h/eng-bukhari.json"]},
      {"id": "timings", "name": "Timings", "files": [{"path": "t/{n}.json", "check": "surah-timings",
        "surahs": 1, "urls": ["%5"]}], "build": ["--smarker", "{dir}/t"]},
      {"id": "ur1", "name": "Jalandhry", "files": [{"path": "ur.jalandhry.xml", "sha256": "%6",
        "urls": ["%7"]}], "build": ["--ur1", "{dir}/ur.jalandhry.xml"]},
      {"id": "gone", "name": "Not on the server", "files": [{"path": "g/{n}.json",
        "check": "surah-timings", "surahs": 3, "urls": ["%8"]}], "build": ["--umarker", "{dir}/g"]}
    ]})")
            .arg(server.Url("/wrong/{n}.json"),
                 server.Url("/fawazahmed0/hadith-api/editions/urd-bukhari.min.json"),
                 server.Url("/fawazahmed0/hadith-api/editions/urd-bukhari.json"),
                 server.Url("/fawazahmed0/hadith-api/editions/eng-bukhari.json"),
                 server.Url("/spa5k/quran_timings_api/data/murattal/mishari_al_afasy/{n}.json"),
                 Sha256(ReadAll(samples + tanzil)), server.Url(tanzil),
                 server.Url("/nowhere/{n}.json"));
    // The commentary of surah 103 where that of surah 1 should be: it fails its check.
    server.Serve("/wrong/1.json",
                 ReadAll(samples + "/spa5k/tafsir_api/tafsir/ur-tafseer-ibn-e-kaseer/103.json"));
    const std::vector<Source> sources = ReadSourceManifest(manifest.toUtf8(), "m.json");
    QTemporaryDir dir;
    QStringList said;
    const int missing =
        FetchSources(sources, dir.path(), {}, [&](const QString& line) { said << line; });
    // tafseer and gone fail, so 2 sources are missing. The 4 fetched lines are the two hadith
    // files, one timings file and the translation.
    EXPECT_EQ(missing, 2);
    const QStringList notFetched = said.filter("not fetched:");
    ASSERT_EQ(notFetched.size(), 2) << said.join("\n").toStdString();
    EXPECT_TRUE(notFetched[0].startsWith("not fetched: Commentary: tafsir/1.json"));
    EXPECT_TRUE(notFetched[0].contains("a note of surah 103 in the file of surah 1"));
    // A source with several failing files is named once: its first file and "2 more files" for the
    // other two of its three surahs.
    EXPECT_TRUE(
        notFetched[1].startsWith("not fetched: Not on the server: g/1.json and 2 more files"))
        << notFetched[1].toStdString();
    EXPECT_TRUE(notFetched[1].contains("HTTP 404"));
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const QString& l) { return l.startsWith("fetched "); }),
              4);  // one line per file fetched
    // Only the complete sources give build arguments, in manifest order; tafseer and gone are left
    // out.
    EXPECT_EQ(BuildArguments(sources, dir.path()),
              QStringList({"--hadith-ur", dir.path() + "/h/urd-bukhari.json", "--hadith-en",
                           dir.path() + "/h/eng-bukhari.json", "--smarker", dir.path() + "/t",
                           "--ur1", dir.path() + "/ur.jalandhry.xml"}));
    EXPECT_EQ(QDir(dir.path() + "/g").entryList(QDir::Files), QStringList());
}

TEST(ContentFetchSources, WithoutAnyNetworkOneLineNamesEverySource) {
    quint16 closedPort = 0;
    {
        // The probe takes a free local port and closes at the end of the block, so connections to
        // that port are refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closedPort = probe.serverPort();
    }
    const QString url = QString("http://127.0.0.1:%1/x").arg(closedPort);
    const QString manifest =
        QString(R"({"sources": [{"id": "a", "name": "First", "files": [{"path": "a.json",
        "check": "quran-edition", "urls": ["%1"]}]}, {"id": "b", "name": "Second", "files": [
        {"path": "b/{n}.json", "check": "surah-timings", "surahs": 3, "urls": ["%1"]}]}]})")
            .arg(url);
    QTemporaryDir dir;
    QStringList said;
    EXPECT_EQ(FetchSources(ReadSourceManifest(manifest.toUtf8(), "m.json"), dir.path(), {},
                           [&](const QString& line) { said << line; }),
              2);
    // Both sources fail at once, so a single "no network" line names them all instead of one line
    // per file, and nothing is written.
    ASSERT_EQ(said.size(), 1) << said.join("\n").toStdString();
    EXPECT_TRUE(said[0].startsWith(QString("no network (127.0.0.1:%1: ").arg(closedPort)));
    EXPECT_TRUE(said[0].endsWith("not fetched: First, Second. A later run fetches them."));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
