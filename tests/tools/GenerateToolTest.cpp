// qivanto-generate: what it writes passes the checker, the same arguments give the same bytes,
// and the search words it documents occur exactly where it says.

#include "JsonValue.h"
#include "ZipArchiveReader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <jansson.h>

namespace {

// The exit code stays -1 when the process times out or does not end normally, and then both texts
// stay empty.
struct Run
{
    int exitCode = -1;
    QString out;
    QString errors;
};

// Each environment item is NAME=value, split at the first '=', so the value may itself contain
// '='. The items go on top of a copy of the system environment. With no items, the child gets
// QProcess's default environment. The wait is 300000 ms, which is five minutes.
Run Start(const QString& program, const QStringList& arguments, const QStringList& environment = {})
{
    QProcess process;
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        process.setProcessEnvironment(env);
    }
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs the generator with --seed, --entries, --depth and --out. On a nonzero exit it prints the
// generator's stderr, so a failed QVERIFY shows why.
bool Generate(const QString& out, qint64 seed, int entries, int depth, const QStringList& environment = {})
{
    const Run run = Start(QStringLiteral(QS_GENERATE_BINARY),
                          {QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--entries"),
                           QString::number(entries), QStringLiteral("--depth"), QString::number(depth),
                           QStringLiteral("--out"), out},
                          environment);
    if (run.exitCode != 0)
        qWarning("%s", qPrintable(run.errors));
    return run.exitCode == 0;
}

// Returns the hex SHA-256 of the file's bytes, or an empty array when the file cannot be opened.
QByteArray Sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// The four book files inside each archive. Every test expects each book to hold the full --entries
// count, which gives 4 * entries across the archive.
const char* const kBooks[] = {"Arzneimittel.json", "Rezepturen.json", "Akupunktur.json",
                              "Fertigarzneien.json"};

// Finds an archive member by its exact name with a linear scan. Returns an empty array when no
// member has that name.
QByteArray Entry(const ZipArchiveReader& reader, const QString& name)
{
    for (qint64 i = 0; i < reader.EntryCount(); ++i) {
        if (reader.EntryName(quint32(i)) == name)
            return reader.ExtractFileToStringFromEntryIndex(quint32(i));
    }
    return {};
}

} // namespace

class GenerateToolTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void passesTheChecker_data();
    void passesTheChecker();
    void sameArgumentsSameBytes();
    void searchWords();
    void badArguments_data();
    void badArguments();

private:
    // One temporary directory shared by every test. Rows that reuse a file name, such as
    // checked.zip, overwrite the previous row's archive.
    QTemporaryDir m_dir;
};

// Fails early if the directory or either binary is missing, before any row tries to start a
// process.
void GenerateToolTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo(QStringLiteral(QS_GENERATE_BINARY)).isExecutable());
    QVERIFY(QFileInfo(QStringLiteral(QS_CHECK_BINARY)).isExecutable());
}

void GenerateToolTest::passesTheChecker_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("depth");
    // The tree depth is capped by the number of entries. One entry with --depth 8 gives 1 level,
    // and five entries give a chain of 5.
    QTest::addColumn<int>("levels"); // how deep the books' trees come out
    QTest::newRow("2000 entries, 8 levels") << 2000 << 8 << 8;
    QTest::newRow("300 entries, 4 levels") << 300 << 4 << 4;
    QTest::newRow("flat") << 200 << 1 << 1;
    QTest::newRow("a single entry") << 1 << 8 << 1;
    QTest::newRow("a chain of five") << 5 << 8 << 5;
}

void GenerateToolTest::passesTheChecker()
{
    QFETCH(int, entries);
    QFETCH(int, depth);
    QFETCH(int, levels);
    const QString path = m_dir.filePath(QStringLiteral("checked.zip"));
    QVERIFY(Generate(path, 11, entries, depth));

    const Run check = Start(QStringLiteral(QS_CHECK_BINARY), {path});
    // A passing check writes nothing to stdout; the checker's findings, if any, land there and are
    // shown, cut at 4000 characters. Its summary goes to stderr: for 300 entries it must say "1200
    // Einträge, 1200 Seiten".
    QVERIFY2(check.out.isEmpty(), qPrintable(check.out.left(4000)));
    QCOMPARE(check.exitCode, 0);
    QVERIFY2(check.errors.contains(QStringLiteral("%1 Einträge, %1 Seiten").arg(4 * entries)),
             qPrintable(check.errors));

    // The depth of each book's tree, and Ids and Docids unique across the archive: pages are
    // found by Docid alone, whatever the book.
    ZipArchiveReader reader;
    QVERIFY(reader.Open(path));
    QSet<qint64> ids, docids;
    for (const char* book : kBooks) {
        const Json::OwnedValue root = Json::Parse(Entry(reader, QString::fromLatin1(book)));
        const Json::Value list(root.get());
        QCOMPARE(list.Count(), entries);
        // Maps Id to ParentId for this book only, because parents are looked up within one book.
        QHash<qint64, qint64> parentOf;
        for (qsizetype i = 0; i < list.Count(); ++i) {
            parentOf.insert(list[i].IntegerValueByKey("Id"), list[i].IntegerValueByKey("ParentId"));
            ids.insert(list[i].IntegerValueByKey("Id"));
            docids.insert(list[i].IntegerValueByKey("Docid"));
        }
        int deepest = 0;
        for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
            // Counts the nodes on the way up until a ParentId of -1. A root scores 1 and a child
            // of a root scores 2. The largest count is the tree's depth.
            int level = 1;
            for (qint64 parent = it.value(); parent != -1; parent = parentOf.value(parent))
                ++level;
            deepest = std::max(deepest, level);
        }
        QCOMPARE(deepest, levels);
    }
    // The sets gather values from all four books, so their sizes reach 4 * entries only if no Id
    // and no Docid repeats anywhere in the archive.
    QCOMPARE(ids.size(), 4 * entries);
    QCOMPARE(docids.size(), 4 * entries);
}

void GenerateToolTest::sameArgumentsSameBytes()
{
    const QString first = m_dir.filePath(QStringLiteral("first.zip"));
    const QString again = m_dir.filePath(QStringLiteral("again.zip"));
    // Same seed, entries and depth, under time zones far apart; the archives must hash the same.
    QVERIFY(Generate(first, 42, 400, 6, {QStringLiteral("TZ=UTC")}));
    // Zip stores local times: another time zone must not change a byte.
    QVERIFY(Generate(again, 42, 400, 6, {QStringLiteral("TZ=Pacific/Kiritimati")}));
    QCOMPARE(Sha256(again), Sha256(first));

    // Changing only the seed, or only the depth, must change the bytes, so both arguments really
    // feed the output.
    const QString otherSeed = m_dir.filePath(QStringLiteral("other-seed.zip"));
    QVERIFY(Generate(otherSeed, 43, 400, 6));
    QVERIFY(Sha256(otherSeed) != Sha256(first));
    const QString otherDepth = m_dir.filePath(QStringLiteral("other-depth.zip"));
    QVERIFY(Generate(otherDepth, 42, 400, 5));
    QVERIFY(Sha256(otherDepth) != Sha256(first));
}

// Entry k of a book (k = Id - 1 - book * N) holds "Taiyang" when k is even, "Yunmen" when k is a
// multiple of 20 and "Shaoyin" when k is a multiple of 25, in its Index and nowhere else.
void GenerateToolTest::searchWords()
{
    constexpr int entries = 1000;
    const QString path = m_dir.filePath(QStringLiteral("words.zip"));
    QVERIFY(Generate(path, 5, entries, 8));
    ZipArchiveReader reader;
    QVERIFY(reader.Open(path));

    const struct
    {
        const char* word;
        int every;
    } words[] = {{"taiyang", 2}, {"yunmen", 20}, {"shaoyin", 25}};
    int both = 0, umlauts = 0, toneMarks = 0, sharedOrder = 0;
    const QRegularExpression toneMark(QStringLiteral("[āáǎàēéěèīíǐìōóǒòūúǔù]"));
    for (int book = 0; book < 4; ++book) {
        const Json::OwnedValue root = Json::Parse(Entry(reader, QString::fromLatin1(kBooks[book])));
        const Json::Value list(root.get());
        QCOMPARE(list.Count(), entries);
        QHash<std::pair<qint64, double>, int> siblingsWithOrder;
        for (qsizetype i = 0; i < list.Count(); ++i) {
            const Json::Value entry = list[i];
            // Ids in book b run from b * N + 1 to (b + 1) * N, so k counts from 0 within each
            // book. For example, book 2 with N = 1000 has Id 2001 at k = 0.
            const qint64 k = entry.IntegerValueByKey("Id") - 1 - qint64(book) * entries;
            QVERIFY(k >= 0 && k < entries);
            const QString index = entry.StringValueByKey("Index").toLower();
            // The word must be present exactly when k is a multiple of its spacing: absent
            // elsewhere, and present there.
            for (const auto& [word, every] : words)
                QVERIFY2(index.contains(QLatin1StringView(word)) == (k % every == 0),
                         qPrintable(QStringLiteral("%1, k %2: %3")
                                        .arg(QLatin1StringView(kBooks[book]))
                                        .arg(k)
                                        .arg(index)));
            // Both words appear only when k is a multiple of 100, the least common multiple of 20
            // and 25. That is 10 entries per book of 1000, or 40 in all, which matches 4 * entries
            // / 100.
            both +=
                index.contains(QLatin1StringView("yunmen")) && index.contains(QLatin1StringView("shaoyin"));

            // No other text of the entry holds a search word.
            const json_t* object = root ? json_array_get(root.get(), size_t(i)) : nullptr;
            const char* key = nullptr;
            json_t* value = nullptr;
            json_object_foreach(const_cast<json_t*>(object), key, value)
            {
                if (!json_is_string(value) || qstrcmp(key, "Index") == 0)
                    continue;
                const QString text = QString::fromUtf8(json_string_value(value)).toLower();
                for (const auto& [word, every] : words)
                    QVERIFY2(!text.contains(QLatin1StringView(word)), qPrintable(text));
            }
            // These counts cover all 4000 entries. Each must exceed 1000, so umlauts and pinyin
            // tone marks are common in the Index texts.
            umlauts += index.contains(QRegularExpression(QStringLiteral("[äöüß]")));
            toneMarks += index.contains(toneMark);
            // Counts entries whose (ParentId, Reihenfolge) pair was already seen in this book. The
            // postfix ++ makes the first entry with a pair add 0 and each later one add 1.
            sharedOrder += siblingsWithOrder[{entry.IntegerValueByKey("ParentId"),
                                              entry.DoubleValueByKey("Reihenfolge")}]++ > 0;
        }
    }
    QCOMPARE(both, 4 * entries / 100);
    // Realistic texts, and order numbers that the sort must keep stable.
    QVERIFY(umlauts > entries);
    QVERIFY(toneMarks > entries);
    QVERIFY(sharedOrder > 0);

    // Nor does any page: they show names and actions, not the search text.
    for (qint64 i = 0; i < reader.EntryCount(); ++i) {
        // Only the German HTML pages, recognised by the _de.html suffix, are scanned for the
        // search words.
        if (!reader.EntryName(quint32(i)).endsWith(QLatin1StringView("_de.html")))
            continue;
        const QString page =
            QString::fromUtf8(reader.ExtractFileToStringFromEntryIndex(quint32(i))).toLower();
        for (const auto& [word, every] : words)
            QVERIFY2(!page.contains(QLatin1StringView(word)), qPrintable(reader.EntryName(quint32(i))));
    }
}

void GenerateToolTest::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no output") << QStringList{"--entries", "5"} << "--out is missing";
    QTest::newRow("no entries") << QStringList{"--entries", "0", "--out", "x.zip"} << "--entries needs";
    // Uses the --name=value form. It expects a depth of 33 to be rejected with a message that
    // begins "--depth needs".
    QTest::newRow("depth beyond the limit") << QStringList{"--depth=33", "--out", "x.zip"} << "--depth needs";
    QTest::newRow("negative seed") << QStringList{"--seed", "-1", "--out", "x.zip"} << "--seed needs";
    QTest::newRow("unknown") << QStringList{"--pages", "--out", "x.zip"} << "unknown argument --pages";
}

void GenerateToolTest::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = Start(QStringLiteral(QS_GENERATE_BINARY), arguments);
    // Every bad-argument row must exit with code 2 and name the problem on stderr.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(GenerateToolTest)
#include "GenerateToolTest.moc"
