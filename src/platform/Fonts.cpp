#include "platform/Fonts.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QList>

#include "platform/DataPaths.h"
#include "platform/NastaliqFont.h"

namespace {

struct FaceSource {
    const QString& face;
    QString file;       // the program's own font file; empty for a system font
    QString installed;  // the installed family used when the file is absent
};

// The Nastaleeq face resolves to Noto Nastaliq Urdu, loaded with design anchors
// (see NastaliqFont.h); only when that font cannot be had does it fall back to Naskh.
const QList<FaceSource>& Sources() {
    static const QList<FaceSource> sources = {
        {FaceNaskh, QStringLiteral("Nafees Naskh.ttf"), QStringLiteral("Nafees Web Naskh")},
        {FaceIndoPak, QStringLiteral("qalamrez.ttf"), QStringLiteral("PakType Naskh Basic")},
        {FaceNastaleeq, QStringLiteral("Darvel Nastaleeq.ttf"), QStringLiteral("Nafees Web Naskh")},
        {FaceUthmani, QStringLiteral("me_quran.ttf"), QStringLiteral("Amiri Quran")},
        {FaceLatin, QString(), QStringLiteral("DejaVu Sans Condensed")},
    };
    return sources;
}

QList<int> registeredIds;

// The Nastaleeq face: its own file or Noto Nastaliq Urdu, both with design anchors.
QString AddNastaliq(const QString& path) {
    QString error;
    if (QFileInfo::exists(path) && RegisterWithDesignAnchors(path, FaceNastaleeq, &error)) {
        return FaceNastaleeq;
    }
    return RegisterNastaliqFont(&error) ? NastaliqFamily : QString();
}

// Registers `path` and returns the family it provides, or an empty string.
QString AddFontFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return {};
    }
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        return {};
    }
    registeredIds.append(id);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

}  // namespace

void RegisterFonts(const QStringList& folders) {
    for (const FaceSource& source : Sources()) {
        const QString path =
            source.file.isEmpty() ? QString() : FindInDataFolders(source.file, folders);
        QString family;
        if (&source.face == &FaceNastaleeq) {
            family = AddNastaliq(path);
        } else if (!source.file.isEmpty()) {
            family = AddFontFile(path);
        } else if (QFontDatabase::hasFamily(source.face)) {
            family = source.face;
        }
        if (family.isEmpty()) {
            family = source.installed;
        }
        if (family != source.face) {
            QFont::insertSubstitution(source.face, family);
        }
    }
}

void RemoveFonts() {
    for (int id : std::as_const(registeredIds)) {
        QFontDatabase::removeApplicationFont(id);
    }
    registeredIds.clear();
    for (const FaceSource& source : Sources()) {
        QFont::removeSubstitutions(source.face);
    }
}
