#include <QList>

#include "content/ContentQuery.h"
#include "platform/MediaPlayer.h"
#include "shell/Main.h"
#include "topics/ContentGuard.h"
#include "topics/MyTreeNode.h"

// The topic tree by surah: the surah list read when the Topics page is shown, each
// surah's commentary headings read when it is first opened.

void TfMain::ConnectTopics() {
    connect(tvTopics, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { RunGuarded([&] { tvTopicsExpanding(node); }); });
    connect(tvTopics, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { RunGuarded([&] { tvTopicsChange(node); }); });
    connect(lstTopics, &QListWidget::itemDoubleClicked, this,
            [this] { RunGuarded([this] { lstTopicsDblClick(); }); });
    connect(trkTopic, &QSlider::valueChanged, this, &TfMain::trkTopicChange);
}

// Showing a page other than the reading page pauses whatever plays.
void TfMain::PausePlayingPlayers() {
    for (MediaPlayer* player : {mp1, mp2}) {
        if (player != nullptr && player->Tag == psPlaying) {
            player->Pause();
            player->Tag = psPaused;
        }
    }
}

void TfMain::TabSheet3Show() {
    PausePlayingPlayers();
    RunGuarded([this] { BuildCommentaryTree(); });
    lstTopics->setCurrentRow(0);
    trkTopic->setValue(100);
}

void TfMain::BuildCommentaryTree() {
    ABSQuery1->SetSQL(QStringLiteral("SELECT SurahID, SurahNameU FROM t_surah ORDER BY SurahID"));
    ABSQuery1->Open();
    tvTopics->clear();
    tvTopics->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> surahs;
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        const QString surah = ABSQuery1->FieldByName(QStringLiteral("SurahID")).AsString();
        auto* node =
            new TMyTreeNode(surah + QStringLiteral(u"   \u0633\u0648\u0631\u06C3   ") +
                                ABSQuery1->FieldByName(QStringLiteral("SurahNameU")).AsString(),
                            surah);
        node->addChild(new TMyTreeNode());  // placeholder: the surah can be opened
        surahs.append(node);
    }
    tvTopics->addTopLevelItems(surahs);
    tvTopics->setUpdatesEnabled(true);
    ABSQuery1->Close();
    tvTopics->Tag = tmCommentary;
}

// A surah's headings are read at its first opening: one node per run of notes under
// the same heading. A loaded heading always has a key, the placeholder has none.
void TfMain::tvTopicsExpanding(QTreeWidgetItem* node) {
    if (tvTopics->Tag != tmCommentary || node == nullptr || node->childCount() == 0) {
        return;
    }
    const QTreeWidgetItem* first = node->child(0);
    if (!first->text(0).isEmpty() || !KeyOf(first).isEmpty()) {
        return;
    }
    ABSQuery1->SetSQL(
        QStringLiteral("SELECT AyahID, tfTopic from t_tafseer where\t   tfTopic is not null and "
                       "SurahID =") +
        ContentQuery::Quote(KeyOf(node)));
    ABSQuery1->Open();
    delete node->takeChild(0);
    tvTopics->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> headings;
    QString previous;
    for (; !ABSQuery1->Eof(); ABSQuery1->Next()) {
        const QString heading = ABSQuery1->FieldByName(QStringLiteral("TFTopic")).AsString();
        if (heading != previous) {
            headings.append(new TMyTreeNode(
                heading, ABSQuery1->FieldByName(QStringLiteral("AyahID")).AsString()));
        }
        previous = heading;
    }
    node->addChildren(headings);
    tvTopics->setUpdatesEnabled(true);
    ABSQuery1->Close();
}

void TfMain::tvTopicsChange(QTreeWidgetItem* node) {
    if (node == nullptr || node->parent() == nullptr) {
        return;
    }
    switch (tvTopics->Tag) {
        case tmCommentary:
            ShowTopicCommentary(node->text(0), KeyOf(node->parent()));
            break;
        case tmUrdu:
            ShowUrduTopicAyahs(KeyOf(node));
            break;
        case tmEnglish:
            ShowEnglishTopicAyahs(KeyOf(node));
            break;
        default:
            break;
    }
}
