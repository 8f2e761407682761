#include "ArchiveNameIndex.h"

#include "ZipArchiveReader.h"

#include <QHashFunctions>
#include <algorithm>
#include <iterator>

namespace {

// A fixed seed: the index lives no longer than its process, and names come from our own archive.
constexpr size_t HashSeed = 0x51564E54;

} // namespace

size_t ArchiveNameIndex::Hash(QStringView name)
{
    return qHash(QStringView(Key(name)), HashSeed);
}

// Most names are ASCII, whose case folding is plain lower-casing: those are hashed from a
// copy on the stack, without the two strings that decoding and folding would allocate.
size_t ArchiveNameIndex::Hash(const char* name)
{
    char16_t folded[256];
    size_t length = 0;
    for (; name[length] != '\0'; ++length) {
        const auto c = static_cast<unsigned char>(name[length]);
        if (c >= 0x80 || length == std::size(folded))
            return Hash(QString::fromUtf8(name));
        folded[length] = c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : char16_t(c);
    }
    return qHash(QStringView(folded, qsizetype(length)), HashSeed);
}

ArchiveNameIndex::ArchiveNameIndex(const ZipArchiveReader& reader)
{
    const qint64 count = reader.EntryCount();
    m_slots.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        const char* name = reader.EntryNameUtf8(quint32(i));
        m_slots.push_back({name ? Hash(name) : Hash(QStringView()), quint32(i)});
    }
    std::sort(m_slots.begin(), m_slots.end(), [](const Slot& a, const Slot& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.entry < b.entry;
    });
}

qint64 ArchiveNameIndex::Find(const ZipArchiveReader& reader, const QString& name) const
{
    const size_t hash = Hash(name);
    auto slot = std::lower_bound(m_slots.begin(), m_slots.end(), hash,
                                 [](const Slot& s, size_t h) { return s.hash < h; });
    // Names equal but for case share a hash, so the first confirmed slot in entry order is the
    // entry a scan would stop at; other names with the same hash fail the comparison.
    for (; slot != m_slots.end() && slot->hash == hash; ++slot) {
        if (QString::compare(reader.EntryName(slot->entry), name, Qt::CaseInsensitive) == 0)
            return slot->entry;
    }
    return -1;
}
