#include "BookRepository.h"

#include "TreeView.h"

BookRepository::BookRepository() {}

void BookRepository::LoadBook(TreeView& tree, GlobalModule::Book) const
{
    tree.RemoveAllNodes();
    tree.ExpandAll(true);
}

void BookRepository::LoadFilteredBook(TreeView& tree, GlobalModule::Book, const QString&) const
{
    tree.RemoveAllNodes();
    tree.ExpandAll(true);
}

bool BookRepository::ContainsAll(const QString&, const QString&)
{
    return false;
}
