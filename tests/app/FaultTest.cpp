// Damaged, hostile and oversized libraries, each run through the whole program in a process of
// its own: the program either shows the library or ends in its error dialog with exit code 0,
// and in either case leaves no temporary folder behind; nor when a signal ends it.
//
// The test (no arguments) writes each case's library and starts this same program with
// "--child <case>", which runs the real App on it, does what the case asks (opens a page,
// follows a link), quits, and reports on standard output what happened.
#include "App.h"
#include "ArchiveFixture.h"
#include "ErrorDialog.h"
#include "MainWindow.h"
#include "PageView.h"
#include "TcmItem.h"
#include "TreeView.h"
#include "ZipWriter.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <csignal>
#include <cstdio>
#include <functional>

using ArchiveFixture::Entry;

namespace {

QByteArray entryJson(qint64 docid, qint64 id, qint64 parentId, double order, const QByteArray& name,
                     const QByteArray& index)
{
    return "{\"Docid\":" + QByteArray::number(docid) + ",\"Id\":" + QByteArray::number(id) +
           ",\"ParentId\":" + QByteArray::number(parentId) + ",\"Reihenfolge\":" + QByteArray::number(order) +
           ",\"NameDe\":\"" + name + "\",\"Index\":\"" + index + "\"}";
}

QByteArray bookOf(const QList<QByteArray>& entries)
{
    return '[' + entries.join(",\n") + ']';
}

// A page whose last element tells that all of it arrived.
QByteArray pageWith(const QByteArray& body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>{uikitcss}</style></head><body>" +
           body + "<p id=\"end\">Ende</p><script>{uikitjs}</script></body></html>";
}

const QByteArray OneEntry = bookOf({entryJson(1, 1, -1, 1.0, "Ma Huang", "ma huang")});

QList<Entry> libraryWith(const QByteArray& arzneimittel,
                         const QByteArray& page = pageWith("<h1>Ma Huang</h1>"))
{
    return {{QStringLiteral("Arzneimittel.json"), arzneimittel},
            {QStringLiteral("Rezepturen.json"), "[]"},
            {QStringLiteral("Akupunktur.json"), "[]"},
            {QStringLiteral("Fertigarzneien.json"), "[]"},
            {QStringLiteral("1_de.html"), page}};
}

void writeLibrary(const QList<Entry>& entries)
{
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("resources"));
    ArchiveFixture::Write(TestSupport::LibraryPath(), entries);
}

// Writes the library, then lets `damage` change its bytes.
void writeDamaged(const QList<Entry>& entries, const std::function<void(QByteArray&)>& damage)
{
    writeLibrary(entries);
    QByteArray bytes = ArchiveFixture::ReadBytes(TestSupport::LibraryPath());
    damage(bytes);
    ArchiveFixture::WriteBytes(TestSupport::LibraryPath(), bytes);
}

// What the child does once the window is open: nothing, open the page of an entry, open it and
// click the element with id "link" in it, or open it and have the program terminated.
enum class Action
{
    None,
    OpenPage,
    FollowLink,
    Terminate
};

struct FaultCase
{
    const char* name;
    std::function<void()> writeArchive;
    Action action;
    // Expected report: the tree's row count when the window opens (-1: no window, -2: every
    // entry of the 50 MB book), whether
    // the page was loaded in whole, whether the error dialog came.
    int rows;
    bool pageLoaded;
    bool dialog;
};

// Entries of the 50 MB book, noted when it is written.
int fiftyMegabyteEntries = 0;

QByteArray fiftyMegabyteBook()
{
    // Chapters of 100 entries each, every entry with a long search text, as in a real book.
    QList<QByteArray> entries;
    const QByteArray index = QByteArray("lunge qi yin yang wind kaelte hitze feuchtigkeit ").repeated(4);
    qint64 id = 1;
    for (qsizetype size = 0; size < 50 * 1000 * 1000; ++id) {
        const bool chapter = id % 100 == 1;
        entries.append(entryJson(id, id, chapter ? -1 : id - (id - 1) % 100, double(id),
                                 "Eintrag " + QByteArray::number(id), index));
        size += entries.last().size() + 2;
    }
    fiftyMegabyteEntries = int(entries.size());
    return bookOf(entries);
}

const QList<FaultCase>& cases()
{
    static const QList<FaultCase> table = {
        {"archive cut short",
         [] {
             writeDamaged(libraryWith(OneEntry),
                          [](QByteArray& bytes) { bytes.truncate(bytes.size() * 3 / 5); });
         },
         Action::None, -1, false, true},
        {"central directory damaged",
         [] {
             writeDamaged(libraryWith(OneEntry), [](QByteArray& bytes) {
                 for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0;
                      at = bytes.indexOf("PK\x01\x02", at))
                     bytes.replace(at, 4, "XX\x7f\x7f");
             });
         },
         Action::None, -1, false, true},
        {"book entry fails its checksum",
         [] {
             QList<Entry> library = libraryWith(OneEntry);
             library[0].stored = true;
             writeDamaged(library, [](QByteArray& bytes) {
                 bytes[ArchiveFixture::DataOffset(bytes, QStringLiteral("Arzneimittel.json")) + 20] ^= 0x01;
             });
         },
         Action::None, -1, false, true},
        {"page entry fails its checksum",
         [] {
             QList<Entry> library = libraryWith(OneEntry);
             library[4].stored = true;
             writeDamaged(library, [](QByteArray& bytes) {
                 bytes[ArchiveFixture::DataOffset(bytes, QStringLiteral("1_de.html")) + 30] ^= 0x01;
             });
         },
         Action::OpenPage, 1, false, true},
        {"encrypted book entry",
         [] {
             QList<Entry> library = libraryWith(OneEntry);
             library[0].password = "geheim";
             writeLibrary(library);
         },
         Action::None, -1, false, true},
        {"book file of 50 MB", [] { writeLibrary(libraryWith(fiftyMegabyteBook())); }, Action::OpenPage, -2,
         true, false},
        {"parent chain 10,000 levels deep",
         [] {
             QList<QByteArray> entries;
             for (int i = 1; i <= 10000; ++i)
                 entries.append(
                     entryJson(i, i, i == 1 ? -1 : i - 1, double(i), "Ebene " + QByteArray::number(i), ""));
             writeLibrary(libraryWith(bookOf(entries)));
         },
         Action::OpenPage, 10000, true, false},
        {"parent cycle",
         [] {
             writeLibrary(
                 libraryWith(bookOf({entryJson(1, 1, -1, 1.0, "oben", ""), entryJson(2, 2, 3, 2.0, "A", ""),
                                     entryJson(3, 3, 2, 3.0, "B", ""), entryJson(4, 4, 4, 4.0, "selbst", ""),
                                     entryJson(5, 5, 1, 5.0, "unten", "")})));
         },
         Action::OpenPage, 2, true, false},
        {"Id -1 at the top level",
         [] {
             writeLibrary(libraryWith(bookOf(
                 {entryJson(1, -1, -1, 1.0, "minus eins", ""), entryJson(2, 2, -1, 2.0, "zwei", "")})));
         },
         // "zwei" shows at the top and again below "minus eins", whose Id it has as ParentId.
         Action::OpenPage, 3, true, false},
        {"page of 5 MB",
         [] {
             writeLibrary(
                 libraryWith(OneEntry, pageWith(QByteArray("<p>Lunge Qi Yin Yang, Wind und Kälte.</p>\n")
                                                    .repeated(5 * 1000 * 1000 / 44))));
         },
         Action::OpenPage, 1, true, false},
        {"link to an id beyond 64 bits",
         [] {
             writeLibrary(libraryWith(
                 OneEntry, pageWith("<a id=\"link\" href=\"docid://18446744073709551616\">weiter</a>")));
         },
         Action::FollowLink, 1, true, true},
        // Not the archive's doing: the session ends, or someone kills the program.
        {"terminated by a signal", [] { writeLibrary(libraryWith(OneEntry)); }, Action::Terminate, 1, true,
         false},
    };
    return table;
}

const FaultCase* caseNamed(const QByteArray& name)
{
    for (const FaultCase& fault : cases())
        if (name == fault.name)
            return &fault;
    return nullptr;
}

void report(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Polls the page until the element with id "end" is there, then calls `then`.
void whenPageComplete(App& app, PageView* view, std::function<void()> then)
{
    auto* poll = new QTimer(&app);
    auto done = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, &app, [view, poll, done, then] {
        view->page()->runJavaScript(QStringLiteral("document.readyState === 'complete' && "
                                                   "document.getElementById('end') !== null"),
                                    [poll, done, then](const QVariant& ready) {
                                        if (!ready.toBool() || *done)
                                            return;
                                        *done = true;
                                        poll->stop();
                                        then();
                                    });
    });
    poll->start(100);
}

// The child: the real program on the case's library.
int runChild(int argc, char** argv)
{
    App app(argc, argv);
    const FaultCase* fault = caseNamed(argv[2]);
    if (!fault)
        return 2;

    DialogSeen seen;
    AnswerDialog(app, seen);
    const auto quit = [&app] { app.Window()->findChild<QAction*>(QStringLiteral("FileQuit"))->trigger(); };
    QTimer::singleShot(300, &app, [&] {
        if (!app.Window())
            return; // opening failed; the dialog ends the program
        auto* tree = app.Window()->findChild<TreeView*>(QStringLiteral("TreeView1"));
        auto* view = app.Window()->findChild<PageView*>(QStringLiteral("PageView"));
        report("rows " + QByteArray::number(tree->VisibleRowCount()));
        if (fault->action == Action::None) {
            quit();
            return;
        }
        // The entry with Docid 1 has the page.
        for (int row = 0; row < tree->VisibleRowCount(); ++row) {
            const auto* item = std::any_cast<TcmItemRef>(&tree->VisibleNode(row)->ItemData());
            if (item && (*item)->Docid == 1) {
                tree->setCurrentIndex(tree->model()->index(row, 0));
                break;
            }
        }
        whenPageComplete(app, view, [&, view] {
            report("page loaded");
            // The page file lies in the program's temporary folder, which must not outlive it.
            report("page folder " + QFile::encodeName(QFileInfo(view->CurrentPageFile()).path()));
            if (fault->action == Action::FollowLink)
                view->page()->runJavaScript(QStringLiteral("document.getElementById('link').click()"));
            else if (fault->action == Action::Terminate)
                ::raise(SIGTERM);
            else
                quit();
        });
    });
    QTimer::singleShot(90000, &app, [] {
        report("stuck");
        std::_Exit(3);
    });
    const int code = app.Run();
    if (seen.shown)
        report(seen.IsTheErrorDialog() ? "dialog" : "some other dialog");
    return code;
}

} // namespace

class FaultTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsAsDocumented_data();
    void endsAsDocumented();
};

void FaultTest::endsAsDocumented_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const FaultCase& fault : cases())
        QTest::newRow(fault.name) << QByteArray(fault.name);
}

void FaultTest::endsAsDocumented()
{
    QFETCH(QByteArray, name);
    const FaultCase& fault = *caseNamed(name);
    fault.writeArchive();

    // A temporary folder of its own for the child, to see what it leaves there.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::fromUtf8(name)});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(150000), "the program did not end");
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // no crash
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(!lines.contains("stuck"));

    QByteArray rows;
    for (const QByteArray& line : lines)
        if (line.startsWith("rows "))
            rows = line.mid(5);
    if (fault.rows == -1)
        QVERIFY2(rows.isEmpty(), "no window opens");
    else if (fault.rows == -2)
        QCOMPARE(rows.toInt(), fiftyMegabyteEntries);
    else
        QCOMPARE(rows.toInt(), fault.rows);
    QCOMPARE(lines.contains("page loaded"), fault.pageLoaded);
    QCOMPARE(lines.contains("dialog"), fault.dialog);
    QVERIFY(!lines.contains("some other dialog"));

    QString pageFolder;
    for (const QByteArray& line : lines)
        if (line.startsWith("page folder "))
            pageFolder = QFile::decodeName(line.mid(12));
    if (fault.pageLoaded)
        QVERIFY2(pageFolder.startsWith(temp.path() + u'/'), qPrintable(pageFolder));
    // Whatever way it ended, the program's temporary folder is gone.
    const QStringList left =
        QDir(temp.path())
            .entryList({QStringLiteral("qivanto-student-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    FaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FaultTest.moc"
