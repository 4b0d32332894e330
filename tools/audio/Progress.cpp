/*
 * Formats the state of a download run as one terminal line: a 24-cell bar, the file counts, the
 * bytes done against the total, and, once a rate is known, the rate and the time left. Sizes use
 * decimal units, and SizeText is also offered on its own.
 */
#include "Progress.h"

#include <algorithm>

namespace {

constexpr int BarWidth = 24;

QString Bar(double fraction) {
    // The cast truncates, so a fraction of 0.5 gives 12 '#' and 12 '-'. The fraction never exceeds
    // 1 because ProgressLine measures against a total that is at least the bytes done.
    const int filled = static_cast<int>(fraction * BarWidth);
    return '[' + QString(filled, '#') + QString(BarWidth - filled, '-') + ']';
}

QString TimeText(qint64 seconds) {
    if (seconds >= 3600) {
        // Seconds are dropped once an hour is reached: 3725 s gives "1 h 2 min".
        return QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
    }
    if (seconds >= 60) {
        return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    }
    return QStringLiteral("%1 s").arg(seconds);
}

}  // namespace

QString SizeText(qint64 bytes) {
    if (bytes >= 1000LL * 1000 * 1000) {
        return QString::number(bytes / 1e9, 'f', 1) + QStringLiteral(" GB");
    }
    if (bytes >= 1000 * 1000) {
        return QString::number(bytes / 1e6, 'f', 1) + QStringLiteral(" MB");
    }
    // Integer division truncates below 1 MB: 999999 bytes gives "999 kB".
    return QString::number(bytes / 1000) + QStringLiteral(" kB");
}

QString ProgressLine(const Progress& progress) {
    // Taking the larger value keeps the fraction at most 1 when more bytes are on disk than the
    // servers announced. A run with no known size shows an empty bar.
    const qint64 total = std::max(progress.bytesTotal, progress.bytesDone);
    const double fraction = total > 0 ? double(progress.bytesDone) / total : 0;
    QString line = QStringLiteral("%1 %2/%3 files  %4 of %5")
                       .arg(Bar(fraction))
                       .arg(progress.filesDone)
                       .arg(progress.files)
                       .arg(SizeText(progress.bytesDone), SizeText(total));
    if (progress.bytesPerSecond > 0) {
        const auto left =
            static_cast<qint64>((total - progress.bytesDone) / progress.bytesPerSecond);
        line += QStringLiteral("  %1/s  %2 left")
                    .arg(SizeText(static_cast<qint64>(progress.bytesPerSecond)), TimeText(left));
    }
    return line;
}
