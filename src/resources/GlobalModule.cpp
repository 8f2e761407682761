#include "GlobalModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace GlobalModule {

QString ResourcesFolder()
{
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString beside = exeDir.filePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir::cleanPath(exeDir.filePath(QStringLiteral("../share/qivanto-student")));
}

QByteArray GetFile(const QString& name)
{
    Q_UNUSED(name);
    return {}; // placeholder until the archive reader lands
}

} // namespace GlobalModule
