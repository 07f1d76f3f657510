/*
 * Paints one tariff area into a white image and reads single pixels back, once for each row of
 * zoneColours_data(). The area runs from 20 to 40 on a plot with one pixel per unit, so its edges
 * fall on image columns 20 and 40.
 */
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrTariffTopAreaPainter.h"
#include "Vtl15CmgrTariffTopArea.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Vtl15;

// The tariff area painter: the zone's colours by type over the plot's full height.
class TstVtl15CegrTariffTopAreaPainter : public QObject
{
    Q_OBJECT

private slots:
    void zoneColours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("type 0 orange") << 0 << QColor(255, 128, 0);
        QTest::newRow("other types blue") << 1 << QColor(2, 132, 232);
    }

    void zoneColours()
    {
        QFETCH(int, type);
        QFETCH(QColor, outline);
        QImage image(120, 90, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // A plot of 100 x 50 pixels at (0, 20), one pixel per unit.
        const Vtl15CegrCoordinateMatrix matrix(
            QRectF(0, 20, 100, 50),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(100, 1.0)));
        Vtl15CegrTariffTopAreaPainter().paint(&painter, matrix,
                                              Vtl15CmgrTariffTopArea({20, 40}, type));
        // The painter has to be ended before the image is read.
        painter.end();
        QCOMPARE(image.pixelColor(20, 45), outline);
        QCOMPARE(image.pixelColor(40, 45), outline);
        QCOMPARE(image.pixelColor(30, 20), outline);
        // Shaded at alpha 64 inside, nothing outside.
        const QColor inside = image.pixelColor(30, 45);
        // A quarter of the outline over white gives about (255, 223, 191) for orange and (191,
        // 224, 249) for blue; the bounds of 180 and 190 admit both.
        QVERIFY(inside != QColor(Qt::white) && inside.red() > 180 && inside.green() > 190);
        QCOMPARE(image.pixelColor(50, 45), QColor(Qt::white));
        QCOMPARE(image.pixelColor(30, 80), QColor(Qt::white));
    }
};

VTL_TEST_MAIN(TstVtl15CegrTariffTopAreaPainter)
#include "tst_vtl15cegrtarifftopareapainter.moc"
