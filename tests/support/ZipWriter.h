#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace TestSupport {

using ZipEntry = std::pair<QString, QByteArray>;

// Writes a zip archive with the entries in the given order (deflated), replacing the file.
void WriteZip(const QString& path, const QList<ZipEntry>& entries);

// A small library: four book files and the pages, in the test's resources folder beside
// the executable, where the program looks for tcm.zip.
QString WriteLibrary(const QList<ZipEntry>& entries);
QString LibraryPath();
void RemoveLibrary();

} // namespace TestSupport
