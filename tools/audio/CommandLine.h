#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "SetFiles.h"

// What "zirvan-audio get" was asked for.
struct GetOptions {
    QString set;
    SurahRange surahs;
    QString to;       // the folder that holds recite_dorsam and trans_urdu
    QUrl mirror;      // empty: the set's own hosts
    QString content;  // the reader program or a content database
    int timeoutSeconds = 20;
};

// What the command line asks for: "list", "get" with its options, or an error to show.
struct Command {
    QString name;
    GetOptions get;
    QString error;
};

// `arguments` as QCoreApplication::arguments() gives them; `defaults` fills what is not given.
Command ParseCommand(const QStringList& arguments, const GetOptions& defaults);

// "7" or "1-2" (1 to 114, first not after last).
bool ParseSurahRange(const QString& text, SurahRange& range);

extern const char* const Usage;
