#pragma once

#include <QString>
#include <QtGlobal>

// Where a run of downloads stands.
struct Progress {
    int files = 0;
    int filesDone = 0;      // fetched, already complete or failed
    qint64 bytesDone = 0;   // on disk, of all files of the run
    qint64 bytesTotal = 0;  // as the servers said, estimated for files not yet begun
    double bytesPerSecond = 0;
};

// One line for the terminal: a bar, the files, the bytes, the rate and the time left.
QString ProgressLine(const Progress& progress);

// "1.2 MB", "340 kB", "2.4 GB".
QString SizeText(qint64 bytes);
