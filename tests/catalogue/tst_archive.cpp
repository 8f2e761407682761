#include "ArchiveFixture.h"
#include "GlobalModule.h"
#include "ZipArchiveReader.h"
#include "ZipWriter.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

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

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_lookupArchive;
};

void ArchiveTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_lookupArchive = path(QStringLiteral("lookup.zip"));
    ArchiveFixture::Write(m_lookupArchive, {
                                               {QStringLiteral("Akupunktur.json"), "aku"},
                                               {QStringLiteral("Rezepturen.json"), "first"},
                                               {QStringLiteral("REZEPTUREN.JSON"), "second"},
                                               {QStringLiteral("books/Arzneimittel.json"), "in folder"},
                                               {QStringLiteral("Übersicht_de.html"), "umlaut"},
                                               {QStringLiteral("12_de.html"), "page 12", true},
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
    QTest::newRow("first of two by case, exact name of the first")
        << "Rezepturen.json" << QByteArray("first");
    QTest::newRow("first of two by case, exact name of the second")
        << "REZEPTUREN.JSON" << QByteArray("first");
    QTest::newRow("entry in a folder, bare name") << "Arzneimittel.json" << QByteArray();
    QTest::newRow("entry in a folder, whole name") << "BOOKS/arzneimittel.json" << QByteArray("in folder");
    QTest::newRow("prefix of a name") << "Akupunktur" << QByteArray();
    QTest::newRow("suffix of a name") << "kupunktur.json" << QByteArray();
    QTest::newRow("trailing blank") << "Akupunktur.json " << QByteArray();
    QTest::newRow("empty name") << "" << QByteArray();
    QTest::newRow("absent name") << "Fertigarzneien.json" << QByteArray();
}

void ArchiveTest::lookup()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QCOMPARE(GlobalModule::ReadArchiveEntry(m_lookupArchive, name), expected);
}

void ArchiveTest::contentsByteForByte_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("stored");

    const QByteArray awkward("\0[\"\xC3\x28\xFF\xFE\"]\r\n\0\x80tail", 17);
    QByteArray large(3 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : large)
        byte = char(generator.bounded(4) == 0 ? generator.bounded(256) : 'a' + generator.bounded(3));

    QTest::newRow("NUL and non-UTF-8 bytes, deflated") << awkward << false;
    QTest::newRow("NUL and non-UTF-8 bytes, stored") << awkward << true;
    QTest::newRow("several megabytes, deflated") << large << false;
    QTest::newRow("several megabytes, stored") << large << true;
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[]") << false;
}

void ArchiveTest::contentsByteForByte()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, stored);
    const QString archive = path(QStringLiteral("contents.zip"));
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
    ArchiveFixture::WriteBytes(cut, ArchiveFixture::ReadBytes(whole).left(60));
    QTest::newRow("archive cut short") << cut;
}

void ArchiveTest::unreadableArchiveGivesEmpty()
{
    QFETCH(QString, archive);
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("Akupunktur.json")), QByteArray());
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QString()), QByteArray());
}

void ArchiveTest::failedLookupLeavesNothingBehind()
{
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

    const QByteArray data = QByteArray("Lungen-Meridian ").repeated(200);
    const auto damaged = [&](const char* name, bool stored, auto damage) {
        const QString file = path(QString::fromLatin1(name) + QStringLiteral(".zip"));
        ArchiveFixture::Write(file, {{QStringLiteral("damaged.json"), data, stored},
                                     {QStringLiteral("healthy.json"), "intact"}});
        QByteArray bytes = ArchiveFixture::ReadBytes(file);
        damage(bytes);
        ArchiveFixture::WriteBytes(file, bytes);
        QTest::newRow(name) << file;
    };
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

    damaged("stored byte changed (checksum)", true, [](QByteArray& bytes) {
        bytes[ArchiveFixture::DataOffset(bytes, QStringLiteral("damaged.json")) + 100] ^= 0x20;
    });
    damaged("deflate stream garbled", false, [](QByteArray& bytes) {
        const qsizetype at = ArchiveFixture::DataOffset(bytes, QStringLiteral("damaged.json"));
        for (qsizetype i = 0; i < 8; ++i)
            bytes[at + i] = char(0xFF);
    });
    damaged("deflated, declared longer than its data", false,
            [&](QByteArray& bytes) { sizeFields(bytes, 0, quint32(data.size() + 10)); });
    damaged("deflated, declared shorter than its data", false,
            [&](QByteArray& bytes) { sizeFields(bytes, 0, quint32(data.size() - 10)); });
    damaged("stored, reaching past its data", true, [&](QByteArray& bytes) {
        sizeFields(bytes, quint32(data.size() + 20), quint32(data.size() + 20));
    });
}

void ArchiveTest::damagedEntryThrows()
{
    QFETCH(QString, archive);
    QVERIFY_THROWS_EXCEPTION(ZipArchiveError,
                             GlobalModule::ReadArchiveEntry(archive, QStringLiteral("damaged.json")));
    // The failure belongs to the entry, not to the archive or the next call.
    QCOMPARE(GlobalModule::ReadArchiveEntry(archive, QStringLiteral("healthy.json")), QByteArray("intact"));
}

void ArchiveTest::getFileReadsTheResourcesFolder()
{
    TestSupport::WriteLibrary({{QStringLiteral("Akupunktur.json"), "[1]"}});
    QCOMPARE(GlobalModule::GetFile(QStringLiteral("AKUPUNKTUR.JSON")), QByteArray("[1]"));
    QCOMPARE(GlobalModule::GetFile(QStringLiteral("Rezepturen.json")), QByteArray());
    TestSupport::RemoveLibrary();
    QCOMPARE(GlobalModule::GetFile(QStringLiteral("Akupunktur.json")), QByteArray());
}

QTEST_GUILESS_MAIN(ArchiveTest)
#include "tst_archive.moc"
