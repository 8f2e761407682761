#include "SearchControl.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>

SearchControl::SearchControl(QWidget* parent) : QLineEdit(parent)
{
    // Our own clear button instead of QLineEdit's: its click must send a search, while
    // erasing the text by typing must not, and the built-in one cannot tell the two apart.
    m_clearAction = addAction(style()->standardIcon(QStyle::SP_LineEditClearButton), TrailingPosition);
    m_clearAction->setObjectName(QStringLiteral("SearchControlClearAction"));
    m_clearAction->setToolTip(tr("Suche löschen"));
    m_clearAction->setVisible(false);
    connect(m_clearAction, &QAction::triggered, this, &SearchControl::clearAndSearch);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_clearAction->setVisible(!text.isEmpty()); });
    connect(this, &QLineEdit::returnPressed, this, &SearchControl::Search);
}

void SearchControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clearAndSearch();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchControl::clearAndSearch()
{
    clear();
    Q_EMIT Search();
}
