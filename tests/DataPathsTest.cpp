#include "platform/DataPaths.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Runs each test from an empty current folder with an empty data folder of its own; both are
// put back afterwards.
class DataPathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousFolder = QDir::currentPath();
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
        QDir::setCurrent(current.path());
    }
    void TearDown() override {
        QDir::setCurrent(previousFolder);
        qputenv("XDG_DATA_HOME", previousDataHome);
    }
    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QTemporaryDir current, dataHome;
    QString previousFolder;
    QByteArray previousDataHome;
};

}  // namespace

TEST_F(DataPathsTest, TheDataFolderIsTheReadersFolderUnderTheUsersDataHome) {
    EXPECT_EQ(DataFolder(), dataHome.path() + "/Zirvan/ZirvanV2");
    EXPECT_EQ(DataFolders(), QStringList({current.path(), DataFolder()}));
}

// A name is taken from the current folder when it is there, else from the data folder; files
// and folders alike.
TEST_F(DataPathsTest, TheCurrentFolderComesBeforeTheDataFolder) {
    struct Case {
        const char* name;
        bool inCurrent, inData;
        bool folder;
    } cases[] = {
        {"both.ttf", true, true, false},       {"current-only.ttf", true, false, false},
        {"data-only.ttf", false, true, false}, {"nowhere.ttf", false, false, false},
        {"recite_dorsam", false, true, true},  {"trans_urdu", true, true, true},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        for (const auto& [wanted, folder] :
             {std::pair{c.inCurrent, current.path()}, std::pair{c.inData, DataFolder()}}) {
            if (!wanted)
                continue;
            const QString path = QDir(folder).filePath(name);
            if (c.folder)
                ASSERT_TRUE(QDir().mkpath(path));
            else
                Touch(path);
        }
        const QString expected = c.inCurrent ? QDir(current.path()).filePath(name)
                                 : c.inData  ? QDir(DataFolder()).filePath(name)
                                             : QString();
        EXPECT_EQ(FindInDataFolders(name), expected) << c.name;
    }
}

// A font file installed in the data folder is the one its face uses.
TEST_F(DataPathsTest, AFontFileInTheDataFolderIsRegistered) {
    const QString installed =
        QStandardPaths::locate(QStandardPaths::FontsLocation, "truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_FALSE(installed.isEmpty()) << "fonts-dejavu-core is not installed";
    ASSERT_TRUE(QFile::copy(installed, DataFolder() + "/Nafees Naskh.ttf"));
    RegisterFonts();
    EXPECT_EQ(QFontInfo(QFont(FaceNaskh)).family(), "DejaVu Sans Mono");
    RemoveFonts();
}
