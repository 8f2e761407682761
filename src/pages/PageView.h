#pragma once

#include <QWebEngineView>
#include <functional>

// The HTML view of the entry pages. Before it follows an address it asks its owner
// (CancelLoad); the answer true keeps it from loading that address.
class PageView final : public QWebEngineView
{
    Q_OBJECT
public:
    using CancelLoadHandler = std::function<bool(const QString& address)>;

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    void SetCancelLoadHandler(CancelLoadHandler handler);

    // Shows the document as if it were a fresh file of its own.
    void LoadFromSource(const QByteArray& document);

    // The Edit menu's commands.
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();

private:
    CancelLoadHandler m_cancelLoad;
};
