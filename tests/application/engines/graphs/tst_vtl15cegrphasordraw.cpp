#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrPhasorDraw.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Vtl15;

namespace {

constexpr qint64 kQuarter = 90 * 16;

// 240 x 200 pixels: centre (120, 100), outer radius (200 - 40) / 2 = 80; values 0 .. 240.
Vtl15CegrCoordinateMatrix matrix()
{
    return {QRectF(0, 0, 240, 200),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(5760, 240.0))};
}

// A drawer turned to rotation 0 (the reference direction to the right).
void unturn(Vtl15CegrPhasorDraw& draw)
{
    while (draw.rotation() != 0)
        draw.rotateRight();
}

int colouredIn(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

int nonWhiteIn(const QImage& image, const QRect& area)
{
    return area.width() * area.height() - colouredIn(image, area, Qt::white);
}

QImage paintPhasors(const Vtl15IegrDraw::Dots& dots, const QVector<QString>& labels)
{
    QImage image(240, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red));
    Vtl15CegrPhasorDraw draw;
    unturn(draw);
    draw.setLabels(labels);
    draw.draw(&painter, matrix(), dots);
    return image;
}

} // namespace

// The phasor drawer: rotation steps, arrows by angle and magnitude, the clip and the labels,
// the grid and the zero mark.
class TstVtl15CegrPhasorDraw : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndRotationSteps()
    {
        Vtl15CegrPhasorDraw draw;
        QCOMPARE(draw.circleCount(), 3);
        QCOMPARE(draw.spokeCount(), 12);
        // The test locale is not the United States.
        QCOMPARE(draw.rotation(), 270u);
        for (int i = 0; i < 4; ++i)
            draw.rotateRight();
        QCOMPARE(draw.rotation(), 270u);
        draw.rotateRight();
        QCOMPARE(draw.rotation(), 0u);
        draw.rotateLeft();
        QCOMPARE(draw.rotation(), 270u);
        draw.rotateLeft();
        QCOMPARE(draw.rotation(), 180u);
    }

    // The diagram starts turned a quarter back everywhere but in the United States.
    void rotationFollowsTheDefaultLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<uint>("rotation");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << 0u;
        QTest::newRow("United Kingdom")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << 270u;
        QTest::newRow("Poland") << QLocale(QLocale::Polish, QLocale::Poland) << 270u;
    }
    void rotationFollowsTheDefaultLocale()
    {
        QFETCH(QLocale, locale);
        const QLocale before;
        QLocale::setDefault(locale);
        const Vtl15CegrPhasorDraw draw;
        QLocale::setDefault(before);
        QTEST(draw.rotation(), "rotation");
    }

    void aFullScalePhasorReachesTheOuterCircle()
    {
        const QImage image = paintPhasors({{0, 240.0}}, {});
        // From the centre to the right, 80 pixels long, 3 pixels wide.
        QCOMPARE(image.pixelColor(150, 100), QColor(Qt::red));
        QCOMPARE(image.pixelColor(150, 101), QColor(Qt::red));
        QCOMPARE(image.pixelColor(150, 104), QColor(Qt::white));
        QCOMPARE(image.pixelColor(110, 100), QColor(Qt::white));
        // The arrow head ends at the circle; nothing lies beyond it.
        QVERIFY(colouredIn(image, QRect(186, 97, 12, 7), Qt::red) > 0);
        QCOMPARE(colouredIn(image, QRect(203, 90, 30, 20), Qt::red), 0);
    }

    void anglesTurnCounterClockwise()
    {
        // A quarter turn points up; half the magnitude is half the radius.
        const QImage image = paintPhasors({{kQuarter, 120.0}}, {});
        QCOMPARE(image.pixelColor(120, 80), QColor(Qt::red));
        QCOMPARE(image.pixelColor(120, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(140, 100), QColor(Qt::white));
    }

    void anOversizedPhasorIsClippedButItsLabelIsNot()
    {
        const QImage image = paintPhasors({{0, 480.0}}, {QStringLiteral("U1")});
        QCOMPARE(image.pixelColor(175, 100), QColor(Qt::red));
        // The arrow stops at the circle (x 200) ...
        QCOMPARE(colouredIn(image, QRect(201, 98, 3, 5), Qt::red), 0);
        // ... but the label stands 15 pixels beyond it, at x 215, outside the clip.
        QVERIFY(nonWhiteIn(image, QRect(205, 90, 20, 20)) > 0);
    }

    void nonFiniteMagnitudesKeepTheOthersLabels()
    {
        const QImage image = paintPhasors({{0, qQNaN()}, {kQuarter, 240.0}},
                                          {QStringLiteral("A"), QStringLiteral("B")});
        // Nothing to the right, neither arrow nor label.
        QCOMPARE(nonWhiteIn(image, QRect(125, 90, 110, 20)), 0);
        // The second phasor points up and carries its label 15 pixels beyond the circle.
        QCOMPARE(image.pixelColor(120, 60), QColor(Qt::red));
        QVERIFY(nonWhiteIn(image, QRect(110, 0, 20, 12)) > 0);
    }

    void aPhasorWithoutLabelHasNoText()
    {
        const QImage image = paintPhasors({{kQuarter, 240.0}}, {});
        QCOMPARE(nonWhiteIn(image, QRect(110, 0, 20, 12)), 0);
    }

    void gridAndZeroMark()
    {
        QImage image(240, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black));
        Vtl15CegrPhasorDraw draw;
        unturn(draw);
        draw.drawGrid(&painter, matrix());
        draw.drawZeroMark(&painter, matrix());
        painter.end();
        // The spoke at 0 degrees and the one at 90 degrees.
        QVERIFY(nonWhiteIn(image, QRect(190, 99, 5, 3)) > 0);
        QVERIFY(nonWhiteIn(image, QRect(119, 25, 3, 5)) > 0);
        // The "0" 20 pixels beyond the outer circle on the reference direction.
        QVERIFY(nonWhiteIn(image, QRect(214, 92, 12, 16)) > 0);
        // The rotation arrow beyond the outer circle, 35 to 55 degrees up.
        QVERIFY(nonWhiteIn(image, QRect(185, 25, 30, 35)) > 0);
        QCOMPARE(nonWhiteIn(image, QRect(0, 0, 10, 10)), 0);
    }

    void labelsAreReplacedOnlyWhenTheyDiffer()
    {
        Vtl15CegrPhasorDraw draw;
        const QVector<QString> labels{QStringLiteral("U1"), QStringLiteral("U2")};
        draw.setLabels(labels);
        const QString* data = draw.labels().constData();
        draw.setLabels(QVector<QString>{QStringLiteral("U1"), QStringLiteral("U2")});
        QCOMPARE(draw.labels().constData(), data);
        draw.setLabels({QStringLiteral("I1")});
        QCOMPARE(draw.labels(), QVector<QString>({QStringLiteral("I1")}));
    }
};

VTL_TEST_MAIN(TstVtl15CegrPhasorDraw)
#include "tst_vtl15cegrphasordraw.moc"
