#pragma once

#include "TcmItem.h"

#include <QList>

class TreeView;

// The naive quadratic algorithms of tree building and the search filter, as first described:
// whole-list scans, recursion as deep as the tree, linear membership tests. A copy of the one
// the catalogue tests check the real code against, kept here as the yardstick of the speed-up
// figures; terminates only on books without cycles.
namespace NaiveCatalogue {

void LoadBook(TreeView& tree, const QList<TcmItemRef>& list);
void LoadFilteredBook(TreeView& tree, const QList<TcmItemRef>& list, const QString& search);
bool ContainsAll(const QString& text, const QString& search);

} // namespace NaiveCatalogue
