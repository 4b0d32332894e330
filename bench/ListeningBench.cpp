// Listening to surah 1 as a reader hears it: the reader plays it from gapless tone files cut by
// known markers, on the default sound output (run through bench/listening, a PulseAudio null
// sink), while parec records the sink's monitor. Prints the silence the player added at each
// boundary between segments and how long after an ayah boundary was heard the highlight moved
// to the next ayah: for the recitation alone (one file, ayah after ayah), then for the
// recitation and the translation one after the other (a change of side at every boundary).
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ToneMp3.h"
#include "content/ContentDatabase.h"
#include "platform/MessageBox.h"
#include "recitation/RecitationModes.h"
#include "shell/Main.h"

namespace {

constexpr int kRate = 44100;
// Ayah lengths of surah 1 in the tone files, ms.
const std::vector<qint64> kRecitationMs = {1300, 900, 1100, 1500, 800, 1200, 1000};
const std::vector<qint64> kTranslationMs = {700, 500, 600, 800, 400, 650, 550};
constexpr int kWindowMs = 1;
constexpr int kSilence = 400;  // below this peak a window is silent (the tone peaks at 6000)

qint64 Sum(const std::vector<qint64>& values) {
    qint64 sum = 0;
    for (qint64 value : values)
        sum += value;
    return sum;
}

bool WriteMarkers(const QString& database) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK;
    qint64 recitation = 0, translation = 0;
    for (size_t ayah = 0; ok && ayah < kRecitationMs.size(); ++ayah) {
        const QByteArray sql =
            QStringLiteral("UPDATE t_ayah SET SMarker=%1, UMarker=%2 WHERE SurahID=1 AND AyahNo=%3")
                .arg(recitation)
                .arg(translation)
                .arg(ayah + 1)
                .toUtf8();
        ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        recitation += kRecitationMs[ayah];
        translation += kTranslationMs[ayah];
    }
    sqlite3_close(db);
    return ok;
}

// The monitor's samples and the bench clock's time of the first of them.
struct Recording {
    QByteArray bytes;
    qint64 startNs = std::numeric_limits<qint64>::max();
    qint16 Sample(qint64 i) const { return reinterpret_cast<const qint16*>(bytes.constData())[i]; }
    qint64 Samples() const { return bytes.size() / 2; }
};

struct Moment {
    int ayah;
    qint64 ns;
};

// A boundary between two segments, at `soundMs` of the sound played; `nextAyah` is the ayah
// highlighted from there on, 0 when the highlight stays.
struct Boundary {
    qint64 soundMs;
    int nextAyah;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Walks the recording in windows of kWindowMs: the sound time counts the windows with sound;
// a silent window between the first and the last sound is added silence, counted to the
// boundary nearest in sound time. A boundary is heard where the sound time reaches it, or where
// silence counted to it began.
void Analyse(const Recording& rec, const std::vector<Boundary>& boundaries,
             const std::vector<Moment>& highlights) {
    const qint64 window = kRate * kWindowMs / 1000;
    std::vector<bool> sound;
    for (qint64 i = 0; i + window <= rec.Samples(); i += window) {
        int peak = 0;
        for (qint64 j = i; j < i + window; ++j)
            peak = std::max(peak, std::abs(int(rec.Sample(j))));
        sound.push_back(peak >= kSilence);
    }
    const auto first = std::find(sound.begin(), sound.end(), true);
    const auto last = std::find(sound.rbegin(), sound.rend(), true).base();
    if (first == sound.end()) {
        std::printf("nothing was heard\n");
        return;
    }
    std::vector<double> added(boundaries.size(), 0);
    std::vector<qint64> heardNs(boundaries.size(), -1);
    qint64 soundMs = 0;
    for (auto it = first; it != last; ++it) {
        const qint64 windowNs = rec.startNs + (it - sound.begin()) * kWindowMs * 1000000;
        if (*it) {
            soundMs += kWindowMs;
            for (size_t b = 0; b < boundaries.size(); ++b)
                if (heardNs[b] < 0 && soundMs > boundaries[b].soundMs)
                    heardNs[b] = windowNs;
            continue;
        }
        size_t nearest = 0;
        for (size_t b = 1; b < boundaries.size(); ++b)
            if (std::abs(boundaries[b].soundMs - soundMs) <
                std::abs(boundaries[nearest].soundMs - soundMs))
                nearest = b;
        added[nearest] += kWindowMs;
        if (heardNs[nearest] < 0)
            heardNs[nearest] = windowNs;  // the segment ended where the silence began
    }
    std::printf("heard %lld ms of sound\n", soundMs);
    std::vector<double> lags, absLags;
    for (size_t b = 0; b < boundaries.size(); ++b) {
        const int next = boundaries[b].nextAyah;
        std::printf("boundary at %5lld ms: added silence %4.0f ms", boundaries[b].soundMs,
                    added[b]);
        if (next > 0) {
            const auto moved = std::find_if(highlights.begin(), highlights.end(),
                                            [next](const Moment& m) { return m.ayah == next; });
            const double lag =
                moved == highlights.end() || heardNs[b] < 0 ? -1 : (moved->ns - heardNs[b]) / 1e6;
            lags.push_back(lag);
            absLags.push_back(std::abs(lag));
            std::printf(", highlight to ayah %d lag %.0f ms", next, lag);
        }
        std::printf("\n");
    }
    std::printf("added silence per boundary: median %.0f ms, max %.0f ms\n", Median(added),
                Max(added));
    std::printf("highlight lag: median %.0f ms, max %.0f ms\n", Median(lags), Max(absLags));
}

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Plays surah 1 in `mode` from its first ayah, recording the monitor meanwhile.
void Listen(const QString& database, int mode, const std::vector<Boundary>& boundaries) {
    {
        QSettings store(QStringLiteral("Zirvan"), QStringLiteral("ZirvanV2"));
        store.setValue("iSurah", 1);
        store.setValue("iAyah", 1);
        store.setValue("iRecitation", mode);
        store.setValue("iPagedView", 0);
    }
    QElapsedTimer clock;
    clock.start();
    Recording rec;
    QProcess parec;
    QObject::connect(&parec, &QProcess::readyReadStandardOutput, [&] {
        rec.bytes += parec.readAllStandardOutput();
        rec.startNs =
            std::min(rec.startNs, clock.nsecsElapsed() - rec.Samples() * 1000000000 / kRate);
    });
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("-d"), QStringLiteral("@DEFAULT_MONITOR@"),
                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                 QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
    if (!parec.waitForStarted()) {
        std::printf("parec could not be started\n");
        return;
    }
    Wait(500);
    ContentDatabase content;
    content.OpenFile(database);
    TfMain window(content);
    QCoreApplication::sendPostedEvents();
    std::vector<Moment> highlights;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int ayah = window.iSurah == 1 ? window.iAyah : 0;
        if (highlights.empty() || highlights.back().ayah != ayah)
            highlights.push_back({ayah, clock.nsecsElapsed()});
    });
    watch.start(1);
    window.lblStartClick();
    while (window.iSurah == 1 && clock.elapsed() < 60000)
        Wait(10);
    Wait(1000);
    parec.kill();
    parec.waitForFinished();
    Analyse(rec, boundaries, highlights);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("zirvan.db"));
    if (!QFile::copy(QStringLiteral(ZIRVAN_CONTENT_DB), database) ||
        !QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner) ||
        !WriteMarkers(database) || !QDir(dir.path()).mkpath(QStringLiteral("recite_dorsam")) ||
        !QDir(dir.path()).mkpath(QStringLiteral("trans_urdu")) ||
        !WriteToneMp3({kRate, 1, Sum(kRecitationMs) * kRate / 1000, {"-b", "64"}},
                      dir.filePath(QStringLiteral("recite_dorsam/001.mp3"))) ||
        !WriteToneMp3({kRate, 1, Sum(kTranslationMs) * kRate / 1000, {"-b", "64"}},
                      dir.filePath(QStringLiteral("trans_urdu/001U.mp3")))) {
        std::fprintf(stderr, "the content or the tone files could not be made (lame?)\n");
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    SetMessageHook([](QMessageBox::Icon, const QString& text) {
        std::printf("message: %s\n", qPrintable(text));
    });
    QDir::setCurrent(dir.path());

    std::vector<Boundary> alone, both;
    qint64 at = 0, bothAt = 0;
    for (size_t i = 0; i + 1 < kRecitationMs.size(); ++i) {
        at += kRecitationMs[i];
        alone.push_back({at, int(i) + 2});
    }
    for (size_t i = 0; i < kRecitationMs.size(); ++i) {
        bothAt += kRecitationMs[i];
        both.push_back({bothAt, 0});
        bothAt += kTranslationMs[i];
        if (i + 1 < kRecitationMs.size())
            both.push_back({bothAt, int(i) + 2});
    }
    std::printf(
        "== recitation alone: ayah after ayah of one file (goals: added silence <= 20 ms "
        "median, highlight lag <= 50 ms)\n");
    Listen(database, rmRecitation, alone);
    std::printf("== recitation and translation: a change of side at every boundary\n");
    Listen(database, rmBoth, both);
    return 0;
}
