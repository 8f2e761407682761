#include "EngineSetup.h"

#include "EngineFlags.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// The web engine announces a switched-off sandbox as the user's doing; our own line above
// already said why, so its line is left out.
void dropSandboxNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtInfoMsg && message == QLatin1String("Sandboxing disabled by user."))
        return;
    previousHandler(type, context, message);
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
        previousHandler = qInstallMessageHandler(dropSandboxNotice);
    }
    // The program writes no files of its own outside its private temporary folder; the shader
    // caches of Qt Quick and of Mesa would otherwise go to the user's cache folder.
    if (qEnvironmentVariableIsEmpty("QT_DISABLE_SHADER_DISK_CACHE"))
        qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    if (qEnvironmentVariableIsEmpty("MESA_SHADER_CACHE_DISABLE"))
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    const bool hasRenderDevice =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    const QByteArray userFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray flags = EngineFlags::ChromiumFlags(userFlags, hasRenderDevice);
    if (flags != userFlags)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // When the engine renders in software, the page view's Qt Quick layer does so too: through
    // OpenGL it would only add a software GL driver that compiles its shaders at every start
    // (their caches are off, see above) and composites the whole window through it. A choice
    // of the user's (QT_QUICK_BACKEND, QSG_RHI_BACKEND) stands.
    if (EngineFlags::HasFlag(flags, "--disable-gpu") && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") &&
        qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace EngineSetup
