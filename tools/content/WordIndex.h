#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <set>
#include <vector>

// Whole-word matching of terms in a set of texts (one per ayah). Words are runs of
// letters and digits; a term is one or more words. A term with a capital letter
// matches only in that spelling, any other term regardless of case.
class WordIndex {
  public:
    // `normalize` = true folds Arabic-script texts and terms the way the search text is
    // folded (no marks, one form of each letter), so spelling variants meet.
    WordIndex(const QStringList& texts, bool normalize);

    // Indexes of the texts in which `term` occurs as whole words.
    std::set<int> Find(const QString& term) const;

  private:
    QStringList Words(const QString& text) const;

    bool normalize_;
    std::vector<QStringList> words_;                       // per text, as written
    QHash<QString, std::vector<std::pair<int, int>>> at_;  // lower-case word -> (text, word)
};
