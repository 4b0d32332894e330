/*
 * Builds, once per process, a test content with recitation files: a temporary copy of the test
 * database with timing markers, plus silent-length tone MP3s for a few surahs. It also provides
 * the fixture that opens the main window over that content. SetUp replaces MakeAudioOutput with a
 * factory of ClockAudioOutput objects, kept in outputs so tests can move their clocks. TearDown
 * restores the factory and the working folder. OpenAt reopens the database and window with the
 * stored position and mode, and counts each Successful report from the two players. FinishSegment
 * advances the playing output until a new report arrives.
 */
#include "RecitationFixture.h"

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "ToneMp3.h"
#include "platform/MediaPlayer.h"
#include "platform/RichEdit.h"
#include "recitation/SurahAudioFiles.h"
#include "views/Functions.h"

namespace {

struct AudioSurah {
    int surah;
    int ayahs;
};
// The surahs given audio files, with their ayah counts. Each file lasts ayahs × per-ayah length.
// For example, surah 1 gets a recitation of 7 × kRecitationMs.
const AudioSurah kAudioSurahs[] = {{1, 7},   {78, 40}, {101, 11}, {103, 3},
                                   {108, 3}, {113, 5}, {114, 6}};

// Clears every marker first, then sets each ayah's marker to (AyahNo−1) × step, so ayah 3 starts
// at 2 × kRecitationMs. Surah 103 gets only recitation markers and surah 108 only translation
// markers, although both have files on both sides. The handle is closed on a failed open as well
// as after the update.
bool WriteMarkers(const QString& database) {
    sqlite3* db = nullptr;
    if (sqlite3_open(database.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const QString sql =
        QStringLiteral(
            "UPDATE t_ayah SET SMarker=0, UMarker=0;"
            "UPDATE t_ayah SET SMarker=(AyahNo-1)*%1, UMarker=(AyahNo-1)*%2 WHERE SurahID IN "
            "(1, 78, 101, 113, 114);"
            "UPDATE t_ayah SET SMarker=(AyahNo-1)*%1 WHERE SurahID=103;"
            "UPDATE t_ayah SET UMarker=(AyahNo-1)*%2 WHERE SurahID=108;")
            .arg(kRecitationMs)
            .arg(kTranslationMs);
    const bool ok =
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// 44100 Hz, one channel, and ms × 44100 / 1000 samples, so 1000 ms gives 44100 samples. "-b 64" is
// passed on to the MP3 writer.
Tone ToneOf(qint64 ms) {
    return {44100, 1, ms * 44100 / 1000, {"-b", "64"}};
}

RecitationContent Build() {
    // The static folder lives until the process ends, so the files stay for every test. Each
    // failed step returns early, and ready is set only at the end.
    static QTemporaryDir dir;
    RecitationContent content;
    content.database = dir.filePath(QStringLiteral("zirvan.db"));
    content.audio = dir.filePath(QStringLiteral("audio"));
    if (!QFile::copy(TestContentPath(), content.database)) {
        return content;
    }
    // Made writable so WriteMarkers can update the copy.
    QFile::setPermissions(content.database, QFile::ReadOwner | QFile::WriteOwner);
    QDir audio(content.audio);
    if (!WriteMarkers(content.database) || !audio.mkpath(QStringLiteral("recite_dorsam")) ||
        !audio.mkpath(QStringLiteral("trans_urdu"))) {
        return content;
    }
    for (const AudioSurah& s : kAudioSurahs) {
        if (!WriteToneMp3(ToneOf(s.ayahs * kRecitationMs),
                          audio.filePath(AudioFileName(AudioSide::Recitation, s.surah))) ||
            !WriteToneMp3(ToneOf(s.ayahs * kTranslationMs),
                          audio.filePath(AudioFileName(AudioSide::Translation, s.surah)))) {
            return content;
        }
    }
    // Surah 2 has no markers here and gets one 1000 ms file per side.
    content.ready =
        WriteToneMp3(ToneOf(1000), audio.filePath(AudioFileName(AudioSide::Recitation, 2))) &&
        WriteToneMp3(ToneOf(1000), audio.filePath(AudioFileName(AudioSide::Translation, 2)));
    return content;
}

}  // namespace

const RecitationContent& TestRecitationContent() {
    // A local static, so Build runs once, on first use.
    static const RecitationContent content = Build();
    return content;
}

void RecitationFixture::SetUp() {
    MainWindowFixture::SetUp();
    content = &TestRecitationContent();
    ASSERT_TRUE(content->ready) << "the test content or its audio could not be made (lame?)";
    previousFolder = QDir::currentPath();
    previousOutput = MakeAudioOutput;
    // The window owns each output. outputs keeps raw pointers in creation order for PlayFor and
    // FinishSegment. hasDevice is read from soundDevice when each output is made.
    MakeAudioOutput = [this] {
        auto output = std::make_unique<ClockAudioOutput>();
        output->hasDevice = soundDevice;
        outputs.push_back(output.get());
        return output;
    };
    // Players then work in the audio folder. TearDown restores the previous folder.
    UseFolder(content->audio);
}

void RecitationFixture::TearDown() {
    MainWindowFixture::TearDown();
    MakeAudioOutput = previousOutput;
    QDir::setCurrent(previousFolder);
}

// Puts back the factory saved in SetUp. It affects only windows opened after the call.
void RecitationFixture::UseSoundDevice() {
    MakeAudioOutput = previousOutput;
}

void RecitationFixture::UseFolder(const QString& folder) {
    QDir::setCurrent(folder);
}

// The old window is reset first, so its saved settings do not overwrite the ones stored next.
// outputs is cleared because the new window makes new outputs. FinishSegment takes outputs[0] for
// mp1's output and outputs[1] for mp2's.
TfMain& RecitationFixture::OpenAt(int surah, int ayah, int mode, int paged) {
    window.reset();
    StoreSettings(
        {{"iSurah", surah}, {"iAyah", ayah}, {"iRecitation", mode}, {"iPagedView", paged}});
    outputs.clear();
    if (database.IsOpen()) {
        database.Close();
    }
    database.OpenFile(content->database);
    window = std::make_unique<TfMain>(database);
    for (MediaPlayer* player : {window->mp1, window->mp2}) {
        QObject::connect(player, &MediaPlayer::Notify, [this, player] {
            // Only Successful reports are counted. FinishSegment waits for this count to grow.
            reportsSeen += player->GetNotifyValue() == MediaPlayer::NotifyValue::Successful;
        });
    }
    // Delivers queued events once, without waiting.
    QCoreApplication::sendPostedEvents();
    return *window;
}

int RecitationFixture::PlayersPlaying() const {
    int playing = 0;
    for (const MediaPlayer* player : {window->mp1, window->mp2}) {
        playing += player->GetMode() == MediaPlayer::Mode::Playing ? 1 : 0;
    }
    return playing;
}

void RecitationFixture::PlayFor(int ms) {
    for (ClockAudioOutput* output : outputs) {
        output->Advance(ms);
    }
}

// The expected string in FinishSegment's format. For recitation 1:3 it gives "recitation 1:3 "
// followed by 2 × step, a dash, and 3 × step.
std::string RecitationFixture::Segment(AudioSide side, int surah, int ayah) {
    const bool recitation = side == AudioSide::Recitation;
    const int step = recitation ? kRecitationMs : kTranslationMs;
    return QStringLiteral("%1 %2:%3 %4-%5")
        .arg(recitation ? "recitation" : "translation")
        .arg(surah)
        .arg(ayah)
        .arg((ayah - 1) * step)
        .arg(ayah * step)
        .toStdString();
}

std::string RecitationFixture::FinishSegment() {
    TfMain& w = *window;
    if (PlayersPlaying() == 0) {
        return "none";
    }
    if (PlayersPlaying() == 2) {
        return "two players";
    }
    // The surah and ayah are read before the clock moves, because the report may move the window
    // to the next ayah.
    const bool recitation = w.mp1->GetMode() == MediaPlayer::Mode::Playing;
    const int heardSurah = w.iSurah;
    const int heardAyah = w.iAyah;
    MediaPlayer* player = recitation ? w.mp1 : w.mp2;
    // The Arabic highlight follows the sound.
    const QString marker = QChar(0xFD3F) + ToUrduDigits(QString::number(w.iAyah)) + QChar(0xFD3E);
    EXPECT_TRUE(w.richAyah->HighlightedText().contains(marker))
        << "ayah " << w.iSurah << ":" << w.iAyah << " is not highlighted";
    // The segment starts where the player stands now.
    const qint64 from = player->Position();
    // A millisecond at a time, as the sound device plays, until the segment's end is reported.
    const size_t before = reportsSeen;
    qint64 to = from;
    for (int ms = 0; ms < 10000 && reportsSeen == before; ++ms) {
        outputs[recitation ? 0 : 1]->Advance(1);
        to = player->Position();
        QCoreApplication::sendPostedEvents();
    }
    return QStringLiteral("%1 %2:%3 %4-%5")
        .arg(recitation ? "recitation" : "translation")
        .arg(heardSurah)
        .arg(heardAyah)
        .arg(from)
        .arg(to)
        .toStdString();
}
