#pragma once

#include <QString>
#include <memory>

// One entry of a book, as read from its book file; never changed afterwards.
struct TcmItem
{
    qint64 Docid = 0;
    qint64 Id = 0;
    qint64 ParentId = 0;
    double Reihenfolge = 0.0;
    QString NameDe;
    QString NameEn;
    QString NameEs;
    QString NamePinyin;
    QString NameChin;
    quint32 TextColor = 0; // 0x00RRGGBB
    QString Index;
};

// Entries are shared between the catalogue's lists and the tree nodes; identity matters.
using TcmItemRef = std::shared_ptr<const TcmItem>;
