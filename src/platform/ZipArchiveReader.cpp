#include "ZipArchiveReader.h"

#include <QFile>
#include <limits>
#include <string>
#include <zip.h>
#include <zlib.h>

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

zip_stat_t statOf(zip* archive, quint32 index)
{
    if (!archive)
        throw ZipArchiveError("zip archive is not open");
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0)
        fail(index, "no such entry", zip_error_strerror(zip_get_error(archive)));
    return stat;
}

// The open entry's bytes up to its end. What the archive declares is only a claim, so the
// buffer grows as data really arrives; more than `limit` bytes (when not negative) throws.
QByteArray readToEnd(zip* archive, quint32 index, zip_flags_t flags, zip_uint64_t claimed, qsizetype limit)
{
    ZipFile file(zip_fopen_index(archive, index, flags));
    if (!file)
        fail(index, "cannot open", zip_error_strerror(zip_get_error(archive)));
    QByteArray contents;
    contents.reserve(qsizetype(qMin<zip_uint64_t>(claimed, zip_uint64_t(64) << 20)));
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0)
            fail(index, "cannot read", zip_error_strerror(zip_file_get_error(file.get())));
        if (read == 0)
            break;
        if (limit >= 0 && contents.size() + read > limit)
            fail(index, "more data than declared", "");
        contents.append(buffer, qsizetype(read));
    }
    return contents;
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
    const char* name = EntryNameUtf8(index);
    return name ? QString::fromUtf8(name) : QString();
}

const char* ZipArchiveReader::EntryNameUtf8(quint32 index) const
{
    return m_archive ? zip_get_name(m_archive.get(), index, ZIP_FL_ENC_GUESS) : nullptr;
}

QByteArray ZipArchiveReader::ExtractFileToStringFromEntryIndex(quint32 index) const
{
    const zip_stat_t stat = statOf(m_archive.get(), index);
    if (!(stat.valid & ZIP_STAT_SIZE))
        fail(index, "unknown size", "");
    if (stat.size > zip_uint64_t(std::numeric_limits<qsizetype>::max() / 2))
        fail(index, "entry too large", "");
    const auto expected = qsizetype(stat.size);
    QByteArray contents = readToEnd(m_archive.get(), index, 0, stat.size, expected);
    if (contents.size() != expected)
        fail(index, "less data than declared", "");
    return contents;
}

std::optional<ZipArchiveReader::StoredEntry> ZipArchiveReader::ReadStoredEntry(quint32 index) const
{
    const zip_stat_t stat = statOf(m_archive.get(), index);
    constexpr zip_uint64_t needed =
        ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
    if ((stat.valid & needed) != needed || stat.encryption_method != ZIP_EM_NONE ||
        (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) || stat.comp_size == 0 ||
        stat.size == 0 || stat.size > zip_uint64_t(std::numeric_limits<qsizetype>::max() / 2))
        return std::nullopt;

    StoredEntry entry;
    entry.index = index;
    entry.deflated = stat.comp_method == ZIP_CM_DEFLATE;
    entry.crc = stat.crc;
    entry.size = qsizetype(stat.size);
    try {
        entry.data = readToEnd(m_archive.get(), index, ZIP_FL_COMPRESSED, stat.comp_size, -1);
    } catch (const ZipArchiveError&) {
        // libzip reads a deflated entry only up to the end of its stream, so a stored size that
        // reaches past the end of the file need not hurt it: its one-step reading decides.
        return std::nullopt;
    }
    return entry;
}

namespace {

struct InflateEnder
{
    void operator()(z_stream* stream) const noexcept { inflateEnd(stream); }
};

} // namespace

QByteArray ZipArchiveReader::Expand(const StoredEntry& entry)
{
    QByteArray contents;
    if (!entry.deflated) {
        contents = entry.data;
    } else {
        z_stream stream = {};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) // raw deflate, as zip keeps it
            fail(entry.index, "cannot read", "zlib could not start");
        const std::unique_ptr<z_stream, InflateEnder> end(&stream);
        // Deflate expands by at most about 1032 to 1: a declared size within that is room enough
        // at once (plus one byte, which shows more data than declared); beyond it the claim is
        // false, and the room grows as data really arrives.
        const qsizetype input = entry.data.size();
        const bool plausible = entry.size / 1032 <= input + 64;
        contents.resize(plausible ? entry.size + 1 : qMin<qsizetype>(entry.size + 1, 64 * 1024));
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.data.constData()));
        qsizetype inputLeft = input;
        qsizetype produced = 0;
        for (;;) {
            if (produced == contents.size()) {
                if (produced > entry.size)
                    fail(entry.index, "more data than declared", "");
                contents.resize(qMin<qsizetype>(2 * produced, entry.size + 1));
            }
            const auto chunk = uInt(qMin<qsizetype>(inputLeft, std::numeric_limits<uInt>::max()));
            const auto room =
                uInt(qMin<qsizetype>(contents.size() - produced, std::numeric_limits<uInt>::max()));
            stream.avail_in = chunk;
            stream.next_out = reinterpret_cast<Bytef*>(contents.data() + produced);
            stream.avail_out = room;
            const int status = inflate(&stream, Z_NO_FLUSH);
            inputLeft -= qsizetype(chunk - stream.avail_in);
            produced += qsizetype(room - stream.avail_out);
            if (status == Z_STREAM_END)
                break; // what follows the end of the stream is not read, as libzip does not
            if (status == Z_BUF_ERROR && stream.avail_out == 0)
                continue; // only room was short
            if (status != Z_OK)
                fail(entry.index, "cannot read", stream.msg ? stream.msg : "damaged compressed data");
            // The stored bytes are used up before the stream's end mark: what came out so far is
            // the contents, as with libzip, and the size and checksum below judge it.
            if (inputLeft == 0 && stream.avail_out != 0)
                break;
        }
        contents.resize(produced);
    }
    if (contents.size() > entry.size)
        fail(entry.index, "more data than declared", "");
    if (contents.size() < entry.size)
        fail(entry.index, "less data than declared", "");
    if (crc32_z(0, reinterpret_cast<const Bytef*>(contents.constData()), size_t(contents.size())) !=
        entry.crc)
        fail(entry.index, "cannot read", "CRC error");
    return contents;
}
