#pragma once

#include "Book.h"

#include <QWidget>

// The four picture buttons on the orange band with which the user picks a book.
class TcmToolbar final : public QWidget
{
    Q_OBJECT
public:
    explicit TcmToolbar(QWidget* parent = nullptr);

    // A plain value: setting it neither repaints nor reports.
    GlobalModule::Book CurrentBook() const { return m_currentBook; }
    void SetCurrentBook(GlobalModule::Book book) { m_currentBook = book; }

Q_SIGNALS:
    void BookChanged(GlobalModule::Book book);

private:
    GlobalModule::Book m_currentBook = GlobalModule::Book::Arzneimittel;
};
