/*
 * Builds, for each text, its list of words and a hash from each lower-cased word to every (text,
 * word) position where it occurs. Find looks up only the term's first word in that hash and then
 * checks the term's remaining words in place in that text. Words() splits both the texts and the
 * terms, so folding and word boundaries are always the same on both sides.
 */
#include "WordIndex.h"

#include "AyahText.h"

WordIndex::WordIndex(const QStringList& texts, bool normalize) : normalize_(normalize) {
    for (qsizetype t = 0; t < texts.size(); ++t) {
        words_.push_back(Words(texts[t]));
        const QStringList& words = words_.back();
        for (qsizetype w = 0; w < words.size(); ++w) {
            // Keys are lower-cased so one lookup serves both exact and case-blind terms; the case
            // rule is applied later in Find.
            at_[words[w].toLower()].emplace_back(int(t), int(w));
        }
    }
}

QStringList WordIndex::Words(const QString& text) const {
    const QString folded = normalize_ ? SimpleAyah(text) : text;
    QStringList words;
    QString word;
    for (QChar c : folded) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty()) {
        words << word;
    }
    return words;
}

std::set<int> WordIndex::Find(const QString& term) const {
    const QStringList want = Words(term);
    std::set<int> found;
    if (want.isEmpty()) {
        return found;
    }
    // A term is exact when lower-casing changes it: "Moses" then matches only "Moses", while
    // "moses" also matches "MOSES".
    const bool exact = term != term.toLower();
    const auto same = [&](const QString& a, const QString& b) {
        return exact ? a == b : a.compare(b, Qt::CaseInsensitive) == 0;
    };
    for (const auto& [t, w] : at_.value(want[0].toLower())) {
        const QStringList& words = words_[t];
        // The term's words must fit before the text ends; e.g. a two-word term starting at the
        // last word cannot match.
        bool match = w + want.size() <= words.size();
        for (qsizetype k = 0; match && k < want.size(); ++k) {
            match = same(words[w + k], want[k]);
        }
        if (match) {
            found.insert(t);
        }
    }
    return found;
}
