/*
 * Reads and writes archive bytes and finds, by walking the zip headers, where a named entry's data
 * and its central-directory record begin, so that tests can overwrite fields with
 * PutLittleEndian32 and write the damaged bytes back. Every failure throws std::runtime_error.
 */
#include "ArchiveFixture.h"

#include <QFile>
#include <QtEndian>
#include <stdexcept>

namespace ArchiveFixture {

namespace {

// Reads two bytes with no alignment needed; the caller keeps at + 2 within bytes.
quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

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
    // Walks the local headers from offset 0 and skips each one by its name, extra and
    // compressed-data lengths, read at 26, 28 and 18. The walk stops at the first offset without
    // the local-header signature, and then throws.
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
    // Searches the raw bytes for each record signature and takes a record only when the name at
    // 46, with its length read at 28, matches.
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
