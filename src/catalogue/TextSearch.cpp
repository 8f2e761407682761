#include "TextSearch.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace TextSearch {

namespace {

// The lower case of every UTF-16 unit from U+0080 on, where Qt's toLower makes it one unit;
// 0 for surrogate halves and for the few letters whose lower case is longer (U+0130).
class LowerCaseTable
{
public:
    LowerCaseTable()
    {
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const QString lower = QString(QChar(char16_t(c))).toLower();
            m_units[c] = lower.size() == 1 ? lower.front().unicode() : 0;
        }
    }

    char16_t operator[](char16_t unit) const { return m_units[unit]; }

private:
    std::array<char16_t, 0x10000> m_units{};
};

const LowerCaseTable& lowerCaseTable()
{
    static const LowerCaseTable table; // made once, on first use, safely from any thread
    return table;
}

char16_t lowerUnit(char16_t unit, const LowerCaseTable& table)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
    return table[unit];
}

} // namespace

// Qt lowers each character on its own, without looking at its neighbours, so lowering unit by
// unit gives the same text as lowering the whole, except around surrogates: Qt reads a
// surrogate half after the first changed character as part of a pair whatever follows it. A
// text with surrogates is therefore left to Qt whole.
QString ToLower(const QString& text)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    const LowerCaseTable& table = lowerCaseTable();

    // Search texts are mostly lower case already: then the text itself is the answer, shared.
    qsizetype at = 0;
    while (at < size && lowerUnit(units[at], table) == units[at])
        ++at;
    if (at == size)
        return text;

    QString lower(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(lower.data());
    std::copy(units, units + at, out);
    qsizetype written = at;
    for (; at < size; ++at) {
        if (const char16_t unit = lowerUnit(units[at], table)) {
            out[written++] = unit;
            continue;
        }
        if (QChar::isSurrogate(units[at]))
            return text.toLower();
        // A character whose lower case is longer (U+0130), or NUL: Qt's own mapping of it.
        const QString part = QString(QChar(units[at])).toLower();
        if (part.size() != 1) {
            lower.resize(lower.size() + part.size() - 1);
            out = reinterpret_cast<char16_t*>(lower.data());
        }
        std::copy(part.utf16(), part.utf16() + part.size(), out + written);
        written += part.size();
    }
    return lower;
}

bool Contains(QStringView text, QStringView word)
{
    const qsizetype length = word.size();
    if (length == 0)
        return true;
    if (length > text.size())
        return false;
    // A match starts no later than here; the vectorised search for the first unit runs only
    // over those starts, and just the candidates it finds are compared in full.
    const QStringView starts = text.first(text.size() - length + 1);
    const QChar first = word.front();
    const QChar last = word.back();
    const size_t restBytes = size_t(length - 1) * sizeof(QChar);
    for (qsizetype at = starts.indexOf(first); at >= 0; at = starts.indexOf(first, at + 1)) {
        if (text[at + length - 1] == last &&
            std::memcmp(text.data() + at + 1, word.data() + 1, restBytes) == 0)
            return true;
    }
    return false;
}

} // namespace TextSearch
