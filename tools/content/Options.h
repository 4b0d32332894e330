#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The command line of zirvan-content. Every source beyond the npm packages is optional.
struct Options {
    QString npmDir;  // folder holding the unpacked quran-json and quran-meta packages
    QString outPath;
    QString indopak;                  // Indo-Pak text, TSV or whole-edition JSON
    QString ur1, ur2, en1, en2;       // Tanzil XML translations into UT1, UT, ET, ET1
    QString tafseer;                  // Urdu commentary: JSON lines or per-surah folder
    QString smarker, umarker;         // timings: TSV or per-surah folder
    QString hadith;                   // hadith with Urdu and English text, JSON
    QString hadithUr, hadithEn;       // the Urdu and English editions of a collection
    QString subjects;                 // subject index {category, subcategory, surah, verse}, JSON
    QString subjectList;              // the curated subjects of the generated topic indexes
    QString report;                   // where to write the per-subject matching report
    QMap<QString, QString> credits;   // t_source slot -> credit text
    QMap<QString, QString> licences;  // t_source slot -> licence text
};

// Parses the arguments after the program name. Throws BuildError with the usage text
// on an unknown option or a missing value.
Options ParseOptions(const QStringList& args);

extern const char* const kUsage;
