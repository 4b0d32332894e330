#include <QHeaderView>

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

void Place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Scaled(left, ScaleX), Scaled(top, ScaleY), Scaled(width, ScaleX),
                        Scaled(height, ScaleY));
}

void SetColumnWidths(QTreeWidget* list, std::initializer_list<int> widths) {
    int column = 0;
    for (int width : widths) {
        list->header()->resizeSection(column++, Scaled(width, ScaleX));
    }
}

}  // namespace

void TfMain::ScaleControls() {
    const int right = Scaled(240, ScaleX);
    Panel1->resize(right, Panel1->height());
    Splitter1->setSizes({qMax(1, width() - right), right});
    Panel7->setFixedWidth(Scaled(39, ScaleX));
    Panel9->setFixedHeight(Scaled(325, ScaleY));
    Panel10->setFixedWidth(Scaled(39, ScaleX));
    Panel11->setFixedHeight(Scaled(92, ScaleY));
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
    Panel13->setFixedHeight(Scaled(36, ScaleY));
    Splitter6->setSizes({400, 400});
    for (QWidget* label : {lblPrevious, lblInfo, lblNext}) {
        SetPointSize(label, 8);
    }

    // The topics side keeps within its width limits; the text view takes the rest.
    const int topics =
        qBound(Panel15->minimumWidth(), Scaled(212, ScaleX), Panel15->maximumWidth());
    Splitter5->setSizes({qMax(1, width() - topics), topics});
    lstTopics->setFixedHeight(Scaled(74, ScaleY));
    SetPointSize(lstTopics, 6.5);
    QFont treeFont = tvTopics->font();
    treeFont.setPixelSize(qMax(1, Scaled(26, ScaleFont)));
    tvTopics->setFont(treeFont);

    Splitter7->setSizes({qMax(1, width() - Scaled(300, ScaleX)), Scaled(300, ScaleX)});
    Panel18->setFixedHeight(Scaled(28, ScaleY));
    lblUrdu->setGeometry(0, Scaled(5, ScaleY), Scaled(121, ScaleX), Scaled(18, ScaleY));
    SetPointSize(lblUrdu, 7);
    lblEnglish->setGeometry(Scaled(125, ScaleX), Scaled(5, ScaleY), Scaled(110, ScaleX),
                            Scaled(18, ScaleY));
    SetPointSize(lblEnglish, 7);
    SetPointSize(txtInfo, 8);

    const int halfWidth = Scaled(120, ScaleX);
    Place(cbTrans, 0, 0, 120, 20);
    Place(cbArabic, 122, 0, 118, 20);
    mpVolume->setGeometry(0, Scaled(20, ScaleY), Scaled(240, ScaleX), Scaled(20, ScaleY));
    trkTrans->setGeometry(0, Scaled(37, ScaleY), halfWidth, Scaled(20, ScaleY));
    trkAyah->setGeometry(halfWidth, Scaled(37, ScaleY), halfWidth, Scaled(20, ScaleY));
    struct Cell {
        QWidget* control;
        double fontSize;
        int left, top, width, height;
    };
    const Cell cells[] = {
        {chkPagedView, 7, 0, 55, 70, 17},     {chkRecitation, 7, 70, 55, 60, 17},
        {chkTranslation, 7, 130, 55, 60, 17}, {lblPPage, 10, 196, 55, 21, 17},
        {lblNPage, 10, 222, 55, 21, 17},      {lblStart, 7, 0, 76, 70, 17},
        {lblPause, 7, 75, 76, 100, 17},       {lblExit, 7, 180, 76, 70, 17},
    };
    for (const Cell& c : cells) {
        SetPointSize(c.control, c.fontSize);
        Place(c.control, c.left, c.top, c.width, c.height);
    }
}
