#pragma once

#include <QString>
#include <QStringList>

// The text of an input file (UTF-8). A name ending in ".xz" is unpacked through
// `xz -dc`. Throws BuildError naming the file when it cannot be read.
QString ReadInputText(const QString& path);

// The lines of that text, without line ends; line i of the file is element i - 1.
QStringList ReadInputLines(const QString& path);
