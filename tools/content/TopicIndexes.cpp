/*
 * Builds the English and Urdu topic tables from a curated subject list and from Urdu drafts.
 * MatchSubjects parses the nested list, sorts every level by English name ignoring case, and
 * indexes the ET and UT text of all ayahs with WordIndex. Matcher then searches each subject's
 * terms, keeping an English subject only when it or a descendant matched, and an Urdu topic only
 * when its own Urdu terms matched. SetTopicTables replaces all four tables: English topics are
 * numbered in draft order with parents taken from a level stack, and Urdu drafts are merged by
 * name, sorted with UrduLess and numbered.
 */
#include "TopicIndexes.h"

#include "BuildError.h"
#include "UrduOrder.h"
#include "WordIndex.h"

#include <QMap>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A subject of the list: [english, urdu, "english|terms", "urdu|terms", [sub-subjects]].
struct Subject {
    QString english, urdu;
    QStringList englishTerms, urduTerms;
    std::vector<Subject> children;
};

// Callers check the array's size first, so `i` is in range; the message counts elements from 1.
QString Field(const json& node, size_t i, const QString& where) {
    if (!node[i].is_string()) {
        throw BuildError(where + QString(": element %1 is not text").arg(i + 1));
    }
    return QString::fromStdString(node[i].get<std::string>()).trimmed();
}

Subject ParseSubject(const json& node, const QString& where, int depth) {
    if (!node.is_array() || node.size() < 4 || node.size() > 5) {
        throw BuildError(where +
                         ": expected [english, urdu, english terms, urdu terms, "
                         "[sub-subjects]]");
    }
    // Only the whole field is trimmed, and empty pieces are dropped, so "a||b|" gives a and b
    // while "a | b" keeps the blanks.
    Subject s{Field(node, 0, where),
              Field(node, 1, where),
              Field(node, 2, where).split(u'|', Qt::SkipEmptyParts),
              Field(node, 3, where).split(u'|', Qt::SkipEmptyParts),
              {}};
    if (s.english.isEmpty() || s.urdu.isEmpty()) {
        throw BuildError(where + ": a subject needs an English and an Urdu name");
    }
    if (node.size() == 5) {
        // Top-level subjects have depth 0, so a subject at depth 3 may have no children: four
        // levels at most.
        if (!node[4].is_array() || depth == 3) {
            throw BuildError(where + ": sub-subjects must be a list, at most four levels deep");
        }
        for (const json& child : node[4]) {
            // The error location grows with each ancestor's English name.
            s.children.push_back(ParseSubject(child, where + " / " + s.english, depth + 1));
        }
    }
    // std::sort is not stable, so subjects whose names differ only in case come out in unspecified
    // order.
    std::sort(s.children.begin(), s.children.end(), [](const Subject& a, const Subject& b) {
        return a.english.compare(b.english, Qt::CaseInsensitive) < 0;
    });
    return s;
}

std::set<int> FindAll(const WordIndex& index, const QStringList& terms) {
    std::set<int> found;
    for (const QString& term : terms) {
        const std::set<int> hits = index.Find(term);
        found.insert(hits.begin(), hits.end());
    }
    return found;
}

class Matcher {
  public:
    Matcher(const WordIndex& english, const WordIndex& urdu, CuratedTopics& out)
        : english_(english), urdu_(urdu), out_(out) {}

    // Adds the subject and its sub-subjects; false when none of them matched in English.
    bool Add(const Subject& s, int level) {
        // The draft's position is remembered so it can still be erased after its children were
        // pushed behind it.
        const size_t at = out_.english.size();
        EnglishDraft draft{{s.english, FindAll(english_, s.englishTerms)}, level};
        const std::set<int> urdu = FindAll(urdu_, s.urduTerms);
        // A report row is added for every subject visited, including ones erased below.
        out_.report.push_back({s.english, int(draft.topic.ayahs.size()), int(urdu.size())});
        if (!urdu.empty()) {
            // The Urdu topic depends only on its own terms, not on English hits or children, and
            // carries no level.
            out_.urdu.push_back({s.urdu, urdu});
        }
        const bool own = !draft.topic.ayahs.empty();
        out_.english.push_back(std::move(draft));
        bool any = false;
        for (const Subject& child : s.children) {
            // Add is called before `|| any`, so every child is visited even after one has matched.
            any = Add(child, level + 1) || any;
        }
        if (!own && !any) {
            // When no child matched, every child draft has already been erased, so this draft is
            // the last entry. Example: a parent without hits whose children have none is removed
            // entirely.
            out_.english.erase(out_.english.begin() + at);
        }
        return own || any;
    }

  private:
    const WordIndex& english_;
    const WordIndex& urdu_;
    CuratedTopics& out_;
};

void AddRefs(std::vector<TopicRef>& refs, int topicID, const std::set<int>& ayahs,
             const Content& content) {
    for (const int i : ayahs) {
        // `i` indexes content.ayahs, since the indexed texts were listed in that order; the
        // reference stores surah and ayah number instead.
        refs.push_back({topicID, content.ayahs[i].SurahID, content.ayahs[i].AyahNo});
    }
}

}  // namespace

CuratedTopics MatchSubjects(const Content& content, const QString& listJson,
                            const QString& listName) {
    json list;
    try {
        list = json::parse(listJson.toStdString());
    } catch (const json::parse_error& e) {
        throw BuildError(listName + ": not valid JSON: " + e.what());
    }
    if (!list.is_array()) {
        throw BuildError(listName + ": expected a list of subjects");
    }
    std::vector<Subject> subjects;
    for (size_t i = 0; i < list.size(); ++i) {
        subjects.push_back(
            ParseSubject(list[i], QString("%1: subject %2").arg(listName).arg(i + 1), 0));
    }
    std::sort(subjects.begin(), subjects.end(), [](const Subject& a, const Subject& b) {
        return a.english.compare(b.english, Qt::CaseInsensitive) < 0;
    });
    // The lists follow content.ayahs, so WordIndex hits are ayah indexes as AddRefs expects.
    QStringList et, ut;
    for (const AyahRow& a : content.ayahs) {
        et << a.ET;
        ut << a.UT;
    }
    const WordIndex english(et, false), urdu(ut, true);
    CuratedTopics out;
    Matcher matcher(english, urdu, out);
    for (const Subject& s : subjects) {
        matcher.Add(s, 0);
    }
    return out;
}

void SetTopicTables(Content& content, const std::vector<EnglishDraft>& english,
                    std::vector<TopicDraft> urdu) {
    content.topics.clear();
    content.topicRefs.clear();
    // Relies on drafts in depth-first order: a child is kept only with its parent, and each level
    // exceeds the previous one by at most 1.
    std::vector<int> parents;  // TopicID of the last topic of each level
    for (const EnglishDraft& d : english) {
        const int id = int(content.topics.size()) + 1;
        // Cutting the stack to `level` entries leaves the ancestors of this topic. Example: levels
        // 0, 1, 2, 1 give the second level-1 topic parent 1.
        parents.resize(d.level);
        content.topics.push_back(
            {id, d.topic.name, d.level * 3, parents.empty() ? 0 : parents.back()});
        parents.push_back(id);
        AddRefs(content.topicRefs, id, d.topic.ayahs, content);
    }

    QMap<QString, std::set<int>> merged;
    for (TopicDraft& d : urdu) {
        // Drafts with the same name become one topic whose ayahs are the union of theirs.
        merged[d.name].insert(d.ayahs.begin(), d.ayahs.end());
    }
    QStringList names = merged.keys();
    // QMap keys come sorted by QString; they are sorted again with UrduLess before numbering.
    std::sort(names.begin(), names.end(), UrduLess);
    content.utopics.clear();
    content.utopicRefs.clear();
    for (const QString& name : names) {
        const int id = int(content.utopics.size()) + 1;
        content.utopics.push_back({id, name});
        AddRefs(content.utopicRefs, id, merged[name], content);
    }
}
