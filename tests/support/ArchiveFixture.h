#pragma once

#include "ZipWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Zip archives made inside the tests, with control over how each entry is stored, and the
// byte offsets needed to damage them on purpose.
namespace ArchiveFixture {

using Entry = TestSupport::ZipFile;

inline void Write(const QString& path, const QList<Entry>& entries)
{
    TestSupport::WriteZipFiles(path, entries);
}

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// Offset of the first byte of the named entry's data, following its local header.
qsizetype DataOffset(const QByteArray& archive, const QString& name);
// Offset of the named entry's record in the central directory.
qsizetype CentralRecordOffset(const QByteArray& archive, const QString& name);

void PutLittleEndian32(QByteArray& bytes, qsizetype offset, quint32 value);

} // namespace ArchiveFixture
