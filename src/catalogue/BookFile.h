#pragma once

#include "Book.h"
#include "TcmItem.h"

#include <QByteArray>
#include <QList>
#include <stdexcept>

// A book file that cannot be used: empty, not decodable, or not an array of objects.
class BookFileError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace BookFile {

// The archive entry that holds a book; empty for a value that is not one of the four books.
QString FileName(GlobalModule::Book book);

// Decodes a book file and returns its entries sorted by TcmItemSort, entries of equal order
// number in file order. `fileName` only labels the error.
QList<TcmItemRef> Decode(const QByteArray& text, const QString& fileName);

// Decode's jansson way, which reads every file and words every error; unsorted. Decode takes
// it for whatever ReadPlainBook declines. For tests that hold the two ways to one result.
QList<TcmItemRef> DecodeWithJansson(const QByteArray& text, const QString& fileName);

// A "TextColor" text as a colour value (0x00RRGGBB for "#RRGGBB").
quint32 ColorFromText(const QString& text);

// 1, -1 or 0 as `a` orders after, before or with `b`.
int TcmItemSort(const TcmItem& a, const TcmItem& b);

} // namespace BookFile
