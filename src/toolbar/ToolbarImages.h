#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

namespace GlobalModule {

// The toolbar's four pictures, 32 x 32 logical pixels each. Each is loaded on first use and
// then kept for the life of the application.
QPixmap ArzneimittelImage();
QPixmap RezepturenImage();
QPixmap FertigarzneienImage();
QPixmap AkupunkturImage();

} // namespace GlobalModule

namespace Toolbar {

// Renders the SVG picture at `path` at its natural size for a screen of the given pixel ratio.
// A null pixmap when the picture cannot be read.
QPixmap LoadPicture(const QString& path, qreal devicePixelRatio);

// Holds a picture once a load has produced one; a failed load leaves the slot empty, so the
// next call tries again.
class PictureSlot final
{
    Q_DISABLE_COPY_MOVE(PictureSlot)
public:
    using Loader = std::function<QPixmap()>;

    explicit PictureSlot(Loader loader) : m_loader(std::move(loader)) {}

    QPixmap Get();

private:
    Loader m_loader;
    QPixmap m_picture;
};

} // namespace Toolbar
