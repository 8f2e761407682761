#include "ToolbarImages.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Toolbar {

QPixmap LoadPicture(const QString& path, qreal devicePixelRatio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize natural = renderer.defaultSize();
    QPixmap picture(qCeil(natural.width() * devicePixelRatio), qCeil(natural.height() * devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), natural));
    return picture;
}

QPixmap PictureSlot::Get()
{
    if (m_picture.isNull())
        m_picture = m_loader();
    return m_picture;
}

} // namespace Toolbar

namespace {

// Rendered for the sharpest screen attached; on a coarser one the painter scales it down.
QPixmap LoadNamedPicture(const QString& name)
{
    return Toolbar::LoadPicture(QStringLiteral(":/images/%1.svg").arg(name), qGuiApp->devicePixelRatio());
}

} // namespace

namespace GlobalModule {

QPixmap ArzneimittelImage()
{
    static Toolbar::PictureSlot cache([] { return LoadNamedPicture(QStringLiteral("ArzneimittelImage")); });
    return cache.Get();
}

QPixmap RezepturenImage()
{
    static Toolbar::PictureSlot cache([] { return LoadNamedPicture(QStringLiteral("RezepturenImage")); });
    return cache.Get();
}

QPixmap FertigarzneienImage()
{
    static Toolbar::PictureSlot cache([] { return LoadNamedPicture(QStringLiteral("FertigarzneienImage")); });
    return cache.Get();
}

QPixmap AkupunkturImage()
{
    static Toolbar::PictureSlot cache([] { return LoadNamedPicture(QStringLiteral("AkupunkturImage")); });
    return cache.Get();
}

} // namespace GlobalModule
