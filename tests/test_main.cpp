#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/ReaderApplication.h"

// Widget tests build real widgets on the offscreen platform, under the reader's own
// application object.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ReaderApplication app(argc, argv);
    // The reader's data folder, where audio may be installed, is an empty one of the tests.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
