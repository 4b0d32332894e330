#include <QHeaderView>
#include <vector>

#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "shell/Scale.h"

// B.9: design sizes times the screen factors, truncated toward zero.
namespace {

void SetPointSize(QWidget* widget, double design) {
    QFont font = widget->font();
    font.setPointSize(qMax(1, Scaled(design, ScaleFont)));
    widget->setFont(font);
}

// A control of the reading page's bottom panel: its font size (0: it holds no text) and
// its design left edge and width.
struct Cell {
    QWidget* control;
    double fontSize;
    int left, width;
};

// A row of the bottom panel: its design top and height and its controls, left to right.
struct Row {
    int top, height;
    std::vector<Cell> cells;
};

// Places the rows at their design places while the text of their controls fits; a
// control whose text needs more room is made wider (moving the ones after it along the row)
// or taller (moving the rows below it down). Returns the width and height the rows take.
QSize PlaceRows(const std::vector<Row>& rows) {
    int shift = 0;
    QSize taken(0, 0);
    for (const Row& row : rows) {
        const int top = Scaled(row.top, ScaleY) + shift;
        int height = Scaled(row.height, ScaleY);
        for (const Cell& c : row.cells) {
            if (c.fontSize > 0) {
                SetPointSize(c.control, c.fontSize);
                height = qMax(height, c.control->sizeHint().height());
            }
        }
        shift += height - Scaled(row.height, ScaleY);
        int right = 0;
        int designRight = 0;
        for (const Cell& c : row.cells) {
            const int left =
                qMax(Scaled(c.left, ScaleX), right + Scaled(c.left - designRight, ScaleX));
            int width = Scaled(c.width, ScaleX);
            if (c.fontSize > 0) {
                width = qMax(width, c.control->sizeHint().width());
            }
            c.control->setGeometry(left, top, width, height);
            right = left + width;
            designRight = c.left + c.width;
        }
        taken = taken.expandedTo(QSize(right, top + height));
    }
    return taken;
}

void SetColumnWidths(QTreeWidget* list, std::initializer_list<int> widths) {
    int column = 0;
    for (int width : widths) {
        list->header()->resizeSection(column++, Scaled(width, ScaleX));
    }
}

}  // namespace

void TfMain::ScaleControls() {
    Panel7->setFixedWidth(Scaled(39, ScaleX));
    Panel9->setFixedHeight(Scaled(325, ScaleY));
    Panel10->setFixedWidth(Scaled(39, ScaleX));
    Splitter2->setSizes({Scaled(230, ScaleY), Scaled(200, ScaleY), Scaled(140, ScaleY)});

    SetColumnWidths(lvSurah, {23, 62, 38, 32, 27});
    SetPointSize(lvSurah, 10);
    SetColumnWidths(lvPara, {23, 131, 28, 0, 0});
    lvPara->header()->resizeSection(3, 0);
    lvPara->header()->resizeSection(4, 0);
    SetPointSize(lvPara, 10);
    SetPointSize(Label3, 8);
    SetPointSize(Label4, 8);
    for (QWidget* list : {static_cast<QWidget*>(lstAyah), static_cast<QWidget*>(lstSRaku),
                          static_cast<QWidget*>(lstPRaku), static_cast<QWidget*>(lstIndex)}) {
        SetPointSize(list, 10);
    }
    SetPointSize(richAyah, 19);
    SetPointSize(richTrans, 14);
    SetPointSize(richTafseer, 12);
    SetPointSize(cbArabic, 7);
    SetPointSize(cbTrans, 7);

    Panel6->resize(Panel6->width(), Scaled(98, ScaleY));
    Splitter4->setSizes({Scaled(98, ScaleY), Scaled(400, ScaleY)});
    // The keyboard's rows are scaled by ScaleY, so the limits of its panel are too:
    // unscaled, 108 pixels would cut off its third row on a large screen.
    Panel6->setMinimumHeight(Scaled(36, ScaleY));
    Panel6->setMaximumHeight(Scaled(108, ScaleY));
    Splitter6->setSizes({400, 400});
    for (QWidget* label : {lblPrevious, lblInfo, lblNext}) {
        SetPointSize(label, 8);
    }
    for (QWidget* label : {lblPrevious, lblNext}) {
        label->setFixedWidth(qMax(102, label->sizeHint().width()));
    }
    Panel13->setFixedHeight(qMax(Scaled(36, ScaleY), lblPrevious->sizeHint().height()));

    // The topics side keeps within its width limits, scaled as its width is; the text view
    // takes the rest.
    Panel15->setMinimumWidth(Scaled(100, ScaleX));
    Panel15->setMaximumWidth(Scaled(275, ScaleX));
    const int topics =
        qBound(Panel15->minimumWidth(), Scaled(212, ScaleX), Panel15->maximumWidth());
    Splitter5->setSizes({qMax(1, width() - topics), topics});
    SetPointSize(lstTopics, 6.5);
    // Every source shows, however tall the face's lines are.
    lstTopics->setFixedHeight(
        qMax(Scaled(74, ScaleY),
             lstTopics->sizeHintForRow(0) * lstTopics->count() + 2 * lstTopics->frameWidth()));
    QFont treeFont = tvTopics->font();
    treeFont.setPixelSize(qMax(1, Scaled(26, ScaleFont)));
    tvTopics->setFont(treeFont);

    Splitter7->setSizes({qMax(1, width() - Scaled(300, ScaleX)), Scaled(300, ScaleX)});
    const QSize languages = PlaceRows({{5, 18, {{lblUrdu, 7, 0, 121}, {lblEnglish, 7, 125, 110}}}});
    Panel18->setFixedHeight(qMax(Scaled(28, ScaleY), languages.height() + Scaled(5, ScaleY)));
    SetPointSize(txtInfo, 8);

    PlaceReadingControls();
}

// The bottom panel of the reading page: the right-hand panel is made as wide as its rows
// need, and the bottom panel as high; the sliders share the panel's width.
void TfMain::PlaceReadingControls() {
    const std::vector<Row> rows = {
        {0, 20, {{cbTrans, 7, 0, 120}, {cbArabic, 7, 122, 118}}},
        {20, 20, {{mpVolume, 0, 0, 240}}},
        {37, 20, {{trkTrans, 0, 0, 120}, {trkAyah, 0, 120, 120}}},
        {55,
         17,
         {{chkPagedView, 7, 0, 70},
          {chkRecitation, 7, 70, 60},
          {chkTranslation, 7, 130, 60},
          {lblPPage, 10, 196, 21},
          {lblNPage, 10, 222, 21}}},
        {76, 17, {{lblStart, 7, 0, 70}, {lblPause, 7, 75, 100}, {lblExit, 7, 180, 70}}},
    };
    const QSize taken = PlaceRows(rows);
    const int right = qMax(Scaled(240, ScaleX), taken.width());
    Panel1->resize(right, Panel1->height());
    Splitter1->setSizes({qMax(1, width() - right), right});
    Panel11->setFixedHeight(qMax(Scaled(92, ScaleY), taken.height()));
    const int half = right / 2;
    mpVolume->setGeometry(mpVolume->x(), mpVolume->y(), right, mpVolume->height());
    trkTrans->setGeometry(0, trkTrans->y(), half, trkTrans->height());
    trkAyah->setGeometry(half, trkAyah->y(), right - half, trkAyah->height());
}
