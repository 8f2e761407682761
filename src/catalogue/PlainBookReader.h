#pragma once

#include "TcmItem.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

namespace BookFile {

// Reads a book file that is written plainly, the way our books are: an array of objects whose
// members are strings, numbers, true, false or null, keys without escapes. It reads such a
// file in one pass, without building a document, and gives exactly the entries that decoding
// with jansson gives (unsorted, in file order). Whatever it is not sure to read that way (any
// fault, nested values, \u0000, numbers beyond 64 bits or a double's range, ...) it declines
// with nothing, and the caller decodes with jansson, which also words the error.
std::optional<QList<TcmItemRef>> ReadPlainBook(QByteArrayView text);

} // namespace BookFile
