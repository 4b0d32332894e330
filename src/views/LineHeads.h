#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <QTextBlockFormat>
#include <QTextOption>
#include <utility>
#include <vector>

class RichEdit;

// The line heads ColourLineHeads would colour in a view filled with `text` (paragraphs
// joined by '\n') in the view's plain format: for each hit of a marker, the next search
// starting two characters on, the stretch from the start of its display line through the
// marker. The lines are those of the view's own layout, taken with the view's font, width,
// margins and direction as they are when this is made, so later parts of a text get the
// heads the whole text would have had.
class LineHeads {
  public:
    LineHeads(const RichEdit* rich, const QString& text, const QStringList& markers);

    // The heads [start, end) of the hits in [from, to), laying out only the paragraphs that
    // hold them, each up to a little past its last hit.
    std::vector<std::pair<int, int>> Between(int from, int to) const;

    // The parts of heads that fall in [from, to): also those of hits past `to` whose display
    // line begins before it.
    std::vector<std::pair<int, int>> Within(int from, int to) const;

  private:
    bool HeadsOf(int from, int to, bool shortened, std::vector<std::pair<int, int>>* heads) const;

    QString text_;
    std::vector<int> hits_;  // ascending
    QFont font_;
    QTextOption option_;
    QTextBlockFormat blockFormat_;
    qreal documentMargin_ = 0;
    QMargins frameMargins_;
    qreal width_ = 0;
    bool designMetrics_ = false;
};
