#pragma once

#include <QtGlobal>

#include <deque>

// Where a source's frames lie in an output's stream, which holds silence wherever the source had
// nothing to give: tells how many of the source's frames have been played once the stream has
// been played up to a point.
class SoundTimeline {
  public:
    void Reset();
    // `count` frames of the source went into the stream at stream frame `at`.
    void Add(qint64 at, qint64 count);
    qint64 Handed() const { return handed; }
    // The source's frames played when the stream has been played up to `streamPlayed`.
    qint64 PlayedAt(qint64 streamPlayed) const;

  private:
    struct Run {
        qint64 at;      // stream frame of its first frame
        qint64 before;  // source frames handed before it
        qint64 count;
    };
    std::deque<Run> runs;  // the latest runs, contiguous ones merged
    qint64 handed = 0;
};
