#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "platform/TabStrip.h"
#include "shell/Scale.h"
#include "shell/Splash.h"

namespace {

struct ScreenSize {
    int width, height;
};

struct FactorsFor {
    explicit FactorsFor(const ScreenSize& screen) {
        const ScaleFactors f = ComputeScale(screen.width, screen.height);
        ScaleX = f.x;
        ScaleY = f.y;
        ScaleFont = f.font;
    }
    ~FactorsFor() { ScaleX = ScaleY = ScaleFont = 1.0f; }
};

QString Name(const QWidget* widget) {
    const QString text = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return text + QStringLiteral(" \"") + label->text() + u'"';
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return text + QStringLiteral(" \"") + button->text() + u'"';
    }
    return text;
}

// The parts of a list, tree or text view scroll within it and are left to it.
bool InsideAView(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr ||
            qobject_cast<const QComboBox*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// The widest line of a label's text.
int TextWidth(const QLabel* label) {
    int widest = 0;
    for (const QString& line : label->text().split(u'\n')) {
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

// What does not fit on a shown page: a control out of its parent (and so cut off), a
// caption wider or taller than its control.
QStringList Misfits(QWidget* page) {
    QStringList misfits;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || InsideAView(w) || w->isWindow()) {
            continue;
        }
        if (!w->parentWidget()->rect().contains(w->geometry())) {
            misfits << Name(w) + QStringLiteral(" out of its parent");
        }
        if (const auto* label = qobject_cast<const QLabel*>(w);
            label != nullptr && !label->text().isEmpty() && !label->wordWrap()) {
            const QRect room = label->contentsRect();
            const int lines = int(label->text().count(u'\n')) + 1;
            if (TextWidth(label) > room.width() ||
                lines * label->fontMetrics().height() > room.height()) {
                misfits << Name(w) + QStringLiteral(" caption cut");
            }
        }
        if (const auto* box = qobject_cast<const QComboBox*>(w);
            box != nullptr && box->sizeHint().width() > box->width()) {
            misfits << Name(w) + QStringLiteral(" caption elided");
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(w);
            button != nullptr && (button->sizeHint().width() > button->width() ||
                                  button->fontMetrics().height() > button->height())) {
            misfits << Name(w) + QStringLiteral(" caption cut");
        }
    }
    return misfits;
}

// Top-level entries of a tree (the surahs of the commentary tree) wider than the tree.
QStringList CutEntries(QTreeWidget* tree) {
    QStringList cut;
    const int room = tree->viewport()->width();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QString text = tree->topLevelItem(i)->text(0);
        if (tree->fontMetrics().horizontalAdvance(text) + tree->indentation() > room) {
            cut << text;
        }
    }
    return cut;
}

// Where a look at the window at one size is saved.
QString Artifact(const ScreenSize& size, const QString& what) {
    const QString folder = QStringLiteral(ZIRVAN_BINARY_DIR "/artifacts");
    QDir().mkpath(folder);
    return QStringLiteral("%1/layout-%2x%3-%4.png")
        .arg(folder)
        .arg(size.width)
        .arg(size.height)
        .arg(what);
}

class LayoutTest : public MainWindowFixture {};

}  // namespace

// At the common screen sizes every control of the four pages lies inside its parent and
// inside the window, and no caption is cut; the splash's lines stand apart, inside it.
TEST_F(LayoutTest, PagesAndSplashFitCommonScreens) {
    const ScreenSize sizes[] = {{1280, 720}, {1366, 768}, {1920, 1080}};
    for (const ScreenSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        FactorsFor factors(size);
        TfMain& main = Open();
        main.show();
        QApplication::processEvents();  // the show message places it over the test screen
        main.setGeometry(0, 0, size.width, size.height);
        QApplication::processEvents();
        for (int page = 0; page < 4; ++page) {
            main.PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            QWidget* sheet = main.Pages->widget(page);
            EXPECT_EQ(sheet->mapTo(&main, sheet->rect().bottomRight()).y(), size.height - 1);
            EXPECT_EQ(Misfits(sheet).join(u'\n').toStdString(), "") << "page " << page;
            main.grab().save(Artifact(size, QStringLiteral("page%1").arg(page)));
        }
        main.PageControl1->setCurrentIndex(2);
        QApplication::processEvents();
        EXPECT_EQ(CutEntries(main.tvTopics).join(u'\n').toStdString(), "");
        EXPECT_EQ(main.lstTopics->verticalScrollBar()->maximum(), 0);  // every source shows
        window.reset();

        TfSplash splash;
        const QRect line1(splash.Label1->pos(), splash.Label1->sizeHint());
        const QRect lines2(splash.Label2->pos(), splash.Label2->sizeHint());
        EXPECT_LE(line1.bottom(), lines2.top());
        EXPECT_TRUE(splash.rect().contains(line1));
        EXPECT_TRUE(splash.rect().contains(lines2));
        EXPECT_EQ(Misfits(&splash).join(u'\n').toStdString(), "");
        splash.grab().save(Artifact(size, QStringLiteral("splash")));
    }
}
