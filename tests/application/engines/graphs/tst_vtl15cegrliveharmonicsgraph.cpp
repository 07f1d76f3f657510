/*
 * Exercises the live harmonics graph from the building of its waveforms to the bars computed from
 * live values. The keys handed to setValueTypes() yield one waveform and one plot model each,
 * paired by index; updateData() then fills the models from the live store or, for limits, from the
 * values given to the graph. The store is a member of the test class, installed before each test
 * and uninstalled after it. Colours and visibility live there too, so what one test changes could
 * reach the next unless it is reset.
 */
#include "LiveGraphModel.h"
#include "Vtl15CegrLiveHarmonicsGraph2d.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrLimitWaveform.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Cpl.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

namespace {

using Graph = Vtl15CegrLiveHarmonicsGraph2d;
using Keys = QList<Vtl15CmgValueTypeWithUnit>;

constexpr quint8 kVoltageL1 = 0;
constexpr quint8 kVoltageL2 = 1;
constexpr quint8 kCurrentL1 = 7;
constexpr qint32 kAverage = 130;
// A key with this value stands for the limits of the voltage series instead of measured data.
constexpr qint32 kLimits = Vtl15CegrLiveHarmonicsGraph::kLimitsValue;
// Orders 0 to 50, so the index of a bar is its order.
constexpr int kOrders = 51;
const float kNaN = qQNaN();

// The flag adds a star to the names of current and active power series but not to that of voltage.
Vtl15CmgValueType valueType(quint8 measureType, quint8 channel, qint32 value = kAverage,
                            bool flagged = false)
{
    return Vtl15CmgValueType(measureType, channel, value, -1, flagged);
}

// Unit 0: absolute values, 1: percent of the fundamental.
Vtl15CmgValueTypeWithUnit key(quint8 measureType, quint8 channel, qint32 value = kAverage,
                              qint32 unit = 0)
{
    return Vtl15CmgValueTypeWithUnit(valueType(measureType, channel, value), undefinedAveraging,
                                     unit);
}

// 51 values: the given ones first, then 1.
QVector<float> orders(std::initializer_list<float> first)
{
    QVector<float> values(first);
    // Only pads; a longer list would keep its length. An empty list gives 51 ones, which serve as
    // neutral data.
    while (values.size() < kOrders)
        values.append(1.0f);
    return values;
}

// The graph's constructor takes its pen width as a function; this one gives 1 whatever the
// argument.
int penWidth(bool)
{
    return 1;
}

// The lower and upper value of the bar at index i.
QPair<double, double> barAt(const Vtl15CmstLiveModeHarmonicsPlotModel& model, int i)
{
    const Vtl15SmgrBoundedDot& bar = model.bars().at(i);
    return {bar.lower.y, bar.upper.y};
}

// Treats two NaN as equal, which == does not, because some bars are expected to hold NaN.
bool sameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

} // namespace

// The member m_live lasts for the whole run. Harmonic values stay in it from one test to the next,
// so a test that reads them has to set them first.
class TestVtl15CegrLiveHarmonicsGraph : public QObject
{
    Q_OBJECT

    Vtl15Cpl m_live;

private slots:
    // Qt Test calls this before each test and each data row, so the graphs made there find the
    // store installed.
    void init()
    {
        m_live.harmonics().setCurrentWire(Wire_L1);
        m_live.harmonics().user(Wire_L1) = Vtl15CplHarmonicsUser();
        LiveGraphModel::install(&m_live);
    }
    // Runs after a failed test too, so the store does not stay installed.
    void cleanup() { LiveGraphModel::install(nullptr); }

    // The limits watch the voltage bars listed before them, and only those.
    void limitsWatchTheVoltageBars_data()
    {
        QTest::addColumn<bool>("voltageFirst");
        QTest::addColumn<int>("relatedModels");
        // The limits relate to bars that already exist when they are made. Listed first, they find
        // none, which gives 0.
        QTest::newRow("voltage first") << true << 1;
        QTest::newRow("limits first") << false << 0;
    }
    void limitsWatchTheVoltageBars()
    {
        QFETCH(bool, voltageFirst);
        QFETCH(int, relatedModels);
        Graph graph(penWidth);
        const Vtl15CmgValueTypeWithUnit voltage = key(MTVoltageHarmonics, kVoltageL1);
        const Vtl15CmgValueTypeWithUnit limits = key(MTVoltageHarmonics, kVoltageL1, kLimits);
        graph.setValueTypes(voltageFirst ? Keys{voltage, limits} : Keys{limits, voltage});
        QCOMPARE(graph.waveformCount(), 2u);
        QCOMPARE(graph.plotModels().size(), 2);
        // With two entries, 1 - limitIndex is the position of the bars.
        const int limitIndex = voltageFirst ? 1 : 0;
        auto* limit = dynamic_cast<Vtl15CmgrLimitWaveform*>(graph.waveform(limitIndex).get());
        auto* bars = dynamic_cast<Vtl15CmgrBoundedWaveform*>(graph.waveform(1 - limitIndex).get());
        // A cast gives null for a waveform of another kind, so this comes before either pointer is
        // used.
        QVERIFY(limit && bars);
        QCOMPARE(limit->draw(), graph.limitDraw());
        QCOMPARE(bars->draw(), graph.barDraw());
        QCOMPARE(limit->relatedModelCount(), relatedModels);
        QCOMPARE(limit->limitModel(), graph.plotModels().at(limitIndex).data());
        QCOMPARE(bars->dataModel(), graph.plotModels().at(1 - limitIndex).data());
    }

    // A second call replaces the waveforms and models, and the ranges keep what they showed.
    void rebuildKeepsRangesByPosition()
    {
        Graph graph(penWidth);
        const Keys keys{key(MTVoltageHarmonics, kVoltageL1), key(MTCurrentHarmonics, kCurrentL1)};
        graph.setValueTypes(keys);
        // Attached after the first build, so the signals of that build are not counted.
        QSignalSpy quantity(&graph, &Vtl15CegrGraph::signalQuantityTypeChanged);
        Vtl15CmgrVerticalRangeCommander* commander = graph.verticalRangeCommander();
        commander->ranges().at(0)->setRange(Vtl15CmgrDoubleRange(0.0, 42.0));
        commander->ranges().at(1)->setRange(Vtl15CmgrDoubleRange(-1.0, 7.0));
        // Kept for its address alone: the rebuild replaces the models, so it must not be
        // dereferenced afterwards.
        const auto* firstModel = graph.plotModels().at(0).data();
        graph.setValueTypes(keys);
        QCOMPARE(graph.waveformCount(), 2u);
        QVERIFY(graph.plotModels().at(0).data() != firstModel);
        // Ranges carry over by place in the list: the first keeps its upper bound 42, the second
        // its lower bound -1.
        QCOMPARE(commander->ranges().at(0)->range().to(), 42.0);
        QCOMPARE(commander->ranges().at(1)->range().from(), -1.0);
        QVERIFY(quantity.count() >= 1);
    }

    // All in percent: each scale shows a series of its own; otherwise (and with nothing to
    // show) the commander's own choice stands.
    void scaleSelection_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<bool>("ownRanges");
        // Unit 1 on both keys: the left scale has to select range 0 and the right scale range 1.
        QTest::newRow("percent") << Keys{key(MTVoltageHarmonics, kVoltageL1, kAverage, 1),
                                         key(MTCurrentHarmonics, kCurrentL1, kAverage, 1)}
                                 << true;
        QTest::newRow("absolute") << Keys{key(MTVoltageHarmonics, kVoltageL1),
                                          key(MTCurrentHarmonics, kCurrentL1)}
                                  << false;
        QTest::newRow("empty") << Keys{} << false;
    }
    void scaleSelection()
    {
        QFETCH(Keys, keys);
        QFETCH(bool, ownRanges);
        Graph graph(penWidth);
        graph.setValueTypes(keys);
        Vtl15CmgrVerticalRangeCommander* commander = graph.verticalRangeCommander();
        // Without ranges, at(0) would be out of bounds, so this row checks for no selection and
        // leaves.
        if (keys.isEmpty()) {
            QVERIFY(commander->ranges().isEmpty());
            QVERIFY(!commander->selectedRange(Bank_Left));
            return;
        }
        const bool left = commander->selectedRange(Bank_Left) == commander->ranges().at(0);
        const bool right = commander->selectedRange(Bank_Right) == commander->ranges().at(1);
        // For absolute values it is enough that one scale departs from this pairing; which range
        // the commander chose is not checked.
        QCOMPARE(left && right, ownRanges);
    }

    void hideFirstHarmonic()
    {
        Graph graph(penWidth);
        graph.setValueTypes(
            {key(MTVoltageHarmonics, kVoltageL1), key(MTVoltageHarmonics, kVoltageL1, kLimits)});
        // The bars, the limits and the scale painter must all take the same hidden order, or the
        // scale would not match the bars.
        graph.setFirstHarmonicHidden(true);
        for (const auto& model : graph.plotModels())
            QCOMPARE(model->hiddenOrder(), qint64(1));
        QCOMPARE(graph.horizontalScalePainter().hiddenOrder(), qint64(1));
        graph.setFirstHarmonicHidden(false);
        // 1000 lies beyond the last order, 50, so no bar is hidden.
        for (const auto& model : graph.plotModels())
            QCOMPARE(model->hiddenOrder(), qint64(1000));
        QCOMPARE(graph.horizontalScalePainter().hiddenOrder(), qint64(1000));
    }

    // Bars of orders 0 and 1 (lower, upper) from the live values of wire L1.
    void updateData_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<double>("lower0");
        QTest::addColumn<double>("upper0");
        QTest::addColumn<double>("lower1");
        QTest::addColumn<double>("upper1");
        const double nan = qQNaN();
        QTest::newRow("voltage made positive")
            << int(MTVoltageHarmonics) << kAverage << orders({-3.0f, 230.0f}) << 0.0 << 3.0 << 0.0
            << 230.0;
        QTest::newRow("current made positive") << int(MTCurrentHarmonics) << kAverage
                                               << orders({2.0f, -5.0f}) << 0.0 << 2.0 << 0.0 << 5.0;
        // Power keeps its sign, so -2 gives a bar from -2 up to 0. A NaN at order 0 followed by a
        // number counts as 0 and gives a bar of no height.
        QTest::newRow("active power, lone NaN first")
            << int(MTPHarmonics) << kAverage << orders({kNaN, -2.0f}) << 0.0 << 0.0 << -2.0 << 0.0;
        // With order 1 NaN as well, the NaN is kept: both bars get a NaN lower value and an upper
        // value of 0.
        QTest::newRow("reactive power, two NaN")
            << int(MTQHarmonics) << kAverage << orders({kNaN, kNaN, 4.0f}) << nan << 0.0 << nan
            << 0.0;
        QTest::newRow("limits made positive") << int(MTVoltageHarmonics) << kLimits
                                              << orders({-1.0f, 8.0f}) << 0.0 << 1.0 << 0.0 << 8.0;
    }
    void updateData()
    {
        QFETCH(int, measureType);
        QFETCH(qint32, value);
        QFETCH(QVector<float>, values);
        Vtl15CplHarmonicsData& data = m_live.harmonics().data(Wire_L1);
        // Clears what an earlier row left in the store. With ones everywhere else, a model reading
        // the wrong quantity would show 1 instead of the values of the row.
        data.setVoltageValues(orders({}));
        data.setCurrentValues(orders({}));
        data.setActivePowerValues(orders({}));
        data.setReactivePowerValues(orders({}));
        Graph graph(penWidth);
        // The power series use the current channel.
        const quint8 channel = measureType == MTVoltageHarmonics ? kVoltageL1 : kCurrentL1;
        graph.setValueTypes({key(quint8(measureType), channel, value)});
        // Limits are given to the graph itself; measured values go into the store after the graph
        // is built, so updateData() has to fetch them.
        if (value == kLimits)
            graph.setLimits(values);
        else if (measureType == MTVoltageHarmonics)
            data.setVoltageValues(values);
        else if (measureType == MTCurrentHarmonics)
            data.setCurrentValues(values);
        else if (measureType == MTPHarmonics)
            data.setActivePowerValues(values);
        else
            data.setReactivePowerValues(values);
        graph.updateData();
        const Vtl15CmstLiveModeHarmonicsPlotModel& model = *graph.plotModels().at(0);
        // Also makes sure that indices 0 and 1 exist before they are read.
        QCOMPARE(model.bars().size(), kOrders);
        QFETCH(double, lower0);
        QFETCH(double, upper0);
        QFETCH(double, lower1);
        QFETCH(double, upper1);
        QVERIFY(sameValue(barAt(model, 0).first, lower0));
        QVERIFY(sameValue(barAt(model, 0).second, upper0));
        QVERIFY(sameValue(barAt(model, 1).first, lower1));
        QVERIFY(sameValue(barAt(model, 1).second, upper1));
    }

    void setLimitsKeepsSharedData()
    {
        Graph graph(penWidth);
        const QVector<float> limits = orders({3.0f});
        graph.setLimits(limits);
        // Both vectors must use one buffer, so storing the limits may not detach them.
        QVERIFY(graph.limits().isSharedWith(limits));
        // Handing the graph its own list must neither empty nor copy it.
        graph.setLimits(graph.limits());
        QVERIFY(graph.limits().isSharedWith(limits));
        QCOMPARE(graph.limits(), limits);
    }

    void namesAndColours_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        // init() has reset wire L1 to these same defaults, so colours looked up through the store
        // can be compared with them.
        const Vtl15CplHarmonicsUser defaults;
        QTest::newRow("U") << valueType(MTVoltageHarmonics, kVoltageL1) << "U"
                           << defaults.wireColor(MTVoltageHarmonics);
        QTest::newRow("U flagged") << valueType(MTVoltageHarmonics, kVoltageL1, kAverage, true)
                                   << "U" << defaults.wireColor(MTVoltageHarmonics);
        // Measure type and channel are those of U; the limits value alone changes the name and
        // makes the colour green.
        QTest::newRow("limits") << valueType(MTVoltageHarmonics, kVoltageL1, kLimits) << "Limits U"
                                << QColor(Qt::green);
        QTest::newRow("I flagged") << valueType(MTCurrentHarmonics, kCurrentL1, kAverage, true)
                                   << "I*" << defaults.wireColor(MTCurrentHarmonics);
        QTest::newRow("P flagged") << valueType(MTPHarmonics, kCurrentL1, kAverage, true) << "P*"
                                   << defaults.wireColor(MTPHarmonics);
        QTest::newRow("Q") << valueType(MTQHarmonics, kCurrentL1) << "Q"
                           << defaults.wireColor(MTQHarmonics);
        // A measure type outside the harmonics gives an empty name and an invalid colour.
        QTest::newRow("other") << valueType(MTVoltage, kVoltageL1) << "" << QColor();
    }
    void namesAndColours()
    {
        QFETCH(Vtl15CmgValueType, type);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(Vtl15CegrLiveHarmonicsGraph::waveformName(type), name);
        QCOMPARE(Vtl15CegrLiveHarmonicsGraph::waveformColor(type), colour);
    }

    // Colour and visibility come from the user settings of the series' own wire.
    void seriesOfAnotherWire()
    {
        // The current wire stays L1. Only the channel of the series points to L2, so a lookup by
        // current wire would miss these settings.
        m_live.harmonics().user(Wire_L2).setWireColor(QColor(Qt::darkCyan), MTVoltageHarmonics);
        m_live.harmonics().user(Wire_L2).setWireVisible(false, MTVoltageHarmonics);
        Graph graph(penWidth);
        graph.setValueTypes({key(MTVoltageHarmonics, kVoltageL2)});
        const auto info = graph.waveform(0)->waveformInfo();
        QCOMPARE(info->color(), QColor(Qt::darkCyan));
        QVERIFY(!info->isVisible());
        QCOMPARE(info->name(), QString("U"));
        // init() resets only wire L1, so L2 is put back here.
        m_live.harmonics().user(Wire_L2) = Vtl15CplHarmonicsUser();
    }

    // A colour changed on a waveform goes into the user settings of the shown wire; the graph
    // announces no info change of its own, and the limits' green does not reach the voltage.
    void colourChangeGoesToUserSettings()
    {
        Graph graph(penWidth);
        graph.setValueTypes({key(MTVoltageHarmonics, kVoltageL1),
                             key(MTCurrentHarmonics, kCurrentL1),
                             key(MTVoltageHarmonics, kVoltageL1, kLimits)});
        // A copy to compare with later. The limits share the measure type of the voltage, so their
        // green, if written to the settings, would replace this colour.
        const QColor voltage = m_live.harmonics().user(Wire_L1).wireColor(MTVoltageHarmonics);
        QSignalSpy infoChanged(&graph, &Vtl15CegrGraph::signalWaveformInfoChanged);
        // Index 1 is the current series; its changes are looked for in the settings, not on the
        // waveform.
        graph.waveform(1)->waveformInfo()->setColor(QColor(Qt::blue));
        graph.waveform(1)->waveformInfo()->setVisible(false);
        const Vtl15CplHarmonicsUser& user = m_live.harmonics().user(Wire_L1);
        QCOMPARE(user.wireColor(MTCurrentHarmonics), QColor(Qt::blue));
        QVERIFY(!user.isWireVisible(MTCurrentHarmonics));
        QCOMPARE(user.wireColor(MTVoltageHarmonics), voltage);
        QCOMPARE(infoChanged.count(), 0);
    }

    void renamesAndClears()
    {
        Graph graph(penWidth);
        graph.setValueTypes({key(MTCurrentHarmonics, kCurrentL1)});
        graph.waveform(0)->waveformInfo()->setName(QStringLiteral("old"));
        graph.updateWaveformNames();
        QCOMPARE(graph.waveform(0)->waveformInfo()->name(), QString("I"));
        graph.clearWaveforms();
        // Waveforms and models are paired by index, so both lists have to be emptied together.
        QCOMPARE(graph.waveformCount(), 0u);
        QVERIFY(graph.plotModels().isEmpty());
    }
};

VTL_TEST_MAIN(TestVtl15CegrLiveHarmonicsGraph)
#include "tst_vtl15cegrliveharmonicsgraph.moc"
