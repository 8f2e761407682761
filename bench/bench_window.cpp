// The main window with the sample library, in this process, offscreen: switching pages from the
// tree, the floor of a page load set by the toolkit alone, and resident memory over a session.
//
//   bench_window RESULTS.json
//
// The library is the sample tcm.zip, found like the program finds it: in the resources folder
// beside this executable (a link to the build's resources folder). Needs QT_QPA_PLATFORM=offscreen,
// QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu and, as root, QTWEBENGINE_DISABLE_SANDBOX=1.
//
// A page switch is timed from selecting a row of TreeView1 (whose selection signal runs
// TreeView1_SelectionChanged, then LoadPage, synchronously) to the web view reporting that it
// finished loading the very file LoadPage wrote; earlier or other loads do not count. After
// each switch the page is asked for document.readyState and location, which must be "complete"
// and that file.

#include "App.h"
#include "BenchSupport.h"
#include "Books.h"
#include "MainMenuBar.h"
#include "MainWindow.h"
#include "PageDocument.h"
#include "PageView.h"
#include "TreeView.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWindow>
#include <cstdio>
#include <optional>

namespace {

constexpr int WaitLimitMs = 30000;

// Runs the event loop until `done` holds; fails after WaitLimitMs.
template <typename Done> void waitUntil(const QString& what, Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > WaitLimitMs)
            Bench::Fail(QStringLiteral("waited %1 s for %2").arg(WaitLimitMs / 1000).arg(what));
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Watches the page for the end of loading one given file.
class LoadWatch final
{
public:
    explicit LoadWatch(PageView& view) : m_view(view)
    {
        QObject::connect(view.page(), &QWebEnginePage::loadingChanged, view.page(),
                         [this](const QWebEngineLoadingInfo& info) {
                             if (!m_expected || info.url() != *m_expected ||
                                 info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                                 return;
                             if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus)
                                 Bench::Fail(QStringLiteral("loading %1 failed: %2")
                                                 .arg(info.url().toString(), info.errorString()));
                             m_finishedNs = m_timer.nsecsElapsed();
                         });
    }

    // Starts the clock; `load` must make the view load its next page file.
    template <typename Load> double TimeMs(Load load)
    {
        m_expected.reset();
        m_finishedNs = -1;
        const QString before = m_view.CurrentPageFile();
        m_timer.start();
        load();
        if (m_view.CurrentPageFile() == before)
            Bench::Fail(QStringLiteral("no new page file was written"));
        m_expected = QUrl::fromLocalFile(m_view.CurrentPageFile());
        waitUntil(QStringLiteral("loading %1").arg(m_expected->toString()),
                  [this] { return m_finishedNs >= 0; });
        const double ms = double(m_finishedNs) / 1e6;
        checkPageState();
        return ms;
    }

private:
    void checkPageState()
    {
        std::optional<QString> answer;
        m_view.page()->runJavaScript(QStringLiteral("document.readyState + ' ' + location.href"),
                                     [&answer](const QVariant& value) { answer = value.toString(); });
        waitUntil(QStringLiteral("the page's state"), [&answer] { return answer.has_value(); });
        const QString wanted = QStringLiteral("complete ") + m_expected->toString(QUrl::FullyEncoded);
        if (*answer != wanted)
            Bench::Fail(QStringLiteral("the page says \"%1\", not \"%2\"").arg(*answer, wanted));
    }

    PageView& m_view;
    std::optional<QUrl> m_expected;
    QElapsedTimer m_timer;
    qint64 m_finishedNs = -1;
};

// The toolkit and nothing else: what every entry page costs the web engine at least.
QByteArray toolkitOnlyDocument()
{
    return Pages::BuildPageDocument("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                                    "<style>{uikitcss}</style>\n<script>{uikitjs}</script>\n"
                                    "<script>{uikiticons}</script>\n</head>\n<body>\n</body>\n</html>\n");
}

double timeLoads(LoadWatch& watch, PageView& view, const QByteArray& document, int loads)
{
    watch.TimeMs([&] { view.LoadFromSource(document); }); // not counted: the first after a switch
    QList<double> times;
    for (int i = 0; i < loads; ++i)
        times.append(watch.TimeMs([&] { view.LoadFromSource(document); }));
    return Bench::Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    App app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2)
        Bench::Fail(QStringLiteral("usage: bench_window RESULTS.json"));
    Bench::Results results(arguments[1]);

    // As App opens: the catalogue, then the window, which fills the tree before it is shown.
    GlobalModule::Books = std::make_unique<BookRepository>();
    auto window = std::make_unique<MainWindow>(new MainMenuBar);
    window->show();
    waitUntil(QStringLiteral("the window"),
              [&] { return window->windowHandle() && window->windowHandle()->isExposed(); });
    idle(1000);
    results.Add(QStringLiteral("rss_startup"), Bench::ResidentMemoryMB(), QStringLiteral("MB"));

    auto* tree = window->findChild<TreeView*>(QStringLiteral("TreeView1"));
    auto* view = window->findChild<PageView*>(QStringLiteral("PageView"));
    if (!tree || !view)
        Bench::Fail(QStringLiteral("TreeView1 or PageView missing"));
    const int rows = tree->VisibleRowCount();
    if (rows < 2)
        Bench::Fail(QStringLiteral("the tree shows %1 rows").arg(rows));
    std::fprintf(stderr, "  (the tree of the sample book shows %d entries)\n", rows);

    // A reader going down the tree, row by row, wrapping around. The first two switches start
    // the render process and warm the engine's caches; the next 50 are the figure.
    LoadWatch watch(*view);
    QList<double> switches;
    int shown = 0;
    for (const int upTo : {50, 100, 200}) {
        while (shown < upTo) {
            const QModelIndex index = tree->model()->index(shown % rows, 0);
            const double ms = watch.TimeMs([&] { tree->setCurrentIndex(index); });
            if (shown >= 2 && switches.size() < 50)
                switches.append(ms);
            ++shown;
        }
        if (upTo == 100)
            results.Add(QStringLiteral("page_switch"), Bench::Median(switches), QStringLiteral("ms"));
        idle(200);
        results.Add(QStringLiteral("rss_after_%1_pages").arg(upTo), Bench::ResidentMemoryMB(),
                    QStringLiteral("MB"));
    }

    results.Add(QStringLiteral("page_switch_floor"), timeLoads(watch, *view, toolkitOnlyDocument(), 50),
                QStringLiteral("ms"));
    results.Add(
        QStringLiteral("page_load_empty"),
        timeLoads(watch, *view,
                  "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body></body></html>\n", 50),
        QStringLiteral("ms"));

    window.reset();
    GlobalModule::Books.reset();
    return 0;
}
