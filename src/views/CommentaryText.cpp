#include "views/CommentaryText.h"

#include <QTextCharFormat>
#include <memory>
#include <vector>

#include "platform/Fonts.h"
#include "platform/RichEdit.h"
#include "views/LineHeads.h"
#include "views/RichText.h"

namespace {

// Paragraph breaks as the view counts them: one '\n' for each, "\r\n" included.
QString JoinParagraphs(const QStringList& lines) {
    QString text = lines.join(QLatin1Char('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Quotations run from a "{" (the first character never opens one) up to the next "}";
// an unclosed one runs to the end.
std::vector<bool> Quotations(const QString& text) {
    std::vector<bool> quoted(text.size(), false);
    for (int p = 0; p >= 0;) {
        const int o = text.indexOf(QLatin1Char('{'), p + 1);
        if (o < 0) {
            break;
        }
        const int c = text.indexOf(QLatin1Char('}'), o);
        std::fill(quoted.begin() + o, quoted.begin() + (c < 0 ? text.size() : c), true);
        p = c;
    }
    return quoted;
}

struct Commentary {
    QString text;
    std::vector<bool> quoted;
    LineHeads heads;
};

// Adds [from, to) of the text as runs of one face and colour each.
void AddPart(RichEdit* rich, const Commentary& c, int from, int to) {
    std::vector<bool> blue(to - from, false);
    for (const auto& [start, end] : c.heads.Within(from, to)) {
        std::fill(blue.begin() + (start - from), blue.begin() + (end - from), true);
    }
    for (int run = from; run < to;) {
        const bool quoted = c.quoted[run];
        const bool coloured = blue[run - from];
        int end = run + 1;
        while (end < to && c.quoted[end] == quoted && blue[end - from] == coloured) {
            ++end;
        }
        QTextCharFormat format;
        format.setFontFamilies({quoted ? FaceIndoPak : FaceNastaleeq});
        if (coloured) {
            format.setForeground(clBlue);
        }
        rich->AddRun(c.text.mid(run, end - run), format);
        run = end;
    }
}

}  // namespace

void FillCommentary(RichEdit* rich, const QStringList& lines, double pointSize) {
    rich->FormatRect();  // the view placed, as the heads need its width
    const QString text = JoinParagraphs(lines);
    const auto commentary = std::make_shared<const Commentary>(Commentary{
        text, Quotations(text), LineHeads(rich, text, {QStringLiteral("]"), QStringLiteral(":")})});
    rich->SetDirection(Qt::RightToLeft);
    rich->SetBasePointSize(pointSize);
    // A note is one long paragraph: the view lays it out again whole when the rest comes.
    const int cut = FirstPartEnd(text, 0);
    AddPart(rich, *commentary, 0, cut);
    if (cut < text.size()) {
        rich->AddInParts({[rich, commentary, cut] {
            AddPart(rich, *commentary, cut, commentary->text.size());
        }});
    }
}
