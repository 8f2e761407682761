#include "GlobalModule.h"

#include "ArchiveNameIndex.h"
#include "ZipArchiveReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <variant>

namespace GlobalModule {

namespace {

// What tells one file at a path from another: a replacement by rename has another inode, a
// rewrite in place changes the size or the times. ctime also catches a rewrite whose mtime was
// set back, which mtime alone, even to the nanosecond, would miss.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

// The archive last read, kept open: opening reads the whole central directory, which on a
// large library costs far more than finding and reading one entry.
struct OpenArchive
{
    QString path;
    FileIdentity identity;
    ZipArchiveReader reader;
    std::optional<ArchiveNameIndex> names; // built on the first lookup
};

struct ArchiveCache
{
    QMutex mutex;
    std::unique_ptr<OpenArchive> archive;
    quint64 opens = 0;
};

ArchiveCache& cache()
{
    static ArchiveCache instance;
    return instance;
}

// The open archive for `path`, opened again when the file there is not the one opened before;
// null when there is no readable archive there. The caller holds the cache's mutex.
OpenArchive* archiveFor(ArchiveCache& cache, const QString& path)
{
    // The file's identity is taken before opening: a file replaced in between then differs at
    // the next call and is opened again, instead of its contents being taken for the old file's.
    const std::optional<FileIdentity> identity = identityOf(path);
    if (cache.archive && (!identity || cache.archive->path != path || cache.archive->identity != *identity))
        cache.archive.reset();
    if (!identity)
        return nullptr;
    if (!cache.archive) {
        auto archive = std::make_unique<OpenArchive>();
        ++cache.opens;
        if (!archive->reader.Open(path))
            return nullptr;
        archive->path = path;
        archive->identity = *identity;
        cache.archive = std::move(archive);
    }
    return cache.archive.get();
}

// Index of the first entry named `name`, or -1. Case folding makes "AKUPUNKTUR.JSON" find
// "Akupunktur.json"; folders are part of a stored name, so a bare file name never finds an
// entry inside a folder.
qint64 GetIndexForName(OpenArchive& archive, const QString& name)
{
    if (!archive.names)
        archive.names.emplace(archive.reader);
    return archive.names->Find(archive.reader, name);
}

} // namespace

QString ResourcesFolder()
{
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString beside = exeDir.filePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(exeDir.filePath(QStringLiteral("../share/qivanto-student")));
}

namespace {

// Reads the named entry: in two steps when `expandApart` (only copying the stored bytes under
// the lock; the caller expands them), otherwise in one. Empty when there is no such entry.
std::variant<QByteArray, ZipArchiveReader::StoredEntry> readEntry(const QString& archivePath,
                                                                  const QString& name, bool expandApart)
{
    ArchiveCache& shared = cache();
    const QMutexLocker lock(&shared.mutex);
    OpenArchive* archive = archiveFor(shared, archivePath);
    if (!archive)
        return QByteArray();
    const qint64 index = GetIndexForName(*archive, name);
    if (index < 0)
        return QByteArray();
    // A damaged entry throws and the archive stays open: the fault is the entry's, and the
    // other entries read as before.
    if (expandApart) {
        if (std::optional<ZipArchiveReader::StoredEntry> stored =
                archive->reader.ReadStoredEntry(quint32(index)))
            return std::move(*stored);
    }
    return archive->reader.ExtractFileToStringFromEntryIndex(quint32(index));
}

} // namespace

QByteArray ReadArchiveEntry(const QString& archivePath, const QString& name)
{
    if (archivePath.isEmpty())
        return {};
    auto read = readEntry(archivePath, name, true);
    if (auto* contents = std::get_if<QByteArray>(&read))
        return std::move(*contents);
    // Expanding needs nothing of the archive, so it runs outside the lock, beside the reading
    // of other entries (start-up reads the four books at once).
    try {
        return ZipArchiveReader::Expand(std::get<ZipArchiveReader::StoredEntry>(read));
    } catch (const ZipArchiveError&) {
        // A damaged entry: libzip's own reading has the last word, error or contents.
        return std::get<QByteArray>(readEntry(archivePath, name, false));
    }
}

quint64 ArchiveOpenCount()
{
    ArchiveCache& shared = cache();
    const QMutexLocker lock(&shared.mutex);
    return shared.opens;
}

QString ArchivePath()
{
    return ResourcesFolder() + QStringLiteral("/tcm.zip");
}

QByteArray GetFile(const QString& name)
{
    return ReadArchiveEntry(ArchivePath(), name);
}

} // namespace GlobalModule
