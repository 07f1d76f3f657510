// ctest-labels: gui
// The painted x-y bar chart: the background over the whole viewport, the plot frame and the inner
// grid lines at their integer positions (none for grid counts of 2 or less), the chart's data
// records, and the scale chooser that a chart without one reports missing.
#include "Vtl15CwhScale.h"
#include "Vtl15CwhXyBar.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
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

// One text the chart drew: its start and end on the baseline in device coordinates, its text,
// and the painter's transform at that moment.
struct DrawnText
{
    QPointF start;
    double width = 0;
    QString text;
    QTransform transform;
    QColor color;
};

// A paint device that keeps the texts drawn on it and nothing else.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(const QSize& size)
        : m_size(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<DrawnText>& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            texts.append(
                {p, item.width(), item.text(), painter()->transform(), painter()->pen().color()});
        }
        Type type() const override { return QPaintEngine::User; }
        QList<DrawnText> texts;
    };
    mutable Engine m_engine;
    QSize m_size;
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

    // The labels of the side axes stand in 50 x 20 boxes, right-aligned at x = left / 2 - 25 on
    // the left and left-aligned at x = W - right + 4 on the right, label i raised by
    // plot height / (labels - 1) * i; the bar labels are centred in columns of plot width /
    // labels from y = H - top - bottom / 2, 16 pixels high.
    void axisLabelsStandInTheirBoxes_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<QList<QRect>>("boxes");
        QTest::addColumn<int>("alignment");
        // Plot 170 x 80 pixels; three labels.
        QTest::newRow("left") << 1
                              << QList<QRect>{{-15, 75, 50, 20},
                                              {-15, 35, 50, 20},
                                              {-15, -5, 50, 20}}
                              << int(Qt::AlignRight);
        QTest::newRow("right") << 2
                               << QList<QRect>{{194, 75, 50, 20},
                                               {194, 35, 50, 20},
                                               {194, -5, 50, 20}}
                               << int(Qt::AlignLeft);
        QTest::newRow("bars") << 0
                              << QList<QRect>{{20, 88, 56, 16}, {76, 88, 56, 16}, {133, 88, 56, 16}}
                              << int(Qt::AlignHCenter);
    }
    void axisLabelsStandInTheirBoxes()
    {
        QFETCH(int, axis);
        QFETCH(QList<QRect>, boxes);
        QFETCH(int, alignment);
        Chart c;
        c.chart.setScaleLabels({QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100")},
                               axis);
        c.chart.setSeriesColor(QColor(0, 128, 0, 40), 2);
        c.chart.setScaleColorSeries(2, axis);
        TextRecorder device(c.viewport.size());
        {
            QPainter painter(&device);
            c.chart.paintAxisLabels(&painter, axis);
        }
        QCOMPARE(device.texts().size(), 3);
        for (int i = 0; i < 3; ++i) {
            const DrawnText& drawn = device.texts().at(i);
            const QRect& box = boxes.at(i);
            const double start = drawn.start.x();
            const double end = start + drawn.width;
            if (alignment == Qt::AlignRight)
                QVERIFY2(qAbs(end - (box.right() + 1)) <= 1, qPrintable(drawn.text));
            else if (alignment == Qt::AlignLeft)
                QVERIFY2(qAbs(start - box.left()) <= 1, qPrintable(drawn.text));
            else
                QVERIFY2(qAbs((start + end) / 2 - (box.left() + box.width() / 2.0)) <= 1,
                         qPrintable(drawn.text));
            QVERIFY2(drawn.start.y() > box.top() && drawn.start.y() <= box.bottom() + 1,
                     qPrintable(drawn.text));
        }
        // Side labels take their series' colour, opaque; bar labels the grid colour.
        const QColor expected = axis == 0 ? kGrid : QColor(0, 128, 0);
        QCOMPARE(device.texts().first().color, expected);
    }

    void axisTitlesTurnAboutTheirAnchors_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<bool>("turned");
        // Anchors: (right + (W - left - right) / 2, H - 5), (15, top + (H - bottom - top) / 2),
        // (W - 15, the same), (0, 0).
        QTest::newRow("bottom") << 0 << QPoint(95, 95) << false;
        QTest::newRow("left") << 1 << QPoint(15, 45) << true;
        QTest::newRow("right") << 2 << QPoint(185, 45) << true;
        QTest::newRow("fourth") << 3 << QPoint(0, 0) << false;
    }
    void axisTitlesTurnAboutTheirAnchors()
    {
        QFETCH(int, axis);
        QFETCH(QPoint, anchor);
        QFETCH(bool, turned);
        Chart c;
        c.chart.setScaleTitle(QStringLiteral("U [V]"), axis);
        c.chart.setScaleTitleBlack(1, axis);
        TextRecorder device(c.viewport.size());
        {
            QPainter painter(&device);
            c.chart.paintAxisTitle(&painter, axis);
            c.chart.paintAxisTitle(&painter, 4);
        }
        QCOMPARE(device.texts().size(), 1);
        const DrawnText& drawn = device.texts().first();
        QCOMPARE(drawn.text, QStringLiteral("U [V]"));
        QCOMPARE(drawn.transform.map(QPointF(0, 0)), QPointF(anchor));
        QCOMPARE(qRound(drawn.transform.m12()), turned ? -1 : 0);
        // Centred in the 160 x 20 box about the anchor.
        QVERIFY(qAbs(drawn.start.x() + drawn.width / 2) <= 1);
        QCOMPARE(drawn.color, QColor(Qt::black));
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
