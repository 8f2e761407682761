// Any bytes as the program's archive, read the way the program reads it: the four book files
// and a page, each through the open-archive cache and its name index. A plain reading of the
// same file (open, walk the names, extract) must give the same answer.
#include "FuzzCheck.h"
#include "GlobalModule.h"
#include "ZipArchiveReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

const QString Names[] = {QStringLiteral("Arzneimittel.json"), QStringLiteral("Rezepturen.json"),
                         QStringLiteral("Akupunktur.json"), QStringLiteral("Fertigarzneien.json"),
                         QStringLiteral("1_de.html")};

// The contents, or nothing when the reader refuses the entry.
using Outcome = std::optional<QByteArray>;

Outcome viaProgram(const QString& path, const QString& name)
{
    try {
        return GlobalModule::ReadArchiveEntry(path, name);
    } catch (const ZipArchiveError&) {
        return std::nullopt;
    }
}

Outcome plainly(const QString& path, const QString& name)
{
    ZipArchiveReader reader;
    if (!reader.Open(path))
        return QByteArray();
    for (qint64 i = 0; i < reader.EntryCount(); ++i) {
        if (reader.EntryName(quint32(i)).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        try {
            return reader.ExtractFileToStringFromEntryIndex(quint32(i));
        } catch (const ZipArchiveError&) {
            return std::nullopt;
        }
    }
    return QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir folder;
    // Two names in turn: the program's cache takes a file at another path for another archive,
    // however quickly the next input follows.
    static int turn = 0;
    turn ^= 1;
    const QString path = folder.filePath(turn ? QStringLiteral("a/tcm.zip") : QStringLiteral("b/tcm.zip"));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    for (const QString& name : Names)
        FUZZ_CHECK(viaProgram(path, name) == plainly(path, name));
    return 0;
}
