/*
 * Writes zip fixtures through libzip. Each ZipFile becomes one entry, added in list order, with
 * its own compression method and an optional traditional PKWARE password. WriteZip wraps this for
 * plain deflated entries, and WriteLibrary does the same at the fixed resources/tcm.zip path
 * beside the test executable.
 */
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <zip.h>

namespace TestSupport {

namespace {

struct ArchiveDiscarder
{
    // zip_discard frees the handle without writing anything to disk.
    void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};

} // namespace

void WriteZipFiles(const QString& path, const QList<ZipFile>& files)
{
    QFile::remove(path);
    int error = 0;
    // Until zip_close succeeds the handle belongs to the unique_ptr, so any throw discards the
    // archive instead of writing it.
    std::unique_ptr<zip_t, ArchiveDiscarder> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive)
        throw std::runtime_error("cannot create zip fixture");
    for (const ZipFile& file : files) {
        // libzip reads the buffer only when the archive is closed; it frees the copy itself. It
        // keeps no buffer for an empty entry, so there is nothing to copy or free.
        zip_source_t* source = nullptr;
        if (file.data.isEmpty()) {
            source = zip_source_buffer(archive.get(), nullptr, 0, 0);
        } else {
            // The copy is made with malloc because libzip, given 1 as the last argument, frees it
            // itself; when no source can be made, the copy is freed here instead.
            void* copy = std::malloc(size_t(file.data.size()));
            std::memcpy(copy, file.data.constData(), size_t(file.data.size()));
            source = zip_source_buffer(archive.get(), copy, zip_uint64_t(file.data.size()), 1);
            if (!source)
                std::free(copy);
        }
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), file.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                   : -1;
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error("cannot add zip fixture entry");
        }
        // A stored entry keeps its bytes uncompressed, so its data stands verbatim in the archive
        // after the local header.
        zip_set_file_compression(archive.get(), zip_uint64_t(index),
                                 file.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        if (!file.password.isEmpty() &&
            zip_file_set_encryption(archive.get(), zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                    file.password.constData()) < 0)
            throw std::runtime_error("cannot encrypt zip fixture entry");
    }
    if (zip_close(archive.get()) < 0)
        throw std::runtime_error("cannot write zip fixture");
    archive.release(); // zip_close freed it
}

void WriteZip(const QString& path, const QList<ZipEntry>& entries)
{
    QList<ZipFile> files;
    files.reserve(entries.size());
    // Each pair becomes a ZipFile with stored false and no password, so every entry is deflated
    // and unencrypted.
    for (const auto& [name, data] : entries)
        files.append({name, data});
    WriteZipFiles(path, files);
}

QString LibraryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources/tcm.zip"));
}

QString WriteLibrary(const QList<ZipEntry>& entries)
{
    // The resources folder is created first if it is missing, because libzip does not create
    // folders.
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("resources"));
    WriteZip(LibraryPath(), entries);
    return LibraryPath();
}

void RemoveLibrary()
{
    QFile::remove(LibraryPath());
}

} // namespace TestSupport
