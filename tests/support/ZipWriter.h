#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace TestSupport {

using ZipEntry = std::pair<QString, QByteArray>;

// An entry with a say in how it is kept.
struct ZipFile
{
    QString name;
    QByteArray data;
    bool stored = false;   // kept uncompressed instead of deflated
    QByteArray password{}; // when set, encrypted with it (traditional PKWARE encryption)
};

// Writes a zip archive with the entries in the given order, replacing the file.
void WriteZipFiles(const QString& path, const QList<ZipFile>& files);
// The same with every entry deflated.
void WriteZip(const QString& path, const QList<ZipEntry>& entries);

// A small library: four book files and the pages, in the test's resources folder beside
// the executable, where the program looks for tcm.zip.
QString WriteLibrary(const QList<ZipEntry>& entries);
QString LibraryPath();
void RemoveLibrary();

} // namespace TestSupport
