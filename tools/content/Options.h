#pragma once

#include <QString>
#include <QStringList>

// The command line of zirvan-content.
struct Options {
    QString npmDir;  // folder holding the unpacked quran-json and quran-meta packages
    QString outPath;
};

// Parses the arguments after the program name. Throws BuildError with the usage text
// on an unknown option or a missing value.
Options ParseOptions(const QStringList& args);

extern const char* const kUsage;
