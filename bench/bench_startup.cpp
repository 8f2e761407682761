// Start-up of the whole program: from starting the process to its main window being shown,
// the median of several starts.
//
//   bench_startup RESULTS.json FIGURE PROGRAM ARCHIVE STARTS
//
// Needs DISPLAY to name an X server without a window manager (scripts/bench.sh starts an Xvfb
// of its own). The program has no options: it reads the tcm.zip in the "resources" folder
// beside its executable. So each figure gets a private folder with a copy of PROGRAM and
// resources/tcm.zip, a hard link to ARCHIVE (a copy where linking is not possible).
//
// How "shown" is caught: this launcher listens on the X server's root window for
// SubstructureNotify, notes the time, starts the program with posix_spawn and waits for the
// MapNotify of a top-level window titled "Qivanto Student" that is a normal window, not a
// dialog (the error dialog carries the same title). The program fills the tree before it shows
// the window, so the map is the moment the window appears with the tree filled; its first
// paint follows within the same turn of its event loop. Without a window manager the map is
// reported at once, with no reparenting or animation in between. After each start the
// program's process group (the program and the web engine's helper processes) is ended and
// waited for before the next start. The archive stays in the page cache between starts, so
// the figures are warm starts.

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

    // Waits up to `ms` for the next top-level window to be mapped; 0 when none was.
    xcb_window_t NextMappedWindow(int ms)
    {
        if (xcb_generic_event_t* event = nextEvent(ms)) {
            xcb_window_t window = 0;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            free(event);
            return window;
        }
        return 0;
    }

    QByteArray Name(xcb_window_t window) { return property(window, m_netWmName, XCB_ATOM_ANY); }

    bool IsNormalWindow(xcb_window_t window)
    {
        const QByteArray types = property(window, m_wmType, XCB_ATOM_ATOM);
        // The first type listed is the one the window prefers.
        return types.size() >= 4 && *reinterpret_cast<const xcb_atom_t*>(types.constData()) == m_wmTypeNormal;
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

// One start: milliseconds from spawning the program to its main window being mapped.
double timeStart(Display& display, const QString& program, const QString& log)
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

    double shownMs = -1;
    while (shownMs < 0) {
        const xcb_window_t window = display.NextMappedWindow(50);
        const double now = Bench::ElapsedMs(timer);
        if (window && display.Name(window) == Title) {
            if (!display.IsNormalWindow(window)) {
                endProcessGroup(pid);
                Bench::Fail(QStringLiteral("the program shows a dialog instead of its window:\n%1")
                                .arg(readLog(log)));
            }
            shownMs = now;
            break;
        }
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            Bench::Fail(QStringLiteral("the program ended before its window showed:\n%1").arg(readLog(log)));
        if (now > WaitLimitMs) {
            endProcessGroup(pid);
            Bench::Fail(
                QStringLiteral("no window after %1 s:\n%2").arg(WaitLimitMs / 1000).arg(readLog(log)));
        }
    }
    endProcessGroup(pid);
    return shownMs;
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
    if (arguments.size() != 6)
        Bench::Fail(QStringLiteral("usage: bench_startup RESULTS.json FIGURE PROGRAM ARCHIVE STARTS"));
    Bench::Results results(arguments[1]);
    const QString figure = arguments[2];
    const int starts = arguments[5].toInt();
    if (starts < 1)
        Bench::Fail(QStringLiteral("STARTS must be a positive number"));

    // Beside the results, in the build tree like the archives, so that they can be linked.
    QTemporaryDir folder(QFileInfo(arguments[1]).absolutePath() + QStringLiteral("/startup-XXXXXX"));
    if (!folder.isValid())
        Bench::Fail(QStringLiteral("no temporary folder: %1").arg(folder.errorString()));
    const QString program = folder.filePath(QStringLiteral("qivanto-student"));
    if (!QFile::copy(arguments[3], program) ||
        !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        Bench::Fail(QStringLiteral("cannot copy %1").arg(arguments[3]));
    QDir(folder.path()).mkpath(QStringLiteral("resources"));
    placeArchive(arguments[4], folder.filePath(QStringLiteral("resources/tcm.zip")));
    QDir(folder.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The program on the X server, as a user starts it: it makes its own web engine settings.
    qputenv("QT_QPA_PLATFORM", "xcb");
    for (const char* name : {"QTWEBENGINE_CHROMIUM_FLAGS", "QTWEBENGINE_DISABLE_SANDBOX", "QT_LOGGING_RULES"})
        qunsetenv(name);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.filePath(QStringLiteral("runtime"))));

    Display display;
    QList<double> times;
    for (int start = 0; start < starts; ++start) {
        times.append(timeStart(display, program, folder.filePath(QStringLiteral("program.log"))));
        QThread::msleep(300); // let the machine settle after the helpers have gone
    }
    std::fprintf(stderr, "  (%s: %d starts, fastest %.0f ms, slowest %.0f ms)\n", qPrintable(figure), starts,
                 *std::min_element(times.begin(), times.end()),
                 *std::max_element(times.begin(), times.end()));
    results.Add(figure, Bench::Median(times), QStringLiteral("ms"));
    return 0;
}
