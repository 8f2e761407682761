#include "ArchiveFixture.h"

#include <QFile>
#include <QtEndian>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <zip.h>

namespace ArchiveFixture {

namespace {

struct ArchiveDiscarder
{
    void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

void Write(const QString& path, const QList<Entry>& entries)
{
    QFile::remove(path);
    int error = 0;
    std::unique_ptr<zip_t, ArchiveDiscarder> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive)
        throw std::runtime_error("cannot create zip fixture");
    for (const Entry& entry : entries) {
        // libzip reads the buffer only when the archive is closed; it frees the copy itself.
        void* copy = std::malloc(size_t(qMax<qsizetype>(entry.data.size(), 1)));
        std::memcpy(copy, entry.data.constData(), size_t(entry.data.size()));
        zip_source_t* source = zip_source_buffer(archive.get(), copy, zip_uint64_t(entry.data.size()), 1);
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                   : -1;
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error("cannot add zip fixture entry");
        }
        zip_set_file_compression(archive.get(), zip_uint64_t(index),
                                 entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive.get()) < 0)
        throw std::runtime_error("cannot write zip fixture");
    archive.release(); // zip_close freed it
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read fixture");
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture");
}

qsizetype DataOffset(const QByteArray& archive, const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    qsizetype at = 0;
    while (at + 30 <= archive.size() && le32(archive, at) == 0x04034b50) {
        const quint32 compressed = le32(archive, at + 18);
        const quint16 nameLength = le16(archive, at + 26);
        const quint16 extraLength = le16(archive, at + 28);
        const qsizetype data = at + 30 + nameLength + extraLength;
        if (archive.mid(at + 30, nameLength) == wanted)
            return data;
        at = data + qsizetype(compressed);
    }
    throw std::runtime_error("fixture entry not found");
}

qsizetype CentralRecordOffset(const QByteArray& archive, const QString& name)
{
    const QByteArray wanted = name.toUtf8();
    for (qsizetype at = archive.indexOf("PK\x01\x02"); at >= 0; at = archive.indexOf("PK\x01\x02", at + 4)) {
        const quint16 nameLength = le16(archive, at + 28);
        if (archive.mid(at + 46, nameLength) == wanted)
            return at;
    }
    throw std::runtime_error("fixture central record not found");
}

void PutLittleEndian32(QByteArray& bytes, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace ArchiveFixture
