/*
 * Reads input files as UTF-8 text, unpacking names ending in ".xz" through an external xz process,
 * and splits the text into lines.
 */
#include "InputFile.h"

#include "BuildError.h"

#include <QFile>
#include <QProcess>

namespace {

QByteArray Unpacked(const QString& path) {
    QProcess xz;
    xz.start("xz", {"-dc", path});
    if (!xz.waitForStarted()) {
        FailInput(path, 0, "cannot run xz to unpack it (install xz-utils)");
    }
    QByteArray bytes;
    // Stdout is drained as it arrives with no timeout. The loop ends when no more output comes.
    while (xz.waitForReadyRead(-1)) {
        bytes += xz.readAllStandardOutput();
    }
    xz.waitForFinished(-1);
    // Picks up any output left after the last read.
    bytes += xz.readAllStandardOutput();
    if (xz.exitStatus() != QProcess::NormalExit || xz.exitCode() != 0) {
        FailInput(path, 0,
                  "xz cannot unpack it: " + QString::fromUtf8(xz.readAllStandardError()).trimmed());
    }
    return bytes;
}

}  // namespace

QString ReadInputText(const QString& path) {
    QFile file(path);
    // The file is opened even for .xz, so an unreadable file fails with its own error before xz
    // runs.
    if (!file.open(QIODevice::ReadOnly)) {
        FailInput(path, 0, "cannot read: " + file.errorString());
    }
    if (path.endsWith(".xz")) {
        file.close();
        return QString::fromUtf8(Unpacked(path));
    }
    return QString::fromUtf8(file.readAll());
}

QStringList ReadInputLines(const QString& path) {
    QStringList lines = ReadInputText(path).split(u'\n');
    // A final newline leaves one empty element, which is removed: "a\nb\n" gives ["a","b"]. CRLF
    // ends then lose their '\r'.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
    }
    return lines;
}
