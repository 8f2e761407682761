// The page view in the real web engine, offscreen: documents with the toolkit, entry links
// followed by mouse, keyboard and script, ordinary links, errors of the view's owner, page
// files, and render processes that die.
#include "PageView.h"

#include "PageDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <csignal>
#include <sys/stat.h>

namespace {

// Errors that reach the event loop end here, as they do in the application's notify.
class TestApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    // A std::exception thrown while an event is delivered is recorded and the event counts as
    // unhandled. Exceptions of other types are not caught here.
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            errors << QString::fromUtf8(error.what());
            return false;
        }
    }

    // Cleared in init; cleanup fails the test if anything is left in it.
    QStringList errors;
};

// The cast is valid only because main constructs a TestApplication. The child process in
// showPagesAndQuit builds a plain QApplication, so this must not be called there.
TestApplication* testApp()
{
    return static_cast<TestApplication*>(qApp);
}

// An archive page as the program gets it, made into the document the view shows.
QByteArray entryPage(const QByteArray& title, const QByteArray& body = {})
{
    // The title is pasted unescaped into the HTML and into a JavaScript string, so it must not
    // hold quotes or markup. The pageMarker script is what waitForPage reads to know that this
    // document has run.
    return Pages::BuildPageDocument("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>" + title +
                                    "</title><style>{uikitcss}</style><script>{uikitjs}</script>"
                                    "<script>{uikiticons}</script></head>\r\n<body>\r\n" +
                                    body + "<script>window.pageMarker = '" + title +
                                    "';</script>\r\n</body></html>\r\n");
}

// Serves one small page over HTTP on the loopback interface, to every request.
class PageServer final : public QTcpServer
{
public:
    explicit PageServer(QByteArray page) : m_page(std::move(page))
    {
        // One newConnection signal can cover several pending sockets, so the loop drains them all.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                // The request buffer is shared with the lambda so it survives across readyRead
                // calls. The reply goes out only once the header block has ended with a blank
                // line. Any request body is ignored.
                auto request = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                    *request += socket->readAll();
                    if (!request->contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: "
                                  "close\r\nContent-Length: " +
                                  QByteArray::number(m_page.size()) + "\r\n\r\n" + m_page);
                    // The server closes after each reply; the disconnected connection then deletes
                    // the socket, and with it the lambda and its buffer.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    QByteArray m_page;
};

// Looser than EntryLinkTarget: any "docid:" prefix in any case counts. Addresses such as "docid:5"
// are therefore kept when m_asked is filtered.
bool isEntryLink(const QString& address)
{
    return address.startsWith(QLatin1StringView("docid:"), Qt::CaseInsensitive);
}

// The child process of pageFolderGoesWithTheProgram.
int showPagesAndQuit(int argc, char** argv)
{
    QApplication app(argc, argv);
    PageView view;
    view.LoadFromSource("<p>one</p>");
    view.LoadFromSource("<p>two</p>");
    std::printf("%s\n", qPrintable(QFileInfo(view.CurrentPageFile()).absolutePath()));
    // stdout is a pipe here, so it is flushed before the event loop runs; otherwise the line could
    // still be buffered.
    std::fflush(stdout);
    QTimer::singleShot(500, &app, &QApplication::quit);
    return app.exec();
}

} // namespace

// Drives one shared PageView in the real web engine. A cancel-load handler records every address
// the view asks about and answers through m_answer, and a TestApplication collects exceptions that
// reach the event loop. Each test loads a document and waits for its pageMarker before it clicks,
// presses keys or runs script in it.
class PageViewTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsPageWithToolkit();
    void missingPageBlanksTheView();
    void entryLinks_data();
    void entryLinks();
    void entryLinkShowsPageFromInsideTheHandler();
    void ordinaryLinks_data();
    void ordinaryLinks();
    void ownerErrorsGoToTheEventLoop_data();
    void ownerErrorsGoToTheEventLoop();
    void pageFiles();
    void pageFolderGoesWithTheProgram();
    void localFilesStayClosed();
    void editCommands();
    void renderProcessRestarts();

private:
    QWebEnginePage* page() const { return m_view->page(); }
    QVariant evaluate(const QString& script) const;
    bool waitForPage(const QByteArray& marker, const QString& address = {}) const;
    QPoint centreOf(const QString& selector) const;
    void showLinksPage();
    QStringList entryLinksAsked() const;

    // Started listening in initTestCase; the same page is served for any path.
    PageServer m_otherServer{"<!DOCTYPE html><html><head><title>Other</title></head>"
                             "<body><p>Other</p><script>window.pageMarker = 'Other';</script></body></html>"};
    QString m_otherUrl; // an ordinary page, served over HTTP
    QTemporaryDir m_localFolder;
    QString m_localFileUrl; // a local file that pages may not read
    // Created in the first init and kept for every test; destroyed in cleanupTestCase while the
    // application still exists.
    std::unique_ptr<PageView> m_view;
    // Every address handed to the cancel-load handler, in order, including the page files and
    // ordinary links.
    QStringList m_asked;
    // A per-test answer for the handler; null means the default rule in init.
    std::function<bool(const QString&)> m_answer;
};

// Invalid when no answer came.
QVariant PageViewTest::evaluate(const QString& script) const
{
    // Shared so that a callback arriving after the 2 s wait has given up writes into live memory,
    // not a dead local.
    auto result = std::make_shared<std::optional<QVariant>>();
    page()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
    (void)QTest::qWaitFor([&] { return result->has_value(); }, 2000);
    return result->value_or(QVariant());
}

// The first loadFinished may belong to a cancelled navigation: wait for the page itself,
// by default the latest document handed to the view (which a link may yet hand over).
bool PageViewTest::waitForPage(const QByteArray& marker, const QString& address) const
{
    return QTest::qWaitFor(
        [&] {
            // Recomputed on every poll, because a link handler may hand the view a new file while
            // this waits.
            const QString expected =
                address.isEmpty() ? QUrl::fromLocalFile(m_view->CurrentPageFile()).toString() : address;
            // Until the document is complete, the expression is false and never equals the list.
            // After that, both the address and the marker must match.
            return evaluate(QStringLiteral("document.readyState === 'complete' && "
                                           "[location.href, window.pageMarker]")) ==
                   QVariantList{expected, QString::fromUtf8(marker)};
        },
        20000);
}

QPoint PageViewTest::centreOf(const QString& selector) const
{
    const QVariantList box =
        evaluate(QStringLiteral("(() => { const r = document.querySelector('%1').getBoundingClientRect();"
                                " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                     .arg(selector))
            .toList();
    // (-1, -1) when no element matched or no answer came. entryLinks checks that the point lies
    // inside the widget before clicking.
    return box.size() == 2 ? QPoint(qRound(box[0].toDouble()), qRound(box[1].toDouble())) : QPoint(-1, -1);
}

void PageViewTest::showLinksPage()
{
    // Five links: a plain entry link; mixed case with a leading zero, marker and slash; a
    // non-number that makes EntryLinkTarget throw; an icon drawn by the toolkit; and an ordinary
    // HTTP page.
    m_view->LoadFromSource(
        entryPage("Links", "<p><a id=\"entry\" href=\"docid://1234\">Ma Huang</a></p>\n"
                           "<p><a id=\"mixed\" href=\"DocID://0077_false/\">Gui Zhi</a></p>\n"
                           "<p><a id=\"broken\" href=\"docid://abc\">Xing Ren</a></p>\n"
                           "<p><a id=\"iconlink\" href=\"docid://42_true\">"
                           "<span uk-icon=\"icon: link; ratio: 3\"></span></a></p>\n"
                           "<p><a id=\"other\" href=\"" +
                               m_otherUrl.toUtf8() + "\">Other page</a></p>\n"));
    QVERIFY(waitForPage("Links"));
}

QStringList PageViewTest::entryLinksAsked() const
{
    QStringList links;
    // Only entry links are kept, so the file and HTTP addresses the view also asks about don't
    // disturb comparisons.
    for (const QString& address : m_asked) {
        if (isEntryLink(address))
            links << address;
    }
    return links;
}

void PageViewTest::initTestCase()
{
    // Loopback on any free port; the address is built from the port that was chosen.
    QVERIFY(m_otherServer.listen(QHostAddress::LocalHost));
    m_otherUrl = QStringLiteral("http://127.0.0.1:%1/other.html").arg(m_otherServer.serverPort());
    QVERIFY(m_localFolder.isValid());
    // A file outside the page folder, for localFilesStayClosed to try to read.
    QFile local(m_localFolder.filePath(QStringLiteral("local.html")));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.write("<p>local</p>");
    m_localFileUrl = QUrl::fromLocalFile(local.fileName()).toString();
}

void PageViewTest::cleanupTestCase()
{
    // The view goes before the application object does.
    m_view.reset();
}

// One view for all tests, as the program has: its first page costs seconds (a new render
// process compiling the toolkit), later ones a few tens of milliseconds.
void PageViewTest::init()
{
    // State from the previous test is reset before the early return, so it also applies when the
    // view is reused.
    m_asked.clear();
    m_answer = nullptr;
    testApp()->errors.clear();
    if (m_view)
        return;
    m_view = std::make_unique<PageView>();
    // Like the program's owner: entry links are taken and cancelled, everything else loads.
    m_view->SetCancelLoadHandler([this](const QString& address) {
        m_asked << address;
        return m_answer ? m_answer(address) : Pages::EntryLinkTarget(address).has_value();
    });
    // A fixed size keeps the links of the test pages inside the visible area for mouse clicks.
    m_view->resize(800, 600);
    m_view->show();
    // Input events are sent only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void PageViewTest::cleanup()
{
    // Leave no pending load or error to the next test.
    QTRY_VERIFY(!page()->isLoading());
    // A test that expects an error, such as ownerErrorsGoToTheEventLoop, clears it itself before
    // it ends.
    QVERIFY2(testApp()->errors.isEmpty(), qPrintable(testApp()->errors.join(u'\n')));
}

void PageViewTest::showsPageWithToolkit()
{
    // The non-ASCII title checks that the document is read with its declared UTF-8 charset.
    m_view->LoadFromSource(entryPage("麻黄 Ma Huang", "<span id=\"icon\" uk-icon=\"icon: heart\"></span>"));
    QVERIFY(waitForPage("麻黄 Ma Huang"));

    QCOMPARE(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("麻黄 Ma Huang"));
    // The same release that assetsAreTheRelease checks against its checksums.
    QCOMPARE(evaluate(QStringLiteral("UIkit.version")).toString(), QStringLiteral("3.1.4"));
    // The icon script has drawn the icon into the page.
    QTRY_VERIFY(evaluate(QStringLiteral("document.querySelector('#icon > svg') !== null")).toBool());
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.body).userSelect")).toString(),
             QStringLiteral("none"));
    QCOMPARE(evaluate(QStringLiteral("document.body.getAttribute('unselectable')")).toString(),
             QStringLiteral("on"));
    // The body's handlers refuse the context menu and the start of a selection.
    QCOMPARE(evaluate(QStringLiteral("[document.body.dispatchEvent(new MouseEvent('contextmenu', "
                                     "{bubbles: true, cancelable: true})), "
                                     "document.body.dispatchEvent(new Event('selectstart', "
                                     "{bubbles: true, cancelable: true}))]"))
                 .toList(),
             QVariantList({false, false}));

    // Shown from its file; the view asked its owner about that address and was let through.
    const QString file = QUrl::fromLocalFile(m_view->CurrentPageFile()).toString();
    QCOMPARE(m_view->url().toString(), file);
    // The page's own file was the only address asked about; the handler answered false for it, so
    // it loaded.
    QCOMPARE(m_asked, QStringList{file});
}

// A page missing from the archive comes as empty text, and its document is empty too.
void PageViewTest::missingPageBlanksTheView()
{
    // The links page is shown first, so an empty body proves that a new document replaced it.
    showLinksPage();
    m_view->LoadFromSource(Pages::BuildPageDocument({}));
    QTRY_COMPARE(evaluate(QStringLiteral("document.readyState === 'complete' && "
                                         "[location.href, document.body.childNodes.length]")),
                 QVariant(QVariantList{QUrl::fromLocalFile(m_view->CurrentPageFile()).toString(), 0}));
    QCOMPARE(QFileInfo(m_view->CurrentPageFile()).size(), 0);
}

// How a link is followed in entryLinks.
enum class Follow
{
    Mouse,
    Enter,
    Script
};

// In every row, the address the handler receives is the one written in the link, not a normalized
// form.
void PageViewTest::entryLinks_data()
{
    QTest::addColumn<Follow>("follow");
    QTest::addColumn<QString>("what"); // selector, or script
    QTest::addColumn<QString>("address");
    QTest::newRow("mouse click") << Follow::Mouse << "#entry"
                                 << "docid://1234";
    QTest::newRow("mouse click, address as written") << Follow::Mouse << "#mixed"
                                                     << "DocID://0077_false/";
    QTest::newRow("mouse click on an icon in a link") << Follow::Mouse << "#iconlink svg"
                                                      << "docid://42_true";
    QTest::newRow("Enter on a focused link") << Follow::Enter << "#entry"
                                             << "docid://1234";
    QTest::newRow("script clicks a link") << Follow::Script << "document.getElementById('mixed').click()"
                                          << "DocID://0077_false/";
    QTest::newRow("location.href") << Follow::Script << "location.href = 'docid://5'"
                                   << "docid://5";
    QTest::newRow("location.assign") << Follow::Script << "location.assign('docid://0123_true')"
                                     << "docid://0123_true";
    QTest::newRow("window.open") << Follow::Script << "window.open('DOCID://6/')"
                                 << "DOCID://6/";
    QTest::newRow("window.open into the page") << Follow::Script << "window.open('docid://7', '_self')"
                                               << "docid://7";
}

void PageViewTest::entryLinks()
{
    QFETCH(Follow, follow);
    QFETCH(QString, what);
    QFETCH(QString, address);
    showLinksPage();
    const QUrl pageUrl = m_view->url();
    // Set up only after the links page has loaded, so any navigation the link starts would be
    // counted.
    QSignalSpy loadStarted(page(), &QWebEnginePage::loadStarted);

    switch (follow) {
    case Follow::Mouse: {
        QTRY_VERIFY(evaluate(QStringLiteral("document.querySelector('%1') !== null").arg(what)).toBool());
        const QPoint centre = centreOf(what);
        // A missing element's (-1, -1) fails here instead of producing a click somewhere else.
        QVERIFY(m_view->EngineView()->focusProxy()->rect().contains(centre));
        QTest::mouseMove(m_view->EngineView()->focusProxy(), centre);
        QTest::mouseClick(m_view->EngineView()->focusProxy(), Qt::LeftButton, {}, centre);
        break;
    }
    case Follow::Enter:
        // The view gets focus so the key reaches the page. The script then confirms that the link
        // holds focus; mid(1) strips the "#" from the selector.
        m_view->setFocus();
        QCOMPARE(
            evaluate(
                QStringLiteral("document.querySelector('%1').focus(); document.activeElement.id").arg(what))
                .toString(),
            what.mid(1));
        QTest::keyClick(m_view->EngineView()->focusProxy(), Qt::Key_Return);
        break;
    case Follow::Script:
        // The script's result is ignored; only the handler's record matters.
        evaluate(what);
        break;
    }

    // Polled until the handler has seen exactly this one entry link.
    QTRY_COMPARE(entryLinksAsked(), QStringList{address});
    // A navigation away would have started before the page reported the link.
    QCOMPARE(evaluate(QStringLiteral("window.pageMarker")).toString(), QStringLiteral("Links"));
    // Asked once only: waiting longer did not bring a second request.
    QCOMPARE(entryLinksAsked(), QStringList{address});
    QCOMPARE(loadStarted.count(), 0);
    QCOMPARE(m_view->url(), pageUrl);
}

// As the program's owner does: the handler shows the linked entry before it answers.
void PageViewTest::entryLinkShowsPageFromInsideTheHandler()
{
    // Loads the entry from inside the handler, then returns true so the link's own navigation is
    // cancelled.
    m_answer = [this](const QString& address) {
        const std::optional<qint64> id = Pages::EntryLinkTarget(address);
        if (id)
            m_view->LoadFromSource(entryPage("Entry " + QByteArray::number(*id)));
        return id.has_value();
    };
    showLinksPage();
    // Kept to show that a new file, not the old one, is current afterwards.
    const QString linksFile = m_view->CurrentPageFile();

    QTest::mouseClick(m_view->EngineView()->focusProxy(), Qt::LeftButton, {},
                      centreOf(QStringLiteral("#entry")));
    QVERIFY(waitForPage("Entry 1234"));
    QVERIFY(m_view->CurrentPageFile() != linksFile);
    QCOMPARE(m_view->url(), QUrl::fromLocalFile(m_view->CurrentPageFile()));
    QCOMPARE(entryLinksAsked(), QStringList{QStringLiteral("docid://1234")});
    QTRY_VERIFY(!page()->isLoading());
    QCOMPARE(evaluate(QStringLiteral("window.pageMarker")).toString(), QStringLiteral("Entry 1234"));
    // Nothing leads back to the page of the link, not even the mouse's back button: either
    // there is no entry to go back to, or going back ends without a new page.
    if (page()->history()->canGoBack()) {
        // Each status is recorded until a status other than "started" shows that the back
        // navigation has ended.
        QObject receiver; // disconnects at the end of the block
        std::vector<QWebEngineLoadingInfo::LoadStatus> loading;
        connect(page(), &QWebEnginePage::loadingChanged, &receiver,
                [&loading](const QWebEngineLoadingInfo& info) { loading.push_back(info.status()); });
        page()->triggerAction(QWebEnginePage::Back);
        QTRY_VERIFY(std::find_if(loading.begin(), loading.end(), [](auto status) {
                        return status != QWebEngineLoadingInfo::LoadStartedStatus;
                    }) != loading.end());
    }
    // Still the entry page after any attempt to go back.
    QCOMPARE(evaluate(QStringLiteral("window.pageMarker")).toString(), QStringLiteral("Entry 1234"));
    QCOMPARE(m_view->url(), QUrl::fromLocalFile(m_view->CurrentPageFile()));
}

void PageViewTest::ordinaryLinks_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("owner lets it load") << false;
    QTest::newRow("owner cancels it") << true;
}

void PageViewTest::ordinaryLinks()
{
    QFETCH(bool, cancel);
    // Only the ordinary page can be cancelled, and only in the "cancels" row. Page files are let
    // through.
    m_answer = [this, cancel](const QString& address) { return address == m_otherUrl && cancel; };
    showLinksPage();
    const QUrl pageUrl = m_view->url();

    QTest::mouseClick(m_view->EngineView()->focusProxy(), Qt::LeftButton, {},
                      centreOf(QStringLiteral("#other")));
    // The handler is consulted for ordinary links too, not only entry links.
    QTRY_VERIFY(m_asked.contains(m_otherUrl));
    if (cancel) {
        QTRY_VERIFY(!page()->isLoading());
        QCOMPARE(evaluate(QStringLiteral("window.pageMarker")).toString(), QStringLiteral("Links"));
        QCOMPARE(m_view->url(), pageUrl);
    } else {
        QVERIFY(waitForPage("Other", m_otherUrl));
        QCOMPARE(m_view->url().toString(), m_otherUrl);
    }
    // No entry-link request arose while following the ordinary link.
    QCOMPARE(entryLinksAsked(), QStringList());
}

void PageViewTest::ownerErrorsGoToTheEventLoop_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("error");
    QTest::newRow("entry link without a number") << "#broken"
                                                 << "docid://abc";
    QTest::newRow("ordinary link") << "#other"
                                   << "owner failed";
}

void PageViewTest::ownerErrorsGoToTheEventLoop()
{
    QFETCH(QString, link);
    QFETCH(QString, error);
    // The HTTP link throws a runtime_error. For #broken, EntryLinkTarget throws, and its message
    // holds the address, as the data row expects.
    m_answer = [this](const QString& address) {
        if (address == m_otherUrl)
            throw std::runtime_error("owner failed");
        return Pages::EntryLinkTarget(address).has_value(); // throws for docid://abc
    };
    showLinksPage();
    const QUrl pageUrl = m_view->url();

    QTest::mouseClick(m_view->EngineView()->focusProxy(), Qt::LeftButton, {}, centreOf(link));
    // Exactly one error reached notify.
    QTRY_COMPARE(testApp()->errors.size(), 1);
    QVERIFY2(testApp()->errors.first().contains(error), qPrintable(testApp()->errors.first()));
    // Cleared so that cleanup's check for leftover errors passes.
    testApp()->errors.clear();

    // Nothing was loaded, and the view still works.
    QTRY_VERIFY(!page()->isLoading());
    QCOMPARE(evaluate(QStringLiteral("window.pageMarker")).toString(), QStringLiteral("Links"));
    QCOMPARE(m_view->url(), pageUrl);
}

void PageViewTest::pageFiles()
{
    const QByteArray document = entryPage("Ma Huang");
    m_view->LoadFromSource(document);
    const QString first = m_view->CurrentPageFile();
    m_view->LoadFromSource(document);
    const QString second = m_view->CurrentPageFile();
    // Each load writes a new file, even when the document is the same.
    QVERIFY(first != second);
    QVERIFY(waitForPage("Ma Huang"));
    for (const QString& file : {first, second}) {
        QFile page(file);
        QVERIFY(page.open(QIODevice::ReadOnly));
        // The files hold the document exactly as given.
        QVERIFY(page.readAll() == document);
    }

    const QFileInfo folder(QFileInfo(first).absolutePath());
    QCOMPARE(QFileInfo(second).absolutePath(), folder.absoluteFilePath());
    // Both paths are made canonical, so a symlinked temporary folder still compares equal.
    QCOMPARE(folder.dir().canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(folder.absoluteFilePath()).constData(), &status), 0);
    // Only the owner may read, write or enter the folder, and the owner is the user running the
    // test.
    QCOMPARE(status.st_mode & 07777, 0700u);
    QCOMPARE(status.st_uid, ::getuid());

    // Only the latest few stay, each as written.
    QStringList files{first, second};
    // KeptPageFiles more loads, each with different content because n is appended.
    for (int n = 0; n < PageView::KeptPageFiles; ++n) {
        m_view->LoadFromSource(document + QByteArray::number(n));
        files << m_view->CurrentPageFile();
    }
    QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), files.size());
    // With K kept files, the list holds K + 2 names. The last K must remain, and the first two,
    // from before the loop, must be gone.
    const QStringList kept = files.mid(files.size() - PageView::KeptPageFiles);
    QCOMPARE(QDir(folder.absoluteFilePath()).entryList(QDir::Files).size(), PageView::KeptPageFiles);
    QVERIFY(!QFile::exists(first));
    QVERIFY(!QFile::exists(second));
    QFile last(kept.last());
    QVERIFY(last.open(QIODevice::ReadOnly));
    // The newest file holds the last text written, document + (K − 1).
    QVERIFY(last.readAll() == document + QByteArray::number(PageView::KeptPageFiles - 1));
    for (const QString& file : kept)
        QVERIFY(QFile::exists(file));
}

void PageViewTest::pageFolderGoesWithTheProgram()
{
    QProcess child;
    // Runs this same binary; main recognizes the flag and calls showPagesAndQuit.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--show-pages-and-quit")});
    // A generous timeout, since the first page in a new process takes seconds.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString folder = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    // The printed folder must be in the temporary directory and carry the view's folder-name
    // prefix.
    QVERIFY2(folder.startsWith(QDir::tempPath() + QStringLiteral("/qivanto-student-")), qPrintable(folder));
    // Checked after the child has exited normally.
    QVERIFY(!QFileInfo::exists(folder));
}

// A page may not read other local files, even beside it.
void PageViewTest::localFilesStayClosed()
{
    // Requests the local file. A load sets 'read'; an error event or a thrown exception sets
    // 'refused'.
    const QString probe = QStringLiteral("<script>const request = new XMLHttpRequest();"
                                         "request.onload = () => { window.probe = 'read'; };"
                                         "request.onerror = () => { window.probe = 'refused'; };"
                                         "try { request.open('GET', '%1'); request.send(); } catch (e) { "
                                         "window.probe = 'refused'; }</script>");
    m_view->LoadFromSource(entryPage("Probe", probe.arg(m_localFileUrl).toUtf8()));
    QVERIFY(waitForPage("Probe"));
    // Waits until one of the two outcomes has been recorded.
    QTRY_VERIFY(evaluate(QStringLiteral("window.probe")).isValid());
    QCOMPARE(evaluate(QStringLiteral("window.probe")).toString(), QStringLiteral("refused"));
}

void PageViewTest::editCommands()
{
    // Passed raw, not through BuildPageDocument, so the text can be edited and selected.
    m_view->LoadFromSource("<!DOCTYPE html><html><body><div id=\"editor\" contenteditable>Ma Huang</div>"
                           "<script>window.pageMarker = 'Editor';</script></body></html>");
    QVERIFY(waitForPage("Editor"));
    m_view->setFocus();
    const QString selectEditor =
        QStringLiteral("editor.focus(); getSelection().selectAllChildren(editor); getSelection().toString()");
    const QString editorText = QStringLiteral("editor.textContent");
    QClipboard* clipboard = QApplication::clipboard();

    // The clipboard is set to a different value first, so the copy is seen as a change.
    clipboard->setText(QStringLiteral("-"));
    QCOMPARE(evaluate(selectEditor).toString(), QStringLiteral("Ma Huang"));
    m_view->Copy();
    QTRY_COMPARE(clipboard->text(), QStringLiteral("Ma Huang"));

    // Removes the selected text, leaving the editor empty.
    m_view->Delete();
    QTRY_COMPARE(evaluate(editorText).toString(), QString());

    // Puts the clipboard text back into the empty editor.
    m_view->Paste();
    QTRY_COMPARE(evaluate(editorText).toString(), QStringLiteral("Ma Huang"));

    clipboard->setText(QStringLiteral("-"));
    evaluate(selectEditor);
    m_view->Cut();
    QTRY_COMPARE(clipboard->text(), QStringLiteral("Ma Huang"));
    QTRY_COMPARE(evaluate(editorText).toString(), QString());

    m_view->LoadFromSource("<!DOCTYPE html><html><body><p>Ma Huang</p><p>Gui Zhi</p>"
                           "<script>window.pageMarker = 'Text';</script></body></html>");
    QVERIFY(waitForPage("Text"));
    m_view->SelectAll();
    // The two paragraphs come back separated by a blank line.
    QTRY_COMPARE(evaluate(QStringLiteral("getSelection().toString().trim()")).toString(),
                 QStringLiteral("Ma Huang\n\nGui Zhi"));
}

void PageViewTest::renderProcessRestarts()
{
    showLinksPage();
    // MaxRenderRestarts + 1 kills in all. For example, with a limit of 2, kills 1 and 2 each bring
    // the links page back in a new process, and kill 3 is not followed by a reload.
    for (int restart = 1; restart <= PageView::MaxRenderRestarts + 1; ++restart) {
        const qint64 pid = page()->renderProcessPid();
        QVERIFY(pid > 0);
        QSignalSpy terminated(page(), &QWebEnginePage::renderProcessTerminated);
        // SIGKILL gives the render process no chance to shut down cleanly.
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        QVERIFY(terminated.wait(20000));
        if (restart <= PageView::MaxRenderRestarts) {
            QVERIFY2(waitForPage("Links"), qPrintable(QString::number(restart)));
            QVERIFY(page()->renderProcessPid() != pid);
        }
    }
    // Given up: an empty page, not a dead one.
    QTRY_COMPARE_WITH_TIMEOUT(m_view->url(), QUrl(QStringLiteral("about:blank")), 20000);
    QTRY_COMPARE(evaluate(QStringLiteral("document.readyState + ':' + document.body.childElementCount")),
                 QStringLiteral("complete:0"));

    // The next page starts afresh.
    showLinksPage();
}

int main(int argc, char** argv)
{
    // Checked before TestApplication is built, so the child creates its own plain QApplication.
    if (argc == 2 && qstrcmp(argv[1], "--show-pages-and-quit") == 0)
        return showPagesAndQuit(argc, argv);
    TestApplication app(argc, argv);
    PageViewTest test;
    // QTest runs the private slots in the order they are declared.
    return QTest::qExec(&test, argc, argv);
}

#include "PageViewTest.moc"
