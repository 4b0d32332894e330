// Decoding speed of the recitation player: opening (a whole-file scan) and decoding a minute of
// MP3, given as multiples of real time; reference: copying the same amount of PCM.
#include "platform/Mp3Decoder.h"

#include "ToneMp3.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

namespace {

// One minute of stereo tone at 44100 Hz and 128 kbit/s. SetRealTimeRatio takes its length from
// frames / sampleRate, 2,646,000 / 44100 = 60 s.
const Tone Minute{44100, 2, 44100 * 60, {"-b", "128"}};
constexpr qint64 Chunk = 4096;

// The file is written on the first call and reused after that. The static directory keeps it until
// the program exits, and a failed encode stops the run.
const QString& MinuteFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath("minute.mp3");
        if (!WriteToneMp3(Minute, file))
            qFatal("lame failed");
        return file;
    }();
    return path;
}

// kIsRate divides by the elapsed time, so the counter gives seconds of audio handled per second.
// For example, 10 iterations in 2 s give 10 × 60 / 2 = 300 times real time.
void SetRealTimeRatio(benchmark::State& state) {
    state.counters["x_real_time"] =
        benchmark::Counter(double(state.iterations()) * Minute.frames / Minute.sampleRate,
                           benchmark::Counter::kIsRate);
}

// A new decoder is built in every iteration, so each one pays the full cost of opening the file.
void OpenMinute(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Mp3Decoder(MinuteFile()).Frames());
    SetRealTimeRatio(state);
}

void DecodeMinute(benchmark::State& state) {
    Mp3Decoder decoder(MinuteFile());
    std::vector<qint16> samples(Chunk * decoder.Channels());
    for (auto _ : state) {
        // Rewinding first makes every iteration decode the whole minute, Chunk frames at a time,
        // until Read returns 0 or less.
        decoder.Seek(0);
        while (decoder.Read(samples.data(), Chunk) > 0)
            benchmark::ClobberMemory();
    }
    SetRealTimeRatio(state);
}

void CopyMinuteOfPcm(benchmark::State& state) {
    std::vector<qint16> from(Chunk * Minute.channels, 1), to(from.size());
    for (auto _ : state)
        for (qint64 done = 0; done < Minute.frames; done += Chunk) {
            std::memcpy(to.data(), from.data(), to.size() * sizeof(qint16));
            benchmark::ClobberMemory();
        }
    SetRealTimeRatio(state);
}

BENCHMARK(CopyMinuteOfPcm)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
