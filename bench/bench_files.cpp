// Reading one page from an archive, and building one page document.
//
//   bench_files RESULTS.json SAMPLE_ARCHIVE ARCHIVE_100K
//
// GetFile is ReadArchiveEntry on the tcm.zip in the resources folder; calling ReadArchiveEntry
// with the archive's path times the same code without moving archives into place. The archive
// stays open between calls and names are found through an index, so the get_file figures are
// the reads of a running program; the "_first" figure is the first read after the archive
// changed, which opens it and builds the name index (a read of another archive in between makes
// every run a first one).

#include "BenchSupport.h"
#include "GlobalModule.h"
#include "PageDocument.h"
#include "ZipArchiveReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

QString middlePage(const QString& archive)
{
    ZipArchiveReader reader;
    if (!reader.Open(archive))
        Bench::Fail(QStringLiteral("cannot open %1").arg(archive));
    QStringList pages;
    for (qint64 i = 0; i < reader.EntryCount(); ++i) {
        const QString name = reader.EntryName(quint32(i));
        if (name.endsWith(QLatin1StringView("_de.html")))
            pages.append(name);
    }
    if (pages.isEmpty())
        Bench::Fail(QStringLiteral("no pages in %1").arg(archive));
    return pages[pages.size() / 2];
}

double timeGetFile(const QString& archive, int runs, QByteArray& page)
{
    const QString name = middlePage(archive);
    const double ms = Bench::MedianMs(runs, [&] { page = GlobalModule::ReadArchiveEntry(archive, name); });
    if (page.isEmpty())
        Bench::Fail(QStringLiteral("%1 of %2 came back empty").arg(name, archive));
    return ms;
}

double timeFirstGetFile(const QString& archive, const QString& other, int runs)
{
    const QString name = middlePage(archive);
    const QString otherName = middlePage(other);
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        (void)GlobalModule::ReadArchiveEntry(other, otherName);
        QElapsedTimer timer;
        timer.start();
        const QByteArray page = GlobalModule::ReadArchiveEntry(archive, name);
        times.append(double(timer.nsecsElapsed()) / 1e6);
        if (page.isEmpty())
            Bench::Fail(QStringLiteral("%1 of %2 came back empty").arg(name, archive));
    }
    return Bench::Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        Bench::Fail(QStringLiteral("usage: bench_files RESULTS.json SAMPLE_ARCHIVE ARCHIVE_100K"));
    Bench::Results results(arguments[1]);

    QByteArray page;
    results.Add(QStringLiteral("get_file_sample"), timeGetFile(arguments[2], 51, page), QStringLiteral("ms"));

    // The largest page of the sample library, so the figure holds for every page of it.
    QByteArray largest;
    {
        ZipArchiveReader reader;
        reader.Open(arguments[2]);
        for (qint64 i = 0; i < reader.EntryCount(); ++i) {
            if (reader.EntryName(quint32(i)).endsWith(QLatin1StringView("_de.html"))) {
                const QByteArray candidate = reader.ExtractFileToStringFromEntryIndex(quint32(i));
                if (candidate.size() > largest.size())
                    largest = candidate;
            }
        }
    }
    QByteArray document;
    const double build = Bench::MedianMs(501, [&] { document = Pages::BuildPageDocument(largest); });
    const qsizetype toolkit =
        Pages::UikitScript().size() + Pages::UikitStyleSheet().size() + Pages::UikitIcons().size();
    if (document.size() < largest.size() + toolkit / 2)
        Bench::Fail(QStringLiteral("the page document lacks the toolkit"));
    results.Add(QStringLiteral("page_document"), build, QStringLiteral("ms"));
    std::fprintf(stderr, "  (page_document: a page of %lld bytes becomes a document of %lld bytes)\n",
                 qlonglong(largest.size()), qlonglong(document.size()));

    results.Add(QStringLiteral("get_file_100k"), timeGetFile(arguments[3], 7, page), QStringLiteral("ms"));
    results.Add(QStringLiteral("get_file_100k_first"), timeFirstGetFile(arguments[3], arguments[2], 5),
                QStringLiteral("ms"));
    return 0;
}
