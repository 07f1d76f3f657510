// ctest-labels: gui
#include "LegendWidget.h"
#include "SeriesDotPainter.h"
#include "SeriesPolylinePainter.h"
#include "VtlTest.h"
#include "WorldDeviceLinearTranslator.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>

#include <optional>

namespace {

// An absent name and an empty name are different cases for the legend, hence the optional. The
// colour of the dot is how a test recognises the entry later.
void addSeries(GraphPlot& plot, std::optional<std::string> name, const QColor& colour)
{
    plot.series.push_back(
        SeriesEntry{std::make_unique<Series>(std::vector<WorldPoint>{{1.0, 1.0}}, std::move(name)),
                    std::make_unique<SeriesDotPainter>(colour)});
}

// Gives null if the legend has no layout or one of another kind.
QGridLayout* gridOf(LegendWidget& legend)
{
    return qobject_cast<QGridLayout*>(legend.layout());
}

// The pixel at the symbol's place (20, 20) of the legend cell.
QRgb symbolPixel(QGridLayout& grid, int row, int column)
{
    // There must be a widget at the position, since the result of itemAtPosition is used
    // unchecked. This works for empty cells too because the legend fills them with widgets.
    QWidget* cell = grid.itemAtPosition(row, column)->widget();
    QImage image(cell->size(), QImage::Format_ARGB32);
    // An entry without a symbol leaves the white fill, or its own white, at the probed pixel, so
    // white means an empty cell.
    image.fill(Qt::white);
    cell->render(&image);
    return image.pixel(20, 20);
}

} // namespace

class TstLegendWidget : public QObject
{
    Q_OBJECT

private slots:
    // Entries run on across plots: L1 to L4 and the empty name fill row 0, then "N" and "limit"
    // take columns 0 and 1 of row 1.
    void rowsOfFiveNamedEntries()
    {
        GraphPlotList plots;
        plots.push_back(std::make_unique<GraphPlot>());
        plots.push_back(std::make_unique<GraphPlot>());
        for (int i = 0; i < 4; ++i) {
            addSeries(*plots[0], "L" + std::to_string(i + 1), Qt::red);
        }
        addSeries(*plots[0], std::nullopt, Qt::red);
        addSeries(*plots[1], std::string(), Qt::green);
        addSeries(*plots[1], "N", Qt::blue);
        addSeries(*plots[1], std::string("limit"), Qt::black);

        LegendWidget legend(&plots);
        // The result is the number of rows: seven entries at five per row need two.
        QCOMPARE(legend.refresh(), 2);
        QGridLayout* grid = gridOf(legend);
        QVERIFY(grid != nullptr);
        // Seven named series (an empty name counts, an absent one does not): the last row has
        // two entries and three empty cells.
        QCOMPARE(grid->count(), 10);
        QCOMPARE(grid->rowCount(), 2);
        // The legend is not shown, so the layout has to be activated by hand. Without this the
        // cells would not have their final size when they are rendered.
        legend.resize(800, 120);
        grid->activate();
        // Black is the colour of "limit", which confirms both the order and the skipped series
        // without a name. Had that one been counted, "limit" would sit in column 2.
        QCOMPARE(symbolPixel(*grid, 1, 1), qRgb(0, 0, 0));
        QCOMPARE(symbolPixel(*grid, 1, 2), qRgb(255, 255, 255));
        QCOMPARE(symbolPixel(*grid, 1, 4), qRgb(255, 255, 255));
        QCOMPARE(legend.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(legend.autoFillBackground());
    }

    void refreshReplacesTheEntries()
    {
        GraphPlotList plots;
        plots.push_back(std::make_unique<GraphPlot>());
        addSeries(*plots[0], std::string("U1"), Qt::red);
        LegendWidget legend(&plots);
        QCOMPARE(legend.refresh(), 1);
        // The guarded pointer turns null when the widget is destroyed, so the test can tell
        // removal from the grid and deletion apart.
        QPointer<QWidget> entry = gridOf(legend)->itemAtPosition(0, 0)->widget();
        QVERIFY(!entry.isNull());

        plots[0]->series.clear();
        QCOMPARE(legend.refresh(), 0);
        // The old entry has left the grid as soon as refresh returns, although the widget itself
        // still exists.
        QCOMPARE(gridOf(legend)->count(), 0);
        // The replaced entry goes with the event loop.
        QVERIFY(!entry.isNull());
        // Deferred deletions are not handled by ordinary event processing outside an event loop,
        // so they are requested by type, here for all receivers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(entry.isNull());

        // A null plot list and null plots give an empty legend.
        plots.push_back(nullptr);
        QCOMPARE(legend.refresh(), 0);
        LegendWidget withoutList(nullptr);
        QCOMPARE(withoutList.refresh(), 0);
    }

    void entriesPaintSymbolAndName()
    {
        GraphPlotList plots;
        plots.push_back(std::make_unique<GraphPlot>());
        addSeries(*plots[0], std::string("U<sub>1</sub>"), Qt::red);
        // This series has no points. Its entry still appears with a line symbol, so the legend
        // goes by the name and the painter and not by the data.
        plots[0]->series.push_back(
            SeriesEntry{std::make_unique<Series>(std::vector<WorldPoint>{}, std::string("lim")),
                        std::make_unique<SeriesPolylinePainter>(Qt::blue)});
        LegendWidget legend(&plots);
        QCOMPARE(legend.refresh(), 1);
        legend.resize(800, 60);
        legend.layout()->activate();

        QWidget* dotEntry = gridOf(legend)->itemAtPosition(0, 0)->widget();
        QImage dot(dotEntry->size(), QImage::Format_ARGB32);
        dot.fill(Qt::white);
        dotEntry->render(&dot);
        QCOMPARE(dot.pixel(20, 20), qRgb(255, 0, 0));
        // The name is drawn around (70, 20).
        bool inked = false;
        // Looks for any ink in a region instead of at one pixel, since the exact shape of the
        // glyphs depends on the installed font. The search ends at the first hit.
        for (int x = 55; x < 90 && !inked; ++x) {
            for (int y = 10; y < 30 && !inked; ++y) {
                inked = dot.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        QVERIFY(inked);

        QWidget* lineEntry = gridOf(legend)->itemAtPosition(0, 1)->widget();
        QImage line(lineEntry->size(), QImage::Format_ARGB32);
        line.fill(Qt::white);
        lineEntry->render(&line);
        // Both ends of the symbol, 8 pixels either side of x = 20, are blue, while a point 4
        // pixels below its middle is white. That tells a thin horizontal line from a dot.
        QCOMPARE(line.pixel(12, 20), qRgb(0, 0, 255));
        QCOMPARE(line.pixel(28, 20), qRgb(0, 0, 255));
        QCOMPARE(line.pixel(20, 24), qRgb(255, 255, 255));
    }
};

VTL_TEST_MAIN(TstLegendWidget)
#include "tst_legendwidget.moc"
