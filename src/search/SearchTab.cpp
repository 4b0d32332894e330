// The Search page: showing and hiding it, and the colours of its paging labels.
#include <QApplication>

#include "platform/Colors.h"
#include "platform/LabelButton.h"
#include "platform/RichEdit.h"
#include "search/KBoard.h"
#include "shell/Main.h"

void TfMain::ConnectSearch() {
    connect(lblPrevious, &LabelButton::mouseEnter, this, &TfMain::lblPreviousMouseEnter);
    connect(lblPrevious, &LabelButton::mouseDown, this, &TfMain::lblPreviousMouseDown);
    connect(lblPrevious, &LabelButton::mouseUp, this, &TfMain::lblPreviousMouseUp);
    connect(lblPrevious, &LabelButton::mouseLeave, this, &TfMain::lblPreviousMouseLeave);
    connect(lblNext, &LabelButton::mouseEnter, this, &TfMain::lblNextMouseEnter);
    connect(lblNext, &LabelButton::mouseDown, this, &TfMain::lblNextMouseDown);
    connect(lblNext, &LabelButton::mouseUp, this, &TfMain::lblNextMouseUp);
    connect(lblNext, &LabelButton::mouseLeave, this, &TfMain::lblNextMouseLeave);
}

// A playing recitation pauses while the page is up; a fresh keyboard starts with an
// empty box and the default choices.
void TfMain::TabSheet2Show() {
    PausePlayingPlayers();
    delete KBoard;
    KBoard = new TKBoard(Panel6);
    KBoard->setFont(QFont(QStringLiteral("Nafees Naskh"), 16));
    connect(KBoard, &TKBoard::SearchRequest, this, &TfMain::StartSearch);
}

// The paging state stays; without a new search the fresh keyboard's empty text keeps
// the paging labels idle.
void TfMain::TabSheet2Hide() {
    delete KBoard;
    KBoard = nullptr;
    shownCondition_.clear();
    richSearch->Clear();
    richsTrans->Clear();
    lblInfo->setText(QString());
}

void TfMain::PagingLabelEnter(LabelButton* label) {
    label->SetBackColor(QColor(0, 0, 255));
    label->SetFontColor(QApplication::palette().color(QPalette::Base));
}

void TfMain::PagingLabelLeave(LabelButton* label) {
    label->SetBackColor(TColorToQColor(ButtonColor));
    label->SetFontColor(QApplication::palette().color(QPalette::WindowText));
}

void TfMain::lblPreviousMouseEnter() {
    PagingLabelEnter(lblPrevious);
}

void TfMain::lblPreviousMouseDown() {
    lblPrevious->SetBackColor(TColorToQColor(AccentColor));
}

void TfMain::lblPreviousMouseLeave() {
    PagingLabelLeave(lblPrevious);
}

void TfMain::lblNextMouseEnter() {
    PagingLabelEnter(lblNext);
}

void TfMain::lblNextMouseDown() {
    lblNext->SetBackColor(TColorToQColor(AccentColor));
}

void TfMain::lblNextMouseLeave() {
    PagingLabelLeave(lblNext);
}
