// ctest-links: vtl_models_plots
// The analysis graphs built from stored data: the harmonics bar graph (order quantity by the
// harmonics flag, one horizontal step per order in count mode, the bar series in the colours of
// the plot settings) and the time plot (one line per series of every aggregated plot data, data
// by data, in the configured colours), the fixed vertical extent and the caller's appearance,
// the oscillograms over the same extent with the time from the range's start in the configured
// colours, and the warning of a graph without data.
#include "FakeBoundedPlotModel.h"
#include "Vtl15CegrBarDraw.h"
#include "Vtl15CegrGraphAnalysisHarmonics.h"
#include "Vtl15CegrGraphAnalysisOscillograms.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmstAggregatedBoundedDataPlotModel.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CpaPlotMeasurePhase.h"
#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15MeasureChannel.h"
#include "VtlTest.h"

#include <memory>
#include <vector>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Types = std::vector<Vtl15CmgValueType>;

constexpr int kAverage = Vtl15CpaPlotMeasurePhase::kSourceAverage;
constexpr int kMaximum = Vtl15CpaPlotMeasurePhase::kSourceMaximum;

Vtl15CmgValueTypeWithUnit withUnit(const Vtl15CmgValueType& type)
{
    return Vtl15CmgValueTypeWithUnit(type, undefinedAveraging, 0);
}

// A bounded model of one value type.
class TypedModel final : public FakeBoundedPlotModel
{
public:
    TypedModel(const Vtl15CmgValueType& type, QVector<QPair<qint64, double>> points)
        : FakeBoundedPlotModel(std::move(points))
        , m_type(type)
    {
    }
    Vtl15CmgValueTypeWithUnit valueType() const override { return withUnit(m_type); }

private:
    Vtl15CmgValueType m_type;
};

// Aggregated plot data with the given columns and no rows.
class ColumnsOnly final : public Vtl15CmstAggregatedPlotData
{
public:
    explicit ColumnsOnly(Types types)
        : Vtl15CmstAggregatedPlotData(nullptr, Vtl15CmtDateTimeRange())
        , m_types(std::move(types))
    {
        setColumnCount(unsigned(m_types.size()));
    }
    Vtl15CmgValueTypeWithUnit columnValueType(unsigned column) const override
    {
        return column < unsigned(m_types.size()) ? withUnit(m_types.at(column))
                                                 : Vtl15CmgValueTypeWithUnit();
    }

private:
    Types m_types;
};

// Plot settings in which every (measure, phase, source) used below has a colour of its own.
struct Settings
{
    Settings()
    {
        colour(MTVoltage, 1, kAverage, QColor(10, 20, 30));
        colour(MTVoltage, 2, kAverage, QColor(40, 50, 60));
        colour(MTVoltage, 4, kMaximum, QColor(70, 80, 90));
        colour(MTCurrent, 8, kAverage, QColor(100, 110, 120));
    }
    void colour(int measure, int phase, int source, const QColor& colour)
    {
        Vtl15CpaPlotMeasure sets = plot.measure(measure);
        Vtl15CpaPlotMeasurePhase styles = sets.phase(phase);
        Vtl15CpaPlotMeasurePhaseType style = styles.type(source);
        style.setColor(colour);
        styles.setType(source, style);
        sets.setPhase(phase, styles);
        plot.setMeasure(measure, sets);
    }
    Vtl15CpaPlot plot;
};

const Vtl15CmgValueType kU1(MTVoltage, MeasureChannel_L1N, kAverage);
const Vtl15CmgValueType kU2(MTVoltage, MeasureChannel_L2L3, kAverage);
const Vtl15CmgValueType kU3Max(MTVoltage, MeasureChannel_L3, kMaximum);
const Vtl15CmgValueType kIN(MTCurrent, MeasureChannel_N, kAverage);

QColor infoColour(const Vtl15CegrGraph& graph, unsigned index)
{
    return graph.waveform(index)->waveformInfo()->color();
}

} // namespace

class TstVtl15CegrGraphAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void harmonicsGraph_data();
    void harmonicsGraph();
    void harmonicsWithoutModelsWarns();
    void timePlotAddsEverySeriesInOrder();
    void timePlotWithoutDataWarns();
    void oscillogramsCountTimeInTheConfiguredColours();
};

void TstVtl15CegrGraphAnalysis::harmonicsGraph_data()
{
    QTest::addColumn<bool>("harmonics");
    QTest::addColumn<qint64>("firstOrder");
    QTest::addColumn<qint64>("lastOrder");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("stepCount");
    QTest::newRow("harmonics 1 .. 50") << true << qint64(1) << qint64(50) << 3 << 51;
    QTest::newRow("interharmonics 0 .. 39") << false << qint64(0) << qint64(39) << 4 << 41;
}

void TstVtl15CegrGraphAnalysis::harmonicsGraph()
{
    QFETCH(bool, harmonics);
    QFETCH(qint64, firstOrder);
    QFETCH(qint64, lastOrder);
    const Settings settings;
    Vtl15CegrGraphAnalysisHarmonics::Models models;
    models << QSharedPointer<Vtl15ImstBoundedDataPlotModel>(
        new TypedModel(kU2, {{firstOrder, 1.0}, {lastOrder, 2.0}}));
    models << QSharedPointer<Vtl15ImstBoundedDataPlotModel>(
        new TypedModel(kIN, {{firstOrder, 3.0}, {lastOrder + 10, 4.0}}));
    QList<bool> asked;
    Vtl15CegrGraphAnalysisHarmonics graph(
        models, harmonics, Qt::yellow, Qt::darkGray,
        [&asked](bool flag) {
            asked << flag;
            return 1;
        },
        settings.plot);

    QTEST(graph.horizontalQuantity(), "quantity");
    QVERIFY(!graph.horizontalScalePainter().useStepSize());
    // From the first model's range: one step per order and one more.
    QTEST(graph.horizontalScalePainter().stepCount(), "stepCount");
    QCOMPARE(graph.verticalMinimum(), -Vtl15CegrGraphAnalysisHarmonics::kVerticalLimit);
    QCOMPARE(graph.verticalMaximum(), Vtl15CegrGraphAnalysisHarmonics::kVerticalLimit);
    QCOMPARE(graph.backgroundColor(), QColor(Qt::yellow));
    QCOMPARE(graph.foregroundColor(), QColor(Qt::darkGray));
    QVERIFY(graph.penWidthFlag());
    QCOMPARE(graph.penWidth(), 1);
    QCOMPARE(asked, QList<bool>{true});

    QCOMPARE(graph.waveformCount(), 2u);
    QCOMPARE(infoColour(graph, 0), QColor(40, 50, 60));
    QCOMPARE(infoColour(graph, 1), QColor(100, 110, 120));
    for (unsigned i = 0; i < 2; ++i) {
        auto waveform = std::dynamic_pointer_cast<Vtl15CmgrBoundedWaveform>(graph.waveform(i));
        QVERIFY(waveform != nullptr);
        QCOMPARE(waveform->dataModel(), models.at(int(i)).data());
        QVERIFY(dynamic_cast<const Vtl15CegrBarDraw*>(waveform->draw()) != nullptr);
        QCOMPARE(waveform->waveformInfo()->lineStyle(), 1);
        QVERIFY(waveform->waveformInfo()->isVisible());
    }
}

void TstVtl15CegrGraphAnalysis::harmonicsWithoutModelsWarns()
{
    const Settings settings;
    QTest::ignoreMessage(QtWarningMsg, "Invalid data for the graph");
    Vtl15CegrGraphAnalysisHarmonics graph({}, true, Qt::white, Qt::black, nullptr, settings.plot);
    QCOMPARE(graph.waveformCount(), 0u);
    QVERIFY(graph.horizontalScalePainter().useStepSize());
}

void TstVtl15CegrGraphAnalysis::timePlotAddsEverySeriesInOrder()
{
    const Settings settings;
    const Vtl15CegrGraphAnalysisTimeplot::PlotData data{
        std::make_shared<ColumnsOnly>(Types{kU1, kU2, kU3Max}),
        std::make_shared<ColumnsOnly>(Types{}), std::make_shared<ColumnsOnly>(Types{kIN, kU1})};
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime(1000000000), Vtl15CmtDateTime(5000000000));
    Vtl15CegrGraphAnalysisTimeplot graph(data, range, qMakePair(0, 0), Qt::white, Qt::black,
                                         nullptr, settings.plot);

    QCOMPARE(graph.horizontalQuantity(), Vtl15CegrGraphAnalysisTimeplot::kHorizontalQuantity);
    QCOMPARE(graph.plotDataCount(), 3);
    QVERIFY(!graph.penWidthFlag());
    QCOMPARE(graph.verticalMinimum(), -Vtl15CegrGraphAnalysisTimeplot::kVerticalLimit);
    QCOMPARE(graph.verticalMaximum(), Vtl15CegrGraphAnalysisTimeplot::kVerticalLimit);
    // Data by data, series by series; the data without series adds nothing.
    QCOMPARE(graph.waveformCount(), 5u);
    QCOMPARE(graph.dataModels().size(), 5);
    const Types expected{kU1, kU2, kU3Max, kIN, kU1};
    const std::vector<QColor> colours{QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90),
                                      QColor(100, 110, 120), QColor(10, 20, 30)};
    for (unsigned i = 0; i < 5; ++i) {
        auto waveform = std::dynamic_pointer_cast<Vtl15CmgrBoundedWaveform>(graph.waveform(i));
        QVERIFY(waveform != nullptr);
        QCOMPARE(waveform->dataModel(), graph.dataModels().at(int(i)).data());
        QCOMPARE(waveform->waveformInfo()->valueTypeWithUnit().valueType(), expected.at(i));
        QCOMPARE(infoColour(graph, i), colours.at(i));
        QVERIFY(dynamic_cast<const Vtl15CegrLineDraw*>(waveform->draw()) != nullptr);
        // The models span the caller's range.
        QCOMPARE(graph.dataModels().at(int(i))->horizontalRange(),
                 qMakePair(qint64(1000000000), qint64(5000000000)));
    }
}

void TstVtl15CegrGraphAnalysis::timePlotWithoutDataWarns()
{
    const Settings settings;
    QTest::ignoreMessage(QtWarningMsg, "Invalid data for the graph");
    Vtl15CegrGraphAnalysisTimeplot graph({}, Vtl15CmtDateTimeRange(), qMakePair(0, 0), Qt::white,
                                         Qt::black, nullptr, settings.plot);
    QCOMPARE(graph.waveformCount(), 0u);
}

// The oscillograms graph: one line per model over the fixed vertical extent, the time counted
// from the shown range's start (quantity 1, not the date and time of day, 0), each line in the
// configured colour of its value type: two lines of one value type share it.
void TstVtl15CegrGraphAnalysis::oscillogramsCountTimeInTheConfiguredColours()
{
    const Settings settings;
    Vtl15CegrGraphAnalysisOscillograms::Series series;
    series << QSharedPointer<Vtl15ImstBoundedDataPlotModel>(
        new TypedModel(kU1, {{1000, -2.0}, {2000, 3.0}}));
    series << QSharedPointer<Vtl15ImstBoundedDataPlotModel>(
        new TypedModel(kIN, {{1000, 1.0}, {2000, 5.0}}));
    series << QSharedPointer<Vtl15ImstBoundedDataPlotModel>(
        new TypedModel(kU1, {{3000, 1.0}, {4000, 2.0}}));
    Vtl15CegrGraphAnalysisOscillograms graph(series, qMakePair(0, 0), Qt::white, Qt::black, nullptr,
                                             settings.plot);
    QCOMPARE(graph.horizontalQuantity(), 1);
    QCOMPARE(graph.verticalMinimum(), -Vtl15CegrGraphAnalysisOscillograms::kVerticalLimit);
    QCOMPARE(graph.verticalMaximum(), Vtl15CegrGraphAnalysisOscillograms::kVerticalLimit);
    QCOMPARE(graph.waveformCount(), 3u);
    QVERIFY(graph.dualWaveform() == nullptr);
    QCOMPARE(infoColour(graph, 0), QColor(10, 20, 30));
    QCOMPARE(infoColour(graph, 1), QColor(100, 110, 120));
    QCOMPARE(infoColour(graph, 2), QColor(10, 20, 30));
}

VTL_TEST_MAIN(TstVtl15CegrGraphAnalysis)
#include "tst_vtl15cegrgraphanalysis.moc"
