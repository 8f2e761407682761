// Renders the application icon's SVG into a square PNG of one size, so the build makes the
// hicolor sizes itself with the Qt it already links and needs no image converter. Painting into
// an image needs no application object, so this runs where there is no display.
//   qs-render-icon IN.svg OUT.png SIZE

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: qs-render-icon IN.svg OUT.png SIZE\n", stderr);
        return 2;
    }
    bool sizeOk = false;
    const int size = QByteArray(argv[3]).toInt(&sizeOk);
    if (!sizeOk || size < 1 || size > 4096) {
        std::fprintf(stderr, "qs-render-icon: not a size: %s\n", argv[3]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "qs-render-icon: cannot read %s\n", argv[1]);
        return 1;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "qs-render-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
