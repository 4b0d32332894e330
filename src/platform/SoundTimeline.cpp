/*
 * Keeps the latest runs of source frames placed in the stream, merging back-to-back runs, and maps
 * a played stream position back to the source frames played.
 */
#include "platform/SoundTimeline.h"

#include <algorithm>

namespace {

// Far more runs than any output holds unplayed: older runs have long been played.
constexpr size_t KeptRuns = 64;

}  // namespace

void SoundTimeline::Reset() {
    runs.clear();
    handed = 0;
}

void SoundTimeline::Add(qint64 at, qint64 count) {
    if (count <= 0)
        return;
    if (!runs.empty() && runs.back().at + runs.back().count == at)
        runs.back().count += count;
    else
        runs.push_back({at, handed, count});
    handed += count;
    if (runs.size() > KeptRuns)
        runs.pop_front();
}

qint64 SoundTimeline::PlayedAt(qint64 streamPlayed) const {
    // Uses the latest run that starts before the point: a run at 100 with before 40 and count 50
    // gives 60 at 120, and 90 at 200 or later.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (run->at < streamPlayed)
            return run->before + std::min(run->count, streamPlayed - run->at);
    return runs.empty() ? handed : runs.front().before;
}
