/*
 * Flattens a TreeView into DumpedNode records in display order, so a test can compare whole trees
 * field by field, print an indented outline of the texts, or read a failed comparison through
 * toString. Dump walks the tree depth first with an explicit stack and records each node's depth,
 * text, colour, attached item pointer and expanded state.
 */
#pragma once

#include "TcmItem.h"
#include "TreeView.h"

#include <QList>
#include <QString>

// Everything a tree shows and carries, node by node in display order.
struct DumpedNode
{
    int depth;
    QString text;
    quint32 color;
    const TcmItem* item; // identity, not a copy
    bool expanded;

    // The defaulted equality compares all five fields, including the item pointer, so two trees
    // match only if they point at the very same items.
    bool operator==(const DumpedNode&) const = default;
};

inline const TcmItem* ItemOf(const TreeViewNode& node)
{
    // The pointer form of any_cast yields null when ItemData holds no TcmItemRef, so nodes without
    // an item dump as nullptr instead of throwing.
    const TcmItemRef* item = std::any_cast<TcmItemRef>(&node.ItemData());
    return item ? item->get() : nullptr;
}

inline QList<DumpedNode> Dump(const TreeView& tree)
{
    QList<DumpedNode> nodes;
    QList<std::pair<const TreeViewNode*, int>> pending;
    // Pushed in reverse so takeLast pops the first one first; children are stacked the same way,
    // which gives display order: for top-level nodes A and B where A has a child A1, the result is
    // A, A1, B.
    for (int i = tree.TopLevelCount() - 1; i >= 0; --i)
        pending.append({tree.TopLevelNode(i), 0});
    while (!pending.isEmpty()) {
        const auto [node, depth] = pending.takeLast();
        nodes.append({depth, node->Text(), node->TextColor(), ItemOf(*node), node->Expanded()});
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            pending.append({node->Child(i), depth + 1});
    }
    return nodes;
}

// The texts, indented two blanks per level, one line each.
inline QString Outline(const TreeView& tree)
{
    QString outline;
    for (const DumpedNode& node : Dump(tree))
        outline += QString(node.depth * 2, u' ') + node.text + u'\n';
    return outline;
}

inline char* toString(const DumpedNode& node)
{
    // QCOMPARE uses this overload for failure messages; the colour is printed as six zero-padded
    // hex digits and the item as its address in hex.
    return qstrdup(QStringLiteral("{depth %1, \"%2\", #%3, item %4, %5}")
                       .arg(node.depth)
                       .arg(node.text)
                       .arg(node.color, 6, 16, QLatin1Char('0'))
                       .arg(quintptr(node.item), 0, 16)
                       .arg(node.expanded ? QStringLiteral("expanded") : QStringLiteral("collapsed"))
                       .toUtf8()
                       .constData());
}
