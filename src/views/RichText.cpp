#include "views/RichText.h"

#include "platform/Fonts.h"
#include "platform/RichEdit.h"

void SetRichFont(RichEdit* rich, int kind, int size) {
    const QString* faces[] = {&FaceIndoPak, &FaceUthmani, &FaceNastaleeq, &FaceLatin, &FaceNaskh};
    if (kind < 1 || kind > 5) {
        return;
    }
    if (kind == 3 || kind == 5) {
        rich->SetDirection(Qt::RightToLeft);
    } else if (kind == 4) {
        rich->SetDirection(Qt::LeftToRight);
    }
    rich->SetAllFormat(*faces[kind - 1], RichPointSize(size));
}

double RichPointSize(int size) {
    return size * size / 20.0;
}

void SetRichZoom(RichEdit* rich, int percent) {
    if (percent == 100) {
        rich->SetZoom(0, 0);
    } else {
        rich->SetZoom(percent, 100);
    }
}

void ColourLineHeads(RichEdit* rich, const QString& marker) {
    int p = 0;
    while (p >= 0) {
        const int h = ViewFind(rich, marker, p);
        if (h < 0) {
            break;
        }
        const int s = rich->LineIndex(rich->LineFromChar(h));
        rich->SetSelection(s, h - s + 1);
        rich->SetSelColor(clBlue);
        p = h + 2;
    }
    rich->SetSelection(rich->LineIndex(0), 0);
}

int ViewFind(const RichEdit* rich, const QString& what, int start) {
    return rich->Find(what, start, rich->TextLength());
}

void NarrowOnFirstBuild(RichEdit* rich) {
    if (!rich->HideSelection) {
        return;
    }
    rich->HideSelection = false;
    QRect rect = rich->FormatRect();
    rect.adjust(5, 5, -5, 0);
    rich->SetFormatRect(rect);
}
