#pragma once

#include "TcmItem.h"

#include <QList>
#include <cstring>

namespace TestSupport {

// Both lists hold the same entries in the same order, field by field; order numbers compare
// bit for bit, so that 0.0 and -0.0 differ.
inline bool SameEntries(const QList<TcmItemRef>& a, const QList<TcmItemRef>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const TcmItem& x = *a[i];
        const TcmItem& y = *b[i];
        if (x.Docid != y.Docid || x.Id != y.Id || x.ParentId != y.ParentId ||
            std::memcmp(&x.Reihenfolge, &y.Reihenfolge, sizeof(double)) != 0 || x.NameDe != y.NameDe ||
            x.NameEn != y.NameEn || x.NameEs != y.NameEs || x.NamePinyin != y.NamePinyin ||
            x.NameChin != y.NameChin || x.TextColor != y.TextColor || x.Index != y.Index)
            return false;
    }
    return true;
}

} // namespace TestSupport
