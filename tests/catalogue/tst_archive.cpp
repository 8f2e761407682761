/*
 * Checks reading single entries from zip archives by name through GlobalModule::ReadArchiveEntry:
 * lookup ignores letter case through folded keys, contents come back byte for byte, unreadable
 * archives give an empty array and damaged entries throw ZipArchiveError. Further tests count
 * opens with ArchiveOpenCount to show that lookups share one open archive, that a replaced or
 * removed file is read anew, and that readers in several threads take turns on it. Archives are
 * written into a temporary folder with ArchiveFixture, some with bytes changed at offsets it
 * reports; initTestCase builds the shared lookup archive once, and the other tests write their own
 * files.
 */
#include "ArchiveFixture.h"
#include "ArchiveNameIndex.h"
#include "GlobalModule.h"
#include "ZipArchiveReader.h"
#include "ZipWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

using ArchiveFixture::Entry;

class ArchiveTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lookup_data();
    void lookup();
    void contentsByteForByte_data();
    void contentsByteForByte();
    void unreadableArchiveGivesEmpty_data();
    void unreadableArchiveGivesEmpty();
    void failedLookupLeavesNothingBehind();
    void damagedEntryThrows_data();
    void damagedEntryThrows();
    void getFileReadsTheResourcesFolder();
    void caseFolding_data();
    void caseFolding();
    void foldingAgreesWithCompareOverAllCodePoints();
    void lowestEntryOfOneFoldedName_data();
    void lowestEntryOfOneFoldedName();
    void lookupsShareOneOpen_data();
    void lookupsShareOneOpen();
    void replacedArchiveReadsAnew_data();
    void replacedArchiveReadsAnew();
    void removedArchiveGivesEmpty();
    // Reuses the rows of damagedEntryThrows_data, so both tests run over the same damaged
    // archives; each call of the data function writes those files again.
    void damagedEntryLeavesArchiveOpen_data() { damagedEntryThrows_data(); }
    void damagedEntryLeavesArchiveOpen();
    void readsFromSeveralThreads_data();
    void readsFromSeveralThreads();

private:
    // Every archive lives in m_dir, which QTemporaryDir deletes together with the test object.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_lookupArchive;
};

void ArchiveTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_lookupArchive = path(QStringLiteral("lookup.zip"));
    // The two Rezepturen spellings differ only in case, to show which entry a lookup returns; the
    // entry marked true is kept uncompressed, the 300-letter name goes beyond 256 units, and the
    // Kelvin sign tests folding beyond ASCII.
    ArchiveFixture::Write(m_lookupArchive, {
                                               {QStringLiteral("Akupunktur.json"), "aku"},
                                               {QStringLiteral("Rezepturen.json"), "first"},
                                               {QStringLiteral("REZEPTUREN.JSON"), "second"},
                                               {QStringLiteral("books/Arzneimittel.json"), "in folder"},
                                               {QStringLiteral("Übersicht_de.html"), "umlaut"},
                                               {QStringLiteral("12_de.html"), "page 12", true},
                                               {QString(300, u'L') + QStringLiteral(".html"), "long name"},
                                               {QStringLiteral("\u212Aapitel.html"), "Kelvin sign"},
                                           });
}

void ArchiveTest::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("exact name") << "Akupunktur.json" << QByteArray("aku");
    QTest::newRow("capital letters") << "AKUPUNKTUR.JSON" << QByteArray("aku");
    QTest::newRow("small letters") << "akupunktur.json" << QByteArray("aku");
    QTest::newRow("umlaut folded") << "ÜBERSICHT_DE.HTML" << QByteArray("umlaut");
    QTest::newRow("stored entry") << "12_DE.html" << QByteArray("page 12");
    // Both rows answer "first": the earlier of two case variants wins even when the exact spelling
    // of the later one is asked for.
    QTest::newRow("first of two by case, exact name of the first")
        << "Rezepturen.json" << QByteArray("first");
    QTest::newRow("first of two by case, exact name of the second")
        << "REZEPTUREN.JSON" << QByteArray("first");
    // The folder is part of an entry's name, so the bare file name is not found, while the whole
    // name in any case is.
    QTest::newRow("entry in a folder, bare name") << "Arzneimittel.json" << QByteArray();
    QTest::newRow("entry in a folder, whole name") << "BOOKS/arzneimittel.json" << QByteArray("in folder");
    // Names must match whole: no prefix, suffix or trimming of blanks.
    QTest::newRow("prefix of a name") << "Akupunktur" << QByteArray();
    QTest::newRow("suffix of a name") << "kupunktur.json" << QByteArray();
    QTest::newRow("trailing blank") << "Akupunktur.json " << QByteArray();
    QTest::newRow("empty name") << "" << QByteArray();
    QTest::newRow("absent name") << "Fertigarzneien.json" << QByteArray();
    // 300 small l plus ".HTML" finds the entry stored as 300 capital L plus ".html".
    QTest::newRow("name longer than 256 units")
        << QString(300, u'l') + QStringLiteral(".HTML") << QByteArray("long name");
    // The Kelvin sign folds to an ASCII k: a name read as ASCII finds a stored name that is not.
    QTest::newRow("ASCII name, stored with a Kelvin sign") << "kapitel.html" << QByteArray("Kelvin sign");
}

void ArchiveTest::lookup()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    // An empty array stands for "not found".
    QCOMPARE(GlobalModule::ReadArchiveEntry(m_lookupArchive, name), expected);
}

void ArchiveTest::contentsByteForByte_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("stored");

    // The explicit length of 17 keeps the embedded NUL bytes, which a plain C string would cut
    // off.
    const QByteArray awkward("\0[\"\xC3\x28\xFF\xFE\"]\r\n\0\x80tail", 17);
    // 3 << 20 is 3,145,728 bytes; three bytes in four are a, b or c, so the data deflates well,
    // and the fourth is any byte value.
    QByteArray large(3 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : large)
        byte = char(generator.bounded(4) == 0 ? generator.bounded(256) : 'a' + generator.bounded(3));

    QTest::newRow("NUL and non-UTF-8 bytes, deflated") << awkward << false;
    QTest::newRow("NUL and non-UTF-8 bytes, stored") << awkward << true;
    QTest::newRow("several megabytes, deflated") << large << false;
    QTest::newRow("several megabytes, stored") << large << true;
    // Compared raw, so a leading byte order mark must come back and not be stripped.
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[]") << false;
}

void ArchiveTest::contentsByteForByte()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, stored);
    const QString archive = path(QStringLiteral("contents.zip"));
    // Entries before and after the tested one, so its data has to be found between neighbours, not
    // at either end of the archive.
    ArchiveFixture::Write(archive, {{QStringLiteral("before"), "x"},
                                    {QStringLiteral("entry.bin"), contents, stored},
                                    {QStringLiteral("after"), "y"}});
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("entry.bin")), contents);
}

void ArchiveTest::unreadableArchiveGivesEmpty_data()
{
    QTest::addColumn<QString>("archive");

    QTest::newRow("missing file") << path(QStringLiteral("nowhere.zip"));
    QTest::newRow("empty path") << QString();
    QTest::newRow("a folder") << m_dir.path();

    const QString text = path(QStringLiteral("text.zip"));
    ArchiveFixture::WriteBytes(text, "Akupunktur.json is not in here");
    QTest::newRow("not a zip file") << text;

    const QString empty = path(QStringLiteral("empty-file.zip"));
    ArchiveFixture::WriteBytes(empty, {});
    QTest::newRow("empty file") << empty;

    // An archive without entries is its end record alone.
    const QString noEntries = path(QStringLiteral("no-entries.zip"));
    ArchiveFixture::WriteBytes(noEntries, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    QTest::newRow("archive without entries") << noEntries;

    const QString whole = path(QStringLiteral("whole.zip"));
    ArchiveFixture::Write(whole, {{QStringLiteral("Akupunktur.json"), QByteArray(5000, 'a')}});
    const QString cut = path(QStringLiteral("cut.zip"));
    // The local header's fixed 30 bytes and the 15-character name end at byte 45, so the first 60
    // bytes hold the header and 15 bytes of data but no central directory or end record.
    ArchiveFixture::WriteBytes(cut, ArchiveFixture::ReadBytes(whole).left(60));
    QTest::newRow("archive cut short") << cut;
}

void ArchiveTest::unreadableArchiveGivesEmpty()
{
    QFETCH(QString, archive);
    // Neither a real name nor an empty one may throw here; both give an empty array.
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("Akupunktur.json")), QByteArray());
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QString()), QByteArray());
}

void ArchiveTest::failedLookupLeavesNothingBehind()
{
    // Repeated so a miss is shown to leave no state that changes the next hit or the next miss.
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(GlobalModule::ReadArchiveEntry(m_lookupArchive, QStringLiteral("missing.json")),
                 QByteArray());
        QCOMPARE(GlobalModule::ReadArchiveEntry(m_lookupArchive, QStringLiteral("akupunktur.json")),
                 QByteArray("aku"));
    }
}

void ArchiveTest::damagedEntryThrows_data()
{
    QTest::addColumn<QString>("archive");

    // The 16-character phrase repeated 200 times gives 3200 bytes, repetitive enough that the
    // deflated copy is much shorter.
    const QByteArray data = QByteArray("Lungen-Meridian ").repeated(200);
    // Writes damaged.json first and healthy.json after it, changes the bytes with the given
    // lambda, writes them back and adds the file as a row.
    const auto damaged = [&](const char* name, bool stored, auto damage) {
        const QString file = path(QString::fromLatin1(name) + QStringLiteral(".zip"));
        ArchiveFixture::Write(file, {{QStringLiteral("damaged.json"), data, stored},
                                     {QStringLiteral("healthy.json"), "intact"}});
        QByteArray bytes = ArchiveFixture::ReadBytes(file);
        damage(bytes);
        ArchiveFixture::WriteBytes(file, bytes);
        QTest::newRow(name) << file;
    };
    // Counts back from the data over the 30-byte fixed part and the 12-character name to reach the
    // local header; offsets 18 and 22 there, and 20 and 24 in the central record, hold the
    // compressed and uncompressed sizes. A compressed size of 0 leaves the compressed fields as
    // they are.
    const auto sizeFields = [](QByteArray& bytes, quint32 compressed, quint32 uncompressed) {
        const qsizetype local = ArchiveFixture::DataOffset(bytes, QStringLiteral("damaged.json")) - 30 -
                                qsizetype(strlen("damaged.json"));
        const qsizetype central = ArchiveFixture::CentralRecordOffset(bytes, QStringLiteral("damaged.json"));
        if (compressed) {
            ArchiveFixture::PutLittleEndian32(bytes, local + 18, compressed);
            ArchiveFixture::PutLittleEndian32(bytes, central + 20, compressed);
        }
        ArchiveFixture::PutLittleEndian32(bytes, local + 22, uncompressed);
        ArchiveFixture::PutLittleEndian32(bytes, central + 24, uncompressed);
    };

    // Flips one bit in the 101st data byte of the stored entry; the sizes still agree, so only the
    // checksum can tell.
    damaged("stored byte changed (checksum)", true, [](QByteArray& bytes) {
        bytes[ArchiveFixture::DataOffset(bytes, QStringLiteral("damaged.json")) + 100] ^= 0x20;
    });
    // The first eight bytes of the deflated data are overwritten with 0xFF, so the stream no
    // longer expands to the recorded data.
    damaged("deflate stream garbled", false, [](QByteArray& bytes) {
        const qsizetype at = ArchiveFixture::DataOffset(bytes, QStringLiteral("damaged.json"));
        for (qsizetype i = 0; i < 8; ++i)
            bytes[at + i] = char(0xFF);
    });
    // Declares 3210 bytes, and in the next row 3190, for data that expands to 3200; the deflate
    // stream itself is unchanged.
    damaged("deflated, declared longer than its data", false,
            [&](QByteArray& bytes) { sizeFields(bytes, 0, quint32(data.size() + 10)); });
    damaged("deflated, declared shorter than its data", false,
            [&](QByteArray& bytes) { sizeFields(bytes, 0, quint32(data.size() - 10)); });
    // Halves the compressed size in both headers, so the stream ends early; the uncompressed size
    // is written back with its true value of 3200.
    damaged("deflated, cut short", false, [&](QByteArray& bytes) {
        const qsizetype local = ArchiveFixture::DataOffset(bytes, QStringLiteral("damaged.json")) - 30 -
                                qsizetype(strlen("damaged.json"));
        const quint32 compressed = qFromLittleEndian<quint32>(bytes.constData() + local + 18);
        sizeFields(bytes, compressed / 2, quint32(data.size()));
    });
    // Declares the stored entry 3220 bytes long, 20 more than its data, so both sizes reach into
    // the bytes that follow it.
    damaged("stored, reaching past its data", true, [&](QByteArray& bytes) {
        sizeFields(bytes, quint32(data.size() + 20), quint32(data.size() + 20));
    });

    // Encrypted: the program has no password to give.
    const QString encrypted = path(QStringLiteral("encrypted.zip"));
    ArchiveFixture::Write(encrypted, {{QStringLiteral("damaged.json"), data, false, "geheim"},
                                      {QStringLiteral("healthy.json"), "intact"}});
    QTest::newRow("encrypted entry") << encrypted;
}

void ArchiveTest::damagedEntryThrows()
{
    QFETCH(QString, archive);
    // Asked for by name, the damaged entry must throw rather than give empty or partial contents.
    QVERIFY_THROWS_EXCEPTION(ZipArchiveError,
                             GlobalModule::ReadArchiveEntry(archive, QStringLiteral("damaged.json")));
    // The failure belongs to the entry, not to the archive or the next call.
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("healthy.json")), QByteArray("intact"));

    // Read in two steps, the entry is declined (left to the one-step reading) or fails to expand.
    ZipArchiveReader reader;
    // damaged.json is entry 0 because the fixture writes entries in list order.
    QVERIFY(reader.Open(archive));
    QCOMPARE(reader.EntryName(0), QStringLiteral("damaged.json"));
    // An empty result means the reader declined the entry and nothing more is checked; otherwise
    // Expand of what it returned must throw.
    if (const auto stored = reader.ReadStoredEntry(0))
        QVERIFY_THROWS_EXCEPTION(ZipArchiveError, ZipArchiveReader::Expand(*stored));
}

void ArchiveTest::getFileReadsTheResourcesFolder()
{
    TestSupport::WriteLibrary({{QStringLiteral("Akupunktur.json"), "[1]"}});
    // GetFile also ignores letter case, and after RemoveLibrary the same name gives an empty array
    // instead of the earlier contents.
    QCOMPARE(GlobalModule::GetFile(QStringLiteral("AKUPUNKTUR.JSON")), QByteArray("[1]"));
    QCOMPARE(GlobalModule::GetFile(QStringLiteral("Rezepturen.json")), QByteArray());
    TestSupport::RemoveLibrary();
    QCOMPARE(GlobalModule::GetFile(QStringLiteral("Akupunktur.json")), QByteArray());
}

namespace {

QString codePoint(char32_t c)
{
    // fromUcs4 gives one unit for a code point inside the BMP and a surrogate pair above it; a
    // code point from the surrogate range comes out as that single lone unit.
    return QStringView(QChar::fromUcs4(c)).toString();
}

QString fromCodePoints(std::initializer_list<char32_t> codePoints)
{
    QString text;
    for (char32_t c : codePoints)
        text += codePoint(c);
    return text;
}

// st_mtim carries nanoseconds, which the replacement tests need; a failed stat ends the whole run
// through qFatal.
timespec modifiedTime(const QString& file)
{
    struct stat info;
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        qFatal("cannot stat %s", qPrintable(file));
    return info.st_mtim;
}

// utimensat sets the access and the modification time to the same value, to the nanosecond.
void setModifiedTime(const QString& file, timespec when)
{
    const timespec times[2] = {when, when};
    if (::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0) != 0)
        qFatal("cannot set the time of %s", qPrintable(file));
}

} // namespace

void ArchiveTest::caseFolding_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("same");

    QTest::newRow("ASCII") << "Akupunktur.json"
                           << "aKUPUNKTUR.JSON" << true;
    QTest::newRow("umlaut") << "übersicht.html"
                            << "ÜBERSICHT.HTML" << true;
    // Expected unequal: the keys keep one code point per code point, so ß cannot turn into two
    // letters.
    QTest::newRow("sharp s is not ss") << "Fuß.html"
                                       << "FUSS.HTML" << false;
    QTest::newRow("capital sharp s is sharp s") << "Fuß.html"
                                                << "FU\u1E9E.HTML" << true;
    QTest::newRow("long s is s") << "\u017Ftern.html"
                                 << "STERN.HTML" << true;
    QTest::newRow("Kelvin sign is k") << "\u212Aapitel.html"
                                      << "kapitel.html" << true;
    QTest::newRow("dotted capital I is not i") << "\u0130ris.html"
                                               << "iris.html" << false;
    QTest::newRow("dotless i is not i") << "\u0131ris.html"
                                        << "IRIS.html" << false;
    QTest::newRow("final sigma is sigma") << "\u03A3\u03C2.html"
                                          << "\u03C3\u03C3.html" << true;
    QTest::newRow("ligature ff is not ff") << "\uFB00.html"
                                           << "ff.html" << false;
    QTest::newRow("Greek with accent") << "\u0386.html"
                                       << "\u03AC.html" << true;
    QTest::newRow("Cyrillic") << "\u0416\u0435\u043D\u044C.html"
                              << "\u0436\u0415\u041D\u042C.html" << true;
    QTest::newRow("fullwidth letters") << "\uFF21.html"
                                       << "\uFF41.html" << true;
    QTest::newRow("Deseret, outside the BMP")
        << fromCodePoints({0x10400, '.', 'h'}) << fromCodePoints({0x10428, '.', 'H'}) << true;
    QTest::newRow("Osage, outside the BMP") << fromCodePoints({0x104B0}) << fromCodePoints({0x104D8}) << true;
    QTest::newRow("musical symbol, no case")
        << fromCodePoints({0x1D11E, 'a'}) << fromCodePoints({0x1D11E, 'A'}) << true;
    QTest::newRow("different supplementary letters")
        << fromCodePoints({0x10400}) << fromCodePoints({0x10401}) << false;
    // A lone high surrogate does not stop the letter after it from folding.
    QTest::newRow("lone high surrogate, letter after it")
        << QString(QChar(0xD801)) + u'a' << QString(QChar(0xD801)) + u'A' << true;
    // 0xDC00 and 0xDC28 are the low halves of the Deseret pair U+10400 and U+10428; alone they are
    // no letters and stay different.
    QTest::newRow("lone low surrogates of a pair of cases")
        << QString(QChar(0xDC00)) << QString(QChar(0xDC28)) << false;
    // No normalization takes place: e with a combining accent differs from the precomposed é.
    QTest::newRow("combining accent is not a precomposed letter") << "e\u0301.html"
                                                                  << "\u00E9.html" << false;
    QTest::newRow("different length") << "abc"
                                      << "ABCD" << false;
}

// The index keys names by QString::toCaseFolded(); a name the archive holds is found under
// another spelling exactly when QString::compare finds the two equal, letter case aside.
void ArchiveTest::caseFolding()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, same);
    QCOMPARE(QString::compare(stored, asked, Qt::CaseInsensitive) == 0, same);
    // The index key must agree with the comparison on every row.
    QCOMPARE(ArchiveNameIndex::Key(stored) == ArchiveNameIndex::Key(asked), same);

    // Lone surrogates do not survive as UTF-8, so no archive can hold such names.
    if (QString::fromUtf8(stored.toUtf8()) != stored || QString::fromUtf8(asked.toUtf8()) != asked)
        return;
    const QString archive = path(QStringLiteral("folding.zip"));
    // The entry is placed between two others, so the lookup has to pick it out by name.
    ArchiveFixture::Write(archive,
                          {{QStringLiteral("first"), "1"}, {stored, "found"}, {QStringLiteral("last"), "2"}});
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, asked), same ? QByteArray("found") : QByteArray());
    // The stored spelling must always find its own entry.
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, stored), QByteArray("found"));
}

// Both sides go one code point at a time, so agreement on single code points is agreement on
// every name. Names are indexed by their folded key and found by comparison, so the keys must
// split code points into exactly the classes the comparison does.
void ArchiveTest::foldingAgreesWithCompareOverAllCodePoints()
{
    // Runs over all 0x110000 code points; each key must keep the length of its code point and
    // compare equal to it.
    const auto hex = [](char32_t c) { return QString::number(quint32(c), 16).toUpper(); };
    std::vector<char32_t> keyPoints;
    keyPoints.reserve(0x110000);
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const QString text = codePoint(c);
        const QString key = ArchiveNameIndex::Key(text);
        if (key.size() != text.size() || QString::compare(text, key, Qt::CaseInsensitive) != 0)
            QFAIL(qPrintable(
                QStringLiteral("U+%1 folds to something it does not compare equal to").arg(hex(c))));
        // A single unit is taken as it is, so lone surrogates keep their value; otherwise the
        // key's first code point is used.
        keyPoints.push_back(key.size() == 1 ? char32_t(key[0].unicode()) : char32_t(key.toUcs4().value(0)));
    }
    // Every code point compares equal to its key, so two different keys comparing equal would
    // join two classes; sorted by the comparison, such keys end up neighbours.
    std::sort(keyPoints.begin(), keyPoints.end());
    // Numeric sort and unique leave one entry per distinct key before the keys are sorted by the
    // comparison.
    keyPoints.erase(std::unique(keyPoints.begin(), keyPoints.end()), keyPoints.end());
    std::vector<QString> keys;
    keys.reserve(keyPoints.size());
    for (char32_t c : keyPoints)
        keys.push_back(codePoint(c));
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    for (size_t i = 1; i < keys.size(); ++i) {
        if (QString::compare(keys[i - 1], keys[i], Qt::CaseInsensitive) == 0)
            QFAIL(qPrintable(QStringLiteral("the keys U+%1 and U+%2 compare equal")
                                 .arg(hex(keys[i - 1].toUcs4().value(0)), hex(keys[i].toUcs4().value(0)))));
    }
}

void ArchiveTest::lowestEntryOfOneFoldedName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("expected"); // entry number, -1 for none

    const QStringList spellings{"rezepturen.json", "REZEPTUREN.JSON", "Rezepturen.json", "rEzEpTuReN.jSoN"};
    // Asking for the spelling at index 2 still answers 0, the lowest of the four case variants;
    // the next row asks for the last spelling and gets 0 as well.
    QTest::newRow("small letters first") << spellings << "Rezepturen.json" << 0;
    QTest::newRow("exact spelling of the last") << spellings << "rEzEpTuReN.jSoN" << 0;
    // Unrelated names come first, so the lowest matching entry is 2, not 0.
    QTest::newRow("other names before them")
        << QStringList{"a", "b", "REZEPTUREN.JSON", "c", "rezepturen.json"} << "rezepturen.json" << 2;
    QTest::newRow("long s and s") << QStringList{"x", "\u017Ftern", "Stern", "stern"} << "STERN" << 1;
    QTest::newRow("Kelvin sign after k") << QStringList{"kapitel", "\u212Aapitel"} << "\u212AAPITEL" << 0;
    QTest::newRow("dotted I keeps apart") << QStringList{"\u0130ris", "iris"} << "IRIS" << 1;
    QTest::newRow("none of them") << spellings << "rezepturen" << -1;
}

// Whichever spellings an archive holds, the index answers with the entry a scan in directory
// order would stop at.
void ArchiveTest::lowestEntryOfOneFoldedName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, asked);
    QFETCH(int, expected);

    QList<Entry> entries;
    for (qsizetype i = 0; i < names.size(); ++i)
        entries.append({names[i], "entry " + QByteArray::number(i)});
    const QString archive = path(QStringLiteral("spellings.zip"));
    ArchiveFixture::Write(archive, entries);

    ZipArchiveReader reader;
    QVERIFY(reader.Open(archive));
    // The entry count equals the number of names, so a row's index and its entry number line up.
    QCOMPARE(reader.EntryCount(), names.size());
    const ArchiveNameIndex index(reader);
    // Find returns the entry number, or -1 when no name folds to the asked one.
    QCOMPARE(index.Find(reader, asked), qint64(expected));
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, asked),
             expected < 0 ? QByteArray() : "entry " + QByteArray::number(expected));
}

void ArchiveTest::lookupsShareOneOpen_data()
{
    QTest::addColumn<QStringList>("names");

    QTest::newRow("one name again and again") << QStringList{"Akupunktur.json"};
    QTest::newRow("names in every spelling") << QStringList{
        "Akupunktur.json", "AKUPUNKTUR.JSON", "REZEPTUREN.json", "12_de.html", "übersicht_de.html"};
    QTest::newRow("missing names between found ones")
        << QStringList{"missing.json", "Akupunktur.json", "", "Arzneimittel.json", "books/arzneimittel.json"};
}

void ArchiveTest::lookupsShareOneOpen()
{
    QFETCH(QStringList, names);
    // Some other archive first, so the lookup archive is not the one already open.
    GlobalModule::ReadArchiveEntry(path(QStringLiteral("contents.zip")), QStringLiteral("before"));
    const quint64 opens = GlobalModule::ArchiveOpenCount();
    for (int round = 0; round < 20; ++round) {
        for (const QString& name : names)
            GlobalModule::ReadArchiveEntry(m_lookupArchive, name);
    }
    // Twenty rounds over every name, misses and the empty name included, add exactly one open.
    QCOMPARE(GlobalModule::ArchiveOpenCount(), opens + 1);
}

void ArchiveTest::replacedArchiveReadsAnew_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<int>("nanosecondsLater"); // of the replacement's mtime, within the same second

    // With 0 nanoseconds the renamed file has the same size and the same mtime as the one it
    // replaces, so only the file itself differs.
    QTest::newRow("renamed over, same size, same mtime") << false << 0;
    QTest::newRow("renamed over, same size, same second") << false << 1;
    QTest::newRow("rewritten in place, same size, same second") << true << 1;
    QTest::newRow("rewritten in place, same size, same second, 1 ms later") << true << 1000000;
}

// The old and the new archive have the same size, and the new one's mtime lies in the same
// second as the old one's; only the file's identity or the finer part of its time differ.
void ArchiveTest::replacedArchiveReadsAnew()
{
    QFETCH(bool, inPlace);
    QFETCH(int, nanosecondsLater);

    const QString archive = path(QStringLiteral("replaced.zip"));
    const QString replacement = path(QStringLiteral("replacement.zip"));
    ArchiveFixture::Write(archive, {{QStringLiteral("Akupunktur.json"), "old contents", true}});
    ArchiveFixture::Write(replacement, {{QStringLiteral("Akupunktur.json"), "new contents", true}});
    QCOMPARE(QFileInfo(replacement).size(), QFileInfo(archive).size());
    timespec when = modifiedTime(archive);
    // Clearing the nanoseconds lets every row add at most 1,000,000 ns and stay within the same
    // second.
    when.tv_nsec = 0; // room for every row's nanoseconds within the second
    setModifiedTime(archive, when);

    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("akupunktur.json")),
             QByteArray("old contents"));
    const quint64 opens = GlobalModule::ArchiveOpenCount();

    when.tv_nsec += nanosecondsLater;
    if (inPlace) {
        // Rewriting in place keeps the same file; the mtime is set after writing so it holds the
        // row's value rather than the time of the write.
        ArchiveFixture::WriteBytes(archive, ArchiveFixture::ReadBytes(replacement));
        QFile::remove(replacement);
        setModifiedTime(archive, when);
    } else {
        setModifiedTime(replacement, when);
        QVERIFY(::rename(QFile::encodeName(replacement).constData(),
                         QFile::encodeName(archive).constData()) == 0);
    }
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("akupunktur.json")),
             QByteArray("new contents"));
    // The changed file is opened exactly once more.
    QCOMPARE(GlobalModule::ArchiveOpenCount(), opens + 1);
    // Opened once for the new file, not again on every call.
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("AKUPUNKTUR.JSON")),
             QByteArray("new contents"));
    QCOMPARE(GlobalModule::ArchiveOpenCount(), opens + 1);
}

// After removal the name gives an empty array, and once the file is written again its new contents
// are read.
void ArchiveTest::removedArchiveGivesEmpty()
{
    const QString archive = path(QStringLiteral("removed.zip"));
    ArchiveFixture::Write(archive, {{QStringLiteral("Akupunktur.json"), "there"}});
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("Akupunktur.json")), QByteArray("there"));
    QVERIFY(QFile::remove(archive));
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("Akupunktur.json")), QByteArray());
    ArchiveFixture::Write(archive, {{QStringLiteral("Akupunktur.json"), "back again"}});
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("Akupunktur.json")),
             QByteArray("back again"));
}

// A damaged entry throws every time it is asked for; the archive stays open for the others.
void ArchiveTest::damagedEntryLeavesArchiveOpen()
{
    QFETCH(QString, archive);
    // Another archive is read first, so the damaged one has to be opened and counts as one open.
    GlobalModule::ReadArchiveEntry(m_lookupArchive, QStringLiteral("Akupunktur.json"));
    const quint64 opens = GlobalModule::ArchiveOpenCount();
    for (int round = 0; round < 2; ++round) {
        QVERIFY_THROWS_EXCEPTION(ZipArchiveError,
                                 GlobalModule::ReadArchiveEntry(archive, QStringLiteral("DAMAGED.json")));
        QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("healthy.json")),
                 QByteArray("intact"));
    }
    // Two throwing reads and two good ones cost a single open: a failure does not close the
    // archive.
    QCOMPARE(GlobalModule::ArchiveOpenCount(), opens + 1);
}

// Readers in several threads take turns on the open archive; each gets its own entry whole,
// also while the others make it switch between two archives.
void ArchiveTest::readsFromSeveralThreads_data()
{
    QTest::addColumn<bool>("twoArchives");

    QTest::newRow("one archive") << false;
    QTest::newRow("two archives, opened in turn") << true;
}

void ArchiveTest::readsFromSeveralThreads()
{
    QFETCH(bool, twoArchives);
    QStringList archives;
    for (const char* name : {"threads-a.zip", "threads-b.zip"}) {
        QList<Entry> entries;
        for (int i = 0; i < 40; ++i) {
            // Each page is its archive's name followed by its number repeated 2000 + i times, so
            // every page of both archives differs from all others; even-numbered pages are stored
            // and odd ones deflated.
            const QByteArray data = name + QByteArray::number(i).repeated(2000 + i);
            entries.append({QStringLiteral("page%1.html").arg(i), data, i % 2 == 0});
        }
        archives.append(path(QString::fromLatin1(name)));
        ArchiveFixture::Write(archives.last(), entries);
    }

    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 100; ++round) {
                // Each thread walks the pages in its own order; as 7 shares no factor with 40,
                // every 40 rounds visit every page, for thread 1 starting at 11, then 18.
                const int i = (round * 7 + t * 11) % 40;
                // With two archives, the archive changes every round and differs between
                // neighbouring threads, so the open archive keeps switching.
                const int which = twoArchives ? (round + t) % 2 : 0;
                const QByteArray page =
                    GlobalModule::ReadArchiveEntry(archives[which], QStringLiteral("PAGE%1.HTML").arg(i));
                // Wrong pages are counted in an atomic and checked once every thread has been
                // joined.
                if (page != QFileInfo(archives[which]).fileName().toLatin1() +
                                QByteArray::number(i).repeated(2000 + i))
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(wrong.load(), 0);
}

// QTEST_GUILESS_MAIN gives the test a main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(ArchiveTest)
#include "tst_archive.moc"
