#pragma once

#include <QTreeView>
#include <any>
#include <memory>

class TreeViewModel;

// One node of a TreeView: a text in a colour, carrying a value of the caller's choosing.
class TreeViewNode final
{
public:
    explicit TreeViewNode(QString text);
    ~TreeViewNode();
    Q_DISABLE_COPY_MOVE(TreeViewNode)

    const QString& Text() const { return m_text; }

    // 0x00RRGGBB; the top byte is transparency (0 = opaque).
    quint32 TextColor() const { return m_textColor; }
    void SetTextColor(quint32 color) { m_textColor = color; }

    const std::any& ItemData() const { return m_itemData; }
    void SetItemData(std::any data) { m_itemData = std::move(data); }

    // Appends as the last child and returns the node, now owned by this one.
    TreeViewNode* AppendNode(std::unique_ptr<TreeViewNode> node);

    TreeViewNode* Parent() const { return m_parent; }
    int ChildCount() const;
    TreeViewNode* Child(int row) const;

private:
    friend class TreeViewModel;
    friend class TreeView;

    QString m_text;
    quint32 m_textColor = 0;
    std::any m_itemData;
    TreeViewNode* m_parent = nullptr;
    TreeViewModel* m_model = nullptr;
    int m_row = 0;
    std::vector<std::unique_ptr<TreeViewNode>> m_children;
};

// Single-column tree without header, lines or border; rows 18 pixels high.
class TreeView final : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    void RemoveAllNodes();
    // Appends as the last top-level node and returns it, now owned by the tree.
    TreeViewNode* AppendNode(std::unique_ptr<TreeViewNode> node);
    void ExpandAll(bool expand);
    TreeViewNode* SelectedNode() const;

    int TopLevelCount() const;
    TreeViewNode* TopLevelNode(int row) const;

Q_SIGNALS:
    void SelectionChanged();

private:
    TreeViewModel* m_model;
};
