#pragma once

#include "TcmItem.h"

#include <QList>

class TreeView;

// The tree building and the search filter exactly as first described: whole-list scans,
// recursion as deep as the tree, linear membership tests. Kept only to check the real code
// against (the catalogue tests) and to measure it by (the speed-up benchmarks); terminates only
// on books without cycles.
namespace NaiveCatalogue {

void LoadBook(TreeView& tree, const QList<TcmItemRef>& list);
void LoadFilteredBook(TreeView& tree, const QList<TcmItemRef>& list, const QString& search);
bool ContainsAll(const QString& text, const QString& search);

} // namespace NaiveCatalogue
