// ctest-labels: gui
// The painted x-y bar chart: the background over the whole viewport, the plot frame and the inner
// grid lines at their integer positions (none for grid counts of 2 or less), the chart's data
// records, and the scale chooser that a chart without one reports missing.
#include "Vtl15CwhScale.h"
#include "Vtl15CwhXyBar.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace Vtl15;

namespace {

const QColor kBackground(250, 250, 250);
const QColor kGrid(10, 20, 30);

// A 200 x 100 viewport with margins left 20, right 10, top 5, bottom 15: the plot rectangle
// runs from (20, 5) to (189, 84), 170 x 80 pixels.
struct Chart
{
    Chart()
    {
        viewport.resize(200, 100);
        chart.setViewport(&viewport);
        chart.setMargins(20, 10, 5, 15);
        chart.setBackgroundColor(kBackground);
        chart.setGridColor(kGrid);
    }
    QImage paintBackground()
    {
        QImage image(viewport.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        chart.paintBackground(&painter);
        return image;
    }
    QWidget viewport;
    Vtl15CwhXyBar chart;
};

} // namespace

class TestVtl15CwhXyBar : public QObject
{
    Q_OBJECT

private slots:
    void plotRectangleFollowsTheMargins()
    {
        Chart c;
        QCOMPARE(c.chart.plotRect(), QRect(QPoint(20, 5), QPoint(189, 84)));
        Vtl15CwhXyBar bare;
        QCOMPARE(bare.plotRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    }

    void backgroundFrameAndGrid_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("verticalLines");
        QTest::addColumn<QList<int>>("horizontalLines");
        // x = 20 + i * 170 / (columns - 1), y = 5 + i * 80 / (rows - 1).
        QTest::newRow("3 x 3") << 3 << 3 << QList<int>{105} << QList<int>{45};
        QTest::newRow("4 x 5") << 4 << 5 << QList<int>{76, 133} << QList<int>{25, 45, 65};
        QTest::newRow("frame only") << 2 << 0 << QList<int>{} << QList<int>{};
    }
    void backgroundFrameAndGrid()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QList<int>, verticalLines);
        QFETCH(QList<int>, horizontalLines);
        Chart c;
        c.chart.setGrid(columns, rows);
        const QImage image = c.paintBackground();
        QCOMPARE(image.pixelColor(0, 0), kBackground);
        QCOMPARE(image.pixelColor(199, 99), kBackground);
        QCOMPARE(image.pixelColor(20, 50), kGrid);
        // The outline of a rectangle runs one pixel past its right and bottom edges, where the
        // grid lines end.
        QCOMPARE(image.pixelColor(190, 50), kGrid);
        QCOMPARE(image.pixelColor(100, 5), kGrid);
        QCOMPARE(image.pixelColor(100, 85), kGrid);
        QCOMPARE(image.pixelColor(191, 50), kBackground);
        int gridColumns = 0;
        for (int x = 21; x < 190; ++x)
            if (image.pixelColor(x, 30) == kGrid) {
                QVERIFY2(verticalLines.contains(x), qPrintable(QString::number(x)));
                ++gridColumns;
            }
        QCOMPARE(gridColumns, verticalLines.size());
        int gridRows = 0;
        for (int y = 6; y < 85; ++y)
            if (image.pixelColor(40, y) == kGrid) {
                QVERIFY2(horizontalLines.contains(y), qPrintable(QString::number(y)));
                ++gridRows;
            }
        QCOMPARE(gridRows, horizontalLines.size());
    }

    void paintDataIsLeftToTheDerivedChart()
    {
        Chart c;
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        QTest::ignoreMessage(QtWarningMsg, "function empty, implement");
        c.chart.paintData(&painter);
    }

    void seriesRecords()
    {
        Vtl15CwhXyBar chart;
        chart.setSeriesValues(QVector<double>{1.5, 2.5}, 0);
        chart.setSeriesValues(QVector<float>{3.0F}, 1);
        chart.setSeriesRange(-1.0F, 4.0F, 1);
        chart.setSeriesColor(Qt::green, 3);
        QCOMPARE(chart.seriesCount(), 2);
        QCOMPARE(chart.valueCount(0), 2);
        QCOMPARE(chart.value(0, 1), 2.5F);
        QCOMPARE(chart.value(0, 2), 0.0F);
        QCOMPARE(chart.seriesRecord(1).minimum, -1.0F);
        QCOMPARE(chart.seriesColor(3), QColor(Qt::green));
        // Indexes outside the thirty series are ignored.
        chart.setSeriesValues(QVector<float>{1.0F}, 30);
        QCOMPARE(chart.valueCount(30), 0);
    }

    void scaleChooserIsForwardedOrReportedMissing()
    {
        QWidget owner;
        Vtl15CwhXyBar chart;
        QTest::ignoreMessage(QtWarningMsg, "scale doesn't exist");
        chart.addScaleChoice(QStringLiteral("a"), 1);
        chart.setScaleChooser(new Vtl15CwhScale(&owner));
        QSignalSpy relayed(&chart, &Vtl15CwhXyBar::signalScaleChanged);
        chart.addScaleChoice(QStringLiteral("a"), 1);
        chart.checkScaleChoice(1, 1);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first(), (QList<QVariant>{1, 1}));
        chart.clearScaleChoices();
        QVERIFY(chart.scale()->choices().isEmpty());
    }
};

VTL_TEST_MAIN(TestVtl15CwhXyBar)
#include "tst_vtl15cwhxybar.moc"
