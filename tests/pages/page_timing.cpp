// Prints how long the page display takes: building a document, and from handing it to the
// view to the page having finished loading, over the library's sample pages. Not a test;
// run by hand, for instance
//   QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
//   build-pages/tests/page_timing/page_timing [loads] [folder of *_de.html pages]
#include "PageDocument.h"
#include "PageView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWebEngineLoadingInfo>
#include <algorithm>
#include <cstdio>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int loads = argc > 1 ? std::max(20, atoi(argv[1])) : 40;
    const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2])
                               : QStringLiteral(QS_SOURCE_DIR "/data/pages"));
    QStringList pages = folder.entryList({QStringLiteral("*_de.html")}, QDir::Files, QDir::Name);
    if (pages.isEmpty()) {
        std::fprintf(stderr, "no *_de.html pages in %s\n", qPrintable(folder.path()));
        return 1;
    }

    // Building: the largest page, many times.
    QByteArray largest;
    for (const QString& name : pages) {
        const QByteArray page = readFile(folder.filePath(name));
        if (page.size() > largest.size())
            largest = page;
    }
    std::vector<double> buildTimes;
    QByteArray document;
    for (int i = 0; i < 500; ++i) {
        QElapsedTimer timer;
        timer.start();
        document = Pages::BuildPageDocument(largest);
        buildTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("BuildPageDocument: page of %lld bytes -> document of %lld bytes: median %.3f ms, "
                "max %.3f ms (500 builds)\n",
                qlonglong(largest.size()), qlonglong(document.size()), median(buildTimes),
                *std::max_element(buildTimes.begin(), buildTimes.end()));

    PageView view;
    view.SetCancelLoadHandler([](const QString&) { return false; });
    view.resize(763, 637);
    view.show();

    // Loading: one page after the other, as a reader moving through the tree. The first
    // load starts the render process and is not counted.
    std::vector<double> loadTimes;
    QElapsedTimer timer;
    QUrl expected;
    int started = 0;
    auto next = [&] {
        const QByteArray page = readFile(folder.filePath(pages[started++ % pages.size()]));
        const QByteArray pageDocument = Pages::BuildPageDocument(page);
        timer.start();
        view.LoadFromSource(pageDocument);
        expected = QUrl::fromLocalFile(view.CurrentPageFile());
    };
    QObject::connect(
        view.page(), &QWebEnginePage::loadingChanged, &app, [&](const QWebEngineLoadingInfo& info) {
            if (info.url() != expected || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                return;
            if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus) {
                std::fprintf(stderr, "load failed: %s\n", qPrintable(info.errorString()));
                app.exit(1);
                return;
            }
            if (started > 1)
                loadTimes.push_back(timer.nsecsElapsed() / 1e6);
            if (int(loadTimes.size()) == loads) {
                app.quit();
                return;
            }
            QMetaObject::invokeMethod(&app, next, Qt::QueuedConnection);
        });
    next();
    if (app.exec() != 0)
        return 1;

    std::printf("LoadFromSource to load finished: %zu loads of %d sample pages: median %.1f ms, "
                "min %.1f ms, max %.1f ms\n",
                loadTimes.size(), int(pages.size()), median(loadTimes),
                *std::min_element(loadTimes.begin(), loadTimes.end()),
                *std::max_element(loadTimes.begin(), loadTimes.end()));
    return 0;
}
