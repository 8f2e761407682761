#include "ToolbarImages.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

namespace {

using Accessor = QPixmap (*)();

QPixmap Filled(QColor colour)
{
    QPixmap picture(4, 4);
    picture.fill(colour);
    return picture;
}

} // namespace

class ToolbarImagesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slotRetriesUntilALoadSucceedsThenKeepsIt();
    void accessorsServeTheirOwnCachedPicture_data();
    void accessorsServeTheirOwnCachedPicture();
    void picturesAreDistinct();
    void picturesRenderAtThePixelRatio_data();
    void picturesRenderAtThePixelRatio();
    void missingPictureLoadsAsNull();
};

void ToolbarImagesTest::slotRetriesUntilALoadSucceedsThenKeepsIt()
{
    int loads = 0;
    Toolbar::PictureSlot slot([&loads] {
        ++loads;
        return loads <= 2 ? QPixmap() : Filled(Qt::white);
    });
    QCOMPARE(loads, 0);

    QVERIFY(slot.Get().isNull());
    QCOMPARE(loads, 1);
    QVERIFY(slot.Get().isNull());
    QCOMPARE(loads, 2);

    const QPixmap loaded = slot.Get();
    QVERIFY(!loaded.isNull());
    QCOMPARE(loads, 3);
    QCOMPARE(slot.Get().cacheKey(), loaded.cacheKey());
    QCOMPARE(slot.Get().cacheKey(), loaded.cacheKey());
    QCOMPARE(loads, 3);
}

void ToolbarImagesTest::accessorsServeTheirOwnCachedPicture_data()
{
    QTest::addColumn<Accessor>("accessor");
    QTest::newRow("Arzneimittel") << Accessor(GlobalModule::ArzneimittelImage);
    QTest::newRow("Rezepturen") << Accessor(GlobalModule::RezepturenImage);
    QTest::newRow("Fertigarzneien") << Accessor(GlobalModule::FertigarzneienImage);
    QTest::newRow("Akupunktur") << Accessor(GlobalModule::AkupunkturImage);
}

void ToolbarImagesTest::accessorsServeTheirOwnCachedPicture()
{
    QFETCH(Accessor, accessor);
    const QPixmap first = accessor();
    QVERIFY(!first.isNull());
    QCOMPARE(first.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(first.devicePixelRatio(), qGuiApp->devicePixelRatio());
    QCOMPARE(accessor().cacheKey(), first.cacheKey());

    // Light line art on a clear ground: some pixels nearly white and opaque, some clear.
    const QImage image = first.toImage().convertToFormat(QImage::Format_ARGB32);
    int light = 0;
    int clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 230 && qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230)
                ++light;
            else if (qAlpha(pixel) == 0)
                ++clear;
        }
    }
    QVERIFY2(light > 40, qPrintable(QString::number(light)));
    QVERIFY2(clear > 200, qPrintable(QString::number(clear)));
}

void ToolbarImagesTest::picturesAreDistinct()
{
    const QList<QImage> images{
        GlobalModule::ArzneimittelImage().toImage(),
        GlobalModule::RezepturenImage().toImage(),
        GlobalModule::FertigarzneienImage().toImage(),
        GlobalModule::AkupunkturImage().toImage(),
    };
    for (qsizetype i = 0; i < images.size(); ++i) {
        for (qsizetype j = i + 1; j < images.size(); ++j)
            QVERIFY2(images[i] != images[j], qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }
}

void ToolbarImagesTest::picturesRenderAtThePixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("1") << qreal(1) << QSize(32, 32);
    QTest::newRow("1.5") << qreal(1.5) << QSize(48, 48);
    QTest::newRow("2") << qreal(2) << QSize(64, 64);
    QTest::newRow("3") << qreal(3) << QSize(96, 96);
}

void ToolbarImagesTest::picturesRenderAtThePixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    const QPixmap picture = Toolbar::LoadPicture(QStringLiteral(":/images/AkupunkturImage.svg"), ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));

    // Rendered afresh at this size, not an enlarged copy of the 32-pixel picture: an enlarged
    // copy would repeat each source pixel in whole blocks.
    if (ratio > 1) {
        const QImage sharp = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage coarse = Toolbar::LoadPicture(QStringLiteral(":/images/AkupunkturImage.svg"), 1)
                                  .toImage()
                                  .scaled(pixels)
                                  .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(sharp != coarse);
    }
}

void ToolbarImagesTest::missingPictureLoadsAsNull()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    QVERIFY(Toolbar::LoadPicture(QStringLiteral(":/images/NoSuchImage.svg"), 1).isNull());
}

QTEST_MAIN(ToolbarImagesTest)
#include "ToolbarImagesTest.moc"
