#include "PageView.h"

PageView::PageView(QWidget* parent) : QWebEngineView(parent) {}
PageView::~PageView() = default;

void PageView::SetCancelLoadHandler(CancelLoadHandler handler)
{
    m_cancelLoad = std::move(handler);
}

void PageView::LoadFromSource(const QByteArray& document)
{
    setContent(document, QStringLiteral("text/html;charset=UTF-8"));
}

void PageView::Cut()
{
    triggerPageAction(QWebEnginePage::Cut);
}
void PageView::Copy()
{
    triggerPageAction(QWebEnginePage::Copy);
}
void PageView::Paste()
{
    triggerPageAction(QWebEnginePage::Paste);
}
void PageView::Delete() {}
void PageView::SelectAll()
{
    triggerPageAction(QWebEnginePage::SelectAll);
}
