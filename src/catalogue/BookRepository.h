#pragma once

#include "Book.h"
#include "TcmItem.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <array>
#include <vector>

class TreeView;
class TreeViewNode;

// The entries of the four books, read once at start-up and kept for the whole run.
class BookRepository final
{
public:
    // Reads, decodes and sorts all four book files; throws BookFileError when one cannot be
    // used, ZipArchiveError when the archive holds it damaged.
    BookRepository();
    // Takes the books' lists as they are, indexed by Book value, each holding an entry object
    // at most once (throws std::invalid_argument otherwise). For tests and tools.
    explicit BookRepository(std::array<QList<TcmItemRef>, 4> books);
    Q_DISABLE_COPY_MOVE(BookRepository)

    // Fills the tree with the whole book, fully expanded.
    void LoadBook(TreeView& tree, GlobalModule::Book book) const;
    // Fills the tree with the entries whose search text holds every word, and their ancestors.
    void LoadFilteredBook(TreeView& tree, GlobalModule::Book book, const QString& search) const;

    // True when every blank-separated word of `search` occurs in `text`, letter case aside.
    // Empty words (from leading, trailing or doubled blanks) occur in every text. False when
    // either text is empty.
    static bool ContainsAll(const QString& text, const QString& search);

    const QList<TcmItemRef>& Items(GlobalModule::Book book) const;

private:
    // List positions grouped by a key, each group in list order.
    using PositionsByKey = QHash<qint64, QList<qsizetype>>;

    // What the tree building and the filter look up, made once per book at load.
    struct BookIndex
    {
        QStringList lowerIndex;    // each entry's Index, lower-cased
        PositionsByKey childrenOf; // by ParentId
        PositionsByKey withId;     // by Id
    };

    static QList<TcmItemRef> GetBookItems(GlobalModule::Book book);
    static BookIndex MakeIndex(const QList<TcmItemRef>& items);
    const BookIndex* IndexOf(GlobalModule::Book book) const;
    void BuildIndexes();

    static void BuildNodes(const QList<TcmItemRef>& items, const PositionsByKey& childrenOf,
                           TreeViewNode& parentNode, qsizetype parentPosition, std::vector<char>& onPath);
    static void AppendTree(TreeView& tree, const QList<TcmItemRef>& items, const PositionsByKey& childrenOf);
    static void GetAllParents(qsizetype position, const QList<TcmItemRef>& items, const BookIndex& index,
                              std::vector<char>& collected, QList<qsizetype>& filtered);

    QList<TcmItemRef> ArzneiTcmItems;
    QList<TcmItemRef> RezepturenTcmItems;
    QList<TcmItemRef> AkupunkturTcmItems;
    QList<TcmItemRef> FertigarzneiTcmItems;
    std::array<BookIndex, 4> m_indexes;
};
