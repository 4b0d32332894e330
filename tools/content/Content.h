#pragma once

#include <QString>
#include <vector>

// The content in memory, one struct per table row, before it is written.

struct SurahRow {
    int SurahID = 0;
    int Ayah = 0;  // number of ayahs
    int Raku = 0;  // number of rukus
    QString Nazool;
    QString SurahNameU;
    QString SurahIntro;
    QString SurahNameE;
};

struct ParaRow {
    int ParaID = 0;
    QString ParaName;
    int SurahNo = 0;
    int AyahNo = 0;
    int Raku = 0;  // rukus that begin in this para
};

struct AyahRow {
    int AyahID = 0;
    int SurahID = 0;
    int AyahNo = 0;
    QString Ayah;
    QString Ayah1;
    QString Ayah1Simple;
    QString UT;
    QString UT1;
    QString ET;
    QString ET1;
    int SMarker = 0;
    int UMarker = 0;
    int RakuID = 0;
    int PRakuID = 0;
    int ParaID = 0;
    int ParaRaku = 0;
};

struct TafseerRow {
    int TafseerID = 0;
    int AyahID = 0;
    int SurahID = 0;
    QString RefNo;
    QString Tafseer;
    QString TFTopic;  // empty: no heading (written as null)
};

struct HadithRow {
    int HadithID = 0;
    QString Book;
    QString Topic;
    QString Chapter;
    int HadithNo = 0;
    QString Urdu;
    QString UrduBrief;
    QString English;
    QString Arabic;
    QString BookE;
    QString TopicE;
};

struct TopicRow {  // t_topic, the English index
    int TopicID = 0;
    QString Topic;
    int HLevel = 0;  // 0, 3, 6 or 9
    int PID = 0;
};

struct UTopicRow {  // t_utopic, the Urdu index
    int TopicID = 0;
    QString Topic;
};

struct TopicRef {  // t_topicsa and t_utopicsa
    int TopicID = 0;
    int SurahID = 0;
    int AyahNo = 0;
};

// What a part of the content was built from, named for the reader (t_source).
struct SourceRow {
    QString Slot;
    QString Caption;
    QString Credit;
    QString Licence;
};

struct Content {
    std::vector<SurahRow> surahs;
    std::vector<ParaRow> paras;
    std::vector<AyahRow> ayahs;
    std::vector<TafseerRow> tafseer;
    std::vector<HadithRow> hadith;
    std::vector<TopicRow> topics;
    std::vector<TopicRef> topicRefs;
    std::vector<UTopicRow> utopics;
    std::vector<TopicRef> utopicRefs;
    std::vector<SourceRow> sources;
    QString about[3];  // AboutID 1 to 3
};
