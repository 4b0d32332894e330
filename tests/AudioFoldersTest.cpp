/*
 * Checks where FindAudioFolder looks for the translation audio folder. Each case points the
 * current folder and XDG_DATA_HOME at fresh temporary folders, creates trans_urdu in neither, one
 * or both, and compares the answer. Both are process-wide, so they are saved before the loop and
 * put back after it.
 */
#include "recitation/AudioFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Each folder is looked for in the current folder, then in the data folder; the first found
// is used.
TEST(AudioFolders, TheCurrentFolderComesBeforeTheDataFolder) {
    struct Case {
        const char* name;
        bool inCurrent;
        bool inData;
        const char* found;  // "current", "data" or ""
    } cases[] = {
        {"in both", true, true, "current"},
        {"in the current folder", true, false, "current"},
        {"in the data folder", false, true, "data"},
        {"nowhere", false, false, ""},
    };
    const QString previousFolder = QDir::currentPath();
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir current, data;
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QDir::setCurrent(current.path());
        // Under the data folder the audio sits at Zirvan/ZirvanV2/trans_urdu, in the current
        // folder directly as trans_urdu.
        const QString inData = data.filePath(QStringLiteral("Zirvan/ZirvanV2/trans_urdu"));
        const QString inCurrent = current.filePath(QStringLiteral("trans_urdu"));
        if (c.inCurrent) {
            QDir().mkpath(inCurrent);
        }
        if (c.inData) {
            QDir().mkpath(inData);
        }
        const QString expected = QString(c.found) == "current" ? inCurrent
                                 : QString(c.found) == "data"  ? inData
                                                               : QString();
        EXPECT_EQ(FindAudioFolder(AudioSide::Translation), expected);
        // The places are listed in search order whether or not they exist.
        EXPECT_EQ(AudioFolderPlaces(AudioSide::Translation), (QStringList{inCurrent, inData}));
        // Nothing was made for the recitation side, so in every case it is not found.
        EXPECT_EQ(FindAudioFolder(AudioSide::Recitation), QString());
    }
    QDir::setCurrent(previousFolder);
    qputenv("XDG_DATA_HOME", previousData);
}

}  // namespace
