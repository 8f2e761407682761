#include "ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>
#include <zip.h>

namespace TestSupport {

void WriteZip(const QString& path, const QList<ZipEntry>& entries)
{
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create zip fixture");
    for (const auto& [name, data] : entries) {
        // libzip reads the buffer at zip_close, so each one is copied and freed by libzip.
        void* copy = malloc(size_t(std::max<qsizetype>(data.size(), 1)));
        memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t* source = zip_source_buffer(archive, copy, zip_uint64_t(data.size()), 1);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add zip fixture entry");
        }
    }
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write zip fixture");
    }
}

QString LibraryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources/tcm.zip"));
}

QString WriteLibrary(const QList<ZipEntry>& entries)
{
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("resources"));
    WriteZip(LibraryPath(), entries);
    return LibraryPath();
}

void RemoveLibrary()
{
    QFile::remove(LibraryPath());
}

} // namespace TestSupport
