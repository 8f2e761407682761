#pragma once

#include <QWebEngineView>
#include <deque>
#include <functional>

// The HTML view of the entry pages. Before it follows an address it asks its owner
// (CancelLoad); the answer true keeps it from loading that address. Entry links
// ("docid://...") always come to the owner with the address as the page wrote it.
class PageView final : public QWebEngineView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageView)
public:
    using CancelLoadHandler = std::function<bool(const QString& address)>;

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    void SetCancelLoadHandler(CancelLoadHandler handler);

    // Shows the document as a fresh file of its own: a new file, under a new name, in the
    // program's private temporary folder, which goes away when the program ends.
    void LoadFromSource(const QByteArray& document);

    // The file that the latest document was written to; empty before the first.
    QString CurrentPageFile() const;

    // How many of its latest page files the view keeps; older ones are removed so that a
    // long session does not pile them up.
    static constexpr int KeptPageFiles = 8;
    // Reloads after the page's render process died, before the view gives up and goes blank.
    static constexpr int MaxRenderRestarts = 3;

    // The Edit menu's commands.
    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void SelectAll();

private:
    // Asks the owner; an error of the owner's is raised again from the event loop, as the
    // web engine's frames that called in here must not see it.
    bool askCancelLoad(const QString& address);
    void renderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status);

    CancelLoadHandler m_cancelLoad;
    std::deque<QString> m_pageFiles;
    int m_renderRestarts = 0;
};
