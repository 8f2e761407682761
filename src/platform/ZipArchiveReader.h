#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

struct zip;

// An entry that is present but cannot be read whole: bad checksum, truncated or undecodable
// data, an unsupported method or an encrypted entry.
class ZipArchiveError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Read-only access to the entries of a zip archive, over libzip.
class ZipArchiveReader final
{
public:
    ZipArchiveReader();
    ~ZipArchiveReader();
    Q_DISABLE_COPY_MOVE(ZipArchiveReader)

    // A missing or unreadable file leaves the reader closed; it never throws.
    bool Open(const QString& path);
    bool IsOpen() const { return m_archive != nullptr; }

    // 0 while closed.
    qint64 EntryCount() const;
    // The stored name as UTF-8 (names not flagged as UTF-8 are decoded as libzip guesses);
    // empty for an index out of range.
    QString EntryName(quint32 index) const;
    // The same name as UTF-8 text owned by the reader; null for an index out of range.
    const char* EntryNameUtf8(quint32 index) const;
    // The complete uncompressed contents; throws ZipArchiveError rather than return part of it.
    QByteArray ExtractFileToStringFromEntryIndex(quint32 index) const;

    // An entry's bytes as the archive keeps them, with what expanding and checking them takes.
    struct StoredEntry
    {
        quint32 index = 0;
        bool deflated = false;
        quint32 crc = 0;
        qsizetype size = 0; // uncompressed, as declared
        QByteArray data;
    };
    // Reading an entry in two steps, so that the expanding, the slow part, needs no access to
    // the archive and can run beside other reads: ReadStoredEntry copies the stored bytes,
    // Expand turns them into what ExtractFileToStringFromEntryIndex gives for that entry, and
    // throws where it throws. Nothing for an entry that is not a plain stored or deflated one
    // (encrypted, another method, no checksum, empty) or whose stored bytes cannot all be read:
    // read it the one-step way.
    std::optional<StoredEntry> ReadStoredEntry(quint32 index) const;
    static QByteArray Expand(const StoredEntry& entry);

private:
    struct ArchiveCloser
    {
        void operator()(zip* archive) const noexcept;
    };

    std::unique_ptr<zip, ArchiveCloser> m_archive;
};
