#pragma once

#include <QString>
#include <vector>

struct EditionVerse {
    int surah = 0, ayah = 0;
    QString text;
    int entry = 0;  // its place in the file's array, from 1, for messages
};

// The verses of a whole-edition JSON file {"quran": [{"chapter", "verse", "text"}, …]}
// (a one-chapter file {"chapter": […]} reads the same), in file order. FailInput on a
// malformed entry or an empty edition.
std::vector<EditionVerse> ReadQuranEdition(const QString& path);
