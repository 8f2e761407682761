// The checker's copy of the page view's entry-link rule, on the page view's own table of cases.

#include "EntryLink.h"

#include <QTest>
#include <limits>

// Data-driven test: parse_data builds one row per address with the expected kind and id, and
// QtTest runs parse once per row. The rows pin down where the scheme may appear, which suffixes
// are dropped and where the number's limits lie.
class EntryLinkTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
};

void EntryLinkTest::parse_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("id");
    // Each row is named after its own address, so a failing row reports the address. The kind goes
    // in as an int to match the int column. Other and Bad rows expect an id of 0.
    auto entry = [](const char* address, qint64 id) {
        QTest::newRow(address) << QString::fromUtf8(address) << int(Check::EntryLink::Entry) << id;
    };
    auto other = [](const char* address) {
        QTest::newRow(address) << QString::fromUtf8(address) << int(Check::EntryLink::Other) << qint64(0);
    };
    auto bad = [](const char* address) {
        QTest::newRow(address) << QString::fromUtf8(address) << int(Check::EntryLink::Bad) << qint64(0);
    };

    entry("docid://1234", 1234);
    entry("DOCID://1234", 1234);
    entry("DocId://1234", 1234);
    entry("docid://1234/", 1234);
    // The _true and _false suffixes match in any letter case and are removed wherever they stand;
    // slashes are removed too. So "12_true34" reads as 1234, and "1/2/3/4/" reads as 1234 as well.
    entry("docid://1234_true", 1234);
    entry("docid://1234_TRUE", 1234);
    entry("docid://1234_false/", 1234);
    entry("docid://12_true34", 1234);
    entry("docid://1/2/3/4/", 1234);
    // A repeated scheme after the first one is stripped as well, in any case.
    entry("docid://docid://5", 5);
    entry("docid://DOCID://5_false", 5);
    entry("docid://0123", 123);
    entry("docid://0", 0);
    entry("docid://-5", -5);
    // Both ends of the qint64 range parse exactly. One step beyond either end is Bad, as the rows
    // further down show.
    entry("docid://9223372036854775807", std::numeric_limits<qint64>::max());
    entry("docid://-9223372036854775808", std::numeric_limits<qint64>::min());
    // The scheme counts only at the very start: a leading space, a colon form without two slashes,
    // or docid inside another address all give Other.
    other("https://example.org/?next=docid://5");
    other(" docid://5");
    other("docid:5");
    other("docid:/5");
    other("https://example.org/");
    other("file:///tmp/qivanto-student-a1b2c3/page-1.html");
    other("about:blank");
    other("");
    bad("docid://abc");
    bad("docid://12a");
    bad("docid://");
    bad("docid:///_true/");
    bad("docid://-");
    // Only a leading minus is allowed; a plus sign, spaces, a dot or a hex prefix make the address
    // Bad.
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

void EntryLinkTest::parse()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(qint64, id);
    // Kind is compared as an int, the same form the data column stores it in.
    const Check::EntryLink link = Check::ParseEntryLink(address);
    QCOMPARE(int(link.kind), kind);
    QCOMPARE(link.id, id);
}

QTEST_GUILESS_MAIN(EntryLinkTest)
#include "EntryLinkTest.moc"
