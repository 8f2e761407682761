// Times filling the tree with a generated 100,000-entry book and searching it, in the real
// widget, and prints the figures. Not a test: run it by hand on a release build.

#include "BookFile.h"
#include "BookRepository.h"
#include "TreeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace {

using GlobalModule::Book;

// Shaped like the real books: a few thousand top-level entries, most entries two to four
// levels down, order numbers unrelated to the structure, a handful of words per search text.
QByteArray generateBookFile(int count)
{
    // A fixed seed gives the same book on every run, so timings from different runs are
    // comparable.
    QRandomGenerator random(2024);
    QStringList vocabulary;
    for (int i = 0; i < 800; ++i)
        vocabulary.append(QStringLiteral("wort%1").arg(i));
    vocabulary.append({QStringLiteral("Lunge"), QStringLiteral("Magen"), QStringLiteral("Übelkeit")});

    QByteArray text = "[";
    text.reserve(qsizetype(count) * 200);
    // Depth per entry, so a parent can be rejected when it is already deep; entry 0 and about one
    // in twenty others stay top-level with ParentId -1.
    QList<int> depth(count, 0);
    for (int i = 0; i < count; ++i) {
        int parent = -1;
        if (i > 0 && random.bounded(20) != 0) {
            // A parent is drawn only among earlier entries, so every ParentId names an entry
            // already written; parents at depth 4 are redrawn, so depths run from 0 to 4, and
            // entry 0 at depth 0 always ends the retry loop.
            parent = random.bounded(i);
            while (depth[parent] >= 4)
                parent = random.bounded(i);
            depth[i] = depth[parent] + 1;
        }
        QStringList words;
        for (int w = 1 + random.bounded(5); w > 0; --w)
            words.append(vocabulary[random.bounded(int(vocabulary.size()))]);
        // Docid and Id both carry the entry number, Reihenfolge is a random whole number plus .5,
        // one entry in ten gets a red colour, and the Index text is the entry's name followed by
        // its random words; every object but the first is preceded by a comma.
        text +=
            QStringLiteral(R"(%1{"Docid":%2,"Id":%2,"ParentId":%3,"NameDe":"Eintrag %2","Reihenfolge":%4.5,)"
                           R"("TextColor":"%5","Index":"Eintrag %2 %6"})")
                .arg(i ? QStringLiteral(",") : QString())
                .arg(i)
                .arg(parent)
                .arg(random.bounded(1000))
                .arg(random.bounded(10) == 0 ? QStringLiteral("#FF0000") : QStringLiteral("Black"))
                .arg(words.join(u' '))
                .toUtf8();
    }
    text += "]";
    return text;
}

// Runs the action the given number of times and prints the median, the fastest and the slowest in
// milliseconds; with 11 runs the median is the sixth of the sorted times.
template <typename Action> void report(const char* what, int runs, Action action)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-58s median %8.2f ms   min %8.2f ms   max %8.2f ms\n", what, times[times.size() / 2],
                times.first(), times.last());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // An optional first argument sets the number of entries; the default is 100000.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int runs = 11;

    const QByteArray file = generateBookFile(count);
    std::printf("book: %d entries, %.1f MB of JSON\n", count, double(file.size()) / 1e6);
    QList<TcmItemRef> items;
    report("decode and sort the book file", 3,
           [&] { items = BookFile::Decode(file, QStringLiteral("gen.json")); });
    std::unique_ptr<BookRepository> books;
    report("index the book (once at load)", 3, [&] {
        // The generated book goes into the first of the four lists; the other three stay empty.
        books = std::make_unique<BookRepository>(std::array<QList<TcmItemRef>, 4>{items, {}, {}, {}});
    });

    TreeView tree;
    tree.resize(324, 637);
    // Showing the widget and letting it process its events first means the timed loads act on a
    // window that already exists on screen.
    tree.show();
    QApplication::processEvents();

    report("LoadBook", runs, [&] { books->LoadBook(tree, Book::Arzneimittel); });
    {
        QList<double> clear;
        QList<double> expand;
        for (int run = 0; run < runs; ++run) {
            books->LoadBook(tree, Book::Arzneimittel);
            QElapsedTimer timer;
            timer.start();
            tree.RemoveAllNodes();
            clear.append(double(timer.nsecsElapsed()) / 1e6);
            books->LoadFilteredBook(tree, Book::Arzneimittel, QStringLiteral("eintrag"));
            tree.ExpandAll(false);
            timer.restart();
            tree.ExpandAll(true);
            expand.append(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(clear.begin(), clear.end());
        std::sort(expand.begin(), expand.end());
        std::printf("  of which RemoveAllNodes of the full tree: median %.2f ms; ExpandAll of it: %.2f ms\n",
                    clear[clear.size() / 2], expand[expand.size() / 2]);
    }
    // repaint paints at once, and processEvents then handles whatever else the load queued, so
    // this figure includes layout and painting.
    report("LoadBook, then the view lays out and paints", runs, [&] {
        books->LoadBook(tree, Book::Arzneimittel);
        tree.repaint();
        QApplication::processEvents();
    });
    std::printf("  rows shown: %d\n", tree.VisibleRowCount());

    // The searches cover words from the generated vocabulary, two words together, words outside it
    // with umlauts, and "nirgends", which no generated text contains.
    for (const char* search : {"lunge", "wort1", "wort12 wort3", "eintrag", "übelkeit magen", "nirgends"}) {
        const QString text = QString::fromUtf8(search);
        const QByteArray label = "LoadFilteredBook \"" + QByteArray(search) + "\"";
        // The label stays alive across the call because report only reads its characters while it
        // runs; the lambdas capture the search text by reference.
        report(label.constData(), runs, [&] { books->LoadFilteredBook(tree, Book::Arzneimittel, text); });
        report("  ... then the view lays out and paints", runs, [&] {
            books->LoadFilteredBook(tree, Book::Arzneimittel, text);
            tree.repaint();
            QApplication::processEvents();
        });
        std::printf("  rows shown: %d\n", tree.VisibleRowCount());
    }
    return 0;
}
