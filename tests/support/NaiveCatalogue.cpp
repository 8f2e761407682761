/*
 * Builds the catalogue tree straight from the flat item list. LoadBook hangs each root (ParentId
 * -1) on the tree and lets BuildNodes rescan the whole list for the children of every node.
 * LoadFilteredBook first gathers the items whose Index holds every search word, together with all
 * their ancestors, and then builds from that subset in the same way. Membership tests compare
 * pointers, so two distinct items with equal fields both count.
 */
#include "NaiveCatalogue.h"

#include "TreeView.h"

namespace NaiveCatalogue {

namespace {

std::unique_ptr<TreeViewNode> makeNode(const TcmItemRef& item)
{
    auto node = std::make_unique<TreeViewNode>(item->NameDe);
    node->SetTextColor(item->TextColor);
    node->SetItemData(item);
    return node;
}

bool holds(const QList<TcmItemRef>& list, const TcmItemRef& item)
{
    for (const TcmItemRef& candidate : list) {
        if (candidate.get() == item.get())
            return true;
    }
    return false;
}

void BuildNodes(const QList<TcmItemRef>& items, TreeViewNode& parentNode)
{
    // The parent item is read back from the node's data, where makeNode stored it; children are
    // appended in the order of items.
    const TcmItemRef parent = std::any_cast<TcmItemRef>(parentNode.ItemData());
    for (const TcmItemRef& item : items) {
        if (item->ParentId != parent->Id)
            continue;
        TreeViewNode* node = parentNode.AppendNode(makeNode(item));
        BuildNodes(items, *node);
    }
}

// Takes every candidate whose Id equals item's ParentId, then that candidate's own ancestors after
// it, and stops climbing at a ParentId below 0.
QList<TcmItemRef> GetAllParents(const TcmItemRef& item, const QList<TcmItemRef>& list)
{
    QList<TcmItemRef> result;
    for (const TcmItemRef& candidate : list) {
        if (candidate->Id != item->ParentId)
            continue;
        result.append(candidate);
        if (candidate->ParentId >= 0) {
            for (const TcmItemRef& ancestor : GetAllParents(candidate, list)) {
                if (!holds(result, ancestor))
                    result.append(ancestor);
            }
        }
    }
    return result;
}

} // namespace

void LoadBook(TreeView& tree, const QList<TcmItemRef>& list)
{
    tree.RemoveAllNodes();
    for (const TcmItemRef& item : list) {
        if (item->ParentId != -1)
            continue;
        TreeViewNode* node = tree.AppendNode(makeNode(item));
        BuildNodes(list, *node);
    }
    tree.ExpandAll(true);
}

bool ContainsAll(const QString& text, const QString& search)
{
    if (search.isEmpty() || text.isEmpty())
        return false;
    // Words are split on single spaces and matched lower-cased anywhere in the text, in any order;
    // an empty search or an empty text finds nothing.
    const QStringList words = search.toLower().split(u' ');
    const QString lowerText = text.toLower();
    for (const QString& word : words) {
        // An empty word is found at the start of any text.
        if (!lowerText.contains(word))
            return false;
    }
    return true;
}

void LoadFilteredBook(TreeView& tree, const QList<TcmItemRef>& list, const QString& search)
{
    tree.RemoveAllNodes();
    QList<TcmItemRef> filtered;
    for (const TcmItemRef& item : list) {
        if (!ContainsAll(item->Index, search))
            continue;
        if (!holds(filtered, item))
            filtered.append(item);
        for (const TcmItemRef& ancestor : GetAllParents(item, list)) {
            if (!holds(filtered, ancestor))
                filtered.append(ancestor);
        }
    }
    // Children follow the order of filtered, not of list. With root A, its children B and C, and D
    // under B, a search matching only C and D gives C, A, D, B, so A shows C before B.
    for (const TcmItemRef& item : filtered) {
        if (item->ParentId != -1)
            continue;
        TreeViewNode* node = tree.AppendNode(makeNode(item));
        BuildNodes(filtered, *node);
    }
    tree.ExpandAll(true);
}

} // namespace NaiveCatalogue
