// Lays out the Urdu translation of surah 2 (one paragraph, as the translation view shows it)
// in the corrected Nastaliq face, in the installed Nastaliq font and in the Naskh face, then
// paints the view at successive scroll positions as scrolling does. Prints the times and
// their ratios to Naskh.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <cstdio>

#include "BenchContent.h"

#include "platform/NastaliqFont.h"

namespace {

QString UrduDigits(int number) {
    QString digits = QString::number(number);
    for (QChar& c : digits)
        c = QChar(0x06F0 + c.digitValue());
    return digits;
}

// The translation text of a surah: each ayah as a space, its text and its number marker.
QString SurahText(const QString& file, int surah) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray verses =
        QJsonDocument::fromJson(in.readAll()).array()[surah - 1].toObject()["verses"].toArray();
    QString text;
    for (const QJsonValue& verse : verses) {
        const QJsonObject ayah = verse.toObject();
        text += " " + ayah["translation"].toString() + QChar(0xFD3F) +
                UrduDigits(ayah["id"].toInt()) + QChar(0xFD3E);
    }
    return text;
}

struct Times {
    double layoutMs, paintMs;
};

Times Measure(const QString& family, const QString& text) {
    QTextEdit view;
    QFont font(family);
    font.setPointSizeF(14.45);
    view.setFont(font);
    view.resize(1200, 300);
    view.show();
    QElapsedTimer timer;
    timer.start();
    view.setPlainText(text);
    QTextCursor all(view.document());
    all.select(QTextCursor::Document);
    QTextBlockFormat direction;
    direction.setLayoutDirection(Qt::RightToLeft);
    all.mergeBlockFormat(direction);
    view.document()->documentLayout()->documentSize();
    const double layoutMs = timer.nsecsElapsed() / 1e6;

    QImage target(view.viewport()->size(), QImage::Format_RGB32);
    QScrollBar* bar = view.verticalScrollBar();
    const int steps = 100;
    timer.restart();
    for (int i = 0; i < steps; ++i) {
        bar->setValue(bar->maximum() * i / steps);
        view.viewport()->render(&target);
    }
    return {layoutMs, timer.nsecsElapsed() / 1e6 / steps};
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const QString text = SurahText(ZIRVAN_NPM_CACHE "/quran-json/dist/quran_ur.json", 2);
    if (text.isEmpty()) {
        std::printf("The Urdu translation of quran-json is not in " ZIRVAN_NPM_CACHE "\n");
        return 1;
    }
    QString error;
    if (!RegisterNastaliqFont(&error)) {
        std::printf("%s\n", qPrintable(error));
        return 1;
    }
    const Times naskh = Measure("Nafees Web Naskh", text);
    std::printf("%-20s %10s %10s %14s %10s\n", "face", "layout ms", "ratio", "paint ms/view",
                "ratio");
    for (const QString& family :
         {QString("Nafees Web Naskh"), NastaliqFamily, QString("Noto Nastaliq Urdu")}) {
        const Times t = Measure(family, text);
        std::printf("%-20s %10.1f %10.2f %14.2f %10.2f\n", qPrintable(family), t.layoutMs,
                    t.layoutMs / naskh.layoutMs, t.paintMs, t.paintMs / naskh.paintMs);
    }
    return 0;
}
