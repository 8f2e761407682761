#include "EngineSetup.h"

#include "EngineFlags.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;
bool sandboxNoticeDropped = false;
bool glNoticesDropped = false;

// Notices about what this setup switched off on purpose are left out: the web engine announces
// a switched-off sandbox as the user's doing (our own line already said why), and without
// OpenGL the X platform and the engine each say that they found none.
void dropOwnNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (sandboxNoticeDropped && type == QtInfoMsg && message == QLatin1String("Sandboxing disabled by user."))
        return;
    if (glNoticesDropped && type == QtWarningMsg &&
        (message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL context")) ||
         message.trimmed() == QLatin1String("No suitable graphics backend found")))
        return;
    previousHandler(type, context, message);
}

void dropNotices(bool& which)
{
    which = true;
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(dropOwnNotices);
}

} // namespace

namespace EngineSetup {

// Chromium refuses to run sandboxed as root, and on a machine without a GPU device it should
// render in software from the start instead of failing its way there with a page of errors.
void Prepare()
{
    // On Linux the engine shows a screen reader the pages' headings, text and links only when
    // asked to; nothing of it runs while no assistive technology is listening.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("qivanto-student: running as root, so the web engine's sandbox is switched off\n", stderr);
        dropNotices(sandboxNoticeDropped);
    }
    // The program writes no files of its own outside its private temporary folder; the shader
    // caches of Qt Quick and of Mesa would otherwise go to the user's cache folder.
    if (qEnvironmentVariableIsEmpty("QT_DISABLE_SHADER_DISK_CACHE"))
        qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    if (qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DISABLE"))
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    const QByteArray userFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray flags = EngineFlags::ChromiumFlags(userFlags, EngineFlags::HasRenderDevice());
    if (flags != userFlags)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // When the engine renders in software, the page view's Qt Quick layer does so too: through
    // OpenGL it would only add a software GL driver that compiles its shaders at every start
    // (their caches are off, see above) and composites the whole window through it. A choice
    // of the user's (QT_QUICK_BACKEND, QSG_RHI_BACKEND) stands.
    if (!EngineFlags::HasFlag(flags, "--disable-gpu") || !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") ||
        !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Then nothing in the program draws with OpenGL, yet the web engine has the application
    // make an OpenGL context for it to share; on the X server that loads the GL driver before
    // the window can show (some 40 ms with Mesa's software driver). Without a GL integration
    // the X platform makes none. A user's own choice of integration stands.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        dropNotices(glNoticesDropped);
    }
}

} // namespace EngineSetup
