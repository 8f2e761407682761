#include "BookRepository.h"

#include "BookFile.h"
#include "GlobalModule.h"
#include "TreeView.h"

#include <QSet>
#include <stdexcept>

namespace {

using GlobalModule::Book;

constexpr std::array<Book, 4> AllBooks = {Book::Arzneimittel, Book::Rezepturen, Book::Akupunktur,
                                          Book::Fertigarzneien};

const QList<qsizetype>& group(const QHash<qint64, QList<qsizetype>>& groups, qint64 key)
{
    static const QList<qsizetype> none;
    const auto it = groups.constFind(key);
    return it == groups.cend() ? none : *it;
}

std::unique_ptr<TreeViewNode> makeNode(const TcmItemRef& item)
{
    auto node = std::make_unique<TreeViewNode>(item->NameDe);
    node->SetTextColor(item->TextColor);
    node->SetItemData(item);
    return node;
}

// `lowerText` and `lowerWords` already lower-cased.
bool containsAllWords(const QString& lowerText, const QStringList& lowerWords)
{
    for (const QString& word : lowerWords) {
        if (!word.isEmpty() && !lowerText.contains(word))
            return false;
    }
    return true;
}

} // namespace

BookRepository::BookRepository()
    : ArzneiTcmItems(GetBookItems(Book::Arzneimittel)), RezepturenTcmItems(GetBookItems(Book::Rezepturen)),
      AkupunkturTcmItems(GetBookItems(Book::Akupunktur)),
      FertigarzneiTcmItems(GetBookItems(Book::Fertigarzneien))
{
    BuildIndexes();
}

BookRepository::BookRepository(std::array<QList<TcmItemRef>, 4> books)
    : ArzneiTcmItems(std::move(books[0])), RezepturenTcmItems(std::move(books[1])),
      AkupunkturTcmItems(std::move(books[2])), FertigarzneiTcmItems(std::move(books[3]))
{
    // Identity of an entry is its list position from here on.
    for (const Book book : AllBooks) {
        QSet<const TcmItem*> seen;
        for (const TcmItemRef& item : Items(book)) {
            if (!item || seen.contains(item.get()))
                throw std::invalid_argument("a book list holds an entry twice or a null entry");
            seen.insert(item.get());
        }
    }
    BuildIndexes();
}

QList<TcmItemRef> BookRepository::GetBookItems(Book book)
{
    const QString name = BookFile::FileName(book);
    return BookFile::Decode(GlobalModule::GetFile(name), name);
}

const QList<TcmItemRef>& BookRepository::Items(Book book) const
{
    static const QList<TcmItemRef> none;
    switch (book) {
    case Book::Arzneimittel:
        return ArzneiTcmItems;
    case Book::Rezepturen:
        return RezepturenTcmItems;
    case Book::Akupunktur:
        return AkupunkturTcmItems;
    case Book::Fertigarzneien:
        return FertigarzneiTcmItems;
    }
    return none;
}

const BookRepository::BookIndex* BookRepository::IndexOf(Book book) const
{
    const auto value = qint64(book);
    return value >= 0 && value < qint64(m_indexes.size()) ? &m_indexes[size_t(value)] : nullptr;
}

void BookRepository::BuildIndexes()
{
    for (const Book book : AllBooks)
        m_indexes[size_t(book)] = MakeIndex(Items(book));
}

BookRepository::BookIndex BookRepository::MakeIndex(const QList<TcmItemRef>& items)
{
    BookIndex index;
    index.lowerIndex.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const TcmItem& item = *items[i];
        index.lowerIndex.append(item.Index.toLower());
        index.childrenOf[item.ParentId].append(i);
        index.withId[item.Id].append(i);
    }
    return index;
}

void BookRepository::LoadBook(TreeView& tree, Book book) const
{
    tree.RemoveAllNodes();
    if (const BookIndex* index = IndexOf(book))
        AppendTree(tree, Items(book), index->childrenOf);
    tree.ExpandAll(true);
}

void BookRepository::AppendTree(TreeView& tree, const QList<TcmItemRef>& items,
                                const PositionsByKey& childrenOf)
{
    std::vector<char> onPath(size_t(items.size()), 0);
    for (const qsizetype top : group(childrenOf, -1)) {
        TreeViewNode* node = tree.AppendNode(makeNode(items[top]));
        BuildNodes(items, childrenOf, *node, top, onPath);
    }
}

// Depth-first with an explicit stack, so that a deep chain cannot exhaust the call stack.
// Children come from `childrenOf` in its order, which is list order for the whole book and
// filtered-list order for a search. An entry already on the path from the top is not placed
// again below itself: that is where a cycle of parent links stops.
void BookRepository::BuildNodes(const QList<TcmItemRef>& items, const PositionsByKey& childrenOf,
                                TreeViewNode& parentNode, qsizetype parentPosition, std::vector<char>& onPath)
{
    struct Frame
    {
        TreeViewNode* node;
        qsizetype position;
        const QList<qsizetype>* children;
        qsizetype next;
    };
    std::vector<Frame> path;
    onPath[size_t(parentPosition)] = 1;
    path.push_back({&parentNode, parentPosition, &group(childrenOf, items[parentPosition]->Id), 0});
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.children->size()) {
            onPath[size_t(frame.position)] = 0;
            path.pop_back();
            continue;
        }
        const qsizetype child = (*frame.children)[frame.next++];
        if (onPath[size_t(child)])
            continue;
        TreeViewNode* node = frame.node->AppendNode(makeNode(items[child]));
        onPath[size_t(child)] = 1;
        path.push_back({node, child, &group(childrenOf, items[child]->Id), 0});
    }
}

bool BookRepository::ContainsAll(const QString& text, const QString& search)
{
    if (text.isEmpty() || search.isEmpty())
        return false;
    return containsAllWords(text.toLower(), search.toLower().split(u' '));
}

// Appends to `filtered` the ancestors of the entry at `position` that are not in it yet, in
// the order a depth-first walk over the parent links meets them: parent, its ancestors, then
// the next entry carrying the parent's Id, and so on. Every entry carrying the wanted Id is a
// parent; the walk goes on above one only while its ParentId is not negative. An entry already
// collected is passed over together with what lies above it, which was collected with it;
// that also ends every cycle.
void BookRepository::GetAllParents(qsizetype position, const QList<TcmItemRef>& items, const BookIndex& index,
                                   std::vector<char>& collected, QList<qsizetype>& filtered)
{
    std::vector<qsizetype> pending;
    const auto pushParentsOf = [&](qsizetype of) {
        const QList<qsizetype>& parents = group(index.withId, items[of]->ParentId);
        for (auto it = parents.crbegin(); it != parents.crend(); ++it)
            pending.push_back(*it);
    };
    pushParentsOf(position);
    while (!pending.empty()) {
        const qsizetype parent = pending.back();
        pending.pop_back();
        if (collected[size_t(parent)])
            continue;
        collected[size_t(parent)] = 1;
        filtered.append(parent);
        if (items[parent]->ParentId >= 0)
            pushParentsOf(parent);
    }
}

void BookRepository::LoadFilteredBook(TreeView& tree, Book book, const QString& search) const
{
    tree.RemoveAllNodes();
    const BookIndex* index = IndexOf(book);
    if (index && !search.isEmpty()) {
        const QList<TcmItemRef>& items = Items(book);
        const QStringList words = search.toLower().split(u' ');

        // Matches in list order, each followed by its ancestors not yet present.
        std::vector<char> collected(size_t(items.size()), 0);
        QList<qsizetype> filtered;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString& text = index->lowerIndex[i];
            if (text.isEmpty() || !containsAllWords(text, words))
                continue;
            if (!collected[size_t(i)]) {
                collected[size_t(i)] = 1;
                filtered.append(i);
            }
            GetAllParents(i, items, *index, collected, filtered);
        }

        // Siblings take the order in which they entered the filtered list.
        PositionsByKey childrenOf;
        for (const qsizetype position : std::as_const(filtered))
            childrenOf[items[position]->ParentId].append(position);
        AppendTree(tree, items, childrenOf);
    }
    tree.ExpandAll(true);
}
