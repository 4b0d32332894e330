#include <QList>
#include <QTextCursor>
#include <array>

#include "content/ContentDatabase.h"
#include "content/ContentQuery.h"
#include "content/ContentSources.h"
#include "platform/Fonts.h"
#include "platform/RichEdit.h"
#include "shell/Main.h"
#include "topics/MyTreeNode.h"
#include "views/RichText.h"

// The topic list under the tree: the three topic indexes, the summary of the current
// surah, the introduction and the two biographies; and the zoom bar of the topic text.

namespace {

// An entry of the topic list: its name when the content names none of its sources, the
// prefix of the name the content gives it, the source slots whose captions may name it
// (the first the content has), and a statement that returns a row when the content holds
// its text.
struct TopicSource {
    const char* name;
    const char* prefix;
    std::array<const char*, 2> namedBy;
    const char* presence;
};

const std::array<TopicSource, 7> kTopicSources{{
    {"Topics - Commentary",
     "Topics",
     {"tafseer"},
     "SELECT 1 FROM t_tafseer WHERE TFTopic IS NOT NULL LIMIT 1"},
    {"Topics - Urdu", "Topics", {}, "SELECT 1 FROM t_utopic LIMIT 1"},
    {"Topics - English", "Topics", {}, "SELECT 1 FROM t_topic LIMIT 1"},
    {"Summary - Current Surah",
     "Summary",
     {},
     "SELECT 1 FROM t_surah WHERE SurahIntro <> '' LIMIT 1"},
    {"Intro - Zirvan",
     "Intro",
     {"about1"},
     "SELECT 1 FROM t_about WHERE AboutID = 1 AND About <> ''"},
    {"Biography - Translator",
     "Biography",
     {"about2", "UT1"},
     "SELECT 1 FROM t_about WHERE AboutID = 2 AND About <> ''"},
    {"Biography - Commentator",
     "Biography",
     {"about3"},
     "SELECT 1 FROM t_about WHERE AboutID = 3 AND About <> ''"},
}};

// The name the content gives an entry's source: the caption of its first slot the content
// has, a caption of the form "Language - Name" giving its name alone; none without one.
QString SourceName(ContentQuery& query, const TopicSource& source) {
    for (const char* slot : source.namedBy) {
        const QString caption =
            slot != nullptr ? SourceCaption(query, QString::fromLatin1(slot)) : QString();
        if (!caption.isEmpty()) {
            return caption.section(QStringLiteral(" - "), -1);
        }
    }
    return {};
}

bool HoldsText(ContentQuery& query, const QString& presence) {
    try {
        query.SetSQL(presence);
        query.Open();
        const bool holds = !query.Eof();
        query.Close();
        return holds;
    } catch (const ContentError&) {
        return false;  // content without the table
    }
}

// The face and size the view's text has now, given to the new text.
void SetTextKeepingFace(RichEdit* rich, const QString& text) {
    QTextCursor cursor(rich->document());
    if (rich->CharCount() > 0) {
        cursor.setPosition(1);
    }
    const QString face = cursor.charFormat().fontFamilies().toStringList().value(0);
    rich->SetText(text);
    if (!face.isEmpty()) {
        rich->SetAllFormat(face, rich->BasePointSize());
    }
}

}  // namespace

// Names each entry as the content names its source and disables the entries whose
// text the content does not hold.
void TfMain::LabelTopicSources() {
    for (size_t entry = 0; entry < kTopicSources.size(); ++entry) {
        const TopicSource& source = kTopicSources[entry];
        QListWidgetItem* item = lstTopics->item(static_cast<int>(entry));
        const QString name = SourceName(*ABSQuery1, source);
        item->setText(name.isEmpty()
                          ? QString::fromLatin1(source.name)
                          : QString::fromLatin1(source.prefix) + QStringLiteral(" - ") + name);
        const bool holds = HoldsText(*ABSQuery1, QString::fromLatin1(source.presence));
        item->setFlags(holds ? item->flags() | Qt::ItemIsEnabled
                             : item->flags() & ~Qt::ItemIsEnabled);
    }
}

void TfMain::lstTopicsDblClick() {
    const QListWidgetItem* entry = lstTopics->currentItem();
    if (entry == nullptr || !entry->isSelected() || !(entry->flags() & Qt::ItemIsEnabled)) {
        return;
    }
    QFont naskh(FaceNaskh);
    naskh.setPixelSize(32);
    QFont latin(FaceLatin);
    latin.setPointSize(13);
    switch (lstTopics->row(entry)) {
        case 0:
            SetTopicTreeFace(Qt::RightToLeft, naskh);
            BuildCommentaryTree();
            break;
        case 1:
            SetTopicTreeFace(Qt::RightToLeft, naskh);
            BuildUrduTopicTree();
            break;
        case 2:
            SetTopicTreeFace(Qt::RightToLeft, latin);
            BuildEnglishTopicTree();
            break;
        case 3:
            ShowReferenceText(QStringLiteral("SELECT SurahIntro FROM t_surah WHERE SurahID=") +
                              QString::number(iSurah));
            break;
        case 4:
            ShowReferenceText(QStringLiteral("SELECT About FROM t_about WHERE AboutID =1"));
            break;
        case 5:
            ShowReferenceText(QStringLiteral("SELECT About FROM t_about WHERE  AboutID =2"));
            break;
        case 6:
            ShowReferenceText(QStringLiteral("SELECT About FROM t_about WHERE  AboutID =3"));
            break;
        default:
            break;
    }
}

// Every tree keeps the mirrored, right-to-left layout it has from start-up, the English
// one too; only the face changes.
void TfMain::SetTopicTreeFace(Qt::LayoutDirection direction, const QFont& font) {
    tvTopics->setLayoutDirection(direction);
    tvTopics->setFont(font);
    tvTopics->update();
}

// One letter node per run of topics that share a first character.
void TfMain::BuildUrduTopicTree() {
    ABSQuery1->SetSQL(QStringLiteral("SELECT TopicID, Topic FROM t_utopic ORDER BY TopicID"));
    ABSQuery1->Open();
    QString letter;
    TMyTreeNode* letterNode = nullptr;
    tvTopics->clear();
    tvTopics->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> letters;
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        const QString topic = ABSQuery1->FieldByName(QStringLiteral("Topic")).AsString();
        const QString key = ABSQuery1->FieldByName(QStringLiteral("TopicID")).AsString();
        const QString first = topic.left(1);
        if (letterNode == nullptr || first != letter) {
            letterNode = new TMyTreeNode(first, key);
            letters.append(letterNode);
            letter = first;
        }
        letterNode->addChild(new TMyTreeNode(topic, key));
    }
    tvTopics->addTopLevelItems(letters);
    tvTopics->setUpdatesEnabled(true);
    ABSQuery1->Close();
    tvTopics->Tag = tmUrdu;
}

namespace {

// The depth of a topic from its HLevel: 0, 3, 6, 9 give 0 to 3; any other value -1.
int TopicDepth(int level) {
    return level >= 0 && level <= 9 && level % 3 == 0 ? level / 3 : -1;
}

}  // namespace

// Four levels under letter nodes: a topic hangs under the last topic one level up,
// and only a first-level topic opens a new letter. A topic whose level has no node
// above it yet hangs under the nearest level that has one, or under the letter node;
// before any letter node it opens one of its own.
void TfMain::BuildEnglishTopicTree() {
    ABSQuery1->SetSQL(
        QStringLiteral("SELECT TopicID, Topic, HLevel, PID FROM t_topic ORDER BY TopicID"));
    ABSQuery1->Open();
    QString letter;
    TMyTreeNode* letterNode = nullptr;
    std::array<TMyTreeNode*, 4> last{};
    tvTopics->clear();
    tvTopics->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> letters;
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        const QString topic = ABSQuery1->FieldByName(QStringLiteral("Topic")).AsString();
        const QString key = ABSQuery1->FieldByName(QStringLiteral("TopicID")).AsString();
        const int depth = TopicDepth(ABSQuery1->FieldByName(QStringLiteral("HLevel")).AsInteger());
        if (depth < 0) {
            continue;
        }
        const QString first = topic.left(1);
        const bool opensLetter = depth == 0 && (letterNode == nullptr || first != letter);
        QTreeWidgetItem* parent = letterNode;
        for (int up = depth - 1; up >= 0; --up) {
            if (last[up] != nullptr) {
                parent = last[up];
                break;
            }
        }
        if (opensLetter || parent == nullptr) {
            letterNode = new TMyTreeNode(first, key);
            letters.append(letterNode);
            letter = first;
            parent = letterNode;
        }
        auto* node = new TMyTreeNode(topic, key);
        parent->addChild(node);
        last[depth] = node;
    }
    tvTopics->addTopLevelItems(letters);
    tvTopics->setUpdatesEnabled(true);
    ABSQuery1->Close();
    tvTopics->Tag = tmEnglish;
}

void TfMain::ShowReferenceText(const QString& statement) {
    ABSQuery1->SetSQL(statement);
    ABSQuery1->Open();
    richTopic->BeginUpdate();
    SetTextKeepingFace(richTopic, ABSQuery1->Fields(1).AsString());
    ABSQuery1->Close();
    ColourLineHeads(richTopic, QStringLiteral(":"));
    richTopic->EndUpdate();
}

void TfMain::trkTopicChange() {
    SetRichZoom(richTopic, trkTopic->value());
}
