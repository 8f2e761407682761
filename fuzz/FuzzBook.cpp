// A book file as an author might hand it in, through everything the program does with it:
// decoding (both ways, which must agree) and sorting, filling the tree with the whole book, and a search. The
// first line of the input is the search, the rest the book file.
#include "BookFile.h"
#include "BookRepository.h"
#include "FuzzCheck.h"
#include "PlainBookReader.h"
#include "SameEntries.h"
#include "TreeView.h"

#include <QApplication>
#include <QSet>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_book";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv); // lives as long as the process
    }
}

// Every row carries an entry of the book, and the tree stays within its bound.
void checkTree(const TreeView& tree, const QList<TcmItemRef>& items)
{
    QSet<const TcmItem*> entries;
    for (const TcmItemRef& item : items)
        entries.insert(item.get());
    const int rows = tree.VisibleRowCount();
    FUZZ_CHECK(rows <= items.size() + BookRepository::RepeatedPlacements);
    for (int row = 0; row < rows; ++row) {
        const TreeViewNode* node = tree.VisibleNode(row);
        const auto* item = std::any_cast<TcmItemRef>(&node->ItemData());
        FUZZ_CHECK(item && entries.contains(item->get()));
        FUZZ_CHECK(node->Text() == (*item)->NameDe);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QString search = newline < 0 ? QString() : QString::fromUtf8(input.first(newline));
    const QByteArray text = newline < 0 ? input : input.sliced(newline + 1);

    // The one-pass reader takes a file only where it reads it exactly as jansson does.
    const std::optional<QList<TcmItemRef>> quick = BookFile::ReadPlainBook(text);
    try {
        const QList<TcmItemRef> decoded =
            BookFile::DecodeWithJansson(text, QStringLiteral("Arzneimittel.json"));
        if (quick)
            FUZZ_CHECK(TestSupport::SameEntries(*quick, decoded));
    } catch (const BookFileError&) {
        FUZZ_CHECK(!quick);
        return 0; // the documented end: the error dialog
    }

    const QList<TcmItemRef> items = BookFile::Decode(text, QStringLiteral("Arzneimittel.json"));
    for (qsizetype i = 1; i < items.size(); ++i)
        FUZZ_CHECK(BookFile::TcmItemSort(*items[i - 1], *items[i]) <= 0);

    const BookRepository books({items, {}, {}, {}});
    TreeView tree;
    books.LoadBook(tree, GlobalModule::Book::Arzneimittel);
    checkTree(tree, items);
    books.LoadFilteredBook(tree, GlobalModule::Book::Arzneimittel, search);
    checkTree(tree, items);
    return 0;
}
