#pragma once

#include "MainWindowFixture.h"
#include "content/ContentQuery.h"
#include "platform/RichEdit.h"

// A main window over the built content, moved about as the go-to operations move it
// (without the audio), with the stored texts at hand for the expected views.
class ReadingPageFixture : public MainWindowFixture {
  protected:
    static void MoveTo(TfMain& main, int surah, int ayah) {
        main.iSurah = surah;
        main.iAyah = ayah;
        main.LoadAyahRakuLists();
        main.SyncPosition();
        main.ShowArabicText();
        main.ShowTranslation();
        main.HighlightArabicAyah();
    }

    // A column of t_ayah as stored.
    QString Stored(const char* column, int surah, int ayah) {
        ContentQuery query(database);
        query.SetSQL(QStringLiteral("SELECT %1 FROM t_ayah WHERE SurahID=%2 AND AyahNo=%3")
                         .arg(QString::fromLatin1(column))
                         .arg(surah)
                         .arg(ayah));
        query.Open();
        return query.Fields(1).AsString();
    }

    // The text under the moving highlight of a view.
    static QString Highlighted(const RichEdit* rich) { return rich->HighlightedText(); }
};
