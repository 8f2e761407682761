// Building the document that the view shows from an archive page, and reading entry links.
#include "PageDocument.h"

#include "PlainPageDocument.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <limits>

namespace {

// The bytes that a bare lowercase "<body>" tag becomes. Expected rows are built from it, so they
// follow whatever text TestSupport supplies.
const QByteArray& Body = TestSupport::ExpectedBodyTag();
// The four patterns the document builder replaces. replacementsCannotMakeOrBreakMatches checks
// them against lowercased replacement text and against one another.
const QByteArray (&Patterns)[4] = TestSupport::PagePatterns();

} // namespace

// Data-driven QtTest cases for Pages::BuildPageDocument, PageEntryName and EntryLinkTarget. Each
// *_data slot adds rows that the slot of the same name reads back with QFETCH.
class PageDocumentTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildPageDocument_data();
    void buildPageDocument();
    void buildPageDocumentAgreesWithPasses();
    void assetsAreTheRelease_data();
    void assetsAreTheRelease();
    void replacementsCannotMakeOrBreakMatches();
    void pageEntryName_data();
    void pageEntryName();
    void entryLinkTarget_data();
    void entryLinkTarget();
};

// The rows show three rules. The body tag and the three placeholders match in any letter case.
// Every occurrence is replaced. Text that only resembles a pattern passes through byte for byte.
void PageDocumentTest::buildPageDocument_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("expected");
    // The expected documents are built from the same asset bytes that the builder inserts, so
    // these rows do not depend on the asset contents.
    const QByteArray js = Pages::UikitScript();
    const QByteArray css = Pages::UikitStyleSheet();
    const QByteArray icons = Pages::UikitIcons();

    QTest::newRow("whole page")
        << QByteArray("<html><head><style>{uikitcss}</style><script>{uikitjs}</script>"
                      "<script>{uikiticons}</script></head><body><a href=\"docid://7\">x</a></body></html>")
        << QByteArray("<html><head><style>" + css + "</style><script>" + js + "</script><script>" + icons +
                      "</script></head>" + Body + "<a href=\"docid://7\">x</a></body></html>");
    // Both tags are replaced, not only the first one.
    QTest::newRow("body tag twice") << QByteArray("<body>a<body>b") << QByteArray(Body + "a" + Body + "b");
    QTest::newRow("<BODY>") << QByteArray("<BODY>x</BODY>") << QByteArray(Body + "x</BODY>");
    QTest::newRow("<bOdY>") << QByteArray("<bOdY>") << Body;
    // Only the exact bare tag counts: a tag with attributes or a blank before ">" is left as
    // written.
    QTest::newRow("body tag with attributes")
        << QByteArray("<body class=\"entry\">x") << QByteArray("<body class=\"entry\">x");
    QTest::newRow("body tag with a blank") << QByteArray("<body >x") << QByteArray("<body >x");
    QTest::newRow("placeholder twice") << QByteArray("<style>{uikitcss}</style><style>{uikitcss}</style>")
                                       << QByteArray("<style>" + css + "</style><style>" + css + "</style>");
    QTest::newRow("{UIKITJS}") << QByteArray("<script>{UIKITJS}</script>")
                               << QByteArray("<script>" + js + "</script>");
    QTest::newRow("{UIkitIcons}") << QByteArray("{UIkitIcons}") << icons;
    QTest::newRow("no placeholder") << QByteArray("<html><body><p>Ma Huang</p></body></html>")
                                    << QByteArray("<html>" + Body + "<p>Ma Huang</p></body></html>");
    // A brace pair that names no asset is not a placeholder.
    QTest::newRow("nothing to replace") << QByteArray("<p>{uikit}</p>") << QByteArray("<p>{uikit}</p>");
    // Empty in gives empty out. missingPageBlanksTheView relies on this for pages missing from the
    // archive.
    QTest::newRow("empty page") << QByteArray() << QByteArray();
    // Traced: "{uikitjs " has no closing brace, "<body " is not closed, and "{uikit js}" has a
    // blank, so all three stay. "{uikitjs}}" becomes js + "}". "{{uikitjs}" becomes "{" + js.
    QTest::newRow("near misses") << QByteArray("{uikitjs <body {uikit js} {uikitjs}}{{uikitjs}")
                                 << QByteArray("{uikitjs <body {uikit js} " + js + "}{" + js);
    // Replacing the inner pattern does not join the surrounding "{uikit" and "js}", or "<bo" and
    // "dy>", into a new match. The page is not scanned again after a replacement.
    QTest::newRow("pattern inside another") << QByteArray("{uikit<body>js}<bo{uikitcss}dy>")
                                            << QByteArray("{uikit" + Body + "js}<bo" + css + "dy>");
    QTest::newRow("placeholders back to back")
        << QByteArray("<body>{uikitjs}{uikitjs}<body>") << QByteArray(Body + js + js + Body);
    // The lengths are given explicitly because of the embedded NUL. "\xff\xfe" (2) + "<body>" (6)
    // + "\r\n\x80\xe4\r" (5) + "{uikitcss}" (10) + "\n\0tail" (6) = 29.
    QTest::newRow("bytes and line ends pass through")
        << QByteArray("\xff\xfe<body>\r\n\x80\xe4\r{uikitcss}\n\0tail", 29)
        << QByteArray("\xff\xfe" + Body + QByteArray("\r\n\x80\xe4\r", 5) + css + QByteArray("\n\0tail", 6));
}

void PageDocumentTest::buildPageDocument()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, expected);
    const QByteArray document = Pages::BuildPageDocument(page);
    // Sizes are compared first, so a length mismatch shows two numbers. The byte comparison below
    // only reports that the documents differ, not the hundreds of kilobytes of asset text.
    QCOMPARE(document.size(), expected.size());
    QVERIFY(document == expected);
}

// Random pages made of patterns, their fragments and odd bytes, against the passes done
// one after the other.
void PageDocumentTest::buildPageDocumentAgreesWithPasses()
{
    // Whole patterns in mixed case, fragments that can join across piece boundaries ("<bo" +
    // "dy>", "{uikit" + "js}"), lone brackets and braces, and raw bytes including NUL and 0xff.
    const QByteArray pieces[] = {"<body>",
                                 "<BODY>",
                                 "{uikitjs}",
                                 "{UIKITCSS}",
                                 "{uikitIcons}",
                                 "<body",
                                 "{uikit",
                                 "js}",
                                 "css}",
                                 "icons}",
                                 "<",
                                 ">",
                                 "{",
                                 "}",
                                 "x",
                                 "\r\n",
                                 "\xff",
                                 QByteArray(1, '\0'),
                                 "dy>",
                                 "<bo"};
    // A fixed seed makes every run build the same pages, so a failure repeats.
    QRandomGenerator random(20190514);
    for (int round = 0; round < 2000; ++round) {
        QByteArray page;
        // bounded(12) gives 0 to 11 pieces, so empty pages are among the cases.
        for (int n = random.bounded(12); n > 0; --n)
            page += pieces[random.bounded(int(std::size(pieces)))];
        const QByteArray document = Pages::BuildPageDocument(page);
        // PageDocumentInPasses is the reference result. The page is percent-encoded in the failure
        // message so that NUL and 0xff bytes can be printed.
        if (document != TestSupport::PageDocumentInPasses(page))
            QFAIL(QByteArray("differs for page " + page.toPercentEncoding()).constData());
    }
}

// Each bundled asset, with its path in the release archive and its exact byte size.
void PageDocumentTest::assetsAreTheRelease_data()
{
    QTest::addColumn<QByteArray>("asset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("script") << Pages::UikitScript() << "dist/js/uikit.min.js" << qsizetype(134056);
    QTest::newRow("style sheet") << Pages::UikitStyleSheet() << "dist/css/uikit.min.css" << qsizetype(257475);
    QTest::newRow("icons") << Pages::UikitIcons() << "dist/js/uikit-icons.min.js" << qsizetype(63434);
}

void PageDocumentTest::assetsAreTheRelease()
{
    QFETCH(QByteArray, asset);
    QFETCH(QString, name);
    QFETCH(qsizetype, size);
    QCOMPARE(asset.size(), size);
    // The asset must start with the toolkit's banner, which also names the release.
    QVERIFY(asset.startsWith("/*! UIkit 3.1.4 | "));

    // QS_SOURCE_DIR is pasted in as a string literal, so the checksum list is read from the source
    // tree.
    QFile sums(QStringLiteral(QS_SOURCE_DIR "/third_party/uikit-3.1.4/SHA256SUMS"));
    QVERIFY(sums.open(QIODevice::ReadOnly));
    // The hex digest is in the lowercase form that QByteArray::toHex produces.
    const QByteArray hash = QCryptographicHash::hash(asset, QCryptographicHash::Sha256).toHex();
    // The whole line must match: hash, two blanks, file name, line end. This ties the hash to this
    // asset's name, not just to any line that contains it.
    QVERIFY(sums.readAll().contains(QByteArray(hash + "  " + name.toLatin1() + "\n")));
}

// What lets BuildPageDocument do its four passes in one scan: no replacement text holds a
// pattern, or could complete one with the text around it.
void PageDocumentTest::replacementsCannotMakeOrBreakMatches()
{
    // Body is included because the body tag is itself replaced during the same scan.
    const QByteArray replacements[] = {Body, Pages::UikitScript(), Pages::UikitStyleSheet(),
                                       Pages::UikitIcons()};
    for (const QByteArray& replacement : replacements) {
        // Lowercased because matching ignores case, as the <BODY> and {UIKITJS} rows show.
        const QByteArray lower = replacement.toLower();
        for (const QByteArray& pattern : Patterns) {
            QVERIFY2(!lower.contains(pattern), pattern);
            // For each proper length n: a replacement ending with the pattern's first n bytes
            // could be completed by the page text after it, and one starting with the last n bytes
            // could complete page text before it. Example: with "<body>" and n = 3, a replacement
            // ending in "<bo" followed by "dy>" in the page would form "<body>".
            for (qsizetype n = 1; n < pattern.size(); ++n) {
                QVERIFY2(!lower.endsWith(pattern.first(n)), pattern);
                QVERIFY2(!lower.startsWith(pattern.last(n)), pattern);
            }
        }
    }
    // Every pair is checked, including a pattern with itself. No suffix of one pattern equals a
    // prefix of another, so two occurrences in a page can never partly overlap.
    for (const QByteArray& pattern : Patterns) {
        for (const QByteArray& other : Patterns) {
            for (qsizetype n = 1; n < std::min(pattern.size(), other.size()); ++n)
                QVERIFY(pattern.last(n) != other.first(n));
        }
    }
}

// Rows show the name as the signed decimal id followed by "_de.html", including both ends of
// qint64.
void PageDocumentTest::pageEntryName_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("7") << qint64(7) << "7_de.html";
    QTest::newRow("1234") << qint64(1234) << "1234_de.html";
    QTest::newRow("-5") << qint64(-5) << "-5_de.html";
    QTest::newRow("0") << qint64(0) << "0_de.html";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9223372036854775807_de.html";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808_de.html";
}

void PageDocumentTest::pageEntryName()
{
    QFETCH(qint64, id);
    QFETCH(QString, name);
    QCOMPARE(Pages::PageEntryName(id), name);
}

// The expected outcome of a row: Entry yields an id, Other yields an empty optional, Bad throws
// Pages::BadDataError.
enum class Link
{
    Entry,
    Other,
    Bad
};

void PageDocumentTest::entryLinkTarget_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<Link>("kind");
    QTest::addColumn<qint64>("id");
    // Each helper uses the address itself as the row name. Non-entry rows carry an unused id of 0.
    auto entry = [](const char* address, qint64 id) {
        QTest::newRow(address) << QString::fromUtf8(address) << Link::Entry << id;
    };
    auto other = [](const char* address) {
        QTest::newRow(address) << QString::fromUtf8(address) << Link::Other << qint64(0);
    };
    auto bad = [](const char* address) {
        QTest::newRow(address) << QString::fromUtf8(address) << Link::Bad << qint64(0);
    };

    entry("docid://1234", 1234);
    entry("DOCID://1234", 1234);
    entry("DocId://1234", 1234);
    entry("docid://1234/", 1234);
    entry("docid://1234_true", 1234);
    entry("docid://1234_TRUE", 1234);
    entry("docid://1234_false/", 1234);
    entry("docid://12_true34", 1234);
    entry("docid://1/2/3/4/", 1234);
    entry("docid://docid://5", 5);
    entry("docid://DOCID://5_false", 5);
    // A leading zero is allowed: "0123" reads as 123.
    entry("docid://0123", 123);
    entry("docid://0", 0);
    entry("docid://-5", -5);
    // Both ends of qint64 parse; the Bad rows below go one past each end.
    entry("docid://9223372036854775807", std::numeric_limits<qint64>::max());
    entry("docid://-9223372036854775808", std::numeric_limits<qint64>::min());
    other("https://example.org/?next=docid://5");
    other(" docid://5");
    other("docid:5");
    other("docid:/5");
    other("https://example.org/");
    other("file:///tmp/qivanto-student-a1b2c3/page-1.html");
    other("about:blank");
    other("");
    // These have the entry prefix, but what remains is not a whole ASCII decimal qint64, so
    // EntryLinkTarget throws.
    bad("docid://abc");
    bad("docid://12a");
    bad("docid://");
    // After the marker and the slashes are dropped, nothing is left to read.
    bad("docid:///_true/");
    bad("docid://-");
    bad("docid://+5");
    bad("docid:// 5");
    bad("docid://5 ");
    bad("docid://1.5");
    bad("docid://0x10");
    bad("docid://9223372036854775808");
    bad("docid://-9223372036854775809");
    bad("docid://99999999999999999999999");
    bad("docid://١٢٣");     // digits, but not ASCII ones
    bad("docid://1_falſe"); // a long s is not an s
}

void PageDocumentTest::entryLinkTarget()
{
    QFETCH(QString, address);
    QFETCH(Link, kind);
    QFETCH(qint64, id);
    switch (kind) {
    case Link::Entry:
        QCOMPARE(Pages::EntryLinkTarget(address), std::optional<qint64>(id));
        break;
    case Link::Other:
        QCOMPARE(Pages::EntryLinkTarget(address), std::optional<qint64>());
        break;
    case Link::Bad:
        // The check passes only if an exception of exactly this type is thrown.
        QVERIFY_THROWS_EXCEPTION(Pages::BadDataError, Pages::EntryLinkTarget(address));
        break;
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which these functions need no more
// than.
QTEST_GUILESS_MAIN(PageDocumentTest)
#include "PageDocumentTest.moc"
