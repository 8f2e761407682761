#include "ZipArchiveReader.h"

#include <QFile>
#include <limits>
#include <string>
#include <zip.h>

namespace {

struct FileCloser
{
    void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, FileCloser>;

[[noreturn]] void fail(quint32 index, const char* what, const char* detail)
{
    throw ZipArchiveError("zip entry " + std::to_string(index) + ": " + what + ": " + detail);
}

} // namespace

void ZipArchiveReader::ArchiveCloser::operator()(zip* archive) const noexcept
{
    // Nothing was written, so discarding never loses anything.
    zip_discard(archive);
}

ZipArchiveReader::ZipArchiveReader() = default;
ZipArchiveReader::~ZipArchiveReader() = default;

bool ZipArchiveReader::Open(const QString& path)
{
    m_archive.reset();
    if (path.isEmpty())
        return false;
    int error = 0;
    m_archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    return IsOpen();
}

qint64 ZipArchiveReader::EntryCount() const
{
    if (!m_archive)
        return 0;
    return qMax<qint64>(0, zip_get_num_entries(m_archive.get(), 0));
}

QString ZipArchiveReader::EntryName(quint32 index) const
{
    if (!m_archive)
        return {};
    const char* name = zip_get_name(m_archive.get(), index, ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name) : QString();
}

QByteArray ZipArchiveReader::ExtractFileToStringFromEntryIndex(quint32 index) const
{
    if (!m_archive)
        throw ZipArchiveError("zip archive is not open");

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive.get(), index, 0, &stat) != 0)
        fail(index, "no such entry", zip_error_strerror(zip_get_error(m_archive.get())));
    if (!(stat.valid & ZIP_STAT_SIZE))
        fail(index, "unknown size", "");
    if (stat.size > zip_uint64_t(std::numeric_limits<qsizetype>::max() / 2))
        fail(index, "entry too large", "");

    ZipFile file(zip_fopen_index(m_archive.get(), index, 0));
    if (!file)
        fail(index, "cannot open", zip_error_strerror(zip_get_error(m_archive.get())));

    // The declared size is only a claim of the archive: grow as data really arrives.
    const qsizetype expected = qsizetype(stat.size);
    QByteArray contents;
    contents.reserve(qMin<qsizetype>(expected, qsizetype(64) << 20));
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0)
            fail(index, "cannot read", zip_error_strerror(zip_file_get_error(file.get())));
        if (read == 0)
            break;
        if (contents.size() + read > expected)
            fail(index, "more data than declared", "");
        contents.append(buffer, qsizetype(read));
    }
    if (contents.size() != expected)
        fail(index, "less data than declared", "");
    return contents;
}
