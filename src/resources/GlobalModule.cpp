#include "GlobalModule.h"

#include "ZipArchiveReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace GlobalModule {

namespace {

// Index of the first entry named `name`, or -1. Case folding makes "AKUPUNKTUR.JSON" find
// "Akupunktur.json"; folders are part of a stored name, so a bare file name never finds an
// entry inside a folder.
qint64 GetIndexForName(const ZipArchiveReader& reader, const QString& name)
{
    const qint64 count = reader.EntryCount();
    for (qint64 i = 0; i < count; ++i) {
        if (QString::compare(reader.EntryName(quint32(i)), name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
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

QByteArray ReadArchiveEntry(const QString& archivePath, const QString& name)
{
    ZipArchiveReader reader;
    if (!reader.Open(archivePath))
        return {};
    const qint64 index = GetIndexForName(reader, name);
    if (index < 0)
        return {};
    return reader.ExtractFileToStringFromEntryIndex(quint32(index));
}

QByteArray GetFile(const QString& name)
{
    return ReadArchiveEntry(ResourcesFolder() + QStringLiteral("/tcm.zip"), name);
}

} // namespace GlobalModule
