#pragma once

#include <QString>
#include <QStringView>
#include <vector>

class ZipArchiveReader;

// Finds an entry of an open archive by name, letter case aside, without walking the whole
// directory: the index holds a hash of every case-folded entry name beside the entry's
// number, sorted. Names themselves stay in the reader; every candidate is confirmed with
// QString::compare(..., Qt::CaseInsensitive), so a hash collision can never pick a wrong entry.
class ArchiveNameIndex final
{
public:
    // Reads every entry name of `reader` once.
    explicit ArchiveNameIndex(const ZipArchiveReader& reader);

    // The lowest entry number whose name equals `name`, letter case aside, or -1: the answer
    // of a scan in directory order. `reader` must be the one the index was built from.
    qint64 Find(const ZipArchiveReader& reader, const QString& name) const;

    // Bytes held by the index itself.
    qsizetype MemoryBytes() const { return qsizetype(m_slots.capacity() * sizeof(Slot)); }

    // The key names are indexed under. Two names share it exactly when QString::compare with
    // Qt::CaseInsensitive finds them equal (folding is one code point to one; the tests check
    // this over all of Unicode).
    static QString Key(QStringView name) { return name.toString().toCaseFolded(); }

private:
    struct Slot
    {
        size_t hash;
        quint32 entry;
    };

    static size_t Hash(QStringView name);
    // The same hash for a name given as UTF-8 text.
    static size_t Hash(const char* name);

    std::vector<Slot> m_slots; // by hash, then by entry number
};
