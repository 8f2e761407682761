// Prints how long the page display takes: building a document, and from handing it to the
// view to the page having finished loading. Not a test; run by hand, for instance
//   QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
//   build-pages/tests/page_timing/page_timing [loads]
#include "PageDocument.h"
#include "PageView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEngineLoadingInfo>
#include <algorithm>
#include <cstdio>

namespace {

// About the size and make-up of an entry page of the library: toolkit placeholders, a
// heading, sections of German text with Chinese names, a table and entry links.
QByteArray realisticPage(int entry)
{
    QByteArray page = "<!DOCTYPE html>\r\n<html lang=\"de\"><head><meta charset=\"utf-8\">\r\n"
                      "<title>Eintrag " +
                      QByteArray::number(entry) +
                      "</title>\r\n<style>{uikitcss}</style>\r\n<script>{uikitjs}</script>\r\n"
                      "<script>{uikiticons}</script>\r\n</head>\r\n<body>\r\n"
                      "<div class=\"uk-container uk-margin-top\"><h1 class=\"uk-heading-line\">"
                      "<span>Ma Huang 麻黄</span></h1>\r\n<ul uk-accordion>\r\n";
    for (int section = 0; section < 8; ++section) {
        page += "<li class=\"uk-open\"><a class=\"uk-accordion-title\" href=\"#\">Abschnitt " +
                QByteArray::number(section) +
                "</a><div class=\"uk-accordion-content\"><p>Wirkt schweißtreibend und löst das Äußere; "
                "öffnet die Lunge und lindert Keuchen; fördert die Diurese. Vorsicht bei Schwäche des "
                "Äußeren mit spontanem Schwitzen.</p><p>Siehe <a href=\"docid://" +
                QByteArray::number(1000 + section) + "\">Gui Zhi 桂枝</a> und <a href=\"docid://" +
                QByteArray::number(2000 + section) + "_true\">Xing Ren 杏仁</a>.</p></div></li>\r\n";
    }
    page += "</ul>\r\n<table class=\"uk-table uk-table-striped\"><tr><th>Geschmack</th><td>scharf, leicht "
            "bitter</td></tr><tr><th>Temperatur</th><td>warm</td></tr><tr><th>Leitbahnen</th>"
            "<td>Lunge, Blase</td></tr></table>\r\n<span uk-icon=\"icon: info\"></span>\r\n</div>\r\n"
            "</body>\r\n</html>\r\n";
    return page;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int loads = argc > 1 ? std::max(20, atoi(argv[1])) : 40;

    const QByteArray page = realisticPage(1);
    std::vector<double> buildTimes;
    QByteArray document;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        document = Pages::BuildPageDocument(page);
        buildTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("BuildPageDocument: page %lld bytes -> document %lld bytes, median %.3f ms, max %.3f ms "
                "(200 builds)\n",
                qlonglong(page.size()), qlonglong(document.size()), median(buildTimes),
                *std::max_element(buildTimes.begin(), buildTimes.end()));

    PageView view;
    view.SetCancelLoadHandler([](const QString&) { return false; });
    view.resize(1100, 637);
    view.show();

    std::vector<double> loadTimes;
    QElapsedTimer timer;
    QUrl expected;
    int done = -1; // the first load starts the render process and is not counted
    auto next = [&] {
        const QByteArray pageDocument = Pages::BuildPageDocument(realisticPage(done + 2));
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
            if (done >= 0)
                loadTimes.push_back(timer.nsecsElapsed() / 1e6);
            if (++done == loads) {
                app.quit();
                return;
            }
            QMetaObject::invokeMethod(&app, next, Qt::QueuedConnection);
        });
    next();
    if (app.exec() != 0)
        return 1;

    std::printf("LoadFromSource to load finished: %zu loads of %lld bytes, median %.1f ms, min %.1f ms, "
                "max %.1f ms\n",
                loadTimes.size(), qlonglong(document.size()), median(loadTimes),
                *std::min_element(loadTimes.begin(), loadTimes.end()),
                *std::max_element(loadTimes.begin(), loadTimes.end()));
    return 0;
}
