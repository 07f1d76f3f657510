// ctest-labels: gui
// The editable harmonic limit bar chart on its canvas: a double click selects the column under
// the pointer, a left-button drag sets the selected value within 0 and the maximum, the keys
// move the selection and step the value, and a chart that is not editable, or whose canvas is
// disabled, or without selection, ignores all of it. Painting happens on the canvas's paint, in
// grey on a disabled canvas.
#include "Vtl15CwhXyBarSettingsHarmonics.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace Vtl15;

namespace {

// Four columns on a 300 x 200 canvas with margins left 20, right 0, top 10, bottom 10: the plot
// is 280 x 180 pixels, a column 70 pixels wide; values 0 ... 10.
struct Canvas
{
    Canvas()
    {
        canvas.resize(300, 200);
        chart.setViewport(&canvas);
        chart.setMargins(20, 0, 10, 10);
        chart.setSeriesValues(QVector<float>{1.0F, 2.0F, 3.0F, 4.0F}, 0);
        chart.setSeriesRange(0.0F, 10.0F, 0);
        chart.setSeriesVisible(true, 0);
        chart.setEditable(true);
        canvas.installEventFilter(&chart);
    }
    void doubleClick(int x)
    {
        QTest::mouseDClick(&canvas, Qt::LeftButton, Qt::NoModifier, {x, 50});
    }
    void drag(int y)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(50, y), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &move);
    }
    void key(Qt::Key key) { QTest::keyClick(&canvas, key); }

    QWidget canvas;
    Vtl15CwhXyBarSettingsHarmonics chart;
};

} // namespace

class TestVtl15CwhXyBarSettingsHarmonics : public QObject
{
    Q_OBJECT

private slots:
    void doubleClickSelectsTheColumnUnderThePointer_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("first") << 25 << 0;
        QTest::newRow("second") << 95 << 1;
        QTest::newRow("last") << 299 << 3;
        QTest::newRow("left of the plot") << 10 << -1;
    }
    void doubleClickSelectsTheColumnUnderThePointer()
    {
        QFETCH(int, x);
        QFETCH(int, column);
        Canvas c;
        QSignalSpy selected(&c.chart, &Vtl15CwhXyBarSettingsHarmonics::signalBarSelected);
        c.doubleClick(x);
        QCOMPARE(c.chart.selectedColumn(), column);
        QCOMPARE(selected.count(), column < 0 ? 0 : 1);
    }

    void dragSetsTheValueWithinTheRange_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<float>("value");
        // value = 10 - (y - 10) / (180 / 10)
        QTest::newRow("top") << 10 << 10.0F;
        QTest::newRow("above the plot") << 0 << 10.0F;
        QTest::newRow("below the plot gives 0") << 199 << 0.0F;
        QTest::newRow("middle") << 100 << 5.0F;
    }
    void dragSetsTheValueWithinTheRange()
    {
        QFETCH(int, y);
        QFETCH(float, value);
        Canvas c;
        c.chart.setSelectedColumn(2);
        QSignalSpy changed(&c.chart, &Vtl15CwhXyBarSettingsHarmonics::signalGraphChanged);
        c.drag(y);
        QVERIFY(qAbs(c.chart.value(0, 2) - value) < 1e-4F);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 2);
        c.drag(y);
        QCOMPARE(changed.count(), 1);
    }

    void keysMoveTheSelectionAndStepTheValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("column");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("selections");
        QTest::addColumn<int>("changes");
        QTest::newRow("home") << 2 << int(Qt::Key_Home) << 0 << 1.0F << 1 << 0;
        QTest::newRow("end") << 1 << int(Qt::Key_End) << 3 << 4.0F << 1 << 0;
        QTest::newRow("left") << 2 << int(Qt::Key_Left) << 1 << 2.0F << 1 << 0;
        QTest::newRow("left at the start") << 0 << int(Qt::Key_Left) << 0 << 1.0F << 0 << 0;
        QTest::newRow("right at the end") << 3 << int(Qt::Key_Right) << 3 << 4.0F << 0 << 0;
        QTest::newRow("up") << 1 << int(Qt::Key_Up) << 1 << 2.05F << 0 << 1;
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 1 << 1.95F << 0 << 1;
        QTest::newRow("page up") << 1 << int(Qt::Key_PageUp) << 1 << 10.0F << 0 << 1;
        QTest::newRow("page down") << 1 << int(Qt::Key_PageDown) << 1 << 0.0F << 0 << 1;
    }
    void keysMoveTheSelectionAndStepTheValue()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, column);
        QFETCH(float, value);
        QFETCH(int, selections);
        QFETCH(int, changes);
        Canvas c;
        c.chart.setSelectedColumn(start);
        QSignalSpy selected(&c.chart, &Vtl15CwhXyBarSettingsHarmonics::signalBarSelected);
        QSignalSpy changed(&c.chart, &Vtl15CwhXyBarSettingsHarmonics::signalGraphChanged);
        c.key(Qt::Key(key));
        QCOMPARE(c.chart.selectedColumn(), column);
        QVERIFY(qAbs(c.chart.value(0, column) - value) < 1e-5F);
        QCOMPARE(selected.count(), selections);
        QCOMPARE(changed.count(), changes);
    }

    void pageUpAtTheMaximumStillReports()
    {
        Canvas c;
        c.chart.setSelectedColumn(0);
        QSignalSpy changed(&c.chart, &Vtl15CwhXyBarSettingsHarmonics::signalGraphChanged);
        c.key(Qt::Key_PageUp);
        c.key(Qt::Key_PageUp);
        QCOMPARE(changed.count(), 2);
    }

    void inputIsIgnored_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("selection");
        QTest::newRow("not editable") << false << true << 1;
        QTest::newRow("canvas disabled") << true << false << 1;
        QTest::newRow("nothing selected") << true << true << -1;
    }
    void inputIsIgnored()
    {
        QFETCH(bool, editable);
        QFETCH(bool, enabled);
        QFETCH(int, selection);
        Canvas c;
        c.chart.setEditable(editable);
        c.canvas.setEnabled(enabled);
        c.chart.setSelectedColumn(selection);
        QSignalSpy selected(&c.chart, &Vtl15CwhXyBarSettingsHarmonics::signalBarSelected);
        QSignalSpy changed(&c.chart, &Vtl15CwhXyBarSettingsHarmonics::signalGraphChanged);
        // A double click would make the selection the last row lacks.
        if (selection >= 0)
            c.doubleClick(95);
        c.drag(100);
        c.key(Qt::Key_PageUp);
        c.key(Qt::Key_Home);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(c.chart.selectedColumn(), selection);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(c.chart.value(0, 1), 2.0F);
    }

    void paintsOnTheCanvasPaintEvent()
    {
        Canvas c;
        c.chart.setBackgroundColor(QColor(1, 2, 3));
        c.chart.setSeriesValues(QVector<float>{5.0F}, 1);
        c.chart.setSeriesRange(0.0F, 10.0F, 1);
        c.chart.setSeriesVisible(true, 1);
        c.chart.setLimitLabel(QStringLiteral("limit"));
        const QPixmap shot = c.canvas.grab();
        const QImage image = shot.toImage();
        QCOMPARE(image.pixelColor(2, 2), QColor(1, 2, 3));
        // The limit line halfway: y = 190 - 5 / 10 * 180 = 100, blue and dashed.
        bool blue = false;
        for (int x = 20; x < 300 && !blue; ++x)
            blue = image.pixelColor(x, 100).blue() > 200 && image.pixelColor(x, 100).red() < 60;
        QVERIFY(blue);
    }

    // An order without a limit (NaN, as a norm that sets none gives it) draws no bar and no
    // limit line; the other columns stand as before, and the painter ends with every state it
    // saved restored (a state left saved would carry the limit's pen into later drawing).
    void valuesWithoutANumberDrawNothing()
    {
        Canvas c;
        c.chart.setBackgroundColor(Qt::white);
        c.chart.setSeriesValues(QVector<float>{1.0F, float(qQNaN()), 3.0F, 4.0F}, 0);
        c.chart.setSeriesValues(QVector<float>{float(qQNaN())}, 1);
        c.chart.setSeriesRange(0.0F, 10.0F, 1);
        c.chart.setSeriesVisible(true, 1);
        QStringList warnings;
        QImage image;
        {
            const VtlTest::WarningCollector collector(&warnings);
            image = c.canvas.grab().toImage();
        }
        QVERIFY2(warnings.filter(QStringLiteral("saved state")).isEmpty(),
                 qPrintable(warnings.join(QLatin1Char('\n'))));
        // Column 1 starts at 25 + 68.75 and column 0 at 25; near the baseline 190.
        QCOMPARE(image.pixelColor(120, 185), QColor(Qt::white));
        QVERIFY(image.pixelColor(50, 185) != QColor(Qt::white));
    }

    void barsAndLimitTurnGreyOnADisabledCanvas_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QColor>("foot");      // column 3 at y 185, near the baseline 190
        QTest::addColumn<QColor>("neighbour"); // column 0 at y 185
        QTest::addColumn<QColor>("limit");
        const QColor cyan(0, 255, 255);
        const QColor grey(159, 159, 159);
        // The red veil of alpha 96 over cyan.
        const QColor veiled(96, 159, 159);
        QTest::newRow("enabled") << true << -1 << cyan << cyan << QColor(0, 0, 255);
        QTest::newRow("enabled, column 3 selected")
            << true << 3 << veiled << cyan << QColor(0, 0, 255);
        QTest::newRow("disabled") << false << -1 << grey << grey << QColor(127, 127, 127);
        QTest::newRow("disabled, the selection is not veiled")
            << false << 3 << grey << grey << QColor(127, 127, 127);
    }
    void barsAndLimitTurnGreyOnADisabledCanvas()
    {
        QFETCH(bool, enabled);
        QFETCH(int, selected);
        QFETCH(QColor, foot);
        QFETCH(QColor, neighbour);
        QFETCH(QColor, limit);
        Canvas c;
        c.chart.setBackgroundColor(Qt::white);
        c.chart.setSeriesValues(QVector<float>{5.0F}, 1);
        c.chart.setSeriesRange(0.0F, 10.0F, 1);
        c.chart.setSeriesVisible(true, 1);
        c.chart.setSelectedColumn(selected);
        c.canvas.setEnabled(enabled);
        const QImage image = c.canvas.grab().toImage();

        // A column is 275 / 112 units; column k starts at 25 + 68.75 k and is 54 pixels wide.
        auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3
                && qAbs(a.blue() - b.blue()) <= 3;
        };
        QVERIFY2(near(image.pixelColor(250, 185), foot),
                 qPrintable(image.pixelColor(250, 185).name()));
        QVERIFY2(near(image.pixelColor(50, 185), neighbour),
                 qPrintable(image.pixelColor(50, 185).name()));
        // Between the bars the background shows.
        QCOMPARE(image.pixelColor(22, 185), QColor(Qt::white));
        bool found = false;
        for (int x = 20; x < 300 && !found; ++x)
            found = near(image.pixelColor(x, 100), limit);
        QVERIFY(found);
    }
};

VTL_TEST_MAIN(TestVtl15CwhXyBarSettingsHarmonics)
#include "tst_vtl15cwhxybarsettingsharmonics.moc"
