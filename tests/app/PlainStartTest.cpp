// The program as a user starts it on an X server, with none of the test runner's settings: once
// its web engine is up it has written nothing to standard error but its own line about the
// sandbox (as root), and on a machine without a render device it has loaded no OpenGL driver
// (everything draws in software there; a GL driver only costs start-up time).

#include "EngineFlags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The processes whose parent is `parent`, by the names of their executables.
QStringList childrenOf(pid_t parent)
{
    QStringList names;
    const QString wanted = QString::number(parent);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(entry));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray& line : lines) {
            if (line.startsWith("PPid:") && QString::fromLatin1(line.mid(5).trimmed()) == wanted)
                names.append(QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).canonicalFilePath());
        }
    }
    return names;
}

} // namespace

class PlainStartTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quietStartWithoutOpenGl();
};

void PlainStartTest::quietStartWithoutOpenGl()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (DISPLAY)");
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    for (const char* name : {"runtime", "home"})
        QVERIFY(QDir(temp.path()).mkpath(QString::fromLatin1(name)));
    QFile::setPermissions(temp.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString errors = temp.filePath(QStringLiteral("stderr.txt"));
    const QByteArray program = QByteArrayLiteral(QS_PROGRAM);
    const QByteArray errorsPath = QFile::encodeName(errors);
    // Everything the suite's environment sets for other tests goes; the rest is what a desktop
    // session gives a program.
    QList<QByteArray> environment = {"PATH=/usr/bin:/bin", "DISPLAY=" + qgetenv("DISPLAY"),
                                     "HOME=" + QFile::encodeName(temp.filePath(QStringLiteral("home"))),
                                     "XDG_RUNTIME_DIR=" +
                                         QFile::encodeName(temp.filePath(QStringLiteral("runtime"))),
                                     "TMPDIR=" + QFile::encodeName(temp.path())};
    if (!qEnvironmentVariableIsEmpty("XAUTHORITY"))
        environment.append("XAUTHORITY=" + qgetenv("XAUTHORITY"));
    // A user other than root keeps the runner's choice of sandbox: containers often forbid it.
    if (::geteuid() != 0 && !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        environment.append("QTWEBENGINE_DISABLE_SANDBOX=" + qgetenv("QTWEBENGINE_DISABLE_SANDBOX"));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::vector<char*> envp;
        for (QByteArray& each : environment)
            envp.push_back(each.data());
        envp.push_back(nullptr);
        const int errorsFile = ::open(errorsPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errorsFile < 0 || ::dup2(errorsFile, STDERR_FILENO) < 0)
            ::_exit(126);
        char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
        ::execve(program.constData(), argv, envp.data());
        ::_exit(127);
    }
    const auto end = [child] {
        ::kill(child, SIGTERM);
        for (int waited = 0; waited < 30000; waited += 20) {
            if (::waitpid(child, nullptr, WNOHANG) == child)
                return;
            QThread::msleep(20);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    };

    // The engine is up once its helper processes run; a moment later it has said what it says.
    bool engineUp = false;
    for (int waited = 0; !engineUp && waited < 60000; waited += 50) {
        if (::waitpid(child, nullptr, WNOHANG) == child)
            QFAIL("the program ended during its start");
        for (const QString& name : childrenOf(child))
            engineUp = engineUp || name.endsWith(QLatin1StringView("QtWebEngineProcess"));
        QThread::msleep(50);
    }
    if (!engineUp) {
        end();
        QFAIL("the web engine did not start within 60 s");
    }
    QThread::msleep(1500);
    // What was written before the termination signal: the ending says things of its own.
    QFile file(errors);
    QFile maps(QStringLiteral("/proc/%1/maps").arg(child));
    const bool read = file.open(QIODevice::ReadOnly) && maps.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QByteArray mapped = maps.readAll();
    end();
    QVERIFY2(read, "cannot read the program's standard error or its memory map");

    if (::geteuid() == 0)
        lines.removeAll(
            QStringLiteral("qivanto-student: running as root, so the web engine's sandbox is switched off"));
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    if (!EngineFlags::HasRenderDevice()) {
        QVERIFY2(!mapped.contains("_dri.so"), "an OpenGL driver was loaded");
        QVERIFY2(!mapped.contains("libGLX_mesa"), "an OpenGL driver was loaded");
    }
}

QTEST_GUILESS_MAIN(PlainStartTest)
#include "PlainStartTest.moc"
