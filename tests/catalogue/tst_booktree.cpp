/*
 * Checks how BookRepository builds a TreeView from a book, both whole and filtered by a search,
 * and how its constructor reads the four books from the library archive. Book lists are built in
 * memory, sorted with BookFile::TcmItemSort the way a decoded file is, and handed in as the
 * repository's first book; trees are then compared as outlines or node dumps, with NaiveCatalogue
 * as the reference for random books. Broken links (missing parents, repeated Ids, loops) must
 * still give finite trees, held to BookRepository::RepeatedPlacements extra placements. The
 * largest such case runs in a forked child under memory and processor limits.
 */
#include "BookFile.h"
#include "BookRepository.h"
#include "NaiveCatalogue.h"
#include "TreeDump.h"
#include "TreeView.h"
#include "ZipArchiveReader.h"
#include "ZipWriter.h"

#include <QRandomGenerator>
#include <QTest>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using GlobalModule::Book;

namespace {

// One entry as the tests write it; bookOf adds a Docid, a colour and the sort. The index defaults
// to an empty search text, which even a lone blank does not match.
struct Entry
{
    qint64 id;
    qint64 parentId;
    double reihenfolge;
    const char* name;
    const char* index = "";
};

// A book list made from entries in file order and sorted the way a book file is.
QList<TcmItemRef> bookOf(const QList<Entry>& entries)
{
    QList<TcmItemRef> items;
    for (const Entry& entry : entries) {
        auto item = std::make_shared<TcmItem>();
        item->Id = entry.id;
        item->Docid = 1000 + entry.id;
        item->ParentId = entry.parentId;
        item->Reihenfolge = entry.reihenfolge;
        item->NameDe = QString::fromUtf8(entry.name);
        item->Index = QString::fromUtf8(entry.index);
        // The colour is derived from the name and masked to 24 bits, so each node's colour can be
        // checked against its own entry.
        item->TextColor = quint32(qHash(item->NameDe)) & 0xFFFFFF;
        items.append(std::move(item));
    }
    // stable_sort with TcmItemSort < 0 gives the order of a decoded book: by Reihenfolge, with
    // ties kept in list order.
    std::stable_sort(items.begin(), items.end(), [](const TcmItemRef& a, const TcmItemRef& b) {
        return BookFile::TcmItemSort(*a, *b) < 0;
    });
    return items;
}

// The list becomes the first of the four books, which the tests load as Book::Arzneimittel; the
// other three books are empty.
std::unique_ptr<BookRepository> repositoryWith(QList<TcmItemRef> arzneimittel)
{
    return std::make_unique<BookRepository>(
        std::array<QList<TcmItemRef>, 4>{std::move(arzneimittel), {}, {}, {}});
}

// Every node is expanded and carries an entry of the book, with that entry's name and colour.
void verifyNodesCarryTheirEntries(const TreeView& tree, const QList<TcmItemRef>& book)
{
    // Nodes are matched by pointer, so each must carry the very object of the list, not a copy.
    QSet<const TcmItem*> entries;
    for (const TcmItemRef& item : book)
        entries.insert(item.get());
    const QList<DumpedNode> nodes = Dump(tree);
    for (const DumpedNode& node : nodes) {
        QVERIFY(entries.contains(node.item));
        QCOMPARE(node.text, node.item->NameDe);
        QCOMPARE(node.color, node.item->TextColor);
        QVERIFY(node.expanded);
    }
    // With every node expanded, the number of visible rows must equal the number of dumped nodes.
    QCOMPARE(tree.VisibleRowCount(), nodes.size());
}

// The filter's fixture: one book with matches at every level.
const QList<Entry> FilterBook = {
    {1, -1, 1.0, "A", "Wurzel"},
    {2, -1, 2.0, "B", "Stamm"},
    {3, 1, 3.0, "A1", "Lungen-Meridian Magen"},
    {4, 2, 0.5, "B1", "Lunge Niere"},
    {5, 4, 0.7, "B1a", "Tief Lunge"},
    {6, 5, 0.8, "B1a1", "Lunge ganz tief"},
    {7, -1, 4.0, "C", "Lunge oben"},
    {8, 7, 4.5, "C1", "nichts"},
    {9, 7, 4.6, "C2", ""},
    {10, 99, 5.0, "D", "Lunge verwaist"},
    {20, -1, 9.0, "P", "Herz"},
    {21, 20, 8.0, "P1", "Herz Kind"},
    {30, -1, 10.0, "M", "Mitte"},
    {31, 30, 10.2, "K1", "Milz eins"},
    {32, 30, 10.1, "K2", "Milz zwei"},
    {40, -1, 11.0, "U", "ÜBELKEIT Fèi"},
};

// Random books for the comparison with the first algorithms.
class RandomBooks
{
public:
    // A fixed seed per kind makes every run build the same books, so a failing round can be
    // replayed.
    explicit RandomBooks(quint32 seed) : m_random(seed) {}

    // Unique Ids, acyclic; some parent links may point at no entry.
    QList<TcmItemRef> Forest(bool orphans)
    {
        // count may be 0, so empty books are compared too.
        const int count = m_random.bounded(0, 90);
        QList<qint64> ids;
        // Ids are drawn from 0 to 4 * count after a shuffle, so they are unique but sparse and
        // unrelated to list order; with count 3, three of 0 to 12 are used.
        for (int i = 0; i < 4 * count + 1; ++i)
            ids.append(i);
        std::shuffle(ids.begin(), ids.end(), m_random);
        QList<TcmItemRef> created;
        for (int k = 0; k < count; ++k) {
            auto item = makeItem(k, ids[k]);
            // The first entry is always top-level, and each later one hangs under an entry created
            // before it, so no loop can form.
            if (k == 0 || m_random.bounded(5) == 0)
                item->ParentId = -1;
            else if (orphans && m_random.bounded(8) == 0)
                item->ParentId = 1000000 + k;
            else if (m_random.bounded(2) == 0)
                item->ParentId = created.last()->Id; // deep chains
            else
                item->ParentId = created[m_random.bounded(k)]->Id;
            created.append(std::move(item));
        }
        // Sorting comes only after linking, so a child may come before its parent in the list.
        return sorted(created);
    }

    // Ids repeat within a level; parent links point one level up, so nothing loops.
    QList<TcmItemRef> RepeatedIds()
    {
        // Ids are 10 * level plus 1 or 2, and parents are one level up plus 1, 2 or 3; at level 2
        // that is Id 21 or 22 under 11, 12 or 13. No Id ends in 3, so orphans occur, and because
        // parents are always one level up, nothing loops.
        const int count = m_random.bounded(0, 16);
        QList<TcmItemRef> created;
        for (int k = 0; k < count; ++k) {
            const int level = m_random.bounded(4);
            auto item = makeItem(k, 10 * level + 1 + m_random.bounded(2));
            item->ParentId = level == 0 ? -1 : 10 * (level - 1) + 1 + m_random.bounded(3);
            created.append(std::move(item));
        }
        return sorted(created);
    }

    // The searches vary letter case and blanks (doubled, leading, trailing, alone), include a
    // single letter that matches most entries, non-ASCII case pairs, a word no entry holds, and
    // the empty search.
    static QStringList Searches()
    {
        return {QStringLiteral("lunge"),
                QStringLiteral("LUNGE"),
                QStringLiteral("magen lunge"),
                QStringLiteral("lunge  magen"),
                QStringLiteral(" niere"),
                QStringLiteral("herz "),
                QStringLiteral("e"),
                QStringLiteral("äußeres"),
                QStringLiteral("FÈI"),
                QStringLiteral("leber milz"),
                QStringLiteral("nirgendwo"),
                QStringLiteral(" "),
                QStringLiteral("")};
    }

private:
    std::shared_ptr<TcmItem> makeItem(int k, qint64 id)
    {
        // "Lunge" is part of "Lungen-Meridian", so one search can hit either form, and "Fèi" and
        // "ÄUSSERES" bring non-ASCII letters into the case handling.
        static const QStringList words = {QStringLiteral("Lunge"),   QStringLiteral("Magen"),
                                          QStringLiteral("Niere"),   QStringLiteral("Leber"),
                                          QStringLiteral("Herz"),    QStringLiteral("Milz"),
                                          QStringLiteral("Fèi"),     QStringLiteral("Lungen-Meridian"),
                                          QStringLiteral("ÄUSSERES")};
        auto item = std::make_shared<TcmItem>();
        item->Id = id;
        // Docid records the creation position, and the E<k> name is what outlines and dumps show.
        item->Docid = k;
        item->NameDe = QStringLiteral("E%1").arg(k);
        item->TextColor = m_random.generate() & 0xFFFFFF;
        // Six values from 0.0 to 2.5 in steps of 0.5, so ties are frequent and stable sorting
        // matters.
        item->Reihenfolge = m_random.bounded(6) * 0.5; // many equal order numbers
        QStringList index;
        // Zero to three words are drawn, so some entries get an empty search text.
        for (int w = m_random.bounded(4); w > 0; --w)
            index.append(words[m_random.bounded(int(words.size()))]);
        item->Index = index.join(u' ');
        return item;
    }

    // Same order as bookOf: TcmItemSort, with ties kept in list order.
    static QList<TcmItemRef> sorted(QList<TcmItemRef> items)
    {
        std::stable_sort(items.begin(), items.end(), [](const TcmItemRef& a, const TcmItemRef& b) {
            return BookFile::TcmItemSort(*a, *b) < 0;
        });
        return items;
    }

    QRandomGenerator m_random;
};

// A one-entry book whose entry is named after the given text, so each book can be recognised after
// loading; Reihenfolge is written with a fraction because the decoder skips integer order numbers.
QByteArray bookFile(const QString& name)
{
    return QStringLiteral(R"([{"Id":1,"ParentId":-1,"NameDe":"%1","Reihenfolge":1.0}])").arg(name).toUtf8();
}

// The file named brokenName gets brokenBook as its text, or is left out when brokenBook is null. A
// default QByteArray is null, while one made from "" is only empty; this is how
// constructorFails_data tells a missing book from an empty file.
QList<TestSupport::ZipEntry> library(const QByteArray& brokenBook = {}, const QString& brokenName = {})
{
    QList<TestSupport::ZipEntry> entries;
    for (const char* name : {"Arzneimittel", "Rezepturen", "Akupunktur", "Fertigarzneien"}) {
        const QString file = QString::fromLatin1(name) + QStringLiteral(".json");
        if (file == brokenName) {
            if (!brokenBook.isNull())
                entries.append({file, brokenBook});
        } else {
            entries.append({file, bookFile(QString::fromLatin1(name))});
        }
    }
    return entries;
}

} // namespace

// Both list types serve as QTest data columns below.
Q_DECLARE_METATYPE(QList<Entry>)
Q_DECLARE_METATYPE(QList<TestSupport::ZipEntry>)

class BookTreeTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadBookShapes_data();
    void loadBookShapes();
    void filteredShapes_data();
    void filteredShapes();
    void containsAll_data();
    void containsAll();
    void nodesCarryTheCatalogueEntries();
    void refillingLeavesOneCopy();
    void unknownBookGivesEmptyTree();
    void sameTreeAsTheFirstAlgorithms_data();
    void sameTreeAsTheFirstAlgorithms();
    void deepChainFinishes();
    void repeatedIdsCannotMultiplyTheTree();
    void repeatedIdsBoundTheWork();
    void constructorReadsTheFourBooks();
    void constructorFails_data();
    void constructorFails();
    void constructorReportsTheFirstFailingBook_data();
    void constructorReportsTheFirstFailingBook();
};

void BookTreeTest::loadBookShapes_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("outline");

    // Traced: Id2 (1.0) precedes Id1 (2.0) among the top-level entries; Id3 is first in the sorted
    // list, yet it is placed under Id1.
    QTest::newRow("siblings by order number, child before its parent")
        << QList<Entry>{{1, -1, 2.0, "Id1"}, {2, -1, 1.0, "Id2"}, {3, 1, 0.5, "Id3"}}
        << QStringLiteral("Id2\nId1\n  Id3\n");
    QTest::newRow("empty book") << QList<Entry>{} << QString();
    // B's parent 99 is not in the book, so B is dropped, and so is C, whose parent is B.
    QTest::newRow("missing parent hides the entry and its descendants")
        << QList<Entry>{{1, -1, 1.0, "A"}, {2, 99, 2.0, "B"}, {3, 2, 3.0, "C"}} << QStringLiteral("A\n");
    // An Id of 0 links like any other: the child with ParentId 0 lands under the entry with Id 0.
    QTest::newRow("parent Id 0 from a missing key")
        << QList<Entry>{{0, -1, 1.0, "Root"}, {5, 0, 0.0, "Child"}} << QStringLiteral("Root\n  Child\n");
    QTest::newRow("equal order numbers keep list order") << QList<Entry>{{1, -1, 1.0, "A"},
                                                                         {2, 1, 1.0, "x"},
                                                                         {3, 1, 1.0, "y"},
                                                                         {4, -1, 1.0, "B"},
                                                                         {5, 1, 1.0, "z"}}
                                                         << QStringLiteral("A\n  x\n  y\n  z\nB\n");
    QTest::newRow("deeper levels") << QList<Entry>{{1, -1, 1.0, "A"},
                                                   {2, 1, 5.0, "A1"},
                                                   {3, 2, 4.0, "A1a"},
                                                   {4, 3, 3.0, "A1a1"},
                                                   {5, 1, 2.0, "A2"}}
                                   << QStringLiteral("A\n  A2\n  A1\n    A1a\n      A1a1\n");
    // Broken links: the tree stays finite and every path from the top holds an entry once.
    QTest::newRow("repeated Id: children under every copy")
        << QList<Entry>{{1, -1, 1.0, "A"}, {1, -1, 2.0, "B"}, {2, 1, 3.0, "C"}}
        << QStringLiteral("A\n  C\nB\n  C\n");
    // With A carrying Id -1, every top-level entry also counts as A's child, so B shows under A; A
    // does not show under itself, because a path holds an entry only once.
    QTest::newRow("top-level entry with Id -1 is its own child")
        << QList<Entry>{{-1, -1, 1.0, "A"}, {2, -1, 2.0, "B"}} << QStringLiteral("A\n  B\nB\n");
    // Y shares Id 1 with T and hangs under X, so X would become Y's child again; the branch stops
    // because X is already on the path.
    QTest::newRow("loop through a repeated Id")
        << QList<Entry>{{1, -1, 1.0, "T"}, {2, 1, 2.0, "X"}, {1, 2, 3.0, "Y"}}
        << QStringLiteral("T\n  X\n    Y\n");
    // C hangs under T through the shared Id 1; C under itself is cut off.
    QTest::newRow("entry whose parent Id is its own Id")
        << QList<Entry>{{1, -1, 1.0, "T"}, {1, 1, 2.0, "C"}} << QStringLiteral("T\n  C\n");
    // None of P, Q and R is top-level, so nothing can be reached and the tree stays empty.
    QTest::newRow("cycle out of reach of the top")
        << QList<Entry>{{5, 6, 1.0, "P"}, {6, 5, 2.0, "Q"}, {7, 7, 3.0, "R"}} << QString();
}

// Besides the outline, every node is checked against the book list, and loading must leave nothing
// selected.
void BookTreeTest::loadBookShapes()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, outline);
    const QList<TcmItemRef> book = bookOf(entries);
    const auto repository = repositoryWith(book);
    TreeView tree;
    repository->LoadBook(tree, Book::Arzneimittel);
    QCOMPARE(Outline(tree), outline);
    verifyNodesCarryTheirEntries(tree, book);
    QCOMPARE(tree.SelectedNode(), nullptr);
}

void BookTreeTest::filteredShapes_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("outline");

    // FilterBook sorts as B1 0.5, B1a 0.7, B1a1 0.8, A 1.0, B 2.0, A1 3.0, C 4.0 and so on. The
    // "lunge" matches, met in that order, are B1, B1a, B1a1, A1 and C, so B comes before A, which
    // comes before C. D matches too, but its parent 99 is missing.
    const QString lunge = QStringLiteral("B\n  B1\n    B1a\n      B1a1\nA\n  A1\nC\n");
    QTest::newRow("matches at every level; sibling order from the filtered list")
        << FilterBook << "lunge" << lunge;
    QTest::newRow("capital letters") << FilterBook << "LUNGE" << lunge;
    QTest::newRow("two words in any order") << FilterBook << "meridian lunge" << QStringLiteral("A\n  A1\n");
    QTest::newRow("both words needed") << FilterBook << "lunge magen" << QStringLiteral("A\n  A1\n");
    QTest::newRow("doubled blank") << FilterBook << "lunge  magen" << QStringLiteral("A\n  A1\n");
    QTest::newRow("leading and trailing blanks")
        << FilterBook << " lunge magen " << QStringLiteral("A\n  A1\n");
    QTest::newRow("three levels deep, with all ancestors")
        << FilterBook << "ganz" << QStringLiteral("B\n  B1\n    B1a\n      B1a1\n");
    QTest::newRow("match and its descendant")
        << FilterBook << "tief" << QStringLiteral("B\n  B1\n    B1a\n      B1a1\n");
    QTest::newRow("middle level only") << FilterBook << "niere" << QStringLiteral("B\n  B1\n");
    QTest::newRow("top-level match without its children") << FilterBook << "oben" << QStringLiteral("C\n");
    // P1 (8.0) is sorted before P (9.0) and both match "herz", yet P must appear only once.
    QTest::newRow("child before matching parent: parent once")
        << FilterBook << "herz" << QStringLiteral("P\n  P1\n");
    // K2 (10.1) is sorted before K1 (10.2), so it comes first under M.
    QTest::newRow("two matches under one parent")
        << FilterBook << "milz" << QStringLiteral("M\n  K2\n  K1\n");
    QTest::newRow("umlaut in capitals") << FilterBook << "übelkeit" << QStringLiteral("U\n");
    QTest::newRow("tone mark in capitals") << FilterBook << "FÈI" << QStringLiteral("U\n");
    // All the words must occur in one entry's search text; "Stamm" and "Lunge" are in different
    // entries.
    QTest::newRow("words in different entries") << FilterBook << "stamm lunge" << QString();
    QTest::newRow("nothing matches") << FilterBook << "xyz" << QString();
    QTest::newRow("empty search") << FilterBook << "" << QString();
    // C2 and D are missing: C2's search text is empty, and D's parent is not in the book.
    QTest::newRow("blank alone matches every entry with a search text")
        << FilterBook << " "
        << QStringLiteral("B\n  B1\n    B1a\n      B1a1\nA\n  A1\nC\n  C1\nP\n  P1\nM\n  K2\n  K1\nU\n");
    // The walk over parents stops at a top-level entry without looking up its ParentId -1,
    // so X, which carries Id -1, is not collected above T.
    QTest::newRow("entry with Id -1 is no ancestor")
        << QList<Entry>{{5, -1, 1.0, "T", "wurzel"}, {6, 5, 2.0, "C", "treffer"}, {-1, 5, 3.0, "X", ""}}
        << "treffer" << QStringLiteral("T\n  C\n");
}

void BookTreeTest::filteredShapes()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, search);
    QFETCH(QString, outline);
    const QList<TcmItemRef> book = bookOf(entries);
    const auto repository = repositoryWith(book);
    TreeView tree;
    repository->LoadBook(tree, Book::Arzneimittel); // a previous fill must vanish
    repository->LoadFilteredBook(tree, Book::Arzneimittel, search);
    QCOMPARE(Outline(tree), outline);
    verifyNodesCarryTheirEntries(tree, book);
    QCOMPARE(tree.SelectedNode(), nullptr);
}

// The rows pin the word match. The search is split at spaces only; each word must occur somewhere
// in the text, ignoring letter case, including umlauts, tone marks and the capital sharp s; words
// may overlap or share one stretch. An empty search or an empty text never matches, while blanks
// alone match any non-empty text.
void BookTreeTest::containsAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("expected");

    QTest::newRow("part of a longer word") << "Lungen-Meridian"
                                           << "lunge" << true;
    QTest::newRow("search in capitals") << "Lungen-Meridian"
                                        << "LUNGE" << true;
    QTest::newRow("words in any order") << "Lungen-Meridian"
                                        << "meridian lunge" << true;
    QTest::newRow("one word missing") << "Lungen-Meridian"
                                      << "lunge magen" << false;
    QTest::newRow("both words present") << "Magen Lunge"
                                        << "lunge magen" << true;
    QTest::newRow("overlapping words") << "abc"
                                       << "bc ab" << true;
    QTest::newRow("one stretch satisfies two words") << "aaa"
                                                     << "aa aa" << true;
    QTest::newRow("word longer than the text") << "ab"
                                               << "abc" << false;
    QTest::newRow("empty text") << ""
                                << "lunge" << false;
    QTest::newRow("empty search") << "Lunge"
                                  << "" << false;
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("leading blank") << "Lunge"
                                   << " lunge" << true;
    QTest::newRow("trailing blank") << "Lunge"
                                    << "lunge " << true;
    QTest::newRow("doubled blank") << "Lunge Magen"
                                   << "lunge  magen" << true;
    QTest::newRow("blanks only") << "Lunge"
                                 << "  " << true;
    QTest::newRow("tab is no separator") << "Lunge Magen"
                                         << "lunge\tmagen" << false;
    QTest::newRow("tab inside a word") << "Lunge\tMagen"
                                       << "lunge\tmagen" << true;
    QTest::newRow("umlauts") << "ÜBELKEIT"
                             << "übelkeit" << true;
    QTest::newRow("umlauts in the search") << "übelkeit"
                                           << "ÜBEL" << true;
    QTest::newRow("tone marks") << "FÈI"
                                << "fèi" << true;
    QTest::newRow("tone marks are not dropped") << "Fei"
                                                << "fèi" << false;
    QTest::newRow("capital sharp s") << "straße"
                                     << "STRAẞE" << true;
}

// Both implementations must agree row by row, since NaiveCatalogue is the reference for the random
// comparison.
void BookTreeTest::containsAll()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, expected);
    QCOMPARE(BookRepository::ContainsAll(text, search), expected);
    QCOMPARE(NaiveCatalogue::ContainsAll(text, search), expected);
}

void BookTreeTest::nodesCarryTheCatalogueEntries()
{
    const QList<TcmItemRef> book = bookOf(FilterBook);
    const auto repository = repositoryWith(book);
    TreeView tree;
    repository->LoadBook(tree, Book::Arzneimittel);
    const QList<DumpedNode> nodes = Dump(tree);
    QCOMPARE(nodes.size(), book.size() - 1); // all but the orphan
    for (const DumpedNode& node : nodes)
        QVERIFY(std::any_of(book.begin(), book.end(),
                            [&](const TcmItemRef& item) { return item.get() == node.item; }));
    // The window reads the entry back the way it was stored: the very object of the list.
    const TcmItemRef& first = std::any_cast<const TcmItemRef&>(tree.TopLevelNode(0)->ItemData());
    const auto a = std::find_if(book.begin(), book.end(),
                                [](const TcmItemRef& item) { return item->NameDe == QLatin1String("A"); });
    QCOMPARE(first.get(), a->get());
}

// Each fill must clear the one before: the dump after a second load, and after a filtered fill
// followed by a load, must match the first.
void BookTreeTest::refillingLeavesOneCopy()
{
    const QList<TcmItemRef> book = bookOf(FilterBook);
    const auto repository = repositoryWith(book);
    TreeView tree;
    repository->LoadBook(tree, Book::Arzneimittel);
    const QList<DumpedNode> once = Dump(tree);
    repository->LoadBook(tree, Book::Arzneimittel);
    QCOMPARE(Dump(tree), once);
    repository->LoadFilteredBook(tree, Book::Arzneimittel, QStringLiteral("milz"));
    repository->LoadBook(tree, Book::Arzneimittel);
    QCOMPARE(Dump(tree), once);
    QCOMPARE(tree.VisibleRowCount(), once.size());
}

void BookTreeTest::unknownBookGivesEmptyTree()
{
    const auto repository = repositoryWith(bookOf(FilterBook));
    TreeView tree;
    repository->LoadBook(tree, Book::Arzneimittel);
    // The tree is filled first, so that the clearing by the next calls can be observed.
    QVERIFY(tree.TopLevelCount() > 0);
    // Book(4) and Book(-1) are taken as unknown books, and they must empty the tree rather than
    // leave the earlier fill in place.
    repository->LoadBook(tree, Book(4));
    QCOMPARE(tree.TopLevelCount(), 0);
    repository->LoadBook(tree, Book::Rezepturen); // an empty book
    QCOMPARE(tree.TopLevelCount(), 0);
    repository->LoadFilteredBook(tree, Book(-1), QStringLiteral("lunge"));
    QCOMPARE(tree.TopLevelCount(), 0);
    QCOMPARE(tree.VisibleRowCount(), 0);
}

void BookTreeTest::sameTreeAsTheFirstAlgorithms_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("forests") << 0;
    QTest::newRow("forests with missing parents") << 1;
    QTest::newRow("repeated Ids without loops") << 2;
}

void BookTreeTest::sameTreeAsTheFirstAlgorithms()
{
    QFETCH(int, kind);
    RandomBooks books(quint32(1234 + kind));
    // Both trees are reused across all rounds and searches, so every fill also shows that it
    // clears what the previous one left.
    TreeView expected;
    TreeView actual;
    int nodes = 0;
    // 300 rounds, each with a whole-book load and 13 searches.
    for (int round = 0; round < 300; ++round) {
        const QList<TcmItemRef> book = kind == 2 ? books.RepeatedIds() : books.Forest(kind == 1);
        const auto repository = repositoryWith(book);

        NaiveCatalogue::LoadBook(expected, book);
        repository->LoadBook(actual, Book::Arzneimittel);
        QCOMPARE(Dump(actual), Dump(expected));
        nodes += int(Dump(actual).size());

        for (const QString& search : RandomBooks::Searches()) {
            NaiveCatalogue::LoadFilteredBook(expected, book, search);
            repository->LoadFilteredBook(actual, Book::Arzneimittel, search);
            const QList<DumpedNode> want = Dump(expected);
            // QVERIFY2 is used so that a failure names the round and the search that differ.
            QVERIFY2(Dump(actual) == want,
                     qPrintable(QStringLiteral("round %1, search \"%2\"").arg(round).arg(search)));
            QCOMPARE(actual.VisibleRowCount(), want.size());
        }
    }
    QVERIFY(nodes > 1000); // the generator really makes trees
}

void BookTreeTest::deepChainFinishes()
{
    // Each entry the parent of the next, listed deepest first; far deeper than any call stack.
    const int depth = 100000;
    QList<TcmItemRef> book;
    for (int i = 0; i < depth; ++i) {
        auto item = std::make_shared<TcmItem>();
        item->Id = i;
        item->ParentId = i - 1;
        // Reihenfolge counts down from depth while prepend puts the deepest entry first, so the
        // list is already sorted: entry depth - 1 has 1.0 and entry 0 has depth.
        item->Reihenfolge = double(depth - i);
        item->NameDe = QString::number(i);
        // Only the deepest entry matches "boden", so the filtered fill must climb all 99,999
        // ancestors and give the same chain.
        item->Index = i == depth - 1 ? QStringLiteral("Boden") : QStringLiteral("Ebene");
        book.prepend(std::move(item));
    }
    const auto repository = repositoryWith(book);
    TreeView tree;
    // The window is shown and exposed so that scrolling and grab really lay out and paint the
    // nodes.
    tree.resize(324, 637);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));

    for (const QString& search : {QString(), QStringLiteral("boden")}) {
        if (search.isEmpty())
            repository->LoadBook(tree, Book::Arzneimittel);
        else
            repository->LoadFilteredBook(tree, Book::Arzneimittel, search);
        QCOMPARE(tree.VisibleRowCount(), depth);
        const TreeViewNode* deepest = tree.VisibleNode(depth - 1);
        QCOMPARE(deepest->Text(), QString::number(depth - 1));
        int levels = 0;
        // Counting parents up from the deepest node proves it sits depth - 1 levels below the top.
        for (const TreeViewNode* node = deepest; node->Parent(); node = node->Parent())
            ++levels;
        QCOMPARE(levels, depth - 1);
        tree.scrollToBottom();
        QVERIFY(!tree.grab().isNull()); // the view lays out and paints the whole chain
    }
    // Removing a chain this deep must also finish and leave no rows.
    tree.RemoveAllNodes();
    QCOMPARE(tree.VisibleRowCount(), 0);
}

void BookTreeTest::repeatedIdsCannotMultiplyTheTree()
{
    // Four entries per level share the level's Id, each the child of the Id one level up: the
    // plain algorithm would place 4^20 entries on the bottom level alone.
    const int levels = 20;
    const int width = 4;
    QList<Entry> entries;
    // Entry keeps only a const char*, so the names live in their own list for the whole test and
    // are all built before any pointer to them is taken.
    QList<QByteArray> names;
    for (int level = 0; level < levels; ++level)
        for (int k = 0; k < width; ++k)
            names.append(QByteArray::number(level) + '.' + QByteArray::number(k));
    for (int level = 0; level < levels; ++level)
        for (int k = 0; k < width; ++k)
            entries.append({100 + level, level == 0 ? -1 : 100 + level - 1, double(level * width + k),
                            names[level * width + k].constData(), level == levels - 1 ? "unten" : "oben"});
    const QList<TcmItemRef> book = bookOf(entries);
    const auto repository = repositoryWith(book);

    TreeView tree;
    for (const QString& search : {QString(), QStringLiteral("unten")}) {
        if (search.isEmpty())
            repository->LoadBook(tree, Book::Arzneimittel);
        else
            repository->LoadFilteredBook(tree, Book::Arzneimittel, search);
        const QList<DumpedNode> nodes = Dump(tree);
        // Every entry is placed once, 80 nodes, plus exactly RepeatedPlacements further placements
        // for the repeated Ids.
        QCOMPARE(nodes.size(), levels * width + BookRepository::RepeatedPlacements);
        // Every entry keeps its first place: depth-first, the first copy of each level under
        // the first copy of the level above.
        QSet<const TcmItem*> shown;
        for (const DumpedNode& node : nodes)
            shown.insert(node.item);
        QCOMPARE(shown.size(), book.size());
        for (int level = 0; level < levels; ++level) {
            // Row k must be the first copy at level k, so rows 0 to 19 form the chain of first
            // copies.
            const TreeViewNode* node = tree.VisibleNode(level);
            QCOMPARE(node->Text(), QStringLiteral("%1.0").arg(level));
            QCOMPARE(node->ChildCount(), level == levels - 1 ? 0 : width);
        }
    }

    // Below the bound, repeated Ids still give every copy its children (see the comparison
    // with the first algorithms): three levels of four make 4 + 16 + 64 nodes.
    const auto small = repositoryWith(bookOf(entries.mid(0, 3 * width)));
    // Reusing the tree also shows that this load clears the bounded fill above.
    small->LoadBook(tree, Book::Arzneimittel);
    QCOMPARE(tree.VisibleRowCount(), 4 + 16 + 64);
}

// 80,000 top-level entries share one Id and so each has the same 80,000 children. The tree
// takes the first copy's children, then repeats until the bound is spent: 260,000 nodes. Walking
// every copy's children and making room for all of them took seconds and asked for 50 GB; the
// fill runs in a child process with 4 GB of address space and a limit on processor time, so that
// either shows as a failed child instead of a machine brought to its knees.
void BookTreeTest::repeatedIdsBoundTheWork()
{
    const qint64 copies = 80'000;
    QList<TcmItemRef> book;
    // The first 80,000 entries are top-level and share Id 1; the rest have ParentId 1, so each of
    // them is a child of every top-level copy.
    for (qint64 i = 0; i < 2 * copies; ++i) {
        auto item = std::make_shared<TcmItem>();
        const bool top = i < copies;
        item->Id = top ? 1 : 2 + i;
        item->ParentId = top ? -1 : 1;
        item->Reihenfolge = double(i);
        item->NameDe = QString::number(i);
        item->Index = top ? QStringLiteral("oben") : QStringLiteral("kind");
        book.append(std::move(item));
    }
    const auto repository = repositoryWith(book);
    // Traced: 80,000 top-level nodes, 80,000 children under the first copy, and RepeatedPlacements
    // more children under the next copies.
    const qint64 expectedNodes = copies + copies + BookRepository::RepeatedPlacements;

    TreeView tree;
    // fork gives the child a copy of the prepared repository and tree, so nothing has to be passed
    // to it.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) &&                                       \
    !(defined(__has_feature) && (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer)))
        // With the address space capped, an allocation beyond it makes operator new throw
        // std::bad_alloc, which the catch below turns into exit code 2.
        const rlimit memory{4ull << 30, 4ull << 30}; // the sanitizers need far more address space
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        // Going past 60 seconds of processor time sends SIGXCPU, which the parent reports as a
        // signal.
        const rlimit cpu{60, 60};
        ::setrlimit(RLIMIT_CPU, &cpu);
        // The child never returns into the test runner: any way out of it is an exit code.
        int failures = 0;
        try {
            for (const QString& search : {QString(), QStringLiteral("kind")}) {
                if (search.isEmpty())
                    repository->LoadBook(tree, Book::Arzneimittel);
                else
                    repository->LoadFilteredBook(tree, Book::Arzneimittel, search);
                // The first copy carries every child; the next two take the repeats.
                failures += tree.VisibleRowCount() != expectedNodes;
                failures += tree.TopLevelCount() != copies;
                failures += tree.TopLevelNode(0)->ChildCount() != copies ||
                            tree.TopLevelNode(1)->ChildCount() != copies;
                // The second copy holds a full 80,000 children, the third the remaining
                // RepeatedPlacements - 80,000, and the fourth none.
                failures += tree.TopLevelNode(2)->ChildCount() != BookRepository::RepeatedPlacements - copies;
                failures += tree.TopLevelNode(3)->ChildCount() != 0;
            }
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    // waitpid blocks until the child ends; a signal is reported with its number before the exit
    // code is looked at.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("killed by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void BookTreeTest::constructorReadsTheFourBooks()
{
    // The default constructor reads the archive that WriteLibrary writes.
    TestSupport::WriteLibrary(library());
    const BookRepository repository;
    const QList<std::pair<Book, QString>> expected = {
        {Book::Arzneimittel, QStringLiteral("Arzneimittel")},
        {Book::Rezepturen, QStringLiteral("Rezepturen")},
        {Book::Akupunktur, QStringLiteral("Akupunktur")},
        {Book::Fertigarzneien, QStringLiteral("Fertigarzneien")}};
    // Each book holds one entry named after its own file, so a mix-up between files and books
    // would show as a wrong name.
    for (const auto& [book, name] : expected) {
        QCOMPARE(repository.Items(book).size(), 1);
        QCOMPARE(repository.Items(book).first()->NameDe, name);
        TreeView tree;
        repository.LoadBook(tree, book);
        QCOMPARE(Outline(tree), name + u'\n');
    }
    // Removing the archive lets later tests start without it.
    TestSupport::RemoveLibrary();
}

void BookTreeTest::constructorFails_data()
{
    QTest::addColumn<QList<TestSupport::ZipEntry>>("entries");

    // An empty list stands for no archive at all: constructorFails removes it instead of writing
    // one.
    QTest::newRow("no archive") << QList<TestSupport::ZipEntry>{};
    QTest::newRow("book missing") << library({}, QStringLiteral("Akupunktur.json"));
    // "" gives an empty but non-null QByteArray, so the file is written with no text, unlike the
    // missing book in the row above.
    QTest::newRow("empty book file") << library("", QStringLiteral("Rezepturen.json"));
    QTest::newRow("top-level object") << library("{}", QStringLiteral("Fertigarzneien.json"));
    QTest::newRow("text after the array") << library("[] []", QStringLiteral("Arzneimittel.json"));
    QTest::newRow("element not an object") << library("[{}, 1]", QStringLiteral("Fertigarzneien.json"));
}

void BookTreeTest::constructorFails()
{
    QFETCH(QList<TestSupport::ZipEntry>, entries);
    if (entries.isEmpty())
        TestSupport::RemoveLibrary();
    else
        TestSupport::WriteLibrary(entries);
    // Every row's failure must reach the caller of the constructor as a BookFileError.
    QVERIFY_THROWS_EXCEPTION(BookFileError, BookRepository());
    TestSupport::RemoveLibrary();
}

void BookTreeTest::constructorReportsTheFirstFailingBook_data()
{
    QTest::addColumn<QList<TestSupport::ZipEntry>>("entries");
    QTest::addColumn<QString>("failing");

    // A large first book keeps one decoder busy while the others fail.
    QByteArray large = "[";
    // 50,000 entries make Arzneimittel slow to decode next to the one-entry books, so the other
    // books finish first.
    for (int i = 0; i < 50000; ++i)
        large += QStringLiteral(R"(%1{"Id":%2,"ParentId":-1,"NameDe":"E%2","Index":"Lunge %2"})")
                     .arg(i == 0 ? "" : ",")
                     .arg(i)
                     .toUtf8();
    large += "]";
    // The arguments are in book order: Arzneimittel, Rezepturen, Akupunktur, Fertigarzneien.
    const auto books = [](const QByteArray& arznei, const QByteArray& rezepturen,
                          const QByteArray& akupunktur, const QByteArray& fertig) {
        return QList<TestSupport::ZipEntry>{{QStringLiteral("Arzneimittel.json"), arznei},
                                            {QStringLiteral("Rezepturen.json"), rezepturen},
                                            {QStringLiteral("Akupunktur.json"), akupunktur},
                                            {QStringLiteral("Fertigarzneien.json"), fertig}};
    };
    const QByteArray good = bookFile(QStringLiteral("Gut"));
    // Only Fertigarzneien fails, because "{}" is not an array.
    QTest::newRow("last book fails while the first decodes")
        << books(large, good, good, "{}") << QStringLiteral("Fertigarzneien.json");
    // Akupunktur ("[1]") and Fertigarzneien ("[") both fail, and the report must name the earlier
    // one in book order.
    QTest::newRow("two fail: the earlier in book order")
        << books(large, good, "[1]", "[") << QStringLiteral("Akupunktur.json");
    // Arzneimittel fails only at the end of its large text, while the empty Rezepturen fails at
    // once; the report must still name Arzneimittel.
    QTest::newRow("later book fails first in time")
        << books(large + " x", "", good, good) << QStringLiteral("Arzneimittel.json");
    QTest::newRow("all fail") << books("", "[1]", "{}", "") << QStringLiteral("Arzneimittel.json");
}

void BookTreeTest::constructorReportsTheFirstFailingBook()
{
    QFETCH(QList<TestSupport::ZipEntry>, entries);
    QFETCH(QString, failing);
    TestSupport::WriteLibrary(entries);
    // Three rounds give the decoders three chances to finish in a different order, and the report
    // must be the same each time.
    for (int round = 0; round < 3; ++round) {
        try {
            const BookRepository repository;
            QFAIL("no exception");
        } catch (const BookFileError& error) {
            // The message must start with the failing file's name and a colon; on mismatch the
            // whole message is printed.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(failing + u':'), error.what());
        }
    }
    TestSupport::RemoveLibrary();
}

// TreeView is a widget, and deepChainFinishes shows it, so this runner needs a full application.
QTEST_MAIN(BookTreeTest)
#include "tst_booktree.moc"
