#include <QFile>
#include <QTemporaryDir>

#include "RecitationFixture.h"
#include "platform/MediaPlayer.h"
#include "recitation/AudioMessages.h"
#include "recitation/SurahAudioFiles.h"

namespace {

constexpr AudioSide R = AudioSide::Recitation;
constexpr AudioSide T = AudioSide::Translation;

using AudioSidesTest = RecitationFixture;

enum class SideState { Playable, NoFile, OpenFailure, NoMarkers };

QString FolderOf(AudioSide side) {
    return side == R ? QStringLiteral("recite_dorsam") : QStringLiteral("trans_urdu");
}

// Each side that cannot play in the surah is left out of it on its own: its box unticked, with
// a message when the mode had it, and the other side plays on in the mode that remains.
TEST_F(AudioSidesTest, ASideThatCannotPlayIsLeftOutAndTheOtherPlaysOn) {
    struct Case {
        AudioSide bad;
        int mode;
        int remaining;
        AudioSide first;  // the side heard first, when one is
    } cases[] = {
        {R, rmBoth, rmTranslation, T},        {R, rmRecitation, rmNone, R},
        {R, rmTranslation, rmTranslation, T}, {T, rmBoth, rmRecitation, R},
        {T, rmRecitation, rmRecitation, R},   {T, rmTranslation, rmNone, T},
    };
    const SideState states[] = {SideState::NoFile, SideState::OpenFailure, SideState::NoMarkers};
    for (const SideState state : states) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "state " << int(state) << ", bad side "
                                            << (c.bad == R ? "R" : "T") << ", mode " << c.mode);
            // Markers are missing on one side only in surah 108 (recitation) and 103.
            const int surah = state != SideState::NoMarkers ? 1 : c.bad == R ? 108 : 103;
            QTemporaryDir folder;
            for (const AudioSide side : {R, T}) {
                const QString name = FolderOf(side);
                if (side != c.bad || state == SideState::NoMarkers) {
                    QFile::link(QDir(content->audio).filePath(name), folder.filePath(name));
                    continue;
                }
                QDir(folder.path()).mkdir(name);
                if (state == SideState::OpenFailure) {
                    QFile bad(folder.filePath(AudioFileName(side, surah)));
                    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
                    bad.write("not an MP3\n");
                }
            }
            UseFolder(folder.path());
            TfMain& w = OpenAt(surah, 1, c.mode);
            messages.clear();
            w.lblStartClick();
            const bool chosen = c.remaining != c.mode;
            const QString said = state == SideState::NoFile ? SurahMissingMessage(c.bad, surah)
                                 : state == SideState::OpenFailure ? OpenFailedMessage(c.bad)
                                                                   : MarkersMissingMessage(c.bad);
            EXPECT_EQ(messages, chosen ? std::vector{said} : std::vector<QString>{});
            EXPECT_EQ(w.iRecitation, c.remaining);
            EXPECT_FALSE((c.bad == R ? w.chkRecitation : w.chkTranslation)->isChecked());
            EXPECT_EQ((c.bad == R ? w.chkTranslation : w.chkRecitation)->isChecked(),
                      c.remaining != rmNone);
            EXPECT_EQ(FinishSegment(), c.remaining == rmNone ? "none" : Segment(c.first, surah, 1));
            window.reset();
            UseFolder(content->audio);
        }
    }
}

// Neither side can play: the mode becomes rmNone and both boxes are unticked.
TEST_F(AudioSidesTest, WhenNeitherSideCanPlayAudioIsOff) {
    QTemporaryDir folder;
    for (const AudioSide side : {R, T}) {
        QDir(folder.path()).mkdir(FolderOf(side));
    }
    UseFolder(folder.path());
    TfMain& w = OpenAt(1, 1, rmBoth);
    messages.clear();
    w.lblStartClick();
    EXPECT_EQ(messages, (std::vector{SurahMissingMessage(R, 1), SurahMissingMessage(T, 1)}));
    EXPECT_EQ(w.iRecitation, rmNone);
    EXPECT_FALSE(w.chkRecitation->isChecked());
    EXPECT_FALSE(w.chkTranslation->isChecked());
    EXPECT_EQ(FinishSegment(), "none");
    window.reset();
}

// Ticking the box of a side that was left out tries it again; once its file is there it plays
// from the next boundary on.
TEST_F(AudioSidesTest, TickingALeftOutSideTriesItAgain) {
    QTemporaryDir folder;
    QFile::link(QDir(content->audio).filePath(FolderOf(R)), folder.filePath(FolderOf(R)));
    QDir(folder.path()).mkdir(FolderOf(T));
    UseFolder(folder.path());
    TfMain& w = OpenAt(1, 1, rmBoth);
    w.lblStartClick();
    EXPECT_EQ(w.iRecitation, rmRecitation);
    QFile::link(QDir(content->audio).filePath(AudioFileName(T, 1)),
                folder.filePath(AudioFileName(T, 1)));
    w.chkTranslationMouseUp();
    EXPECT_EQ(w.iRecitation, rmBoth);
    EXPECT_TRUE(w.chkTranslation->isChecked());
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 1));
    EXPECT_EQ(FinishSegment(), Segment(T, 1, 1));
    EXPECT_EQ(FinishSegment(), Segment(R, 1, 2));
    window.reset();
}

}  // namespace
