-- The content database of the reader. Integer columns are INTEGER, text columns TEXT;
-- the first column of the keyed tables is the INTEGER PRIMARY KEY, so statements
-- without ORDER BY return rows in key order.
CREATE TABLE t_about (AboutID INTEGER PRIMARY KEY, About TEXT);
CREATE TABLE t_topic (TopicID INTEGER PRIMARY KEY, Topic TEXT, HLevel INTEGER, PID INTEGER);
CREATE TABLE t_utopic (TopicID INTEGER PRIMARY KEY, Topic TEXT);
CREATE TABLE t_topicsa (TopicID INTEGER, SurahID INTEGER, AyahNo INTEGER);
CREATE TABLE t_utopicsa (TopicID INTEGER, AyahNo INTEGER, SurahID INTEGER);
CREATE TABLE t_paras (ParaID INTEGER PRIMARY KEY, ParaName TEXT, SurahNo INTEGER,
                      AyahNo INTEGER, Raku INTEGER);
CREATE TABLE t_surah (SurahID INTEGER PRIMARY KEY, Ayah INTEGER, Raku INTEGER, Nazool TEXT,
                      SurahNameU TEXT, SurahIntro TEXT, SurahNameE TEXT);
CREATE TABLE t_tafseer (TafseerID INTEGER PRIMARY KEY, AyahID INTEGER, SurahID INTEGER,
                        RefNo TEXT, Tafseer TEXT, TFTopic TEXT);
CREATE TABLE t_hadith (HadithID INTEGER PRIMARY KEY, Book TEXT, Topic TEXT, Chapter TEXT,
                       HadithNo INTEGER, Urdu TEXT, UrduBrief TEXT, English TEXT, Arabic TEXT,
                       BookE TEXT, TopicE TEXT);
CREATE TABLE t_ayah (AyahID INTEGER PRIMARY KEY, SurahID INTEGER, AyahNo INTEGER, Ayah TEXT,
                     Ayah1 TEXT, Ayah1Simple TEXT, UT TEXT, UT1 TEXT, ET TEXT, ET1 TEXT,
                     SMarker INTEGER, UMarker INTEGER, RakuID INTEGER, PRakuID INTEGER,
                     ParaID INTEGER, ParaRaku INTEGER, UTopic INTEGER);
CREATE INDEX i_ayah_surah ON t_ayah (SurahID, AyahNo);
CREATE INDEX i_tafseer_ayah ON t_tafseer (AyahID);
-- What the content was built from: one row per source, and the caption the reader
-- shows for it (the translation chooser, the topic list).
-- Slot names: 'UT1', 'UT', 'ET', 'ET1', 'tafseer', 'about1', 'about2', 'about3',
-- 'topic', 'utopic', 'hadith', 'smarker', 'umarker', 'arabic', 'indopak', 'structure'
-- (surah, para and ruku lists). A translation slot without a row has no text: the
-- reader's chooser disables it.
CREATE TABLE t_source (Slot TEXT PRIMARY KEY, Caption TEXT, Credit TEXT, Licence TEXT);
