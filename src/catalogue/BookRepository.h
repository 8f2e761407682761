#pragma once

#include "Book.h"
#include "TcmItem.h"

#include <QList>

class TreeView;

// The entries of the four books, read once at start-up and kept for the whole run.
class BookRepository final
{
public:
    // Reads, decodes and sorts all four book files; throws when one cannot be read.
    BookRepository();
    Q_DISABLE_COPY_MOVE(BookRepository)

    // Fills the tree with the whole book, fully expanded.
    void LoadBook(TreeView& tree, GlobalModule::Book book) const;
    // Fills the tree with the entries whose search text holds every word, and their ancestors.
    void LoadFilteredBook(TreeView& tree, GlobalModule::Book book, const QString& search) const;

    static bool ContainsAll(const QString& text, const QString& search);

private:
    QList<TcmItemRef> ArzneiTcmItems;
    QList<TcmItemRef> RezepturenTcmItems;
    QList<TcmItemRef> AkupunkturTcmItems;
    QList<TcmItemRef> FertigarzneiTcmItems;
};
