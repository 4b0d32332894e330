#pragma once

#include "Content.h"

#include <set>
#include <vector>

// A topic before it is numbered: its text and the ayahs it refers to (indexes into
// content.ayahs).
struct TopicDraft {
    QString name;
    std::set<int> ayahs;
};

// One subject of the English index with its place in the tree.
struct EnglishDraft {
    TopicDraft topic;
    int level = 0;  // 0 to 3, written as HLevel 0, 3, 6, 9
};

struct SubjectMatch {
    QString english;
    int englishAyahs = 0;
    int urduAyahs = 0;
};

struct CuratedTopics {
    std::vector<EnglishDraft> english;  // in reading order: subjects and their sub-subjects
    std::vector<TopicDraft> urdu;
    std::vector<SubjectMatch> report;  // one entry per subject of the list
};

// Matches the curated subjects (JSON, see subjects.json) whole-word in the English (ET)
// and Urdu (UT) translations. Subjects are sorted by name within their parent; a subject
// that matches nothing in English and has no matching sub-subject is left out of the
// English index, likewise in Urdu. Throws BuildError on a malformed list.
CuratedTopics MatchSubjects(const Content& content, const QString& listJson,
                            const QString& listName);

// Numbers the topics and writes t_topic, t_topicsa, t_utopic and t_utopicsa: the English
// index in the order given, the Urdu index sorted by the Urdu alphabet (topics of the
// same name merged).
void SetTopicTables(Content& content, const std::vector<EnglishDraft>& english,
                    std::vector<TopicDraft> urdu);
