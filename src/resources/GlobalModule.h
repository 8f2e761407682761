#pragma once

#include <QByteArray>
#include <QString>

namespace GlobalModule {

// The folder of read-only files shipped with the program: "resources" beside the executable
// in the build tree, ../share/qivanto-student when installed. Found from the program's own
// location only.
QString ResourcesFolder();

// The contents of the named entry of tcm.zip in the resources folder, byte for byte, or an
// empty array when the archive or the entry cannot be had. A damaged entry throws.
QByteArray GetFile(const QString& name);

// The path of tcm.zip in the resources folder, the archive GetFile reads.
QString ArchivePath();

// GetFile on any archive: the first entry whose whole stored name equals `name`, letter case
// aside. Empty for a missing or unreadable archive or a missing entry; a damaged entry throws
// ZipArchiveError. The archive last read stays open with an index of its names; it is opened
// again when the file at `archivePath` is no longer the one opened (replaced, rewritten,
// removed). Safe to call from several threads; calls take turns.
QByteArray ReadArchiveEntry(const QString& archivePath, const QString& name);

// How many times ReadArchiveEntry has opened, or tried to open, an archive file in this process; tells tests
// a reused archive from a reopened one.
quint64 ArchiveOpenCount();

} // namespace GlobalModule
