// ctest-links: vtl_models_plots
// The period-value and ANSI/CBEMA graphs: their construction values (durations on a logarithmic
// axis, the fixed vertical extent, one point waveform per series), the ANSI/CBEMA graph's
// horizontal extent of 1 ms to 100 s, its draw mode, its own copy of the configured curves, the
// paths of the ANSI and CBEMA tolerance curves, and a rendered graph that shows the curves with
// the event points in percent, or nothing but a warning when the values are not in percent; the
// configured colours of event value types, whose kinds and codes the plot settings have no style
// for, taken without warnings.
#include "LogScale.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrGraphAnalysisAnsiCbema.h"
#include "Vtl15CegrGraphAnalysisPeriodValue.h"
#include "Vtl15CegrPointDraw.h"
#include "Vtl15CmgrCurveANSI.h"
#include "Vtl15CmgrCurveCBEMA.h"
#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15CmgrCurveLine.h"
#include "Vtl15CmgrCurvePoint.h"
#include "Vtl15CmgrPointWaveform.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CmstPeriodValuePlotModel.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CpaPlotMeasurePhase.h"
#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15CpcWaveformInfo.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>

#include <functional>
#include <memory>

using namespace Vtl15;

namespace {

using Points = QVector<QPair<float, float>>;
using Lines = QVector<int>;

constexpr int kLine = Vtl15CmgrCurveLine::LineType_Line;
constexpr int kManhattan = Vtl15CmgrCurveLine::LineType_Manhattan;
constexpr qint32 kShownPercent = 1;
constexpr qint32 kShownStored = 0;
constexpr qint64 kMs = 1000000;

Vtl15CmgrCurveANSI ansiCurve(const Points& points, const Lines& lines)
{
    Vtl15CmgrCurveANSI curve;
    for (const auto& point : points)
        curve.appendPoint(Vtl15CmgrCurvePoint(point.first, point.second));
    for (const int line : lines)
        curve.appendLine(Vtl15CmgrCurveLine(line));
    return curve;
}

Vtl15CmgrCurveCBEMA cbemaCurve(const Points& points)
{
    Vtl15CmgrCurveCBEMA curve;
    for (const auto& point : points)
        curve.appendPoint(Vtl15CmgrCurvePoint(point.first, point.second));
    return curve;
}

// A plot of 400 x 200 pixels over 1 ms .. 100 s and 0 .. 200 %.
Vtl15CegrCoordinateMatrix percentMatrix()
{
    return Vtl15CegrCoordinateMatrix(QRectF(0, 0, 400, 200),
                                     Vtl15CmgrRect(Vtl15CmgrPoint(logScaled(kMs), 0.0),
                                                   Vtl15CmgrPoint(logScaled(100000 * kMs), 200.0)));
}

// One series of dips: (duration in ns, value).
Vtl15CegrGraphPeriodValue::Series dips(const QVector<QPair<qint64, double>>& events, qint32 unit)
{
    QVector<Vtl15CmstPeriodValuePlotModel::Point> points;
    for (const auto& event : events)
        points.append({Vtl15SmgrDot{event.first, event.second},
                       Vtl15CmtDateTime(quint64(points.size() + 1) * 1000000000ull)});
    Vtl15CegrGraphPeriodValue::Series series;
    series.append(QSharedPointer<Vtl15CmstPeriodValuePlotModel>::create(
        Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(MTVoltage, 0, 130), undefinedAveraging, unit),
        points));
    return series;
}

// Curves whose upper ANSI curve is a straight line at 60 % of the height (120 % of 200 %) and
// whose upper CBEMA curve falls from the top towards its asymptote at a third.
struct ConfiguredCurves
{
    ConfiguredCurves();
    Vtl15CmgrCurveLimits limits;
};

ConfiguredCurves::ConfiguredCurves()
{
    limits.ansi().upperCurve() = ansiCurve({{0.0f, 0.6f}, {1.0f, 0.6f}}, {kLine});
    limits.ansi().lowerCurve() =
        ansiCurve({{0.0f, 0.2f}, {0.3f, 0.3f}, {0.6f, 0.4f}}, {kManhattan, kManhattan});
    limits.cbema().upperCurve() = cbemaCurve({{0.0f, 1.0f}, {0.2f, 0.6f}, {1.0f, 0.4f}});
    limits.cbema().lowerCurve() = cbemaCurve({{0.0f, 0.0f}, {0.2f, 0.1f}, {1.0f, 0.3f}});
}

int countColour(const QImage& image, const QColor& colour, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// The warnings the call writes, in order.
QStringList warningsOf(const std::function<void()>& call)
{
    static QStringList* collected = nullptr;
    QStringList warnings;
    collected = &warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && collected)
                collected->append(text);
        });
    call();
    qInstallMessageHandler(previous);
    collected = nullptr;
    return warnings;
}

QImage render(Vtl15CegrGraph& graph)
{
    QImage image(600, 400, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    graph.paint(&painter, Vtl15CegeCoordinateMatrix(QRectF(0, 0, 600, 400), graph.sceneRect()));
    return image;
}

const QColor kCurveColour(0xf5, 0x92, 0x3d);

} // namespace

class TstVtl15CegrGraphCurve : public QObject
{
    Q_OBJECT

private slots:
    void periodValueGraph();
    void valueDurationAxisHoldsEveryDot_data();
    void valueDurationAxisHoldsEveryDot();
    void configuredEventColours_data();
    void configuredEventColours();
    void eventSeriesTakeTheirKindsColours_data();
    void eventSeriesTakeTheirKindsColours();
    void ansiCbemaExtentModeAndCurves();
    void rangesOfEveryDrawMode_data();
    void rangesOfEveryDrawMode();
    void ansiPath_data();
    void ansiPath();
    void cbemaPath();
    void paintsCurvesWithTheEvents();
    void valuesNotInPercentAreRefused();
    void pressOutsideThePlotSelectsNothing();
};

void TstVtl15CegrGraphCurve::periodValueGraph()
{
    const Vtl15CegrGraphPeriodValue::Series series =
        dips({{10 * kMs, 50.0}, {kMs, 150.0}}, kShownStored);
    Vtl15CegrGraphAnalysisPeriodValue graph(series, qMakePair(0, 0), Qt::white, Qt::black, nullptr);
    QCOMPARE(graph.horizontalQuantity(), 2);
    QCOMPARE(graph.horizontalScaleType(), 1);
    QVERIFY(!graph.penWidthFlag());
    QCOMPARE(graph.verticalMinimum(), -Vtl15CegrGraphPeriodValue::kVerticalLimit);
    QCOMPARE(graph.verticalMaximum(), Vtl15CegrGraphPeriodValue::kVerticalLimit);
    QCOMPARE(graph.waveformCount(), 1u);
    auto waveform = std::dynamic_pointer_cast<Vtl15CmgrPointWaveform>(graph.waveform(0));
    QVERIFY(waveform != nullptr);
    QVERIFY(dynamic_cast<const Vtl15CegrPointDraw*>(waveform->draw()) != nullptr);
    QCOMPARE(graph.waveformInfos().size(), 1);
    QCOMPARE(waveform->waveformInfo(), graph.waveformInfos().first());
    // The durations' logarithmic positions, widened to the 1-2-5 values just outside them: 0.5 to
    // 20 ms for events of 1 and 10 ms.
    QCOMPARE(graph.horizontalRange(), qMakePair(logScaled(kMs / 2), logScaled(20 * kMs)));
}

// The value/duration axis reaches past its shortest and longest events to the next 1-2-5
// durations, so that the dots at both ends are drawn whole: the run command's card holds swells
// of 60 ms, dips of 100 ms and interruptions of 1 s (the swell's dot was cut at the left edge).
void TstVtl15CegrGraphCurve::valueDurationAxisHoldsEveryDot_data()
{
    QTest::addColumn<QVector<qint64>>("durations");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::newRow("the card's events")
        << QVector<qint64>{60 * kMs, 100 * kMs, 1000 * kMs} << 50 * kMs << 2000 * kMs;
    QTest::newRow("one event of 3 ms") << QVector<qint64>{3 * kMs} << 2 * kMs << 5 * kMs;
    QTest::newRow("from 20 to 500 ms")
        << QVector<qint64>{20 * kMs, 500 * kMs} << 10 * kMs << 1000 * kMs;
    QTest::newRow("from 50 to 200 ms")
        << QVector<qint64>{50 * kMs, 200 * kMs} << 20 * kMs << 500 * kMs;
}
void TstVtl15CegrGraphCurve::valueDurationAxisHoldsEveryDot()
{
    QFETCH(QVector<qint64>, durations);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QVector<QPair<qint64, double>> events;
    for (const qint64 duration : durations)
        events.append({duration, 100.0});
    Vtl15CegrGraphAnalysisPeriodValue graph(dips(events, kShownStored), qMakePair(0, 0), Qt::white,
                                            Qt::black, nullptr);
    QCOMPARE(graph.horizontalRange(), qMakePair(logScaled(from), logScaled(to)));
    QCOMPARE(graph.sceneRect().left(), logScaled(from));
    QCOMPARE(graph.sceneRect().right(), logScaled(to));
}

namespace {

// A colour of its own for each phase and source of the voltage set.
QColor styleColour(int phase, int source)
{
    return QColor(phase * 30, source - 100, 7);
}

int g_warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtWarningMsg)
        ++g_warnings;
}

} // namespace

void TstVtl15CegrGraphCurve::configuredEventColours_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("source");
    // Event kinds name no measure source: the minimum's style.
    QTest::newRow("dip on L2N") << 0 << 1 << 1 << 2 << 128;
    QTest::newRow("polyphase swell on L3N") << 0 << 2 << 0x12 << 4 << 128;
    QTest::newRow("average on L1N") << 0 << 0 << 130 << 1 << 130;
    QTest::newRow("maximum on L3") << 0 << 9 << 129 << 4 << 129;
    // Transients read the voltage set; a code without a phase reads L1.
    QTest::newRow("transient of any channel") << 35 << 254 << 2 << 1 << 128;
    // A code without a set of its own reads the first one.
    QTest::newRow("measure 50") << 50 << 1 << 254 << 2 << 128;
}

void TstVtl15CegrGraphCurve::configuredEventColours()
{
    QFETCH(int, measure);
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(int, phase);
    QFETCH(int, source);
    QVERIFY(Vtl15CpaPlot::lookupCode(50) < 0);
    Vtl15CpaPlot plot;
    Vtl15CpaPlotMeasure voltage = plot.measure(0);
    for (int p : {1, 2, 4}) {
        Vtl15CpaPlotMeasurePhase styles = voltage.phase(p);
        for (int s = Vtl15CpaPlotMeasurePhase::kSourceMinimum;
             s <= Vtl15CpaPlotMeasurePhase::kSourceInstantaneous; ++s)
            styles.setType(s, Vtl15CpaPlotMeasurePhaseType(styleColour(p, s)));
        voltage.setPhase(p, styles);
    }
    plot.setMeasure(0, voltage);

    Vtl15CegrGraphPeriodValue::Series series = dips({{kMs, 50.0}}, kShownStored);
    series.append(QSharedPointer<Vtl15CmstPeriodValuePlotModel>::create(
        Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(quint8(measure), quint8(channel), value),
                                  undefinedAveraging, kShownStored),
        QVector<Vtl15CmstPeriodValuePlotModel::Point>()));
    Vtl15CegrGraphAnalysisPeriodValue graph(series, qMakePair(0, 0), Qt::white, Qt::black, nullptr);
    QCOMPARE(graph.waveformInfos().size(), 2);
    g_warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    graph.setConfiguredColours(plot);
    qInstallMessageHandler(previous);
    QCOMPARE(g_warnings, 0);
    // The first series is the voltage average on L1N.
    QCOMPARE(graph.waveformInfos().at(0)->color(), styleColour(1, 130));
    QCOMPARE(graph.waveformInfos().at(1)->color(), styleColour(phase, source));
}

// Dips, swells and interruptions, of one phase, per phase or polyphase, take the colours of
// event styles 2, 1 and 3 as the events band does; the voltage average keeps its configured colour.
void TstVtl15CegrGraphCurve::eventSeriesTakeTheirKindsColours_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("style");
    QTest::newRow("dip") << 1 << 2;
    QTest::newRow("swell") << 2 << 1;
    QTest::newRow("interruption") << 3 << 3;
    QTest::newRow("polyphase dip") << (1 | 0x10) << 2;
    QTest::newRow("polyphase swell") << (2 | 0x10) << 1;
    QTest::newRow("per-phase interruption of L1 and L3") << (3 | 0x08 | 0x20 | 0x80) << 3;
    QTest::newRow("voltage maximum, no event") << 129 << 0;
}

void TstVtl15CegrGraphCurve::eventSeriesTakeTheirKindsColours()
{
    QFETCH(int, value);
    QFETCH(int, style);
    Vtl15CpaPlotEvent styles;
    for (int s = 1; s <= 3; ++s)
        styles.setEventStyle(s, Vtl15CpaPlotMeasurePhaseType(QColor(10 * s, 20, 30)));
    Vtl15CegrGraphPeriodValue::Series series = dips({{kMs, 50.0}}, kShownStored);
    series.append(QSharedPointer<Vtl15CmstPeriodValuePlotModel>::create(
        Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(MTVoltage, 0, value), undefinedAveraging,
                                  kShownStored),
        QVector<Vtl15CmstPeriodValuePlotModel::Point>()));
    Vtl15CegrGraphAnalysisPeriodValue graph(series, qMakePair(0, 0), Qt::white, Qt::black, nullptr);
    const QColor before = graph.waveformInfos().at(1)->color();
    const QColor average = graph.waveformInfos().at(0)->color();
    graph.setEventColours(styles);
    QCOMPARE(graph.waveformInfos().at(0)->color(), average);
    QCOMPARE(graph.waveformInfos().at(1)->color(), style ? QColor(10 * style, 20, 30) : before);
}

void TstVtl15CegrGraphCurve::ansiCbemaExtentModeAndCurves()
{
    ConfiguredCurves configuration;
    Vtl15CmgrCurveLimits& configured = configuration.limits;
    Vtl15CegrGraphAnalysisAnsiCbema graph(dips({{10 * kMs, 50.0}}, kShownPercent), qMakePair(0, 0),
                                          Qt::white, Qt::black, nullptr, configured);
    // 1 ms to 100 s whatever the events' durations.
    QCOMPARE(graph.horizontalRange(), qMakePair(qint64(25165824), qint64(46137344)));
    QCOMPARE(graph.horizontalBegin(), qint64(25165824));
    QCOMPARE(graph.horizontalEnd(), qint64(46137344));
    QCOMPARE(graph.horizontalScaleType(), 1);
    QCOMPARE(graph.drawMode(), int(Vtl15CegrGraphCurve::kDrawModeAnsi));
    QCOMPARE(graph.curvePen().color(), kCurveColour);
    QCOMPARE(graph.curvePen().widthF(), 2.0);

    // The graph draws its own copy: later changes of the configuration do not reach it.
    QCOMPARE(graph.curveLimits(), &graph.ownCurveLimits());
    configured.ansi().upperCurve().point(0).setY(0.9f);
    QCOMPARE(graph.curveLimits()->ansi().upperCurve().pointAt(0).y(), 0.6f);

    // Every setting announces the mode, also an unchanged one.
    QSignalSpy changed(&graph, &Vtl15CegrGraphCurve::signalDrawModeChanged);
    graph.setDrawMode(Vtl15CegrGraphCurve::kDrawModeCbema);
    graph.setDrawMode(Vtl15CegrGraphCurve::kDrawModeCbema);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(graph.drawMode(), int(Vtl15CegrGraphCurve::kDrawModeCbema));
}

void TstVtl15CegrGraphCurve::rangesOfEveryDrawMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("top");
    QTest::newRow("ANSI") << int(Vtl15CegrGraphCurve::kDrawModeAnsi) << 200.0;
    QTest::newRow("CBEMA") << int(Vtl15CegrGraphCurve::kDrawModeCbema) << 300.0;
    // Another mode draws the ANSI set, but over the wide range.
    QTest::newRow("mode 2") << 2 << 300.0;
    QTest::newRow("negative mode") << -1 << 300.0;
}

void TstVtl15CegrGraphCurve::rangesOfEveryDrawMode()
{
    QFETCH(int, mode);
    QFETCH(double, top);
    const Vtl15CmgrDoubleRange& values = Vtl15CegrGraphCurve::valueRange(mode);
    QCOMPARE(qMakePair(values.from(), values.to()), qMakePair(0.0, top));
    // 1 ms to 100 s in every mode.
    const Vtl15CmgrInt64Range& durations = Vtl15CegrGraphCurve::durationRange(mode);
    QCOMPARE(qMakePair(durations.begin(), durations.end()),
             qMakePair(qint64(1000000), qint64(100000000000)));
}

void TstVtl15CegrGraphCurve::ansiPath_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<int>("count");
    // The five points and a corner after each Manhattan connection, and the carry to the right.
    QTest::newRow("line, line, manhattan, manhattan")
        << Points{{0.0f, 1.0f}, {0.1f, 0.9f}, {0.2f, 0.7f}, {0.4f, 0.6f}, {0.6f, 0.55f}}
        << Lines{kLine, kLine, kManhattan, kManhattan} << 8;
    QTest::newRow("three manhattan")
        << Points{{0.0f, 0.0f}, {0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.45f}}
        << Lines{kManhattan, kManhattan, kManhattan} << 8;
    // A curve that reaches the right end is not carried further.
    QTest::newRow("to the right end") << Points{{0.0f, 0.5f}, {1.0f, 0.5f}} << Lines{kLine} << 2;
    QTest::newRow("no points") << Points{} << Lines{} << 0;
}

void TstVtl15CegrGraphCurve::ansiPath()
{
    QFETCH(Points, points);
    QFETCH(Lines, lines);
    const QPolygonF path = Vtl15CegrGraphCurve::ansiPath(ansiCurve(points, lines), percentMatrix());
    QTEST(int(path.size()), "count");
    if (path.isEmpty())
        return;
    // The first point: x 0 at the left edge, y a fraction of the 200 px height from the bottom.
    QCOMPARE(path.first(), QPointF(0, 200 - 200 * double(points.first().second)));
    // A Manhattan connection steps vertically first: the corner keeps the point's x.
    for (int i = 0, p = 0; i < lines.size(); ++i, ++p) {
        if (lines.at(i) != kManhattan)
            continue;
        QCOMPARE(path.at(p + 1).x(), path.at(p).x());
        ++p;
    }
    // Carried to the right end at the last point's height.
    QCOMPARE(path.last().x(), 400.0);
    QCOMPARE(path.last().y(), path.at(path.size() - 2).y());
}

void TstVtl15CegrGraphCurve::cbemaPath()
{
    const Vtl15CegrCoordinateMatrix m = percentMatrix();
    // The first two points on one height give no hyperbola.
    QVERIFY(
        Vtl15CegrGraphCurve::cbemaPath(cbemaCurve({{0.0f, 0.5f}, {0.2f, 0.5f}, {1.0f, 0.4f}}), m)
            .isEmpty());
    QVERIFY(Vtl15CegrGraphCurve::cbemaPath(cbemaCurve({{0.0f, 0.5f}, {0.2f, 0.4f}}), m).isEmpty());

    const QPolygonF path =
        Vtl15CegrGraphCurve::cbemaPath(cbemaCurve({{0.0f, 1.0f}, {0.2f, 0.6f}, {1.0f, 0.4f}}), m);
    QCOMPARE(path.size(), Vtl15CegrGraphCurve::kCbemaSteps + 1);
    // Through the first point, from there to the right end, falling towards the asymptote at
    // 40 % of the height (y 120) without reaching it.
    QCOMPARE(path.first(), QPointF(0, 0));
    QCOMPARE(path.last().x(), 400.0);
    // Through the second point at a fifth of the width (x 80): 60 % of the height.
    const int second = Vtl15CegrGraphCurve::kCbemaSteps / 5;
    QVERIFY2(qAbs(path.at(second).x() - 80) <= 1, qPrintable(QString::number(path.at(second).x())));
    QVERIFY2(qAbs(path.at(second).y() - 80) <= 1, qPrintable(QString::number(path.at(second).y())));
    for (int i = 1; i < path.size(); ++i) {
        QVERIFY(path.at(i).y() >= path.at(i - 1).y());
        QVERIFY(path.at(i).y() < 120);
    }
}

void TstVtl15CegrGraphCurve::paintsCurvesWithTheEvents()
{
    // Dips of 10 ms at 50 % and of 1 s at 150 %.
    const ConfiguredCurves configured;
    Vtl15CegrGraphAnalysisAnsiCbema graph(
        dips({{10 * kMs, 50.0}, {1000 * kMs, 150.0}}, kShownPercent), qMakePair(0, 0), Qt::white,
        Qt::black, nullptr, configured.limits);
    QImage image;
    QCOMPARE(warningsOf([&] { image = render(graph); }), QStringList());
    // Every vertical range shows 0 .. 200 % for the ANSI set.
    for (const Vtl15CmgrVerticalRange* range : graph.verticalRangeCommander()->ranges()) {
        QCOMPARE(qMakePair(range->range().from(), range->range().to()), qMakePair(0.0, 200.0));
        QVERIFY(!range->isAutoScale());
    }
    // Plot rectangle (60, 20, 480, 330): the upper ANSI curve, a straight line at 120 %, runs
    // across it at y 20 + 330 x 0.4 = 152.
    QVERIFY(countColour(image, kCurveColour, QRect(60, 150, 480, 5)) > 400);
    QCOMPARE(countColour(image, kCurveColour, QRect(0, 0, 60, 400)), 0);
    // The events, in their series' colour: 50 % at y 20 + 330 x 0.75 = 267.5, 150 % at 102.5.
    const QColor dots = graph.waveformInfos().first()->color();
    QVERIFY(countColour(image, dots, QRect(60, 262, 480, 12)) > 0);
    QVERIFY(countColour(image, dots, QRect(60, 97, 480, 12)) > 0);

    // The CBEMA set over 0 .. 300 %: its upper curve starts at the top left corner of the plot.
    graph.setDrawMode(Vtl15CegrGraphCurve::kDrawModeCbema);
    image = render(graph);
    for (const Vtl15CmgrVerticalRange* range : graph.verticalRangeCommander()->ranges())
        QCOMPARE(qMakePair(range->range().from(), range->range().to()), qMakePair(0.0, 300.0));
    QVERIFY(countColour(image, kCurveColour, QRect(60, 20, 20, 20)) > 0);
    QVERIFY(countColour(image, kCurveColour, QRect(60, 150, 480, 5)) < 50);
}

void TstVtl15CegrGraphCurve::valuesNotInPercentAreRefused()
{
    const ConfiguredCurves configured;
    Vtl15CegrGraphAnalysisAnsiCbema graph(dips({{10 * kMs, 50.0}}, kShownStored), qMakePair(0, 0),
                                          Qt::white, Qt::black, nullptr, configured.limits);
    QImage image;
    // Without a range in percent neither scale has a range to show.
    QCOMPARE(warningsOf([&] { image = render(graph); }), QStringList{QStringLiteral("no range")});
    QCOMPARE(countColour(image, kCurveColour, image.rect()), 0);
    QCOMPARE(image.pixelColor(300, 200), QColor(Qt::white));
    // The background is filled up to the window's edge: no outline in the painter's pen.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 399), QColor(Qt::white));
}

void TstVtl15CegrGraphCurve::pressOutsideThePlotSelectsNothing()
{
    Vtl15CegrGraphAnalysisPeriodValue graph(dips({{10 * kMs, 50.0}}, kShownStored), qMakePair(0, 0),
                                            Qt::white, Qt::black, nullptr);
    graph.setEventIds(Vtl15CegrGraphPeriodValue::EventIds{
        {Vtl15CmgTimedValueType(Vtl15CmtDateTime(1000000000ull),
                                Vtl15CmgValueType(MTVoltage, 0, 130)),
         Vtl15CmstEventId()}});
    QSignalSpy selected(&graph, &Vtl15CegrGraphPeriodValue::signalEventsSelected);
    const Vtl15CegeCoordinateMatrix view(QRectF(0, 0, 600, 400), graph.sceneRect());
    Vtl15SmgrDot dot;
    QPointF point;
    Vtl15ImgrWaveform* waveform = nullptr;
    double distance = 0.0;
    QVERIFY(graph.findNearestPoint(dot, point, waveform, distance, QPointF(300, 200), view));
    // The dot lies inside the plot; a press on it picks its event.
    graph.pressAt(point, view);
    QCOMPARE(selected.size(), 1);
    // The same place seen through a view whose plot rectangle does not hold it: nothing.
    const Vtl15CegeCoordinateMatrix moved(QRectF(point.x() + 1, 0, 600, 400), graph.sceneRect());
    graph.pressAt(point, moved);
    QCOMPARE(selected.size(), 1);
}

VTL_TEST_MAIN(TstVtl15CegrGraphCurve)
#include "tst_vtl15cegrgraphcurve.moc"
