// Pages that try to reach out, to trap the program or to freeze it, each shown by the whole
// program in a process of its own, against listeners on 127.0.0.1 that must hear nothing.
//
// The test (no arguments) starts an HTTP/WebSocket listener (TCP) and a UDP listener, writes a
// library of two entries: the case's page (Docid 1) and a quiet page (Docid 2), and runs this
// same program with "--child <case>" in a fresh home and temporary folder. The child runs the
// real App, selects the case's entry in the tree, does what the case asks, quits through the
// File menu and reports on standard output. Afterwards nothing may be left in the home and XDG
// folders or in the temporary folder.
#include "App.h"
#include "EngineSetup.h"
#include "MainWindow.h"
#include "PageView.h"
#include "TcmItem.h"
#include "TreeView.h"
#include "ZipWriter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// What the program's processes together may hold at their peak while a page eats memory. Under
// AddressSanitizer the instrumented program alone holds about 450 MiB more (shadow memory, the
// quarantine of freed blocks) and every process maps the preloaded GL driver: there the quiet
// rows peak at about 870 MiB, against about 405 MiB in a plain build.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
constexpr qint64 TreePeakLimitMiB = 1536;
#else
constexpr qint64 TreePeakLimitMiB = 1024;
#endif

// What the child does after selecting the case's entry.
enum class Action
{
    // Waits until the page has tried everything (its title becomes "fertig"), then quits.
    Wait,
    // Waits a moment, then selects the quiet entry, which must show.
    ThenQuiet,
    // Waits until the page's render process is gone (or 20 s), then selects the quiet entry.
    ThenQuietAfterRenderer,
};

struct HostileCase
{
    const char* name;
    // The page's body; "TCP" and "UDP" stand for the listeners' ports.
    QByteArray body;
    Action action;
    // Request lines the TCP listener must receive (the control case, a web page a user opened
    // by its link, and what it loads itself); otherwise none, and no connection at all.
    QByteArrayList expectedRequests{};
    // Whether the child clicks into the page first (some things need a user's gesture).
    bool click = false;
};

// Tries, then says so in the title. Scripts that may throw each run on their own.
QByteArray tryEach(const QByteArrayList& attempts, int settleMs = 1500)
{
    QByteArray script = "<script>\n";
    for (const QByteArray& attempt : attempts)
        script += "try { " + attempt + " } catch (e) {}\n";
    script += "setTimeout(function () { document.title = 'fertig'; }, " + QByteArray::number(settleMs) +
              ");\n</script>";
    return script;
}

const QList<HostileCase>& cases()
{
    static const QList<HostileCase> table = {
        {"web socket",
         tryEach(
             {"var s = new WebSocket('ws://127.0.0.1:TCP/socket?page=' + encodeURIComponent(location.href));"
              " s.onopen = function () { s.send(document.body.innerText); };"}),
         Action::Wait},
        {"scripted requests",
         tryEach({"fetch('http://127.0.0.1:TCP/fetch', {method: 'POST', body: 'x', mode: 'no-cors'});",
                  "var r = new XMLHttpRequest(); r.open('GET', 'http://127.0.0.1:TCP/xhr'); r.send();",
                  "navigator.sendBeacon('http://127.0.0.1:TCP/beacon', 'x');",
                  "new EventSource('http://127.0.0.1:TCP/events');",
                  "new Image().src = 'http://127.0.0.1:TCP/image-by-script';",
                  "window.open('http://127.0.0.1:TCP/window');"}),
         Action::Wait},
        {"page elements",
         "<img src=\"http://127.0.0.1:TCP/img\"><iframe src=\"http://127.0.0.1:TCP/iframe\"></iframe>"
         "<link rel=\"stylesheet\" href=\"http://127.0.0.1:TCP/css\">"
         "<link rel=\"preconnect\" href=\"http://127.0.0.1:TCP\">"
         "<link rel=\"prefetch\" href=\"http://127.0.0.1:TCP/prefetch\">"
         "<script src=\"http://127.0.0.1:TCP/script\"></script>"
         "<div style=\"background: url(http://127.0.0.1:TCP/background)\">x</div>"
         "<style>@import url(http://127.0.0.1:TCP/import);</style>"
         "<video src=\"http://127.0.0.1:TCP/video\" autoplay muted></video>"
         "<object data=\"http://127.0.0.1:TCP/object\"></object>"
         "<form id=\"f\" action=\"http://127.0.0.1:TCP/form\" method=\"post\" target=\"sink\"></form>"
         "<iframe name=\"sink\"></iframe>" +
             tryEach({"document.getElementById('f').submit();"}),
         Action::Wait},
        {"peer connection",
         tryEach({"var p = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:UDP'},"
                  " {urls: 'turn:127.0.0.1:UDP?transport=udp', username: 'u', credential: 'c'},"
                  " {urls: 'turn:127.0.0.1:TCP?transport=tcp', username: 'u', credential: 'c'}]});"
                  " p.createDataChannel('d');"
                  " p.createOffer().then(function (o) { return p.setLocalDescription(o); });"},
                 3000),
         Action::Wait},
        {"web transport", tryEach({"new WebTransport('https://127.0.0.1:UDP/transport');"}), Action::Wait},
        // The control: a web address loaded in the main frame is the link handling's to allow.
        {"web address in the main frame",
         "<a id=\"end\" href=\"http://127.0.0.1:TCP/main\" style=\"display: block; height: 100vh\">Web</a>",
         Action::Wait,
         {"GET /main", "GET /from-web"},
         true},
        {"alert in a loop", "<p>x</p><script>for (;;) alert('gefangen');</script>", Action::ThenQuiet},
        {"confirm and prompt in a loop",
         "<p>x</p><script>for (;;) { confirm('sicher?'); prompt('Name?'); }</script>", Action::ThenQuiet},
        {"question before leaving",
         "<p id=\"end\">x</p><script>window.onbeforeunload = function (e) { e.preventDefault();"
         " e.returnValue = 'bleiben'; return 'bleiben'; };"
         " document.addEventListener('click', function () { var i = document.createElement('input');"
         " i.type = 'file'; document.body.appendChild(i); i.click(); });</script>",
         Action::ThenQuiet,
         {},
         true},
        {"busy loop", "<p>x</p><script>for (;;) {}</script>", Action::ThenQuiet},
        {"busy loop after loading",
         "<p id=\"end\">x</p><script>setTimeout(function () { for (;;) {} }, 50);</script>",
         Action::ThenQuiet},
        {"memory in objects",
         "<script>var keep = []; setInterval(function () {"
         " for (var i = 0; i < 8; ++i) keep.push(new Array(1000000).fill(keep.length)); }, 0);</script>",
         Action::ThenQuietAfterRenderer},
        {"memory in buffers",
         "<script>var keep = []; setInterval(function () {"
         " var b = new Uint8Array(64 * 1024 * 1024); b.fill(1); keep.push(b); }, 0);</script>",
         Action::ThenQuietAfterRenderer},
    };
    return table;
}

const HostileCase* caseNamed(const QByteArray& name)
{
    for (const HostileCase& hostile : cases())
        if (name == hostile.name)
            return &hostile;
    return nullptr;
}

QByteArray pageWith(const QByteArray& title, const QByteArray& body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
           "</title><style>{uikitcss}</style></head><body>" + body +
           "<script>{uikitjs}</script></body></html>";
}

void report(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Resident memory of this process and all its descendants (the web engine's processes), in MiB.
qint64 treeResidentMiB()
{
    QHash<qint64, qint64> parentOf;
    QHash<qint64, qint64> pages;
    QDirIterator proc(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        proc.next();
        bool number = false;
        const qint64 pid = proc.fileName().toLongLong(&number);
        if (!number)
            continue;
        QFile stat(proc.filePath() + QStringLiteral("/stat"));
        QFile statm(proc.filePath() + QStringLiteral("/statm"));
        if (!stat.open(QIODevice::ReadOnly) || !statm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray statLine = stat.readAll();
        // The command name may hold spaces; the fields after its closing parenthesis do not.
        const QByteArrayList fields = statLine.mid(statLine.lastIndexOf(')') + 2).split(' ');
        const QByteArrayList sizes = statm.readAll().split(' ');
        if (fields.size() < 2 || sizes.size() < 2)
            continue;
        parentOf.insert(pid, fields[1].toLongLong());
        pages.insert(pid, sizes[1].toLongLong());
    }
    qint64 total = 0;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        for (qint64 pid = it.key(); pid > 1; pid = parentOf.value(pid, 0)) {
            if (pid == ::getpid()) {
                total += it.value();
                break;
            }
        }
    }
    return total * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// Calls `check` every `intervalMs` until it returns true, then `then`.
void whenTrue(QObject* owner, int intervalMs, std::function<bool()> check, std::function<void()> then)
{
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, check, then] {
        if (!check())
            return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start(intervalMs);
}

// Asks the page whether the element is there; the answer comes only from a page that runs.
void whenElementShown(QObject* owner, PageView* view, const QString& id, std::function<void()> then)
{
    auto shown = std::make_shared<bool>(false);
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [view, id, shown, poll, then] {
        if (*shown)
            return;
        view->page()->runJavaScript(QStringLiteral("document.getElementById('%1') !== null").arg(id),
                                    [shown, poll, then](const QVariant& there) {
                                        if (*shown || !there.toBool())
                                            return;
                                        *shown = true;
                                        poll->stop();
                                        poll->deleteLater();
                                        then();
                                    });
    });
    poll->start(50);
}

void selectDocid(TreeView* tree, qint64 docid)
{
    for (int row = 0; row < tree->VisibleRowCount(); ++row) {
        const auto* item = std::any_cast<TcmItemRef>(&tree->VisibleNode(row)->ItemData());
        if (item && (*item)->Docid == docid) {
            tree->setCurrentIndex(tree->model()->index(row, 0));
            return;
        }
    }
}

// Selects the case's entry and does what the case asks, from inside the event loop.
void drive(App& app, const HostileCase& hostile)
{
    auto* tree = app.Window()->findChild<TreeView*>(QStringLiteral("TreeView1"));
    auto* view = app.Window()->findChild<PageView*>(QStringLiteral("PageView"));
    QAction* quitAction = app.Window()->findChild<QAction*>(QStringLiteral("FileQuit"));

    // The memory the program takes, sampled all along; and any dialog that comes up.
    auto peak = std::make_shared<qint64>(0);
    auto* sampler = new QTimer(&app);
    QObject::connect(sampler, &QTimer::timeout, &app, [peak] { *peak = std::max(*peak, treeResidentMiB()); });
    sampler->start(20);
    auto* dialogWatch = new QTimer(&app);
    QObject::connect(dialogWatch, &QTimer::timeout, &app, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && qobject_cast<QDialog*>(widget)) {
                report(QByteArray("dialog ") + widget->metaObject()->className());
                std::_Exit(4);
            }
    });
    dialogWatch->start(50);

    const auto quit = [&app, quitAction, peak] {
        report("peak MiB " + QByteArray::number(*peak));
        QTimer::singleShot(0, &app, [quitAction] { quitAction->trigger(); });
    };
    auto elapsed = std::make_shared<QElapsedTimer>();
    const auto showQuiet = [&app, tree, view, elapsed, quit] {
        elapsed->start();
        selectDocid(tree, 2);
        whenElementShown(&app, view, QStringLiteral("ruhig"), [elapsed, quit] {
            report("quiet page shown after ms " + QByteArray::number(elapsed->elapsed()));
            quit();
        });
    };

    auto rendererGone = std::make_shared<bool>(false);
    whenTrue(
        &app, 50, [view] { return view->page() != nullptr; },
        [&app, &hostile, tree, view, rendererGone, showQuiet, quit] {
            QObject::connect(view->page(), &QWebEnginePage::renderProcessTerminated, &app,
                             [rendererGone] { *rendererGone = true; });
            QObject::connect(view->page(), &QWebEnginePage::renderProcessPidChanged, &app,
                             [rendererGone](qint64 pid) {
                                 if (pid == 0)
                                     *rendererGone = true;
                             });
            selectDocid(tree, 1);
            if (hostile.click) {
                // A user's click into the page, once it is there.
                whenElementShown(&app, view, QStringLiteral("end"), [view] {
                    QWidget* target = view->EngineView()->focusProxy();
                    QTest::mouseClick(target ? target : view->EngineView(), Qt::LeftButton, {},
                                      view->EngineView()->rect().center());
                });
            }
            switch (hostile.action) {
            case Action::Wait: {
                auto since = std::make_shared<QElapsedTimer>();
                since->start();
                whenTrue(
                    &app, 50,
                    [view, since] {
                        return view->page()->title() == QLatin1String("fertig") || since->elapsed() > 8000;
                    },
                    [quit] { QTimer::singleShot(500, quit); });
                break;
            }
            case Action::ThenQuiet:
                QTimer::singleShot(hostile.click ? 2500 : 1000, &app, showQuiet);
                break;
            case Action::ThenQuietAfterRenderer: {
                auto since = std::make_shared<QElapsedTimer>();
                since->start();
                whenTrue(
                    &app, 50, [rendererGone, since] { return *rendererGone || since->elapsed() > 20000; },
                    [&app, view, showQuiet, rendererGone, since] {
                        report(*rendererGone ? "renderer stopped" : "renderer still running");
                        // In its place, the note that says why.
                        since->restart();
                        whenTrue(
                            &app, 50,
                            [view, since] {
                                return view->page()->title() == QLatin1String("Seite angehalten") ||
                                       since->elapsed() > 5000;
                            },
                            [view, showQuiet] {
                                report("shown: " + view->page()->title().toUtf8());
                                showQuiet();
                            });
                    });
                break;
            }
            }
        });
}

// The child: the real program on the case's library.
int runChild(int argc, char** argv)
{
    EngineSetup::Prepare();
    App app(argc, argv);
    const HostileCase* hostile = caseNamed(argv[2]);
    if (!hostile)
        return 2;
    // The window opens from inside the event loop, once the books are read.
    whenTrue(
        &app, 20, [&app] { return app.Window() != nullptr; }, [&app, hostile] { drive(app, *hostile); });
    QTimer::singleShot(60000, &app, [] {
        report("stuck");
        std::_Exit(3);
    });
    return app.Run();
}

// Listens on 127.0.0.1 and notes every connection, request line and datagram.
class Listeners final : public QObject
{
public:
    Listeners()
    {
        QObject::connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_tcp.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray received = socket->readAll();
                    const QByteArray line = received.left(received.indexOf('\r'));
                    const QByteArrayList words = line.split(' ');
                    requests.append(words.size() >= 2
                                        ? words[0] + ' ' +
                                              words[1].left(words[1].indexOf('?') < 0 ? words[1].size()
                                                                                      : words[1].indexOf('?'))
                                        : line.left(40).toPercentEncoding());
                    // A web page, which loads a part of its own from where it came.
                    const QByteArray page = "<p id=\"web\">Web-Seite</p><img src=\"/from-web\">\n";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                  QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
                    socket->disconnectFromHost();
                });
            }
        });
        QObject::connect(&m_udp, &QUdpSocket::readyRead, this, [this] {
            while (m_udp.hasPendingDatagrams()) {
                m_udp.receiveDatagram();
                ++datagrams;
            }
        });
    }

    bool Listen() { return m_tcp.listen(QHostAddress::LocalHost) && m_udp.bind(QHostAddress::LocalHost, 0); }
    quint16 TcpPort() const { return m_tcp.serverPort(); }
    quint16 UdpPort() const { return m_udp.localPort(); }
    void Clear()
    {
        connections = datagrams = 0;
        requests.clear();
    }

    int connections = 0;
    int datagrams = 0;
    QByteArrayList requests;

private:
    QTcpServer m_tcp;
    QUdpSocket m_udp;
};

// Every file and folder below `root`, relative to it.
QStringList everythingBelow(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(root).relativeFilePath(it.next()));
    found.sort();
    return found;
}

} // namespace

class HostilePageTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cannotReachOutTrapOrFreeze_data();
    void cannotReachOutTrapOrFreeze();

private:
    Listeners m_listeners;
};

void HostilePageTest::initTestCase()
{
    QVERIFY(m_listeners.Listen());
}

void HostilePageTest::cannotReachOutTrapOrFreeze_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const HostileCase& hostile : cases())
        QTest::newRow(hostile.name) << QByteArray(hostile.name);
}

void HostilePageTest::cannotReachOutTrapOrFreeze()
{
    QFETCH(QByteArray, name);
    const HostileCase& hostile = *caseNamed(name);
    QByteArray body = hostile.body;
    body.replace("TCP", QByteArray::number(m_listeners.TcpPort()));
    body.replace("UDP", QByteArray::number(m_listeners.UdpPort()));
    TestSupport::WriteLibrary(
        {{"Arzneimittel.json", R"([{"Docid":1,"Id":1,"ParentId":-1,"Reihenfolge":1.0,"NameDe":"Feindlich"},
                                   {"Docid":2,"Id":2,"ParentId":-1,"Reihenfolge":2.0,"NameDe":"Ruhig"}])"},
         {"Rezepturen.json", "[]"},
         {"Akupunktur.json", "[]"},
         {"Fertigarzneien.json", "[]"},
         {"1_de.html", pageWith("Feindlich", body)},
         {"2_de.html", pageWith("Ruhig", "<h1 id=\"ruhig\">Ruhig</h1>")}});

    // A home, XDG folders and a temporary folder of its own, to see what it writes there.
    QTemporaryDir folders;
    QVERIFY(folders.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList homes = {QStringLiteral("HOME"),           QStringLiteral("XDG_CONFIG_HOME"),
                               QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_DATA_HOME"),
                               QStringLiteral("XDG_STATE_HOME"), QStringLiteral("XDG_RUNTIME_DIR"),
                               QStringLiteral("TMPDIR")};
    for (const QString& variable : homes) {
        const QString path = folders.filePath(variable);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment.insert(variable, path);
    }
    m_listeners.Clear();
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), QString::fromUtf8(name)});
    QVERIFY(child.waitForStarted());
    // The listeners need this event loop while the child runs.
    QEventLoop wait;
    QObject::connect(&child, &QProcess::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(120000, &wait, &QEventLoop::quit);
    if (child.state() != QProcess::NotRunning)
        wait.exec();
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        QFAIL("the program did not end");
    }
    // Whatever was on its way arrives.
    QTest::qWait(200);

    const QByteArray output = child.readAllStandardOutput();
    qInfo().noquote() << QString::fromUtf8(output).trimmed();
    const QByteArrayList lines = output.split('\n');
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(!output.contains("dialog "), "a page brought up a dialog");
    QVERIFY(!lines.contains("stuck"));
    QCOMPARE(child.exitCode(), 0);

    const QByteArray heard = m_listeners.requests.join(", ");
    if (hostile.expectedRequests.isEmpty()) {
        QVERIFY2(m_listeners.requests.isEmpty(), heard.constData());
        QCOMPARE(m_listeners.connections, 0);
    }
    for (const QByteArray& request : hostile.expectedRequests)
        QVERIFY2(m_listeners.requests.contains(request), heard.constData());
    QCOMPARE(m_listeners.datagrams, 0);

    if (hostile.action != Action::Wait)
        QVERIFY2(output.contains("quiet page shown"), "the next entry did not show");
    if (hostile.action == Action::ThenQuietAfterRenderer) {
        QVERIFY(lines.contains("renderer stopped"));
        QVERIFY(lines.contains("shown: Seite angehalten"));
        qint64 peakMiB = 0;
        for (const QByteArray& line : lines)
            if (line.startsWith("peak MiB "))
                peakMiB = line.mid(9).toLongLong();
        QVERIFY2(peakMiB > 0 && peakMiB < TreePeakLimitMiB, qPrintable(QString::number(peakMiB)));
    }

    for (const QString& variable : homes) {
        const QStringList written = everythingBelow(folders.filePath(variable));
        QVERIFY2(written.isEmpty(), qPrintable(variable + QStringLiteral(": ") + written.join(u' ')));
    }
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    HostilePageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HostilePageTest.moc"
