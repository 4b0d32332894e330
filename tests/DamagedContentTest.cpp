#include <QApplication>
#include <QMouseEvent>

#include "DamagedContentFixture.h"

namespace {

// A double-click on an entry, as the mouse gives it, through the application object.
void DoubleClick(QAbstractItemView* view, const QModelIndex& entry) {
    QWidget* port = view->viewport();
    const QPoint at = view->visualRect(entry).center();
    const QEvent::Type clicks[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                   QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    for (QEvent::Type type : clicks) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, at, port->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(port, &event);
    }
}

void DoubleClickRow(QListWidget* list, int row) {
    DoubleClick(list, list->model()->index(row, 0));
}

void DoubleClickSurah(QTreeWidget* list, int surah) {
    DoubleClick(list, list->model()->index(surah - 1, 0));
}

}  // namespace

// The reader started over a copy damaged at the notes of the given ayahs, on screen, its
// start-up messages set aside.
class DamagedContentTest : public DamagedContentFixture {
  protected:
    TfMain& OnScreen(std::initializer_list<int> ayahIds) {
        Damage(ayahIds);
        TfMain& main = OpenDamaged();
        main.show();
        QApplication::processEvents();
        messages.clear();
        return main;
    }
};

// The note of 1:2 cannot be read: the double-click on ayah 2 costs one error report, and
// the reader goes on.
TEST_F(DamagedContentTest, AnErrorInAHandlerIsReportedAndTheReaderGoesOn) {
    TfMain& main = OnScreen({2});
    DoubleClickRow(main.lstAyah, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("malformed"))) << messages[0].toStdString();
    EXPECT_TRUE(main.isEnabled());
    DoubleClickRow(main.lstAyah, 2);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(main.iAyah, 3);
}

// The note of 2:1 cannot be read: the change to surah 2 is reported and the lists, the
// views and the stored position stay on surah 1; a start at the stored 2:1 begins at 1:1.
TEST_F(DamagedContentTest, AFailedSurahChangeKeepsThePositionOfTheViews) {
    TfMain& main = OnScreen({8});
    DoubleClickSurah(main.lvSurah, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The text could not be shown: ")));
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.iSurah, 1);
    EXPECT_EQ(main.iAyah, 1);
    EXPECT_EQ(main.iArabicSurah, 1);
    EXPECT_EQ(main.lstAyah->count(), 7);
    EXPECT_TRUE(main.txtInfo->text().contains(QStringLiteral("Chapter 1 ")));
    window.reset();
    EXPECT_EQ(StoredSettings().value("iSurah").toInt(), 1);

    StoreSettings({{"iSurah", 2}, {"iAyah", 1}});
    messages.clear();
    TfMain& again = OpenDamaged();
    EXPECT_EQ(again.iSurah, 1);
    EXPECT_EQ(again.iAyah, 1);
    EXPECT_EQ(again.lstAyah->count(), 7);
    const auto reported = std::count_if(messages.begin(), messages.end(), [](const QString& m) {
        return m.startsWith(QStringLiteral("The reading position 2:1 could not be shown (")) &&
               m.endsWith(QStringLiteral("). The reader starts at 1:1."));
    });
    EXPECT_EQ(reported, 1);
}
