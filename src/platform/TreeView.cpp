#include "TreeView.h"

// Placeholder implementation; replaced by the real model.
TreeViewNode::TreeViewNode(QString text) : m_text(std::move(text)) {}
TreeViewNode::~TreeViewNode() = default;
TreeViewNode* TreeViewNode::AppendNode(std::unique_ptr<TreeViewNode> node)
{
    node->m_parent = this;
    m_children.push_back(std::move(node));
    return m_children.back().get();
}
int TreeViewNode::ChildCount() const
{
    return int(m_children.size());
}
TreeViewNode* TreeViewNode::Child(int row) const
{
    return m_children.at(size_t(row)).get();
}

TreeView::TreeView(QWidget* parent) : QTreeView(parent), m_model(nullptr) {}
TreeView::~TreeView() = default;
void TreeView::RemoveAllNodes() {}
TreeViewNode* TreeView::AppendNode(std::unique_ptr<TreeViewNode> node)
{
    return node.release();
}
void TreeView::ExpandAll(bool) {}
TreeViewNode* TreeView::SelectedNode() const
{
    return nullptr;
}
int TreeView::TopLevelCount() const
{
    return 0;
}
TreeViewNode* TreeView::TopLevelNode(int) const
{
    return nullptr;
}
