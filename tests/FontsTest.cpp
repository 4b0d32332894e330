#include "platform/Fonts.h"
#include "platform/NastaliqFont.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>

// Without the program's font files every face resolves to an installed font
// ("Nafees" is the first family name of Nafees Web Naskh); the Nastaleeq face to
// Noto Nastaliq Urdu loaded with design anchors.
TEST(Fonts, FacesWithoutTheirFilesResolveToInstalledFonts) {
    QTemporaryDir empty;
    RegisterFonts({empty.path()});
    struct Case {
        QString face, family;
    } cases[] = {
        {FaceIndoPak, "PakType Naskh Basic"}, {FaceUthmani, "Amiri Quran"},
        {FaceNastaleeq, NastaliqFamily},      {FaceNaskh, "Nafees"},
        {FaceLatin, "DejaVu Sans Condensed"},
    };
    for (const Case& c : cases) {
        QFont font(c.face);
        EXPECT_EQ(QFontInfo(font).family(), c.family) << c.face.toStdString();
    }
    RemoveFonts();
    EXPECT_TRUE(QFont::substitutes(FaceIndoPak).isEmpty());
}
