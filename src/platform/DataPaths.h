#pragma once

#include <QString>
#include <QStringList>

// Where the reader looks for the files a reader installs beside it (audio folders, font
// files): first the current folder, the folder it was started from, then its data folder.

// The reader's data folder, $XDG_DATA_HOME/Zirvan/ZirvanV2 (normally
// ~/.local/share/Zirvan/ZirvanV2): QStandardPaths::AppDataLocation of the reader, whatever
// the name of the program asking.
QString DataFolder();

// The folders searched, in order: the current folder, then DataFolder().
QStringList DataFolders();

// The path of the file or folder `name` in the first of `folders` that holds it, or an empty
// string when none does.
QString FindInDataFolders(const QString& name, const QStringList& folders = DataFolders());
