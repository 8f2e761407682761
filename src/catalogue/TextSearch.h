#pragma once

#include <QString>
#include <QStringView>

// The letter-case folding and substring search behind the book filter, made cheap for the
// many short search texts of a book.
namespace TextSearch {

// The same text as QString::toLower, at a table lookup per character; the text itself when
// nothing in it changes.
QString ToLower(const QString& text);

// True when `word` occurs in `text`, code unit by code unit; the same answer as
// QString::contains with Qt::CaseSensitive. An empty word occurs in every text.
bool Contains(QStringView text, QStringView word);

} // namespace TextSearch
