// Start-up of the whole program, as a user sees it on an X server: from starting the process
// to its window mapped with the tree painted, and to the first page shown, the median of
// several starts; and how many top-level windows the start maps (a window that is replaced
// appears, vanishes and appears again on a desktop).
//
//   bench_startup RESULTS.json FIGURE PROGRAM ARCHIVE STARTS [MODE]
//
// MODE "window" (the default) gives FIGURE (start -> the window mapped and its tree painted)
// and FIGURE_windows (the most top-level windows any start mapped; more than one fails the
// harness). MODE "first-page" gives FIGURE: start -> the first page painted, the first row of
// the tree being clicked the moment the tree is painted. MODE "peer" starts PROGRAM as another
// program (ARCHIVE is ignored) and gives FIGURE: start -> its first normal window mapped, for
// comparing with a peer such as Zeal.
//
// Needs DISPLAY to name an X server without a window manager (scripts/bench.sh starts an Xvfb
// of its own). The program has no options: it reads the tcm.zip in the "resources" folder
// beside its executable. So each figure gets a private folder with a copy of PROGRAM and
// resources/tcm.zip, a hard link to ARCHIVE (a copy where linking is not possible).
//
// How it is caught: this launcher listens on the X server's root window for SubstructureNotify,
// notes the time, starts the program with posix_spawn and waits for the MapNotify of a top-level
// window titled "Qivanto Student" that is a normal window, not a dialog (the error dialog carries
// the same title). "Painted" is read off the window's pixels: the orange band at its top, and
// below it the white tree with dark text in it. The click is a button press and release sent to
// the window; "page shown" is the page area no longer blank. Should the clicked window be
// replaced before its page shows, the click is sent again to the new window once it is painted
// (the first page then counts from start to the page in the window that stays). After the
// figure the launcher keeps watching for a second and a half, when the web engine has long come
// up, for windows mapped or destroyed. Without a window manager the map is reported at once,
// with no reparenting or animation in between. After each start the program's process group
// (the program and the web engine's helper processes) is ended and waited for before the next
// start. The archive stays in the page cache between starts, so the figures are warm starts.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

const QByteArray Title = "Qivanto Student";
constexpr int WaitLimitMs = 60000;
constexpr int SettleMs = 1500;

// What happened to a top-level window.
struct WindowEvent
{
    enum Kind
    {
        None,
        Mapped,
        Destroyed,
    } kind = None;
    xcb_window_t window = 0;
};

// An image of part of a window, 32 bits per pixel as Xvfb keeps a 24-bit screen (B, G, R, pad).
struct Pixels
{
    int width = 0;
    int height = 0;
    QByteArray data;
    bool Valid() const { return data.size() >= qsizetype(width) * height * 4; }
    struct Rgb
    {
        int r, g, b;
    };
    Rgb At(int x, int y) const
    {
        const auto* p = reinterpret_cast<const uchar*>(data.constData()) + (qsizetype(y) * width + x) * 4;
        return {p[2], p[1], p[0]};
    }
};

class Display final
{
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            Bench::Fail(
                QStringLiteral("cannot connect to the X server %1").arg(qEnvironmentVariable("DISPLAY")));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error =
            xcb_request_check(m_connection, xcb_change_window_attributes_checked(m_connection, m_root,
                                                                                 XCB_CW_EVENT_MASK, &mask));
        if (error) {
            free(error);
            Bench::Fail(QStringLiteral("cannot watch the root window"));
        }
        m_netWmName = atom("_NET_WM_NAME");
        m_wmType = atom("_NET_WM_WINDOW_TYPE");
        m_wmTypeNormal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    }
    ~Display() { xcb_disconnect(m_connection); }
    Q_DISABLE_COPY_MOVE(Display)

    void DropPendingEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // Waits up to `ms` for the next map or destruction of a top-level window.
    WindowEvent NextWindowEvent(int ms)
    {
        xcb_generic_event_t* event = nextEvent(ms);
        WindowEvent result;
        if (!event)
            return result;
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            result = {WindowEvent::Mapped, reinterpret_cast<xcb_map_notify_event_t*>(event)->window};
            break;
        case XCB_DESTROY_NOTIFY:
            result = {WindowEvent::Destroyed, reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window};
            break;
        default:
            break;
        }
        free(event);
        return result;
    }

    QByteArray Name(xcb_window_t window) { return property(window, m_netWmName, XCB_ATOM_ANY); }

    bool IsNormalWindow(xcb_window_t window)
    {
        const QByteArray types = property(window, m_wmType, XCB_ATOM_ATOM);
        // The first type listed is the one the window prefers.
        return types.size() >= 4 && *reinterpret_cast<const xcb_atom_t*>(types.constData()) == m_wmTypeNormal;
    }

    Pixels Image(xcb_window_t window, int x, int y, int width, int height)
    {
        Pixels pixels;
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(x),
                                              int16_t(y), uint16_t(width), uint16_t(height), ~0u),
                                nullptr);
        if (!reply)
            return pixels;
        if (reply->depth == 24) {
            pixels.width = width;
            pixels.height = height;
            pixels.data = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(reply)),
                                     xcb_get_image_data_length(reply));
        }
        free(reply);
        return pixels;
    }

    // A left click at (x, y) of the window, sent to it as the X server would.
    void Click(xcb_window_t window, int x, int y)
    {
        for (const uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t event = {};
            event.response_type = type;
            event.detail = 1;
            event.time = XCB_CURRENT_TIME;
            event.root = m_root;
            event.event = window;
            event.child = XCB_NONE;
            event.event_x = int16_t(x);
            event.event_y = int16_t(y);
            event.same_screen = 1;
            event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            xcb_send_event(m_connection, 0, window,
                           type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS
                                                    : XCB_EVENT_MASK_BUTTON_RELEASE,
                           reinterpret_cast<const char*>(&event));
        }
        xcb_flush(m_connection);
    }

private:
    xcb_generic_event_t* nextEvent(int ms)
    {
        if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            return event;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        if (poll(&fd, 1, ms) <= 0)
            return nullptr;
        return xcb_poll_for_event(m_connection);
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = 0;
    xcb_atom_t m_wmType = 0;
    xcb_atom_t m_wmTypeNormal = 0;
};

QString readLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(4000)) : QString();
}

// Ends the program and every process it started, and waits for all of them.
void endProcessGroup(pid_t pid)
{
    ::kill(-pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int i = 0; i < 500 && ::kill(-pid, 0) == 0; ++i)
        QThread::msleep(10);
    if (::kill(-pid, 0) == 0)
        ::kill(-pid, SIGKILL);
}

bool isOrange(Pixels::Rgb c)
{
    return c.r > 235 && qAbs(c.g - 128) < 20 && c.b < 30;
}

bool isWhite(Pixels::Rgb c)
{
    return c.r > 245 && c.g > 245 && c.b > 245;
}

bool isDark(Pixels::Rgb c)
{
    return c.r + c.g + c.b < 3 * 110;
}

// Where the program's window stands: the row where the orange band begins, once painted.
struct Layout
{
    int bandTop = -1;
    int TreeTop() const { return bandTop + 63; }
};

// The band is orange and the tree below it white, with text in it: the window is painted.
bool treePainted(Display& display, xcb_window_t window, Layout& layout)
{
    const Pixels strip = display.Image(window, 5, 0, 1, 160);
    if (!strip.Valid())
        return false;
    layout.bandTop = -1;
    for (int y = 0; y + 62 < strip.height; ++y) {
        if (isOrange(strip.At(0, y)) && isOrange(strip.At(0, y + 62))) {
            layout.bandTop = y;
            break;
        }
    }
    if (layout.bandTop < 0)
        return false;
    const Pixels tree = display.Image(window, 0, layout.TreeTop() + 2, 300, 120);
    if (!tree.Valid())
        return false;
    int white = 0;
    int dark = 0;
    for (int y = 0; y < tree.height; ++y)
        for (int x = 0; x < tree.width; ++x) {
            const Pixels::Rgb c = tree.At(x, y);
            white += isWhite(c);
            dark += isDark(c);
        }
    const int all = tree.width * tree.height;
    return white > all * 7 / 10 && dark > all / 200;
}

// The page area, which shows the empty view (or, before the engine has come, the window's
// background) when the tree is first painted.
Pixels pageArea(Display& display, xcb_window_t window, const Layout& layout)
{
    return display.Image(window, 400, layout.TreeTop() + 10, 500, 200);
}

// The page area holds a page: a good part of it changed since the click, dark text among it.
bool pageShown(const Pixels& before, const Pixels& now)
{
    if (!now.Valid() || !before.Valid())
        return false;
    int changed = 0;
    int dark = 0;
    for (int y = 0; y < now.height; ++y)
        for (int x = 0; x < now.width; ++x) {
            const Pixels::Rgb a = before.At(x, y);
            const Pixels::Rgb b = now.At(x, y);
            changed += a.r != b.r || a.g != b.g || a.b != b.b;
            dark += isDark(b);
        }
    const int all = now.width * now.height;
    return changed > all / 20 && dark > all / 500;
}

enum class Mode
{
    Window,
    FirstPage,
    Peer,
};

struct Start
{
    double ms = -1;     // the figure of this start
    int windows = 0;    // top-level windows the start mapped
    int lostClicks = 0; // clicks sent to a window that was then replaced
};

// One start: spawns the program, waits for what the mode measures, watches a while longer.
Start timeStart(Display& display, const QString& program, const QString& log, Mode mode)
{
    const QByteArray path = QFile::encodeName(program);
    const QByteArray logPath = QFile::encodeName(log);
    char* const argv[] = {const_cast<char*>(path.constData()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    display.DropPendingEvents();
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        Bench::Fail(QStringLiteral("cannot start %1: %2")
                        .arg(program, QString::fromLocal8Bit(std::strerror(spawned))));
    const auto fail = [&](const QString& what) {
        endProcessGroup(pid);
        Bench::Fail(QStringLiteral("%1:\n%2").arg(what, readLog(log)));
    };

    Start start;
    xcb_window_t window = 0;
    Layout layout;
    bool clicked = false;
    Pixels blankPage;
    double settleUntil = -1;
    while (settleUntil < 0 || Bench::ElapsedMs(timer) < settleUntil) {
        // Windows first, then pixels: a replaced window must not be taken for the painted one.
        for (WindowEvent event = display.NextWindowEvent(window ? 0 : 20); event.kind != WindowEvent::None;
             event = display.NextWindowEvent(0)) {
            if (event.kind == WindowEvent::Destroyed && event.window == window) {
                window = 0; // the window was replaced
                // A click into a window that is gone went with it: a user clicks again once
                // the new window is painted, and so does this launcher.
                if (clicked) {
                    clicked = false;
                    ++start.lostClicks;
                }
            }
            if (event.kind != WindowEvent::Mapped)
                continue;
            const QByteArray name = display.Name(event.window);
            const bool ours = mode == Mode::Peer ? !name.isEmpty() : name == Title;
            if (!ours)
                continue;
            if (!display.IsNormalWindow(event.window))
                fail(QStringLiteral("the program shows a dialog instead of its window"));
            ++start.windows;
            window = event.window;
            if (mode == Mode::Peer && start.ms < 0) {
                start.ms = Bench::ElapsedMs(timer);
                settleUntil = start.ms + SettleMs;
            }
        }
        const double now = Bench::ElapsedMs(timer);
        if (window && start.ms < 0 && mode != Mode::Peer) {
            if (!clicked && treePainted(display, window, layout)) {
                if (mode == Mode::Window) {
                    start.ms = Bench::ElapsedMs(timer);
                    settleUntil = start.ms + SettleMs;
                } else {
                    blankPage = pageArea(display, window, layout);
                    display.Click(window, 60, layout.TreeTop() + 9);
                    clicked = true;
                }
            } else if (clicked && pageShown(blankPage, pageArea(display, window, layout))) {
                start.ms = Bench::ElapsedMs(timer);
                settleUntil = start.ms + SettleMs;
            }
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            Bench::Fail(QStringLiteral("the program ended during its start:\n%1").arg(readLog(log)));
        if (now > WaitLimitMs)
            fail(QStringLiteral("nothing to measure after %1 s").arg(WaitLimitMs / 1000));
        if (window && start.ms < 0)
            QThread::usleep(500);
    }
    endProcessGroup(pid);
    return start;
}

void placeArchive(const QString& archive, const QString& target)
{
    if (::link(QFile::encodeName(archive).constData(), QFile::encodeName(target).constData()) == 0)
        return;
    if (!QFile::copy(archive, target))
        Bench::Fail(QStringLiteral("cannot place %1 at %2").arg(archive, target));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 6 && arguments.size() != 7)
        Bench::Fail(QStringLiteral("usage: bench_startup RESULTS.json FIGURE PROGRAM ARCHIVE STARTS [MODE]"));
    Bench::Results results(arguments[1]);
    const QString figure = arguments[2];
    const int starts = arguments[5].toInt();
    if (starts < 1)
        Bench::Fail(QStringLiteral("STARTS must be a positive number"));
    const QString modeName = arguments.value(6, QStringLiteral("window"));
    const Mode mode = modeName == QLatin1StringView("first-page") ? Mode::FirstPage
                      : modeName == QLatin1StringView("peer")     ? Mode::Peer
                                                                  : Mode::Window;

    // Beside the results, in the build tree like the archives, so that they can be linked.
    QTemporaryDir folder(QFileInfo(arguments[1]).absolutePath() + QStringLiteral("/startup-XXXXXX"));
    if (!folder.isValid())
        Bench::Fail(QStringLiteral("no temporary folder: %1").arg(folder.errorString()));
    QString program = arguments[3];
    if (mode != Mode::Peer) {
        program = folder.filePath(QStringLiteral("qivanto-student"));
        if (!QFile::copy(arguments[3], program) ||
            !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            Bench::Fail(QStringLiteral("cannot copy %1").arg(arguments[3]));
        QDir(folder.path()).mkpath(QStringLiteral("resources"));
        placeArchive(arguments[4], folder.filePath(QStringLiteral("resources/tcm.zip")));
    }
    for (const char* name : {"runtime", "home", "config", "cache", "data"}) {
        QDir(folder.path()).mkpath(QString::fromLatin1(name));
        QFile::setPermissions(folder.filePath(QString::fromLatin1(name)),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The program on the X server, as a user starts it: it makes its own web engine settings.
    // A home and XDG folders of its own, so that a peer's settings and caches start empty too.
    qputenv("QT_QPA_PLATFORM", "xcb");
    for (const char* name : {"QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX", "QT_LOGGING_RULES"})
        qunsetenv(name);
    if (mode == Mode::Peer && ::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the peer cannot switch its sandbox off itself
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(QStringLiteral("runtime"))));
    qputenv("HOME", QFile::encodeName(folder.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));

    Display display;
    QList<double> times;
    int windows = 0;
    int lostClicks = 0;
    for (int start = 0; start < starts; ++start) {
        const Start one = timeStart(display, program, folder.filePath(QStringLiteral("program.log")), mode);
        times.append(one.ms);
        windows = std::max(windows, one.windows);
        lostClicks += one.lostClicks;
        QThread::msleep(300); // let the machine settle after the helpers have gone
    }
    std::fprintf(stderr, "  (%s: %d starts, fastest %.0f ms, slowest %.0f ms)\n", qPrintable(figure), starts,
                 *std::min_element(times.begin(), times.end()),
                 *std::max_element(times.begin(), times.end()));
    if (lostClicks > 0)
        std::fprintf(stderr, "  (%s: %d clicks went with a replaced window and were sent again)\n",
                     qPrintable(figure), lostClicks);
    results.Add(figure, Bench::Median(times), QStringLiteral("ms"));
    if (mode == Mode::Window) {
        results.Add(figure + QStringLiteral("_windows"), windows, QString());
        if (windows != 1)
            Bench::Fail(QStringLiteral("a start mapped %1 top-level windows instead of one: the window was "
                                       "replaced while it was on screen")
                            .arg(windows));
    }
    return 0;
}
