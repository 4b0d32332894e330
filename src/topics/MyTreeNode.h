#pragma once

#include <QString>
#include <QTreeWidgetItem>

// A node of the topic tree: the tree item with the key of what it stands for (a surah,
// a commentary note, a topic, a letter's first topic). The key goes with the item.
class TMyTreeNode : public QTreeWidgetItem {
  public:
    static constexpr int NodeType = QTreeWidgetItem::UserType + 1;

    explicit TMyTreeNode(const QString& text = {}, const QString& key = {})
        : QTreeWidgetItem(NodeType), Key(key) {
        setText(0, text);
    }

    QString Key;
};

// The key of a node; an item of another kind has none.
inline QString KeyOf(const QTreeWidgetItem* node) {
    return node != nullptr && node->type() == TMyTreeNode::NodeType
               ? static_cast<const TMyTreeNode*>(node)->Key
               : QString();
}
