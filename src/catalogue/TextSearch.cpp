#include "TextSearch.h"

#include <cstring>

namespace TextSearch {

QString ToLower(const QString& text)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    bool upper = false;
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i] >= 0x80)
            return text.toLower();
        upper |= units[i] >= u'A' && units[i] <= u'Z';
    }
    if (!upper)
        return text;
    QString lower(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(lower.data());
    for (qsizetype i = 0; i < size; ++i)
        out[i] = units[i] >= u'A' && units[i] <= u'Z' ? char16_t(units[i] + (u'a' - u'A')) : units[i];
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
