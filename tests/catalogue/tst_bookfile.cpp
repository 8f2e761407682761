/*
 * Checks how BookFile turns the text of a book file, a JSON array of flat objects, into a list of
 * TcmItemRef sorted by Reihenfolge. Most checks are data-driven: a _data slot fills rows and its
 * partner slot fetches and checks each one. The rows pin which value kinds each known key accepts,
 * which texts must throw BookFileError, what ColorFromText makes of colour texts, and that entries
 * with equal order numbers keep their file order. The one-pass ReadPlainBook is checked against
 * DecodeWithJansson: whenever it takes a text, it must yield the same entries, and the sample
 * books must take that path.
 */
#include "BookFile.h"
#include "PlainBookReader.h"
#include "SameEntries.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

// Lets TcmItem travel through a QTest data column, which the expected column of keyTable_data
// needs.
Q_DECLARE_METATYPE(TcmItem)

namespace {

// Builds an expected entry from the fields the decoder rows set most often; the names in other
// languages keep their defaults, so rows that need them set them on the result, as the "every key"
// row does.
TcmItem item(qint64 docid, qint64 id, qint64 parentId, double reihenfolge, QString nameDe, quint32 color = 0,
             QString index = {})
{
    TcmItem result;
    result.Docid = docid;
    result.Id = id;
    result.ParentId = parentId;
    result.Reihenfolge = reihenfolge;
    result.NameDe = std::move(nameDe);
    result.TextColor = color;
    result.Index = std::move(index);
    return result;
}

// All decoding here goes through one fixed file name, "test.json"; none of these checks looks at
// the name.
QList<TcmItemRef> decode(const QByteArray& text)
{
    return BookFile::Decode(text, QStringLiteral("test.json"));
}

} // namespace

class BookFileTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyTable_data();
    void keyTable();
    void failures_data();
    void failures();
    void acceptedShapes_data();
    void acceptedShapes();
    void colors_data();
    void colors();
    void comparator_data();
    void comparator();
    void sortKeepsFileOrderOfEqualValues();
    void plainReadingAgreesWithJansson_data();
    void plainReadingAgreesWithJansson();
    void sampleBooksAreReadPlainly_data();
    void sampleBooksAreReadPlainly();
    void sortIsStableOnLargeBooks();
};

// Each row is the text of one object, which keyTable wraps into a one-element array. A key whose
// value has the wrong kind leaves its field at the default: an integer Id written as 12.0 or "12",
// a Reihenfolge written as 5. Unknown keys and keys in another letter case are skipped.
void BookFileTest::keyTable_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<TcmItem>("expected");

    // 0xFF0000 is what the "#FF0000" TextColor of this row must decode to.
    TcmItem full = item(12, 3, -1, 2.5, QStringLiteral("Lunge"), 0xFF0000, QStringLiteral("Lunge Fei"));
    full.NameEn = QStringLiteral("Lung");
    full.NameEs = QStringLiteral("Pulmón");
    full.NamePinyin = QStringLiteral("Fèi");
    full.NameChin = QStringLiteral("肺");
    QTest::newRow("every key") << QByteArray(
                                      R"({"Docid":12,"Id":3,"ParentId":-1,"NameDe":"Lunge","NameEn":"Lung",
        "NameEs":"Pulmón","NamePinyin":"Fèi","NameChin":"肺","Reihenfolge":2.5,"TextColor":"#FF0000",
        "Index":"Lunge Fei","Unknown":[1,2]})")
                               << full;
    QTest::newRow("no keys") << QByteArray("{}") << TcmItem();
    QTest::newRow("null values") << QByteArray(R"({"Docid":null,"Id":null,"NameDe":null,"Reihenfolge":null,
        "TextColor":null,"Index":null})")
                                 << TcmItem();
    QTest::newRow("integer keys written as reals")
        << QByteArray(R"({"Docid":12.0,"Id":7.0,"ParentId":-1.0})") << TcmItem();
    QTest::newRow("integer keys written as strings and booleans")
        << QByteArray(R"({"Docid":"12","Id":true,"ParentId":"-1"})") << TcmItem();
    // An integer order number is skipped, while 5.0 and 5e0 below both give 5.0, so Reihenfolge is
    // only taken from numbers written with a fraction or an exponent.
    QTest::newRow("order number as integer") << QByteArray(R"({"Reihenfolge":5})") << TcmItem();
    QTest::newRow("order number as string") << QByteArray(R"({"Reihenfolge":"5"})") << TcmItem();
    QTest::newRow("order number with fraction")
        << QByteArray(R"({"Reihenfolge":5.0})") << item(0, 0, 0, 5.0, {});
    QTest::newRow("order number with exponent")
        << QByteArray(R"({"Reihenfolge":5e0})") << item(0, 0, 0, 5.0, {});
    QTest::newRow("negative order number")
        << QByteArray(R"({"Reihenfolge":-0.25})") << item(0, 0, 0, -0.25, {});
    QTest::newRow("texts of other kinds")
        << QByteArray(R"({"NameDe":5,"Index":["x"],"TextColor":16711680})") << TcmItem();
    QTest::newRow("keys differing in letter case")
        << QByteArray(R"({"docid":5,"ID":5,"namede":"x","index":"y"})") << TcmItem();
    // With a repeated key the last value decides; in the next row that last value has the wrong
    // kind, so the field ends at its default rather than keeping the earlier value.
    QTest::newRow("repeated key, later wins") << QByteArray(R"({"Id":1,"NameDe":"a","Id":2,"NameDe":"b"})")
                                              << item(0, 2, 0, 0.0, QStringLiteral("b"));
    QTest::newRow("repeated key, later of another kind wins")
        << QByteArray(R"({"Id":1,"Id":1.0,"NameDe":"a","NameDe":5})") << TcmItem();
    // The surrogate pair must join into one code point, and the escaped slash must become a plain
    // slash.
    QTest::newRow("escapes") << QByteArray(R"({"NameDe":"Magen\u00e4\n\"\ud83d\ude00\/"})")
                             << item(0, 0, 0, 0.0, QStringLiteral("Magenä\n\"😀/"));
    // Both ends of qint64 must decode exactly; one step past either end is a row in failures_data.
    QTest::newRow("64-bit limits")
        << QByteArray(R"({"Docid":9223372036854775807,"Id":-9223372036854775808,"ParentId":-1})")
        << item(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), -1, 0.0, {});
    QTest::newRow("colour from the key table")
        << QByteArray(R"({"TextColor":"#00FF00"})") << item(0, 0, 0, 0.0, {}, 0x00FF00);
}

// Comparing field by field makes a mismatch name its field; fields not listed here go unchecked.
void BookFileTest::keyTable()
{
    QFETCH(QByteArray, element);
    QFETCH(TcmItem, expected);
    // The brackets are needed because Decode only accepts a top-level array, as failures_data
    // shows.
    const QList<TcmItemRef> items = decode("[" + element + "]");
    QCOMPARE(items.size(), 1);
    const TcmItem& actual = *items.first();
    QCOMPARE(actual.Docid, expected.Docid);
    QCOMPARE(actual.Id, expected.Id);
    QCOMPARE(actual.ParentId, expected.ParentId);
    QCOMPARE(actual.Reihenfolge, expected.Reihenfolge);
    QCOMPARE(actual.NameDe, expected.NameDe);
    QCOMPARE(actual.NameEn, expected.NameEn);
    QCOMPARE(actual.NameEs, expected.NameEs);
    QCOMPARE(actual.NamePinyin, expected.NamePinyin);
    QCOMPARE(actual.NameChin, expected.NameChin);
    QCOMPARE(actual.TextColor, expected.TextColor);
    QCOMPARE(actual.Index, expected.Index);
}

// Every row must make Decode throw BookFileError: anything but one top-level array of objects,
// anything after that array including a NUL byte, and values that cannot be held, such as integers
// past 64 bits, reals past double range, an escaped NUL or broken UTF-8.
void BookFileTest::failures_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty text") << QByteArray();
    QTest::newRow("white space only") << QByteArray(" \n\t");
    QTest::newRow("top-level object") << QByteArray(R"({"Id":1})");
    QTest::newRow("top-level string") << QByteArray(R"("[]")");
    QTest::newRow("top-level number") << QByteArray("5");
    QTest::newRow("top-level null") << QByteArray("null");
    QTest::newRow("number element") << QByteArray("[1]");
    QTest::newRow("array element after an object") << QByteArray("[{},[]]");
    QTest::newRow("null element") << QByteArray("[{},null]");
    QTest::newRow("text after the array") << QByteArray("[] x");
    QTest::newRow("second array") << QByteArray("[][]");
    QTest::newRow("extra bracket") << QByteArray("[]]");
    // The explicit length keeps the NUL in the QByteArray; built from the literal alone, the text
    // would end before it.
    QTest::newRow("NUL byte after the array") << QByteArray("[]\0", 3);
    QTest::newRow("NUL byte, then more text") << QByteArray("[]\0[1]", 6);
    QTest::newRow("escaped NUL in a string") << QByteArray(R"([{"NameDe":"a\u0000b"}])");
    QTest::newRow("integer above 64 bits") << QByteArray(R"([{"Id":9223372036854775808}])");
    QTest::newRow("integer below 64 bits") << QByteArray(R"([{"Id":-9223372036854775809}])");
    QTest::newRow("real out of range") << QByteArray(R"([{"Reihenfolge":1e400}])");
    QTest::newRow("NaN literal") << QByteArray(R"([{"Reihenfolge":NaN}])");
    QTest::newRow("invalid UTF-8") << QByteArray("[{\"NameDe\":\"\xC3\x28\"}]");
    QTest::newRow("unterminated") << QByteArray(R"([{"Id":1})");
    QTest::newRow("trailing comma") << QByteArray("[{},]");
    QTest::newRow("single quotes") << QByteArray("[{'Id':1}]");
    QTest::newRow("raw control character in a string") << QByteArray("[{\"NameDe\":\"a\tb\"}]");
}

void BookFileTest::failures()
{
    QFETCH(QByteArray, text);
    QVERIFY_THROWS_EXCEPTION(BookFileError, decode(text));
}

// Only the number of entries is checked: an empty array, any JSON white space, and nested values
// under unknown keys are all read.
void BookFileTest::acceptedShapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("empty array") << QByteArray("[]") << 0;
    QTest::newRow("white space around") << QByteArray(" \r\n[ {} , {} ]\n\t ") << 2;
    QTest::newRow("nested values inside entries") << QByteArray(R"([{"x":{"y":[1,{"z":null}]}}])") << 1;
}

void BookFileTest::acceptedShapes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QCOMPARE(decode(text).size(), count);
}

// Worked cases: after "#", hexadecimal digits are read up to the first other character and the
// value keeps its low 32 bits, so "#1FF00FF00" gives 0xFF00FF00. Text without "#" is read as a
// decimal number, so "12.9" gives 12, "-1" wraps to 0xFFFFFFFF, and 4294967297, which is 2^32 + 1,
// gives 1. Names such as "Red" give 0.
void BookFileTest::colors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("color");

    QTest::newRow("Black") << "Black" << 0u;
    QTest::newRow("black in small letters") << "black" << 0u;
    QTest::newRow("empty") << "" << 0u;
    QTest::newRow("pure red") << "#FF0000" << 0xFF0000u;
    QTest::newRow("green") << "#00FF00" << 0x00FF00u;
    QTest::newRow("blue in small letters") << "#0000ff" << 0x0000FFu;
    QTest::newRow("white") << "#FFFFFF" << 0xFFFFFFu;
    QTest::newRow("mixed") << "#12AbEf" << 0x12ABEFu;
    QTest::newRow("three digits") << "#FFF" << 0xFFFu;
    QTest::newRow("eight digits keep the top byte") << "#80FF0000" << 0x80FF0000u;
    QTest::newRow("nine digits keep the low 32 bits") << "#1FF00FF00" << 0xFF00FF00u;
    QTest::newRow("digits then garbage") << "#00FF00zz" << 0x00FF00u;
    QTest::newRow("digits then a blank") << "#FF 00" << 0xFFu;
    QTest::newRow("hash alone") << "#" << 0u;
    QTest::newRow("no hexadecimal digits") << "#GG0000" << 0u;
    QTest::newRow("two hashes") << "##FF" << 0u;
    QTest::newRow("text before the hash") << "a#FF0000" << 0u;
    // A blank before the "#" is allowed, while a letter before it, as in the row above, gives 0.
    QTest::newRow("blank before the hash") << " #FF0000" << 0xFF0000u;
    QTest::newRow("colour name") << "Red" << 0u;
    QTest::newRow("decimal number") << "123" << 123u;
    QTest::newRow("decimal with fraction") << "12.9" << 12u;
    QTest::newRow("decimal with exponent") << "1e3" << 1000u;
    QTest::newRow("negative decimal") << "-1" << 0xFFFFFFFFu;
    QTest::newRow("decimal beyond 32 bits") << "4294967297" << 1u;
    QTest::newRow("hexadecimal prefix without hash") << "&hFF" << 0xFFu;
}

void BookFileTest::colors()
{
    QFETCH(QString, text);
    QFETCH(quint32, color);
    QCOMPARE(BookFile::ColorFromText(text), color);
}

// Only Reihenfolge differs between the two items, and TcmItemSort must return exactly -1, 0 or 1.
void BookFileTest::comparator_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("result");

    QTest::newRow("smaller") << 1.0 << 2.0 << -1;
    QTest::newRow("greater") << 2.0 << 1.0 << 1;
    QTest::newRow("equal") << 1.5 << 1.5 << 0;
    // -0.0 and 0.0 must count as equal, as they do under ==, so entries with either sign keep
    // their file order.
    QTest::newRow("signed zeros") << -0.0 << 0.0 << 0;
    QTest::newRow("negative") << -3.0 << -2.5 << -1;
}

void BookFileTest::comparator()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, result);
    QCOMPARE(BookFile::TcmItemSort(item(0, 0, 0, a, {}), item(0, 0, 0, b, {})), result);
}

// Decode hands back entries already sorted. Traced: h is -1.0, f and i are 0.0, e is 0.5, b and d
// are 1.0, and a, c and g are 2.0; within each tie the file order holds, giving hfiebdacg.
void BookFileTest::sortKeepsFileOrderOfEqualValues()
{
    const QList<TcmItemRef> items = decode(R"([
        {"NameDe":"a","Reihenfolge":2.0}, {"NameDe":"b","Reihenfolge":1.0}, {"NameDe":"c","Reihenfolge":2.0},
        {"NameDe":"d","Reihenfolge":1.0}, {"NameDe":"e","Reihenfolge":0.5}, {"NameDe":"f"},
        {"NameDe":"g","Reihenfolge":2.0}, {"NameDe":"h","Reihenfolge":-1.0}, {"NameDe":"i","Reihenfolge":3}])");
    QStringList names;
    for (const TcmItemRef& entry : items)
        names.append(entry->NameDe);
    // "f" has no order number and "i" an integer one: both count as 0.0.
    QCOMPARE(names.join(QString()), QStringLiteral("hfiebdacg"));
}

// The fixed seed builds the same 5000 entries on every run. With only seven order numbers, each
// value has hundreds of ties, so a sort that reorders ties would show; Docid holds the file
// position that ties are checked against.
void BookFileTest::sortIsStableOnLargeBooks()
{
    QRandomGenerator generator(42);
    QByteArray text = "[";
    const int count = 5000;
    for (int i = 0; i < count; ++i) {
        // The ".0" matters: an integer Reihenfolge is skipped by the decoder, which would leave
        // every entry at the default and check nothing.
        text += QStringLiteral(R"(%1{"Docid":%2,"Reihenfolge":%3.0})")
                    .arg(i ? QStringLiteral(",") : QString())
                    .arg(i)
                    .arg(generator.bounded(7))
                    .toUtf8();
    }
    text += "]";
    const QList<TcmItemRef> items = decode(text);
    QCOMPARE(items.size(), count);
    for (int i = 1; i < count; ++i) {
        const TcmItem& before = *items[i - 1];
        const TcmItem& after = *items[i];
        QVERIFY(before.Reihenfolge <= after.Reihenfolge);
        if (before.Reihenfolge == after.Reihenfolge)
            QVERIFY2(before.Docid < after.Docid, "equal order numbers must keep file order");
    }
}

// Each row pairs a text with whether ReadPlainBook must take it. A text it declines is left to
// jansson, which either reads it or refuses it.
void BookFileTest::plainReadingAgreesWithJansson_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("plain"); // the one-pass reader takes it

    const auto row = [](const char* name, const QByteArray& text, bool plain) {
        QTest::newRow(name) << text << plain;
    };
    row("every key",
        R"([{"Docid":1,"Id":2,"ParentId":-1,"Reihenfolge":1.5,"NameDe":"Má Huáng",)"
        R"("NameEn":"e","NameEs":"s","NamePinyin":"p","NameChin":"麻黄","TextColor":"#8B2500",)"
        R"("Index":"ma huang 麻黄 😀"}])",
        true);
    row("empty array", " [ ] ", true);
    row("white space everywhere", " \r\n[\t{ \"Id\" : 1 , \"NameDe\" : \"a\" } ,{}]\n", true);
    row("unknown keys of every scalar kind", R"([{"x":true,"y":false,"z":null,"w":-0,"v":"\u00e4","u":1e5}])",
        true);
    row("known keys of other kinds",
        R"([{"Id":"1","Docid":1.0,"Reihenfolge":3,"NameDe":7,"TextColor":null}])", true);
    row("repeated keys, last wins", R"([{"Id":1,"Id":"x","NameDe":"a","NameDe":"b","Docid":2,"Docid":3}])",
        true);
    row("escapes", R"([{"NameDe":"\"\\\/\b\f\n\r\t\u00e4\u20AC\ud83d\ude00"}])", true);
    row("numbers",
        R"([{"Reihenfolge":-0.0},{"Reihenfolge":1E+2},{"Reihenfolge":2.5e-3},{"Reihenfolge":)"
        R"(1.7976931348623157e308},{"Id":9223372036854775807},{"Id":-9223372036854775808}])",
        true);
    row("four-byte UTF-8 and the last code point", "[{\"NameDe\":\"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\"}]",
        true);
    // Left to jansson: still read, the same way.
    row("nested value", R"([{"x":{"y":[1,{"z":null}]},"Id":4}])", false);
    row("escaped key", R"([{"I\u0064":5}])", false);
    row("real that underflows", R"([{"Reihenfolge":1e-400}])", false);
    // Left to jansson, which refuses them.
    for (const char* bad : {"",
                            "[",
                            "[{}",
                            "[{},]",
                            "[{\"Id\":1,}]",
                            "[{\"Id\" 1}]",
                            "[{\"Id\":01}]",
                            "[{\"Id\":1.}]",
                            "[{\"Id\":.5}]",
                            "[{\"Id\":1e}]",
                            "[{\"Id\":-}]",
                            "[{\"Id\":+1}]",
                            "[{\"Id\":truee}]",
                            "[{\"Id\":nul}]",
                            "[{\"a\":\"\\u0000\"}]",
                            "[{\"a\":\"\\ud800\"}]",
                            "[{\"a\":\"\\udc00\\ud800\"}]",
                            "[{\"a\":\"\\x41\"}]",
                            "[{\"a\":\"\xC0\x80\"}]",
                            "[{\"a\":\"\xED\xA0\x80\"}]",
                            "[{\"a\":\"\xF4\x90\x80\x80\"}]",
                            "[{\"a\":\"\xE4\xB8\"}]",
                            "[{\"\xFF\":1}]",
                            "[{\"a\":\"\x01\"}]",
                            "\xEF\xBB\xBF[]",
                            "[] []",
                            "[1]",
                            "{}",
                            "[{\"Id\":9223372036854775808}]",
                            "[{\"Reihenfolge\":1e400}]",
                            "[{\"NameDe\":\"open}]"})
        row(qPrintable(QStringLiteral("refused: %1").arg(QString::fromLatin1(bad))), QByteArray(bad), false);
    // The loop passes C strings, which end at a NUL, so this row is added by itself with an
    // explicit length.
    row("refused: NUL after the array", QByteArray("[]\0", 3), false);
}

// Only one direction is checked: when the one-pass reader takes a text, jansson must accept it too
// and give the same entries, while a declined text is only checked for being declined. A
// BookFileError from jansson is caught, leaving that optional empty.
void BookFileTest::plainReadingAgreesWithJansson()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, plain);
    const std::optional<QList<TcmItemRef>> quick = BookFile::ReadPlainBook(text);
    QCOMPARE(quick.has_value(), plain);
    std::optional<QList<TcmItemRef>> jansson;
    try {
        jansson = BookFile::DecodeWithJansson(text, QStringLiteral("test.json"));
    } catch (const BookFileError&) {
    }
    if (quick) {
        QVERIFY(jansson);
        QVERIFY(TestSupport::SameEntries(*quick, *jansson));
    }
}

void BookFileTest::sampleBooksAreReadPlainly_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Arzneimittel", "Rezepturen", "Akupunktur", "Fertigarzneien"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Reads the books under data/books of the source tree. More than 40 entries are required so that
// an emptied or truncated book cannot pass as a trivially plain one. DecodeWithJansson is not
// wrapped in a try here, so a book jansson refuses ends the row with an exception.
void BookFileTest::sampleBooksAreReadPlainly()
{
    // Our books take the one-pass way at start-up, with the entries jansson reads.
    QFETCH(QString, name);
    QFile file(QStringLiteral(QS_SOURCE_DIR "/data/books/") + name + QStringLiteral(".json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const std::optional<QList<TcmItemRef>> quick = BookFile::ReadPlainBook(text);
    QVERIFY(quick);
    QVERIFY(quick->size() > 40);
    QVERIFY(TestSupport::SameEntries(*quick, BookFile::DecodeWithJansson(text, name)));
}

// Decoding needs no widgets, so a QCoreApplication is enough for this runner.
QTEST_GUILESS_MAIN(BookFileTest)
#include "tst_bookfile.moc"
