/*
 * Checks Mp3Decoder on tone files in four encodings, written once per suite into a temporary
 * directory and passed to every test as a parameter. ReadFrames drives the decoder's Read until it
 * has a given frame count or reaches the end of the file. The tests compare what comes back with
 * the encoded tone, with a decode from the start, and with the decoder's own frame and millisecond
 * figures. A last test feeds empty, foreign, truncated and missing files and expects each one to
 * fail on opening.
 */
#include "platform/MediaError.h"
#include "platform/Mp3Decoder.h"

#include "ToneMp3.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

struct Encoding {
    const char* name;
    Tone tone;
};

// 132300 frames at 44.1 kHz are 3 s, 33075 at 22.05 kHz are 1.5 s, and 54443 frames do not make a
// whole number of milliseconds.
const Encoding Encodings[] = {
    {"cbr-44k-stereo", {44100, 2, 132300, {"-b", "128"}}},
    {"cbr-44k-mono-odd-length", {44100, 1, 54443, {"-b", "64"}}},
    {"vbr-44k-mono", {44100, 1, 100000, {"-V", "5"}}},
    {"cbr-22k-mono", {22050, 1, 33075, {"-b", "64"}}},
};

// gtest prints a parameter through this, so failures name the encoding instead of dumping its
// bytes.
void PrintTo(const Encoding& encoding, std::ostream* out) {
    *out << encoding.name;
}

std::vector<qint16> ReadFrames(Mp3Decoder& decoder, qint64 count) {
    // Read counts frames while the buffer holds samples, so buffer sizes and offsets are
    // multiplied by the channel count.
    std::vector<qint16> samples(count * decoder.Channels());
    qint64 filled = 0;
    while (filled < count) {
        const qint64 got =
            decoder.Read(samples.data() + filled * decoder.Channels(), count - filled);
        // Read may return fewer frames than asked for. A result of zero or less ends the loop, and
        // the vector is then cut to the samples actually read.
        if (got <= 0)
            break;
        filled += got;
    }
    samples.resize(filled * decoder.Channels());
    return samples;
}

class Mp3DecoderTest : public testing::TestWithParam<Encoding> {
  protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        for (const Encoding& e : Encodings)
            ASSERT_TRUE(WriteToneMp3(e.tone, Path(e))) << "lame failed for " << e.name;
    }
    static void TearDownTestSuite() { delete dir; }
    static QString Path(const Encoding& e) { return dir->filePath(QString(e.name) + ".mp3"); }

    static inline QTemporaryDir* dir = nullptr;
};

TEST_P(Mp3DecoderTest, LengthIsExactToTheSample) {
    const Tone& tone = GetParam().tone;
    Mp3Decoder decoder(Path(GetParam()));
    EXPECT_EQ(decoder.SampleRate(), tone.sampleRate);
    EXPECT_EQ(decoder.Channels(), tone.channels);
    EXPECT_EQ(decoder.Frames(), tone.frames);
    // The length in ms is truncated, so 54443 frames at 44100 Hz give 1234 ms.
    EXPECT_EQ(decoder.LengthMs(), tone.frames * 1000 / tone.sampleRate);
    // Asking for 10000 frames more than the file holds must still give exactly its frames.
    EXPECT_EQ(qint64(ReadFrames(decoder, tone.frames + 10000).size()), tone.frames * tone.channels);
}

// The decoded sound lines up with the tone that was encoded: no encoder delay left in front.
TEST_P(Mp3DecoderTest, DecodedSoundLinesUpWithTheTone) {
    const Tone& tone = GetParam().tone;
    Mp3Decoder decoder(Path(GetParam()));
    const std::vector<qint16> samples = ReadFrames(decoder, tone.frames);
    double error = 0;
    // 2000 frames at each end are left out, and only the first channel of each frame is compared
    // with the tone.
    const qint64 from = 2000, to = tone.frames - 2000;
    for (qint64 frame = from; frame < to; ++frame)
        error += std::abs(samples[frame * tone.channels] - ToneSample(tone, frame));
    EXPECT_LT(error / (to - from), 400) << "mean error against the tone";
}

// Segments are cut at the sample their millisecond marker names, and a seek decodes the same
// samples as decoding from the start.
TEST_P(Mp3DecoderTest, SegmentsHoldExactlyTheSamplesOfTheirMarkers) {
    const Tone& tone = GetParam().tone;
    Mp3Decoder decoder(Path(GetParam()));
    const std::vector<qint16> whole = ReadFrames(decoder, tone.frames);
    const qint64 lengthMs = decoder.LengthMs();
    const qint64 markers[] = {
        0, lengthMs / 5, lengthMs / 3 + 7, lengthMs / 2 + 1, lengthMs - 100, 99999};
    qint64 total = 0;
    for (size_t i = 0; i + 1 < std::size(markers); ++i) {
        const qint64 from = decoder.MsToFrames(markers[i]), to = decoder.MsToFrames(markers[i + 1]);
        // MsToFrames truncates and caps at the file's frames, so 1007 ms at 44100 Hz is 44408
        // frames.
        EXPECT_EQ(from, std::min(markers[i] * tone.sampleRate / 1000, tone.frames));
        decoder.Seek(from);
        const std::vector<qint16> segment = ReadFrames(decoder, to - from);
        ASSERT_EQ(qint64(segment.size()), (to - from) * tone.channels) << "segment " << i;
        int worst = 0;
        for (size_t s = 0; s < segment.size(); ++s)
            worst = std::max(worst, std::abs(segment[s] - whole[from * tone.channels + s]));
        // A sample decoded after a seek may differ by at most 4 from the same sample decoded from
        // the start.
        EXPECT_LE(worst, 4) << "segment from " << markers[i] << " ms";
        total += to - from;
    }
    // Each segment starts where the one before ended, and the last ends at the capped marker, so
    // the counts add up to the file's frames.
    EXPECT_EQ(total, tone.frames) << "the segments together are the whole file";
    EXPECT_EQ(decoder.MsToFrames(99999), tone.frames) << "a marker past the end is the end";
    EXPECT_EQ(decoder.Read(std::vector<qint16>(64).data(), 16), 0) << "nothing after the end";
}

INSTANTIATE_TEST_SUITE_P(Encodings, Mp3DecoderTest, testing::ValuesIn(Encodings),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // gtest test names may hold only letters, digits and underscores, so
                             // each '-' becomes '_'.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Mp3Decoder, BadFilesFailToOpen) {
    QTemporaryDir dir;
    const QString good = dir.filePath("good.mp3");
    // Two seconds of stereo, whose bytes are the base for the truncated cases.
    ASSERT_TRUE(WriteToneMp3({44100, 2, 88200, {"-b", "64"}}, good));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray mp3 = goodFile.readAll();

    const struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", {}},
        {"text", "Bismillah: this is a text file, not an MP3.\n"},
        {"first-bytes", mp3.left(300)},
        {"first-half", mp3.left(mp3.size() / 2)},
        {"last-frame-cut", mp3.left(mp3.size() - 100)},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // Each bad content is written to its own file, and opening it must throw MediaError, even
        // when the file only lacks its last 100 bytes.
        EXPECT_THROW(Mp3Decoder{path}, MediaError) << c.name;
    }
    EXPECT_THROW(Mp3Decoder{dir.filePath("missing.mp3")}, MediaError);
    EXPECT_NO_THROW(Mp3Decoder{good});
}

}  // namespace
