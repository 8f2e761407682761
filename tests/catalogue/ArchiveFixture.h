#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Zip archives made inside the tests, with control over how each entry is stored, and the
// byte offsets needed to damage them on purpose.
namespace ArchiveFixture {

struct Entry
{
    QString name;
    QByteArray data;
    bool stored = false; // kept uncompressed instead of deflated
};

void Write(const QString& path, const QList<Entry>& entries);

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// Offset of the first byte of the named entry's data, following its local header.
qsizetype DataOffset(const QByteArray& archive, const QString& name);
// Offset of the named entry's record in the central directory.
qsizetype CentralRecordOffset(const QByteArray& archive, const QString& name);

void PutLittleEndian32(QByteArray& bytes, qsizetype offset, quint32 value);

} // namespace ArchiveFixture
