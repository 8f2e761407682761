// The application's life: opening, quitting, and the one dialog that every unexpected error
// ends in. Each scenario runs a real App in a process of its own (an application object
// exists once per process), selected by the first argument.
#include "App.h"
#include "ErrorDialog.h"
#include "MainMenuBar.h"
#include "MainWindow.h"
#include "PageView.h"
#include "TreeView.h"
#include "ZipWriter.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWebEnginePage>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Counts failed checks. Each scenario returns it as the process exit code, so 0 means every check
// of that scenario passed.
int failures = 0;

// Prints a PASS or FAIL line and counts failures without stopping, so the remaining checks of a
// scenario still run and report.
void check(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    if (!ok)
        ++failures;
}

// A single top-level entry (ParentId -1), enough for the tree to show one row once the library
// opens.
const QByteArray GoodBook =
    R"([{"Docid":1,"Id":1,"ParentId":-1,"Reihenfolge":1.0,"NameDe":"Ma Huang","Index":"ma huang"}])";

// Arzneimittel.json gets the one good entry; the other three books are empty arrays.
void writeGoodLibrary()
{
    TestSupport::WriteLibrary({{"Arzneimittel.json", GoodBook},
                               {"Rezepturen.json", "[]"},
                               {"Akupunktur.json", "[]"},
                               {"Fertigarzneien.json", "[]"}});
}

// Checks each field on its own, so a failing run names which part of the dialog differed rather
// than giving a single yes or no.
void checkDialog(const DialogSeen& seen)
{
    check(seen.shown, "the error dialog is shown");
    check(seen.text == QStringLiteral("Ein unbekannter Fehler ist aufgetreten."), "dialog message");
    check(seen.explanation == QStringLiteral("Beenden Sie das Programm und versuchen Sie es erneut."),
          "dialog explanation");
    check(seen.icon == QMessageBox::Warning, "caution icon");
    check(seen.buttons == QStringList{QStringLiteral("Ok")}, "exactly one button, Ok");
}

// After opening, an error escapes a handler of the running program.
int errorInHandler(App& app, std::function<void()> raise)
{
    // The library is written before Run so that opening succeeds and a main window exists when the
    // error is raised.
    writeGoodLibrary();
    DialogSeen seen;
    bool windowWasShown = false;
    // The 300 ms delay leaves time for the window to open; windowWasShown records whether it
    // actually had, instead of assuming it.
    QTimer::singleShot(300, &app, [&] {
        windowWasShown = app.Window() && app.Window()->isVisible();
        raise();
    });
    // AnswerDialog is armed before Run, because Run blocks until the program ends and the dialog
    // must be answered while it runs.
    AnswerDialog(app, seen);
    const int code = app.Run();
    check(windowWasShown, "the main window was open when the error came");
    checkDialog(seen);
    check(seen.windowVisible, "the dialog shows over the main window");
    check(code == 0, "exit code 0");
    return failures;
}

// Opening fails: the dialog comes alone, before any window, and nothing else opens.
int errorWhileOpening(App& app)
{
    // Nothing is written here: the caller has already removed or damaged the library, so opening
    // fails.
    DialogSeen seen;
    AnswerDialog(app, seen);
    const int code = app.Run();
    checkDialog(seen);
    check(app.Window() == nullptr, "no main window was created");
    check(code == 0, "exit code 0");
    return failures;
}

// Throws only on QEvent::User, handing every other event to the base class, so the exception
// escapes from event delivery to the window.
class ThrowingFilter final : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::logic_error("fault in an event handler");
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // With no argument the scenario is empty, matches none of the names below, and ends with exit
    // code 2.
    const QByteArray scenario = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    App app(argc, argv);

    if (scenario == "timer-handler") {
        // The inner zero-delay timer makes the throw happen in a later timer callback of the event
        // loop, not inside the outer lambda.
        return errorInHandler(app, [] { QTimer::singleShot(0, [] { throw std::runtime_error("fault"); }); });
    }
    if (scenario == "window-event") {
        return errorInHandler(app, [&app] {
            // Parenting the filter to the window ties its lifetime to the window's.
            auto* filter = new ThrowingFilter;
            filter->setParent(app.Window());
            app.Window()->installEventFilter(filter);
            // The User event is queued, then delivered through the filter, which throws.
            QCoreApplication::postEvent(app.Window(), new QEvent(QEvent::User));
        });
    }
    if (scenario == "error-during-dialog") {
        // A second error while the dialog is up does not stack a second dialog.
        return errorInHandler(app, [] {
            QTimer::singleShot(0, [] { throw std::runtime_error("first"); });
            // The second fault comes 50 ms after the first, while the first dialog may still be
            // waiting for its answer.
            QTimer::singleShot(50, [] { throw std::runtime_error("second"); });
        });
    }
    if (scenario == "bad-entry-link") {
        // A link whose target is no number, clicked in a page: the error comes back from the
        // web engine's callback and ends in the same dialog.
        const QByteArray page = "<html><head><style>{uikitcss}</style></head><body>"
                                "<a id=\"bad\" href=\"docid://abc\">kaputt</a></body></html>";
        // Besides the books, the page 1_de.html holds the broken link, so selecting the entry
        // opens it.
        TestSupport::WriteLibrary({{"Arzneimittel.json", GoodBook},
                                   {"Rezepturen.json", "[]"},
                                   {"Akupunktur.json", "[]"},
                                   {"Fertigarzneien.json", "[]"},
                                   {"1_de.html", page}});
        DialogSeen seen;
        bool clicked = false;
        QTimer::singleShot(300, &app, [&] {
            auto* tree = app.Window()->findChild<TreeView*>(QStringLiteral("TreeView1"));
            // Selecting the first row makes the page view load that entry's page.
            tree->setCurrentIndex(tree->model()->index(0, 0));
            auto* view = app.Window()->findChild<PageView*>(QStringLiteral("PageView"));
            // The page loads asynchronously, so every 100 ms a script asks whether the link
            // element exists yet.
            auto* poll = new QTimer(&app);
            QObject::connect(poll, &QTimer::timeout, &app, [view, poll, &clicked] {
                view->page()->runJavaScript(QStringLiteral("!!document.getElementById('bad')"),
                                            [view, poll, &clicked](const QVariant& ready) {
                                                // Several script callbacks can be pending at once;
                                                // the clicked flag makes sure the link is clicked
                                                // only once.
                                                if (!ready.toBool() || clicked)
                                                    return;
                                                poll->stop();
                                                clicked = true;
                                                view->page()->runJavaScript(
                                                    QStringLiteral("document.getElementById('bad').click()"));
                                            });
            });
            poll->start(100);
        });
        AnswerDialog(app, seen);
        const int code = app.Run();
        check(clicked, "the link was clicked");
        checkDialog(seen);
        check(code == 0, "exit code 0");
        return failures;
    }
    if (scenario == "missing-archive") {
        // With no archive at all, opening fails before any window is created.
        TestSupport::RemoveLibrary();
        return errorWhileOpening(app);
    }
    if (scenario == "broken-book") {
        // Rezepturen.json holds an object instead of an array, so only this one book is broken.
        TestSupport::WriteLibrary({{"Arzneimittel.json", GoodBook},
                                   {"Rezepturen.json", R"({"not":"an array"})"},
                                   {"Akupunktur.json", "[]"},
                                   {"Fertigarzneien.json", "[]"}});
        return errorWhileOpening(app);
    }
    if (scenario == "close-window") {
        writeGoodLibrary();
        bool closed = false;
        // close() returns true only if the window accepted being closed.
        QTimer::singleShot(300, &app, [&] { closed = app.Window()->close(); });
        const int code = app.Run();
        check(closed, "the window closed");
        check(code == 0, "closing the last window ends the program with exit code 0");
        return failures;
    }
    if (scenario == "quit-command") {
        writeGoodLibrary();
        QTimer::singleShot(300, &app,
                           [&] { app.Window()->findChild<QAction*>(QStringLiteral("FileQuit"))->trigger(); });
        const int code = app.Run();
        check(code == 0, "Quit ends the program with exit code 0");
        return failures;
    }
    // No App is run for an unknown name: this prints to stderr and returns exit code 2.
    std::fprintf(stderr, "unknown scenario\n");
    return 2;
}
