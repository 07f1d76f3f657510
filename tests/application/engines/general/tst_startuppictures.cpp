// ctest-labels: unit
#include "StartupPictures.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

using Vtl15::StartupPictures;

namespace {

QImage drawn(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(1, 1, width / 2, height / 2), colour);
    return image;
}

constexpr QRgb kOpaqueColour = 0xc86432;

// The pixels whose stored colour bits are the opaque colour's, as a heuristic mask compares them:
// a premultiplied half see-through pixel stores other bits than the same pixel not premultiplied.
QImage storedColour(const QImage& image)
{
    QImage mask(image.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, (line[x] & 0xffffff) == kOpaqueColour ? 1 : 0);
    }
    return mask;
}

} // namespace

// The pictures are prepared once per process, so one case covers the prepared list.
class TstStartupPictures : public QObject
{
    Q_OBJECT

private slots:
    void handsOutWhatTheFileHolds()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString first = folder.filePath(QStringLiteral("first.png"));
        const QString second = folder.filePath(QStringLiteral("second.png"));
        const QString notPrepared = folder.filePath(QStringLiteral("other.png"));
        const QString missing = folder.filePath(QStringLiteral("missing.png"));
        QVERIFY(drawn(40, 20, Qt::red).save(first));
        QVERIFY(drawn(7, 9, Qt::blue).save(second));
        QVERIFY(drawn(3, 3, Qt::green).save(notPrepared));
        const QString masked = folder.filePath(QStringLiteral("masked.png"));
        QImage halfClear(30, 10, QImage::Format_ARGB32);
        halfClear.fill(0xff000000 | kOpaqueColour);
        for (int x = 0; x < 30; ++x)
            halfClear.setPixel(x, x % 10, (QRgb(x * 8) << 24) | kOpaqueColour);
        QVERIFY(halfClear.save(masked));
        // Every alpha with every channel value, large enough for Qt to convert it in parts.
        const QString everyAlpha = folder.filePath(QStringLiteral("every-alpha.png"));
        QImage allPairs(256, 256, QImage::Format_ARGB32);
        for (int alpha = 0; alpha < 256; ++alpha) {
            for (int value = 0; value < 256; ++value)
                allPairs.setPixel(value, alpha, qRgba(value, 255 - value, value / 2, alpha));
        }
        QVERIFY(allPairs.save(everyAlpha));
        const QString everyAlphaImage = folder.filePath(QStringLiteral("every-alpha-image.png"));
        QVERIFY(allPairs.save(everyAlphaImage));

        StartupPictures::prepare({first, missing, masked, everyAlpha, everyAlphaImage, second},
                                 masked, &storedColour);
        // A second list changes nothing: the first one is being decoded.
        StartupPictures::prepare({notPrepared});

        // Asked out of order, the same pixels as a direct read.
        QCOMPARE(StartupPictures::takeImage(second), QImage(second));
        QCOMPARE(StartupPictures::takePixmap(first).toImage(), QPixmap(first).toImage());
        QVERIFY(StartupPictures::takeImage(missing).isNull());
        QCOMPARE(StartupPictures::takeImage(notPrepared), QImage(notPrepared));

        // Half see-through pixels: the pixmap holds them premultiplied, as Qt converts them, and
        // the mask was found on that very image; both are handed out once.
        const QImage held = StartupPictures::takePixmap(masked).toImage();
        QCOMPARE(held.format(), QPixmap(masked).toImage().format());
        QCOMPARE(held, QPixmap(masked).toImage());
        const QImage mask = StartupPictures::takeMask(masked, held.format());
        QVERIFY(!mask.isNull());
        QCOMPARE(mask, storedColour(held));
        QVERIFY(StartupPictures::takeMask(masked, held.format()).isNull());
        QVERIFY(StartupPictures::takeMask(second, QImage::Format_ARGB32_Premultiplied).isNull());
        QCOMPARE(StartupPictures::takePixmap(masked).toImage(), QPixmap(masked).toImage());
        const QImage allHeld = StartupPictures::takePixmap(everyAlpha).toImage();
        QCOMPARE(allHeld.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(allHeld, QPixmap(everyAlpha).toImage());
        QCOMPARE(allHeld, QImage(everyAlpha).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // As an image it keeps the file's own pixels, not premultiplied.
        const QImage allRead = StartupPictures::takeImage(everyAlphaImage);
        QCOMPARE(allRead.format(), QImage::Format_ARGB32);
        QCOMPARE(allRead, allPairs);

        // Handed out once; then read from the file as it is now.
        QVERIFY(drawn(5, 5, Qt::yellow).save(first));
        QCOMPARE(StartupPictures::takeImage(first), QImage(first));
        QCOMPARE(StartupPictures::takeImage(first).size(), QSize(5, 5));
    }
};

VTL_TEST_MAIN(TstStartupPictures)
#include "tst_startuppictures.moc"
