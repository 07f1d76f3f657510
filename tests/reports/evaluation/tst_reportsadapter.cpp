// The norm evaluation of a recording over stored rows, with hand-computed results: whether there
// is anything to evaluate, the norm flags and options copied into the data set, the frequency
// (synchronous, non-synchronous, GOST deviations, no data, IEEE 519, the partial check's
// percentiles and the frequency intervals of longer series, the excluded samples of the
// micro-installation report), the supply voltage and its percentiles, Plt with the flagged
// samples of one phase, the negative-sequence unbalance, the orders without limits of the voltage
// harmonics, the IEEE 519 and GOST harmonic checks, the control-signal limit curve, the rapid
// voltage changes, tan phi from the energy counters, the IEEE 519 TDD checks and their daily
// checks over two days, the current records without load currents, NEC 220.87, the mains
// signalling, the events, the micro-installation voltages and characteristic and its Pst by
// power class with the flag words of earlier firmware.

#include "FixedEventsReader.h"
#include "NormData.h"
#include "NormResources.h"
#include "NormSerializer.h"
#include "ReportRowsSource.h"
#include "ReportsAdapter.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataControlSignal.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataLoader.h"
#include "ReportsDataNominalValues.h"
#include "ReportsDataNorm.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataPower.h"
#include "ReportsDataRvc.h"
#include "ReportsDataSet.h"
#include "ReportsDataTangentPhi.h"
#include "ReportsDataVoltage.h"
#include "ReportsDataVoltagePercentile.h"
#include "ReportsGeneratorData.h"
#include "ReportsMeasureAvailability.h"
#include "ReportsMicroinstallationData.h"
#include "ToleranceRange.h"
#include "Vtl15Wire.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace Reports;
using Norms::NormParameters;
using VtlTest::AggregatedRows;
using VtlTest::ReportRowsSource;

namespace {

constexpr int kPlus = 0;
constexpr int kMinus = 1;
constexpr quint8 kTenMinutes = 13;

Vtl15::Vtl15CmgValueTypeWithUnit column(quint8 type, quint8 channel, qint32 code,
                                        quint8 averaging = kTenMinutes, int order = -1,
                                        qint32 unit = 0)
{
    return Vtl15::Vtl15CmgValueTypeWithUnit(Vtl15::Vtl15CmgValueType(type, channel, code, order),
                                            Vtl15::Averaging(averaging), unit);
}

// Rows at minutes 1 to count; the report period holds them all.
std::unique_ptr<ReportRowsSource> rows(int count)
{
    QVector<quint64> minutes;
    for (int m = 1; m <= count; ++m)
        minutes << quint64(m);
    return std::make_unique<ReportRowsSource>(minutes);
}

QVector<float> repeated(int count, float value)
{
    return QVector<float>(count, value);
}

const Vtl15::Vtl15CmtDateTimeRange kPeriod(AggregatedRows::timeOf(0),
                                           AggregatedRows::timeOf(24 * 60));

void setTolerance(Norms::NormData& norm, int type, double plus, double minus = qQNaN())
{
    QVERIFY(norm.tolerances().setTolerance(type, kPlus, plus));
    if (!std::isnan(minus))
        QVERIFY(norm.tolerances().setTolerance(type, kMinus, minus));
}

void setAvailable(Norms::NormData& norm, const QList<NormParameters::Type>& types)
{
    for (NormParameters::Type type : types)
        norm.availability().setAvailable(type, true);
}

// An EN 50160 style norm: frequency +-1 % (99.5 %) and +4/-6 % (week), without synchronisation
// +-2 % (95 %) and +-15 %; voltage +-10 % (95 %) and +10/-15 %; Plt 1 (95 %); negative-sequence
// unbalance 2 % (95 %); THD 8 %; harmonics of order 2 to 25.
Norms::NormData en50160()
{
    Norms::NormData norm = Norms::NormData::empty();
    setAvailable(norm,
                 {NormParameters::FrequencyWeek, NormParameters::FrequencyPartial,
                  NormParameters::FrequencyNoSyncWeek, NormParameters::FrequencyNoSyncPartial,
                  NormParameters::VoltageWeek, NormParameters::VoltagePartial,
                  NormParameters::UnbalanceNegativePartial, NormParameters::PltPartial,
                  NormParameters::VoltageTHDPartial, NormParameters::HarmonicsPartial});
    setTolerance(norm, NormParameters::FrequencyWeek, 4, -6);
    setTolerance(norm, NormParameters::FrequencyPartial, 1, -1);
    setTolerance(norm, NormParameters::FrequencyNoSyncWeek, 15, -15);
    setTolerance(norm, NormParameters::FrequencyNoSyncPartial, 2, -2);
    setTolerance(norm, NormParameters::VoltageWeek, 10, -15);
    setTolerance(norm, NormParameters::VoltagePartial, 10, -10);
    setTolerance(norm, NormParameters::PltPartial, 1);
    setTolerance(norm, NormParameters::PltWeek, 1);
    setTolerance(norm, NormParameters::UnbalanceNegativePartial, 2);
    setTolerance(norm, NormParameters::UnbalanceNegativeWeek, 2);
    setTolerance(norm, NormParameters::VoltageTHDPartial, 8);
    auto& intervals = norm.timeIntervals();
    intervals.setTimeInterval(NormParameters::FrequencyPartial, 99.5);
    intervals.setTimeInterval(NormParameters::FrequencyNoSyncPartial, 95);
    intervals.setTimeInterval(NormParameters::VoltagePartial, 95);
    intervals.setTimeInterval(NormParameters::PltPartial, 95);
    intervals.setTimeInterval(NormParameters::UnbalanceNegativePartial, 95);
    intervals.setTimeInterval(NormParameters::VoltageTHDPartial, 95);
    intervals.setTimeInterval(NormParameters::HarmonicsPartial, 95);
    for (int order = 2; order <= 25; ++order)
        norm.tolerances().setHarmonicLimit(order, NormParameters::HarmonicsPartial, 5);
    return norm;
}

// A GOST-family norm (all four unbalance checks) with frequency deviations of +-0.3 Hz (95 %)
// and +-0.8 Hz.
Norms::NormData gost()
{
    Norms::NormData norm = en50160();
    setAvailable(norm,
                 {NormParameters::UnbalanceNegativeWeek, NormParameters::UnbalanceZeroPartial,
                  NormParameters::UnbalanceZeroWeek});
    norm.tolerances().setTolerance(NormParameters::FrequencyWeek, kPlus, 0.8);
    norm.tolerances().setTolerance(NormParameters::FrequencyWeek, kMinus, -0.8);
    norm.tolerances().setTolerance(NormParameters::FrequencyPartial, kPlus, 0.3);
    norm.tolerances().setTolerance(NormParameters::FrequencyPartial, kMinus, -0.3);
    return norm;
}

// A built-in norm definition of the resources.
Norms::NormData builtInNorm(const QString& fileName)
{
    Norms::registerNormResources();
    QFile file(Norms::builtInNormPath(fileName));
    Norms::NormData norm = Norms::NormData::empty();
    if (file.open(QIODevice::ReadOnly))
        Norms::NormSerializer(norm).read(file.readAll());
    return norm;
}

Norms::NormData withKind(NormParameters::Type kind)
{
    Norms::NormData norm = en50160();
    setAvailable(norm, {kind});
    return norm;
}

ReportsGeneratorData generatorData(quint8 mains, double controlSignalHz = 0.0,
                                   bool flickerValidity = false)
{
    ReportsGeneratorData data;
    data.set(QStringLiteral("Point 1"), mains, 0, 1, 230, false, true, 0.0, 0.0, 50.0, {}, 0,
             controlSignalHz, controlSignalHz, flickerValidity, true);
    return data;
}

ReportsAdapter::Options defaultOptions()
{
    ReportsAdapter::Options options;
    options.timeRange = kPeriod;
    return options;
}

// One report run: a fresh data set, the loader over the rows and the adapter.
struct Run
{
    Run(std::unique_ptr<ReportRowsSource> source, const Norms::NormData& normData,
        const ReportsGeneratorData& data = generatorData(3),
        const ReportsAdapter::Options& options = defaultOptions(),
        std::unique_ptr<Vtl15::Vtl15IestEventsReader> events = nullptr,
        const ReportsMeasureAvailability* availability = nullptr, double loadCurrent = qQNaN(),
        double secondLoadCurrent = qQNaN())
        : norm(normData)
        , generator(data)
        , loader(options.timeRange, std::move(source), loadCurrent,
                 std::isnan(secondLoadCurrent) ? loadCurrent : secondLoadCurrent, std::move(events))
        , adapter(set, loader, generator, availability, norm, options)
    {
        adapter.copyNormFlags();
    }

    ReportsDataSet set;
    Norms::NormData norm;
    ReportsGeneratorData generator;
    Vtl15::ReportsDataLoader loader;
    ReportsAdapter adapter;
};

// An analyzer that measures every quantity on every channel.
ReportsMeasureAvailability fullAvailability()
{
    ReportsMeasureAvailability::Fields f;
    f.analyzerType = 5;
    f.mainsType = 3;
    f.en50160 = true;
    f.fullSetCapability = true;
    f.normAveraging = 13;
    f.mainAveraging = 13;
    for (int t = 0; t < 256; ++t)
        f.supportedMeasureTypes << quint8(t);
    f.channels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
    return ReportsMeasureAvailability(f);
}

// A voltage event of a channel and source at a minute of the rows' day, one second long.
Vtl15::Vtl15CmstSingleEvent voltageEvent(quint8 channel, quint8 source, quint32 minute)
{
    const quint32 ticks = 600000 * minute;
    const Vtl15::Vtl15CmstEventId id(0, 0, channel, 3, 0, 0, source, ticks, ticks + 10000, 180.0f,
                                     190.0f);
    return Vtl15::Vtl15CmstSingleEvent(id, AggregatedRows::timeOf(0), AggregatedRows::timeOf(0));
}

bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || qFuzzyCompare(a, b);
}

} // namespace

class TstReportsAdapter : public QObject
{
    Q_OBJECT

private slots:
    void hasEvaluableData_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("evaluable");
        QTest::newRow("phase voltages") << -1 << "voltage" << 1 << true;
        QTest::newRow("nothing") << -1 << "" << 0 << false;
        QTest::newRow("currents of an ordinary norm") << -1 << "current" << 12 << false;
        QTest::newRow("NEC 220.87, twelve currents")
            << int(NormParameters::Nec22087) << "current" << 12 << true;
        QTest::newRow("NEC 220.87, eleven currents")
            << int(NormParameters::Nec22087) << "current" << 11 << false;
        QTest::newRow("IEEE 519, THD U") << int(NormParameters::IEEE519) << "thd" << 1 << true;
        QTest::newRow("THD U of an ordinary norm") << -1 << "thd" << 1 << false;
    }
    void hasEvaluableData()
    {
        QFETCH(int, kind);
        QFETCH(QString, series);
        QFETCH(int, count);
        QFETCH(bool, evaluable);
        auto source = rows(12);
        if (series == QLatin1String("voltage"))
            source->setValues(column(0, 1, 130), repeated(count, 230));
        if (series == QLatin1String("current"))
            source->setValues(column(1, 7, 130, 14), repeated(count, 5));
        if (series == QLatin1String("thd"))
            source->setValues(column(22, 2, 130), repeated(count, 2));
        const Norms::NormData norm = kind < 0 ? en50160() : withKind(NormParameters::Type(kind));
        const Run run(std::move(source), norm);
        QCOMPARE(run.adapter.hasEvaluableData(), evaluable);
    }

    // The built-in EN 50160 norms, the Polish ones among them, are recognised as the EN 50160
    // kinds (with the frequency, Plt, control-signal and event blocks), not taken for the fallback
    // kind 10; the Polish ones carry the limits of all values and of the control signals.
    void builtInEn50160NormsGiveTheirReportKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::newRow("low voltage") << QStringLiteral("en50160_lv_default.xml") << 0;
        QTest::newRow("high voltage") << QStringLiteral("en50160_hv_default.xml") << 1;
        for (const char* level : {"lv", "mv", "hv", "ehv"})
            QTest::newRow(qPrintable(QStringLiteral("Poland, %1").arg(QLatin1String(level))))
                << QStringLiteral("en50160_%1_pl.xml").arg(QLatin1String(level)) << 0;
    }
    void builtInEn50160NormsGiveTheirReportKind()
    {
        QFETCH(QString, file);
        QFETCH(int, kind);
        const Norms::NormData norm = builtInNorm(file);
        QVERIFY(norm.availability().isAvailable(NormParameters::FrequencyWeek));
        QVERIFY(norm.availability().isAvailable(NormParameters::VoltageWeek));
        QVERIFY(norm.availability().isAvailable(NormParameters::ControlSignalsPartial));
        const Run run(rows(1), norm);
        QCOMPARE(run.set.reportKind(), kind);
    }

    // The Moldovan marker makes a norm of the GOST unbalance set the Moldovan kind, with its
    // one-day period; a norm without that set stays its own kind with a week.
    void moldovanMarkerNeedsTheGostUnbalanceSet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("moldovanMarker");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("periodSeconds");
        QTest::newRow("EN 50160 low voltage, marked")
            << QStringLiteral("en50160_lv_default.xml") << true << 0 << 604800;
        QTest::newRow("EN 50160 high voltage, marked")
            << QStringLiteral("en50160_hv_default.xml") << true << 1 << 604800;
        QTest::newRow("Russian GOST")
            << QStringLiteral("gost32144_lv_ru.xml") << false << 2 << 604800;
        QTest::newRow("Russian GOST, marked")
            << QStringLiteral("gost32144_lv_ru.xml") << true << 9 << 86400;
        QTest::newRow("Moldovan GOST")
            << QStringLiteral("gost32144_lv_md.xml") << false << 9 << 86400;
    }
    void moldovanMarkerNeedsTheGostUnbalanceSet()
    {
        QFETCH(QString, file);
        QFETCH(bool, moldovanMarker);
        QFETCH(int, kind);
        QFETCH(int, periodSeconds);
        Norms::NormData norm = builtInNorm(file);
        QVERIFY(norm.availability().isAvailable(NormParameters::VoltageWeek));
        if (moldovanMarker)
            setAvailable(norm, {NormParameters::MoldovanGost});
        const Run run(rows(1), norm);
        QCOMPARE(run.set.reportKind(), kind);
        QCOMPARE(run.set.evaluationPeriodSeconds(), periodSeconds);
        QCOMPARE(run.set.isGostFamily(), kind == 2 || kind == 9);
    }

    void preparatoryOperations()
    {
        ReportsAdapter::Options options = defaultOptions();
        options.userAnalyzerName = QStringLiteral("OQT-R35");
        options.userFirmwareVersion = QStringLiteral("1.2");
        options.userSerialNumber = QStringLiteral("WA0000");
        options.normFileName = QStringLiteral("gost.xml");
        options.normModified = true;
        options.harmonicsCount = 40;
        options.polyphaseEvents = true;
        options.reducedVoltageCriterion = true;
        options.showMinMax = true;
        options.additionalAveraging = 14;
        options.quChartText = QStringLiteral("qu1");
        options.cosPhiChartText = QStringLiteral("cos1");
        options.quChartTextSecond = QStringLiteral("qu2");
        options.cosPhiChartTextSecond = QStringLiteral("cos2");
        Run run(rows(1), gost(), generatorData(3), options);
        QCOMPARE(run.set.harmonicsOrderCount(), 40);
        QVERIFY(run.set.polyphaseEvents());
        QCOMPARE(int(run.set.averaging()), 14);
        QVERIFY(run.set.isGost());
        QVERIFY(run.set.isGostFamily());
        QVERIFY(!run.set.isMoldovanGost());
        QVERIFY(run.set.reducedVoltageCriterion());
        QVERIFY(run.set.showMinMax());
        QVERIFY(!run.set.isIeee519());
        run.adapter.getNorm();
        run.adapter.getUser();
        run.adapter.getChartTexts();
        QCOMPARE(run.set.norm()->fileName(), QStringLiteral("gost.xml"));
        QVERIFY(run.set.norm()->isModified());
        QCOMPARE(run.set.user().title(), QStringLiteral("Point 1"));
        QCOMPARE(run.set.user().analyzerName(), QStringLiteral("OQT-R35"));
        QCOMPARE(run.set.user().firmwareVersion(), QStringLiteral("1.2"));
        QCOMPARE(run.set.user().serialNumber(), QStringLiteral("WA0000"));
        QCOMPARE(run.set.quChartImage(), QStringLiteral("qu1"));
        QCOMPARE(run.set.cosPhiChartImage(), QStringLiteral("cos1"));
        QCOMPARE(run.set.quChartImageSecond(), QStringLiteral("qu2"));
        QCOMPARE(run.set.cosPhiChartImageSecond(), QStringLiteral("cos2"));
    }

    void frequency_data()
    {
        QTest::addColumn<bool>("gostNorm");
        QTest::addColumn<bool>("synchronous");
        QTest::addColumn<double>("partialShare");
        QTest::addColumn<double>("weekShare");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("minimum");
        // 50, 50.25, 49.75, 50.75, 49.25, 50, 47.5, 52.5 Hz: 49.5-50.5 Hz holds four of eight,
        // 47-52 Hz seven; without synchronisation 49-51 Hz six and 42.5-57.5 Hz all.
        QTest::newRow("synchronous") << false << true << 50.0 << 87.5 << 52.5 << 47.5;
        QTest::newRow("not synchronous") << false << false << 75.0 << 100.0 << 52.5 << 47.5;
        // Deviations from 50 Hz against +-0.3 Hz and +-0.8 Hz.
        QTest::newRow("GOST") << true << true << 50.0 << 75.0 << 2.5 << -2.5;
    }
    void frequency()
    {
        QFETCH(bool, gostNorm);
        QFETCH(bool, synchronous);
        QFETCH(double, partialShare);
        QFETCH(double, weekShare);
        QFETCH(double, maximum);
        QFETCH(double, minimum);
        auto source = rows(8);
        source->setValues(column(235, 0, 131, 7), {50, 50.25, 49.75, 50.75, 49.25, 50, 47.5, 52.5});
        // The 10-second rows count only where the interval flags hold a number.
        source->setValues(Vtl15::ReportsDataLoader::timeFlagsColumn(kTenMinutes), repeated(8, 0));
        ReportsAdapter::Options options = defaultOptions();
        options.frequencySynchronisation = synchronous;
        Run run(std::move(source), gostNorm ? gost() : en50160(), generatorData(3), options);
        run.adapter.getFrequency();
        const ReportsDataFrequency* record = run.set.frequency();
        QCOMPARE(record->value(0, InTolerance, standardReport), partialShare);
        QCOMPARE(record->value(1, InTolerance, standardReport), weekShare);
        QCOMPARE(record->value(1, Maximum, standardReport), maximum);
        QCOMPARE(record->value(1, Minimum, standardReport), minimum);
        // The 99.5th (95th) and 0.5th (5th) percentiles of eight values are the extremes.
        QCOMPARE(record->value(0, Maximum, standardReport), maximum);
        QCOMPARE(record->value(0, Minimum, standardReport), minimum);
        QVERIFY(!record->isNotEvaluated(0, standardReport));
        QCOMPARE(record->nominalFrequency(), 50.0);
        if (synchronous && !gostNorm) {
            QCOMPARE(record->tolerance(0, standardReport).lower(), 49.5);
            QCOMPARE(record->tolerance(0, standardReport).upper(), 50.5);
            QCOMPARE(record->tolerance(1, standardReport).lower(), 47.0);
            QCOMPARE(record->tolerance(1, standardReport).upper(), 52.0);
            QCOMPARE(record->value(0, Time, standardReport), 99.5);
            QCOMPARE(record->value(1, Time, standardReport), 100.0);
        }
    }

    void frequencyWithoutValues()
    {
        Run run(rows(4), en50160());
        run.adapter.getFrequency();
        QCOMPARE(run.set.frequency()->samplesCount(standardReport), 1);
        QVERIFY(std::isnan(run.set.frequency()->value(1, Maximum, standardReport)));
        QVERIFY(run.set.frequency()->isNotEvaluated(1, standardReport));

        auto source = rows(4);
        source->setValues(column(235, 0, 131, 7), repeated(4, 50));
        Run ieee(std::move(source), withKind(NormParameters::IEEE519));
        const ReportsDataFrequency* before = ieee.set.frequency();
        ieee.adapter.getFrequency();
        QCOMPARE(ieee.set.frequency(), before);
        QVERIFY(std::isnan(ieee.set.frequency()->value(1, Maximum, standardReport)));
    }

    // Series long enough that the percentiles of the partial check fall inside: index
    // floor(q x (n - 1)), one more when q > (h + 1) / n, of the sorted values.
    void frequencyPercentilesAndIntervals_data()
    {
        QTest::addColumn<bool>("intervalNorm");
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<double>("partialShare");
        QTest::addColumn<double>("weekShare");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("partialMaximum");
        QTest::addColumn<double>("partialMinimum");
        QTest::addColumn<QList<int>>("intervalCounts");

        // Without synchronisation, 30 values against 49-51 Hz (95 %) and 42.5-57.5 Hz: the 95th
        // percentile is index 28 (h = floor(0.95 x 29) = 27, 0.95 > 28/30) and the 5th index 1
        // (h = floor(0.05 x 29) = 1, 0.05 is not above 2/30). 26 values lie within 49-51 Hz.
        QVector<float> thirty(24, 50.0f);
        const QVector<float> odd = {51.75f, 48.25f, 50.75f, 48.75f, 51.25f, 49.25f};
        for (int i = 0; i < odd.size(); ++i)
            thirty.insert(3 + 5 * i, odd.at(i));
        QTest::newRow("30 values, not synchronous")
            << false << thirty << 2600.0 / 30 << 100.0 << 51.75 << 48.25 << 51.25 << 48.75
            << QList<int>();

        // The built-in norm with frequency intervals (48, 49.8, 50.2, 51.5 Hz), synchronous: the
        // 10-minute frequency against 49.5-50.5 Hz (99.5 %) and 47-52 Hz. Of 250 values the
        // 99.5th percentile is index 248 (h = floor(0.995 x 249) = 247, 0.995 > 248/250) and the
        // 0.5th index 1 (h = 1, 0.005 is not above 2/250); 240 values lie within the partial
        // range, all but 46.5 and 52.5 within the week's.
        QVector<float> many;
        many << 52.5f << 51.0f << 46.5f << 51.75f << 49.0f;
        many << QVector<float>(120, 50.0f) << 51.0f << 47.5f << 49.0f << 51.0f;
        many << QVector<float>(120, 50.0f) << 51.75f;
        QTest::newRow("250 values, frequency intervals")
            << true << many << 96.0 << 99.2 << 52.5 << 46.5 << 51.75 << 47.5
            << QList<int>{2, 2, 240, 3, 3};
    }
    void frequencyPercentilesAndIntervals()
    {
        QFETCH(bool, intervalNorm);
        QFETCH(QVector<float>, values);
        QFETCH(double, partialShare);
        QFETCH(double, weekShare);
        QFETCH(double, maximum);
        QFETCH(double, minimum);
        QFETCH(double, partialMaximum);
        QFETCH(double, partialMinimum);
        QFETCH(QList<int>, intervalCounts);
        auto source = rows(values.size());
        source->setValues(intervalNorm ? column(4, 0, 130, kTenMinutes) : column(235, 0, 131, 7),
                          values);
        source->setValues(Vtl15::ReportsDataLoader::timeFlagsColumn(kTenMinutes),
                          repeated(values.size(), 0));
        ReportsAdapter::Options options = defaultOptions();
        options.frequencySynchronisation = intervalNorm;
        const Norms::NormData norm =
            intervalNorm ? builtInNorm(QStringLiteral("cl_mv_mhd.xml")) : en50160();
        QCOMPARE(norm.hasFrequencyInterval(), intervalNorm);
        Run run(std::move(source), norm, generatorData(3), options);
        run.adapter.getFrequency();
        const ReportsDataFrequency* record = run.set.frequency();
        QCOMPARE(record->value(0, InTolerance, standardReport), partialShare);
        QCOMPARE(record->value(1, InTolerance, standardReport), weekShare);
        QCOMPARE(record->value(1, Maximum, standardReport), maximum);
        QCOMPARE(record->value(1, Minimum, standardReport), minimum);
        QCOMPARE(record->value(0, Maximum, standardReport), partialMaximum);
        QCOMPARE(record->value(0, Minimum, standardReport), partialMinimum);
        QCOMPARE(record->excludedSamples(), 0.0);
        QCOMPARE(record->intervalCounts().values(), intervalCounts);
        if (intervalNorm) {
            QCOMPARE(record->intervalShares().value(2), 96.0);
            QCOMPARE(record->intervalShares().value(4), 1.2);
        }
    }

    // The micro-installation report counts as excluded the frequency values that the flags
    // leave out or that have no power value; a row without a frequency value is no sample.
    void microinstallationFrequencyExcludedSamples_data()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QTest::addColumn<QVector<float>>("frequencies");
        QTest::addColumn<QVector<float>>("flags");
        QTest::addColumn<QVector<float>>("powers");
        QTest::addColumn<double>("excludedSamples");
        QTest::addColumn<double>("generatedMaximum");
        QTest::addColumn<double>("generatedMinimum");
        QTest::addColumn<double>("consumedMaximum");
        QTest::addColumn<double>("consumedMinimum");
        QTest::newRow("two rows without a value")
            << QVector<float>{50.0f, nan, 50.25f, nan} << repeated(4, 0)
            << QVector<float>{-100, -200, -300, -400} << 0.0 << 50.25 << 50.0 << qQNaN() << qQNaN();
        // Flag bit 0 leaves out the row of 50.5 Hz, the row of 49.5 Hz has no power value.
        QTest::newRow("flagged and without power")
            << QVector<float>{50.0f, 50.25f, nan, 49.75f, 50.5f, nan, 51.0f, 49.5f}
            << QVector<float>{0, 0, 0, 0, 1, 0, 0, 0}
            << QVector<float>{-100, -200, -300, 500, -50, -60, 400, nan} << 2.0 << 50.25 << 50.0
            << 51.0 << 49.75;
    }
    void microinstallationFrequencyExcludedSamples()
    {
        QFETCH(QVector<float>, frequencies);
        QFETCH(QVector<float>, flags);
        QFETCH(QVector<float>, powers);
        QFETCH(double, excludedSamples);
        QFETCH(double, generatedMaximum);
        QFETCH(double, generatedMinimum);
        QFETCH(double, consumedMaximum);
        QFETCH(double, consumedMinimum);
        auto source = rows(frequencies.size());
        source->setValues(column(235, 0, 131, 7), frequencies);
        source->setValues(column(231, 254, 254), flags);
        source->setValues(column(5, 7, 130, 7), powers);
        ReportsAdapter::Options options = defaultOptions();
        options.flaggingMode = 2;
        options.additionalAveraging = 7;
        // L1 evaluated when power is drawn (P > 0) and when it is fed in (P < 0).
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[0] = true;
        channels[8] = true;
        options.microinstallationSettings.set(true, 1, 3000.0, 10.0, 0.0, channels);
        Run run(std::move(source), withKind(NormParameters::Microinstallations), generatorData(1),
                options);
        run.adapter.getFrequency();
        const ReportsDataFrequency* record = run.set.frequency();
        QVERIFY(record);
        QCOMPARE(record->excludedSamples(), excludedSamples);
        QVERIFY(same(record->value(1, Maximum, powerUnderZero), generatedMaximum));
        QVERIFY(same(record->value(1, Minimum, powerUnderZero), generatedMinimum));
        QVERIFY(same(record->value(1, Maximum, powerOverZero), consumedMaximum));
        QVERIFY(same(record->value(1, Minimum, powerOverZero), consumedMinimum));
    }

    void voltage()
    {
        // One of twenty 10-minute values of L1 at 200 V; L2 and L3 hold none.
        auto source = rows(20);
        QVector<float> values = repeated(20, 230);
        values[7] = 200;
        source->setValues(column(0, 0, 130), values);
        Run run(std::move(source), en50160());
        run.adapter.getVoltage();
        run.adapter.getVoltagePercentile();
        const ReportsDataVoltage* record = run.set.voltage();
        QCOMPARE(record->tolerance(0, standardReport).lower(), 207.0);
        QCOMPARE(record->tolerance(0, standardReport).upper(), 253.0);
        QCOMPARE(record->tolerance(1, standardReport).lower(), 195.5);
        QCOMPARE(record->tolerance(1, standardReport).upper(), 253.0);
        QCOMPARE(record->value(0, InTolerance, Vtl15::Wire_L1, standardReport), 95.0);
        QCOMPARE(record->value(1, InTolerance, Vtl15::Wire_L1, standardReport), 100.0);
        QCOMPARE(record->value(1, Maximum, Vtl15::Wire_L1, standardReport), 230.0);
        QCOMPARE(record->value(1, Minimum, Vtl15::Wire_L1, standardReport), 200.0);
        // The 95th percentile of twenty values is the 19th smallest, the 5th the smallest.
        QCOMPARE(record->value(0, Maximum, Vtl15::Wire_L1, standardReport), 230.0);
        QCOMPARE(record->value(0, Minimum, Vtl15::Wire_L1, standardReport), 200.0);
        QCOMPARE(record->value(0, Time, Vtl15::Wire_None, standardReport), 95.0);
        QVERIFY(!record->hasNoData(0, Vtl15::Wire_L1, standardReport));
        QVERIFY(record->hasNoData(0, Vtl15::Wire_L2, standardReport));
        QVERIFY(std::isnan(record->value(0, InTolerance, Vtl15::Wire_L2, standardReport)));
        QCOMPARE(record->nominalVoltage(), 230.0);

        const ReportsDataVoltagePercentile* percentiles = run.set.voltagePercentile();
        QCOMPARE(percentiles->value(ReportsDataVoltagePercentile::Percent0, Vtl15::Wire_L1), 200.0);
        QCOMPARE(percentiles->value(ReportsDataVoltagePercentile::Percent100, Vtl15::Wire_L1),
                 230.0);
        // 1st percentile: position 0.19 between 200 and 230.
        QCOMPARE(percentiles->value(ReportsDataVoltagePercentile::Percent1, Vtl15::Wire_L1),
                 200.0 * 0.81 + 230.0 * 0.19);
    }

    // The voltage records and the check for evaluable data share one pass over the voltages of
    // every channel, each channel keeping its own series; a new check reads them afresh. The
    // maximum currents of every channel take one pass too.
    // Phase-to-phase voltages of L12 only, 400 V nominal: the ranges are 360-440 V (95 %) and
    // 340-440 V (all values); L12 has values, L23 and L31 are marked as without data.
    void phaseToPhaseVoltage()
    {
        auto source = rows(20);
        QVector<float> values = repeated(20, 400);
        values[3] = 350;
        source->setValues(column(234, 4, 130), values);
        ReportsAdapter::Options options = defaultOptions();
        options.phaseToPhaseVoltage = true;
        Run run(std::move(source), en50160(), generatorData(3), options);
        ReportsDataNominalValues nominal;
        nominal.setValue(ReportsDataNominalValues::VoltagePhase2Phase, 400.0);
        run.set.generalInfo().setNominalValues(nominal);
        run.adapter.getVoltagePhaseToPhase();
        const ReportsDataVoltage* record = run.set.voltagePhaseToPhase();
        QCOMPARE(record->tolerance(0, standardReport).lower(), 360.0);
        QCOMPARE(record->tolerance(1, standardReport).lower(), 340.0);
        QCOMPARE(record->value(0, InTolerance, Vtl15::Wire_L1, standardReport), 95.0);
        QCOMPARE(record->value(1, InTolerance, Vtl15::Wire_L1, standardReport), 100.0);
        for (const int band : {0, 1}) {
            QVERIFY(!record->hasNoData(band, Vtl15::Wire_L1, standardReport));
            QVERIFY(record->hasNoData(band, Vtl15::Wire_L2, standardReport));
            QVERIFY(record->hasNoData(band, Vtl15::Wire_L3, standardReport));
        }
    }

    // Which phase-to-phase channels a mains type has: 2 only L1-L2; 3, 8, 10 and 16 all three;
    // others none, with the limits still stored.
    void phaseToPhaseChannelsByMainsType_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<int>>("evaluated");
        const QList<int> all{Vtl15::Wire_L1, Vtl15::Wire_L2, Vtl15::Wire_L3};
        QTest::newRow("two-phase") << 2 << QList<int>{Vtl15::Wire_L1};
        QTest::newRow("three-phase") << 3 << all;
        QTest::newRow("type 16") << 16 << all;
        QTest::newRow("single-phase") << 1 << QList<int>();
        QTest::newRow("type 4") << 4 << QList<int>();
    }
    void phaseToPhaseChannelsByMainsType()
    {
        QFETCH(int, mains);
        QFETCH(QList<int>, evaluated);
        auto source = rows(4);
        for (quint8 channel : {4, 5, 6})
            source->setValues(column(234, channel, 130), repeated(4, 400));
        ReportsAdapter::Options options = defaultOptions();
        options.phaseToPhaseVoltage = true;
        Run run(std::move(source), en50160(), generatorData(quint8(mains)), options);
        ReportsDataNominalValues nominal;
        nominal.setValue(ReportsDataNominalValues::VoltagePhase2Phase, 400.0);
        run.set.generalInfo().setNominalValues(nominal);
        run.adapter.getVoltagePhaseToPhase();
        const ReportsDataVoltage* record = run.set.voltagePhaseToPhase();
        QVERIFY(record);
        QCOMPARE(record->tolerance(0, standardReport).upper(), 440.0);
        for (const int wire : {Vtl15::Wire_L1, Vtl15::Wire_L2, Vtl15::Wire_L3}) {
            const bool expected = evaluated.contains(wire);
            QCOMPARE(record->hasNoData(1, wire, standardReport), !expected);
            QCOMPARE(same(record->value(1, InTolerance, wire, standardReport), 100.0), expected);
        }
    }

    // The week check of the voltages is marked as required only while event flags are not left
    // aside; the partial check always follows the norm. The percentile band's thresholds: the
    // 1st percentile gets the lower, the 99th the upper limit.
    void voltageChecksRequired_data()
    {
        QTest::addColumn<bool>("flagsIgnored");
        QTest::addColumn<bool>("weekRequired");
        QTest::newRow("event flags counted") << false << true;
        QTest::newRow("event flags ignored") << true << false;
    }
    void voltageChecksRequired()
    {
        QFETCH(bool, flagsIgnored);
        QFETCH(bool, weekRequired);
        auto source = rows(5);
        source->setValues(column(0, 0, 130), QVector<float>{200, 210, 220, 230, 240});
        ReportsAdapter::Options options = defaultOptions();
        options.reducedVoltageCriterion = flagsIgnored;
        options.phaseToPhaseVoltage = true;
        Norms::NormData norm = en50160();
        setAvailable(norm, {NormParameters::VoltagePercentile});
        setTolerance(norm, NormParameters::VoltagePercentile, 10, -10);
        Run run(std::move(source), norm, generatorData(3), options);
        run.adapter.getVoltage();
        run.adapter.getVoltagePhaseToPhase();
        run.adapter.getVoltagePercentile();
        QCOMPARE(run.set.voltage()->isCheckRequired(1, standardReport), weekRequired);
        QVERIFY(run.set.voltage()->isCheckRequired(0, standardReport));
        QCOMPARE(run.set.voltagePhaseToPhase()->isCheckRequired(1, standardReport), weekRequired);
        QVERIFY(run.set.voltagePhaseToPhase()->isCheckRequired(0, standardReport));
        const ReportsDataVoltagePercentile* percentiles = run.set.voltagePercentile();
        QVERIFY(percentiles->isCheckRequired());
        QCOMPARE(percentiles->threshold(ReportsDataVoltagePercentile::Percent1), 207.0);
        QCOMPARE(percentiles->threshold(ReportsDataVoltagePercentile::Percent99), 253.0);
        // Interpolated: 1st at 0.04 between 200 and 210, 99th at 0.96 between 230 and 240.
        QVERIFY(qFuzzyCompare(
            percentiles->value(ReportsDataVoltagePercentile::Percent1, Vtl15::Wire_L1), 200.4));
        QVERIFY(qFuzzyCompare(
            percentiles->value(ReportsDataVoltagePercentile::Percent99, Vtl15::Wire_L1), 239.6));
        QCOMPARE(percentiles->value(ReportsDataVoltagePercentile::Percent100, Vtl15::Wire_L1),
                 240.0);
    }

    void voltagesAndCurrentsReadOncePerRun()
    {
        auto source = rows(20);
        for (quint8 channel = 0; channel < 3; ++channel) {
            QVector<float> values = repeated(20, 230);
            values[channel] = 200 + channel;
            source->setValues(column(0, channel, 130), values);
            source->setValues(column(1, quint8(7 + channel), 130), repeated(20, 5 + channel));
        }
        source->setValues(column(1, 14, 130), repeated(20, 18));
        const ReportRowsSource& read = *source;
        Run run(std::move(source), en50160());
        QVERIFY(run.adapter.hasEvaluableData());
        run.adapter.getVoltage();
        run.adapter.getVoltagePercentile();
        QCOMPARE(read.readersMade(), 1);
        const ReportsDataVoltage* record = run.set.voltage();
        const ReportsDataVoltagePercentile* percentiles = run.set.voltagePercentile();
        const int wires[] = {Vtl15::Wire_L1, Vtl15::Wire_L2, Vtl15::Wire_L3};
        for (int channel = 0; channel < 3; ++channel) {
            QCOMPARE(record->value(1, Minimum, wires[channel], standardReport), 200.0 + channel);
            QCOMPARE(record->value(1, Maximum, wires[channel], standardReport), 230.0);
            QCOMPARE(percentiles->value(ReportsDataVoltagePercentile::Percent0, wires[channel]),
                     200.0 + channel);
        }
        QVERIFY(run.adapter.hasEvaluableData());
        QCOMPARE(read.readersMade(), 2);

        run.adapter.getMaximumCurrents();
        QCOMPARE(read.readersMade(), 3);
        for (quint8 channel = 7; channel <= 9; ++channel)
            QCOMPARE(run.set.channelValues()->value(channel), double(channel - 2));
        QCOMPARE(run.set.channelValues()->value(14), 18.0);
    }

    // A recording without one channel's voltages or without the total's currents still gives
    // the voltage records and maximum currents of the other channels.
    void channelsReadWhereAnotherIsNotStored()
    {
        auto source = rows(20);
        for (quint8 channel = 0; channel < 2; ++channel) {
            QVector<float> values = repeated(20, 230);
            values[channel] = 200 + channel;
            source->setValues(column(0, channel, 130), values);
        }
        for (quint8 channel = 7; channel <= 9; ++channel)
            source->setValues(column(1, channel, 130), repeated(20, channel - 2));
        source->setUnstored({column(0, 2, 130), column(1, 14, 130)});
        Run run(std::move(source), en50160());
        QVERIFY(run.adapter.hasEvaluableData());
        run.adapter.getVoltage();
        run.adapter.getMaximumCurrents();
        const ReportsDataVoltage* record = run.set.voltage();
        const int wires[] = {Vtl15::Wire_L1, Vtl15::Wire_L2};
        for (int channel = 0; channel < 2; ++channel) {
            QCOMPARE(record->value(1, Minimum, wires[channel], standardReport), 200.0 + channel);
            QCOMPARE(record->value(1, Maximum, wires[channel], standardReport), 230.0);
        }
        for (quint8 channel = 7; channel <= 9; ++channel)
            QCOMPARE(run.set.channelValues()->value(channel), double(channel - 2));
    }

    void gostVoltageDeviations_data()
    {
        QTest::addColumn<double>("unom");
        QTest::addColumn<double>("partialShare");
        QTest::addColumn<double>("weekMaximum");
        QTest::addColumn<double>("weekMinimum");
        QTest::addColumn<double>("partialMaximum");
        QTest::addColumn<double>("partialMinimum");
        // L1: eighteen values at 230 V, one at 264.5 V (+15 %) and one at 218.5 V (-5 %); the
        // limits stay +-10 % (95 %) and +10/-15 %. 19 of 20 lie within both. The 95th
        // percentile: q = 0.95, h = floor(0.95 x 19) = 18, and q is not above 19 / 20, so the
        // index is 18, the 19th smallest (230 V, 0 %); the 5th: h = 0, q not above 1 / 20,
        // the smallest (-5 %).
        QTest::newRow("230 V") << 230.0 << 95.0 << 15.0 << -5.0 << 0.0 << -5.0;
        // Without a nominal voltage there are no deviations: the phase has no data.
        QTest::newRow("no nominal voltage")
            << 0.0 << qQNaN() << qQNaN() << qQNaN() << qQNaN() << qQNaN();
    }
    void gostVoltageDeviations()
    {
        QFETCH(double, unom);
        QFETCH(double, partialShare);
        QFETCH(double, weekMaximum);
        QFETCH(double, weekMinimum);
        QFETCH(double, partialMaximum);
        QFETCH(double, partialMinimum);
        auto source = rows(20);
        QVector<float> values = repeated(20, 230);
        values[3] = 264.5f;
        values[11] = 218.5f;
        source->setValues(column(0, 0, 130), values);
        ReportsGeneratorData data;
        // A transducer whose primary differs from its secondary gives the nominal voltage.
        data.set(QStringLiteral("Point 1"), 3, 0, 1, 230, true, true, unom, 100.0, 50.0, {}, 0, 0.0,
                 0.0, false, true);
        Run run(std::move(source), gost(), data);
        run.adapter.getVoltage();
        const ReportsDataVoltage* record = run.set.voltage();
        QCOMPARE(record->tolerance(0, standardReport).lower(), -10.0);
        QCOMPARE(record->tolerance(1, standardReport).lower(), -15.0);
        QVERIFY(same(record->value(0, InTolerance, Vtl15::Wire_L1, standardReport), partialShare));
        QVERIFY(same(record->value(1, InTolerance, Vtl15::Wire_L1, standardReport), partialShare));
        QVERIFY(same(record->value(1, Maximum, Vtl15::Wire_L1, standardReport), weekMaximum));
        QVERIFY(same(record->value(1, Minimum, Vtl15::Wire_L1, standardReport), weekMinimum));
        QVERIFY(same(record->value(0, Maximum, Vtl15::Wire_L1, standardReport), partialMaximum));
        QVERIFY(same(record->value(0, Minimum, Vtl15::Wire_L1, standardReport), partialMinimum));
        QCOMPARE(record->hasNoData(0, Vtl15::Wire_L1, standardReport), std::isnan(partialShare));
        QCOMPARE(record->hasNoData(1, Vtl15::Wire_L1, standardReport), std::isnan(partialShare));
    }

    void voltageWithTenMinuteAdditionalAveraging()
    {
        auto source = rows(4);
        source->setValues(column(0, 0, 130), repeated(4, 230));
        ReportsAdapter::Options options = defaultOptions();
        options.additionalAveraging = kTenMinutes;
        Run run(std::move(source), en50160(), generatorData(3), options);
        run.adapter.getVoltage();
        QVERIFY(
            std::isnan(run.set.voltage()->value(0, InTolerance, Vtl15::Wire_L1, standardReport)));
        QVERIFY(run.set.voltage()->hasNoData(0, Vtl15::Wire_L1, standardReport));
    }

    void plt_data()
    {
        QTest::addColumn<int>("flaggingMode");
        QTest::addColumn<bool>("allFlagged");
        QTest::addColumn<double>("l1Share");
        QTest::addColumn<double>("l2Share");
        QTest::addColumn<int>("l2Status");
        QTest::addColumn<int>("flagged");
        // Twelve 2-hour values of which one is 1.2; its status word marks L2 (16).
        QTest::newRow("flags kept") << 0 << false << 100.0 * 11 / 12 << 100.0 * 11 / 12 << 0 << 0;
        QTest::newRow("L2 sample dropped") << 2 << false << 100.0 * 11 / 12 << 100.0 << 0 << 1;
        QTest::newRow("every L2 sample flagged")
            << 2 << true << 100.0 * 11 / 12 << qQNaN() << 2 << 12;
    }
    void plt()
    {
        QFETCH(int, flaggingMode);
        QFETCH(bool, allFlagged);
        QFETCH(double, l1Share);
        QFETCH(double, l2Share);
        QFETCH(int, l2Status);
        QFETCH(int, flagged);
        auto source = rows(12);
        QVector<float> values = repeated(12, 0.5f);
        values[4] = 1.2f;
        QVector<float> status = repeated(12, allFlagged ? 16 : 0);
        status[4] = 16;
        for (quint8 channel : {0, 1, 2})
            source->setValues(column(28, channel, 131, 17), values);
        source->setValues(column(254, 254, 254), status);
        ReportsAdapter::Options options = defaultOptions();
        options.flaggingMode = flaggingMode;
        Run run(std::move(source), en50160(), generatorData(3), options);
        run.adapter.getPlt();
        const ReportsDataPltPst* partial = run.set.plt();
        const ReportsDataPltPst* week = run.set.pltSecondary();
        QCOMPARE(partial->value(InTolerance, Vtl15::Wire_L1, standardReport), l1Share);
        QVERIFY(same(partial->value(InTolerance, Vtl15::Wire_L2, standardReport), l2Share));
        QCOMPARE(partial->status(Vtl15::Wire_L2, standardReport), l2Status);
        QCOMPARE(partial->status(Vtl15::Wire_L1, standardReport), 0);
        // q = 0.95, h = 10, 11/12 < 0.95: the largest value.
        QCOMPARE(partial->value(Maximum, Vtl15::Wire_L1, standardReport), double(1.2f));
        QCOMPARE(week->value(Maximum, Vtl15::Wire_L3, standardReport), double(1.2f));
        QCOMPARE(partial->value(Time, Vtl15::Wire_None, standardReport), 95.0);
        QCOMPARE(partial->flaggedCount(Vtl15::Wire_L1, standardReport), flagged);
        QCOMPARE(week->flaggedCount(Vtl15::Wire_L1, standardReport), flagged);
    }

    // Whether a flicker sample counts: mode 1 by bit 6 of the status word (Plt) or of the
    // interval flag (Pst); mode 2 by the phase's bit (Plt 8, 16, 32; Pst 1, 2, 4); other modes
    // none; other measures always.
    void flickerSampleValidity_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("intervalFlag");
        QTest::addColumn<double>("statusWord");
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("valid");
        QTest::newRow("mode 0") << 0 << 64.0 << 127.0 << 28 << 0 << true;
        QTest::newRow("mode 1, Plt status bit 6") << 1 << 0.0 << 64.0 << 28 << 0 << false;
        QTest::newRow("mode 1, Plt interval bit 6") << 1 << 64.0 << 0.0 << 28 << 0 << true;
        QTest::newRow("mode 1, Pst interval bit 6") << 1 << 64.0 << 0.0 << 27 << 0 << false;
        QTest::newRow("mode 1, Pst status bit 6") << 1 << 0.0 << 64.0 << 27 << 0 << true;
        QTest::newRow("mode 2, Plt L2 bit on L2") << 2 << 0.0 << 16.0 << 28 << 1 << false;
        QTest::newRow("mode 2, Plt L2 bit on L1") << 2 << 0.0 << 16.0 << 28 << 0 << true;
        QTest::newRow("mode 2, Plt L3 bit on L3") << 2 << 0.0 << 32.0 << 28 << 2 << false;
        QTest::newRow("mode 2, Pst L2 bit on L2") << 2 << 0.0 << 2.0 << 27 << 1 << false;
        QTest::newRow("mode 2, Plt bit for Pst") << 2 << 0.0 << 16.0 << 27 << 1 << true;
        QTest::newRow("mode 2, channel without a phase") << 2 << 0.0 << 255.0 << 28 << 3 << true;
        QTest::newRow("mode 2, status not a number") << 2 << 0.0 << qQNaN() << 28 << 1 << true;
        QTest::newRow("mode 3") << 3 << 0.0 << 0.0 << 28 << 0 << false;
        QTest::newRow("other measure, mode 3") << 3 << 64.0 << 64.0 << 0 << 0 << true;
    }
    void flickerSampleValidity()
    {
        QFETCH(int, mode);
        QFETCH(double, intervalFlag);
        QFETCH(double, statusWord);
        QFETCH(int, measureType);
        QFETCH(int, channel);
        QFETCH(bool, valid);
        QCOMPARE(ReportsAdapter::isFlickerSampleValid(mode, intervalFlag, statusWord,
                                                      quint8(measureType), quint8(channel)),
                 valid);
    }

    void flaggedFlickerCount_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("count");
        // Status words 8, 16, 0, 32, 7, 72 (64 + 8), NaN.
        QTest::newRow("mode 0") << 0 << 56 << 0;
        QTest::newRow("Plt bits") << 2 << 56 << 4;
        QTest::newRow("Pst bits") << 1 << 7 << 1;
    }
    void flaggedFlickerCount()
    {
        QFETCH(int, mode);
        QFETCH(int, mask);
        QFETCH(int, count);
        const QVector<double> words{8, 16, 0, 32, 7, 72, qQNaN()};
        QCOMPARE(ReportsAdapter::countFlagged(mode, words, mask), count);
    }

    void negativeUnbalance_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("applicable");
        QTest::addColumn<double>("share");
        QTest::newRow("four of a hundred above 2 %") << 3 << 100 << true << true << 96.0;
        QTest::newRow("single phase") << 1 << 100 << true << false << qQNaN();
        QTest::newRow("no values") << 3 << 0 << false << true << qQNaN();
    }
    void negativeUnbalance()
    {
        QFETCH(int, mains);
        QFETCH(int, count);
        QFETCH(bool, stored);
        QFETCH(bool, applicable);
        QFETCH(double, share);
        auto source = rows(100);
        // All values differ, so that the 95th percentile is told apart from its neighbours:
        // 96 values from 1.000 to 1.475 % and four above 2 %. q = 0.95, h = floor(0.95 x 99)
        // = 94, and q is not above 95 / 100: the index is 94, the 95th smallest.
        QVector<float> values(count);
        int within = 0;
        for (int i = 0; i < count; ++i)
            values[i] = i % 20 == 0 && i / 20 < 4 ? 3.0f + 0.1f * float(i / 20)
                                                  : 1.0f + 0.005f * float(within++);
        source->setValues(column(248, 14, 130), values);
        Run run(std::move(source), en50160(), generatorData(quint8(mains)));
        const ReportsDataAsymmetry* before = run.set.unbalanceNegative();
        run.adapter.getUnbalanceNegative();
        const ReportsDataAsymmetry* record = run.set.unbalanceNegative();
        QCOMPARE(record != before, stored);
        QCOMPARE(record->isApplicable(0), applicable);
        QVERIFY(same(record->value(InTolerance, 0, standardReport), share));
        QVERIFY(same(record->value(InTolerance, 1, standardReport), share));
        if (count > 0 && applicable) {
            // The 95th smallest (1.470), not the 96th (1.475) nor the 94th (1.465).
            QCOMPARE(record->value(Maximum, 0, standardReport), double(1.0f + 0.005f * 94.0f));
            QCOMPARE(record->value(Maximum, 1, standardReport), double(3.0f + 0.1f * 3.0f));
            QVERIFY(!record->hasNoData(0, standardReport));
        }
    }

    // The zero-sequence unbalance is checked by the GOST norms only (and the micro-installation
    // norm): an EN 50160 report marks the check as not applicable, so it shows no row for it.
    void zeroUnbalanceOnlyWhereTheNormChecksIt_data()
    {
        QTest::addColumn<bool>("gostNorm");
        QTest::addColumn<bool>("applicable");
        QTest::newRow("EN 50160") << false << false;
        QTest::newRow("GOST") << true << true;
    }
    void zeroUnbalanceOnlyWhereTheNormChecksIt()
    {
        QFETCH(bool, gostNorm);
        QFETCH(bool, applicable);
        auto source = rows(10);
        source->setValues(column(25, 14, 130), repeated(10, 0.5f));
        Run run(std::move(source), gostNorm ? gost() : en50160(), generatorData(3));
        run.adapter.getUnbalanceZero();
        const ReportsDataAsymmetry* record = run.set.unbalanceZero();
        QVERIFY(record);
        QCOMPARE(record->isApplicable(0), applicable);
        QCOMPARE(record->isApplicable(1), applicable);
    }

    // Both unbalance checks by mains type under a GOST norm: negative sequence not applicable
    // for 1, 2 and 14; zero sequence not applicable for 4, 5, 9, 11, 12 and 15; 13 and codes
    // from 17 on evaluate nothing; every other code is evaluated.
    void unbalanceByMainsType_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("zero");
        QTest::newRow("single-phase") << 1 << "not applicable"
                                      << "evaluated";
        QTest::newRow("two-phase") << 2 << "not applicable"
                                   << "evaluated";
        QTest::newRow("type 14") << 14 << "not applicable"
                                 << "evaluated";
        QTest::newRow("three-phase with neutral") << 3 << "evaluated"
                                                  << "evaluated";
        QTest::newRow("three-phase without neutral") << 4 << "evaluated"
                                                     << "not applicable";
        QTest::newRow("type 12") << 12 << "evaluated"
                                 << "not applicable";
        QTest::newRow("type 15") << 15 << "evaluated"
                                 << "not applicable";
        QTest::newRow("type 16") << 16 << "evaluated"
                                 << "evaluated";
        QTest::newRow("type 13") << 13 << "nothing"
                                 << "nothing";
        QTest::newRow("type 17") << 17 << "nothing"
                                 << "nothing";
    }
    void unbalanceByMainsType()
    {
        QFETCH(int, mains);
        QFETCH(QString, negative);
        QFETCH(QString, zero);
        auto source = rows(10);
        source->setValues(column(248, 14, 130), repeated(10, 0.5f));
        source->setValues(column(25, 14, 130), repeated(10, 0.5f));
        Norms::NormData norm = gost();
        setTolerance(norm, NormParameters::UnbalanceZeroPartial, 2);
        setTolerance(norm, NormParameters::UnbalanceZeroWeek, 2);
        Run run(std::move(source), norm, generatorData(quint8(mains)));
        run.adapter.getUnbalanceNegative();
        run.adapter.getUnbalanceZero();
        const QList<QPair<QString, const ReportsDataAsymmetry*>> records{
            {negative, run.set.unbalanceNegative()}, {zero, run.set.unbalanceZero()}};
        for (const auto& entry : records) {
            const ReportsDataAsymmetry* record = entry.second;
            QVERIFY(record);
            const bool evaluated = entry.first == QLatin1String("evaluated");
            QVERIFY(
                same(record->value(InTolerance, 0, standardReport), evaluated ? 100.0 : qQNaN()));
            QVERIFY(same(record->value(Maximum, 1, standardReport),
                         evaluated ? double(0.5f) : qQNaN()));
            if (entry.first == QLatin1String("not applicable")) {
                QVERIFY(!record->isApplicable(0));
                QVERIFY(!record->isApplicable(1));
            }
            if (evaluated) {
                QVERIFY(record->isApplicable(0));
                QVERIFY(!record->hasNoData(0, standardReport));
            }
        }
    }

    void harmonicOrdersWithoutLimits()
    {
        // A norm with both no-sync frequency checks and 50 measured harmonics: orders above 25
        // have no limits; order 3 has the limit 0 and is skipped.
        Norms::NormData norm = en50160();
        norm.tolerances().setHarmonicLimit(3, NormParameters::HarmonicsPartial, 0);
        auto source = rows(4);
        for (int order : {2, 3, 30})
            source->setValues(column(15, 0, 130, kTenMinutes, order, 1), {1, 2, 9, 4});
        ReportsAdapter::Options options = defaultOptions();
        options.harmonicsCount = 50;
        Run run(std::move(source), norm, generatorData(3), options);
        run.adapter.getVoltageHarmonics();
        const ReportsDataHarmonics* partial = run.set.voltageHarmonics(0);
        const ReportsDataHarmonics* week = run.set.voltageHarmonics(1);
        QCOMPARE(partial->value(InTolerance, 1, standardReport, Vtl15::Wire_L1, 0), 75.0);
        QCOMPARE(partial->value(Maximum, 1, standardReport, Vtl15::Wire_L1, 0), 9.0);
        QVERIFY(std::isnan(partial->value(InTolerance, 2, standardReport, Vtl15::Wire_L1, 0)));
        QCOMPARE(partial->value(InTolerance, 29, standardReport, Vtl15::Wire_L1, 0), 100.0);
        QCOMPARE(partial->tolerance(29).upper(), std::numeric_limits<double>::infinity());
        // An ordinary norm keeps no week results of the orders.
        QVERIFY(std::isnan(week->value(InTolerance, 1, standardReport, Vtl15::Wire_L1, 0)));
        QVERIFY(!partial->hasNoData(Vtl15::Wire_L1, standardReport, 0));
    }

    // The highest voltage harmonic order: 40 for GOST-family norms, norms with frequency
    // intervals or 40 measured harmonics; 50 for Ecuadorian and IEEE 519 norms or 50 measured
    // harmonics, the later rule winning; 25 otherwise.
    void voltageHarmonicOrderRange_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<bool>("gostNorm");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("orders");
        QTest::newRow("ordinary") << QList<int>() << false << 0 << 25;
        QTest::newRow("40 measured") << QList<int>() << false << 40 << 40;
        QTest::newRow("50 measured") << QList<int>() << false << 50 << 50;
        QTest::newRow("GOST") << QList<int>() << true << 0 << 40;
        QTest::newRow("GOST, 50 measured") << QList<int>() << true << 50 << 50;
        QTest::newRow("frequency intervals")
            << QList<int>{NormParameters::FrequencyInterval, NormParameters::PstPartial,
                          NormParameters::VoltageHarmonicsExtendedThresholds}
            << false << 0 << 40;
        QTest::newRow("Ecuadorian, 40 measured")
            << QList<int>{NormParameters::EcuadorianEn50160} << false << 40 << 50;
    }
    void voltageHarmonicOrderRange()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(bool, gostNorm);
        QFETCH(int, count);
        QFETCH(int, orders);
        Norms::NormData norm = gostNorm ? gost() : en50160();
        for (int kind : kinds)
            setAvailable(norm, {NormParameters::Type(kind)});
        for (int order = 2; order <= 50; ++order) {
            norm.tolerances().setHarmonicLimit(order, NormParameters::HarmonicsPartial, 5);
            norm.tolerances().setHarmonicLimit(order, NormParameters::HarmonicsWeek, 5);
        }
        auto source = rows(4);
        for (int order : {25, 26, 40, 41, 50})
            source->setValues(column(15, 0, 130, kTenMinutes, order, 1), {1, 1, 1, 1});
        ReportsAdapter::Options options = defaultOptions();
        options.harmonicsCount = count;
        Run run(std::move(source), norm, generatorData(3), options);
        run.adapter.getVoltageHarmonics();
        const ReportsDataHarmonics* partial = run.set.voltageHarmonics(0);
        QCOMPARE(partial->orderCount(), orders);
        // Every order up to the highest is evaluated; the record has no slot beyond it.
        for (int order : {25, 26, 40, 41, 50}) {
            if (order <= orders)
                QVERIFY(same(partial->value(Maximum, order - 1, standardReport, Vtl15::Wire_L1, 0),
                             1.0));
        }
    }

    // GOST interharmonics of orders 2 to 40 against the norm's limits; a phase without values is
    // marked disabled; other norms keep no interharmonics record.
    void gostInterharmonics_data()
    {
        QTest::addColumn<bool>("gostNorm");
        QTest::newRow("GOST") << true;
        QTest::newRow("EN 50160") << false;
    }
    void gostInterharmonics()
    {
        QFETCH(bool, gostNorm);
        Norms::NormData norm = gostNorm ? gost() : en50160();
        for (int order = 2; order <= 40; ++order)
            norm.tolerances().setInterharmonicLimit(order, order == 2 ? 0.25 : 1.0);
        auto source = rows(4);
        // L1 and L3 measure every order, L2 none.
        for (int order = 2; order <= 40; ++order) {
            source->setValues(column(29, 0, 130, kTenMinutes, order, 3),
                              order == 2 ? QVector<float>{0.125f, 0.5f, 0.25f, 0.125f}
                                         : repeated(4, 0.5f));
            source->setValues(column(29, 2, 130, kTenMinutes, order, 3), repeated(4, 0.1f));
        }
        const ReportsMeasureAvailability availability = fullAvailability();
        Run run(std::move(source), norm, generatorData(3), defaultOptions(), nullptr,
                &availability);
        const ReportsDataHarmonics* before = run.set.harmonics();
        run.adapter.getInterharmonics();
        const ReportsDataHarmonics* record = run.set.harmonics();
        QCOMPARE(record != before, gostNorm);
        if (!gostNorm)
            return;
        QVERIFY(record->isProvided());
        QCOMPARE(record->orderCount(), 40);
        QCOMPARE(record->tolerance(1).upper(), 0.25);
        QCOMPARE(record->value(Time, 1, standardReport, Vtl15::Wire_None, 0), 100.0);
        // 0.5 lies above 0.25; the value equal to the limit is within.
        QCOMPARE(record->value(InTolerance, 1, standardReport, Vtl15::Wire_L1, 0), 75.0);
        QCOMPARE(record->value(Maximum, 1, standardReport, Vtl15::Wire_L1, 0), 0.5);
        QCOMPARE(record->value(InTolerance, 39, standardReport, Vtl15::Wire_L1, 0), 100.0);
        QCOMPARE(record->value(Maximum, 39, standardReport, Vtl15::Wire_L3, 0), double(0.1f));
        QVERIFY(record->isChannelEnabled(Vtl15::Wire_L1, standardReport));
        QVERIFY(!record->isChannelEnabled(Vtl15::Wire_L2, standardReport));
        QVERIFY(record->isChannelEnabled(Vtl15::Wire_L3, standardReport));
    }

    void microinstallationVoltageByPowerClass()
    {
        // Only the generation row (P < 0) of L1 is used: the rows with -100, -200 and -50 W.
        auto source = rows(4);
        source->setValues(column(0, 0, 130), {230, 240, 250, 220});
        source->setValues(column(5, 7, 130), {-100, -200, 300, -50});
        source->setValues(column(5, 14, 130), {-100, -200, 300, -50});
        ReportsAdapter::Options options = defaultOptions();
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[8] = true;
        options.microinstallationSettings.set(true, 1, 3000.0, 10.0, 0.0, channels);
        Run run(std::move(source), withKind(NormParameters::Microinstallations), generatorData(1),
                options);
        run.adapter.getVoltage();
        const ReportsDataVoltage* record = run.set.voltage();
        QCOMPARE(record->value(1, Maximum, Vtl15::Wire_L1, powerUnderZero), 240.0);
        QCOMPARE(record->value(1, Minimum, Vtl15::Wire_L1, powerUnderZero), 220.0);
        QCOMPARE(record->value(0, InTolerance, Vtl15::Wire_L1, powerUnderZero), 100.0);
        QVERIFY(record->isChannelEnabled(0, Vtl15::Wire_L1, powerUnderZero));
        // The classes whose rows the settings do not use are not evaluated.
        QVERIFY(std::isnan(record->value(1, Maximum, Vtl15::Wire_L1, powerOverZero)));
        QVERIFY(std::isnan(record->value(1, Maximum, Vtl15::Wire_L1, standardReport)));
    }

    // A micro-installation report runs the pass of the additional averaging too, into the check
    // kinds 3 (all values) and 2 (required share).
    void microinstallationVoltageInTheAdditionalPass()
    {
        constexpr quint8 kOneMinute = 10;
        auto source = rows(4);
        source->setValues(column(0, 0, 130), {230, 240, 250, 220});
        source->setValues(column(5, 7, 130), repeated(4, -100));
        source->setValues(column(5, 14, 130), repeated(4, -100));
        source->setValues(column(0, 0, 130, kOneMinute), {231, 235, 211, 233});
        source->setValues(column(5, 7, 130, kOneMinute), repeated(4, -100));
        source->setValues(column(5, 14, 130, kOneMinute), repeated(4, -100));
        ReportsAdapter::Options options = defaultOptions();
        options.additionalAveraging = kOneMinute;
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[8] = true;
        options.microinstallationSettings.set(true, 1, 3000.0, 10.0, 0.0, channels);
        Run run(std::move(source), withKind(NormParameters::Microinstallations), generatorData(1),
                options);
        run.adapter.getVoltage();
        const ReportsDataVoltage* record = run.set.voltage();
        QCOMPARE(record->value(1, Maximum, Vtl15::Wire_L1, powerUnderZero), 250.0);
        QCOMPARE(record->value(3, Maximum, Vtl15::Wire_L1, powerUnderZero), 235.0);
        QCOMPARE(record->value(3, Minimum, Vtl15::Wire_L1, powerUnderZero), 211.0);
        // Every value lies within 207-253 V.
        QCOMPARE(record->value(2, InTolerance, Vtl15::Wire_L1, powerUnderZero), 100.0);
        QCOMPARE(record->value(2, Time, Vtl15::Wire_None, powerUnderZero), 95.0);
        QVERIFY(!record->hasNoData(3, Vtl15::Wire_L1, powerUnderZero));
    }

    void microinstallationCurrentHarmonicsByPowerClass_data()
    {
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<double>("atRequired");
        QTest::addColumn<double>("atFull");
        QTest::addColumn<double>("shareAtRequired");
        QTest::addColumn<double>("shareAtFull");
        QTest::addColumn<double>("thdAtRequired");
        QTest::addColumn<double>("thdAtFull");
        // Required percentage 50 of three values: sorted index 1 (q = 0.5 is not above 2/3);
        // 100 gives index 2. The share is taken of the fundamental of the first interval
        // holding the value, in time order.
        // Consumption rows: third harmonic 9, 4, 6 over the fundamentals 300, 200, 100: 6 lies in
        // the third interval (6 x 100 / 100), 9 in the first (9 x 100 / 300).
        // THD I 1, 3, 2: 2 and 3, in place of the shares as well.
        QTest::newRow("consumption")
            << int(powerOverZero) << 6.0 << 9.0 << 6.0 << 3.0 << 2.0 << 3.0;
        // Generation rows: 2, 7, 5 over 40, 70, 0: 5 lies where the fundamental is 0; THD I 8,
        // 4, 6.
        QTest::newRow("generation, fundamental 0")
            << int(powerUnderZero) << 5.0 << 7.0 << 0.0 << 10.0 << 6.0 << 8.0;
    }
    void microinstallationCurrentHarmonicsByPowerClass()
    {
        QFETCH(int, powerClass);
        QFETCH(double, atRequired);
        QFETCH(double, atFull);
        QFETCH(double, shareAtRequired);
        QFETCH(double, shareAtFull);
        QFETCH(double, thdAtRequired);
        QFETCH(double, thdAtFull);
        constexpr int kThird = 2;
        auto source = rows(6);
        source->setValues(column(5, 7, 130), {500, 600, 700, -300, -400, -500});
        source->setValues(column(5, 14, 130), {500, 600, 700, -300, -400, -500});
        source->setValues(column(16, 7, 130, kTenMinutes, 1, 1), {300, 200, 100, 40, 70, 0});
        source->setValues(column(16, 7, 130, kTenMinutes, 3, 1), {9, 4, 6, 2, 7, 5});
        source->setValues(column(23, 7, 130), {1, 3, 2, 8, 4, 6});
        ReportsAdapter::Options options = defaultOptions();
        // L1 in all three power rows.
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[0] = channels[4] = channels[8] = true;
        options.microinstallationSettings.set(true, 1, 3000.0, 10.0, 0.0, channels);
        Norms::NormData norm = withKind(NormParameters::Microinstallations);
        norm.timeIntervals().setTimeInterval(NormParameters::CurrentHarmonicsPartial, 50);
        norm.timeIntervals().setTimeInterval(NormParameters::CurrentTHDPartial, 50);
        Run run(std::move(source), norm, generatorData(1), options, nullptr, nullptr, 100.0);
        run.adapter.getCurrentHarmonics();
        const ReportsDataCurrentHarmonics* record = run.set.currentHarmonicsTotal();
        QVERIFY(record != nullptr);
        QCOMPARE(record->harmonicValue(Maximum, kThird, Vtl15::Wire_L1, 0, powerClass, 0),
                 atRequired);
        QCOMPARE(record->harmonicValue(Maximum, kThird, Vtl15::Wire_L1, 1, powerClass, 0), atFull);
        QCOMPARE(record->harmonicValue(InTolerance, kThird, Vtl15::Wire_L1, 0, powerClass, 0),
                 shareAtRequired);
        QCOMPARE(record->harmonicValue(InTolerance, kThird, Vtl15::Wire_L1, 1, powerClass, 0),
                 shareAtFull);
        QCOMPARE(record->harmonicValue(Time, kThird, Vtl15::Wire_None, 0, powerClass, 0), 50.0);
        QCOMPARE(record->harmonicValue(Time, kThird, Vtl15::Wire_None, 1, powerClass, 0), 100.0);
        QVERIFY(record->isPhaseEvaluated(Vtl15::Wire_L1, powerClass));
        for (int valueType : {Maximum, InTolerance}) {
            QCOMPARE(record->harmonicValue(valueType, 0, Vtl15::Wire_L1, 0, powerClass, 0),
                     thdAtRequired);
            QCOMPARE(record->harmonicValue(valueType, 0, Vtl15::Wire_L1, 1, powerClass, 0),
                     thdAtFull);
        }
        // The balanced row is used by the settings but not evaluated for the currents.
        QVERIFY(std::isnan(
            record->harmonicValue(Maximum, kThird, Vtl15::Wire_L1, 0, powerEqualsZero, 0)));
    }

    void microinstallationPstWithFlagWords_data()
    {
        QTest::addColumn<bool>("firmwareCurrent");
        QTest::addColumn<double>("maximum");
        // Flagging mode 2. The row flags mark the row of 2.0, the status word marks L1 in the
        // row of 3.0; the row of 9.0 feeds power into the grid.
        QTest::newRow("current firmware: the row flags") << true << 0.7;
        QTest::newRow("earlier firmware: the status word") << false << 2.0;
    }
    void microinstallationPstWithFlagWords()
    {
        QFETCH(bool, firmwareCurrent);
        QFETCH(double, maximum);
        auto source = rows(5);
        source->setFirmwareCurrent(firmwareCurrent);
        source->setValues(column(27, 0, 131), {0.5f, 2.0f, 3.0f, 0.7f, 9.0f});
        source->setValues(column(231, 254, 254), {0, 1, 0, 0, 0});
        source->setValues(column(254, 254, 254), {0, 0, 1, 0, 0});
        source->setValues(column(5, 7, 130), {-100, -200, -300, -50, 500});
        ReportsAdapter::Options options = defaultOptions();
        options.flaggingMode = 2;
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[8] = true;
        options.microinstallationSettings.set(true, 1, 3000.0, 10.0, 0.0, channels);
        Run run(std::move(source), withKind(NormParameters::Microinstallations), generatorData(1),
                options);
        run.adapter.getPst();
        const ReportsDataPltPst* week = run.set.pstSecondary();
        QCOMPARE(week->status(Vtl15::Wire_L1, powerUnderZero), 0);
        QCOMPARE(week->value(Maximum, Vtl15::Wire_L1, powerUnderZero), double(float(maximum)));
    }

    void currentsWithoutLoadCurrentsOrLimits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("loadCurrent");
        QTest::newRow("IEEE 519 without IL") << int(NormParameters::IEEE519) << qQNaN();
        QTest::newRow("odd harmonics without IL") << int(NormParameters::OddHarmonics) << qQNaN();
        QTest::newRow("ordinary norm") << -1 << 100.0;
    }
    void currentsWithoutLoadCurrentsOrLimits()
    {
        QFETCH(int, kind);
        QFETCH(double, loadCurrent);
        auto source = rows(4);
        source->setValues(column(51, 7, 130, kTenMinutes), repeated(4, 3));
        source->setValues(column(16, 7, 130, kTenMinutes, 3, 1), repeated(4, 3));
        const Norms::NormData norm = kind < 0 ? en50160() : withKind(NormParameters::Type(kind));
        Run run(std::move(source), norm, generatorData(3), defaultOptions(), nullptr, nullptr,
                loadCurrent);
        const ReportsDataCurrentHarmonics* tdd = run.set.currentHarmonics(0);
        const ReportsDataCurrentHarmonics* total = run.set.currentHarmonicsTotal();
        run.adapter.getTdd();
        run.adapter.getCurrentHarmonics();
        QCOMPARE(run.set.currentHarmonics(0), tdd);
        QCOMPARE(run.set.currentHarmonicsTotal(), total);
    }

    // A norm with frequency intervals and without odd-harmonics limits compares THD I (read as
    // measure 197) and each order with its own limits; without a load current nothing is stored.
    void frequencyIntervalCurrentHarmonics_data()
    {
        QTest::addColumn<double>("loadCurrent");
        QTest::addColumn<bool>("stored");
        QTest::newRow("with a load current") << 100.0 << true;
        QTest::newRow("without a load current") << qQNaN() << false;
    }
    void frequencyIntervalCurrentHarmonics()
    {
        QFETCH(double, loadCurrent);
        QFETCH(bool, stored);
        Norms::NormData norm = en50160();
        setAvailable(norm,
                     {NormParameters::FrequencyInterval, NormParameters::PstPartial,
                      NormParameters::VoltageHarmonicsExtendedThresholds,
                      NormParameters::CurrentTHDPartial, NormParameters::CurrentHarmonicsPartial});
        setTolerance(norm, NormParameters::CurrentTHDPartial, 8);
        setTolerance(norm, NormParameters::CurrentTHDWeek, 10);
        norm.timeIntervals().setTimeInterval(NormParameters::CurrentTHDPartial, 95);
        norm.timeIntervals().setTimeInterval(NormParameters::CurrentHarmonicsPartial, 95);
        for (int order = 2; order <= 40; ++order) {
            norm.tolerances().setCurrentHarmonicLimit(
                order, NormParameters::CurrentHarmonicsPartial, order == 3 ? 5 : 20);
            norm.tolerances().setCurrentHarmonicLimit(order, NormParameters::CurrentHarmonicsWeek,
                                                      order == 3 ? 6 : 20);
        }
        QVERIFY(norm.hasFrequencyInterval());
        auto source = rows(4);
        source->setValues(column(197, 7, 130), {1, 2, 9, 4});
        // The micro-installation reports' THD I, which this norm does not read.
        source->setValues(column(23, 7, 130), repeated(4, 50));
        source->setValues(column(16, 7, 130, kTenMinutes, 3, 1), {1, 2, 9, 4});
        Run run(std::move(source), norm, generatorData(3), defaultOptions(), nullptr, nullptr,
                loadCurrent);
        const ReportsDataCurrentHarmonics* before = run.set.currentHarmonicsTotal();
        run.adapter.getCurrentHarmonics();
        const ReportsDataCurrentHarmonics* record = run.set.currentHarmonicsTotal();
        QCOMPARE(record != before, stored);
        if (!stored)
            return;
        const auto value = [record](int type, int slot, int kind) {
            return record->harmonicValue(type, slot, Vtl15::Wire_L1, kind, standardReport, 0);
        };
        // THD I: 9 lies above 8 (partial), none above 10 (week); the 95th percentile of four
        // values is the largest (h = 2, 3/4 < 0.95).
        QCOMPARE(record->harmonicRange(0, 0).upper(), 8.0);
        QCOMPARE(value(InTolerance, 0, 0), 75.0);
        QCOMPARE(value(InTolerance, 0, 1), 100.0);
        QCOMPARE(value(Maximum, 0, 0), 9.0);
        QCOMPARE(record->harmonicValue(Time, 0, Vtl15::Wire_None, 0, standardReport, 0), 95.0);
        // Order 3 against 5 (partial) and 6 (week).
        QCOMPARE(record->harmonicRange(2, 0).upper(), 5.0);
        QCOMPARE(record->harmonicRange(2, 1).upper(), 6.0);
        QCOMPARE(value(InTolerance, 2, 0), 75.0);
        QCOMPARE(value(InTolerance, 2, 1), 75.0);
        QCOMPARE(value(Maximum, 2, 1), 9.0);
    }

    // The last current harmonic order evaluated: 40 for other norms (here one with frequency
    // intervals), 50 for IEEE 519; the order after it is not read. Every order of L1 holds
    // 1, 2, 9 and 4 %.
    void currentHarmonicsLastOrder_data()
    {
        QTest::addColumn<bool>("ieee");
        QTest::addColumn<int>("lastOrder");
        QTest::newRow("frequency intervals: 40") << false << 40;
        QTest::newRow("IEEE 519: 50") << true << 50;
    }
    void currentHarmonicsLastOrder()
    {
        QFETCH(bool, ieee);
        QFETCH(int, lastOrder);
        Norms::NormData norm = ieee ? builtInNorm(QStringLiteral("ieee519_lv.xml")) : en50160();
        if (ieee) {
            QVERIFY(norm.isIEEE519());
        } else {
            setAvailable(norm,
                         {NormParameters::FrequencyInterval, NormParameters::PstPartial,
                          NormParameters::VoltageHarmonicsExtendedThresholds});
            QVERIFY(norm.hasFrequencyInterval());
            for (int order = 2; order <= 40; ++order) {
                for (auto type : {NormParameters::CurrentHarmonicsPartial,
                                  NormParameters::CurrentHarmonicsWeek})
                    norm.tolerances().setCurrentHarmonicLimit(order, type, 20);
            }
        }
        norm.availability().setAvailable(NormParameters::CurrentHarmonicsPartial, true);
        norm.timeIntervals().setTimeInterval(NormParameters::CurrentHarmonicsPartial, 95);
        auto source = rows(4);
        for (int order = 2; order <= 51; ++order)
            source->setValues(column(16, 7, 130, kTenMinutes, order, 1), {1, 2, 9, 4});
        ReportsAdapter::Options options = defaultOptions();
        options.shortCircuitCurrent = 20000;
        Run run(std::move(source), norm, generatorData(3), options, nullptr, nullptr, 1000);
        run.adapter.getCurrentHarmonics();
        const ReportsDataCurrentHarmonics* record = run.set.currentHarmonicsTotal();
        QVERIFY(record);
        const auto maximum = [record](int order) {
            return record->harmonicValue(Maximum, order - 1, Vtl15::Wire_L1, 1, standardReport, 0);
        };
        QCOMPARE(maximum(2), 9.0);
        QCOMPARE(maximum(lastOrder), 9.0);
        // The record's orders end at 50.
        if (lastOrder < 50)
            QVERIFY(std::isnan(maximum(lastOrder + 1)));
    }

    void ieee519Tdd()
    {
        // Isc 20 kA over IL 1 kA: the class [20, 50) of the norm selects its TDD limit L = 8 %
        // (not the class bound 20 that opens the class's row of limits).
        auto source = rows(4);
        // The rows serve the very-short-time and the 10-minute TDD alike (the stored column
        // keys leave the series byte aside).
        source->setValues(AggregatedRows::quantity(51, 7, 130, true), {2, 4, 6, 30});
        Norms::NormData norm = builtInNorm(QStringLiteral("ieee519_lv.xml"));
        QVERIFY(norm.isIEEE519());
        norm.availability().setAvailable(NormParameters::CurrentHarmonicsPartial, true);
        ReportsAdapter::Options options = defaultOptions();
        options.shortCircuitCurrent = 20000;
        Run run(std::move(source), norm, generatorData(3), options, nullptr, nullptr, 1000);
        run.adapter.getTdd();
        const ReportsDataCurrentHarmonics* tenMinutes = run.set.currentHarmonics(0);
        const double limit = tenMinutes->tddLimit();
        QCOMPARE(limit, 8.0);
        QCOMPARE(tenMinutes->tddRange().upper(), limit);
        QCOMPARE(tenMinutes->tddValue(InTolerance, Vtl15::Wire_L1, 0), 75.0);
        QCOMPARE(tenMinutes->tddValue(Maximum, Vtl15::Wire_L1, 0), 30.0);
        QCOMPARE(tenMinutes->tddValue(Time, Vtl15::Wire_None, 0), 95.0);
        QVERIFY(!tenMinutes->tddDayFlag(Vtl15::Wire_L1, 0, 0));
        QVERIFY(!tenMinutes->isPhaseEvaluated(Vtl15::Wire_L2, standardReport));
        // The 99th percentile of the 10-minute values against 1.5 L.
        const ReportsDataCurrentHarmonics* extra = run.set.currentHarmonics(4);
        QCOMPARE(extra->tddRange().upper(), 1.5 * limit);
        QCOMPARE(extra->tddValue(InTolerance, Vtl15::Wire_L1, 0), 75.0);
        QCOMPARE(extra->tddValue(Maximum, Vtl15::Wire_L1, 0), 30.0);
        QCOMPARE(extra->tddValue(Time, Vtl15::Wire_None, 0), 99.0);
        // The daily check of the additional averaging: one day, 2 L, no values at that averaging.
        const ReportsDataCurrentHarmonics* daily = run.set.currentHarmonics(2);
        QCOMPARE(daily->dayCount(), 1);
        QCOMPARE(daily->tddRange().upper(), 2.0 * limit);
        QVERIFY(std::isnan(daily->tddValue(Maximum, Vtl15::Wire_L1, 0)));
    }

    // Two load currents: 1 kA gives the ratio 20 (L = 8 %), 200 A the ratio 100 (15 %). The
    // 10-minute check takes the first, the daily check the second; the extra 99 % check keeps the
    // second's limit while its range is 1.5 times the first's.
    void ieee519TddWithTwoLoadCurrents()
    {
        auto source = rows(4);
        source->setValues(AggregatedRows::quantity(51, 7, 130, true), {2, 4, 6, 30});
        Norms::NormData norm = builtInNorm(QStringLiteral("ieee519_lv.xml"));
        norm.availability().setAvailable(NormParameters::CurrentHarmonicsPartial, true);
        ReportsAdapter::Options options = defaultOptions();
        options.shortCircuitCurrent = 20000;
        options.additionalAveraging = 5;
        Run run(std::move(source), norm, generatorData(3), options, nullptr, nullptr, 1000, 200);
        run.adapter.getTdd();
        QCOMPARE(run.set.currentHarmonics(0)->tddLimit(), 8.0);
        QCOMPARE(run.set.currentHarmonics(0)->tddRange().upper(), 8.0);
        QCOMPARE(run.set.currentHarmonics(2)->tddLimit(), 15.0);
        QCOMPARE(run.set.currentHarmonics(2)->tddRange().upper(), 30.0);
        QCOMPARE(run.set.currentHarmonics(4)->tddLimit(), 15.0);
        QCOMPARE(run.set.currentHarmonics(4)->tddRange().upper(), 12.0);
    }

    void ieee519Harmonics()
    {
        // THD U, the third voltage harmonic and the third current harmonic of L1 at 10 minutes
        // and at the additional 3-second averaging, which IEEE 519 checks day by day.
        constexpr quint8 kThreeSeconds = 5;
        // The check kinds of a current record.
        constexpr int kPartial = 0;
        constexpr int kWeek = 1;
        constexpr int kDaily = 2;
        constexpr int kExtra = 4;
        auto source = rows(4);
        for (quint8 averaging : {kTenMinutes, kThreeSeconds}) {
            source->setValues(column(22, 0, 130, averaging), {1, 2, 9, 4});
            source->setValues(column(15, 0, 130, averaging, 3, 1), {1, 2, 9, 4});
            // Every order of L1, so that L1 is evaluated.
            for (int order = 2; order <= 50; ++order) {
                source->setValues(column(16, 7, 130, averaging, order, 1),
                                  order == 3 ? QVector<float>{10, 20, 90, 40} : repeated(4, 5));
            }
        }
        Norms::NormData norm = builtInNorm(QStringLiteral("ieee519_lv.xml"));
        QVERIFY(norm.isIEEE519());
        norm.availability().setAvailable(NormParameters::CurrentHarmonicsPartial, true);
        ReportsAdapter::Options options = defaultOptions();
        options.shortCircuitCurrent = 20000;
        options.additionalAveraging = kThreeSeconds;
        Run run(std::move(source), norm, generatorData(3), options, nullptr, nullptr, 1000);
        run.adapter.getVoltageHarmonics();
        run.adapter.getCurrentHarmonics();

        const ReportsDataHarmonics* voltage = run.set.voltageHarmonics(0);
        const ReportsDataHarmonics* daily = run.set.voltageHarmonics(2);
        const ReportsDataCurrentHarmonics* current = run.set.currentHarmonicsTotal();
        QVERIFY(voltage && daily && current);
        const auto v = [](const ReportsDataHarmonics* r, int type, int slot, int wire, int day) {
            return r->value(type, slot, standardReport, wire, day);
        };
        const auto c = [current](int type, int kind) {
            return current->harmonicValue(type, 2, Vtl15::Wire_L1, kind, standardReport, 0);
        };
        // The 10-minute values against the week limits, THD at 99 %.
        QCOMPARE(voltage->tolerance(0).upper(), 12.0);
        QCOMPARE(v(voltage, InTolerance, 0, Vtl15::Wire_L1, 0), 100.0);
        QCOMPARE(v(voltage, Maximum, 0, Vtl15::Wire_L1, 0), 9.0);
        QCOMPARE(v(voltage, Time, 0, Vtl15::Wire_None, 0), 99.0);
        QCOMPARE(voltage->tolerance(2).upper(), 7.5);
        QCOMPARE(v(voltage, InTolerance, 2, Vtl15::Wire_L1, 0), 75.0);
        QCOMPARE(v(voltage, Maximum, 2, Vtl15::Wire_L1, 0), 9.0);
        // The 3-second values of the one day against the partial limits.
        QCOMPARE(daily->daysCount(), 1);
        QCOMPARE(daily->tolerance(0).upper(), 8.0);
        QCOMPARE(v(daily, InTolerance, 0, Vtl15::Wire_L1, 0), 75.0);
        QCOMPARE(v(daily, Maximum, 0, Vtl15::Wire_L1, 0), 9.0);
        QCOMPARE(daily->tolerance(2).upper(), 5.0);
        QCOMPARE(v(daily, InTolerance, 2, Vtl15::Wire_L1, 0), 75.0);
        QCOMPARE(v(daily, Maximum, 2, Vtl15::Wire_L1, 0), 9.0);
        QCOMPARE(v(daily, Time, 2, Vtl15::Wire_None, 0), 95.0);
        // Isc / IL = 20: the third current harmonic's limit 7 %, 1.5 times that for the extra
        // check, twice that for the daily check of the 3-second values.
        QCOMPARE(current->harmonicRange(2, kPartial).upper(), 7.0);
        QCOMPARE(c(InTolerance, kPartial), 0.0);
        QCOMPARE(c(InTolerance, kWeek), 0.0);
        QCOMPARE(c(Maximum, kPartial), 90.0);
        QCOMPARE(current->harmonicRange(2, kExtra).upper(), 10.5);
        QCOMPARE(c(InTolerance, kExtra), 25.0);
        QCOMPARE(c(Maximum, kExtra), 90.0);
        QCOMPARE(current->dayCount(), 1);
        QCOMPARE(current->harmonicRange(2, kDaily).upper(), 14.0);
        QCOMPARE(c(InTolerance, kDaily), 25.0);
        QCOMPARE(c(Maximum, kDaily), 90.0);
    }

    // The raised THD U limits apply to IEEE 519 above 161 kV only, and only with the option:
    // 2 % (at the week type's 99 %) for the 10-minute values and 3 % (at the partial type's
    // 95 %) for each day of the 3-second values; otherwise the norm's own limits (above 161 kV
    // 2.25 % and 1.5 %, 69-161 kV 3.75 % and 2.5 %). THD U 1, 2.5, 2 and 1.75 %.
    void ieee519RaisedThdLimits_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<double>("tenMinuteLimit");
        QTest::addColumn<double>("tenMinuteShare");
        QTest::addColumn<double>("dailyLimit");
        QTest::addColumn<double>("dailyShare");
        QTest::newRow("above 161 kV, raised")
            << QStringLiteral("ieee519_hv_161kV.xml") << true << 2.0 << 75.0 << 3.0 << 100.0;
        QTest::newRow("above 161 kV, the norm's limits")
            << QStringLiteral("ieee519_hv_161kV.xml") << false << 2.25 << 75.0 << 1.5 << 25.0;
        QTest::newRow("69 to 161 kV, the option changes nothing")
            << QStringLiteral("ieee519_hv_69kV_161kV.xml") << true << 3.75 << 100.0 << 2.5 << 100.0;
    }
    void ieee519RaisedThdLimits()
    {
        QFETCH(QString, file);
        QFETCH(bool, raised);
        QFETCH(double, tenMinuteLimit);
        QFETCH(double, tenMinuteShare);
        QFETCH(double, dailyLimit);
        QFETCH(double, dailyShare);
        constexpr quint8 kThreeSeconds = 5;
        auto source = rows(4);
        for (quint8 averaging : {kTenMinutes, kThreeSeconds})
            source->setValues(column(22, 0, 130, averaging), {1, 2.5f, 2, 1.75f});
        const Norms::NormData norm = builtInNorm(file);
        QVERIFY(norm.isIEEE519());
        ReportsAdapter::Options options = defaultOptions();
        options.additionalAveraging = kThreeSeconds;
        options.ieee519RaisedThdLimits = raised;
        Run run(std::move(source), norm, generatorData(3), options);
        run.adapter.getVoltageHarmonics();
        const ReportsDataHarmonics* tenMinutes = run.set.voltageHarmonics(0);
        const ReportsDataHarmonics* daily = run.set.voltageHarmonics(2);
        QVERIFY(tenMinutes && daily);
        QCOMPARE(tenMinutes->tolerance(0).upper(), tenMinuteLimit);
        QCOMPARE(tenMinutes->value(Time, 0, standardReport, Vtl15::Wire_None, 0), 99.0);
        QCOMPARE(tenMinutes->value(InTolerance, 0, standardReport, Vtl15::Wire_L1, 0),
                 tenMinuteShare);
        // q = 0.99, h = 2, 3/4 < 0.99: the largest.
        QCOMPARE(tenMinutes->value(Maximum, 0, standardReport, Vtl15::Wire_L1, 0), 2.5);
        QCOMPARE(daily->tolerance(0).upper(), dailyLimit);
        QCOMPARE(daily->value(Time, 0, standardReport, Vtl15::Wire_None, 0), 95.0);
        QCOMPARE(daily->value(InTolerance, 0, standardReport, Vtl15::Wire_L1, 0), dailyShare);
    }

    void ieee519DayByDay()
    {
        // Two days of 3-second TDD and current harmonics of L1: the daily checks take each day's
        // values by themselves and read each day's columns of every phase in one pass.
        constexpr quint8 kThreeSeconds = 5;
        constexpr int kDaily = 2;
        constexpr quint64 kDayMinutes = 24 * 60;
        auto source = std::make_unique<ReportRowsSource>(
            QVector<quint64>{10, 20, 30, kDayMinutes + 10, kDayMinutes + 20, kDayMinutes + 30});
        const ReportRowsSource& rowsRead = *source;
        source->setValues(
            AggregatedRows::quantity(51, 7, 130, true, Vtl15::Averaging(kThreeSeconds)),
            {2, 4, 30, 1, 40, 50});
        // The 10-minute orders too: a phase without any of them is not evaluated.
        for (quint8 averaging : {kTenMinutes, kThreeSeconds}) {
            for (int order = 2; order <= 50; ++order) {
                source->setValues(column(16, 7, 130, averaging, order, 1),
                                  order == 3 ? QVector<float>{10, 20, 90, 1, 2, 3}
                                             : repeated(6, 5));
            }
        }
        Norms::NormData norm = builtInNorm(QStringLiteral("ieee519_lv.xml"));
        norm.availability().setAvailable(NormParameters::CurrentHarmonicsPartial, true);
        ReportsAdapter::Options options = defaultOptions();
        options.timeRange = Vtl15::Vtl15CmtDateTimeRange(AggregatedRows::timeOf(0),
                                                         AggregatedRows::timeOf(2 * kDayMinutes));
        options.shortCircuitCurrent = 20000;
        options.additionalAveraging = kThreeSeconds;
        Run run(std::move(source), norm, generatorData(3), options, nullptr, nullptr, 1000);
        run.adapter.getTdd();
        const int tddReaders = rowsRead.readersMade();
        run.adapter.getCurrentHarmonics();
        const int harmonicsReaders = rowsRead.readersMade() - tddReaders;

        // TDD: 2 L = 16 %; the third harmonic: 2 x 7 %.
        const ReportsDataCurrentHarmonics* tdd = run.set.currentHarmonics(kDaily);
        const ReportsDataCurrentHarmonics* current = run.set.currentHarmonicsTotal();
        QCOMPARE(tdd->dayCount(), 2);
        QCOMPARE(current->dayCount(), 2);
        struct Day
        {
            double tddShare, tddMaximum, harmonicShare, harmonicMaximum;
        };
        const Day days[] = {{100.0 * 2 / 3, 30, 100.0 / 3, 90}, {100.0 / 3, 50, 100, 3}};
        for (int day = 0; day < 2; ++day) {
            QVERIFY(
                qFuzzyCompare(tdd->tddValue(InTolerance, Vtl15::Wire_L1, day), days[day].tddShare));
            QCOMPARE(tdd->tddValue(Maximum, Vtl15::Wire_L1, day), days[day].tddMaximum);
            QVERIFY(!tdd->tddDayFlag(Vtl15::Wire_L1, kDaily, day));
            QVERIFY(qFuzzyCompare(
                current->harmonicValue(InTolerance, 2, Vtl15::Wire_L1, kDaily, standardReport, day),
                days[day].harmonicShare));
            QCOMPARE(
                current->harmonicValue(Maximum, 2, Vtl15::Wire_L1, kDaily, standardReport, day),
                days[day].harmonicMaximum);
            QVERIFY(!current->harmonicDayFlag(Vtl15::Wire_L1, kDaily, day));
        }
        // A reader per day, not per order, phase and day: the TDD of the 10-minute and the extra
        // check (one per phase each) and the two days; the orders at 10 minutes and the days.
        QCOMPARE(tddReaders, 3 + 3 + 2);
        QCOMPARE(harmonicsReaders, 1 + 2);
    }

    void ieee519PhaseWithoutAnOrder()
    {
        // L1 lacks its second order at both averagings, L2 has no orders at all: L1's other
        // orders are evaluated in the 10-minute and the daily pass, L2 is left out.
        constexpr quint8 kThreeSeconds = 5;
        constexpr int kPartial = 0;
        constexpr int kDaily = 2;
        constexpr int kExtra = 4;
        auto source = rows(4);
        for (quint8 averaging : {kTenMinutes, kThreeSeconds}) {
            for (int order = 3; order <= 50; ++order) {
                source->setValues(column(16, 7, 130, averaging, order, 1),
                                  order == 3 ? QVector<float>{10, 20, 90, 40} : repeated(4, 5));
            }
        }
        Norms::NormData norm = builtInNorm(QStringLiteral("ieee519_lv.xml"));
        norm.availability().setAvailable(NormParameters::CurrentHarmonicsPartial, true);
        ReportsAdapter::Options options = defaultOptions();
        options.shortCircuitCurrent = 20000;
        options.additionalAveraging = kThreeSeconds;
        Run run(std::move(source), norm, generatorData(3), options, nullptr, nullptr, 1000);
        run.adapter.getCurrentHarmonics();
        const ReportsDataCurrentHarmonics* current = run.set.currentHarmonicsTotal();
        QVERIFY(current);
        const auto l1 = [current](int type, int slot, int kind) {
            return current->harmonicValue(type, slot, Vtl15::Wire_L1, kind, standardReport, 0);
        };
        QVERIFY(current->isPhaseEvaluated(Vtl15::Wire_L1, standardReport));
        QVERIFY(!current->isPhaseEvaluated(Vtl15::Wire_L2, standardReport));
        QVERIFY(std::isnan(l1(Maximum, 1, kPartial)));
        QCOMPARE(l1(Maximum, 2, kPartial), 90.0);
        QCOMPARE(l1(Maximum, 2, kExtra), 90.0);
        QCOMPARE(l1(InTolerance, 2, kDaily), 25.0);
        QCOMPARE(l1(Maximum, 2, kDaily), 90.0);
        QCOMPARE(l1(Maximum, 49, kPartial), 5.0);
        QCOMPARE(l1(Maximum, 49, kDaily), 5.0);
    }

    // A short-circuit ratio in no Isc/IL class of the norm (a negative Isc) leaves the current
    // limits without a number; the evaluation goes on and stores its record instead of throwing
    // out of the report thread.
    void ieee519HarmonicsWithoutAnIscIlClass()
    {
        auto source = rows(4);
        source->setValues(column(16, 7, 130, kTenMinutes, 3, 1), {10, 20, 90, 40});
        Norms::NormData norm = builtInNorm(QStringLiteral("ieee519_lv.xml"));
        norm.availability().setAvailable(NormParameters::CurrentHarmonicsPartial, true);
        ReportsAdapter::Options options = defaultOptions();
        options.shortCircuitCurrent = -20000;
        options.additionalAveraging = 5;
        Run run(std::move(source), norm, generatorData(3), options, nullptr, nullptr, 1000);
        QTest::ignoreMessage(
            QtWarningMsg, "first Isc/IL value -20: IscILDivisionValue doesnt match any interval");
        run.adapter.getCurrentHarmonics();
        const ReportsDataCurrentHarmonics* current = run.set.currentHarmonicsTotal();
        QVERIFY(current);
        QCOMPARE(current->shortCircuitCurrent(), -20000.0);
        QVERIFY(std::isnan(current->harmonicLimitFirst(2)));
        QVERIFY(std::isnan(current->harmonicRange(2, 0).upper()));
        // Both passes ran: the daily check of the additional averaging counted its day.
        QCOMPARE(current->dayCount(), 1);
    }

    // The inverters' 3-phase 4-wire system (mains code 16) has the phase channels of a wye with
    // neutral: its power table holds every phase and the total, not the total alone.
    void inverterFourWirePowerTable()
    {
        auto source = rows(4);
        for (quint8 channel : {7, 8, 9, 14}) {
            source->setValues(column(Vtl15::MTPowerP15Min, channel, 130, Vtl15::Averaging_15min),
                              {1, float(channel), -1, 0});
        }
        ReportsAdapter::Options options = defaultOptions();
        options.powerExtremes = true;
        Run run(std::move(source), en50160(), generatorData(16), options);
        run.adapter.getPowerExtremes();
        const ReportsDataPower* power = run.set.measurementStatistics();
        QVERIFY(power);
        for (quint8 channel : {7, 8, 9, 14}) {
            QCOMPARE(power->value(ReportsDataPower::Power_P, channel, Vtl15::Averaging_15min,
                                  standardReport),
                     double(channel));
        }
    }

    void gostVoltageHarmonicWeekLimits()
    {
        // A GOST-family norm checks every order against its week limit as well.
        auto source = rows(4);
        source->setValues(column(22, 0, 130), {1, 2, 9, 4});
        source->setValues(column(15, 0, 130, kTenMinutes, 3, 1), {1, 2, 9, 4});
        Norms::NormData norm = gost();
        for (int order = 2; order <= 40; ++order) {
            norm.tolerances().setHarmonicLimit(order, NormParameters::HarmonicsPartial, 5);
            norm.tolerances().setHarmonicLimit(order, NormParameters::HarmonicsWeek, 8);
        }
        Run run(std::move(source), norm);
        run.adapter.getVoltageHarmonics();
        const ReportsDataHarmonics* partial = run.set.voltageHarmonics(0);
        const ReportsDataHarmonics* week = run.set.voltageHarmonics(1);
        QVERIFY(partial && week);
        const auto v = [](const ReportsDataHarmonics* r, int type, int slot, int wire) {
            return r->value(type, slot, standardReport, wire, 0);
        };
        QCOMPARE(partial->tolerance(0).upper(), 8.0);
        QCOMPARE(v(partial, InTolerance, 0, Vtl15::Wire_L1), 75.0);
        QCOMPARE(v(partial, Maximum, 0, Vtl15::Wire_L1), 9.0);
        // No week limit of THD: nothing is within it.
        QVERIFY(std::isnan(week->tolerance(0).upper()));
        QCOMPARE(v(week, InTolerance, 0, Vtl15::Wire_L1), 0.0);
        QCOMPARE(v(week, Maximum, 0, Vtl15::Wire_L1), 9.0);
        QCOMPARE(partial->tolerance(2).upper(), 5.0);
        QCOMPARE(v(partial, InTolerance, 2, Vtl15::Wire_L1), 75.0);
        QCOMPARE(v(partial, Maximum, 2, Vtl15::Wire_L1), 9.0);
        QCOMPARE(week->tolerance(2).upper(), 8.0);
        QCOMPARE(v(week, InTolerance, 2, Vtl15::Wire_L1), 75.0);
        QCOMPARE(v(week, Maximum, 2, Vtl15::Wire_L1), 9.0);
        QCOMPARE(v(week, Time, 2, Vtl15::Wire_None), 100.0);
        QVERIFY(!partial->hasNoData(Vtl15::Wire_L1, standardReport, 0));
        QVERIFY(week->hasNoData(Vtl15::Wire_L2, standardReport, 0));
    }

    void nec22087Currents()
    {
        // Eleven 15-minute currents of L1, the largest 42 A.
        auto source = rows(11);
        QVector<float> currents = repeated(11, 20);
        currents[3] = 42;
        source->setValues(column(1, 7, 130, 14), currents);
        ReportsAdapter::Options options = defaultOptions();
        options.nec22087CircuitRating = 200;
        options.nec22087DeviceCurrent = 30;
        Run run(std::move(source), withKind(NormParameters::Nec22087), generatorData(3), options);
        run.adapter.getMaximumCurrents();
        run.adapter.getCurrentsNec22087();
        QCOMPARE(run.set.channelValues()->value(7), 42.0);
        QVERIFY(std::isnan(run.set.channelValues()->value(8)));
        const ReportsDataCurrentSamplesNEC22087* samples = run.set.currentSamplesNec22087();
        QVERIFY(!samples->enoughSamples());
        QCOMPARE(samples->circuitRating(), 200.0);
        QCOMPARE(samples->deviceCurrent(), 30.0);
        // The study's currents are the 15-minute ones, whatever the report's averaging.
        QCOMPARE(samples->averaging(), std::optional<unsigned char>(Vtl15::Averaging_15min));
    }

    // A load study's record holds its interval flags at 15 minutes, beside its currents, and
    // no 10-minute flags: an interval they mark is left out of the study and of the check for
    // enough data, and the unmarked ones are all read.
    void nec22087FlaggedInterval_data()
    {
        QTest::addColumn<int>("flaggingMode");
        QTest::addColumn<bool>("evaluable");
        QTest::addColumn<double>("sustained");
        QTest::newRow("every interval") << 0 << true << 30.0;
        QTest::newRow("flagged interval left out") << 1 << false << qQNaN();
    }
    void nec22087FlaggedInterval()
    {
        QFETCH(int, flaggingMode);
        QFETCH(bool, evaluable);
        QFETCH(double, sustained);
        auto source = rows(12);
        for (quint8 phase : {7, 8, 9})
            source->setValues(column(1, phase, 130, 14), repeated(12, 30));
        QVector<float> flags = repeated(12, 0);
        // The interval flag that the flagging mode 1 leaves out.
        flags[5] = 0x40;
        source->setValues(
            column(231, 254, 254, 14, -1, Vtl15::Vtl15CmgValueTypeWithUnit::kDefaultUnit), flags);
        ReportsAdapter::Options options = defaultOptions();
        options.flaggingMode = flaggingMode;
        Run run(std::move(source), withKind(NormParameters::Nec22087), generatorData(3), options);
        QCOMPARE(run.adapter.hasEvaluableData(), evaluable);
        run.adapter.getCurrentsNec22087();
        const ReportsDataCurrentSamplesNEC22087* samples = run.set.currentSamplesNec22087();
        QCOMPARE(samples->enoughSamples(), evaluable);
        QVERIFY(same(samples->maximumSustainedCurrent(), sustained));
    }

    void controlSignals_data()
    {
        QTest::addColumn<bool>("allPhases");
        QTest::addColumn<bool>("hasData");
        QTest::newRow("every phase") << true << true;
        QTest::newRow("L3 without values") << false << false;
    }
    void controlSignals()
    {
        QFETCH(bool, allPhases);
        QFETCH(bool, hasData);
        // Signal 1 at 3 s on L1-L3: 2, 2, 2, 30 V against the cap of 23 V (no breakpoints).
        auto source = rows(4);
        for (quint8 channel : {0, 1, 2}) {
            if (channel < 2 || allPhases)
                source->setValues(column(228, channel, 130, 5), {2, 2, 2, 30});
        }
        Norms::NormData norm = withKind(NormParameters::ControlSignalsPartial);
        norm.timeIntervals().setTimeInterval(NormParameters::ControlSignalsPartial, 99);
        const ReportsMeasureAvailability availability = fullAvailability();
        Run run(std::move(source), norm, generatorData(3, 183.3), defaultOptions(), nullptr,
                &availability);
        run.adapter.getControlSignals();
        const ReportsDataControlSignalsAll* record = run.set.controlSignals();
        const ReportsDataControlSignal signal = record->signal(0);
        QCOMPARE(signal.hasData(), hasData);
        QCOMPARE(record->available(), hasData);
        if (hasData) {
            QCOMPARE(signal.value(InTolerance, Vtl15::Wire_L2), 75.0);
            QCOMPARE(signal.value(Maximum, Vtl15::Wire_L3), 30.0);
            QCOMPARE(signal.range().upper(), 23.0);
            QCOMPARE(signal.requiredPercentage(), 99.0);
            QCOMPARE(signal.frequency(), 183.3);
        } else {
            // The signal keeps what it held before its evaluation.
            QCOMPARE(signal.range().upper(), CommonRepresentations::ToleranceRange().upper());
            QVERIFY(!signal.contains(InTolerance, Vtl15::Wire_L1));
        }
        QVERIFY(!record->signal(1).hasData());
    }

    void controlSignalsAvailability_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("provided");
        // Without the generator's option nothing is evaluated, even for a signal the analyzer
        // has; a norm checking control signals without any signal recorded ends unavailable.
        QTest::newRow("option off") << false << true;
        QTest::newRow("no signal recorded") << true << false;
    }
    void controlSignalsAvailability()
    {
        QFETCH(bool, option);
        QFETCH(bool, provided);
        auto source = rows(4);
        for (quint8 channel : {0, 1, 2})
            source->setValues(column(228, channel, 130, 5), {2, 2, 2, 30});
        const ReportsMeasureAvailability availability = fullAvailability();
        ReportsGeneratorData data;
        data.set(QStringLiteral("Point 1"), 3, 0, 1, 230, false, true, 0.0, 0.0, 50.0, {}, 0, 183.3,
                 183.3, false, option);
        Run run(std::move(source), withKind(NormParameters::ControlSignalsPartial), data,
                defaultOptions(), nullptr, provided ? &availability : nullptr);
        run.adapter.getControlSignals();
        const ReportsDataControlSignalsAll* record = run.set.controlSignals();
        QVERIFY(record);
        QVERIFY(!record->available());
        QVERIFY(!record->signal(0).hasData());
        QVERIFY(!record->signal(1).hasData());
    }

    void ieee519EvaluatesNeitherRapidChangesNorControlSignals()
    {
        const ReportsMeasureAvailability availability = fullAvailability();
        Run run(rows(1), withKind(NormParameters::IEEE519), generatorData(3, 183.3),
                defaultOptions(), nullptr, &availability);
        const ReportsDataRvc* ranges = run.set.eventRanges();
        const ReportsDataControlSignalsAll* mains = run.set.controlSignals();
        run.adapter.getRapidVoltageChanges();
        run.adapter.getControlSignals();
        QCOMPARE(run.set.eventRanges(), ranges);
        QCOMPARE(run.set.controlSignals(), mains);
    }

    void events()
    {
        // An L1 dip (source 1) and a polyphase interruption (107) on a three-phase mains.
        Run run(rows(1), en50160(), generatorData(3), defaultOptions(),
                std::make_unique<VtlTest::FixedEventsReader>(QVector<Vtl15::Vtl15CmstSingleEvent>{
                    voltageEvent(0, 1, 10), voltageEvent(0, 107, 20)}));
        run.adapter.getEvents();
        const ReportsDataAdditional* record = run.set.additional();
        QCOMPARE(record->count(1, Vtl15::Wire_L1, standardReport), 1);
        QCOMPARE(record->count(1, Vtl15::Wire_L2, standardReport), 0);
        QCOMPARE(record->count(4, Vtl15::Wire_None, standardReport), 1);
        QCOMPARE(record->count(2, Vtl15::Wire_None, standardReport), 1);
        // Quantity 0 is the dip's residual voltage, quantity 1 its duration in seconds, as the
        // events block shows them.
        QCOMPARE(record->value(1, 0, Vtl15::Wire_L1, standardReport), double(180.0f));
        QCOMPARE(record->value(1, 1, Vtl15::Wire_L1, standardReport), 1.0);
        QVERIFY(record->isChannelEvaluated(Vtl15::Wire_L1, standardReport));
    }

    void controlSignalLimit_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("at100");
        QTest::addColumn<double>("at500");
        QTest::addColumn<double>("at1000");
        QTest::addColumn<double>("limit");
        // On the logarithmic line between 20.7 V at 100 Hz and 11.5 V at 500 Hz.
        QTest::newRow("300 Hz") << 300.0 << 9.0 << 5.0 << qQNaN() << 14.42;
        QTest::newRow("no frequency") << 0.0 << 9.0 << 5.0 << qQNaN() << 23.0;
        QTest::newRow("breakpoint missing") << 300.0 << 9.0 << qQNaN() << qQNaN() << 23.0;
        QTest::newRow("capped at 10 %") << 100.0 << 12.0 << 5.0 << qQNaN() << 23.0;
        QTest::newRow("below the first breakpoint, capped")
            << 50.0 << 9.0 << 5.0 << qQNaN() << 23.0;
        QTest::newRow("fraction of a hertz dropped") << 300.9 << 9.0 << 5.0 << qQNaN() << 14.42;
        QTest::newRow("500 Hz ends the first segment") << 500.0 << 9.0 << 5.0 << 3.5 << 11.5;
        // Above 500 Hz the line runs from 11.5 V at 500 Hz to 8.05 V at 1000 Hz:
        // 11.5 - 3.45 x log(700 / 500) / log(2) = 9.825 V; 1000 Hz still ends that segment.
        QTest::newRow("700 Hz") << 700.0 << 9.0 << 5.0 << 3.5 << 9.825;
        QTest::newRow("1000 Hz") << 1000.0 << 9.0 << 5.0 << 3.5 << 8.05;
    }
    void controlSignalLimit()
    {
        QFETCH(double, frequency);
        QFETCH(double, at100);
        QFETCH(double, at500);
        QFETCH(double, at1000);
        QFETCH(double, limit);
        Norms::NormData norm = en50160();
        norm.tolerances().setControlSignalLimit(0, at100);
        if (!std::isnan(at500))
            norm.tolerances().setControlSignalLimit(1, at500);
        if (!std::isnan(at1000))
            norm.tolerances().setControlSignalLimit(2, at1000);
        const Run run(rows(1), norm, generatorData(3, frequency));
        const CommonRepresentations::ToleranceRange range = run.adapter.controlSignalLimit(0);
        QCOMPARE(range.lower(), 0.0);
        QVERIFY2(std::abs(range.upper() - limit) < 0.01,
                 qPrintable(QString::number(range.upper())));
    }

    void controlSignalLimitUpperSegments_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("at10k");
        QTest::addColumn<double>("at100k");
        QTest::addColumn<double>("limit");
        // Breakpoints 2 % at 10 kHz (4.6 V) and 0.5 % at 100 kHz (1.15 V): past 100 kHz the last
        // segment goes on, 1.15 - 3.45 x log(2) = 0.111 V at 200 kHz.
        QTest::newRow("past the last breakpoint") << 200000.0 << 2.0 << 0.5 << 0.111;
        // 5 % (11.5 V) to 0.1 % (0.23 V): a decade later the line is below zero and reads 0.
        QTest::newRow("below zero reads 0") << 1000000.0 << 5.0 << 0.1 << 0.0;
        // 10 kHz ends the segment from 1 kHz, whose 1 kHz breakpoint the norm lacks.
        QTest::newRow("10 kHz ends the third segment") << 10000.0 << 5.0 << 0.1 << 23.0;
        QTest::newRow("negative frequency") << -5.0 << 5.0 << 0.1 << 23.0;
    }
    void controlSignalLimitUpperSegments()
    {
        QFETCH(double, frequency);
        QFETCH(double, at10k);
        QFETCH(double, at100k);
        QFETCH(double, limit);
        Norms::NormData norm = en50160();
        norm.tolerances().setControlSignalLimit(3, at10k);
        norm.tolerances().setControlSignalLimit(4, at100k);
        const Run run(rows(1), norm, generatorData(3, frequency));
        const CommonRepresentations::ToleranceRange range = run.adapter.controlSignalLimit(0);
        QCOMPARE(range.lower(), 0.0);
        QVERIFY2(std::abs(range.upper() - limit) < 0.01,
                 qPrintable(QString::number(range.upper())));
    }

    void rapidVoltageChangeTypesAndDays_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<float>("volts");
        QTest::addColumn<int>("types");
        QTest::addColumn<int>("days");
        // Exactly 5 % of 230 V is not below the day share; three-phase mains read the neutral's
        // seven codes and codes 2 and 3 of each phase.
        QTest::newRow("single-phase, 5 % exactly") << 1 << 11.5f << 1 << 1;
        QTest::newRow("three-phase, 4.8 %") << 3 << 11.0f << 13 << 0;
    }
    void rapidVoltageChangeTypesAndDays()
    {
        QFETCH(int, mains);
        QFETCH(float, volts);
        QFETCH(int, types);
        QFETCH(int, days);
        const quint32 ticks = 600000 * 30;
        const Vtl15::Vtl15CmstEventId id(0, 37, 0, 3, 0, 0, 2, ticks, ticks + 10000, volts, 1.0f);
        Vtl15::Vtl15CmtDateTimeRange askedRange;
        Vtl15::Vtl15IestEventsReader::Filter askedFilter;
        Run run(rows(1), en50160(), generatorData(quint8(mains)), defaultOptions(),
                std::make_unique<VtlTest::FixedEventsReader>(
                    QVector<Vtl15::Vtl15CmstSingleEvent>{Vtl15::Vtl15CmstSingleEvent(
                        id, AggregatedRows::timeOf(0), AggregatedRows::timeOf(0))},
                    &askedRange, &askedFilter));
        run.adapter.getRapidVoltageChanges();
        QCOMPARE(int(askedFilter.size()), types);
        QVERIFY(askedFilter.contains(Vtl15::Vtl15CmgValueMacroType(37, 0, 2)));
        const ReportsDataRvc* record = run.set.eventRanges();
        QCOMPARE(record->count(Vtl15::Wire_L1, standardReport), 1.0);
        int dayEvents = 0;
        for (const ReportsDataRvc::DayCounts& counts : record->dayEvents()) {
            for (int n : counts)
                dayEvents += n;
        }
        QCOMPARE(dayEvents, days);
    }

    void rapidVoltageChanges()
    {
        // Changes of 12 V (5.2 %) and 11 V (4.8 %) on L1 of a single-phase mains.
        const auto change = [](float volts, quint32 minute) {
            const quint32 ticks = 600000 * minute;
            const Vtl15::Vtl15CmstEventId id(0, 37, 0, 3, 0, 0, 2, ticks, ticks + 10000, volts,
                                             1.0f);
            return Vtl15::Vtl15CmstSingleEvent(id, AggregatedRows::timeOf(0),
                                               AggregatedRows::timeOf(0));
        };
        Vtl15::Vtl15CmtDateTimeRange askedRange;
        Vtl15::Vtl15IestEventsReader::Filter askedFilter;
        Run run(rows(1), en50160(), generatorData(1), defaultOptions(),
                std::make_unique<VtlTest::FixedEventsReader>(
                    QVector<Vtl15::Vtl15CmstSingleEvent>{change(12, 30), change(11, 40)},
                    &askedRange, &askedFilter));
        run.adapter.getRapidVoltageChanges();
        QCOMPARE(askedFilter,
                 (Vtl15::Vtl15IestEventsReader::Filter{Vtl15::Vtl15CmgValueMacroType(37, 0, 2)}));
        const ReportsDataRvc* record = run.set.eventRanges();
        QCOMPARE(record->count(Vtl15::Wire_L1, standardReport), 2.0);
        QCOMPARE(record->maxDeltaU(Vtl15::Wire_L1, standardReport), 12.0);
        int dayEvents = 0;
        for (const ReportsDataRvc::DayCounts& counts : record->dayEvents()) {
            for (int n : counts)
                dayEvents += n;
        }
        QCOMPARE(dayEvents, 1);
        QVERIFY(record->isEvaluated(Vtl15::Wire_L1, standardReport));
    }

    void tangentFromEnergies()
    {
        // 15-minute counters of L1: EQ L+ rises by 5 while EP+ stays, the export counters stay.
        auto source = rows(2);
        const QList<QPair<quint8, QVector<float>>> counters = {{217, {10, 15}},   {220, {4, 4}},
                                                               {219, {3, 3}},     {218, {1, 1}},
                                                               {221, {100, 100}}, {222, {7, 7}}};
        for (const auto& counter : counters)
            source->setValues(column(counter.first, 7, 131, 14), counter.second);
        Norms::NormData norm = en50160();
        norm.setRevision(3);
        const ReportRowsSource& read = *source;
        Run run(std::move(source), norm, generatorData(1));
        run.adapter.getTgPhi();
        // Every counter of every channel in one pass.
        QCOMPARE(read.readersMade(), 1);
        const ReportsDataTangentPhi* record = run.set.pairedValues();
        QCOMPARE(record->value(0, standardReport, 7), std::numeric_limits<double>::infinity());
        QCOMPARE(record->value(1, standardReport, 7), 0.0);
        QCOMPARE(record->value(2, standardReport, 7), 0.0);
        QCOMPARE(record->value(3, standardReport, 7), 0.0);
        QVERIFY(std::isnan(record->value(0, standardReport, 14)));
        QCOMPARE(record->limit(0, standardReport), norm.tanPhi());
        QCOMPARE(record->limit(1, standardReport), 0.0);
    }

    void tangentKindsFromTheirCounters()
    {
        // Rises of L1's counters: EQ L+ 5, EQ C- 1, EQ L- 2, EQ C+ 2, EP+ 10, EP- 6. Inductive
        // import 5 / 10, capacitive import 2 / 10, inductive export 2 / 6, capacitive export
        // 1 / 6; from revision 4 the kinds take the norm's tangent limits 0, 2, 1 and 3.
        auto source = rows(2);
        const QList<QPair<quint8, QVector<float>>> counters = {{217, {10, 15}},   {218, {1, 2}},
                                                               {219, {3, 5}},     {220, {4, 6}},
                                                               {221, {100, 110}}, {222, {7, 13}}};
        for (const auto& counter : counters)
            source->setValues(column(counter.first, 7, 131, 14), counter.second);
        Norms::NormData norm = en50160();
        norm.setRevision(4);
        const double limits[] = {0.4, 0.1, 0.2, 0.3};
        for (int index = 0; index < 4; ++index)
            QVERIFY(norm.tolerances().setTangentLimit(index, limits[index]));
        Run run(std::move(source), norm, generatorData(1));
        run.adapter.getTgPhi();
        const ReportsDataTangentPhi* record = run.set.pairedValues();
        const double tangents[] = {0.5, 0.2, 2.0 / 6.0, 1.0 / 6.0};
        const double kindLimits[] = {0.4, 0.2, 0.1, 0.3};
        for (int kind = 0; kind < 4; ++kind) {
            QCOMPARE(record->value(kind, standardReport, 7), tangents[kind]);
            QCOMPARE(record->limit(kind, standardReport), kindLimits[kind]);
        }
    }

    void microinstallationCharacteristic_data()
    {
        QTest::addColumn<bool>("rowUsed");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("cosPhi");
        // 245 V at -2000 W (cos 0.92) and 242 V at -2600 W (cos 0.95): -2240 W and 0.932 at 243.8 V,
        // 74.67 % of 3000 W.
        QTest::newRow("interpolated") << true << 2240.0 / 30.0 << 0.932;
        QTest::newRow("row not used") << false << qQNaN() << qQNaN();
    }
    void microinstallationCharacteristic()
    {
        QFETCH(bool, rowUsed);
        QFETCH(double, percent);
        QFETCH(double, cosPhi);
        auto source = rows(3);
        source->setValues(column(0, 0, 130), {245, 242, 230});
        source->setValues(column(5, 7, 130), {-2000, -2600, 500});
        source->setValues(column(9, 7, 130), {0.92f, 0.95f, 1.0f});
        ReportsAdapter::Options options = defaultOptions();
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[8] = rowUsed; // P < 0, L1
        options.microinstallationSettings.set(true, 1, 3000.0, 0.0, 0.0, channels);
        Run run(std::move(source), withKind(NormParameters::Microinstallations), generatorData(1),
                options);
        run.adapter.getAdditionalDataForMicroinstallation();
        const ReportsMicroinstallationData* data = run.set.microinstallationData();
        QVERIFY(data);
        QVERIFY(same(data->characteristicPercent(7, 1), percent));
        QVERIFY2(same(std::round(data->characteristicValue(7, 1) * 1000) / 1000, cosPhi),
                 qPrintable(QString::number(data->characteristicValue(7, 1))));
        // No interval lies below 0.94 Unom.
        QVERIFY(std::isnan(data->characteristicPercent(7, 0)));
        QVERIFY(std::isnan(data->characteristicPercent(8, 1)));
    }

    // Intervals at exactly 1.06 and 0.94 of 250 V: the high point keeps the largest power (the
    // least fed) and cos phi, the low point the smallest, each in percent of 3000 W.
    void microinstallationCharacteristicAtExactVoltages()
    {
        auto source = rows(5);
        source->setValues(column(0, 0, 130), {265, 265, 235, 235, 250});
        source->setValues(column(5, 7, 130), {-2400, -1800, -2400, -1800, 500});
        source->setValues(column(9, 7, 130), {0.9f, 0.95f, 0.9f, 0.95f, 1.0f});
        ReportsAdapter::Options options = defaultOptions();
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[8] = true; // P < 0, L1
        options.microinstallationSettings.set(true, 1, 3000.0, 0.0, 0.0, channels);
        ReportsGeneratorData data;
        // A transducer whose primary differs from its secondary gives the nominal voltage.
        data.set(QStringLiteral("Point 1"), 1, 0, 1, 230, true, true, 250.0, 100.0, 50.0, {}, 0,
                 0.0, 0.0, false, true);
        Run run(std::move(source), withKind(NormParameters::Microinstallations), data, options);
        run.adapter.getAdditionalDataForMicroinstallation();
        const ReportsMicroinstallationData* result = run.set.microinstallationData();
        QVERIFY(result);
        QVERIFY(same(result->characteristicPercent(7, 1), 60.0));
        QVERIFY(same(result->characteristicPercent(7, 0), 80.0));
        QCOMPARE(result->characteristicValue(7, 1), double(0.95f));
        QCOMPARE(result->characteristicValue(7, 0), double(0.9f));
    }

    // Which samples of a phase the flicker checks keep, for Plt (2-hour values, phase bits 8, 16,
    // 32) and Pst (10-minute values, phase bits 1, 2, 4): twelve values 0.5 of which one is 1.0
    // (equal to the limit, within) and one 1.2 whose status word is given; L3 holds none. With
    // the flicker-validity option every sample counts and the flagged count is that of the
    // invalid samples; without it the count is that of the status words with the quantity's bits.
    void flickerFlagsByQuantity_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("flaggingMode");
        QTest::addColumn<bool>("validityOption");
        QTest::addColumn<float>("statusWord");
        QTest::addColumn<double>("l2Share");
        QTest::addColumn<double>("l2Maximum");
        QTest::addColumn<int>("flagged");
        const double all = 100.0 * 11 / 12;
        const double high = double(1.2f);
        QTest::newRow("Plt, validity option keeps the L2 sample")
            << 28 << 2 << true << 16.0f << all << high << 1;
        QTest::newRow("Plt, validity option, flags kept")
            << 28 << 0 << true << 16.0f << all << high << 0;
        QTest::newRow("Plt ignores a Pst bit") << 28 << 2 << false << 2.0f << all << high << 0;
        // Eleven values left: q = 0.95, h = 9, 10/11 < 0.95, the largest of them, 1.0.
        QTest::newRow("Pst, L2 sample dropped") << 27 << 2 << false << 2.0f << 100.0 << 1.0 << 1;
        QTest::newRow("Pst ignores a Plt bit") << 27 << 2 << false << 16.0f << all << high << 0;
        QTest::newRow("Pst, validity option keeps the L2 sample")
            << 27 << 2 << true << 2.0f << all << high << 1;
    }
    void flickerFlagsByQuantity()
    {
        QFETCH(int, measureType);
        QFETCH(int, flaggingMode);
        QFETCH(bool, validityOption);
        QFETCH(float, statusWord);
        QFETCH(double, l2Share);
        QFETCH(double, l2Maximum);
        QFETCH(int, flagged);
        const bool plt = measureType == 28;
        const double all = 100.0 * 11 / 12;
        const double high = double(1.2f);
        auto source = rows(12);
        QVector<float> values = repeated(12, 0.5f);
        values[2] = 1.0f;
        values[4] = 1.2f;
        QVector<float> status = repeated(12, 0);
        status[4] = statusWord;
        for (quint8 channel : {0, 1})
            source->setValues(column(quint8(measureType), channel, 131, plt ? 17 : kTenMinutes),
                              values);
        source->setValues(column(254, 254, 254), status);
        Norms::NormData norm = en50160();
        const auto partialType = plt ? NormParameters::PltPartial : NormParameters::PstPartial;
        const auto weekType = plt ? NormParameters::PltWeek : NormParameters::PstWeek;
        // The EN 50160 style norm has the Plt limits already; a value set again is no change.
        norm.tolerances().setTolerance(partialType, kPlus, 1);
        norm.tolerances().setTolerance(weekType, kPlus, 1.5);
        norm.timeIntervals().setTimeInterval(partialType, 95);
        ReportsAdapter::Options options = defaultOptions();
        options.flaggingMode = flaggingMode;
        Run run(std::move(source), norm, generatorData(3, 0.0, validityOption), options);
        if (plt)
            run.adapter.getPlt();
        else
            run.adapter.getPst();
        const ReportsDataPltPst* partial = plt ? run.set.plt() : run.set.pst();
        const ReportsDataPltPst* week = plt ? run.set.pltSecondary() : run.set.pstSecondary();
        QCOMPARE(partial->tolerance(standardReport).upper(), 1.0);
        QCOMPARE(week->tolerance(standardReport).upper(), 1.5);
        QCOMPARE(partial->value(Time, Vtl15::Wire_None, standardReport), 95.0);
        QCOMPARE(week->value(Time, Vtl15::Wire_None, standardReport), 100.0);
        QVERIFY(qFuzzyCompare(partial->value(InTolerance, Vtl15::Wire_L1, standardReport), all));
        QCOMPARE(week->value(InTolerance, Vtl15::Wire_L1, standardReport), 100.0);
        QCOMPARE(partial->value(Maximum, Vtl15::Wire_L1, standardReport), high);
        QVERIFY(
            qFuzzyCompare(partial->value(InTolerance, Vtl15::Wire_L2, standardReport), l2Share));
        QCOMPARE(partial->value(Maximum, Vtl15::Wire_L2, standardReport), l2Maximum);
        QCOMPARE(week->value(Maximum, Vtl15::Wire_L2, standardReport), l2Maximum);
        QCOMPARE(partial->status(Vtl15::Wire_L2, standardReport), 0);
        // L3 without values: Plt marks it enabled, Pst (standard report) by whether it has any.
        QCOMPARE(partial->status(Vtl15::Wire_L3, standardReport), 1);
        QCOMPARE(week->status(Vtl15::Wire_L3, standardReport), 1);
        QCOMPARE(partial->isChannelEnabled(Vtl15::Wire_L3, standardReport), plt);
        QCOMPARE(partial->flaggedCount(Vtl15::Wire_L1, standardReport), flagged);
        QCOMPARE(week->flaggedCount(Vtl15::Wire_L1, standardReport), flagged);
    }

    // Unbalance records that are stored without results: mains type 0 (warned), an ordinary
    // norm whose additional averaging is the 10-minute code (both passes skipped), and the GOST
    // zero-sequence check without values (not applicable).
    void unbalanceWithoutResults_data()
    {
        QTest::addColumn<bool>("zeroSequence");
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("additionalAveraging");
        QTest::addColumn<bool>("withValues");
        QTest::addColumn<bool>("applicable");
        QTest::newRow("mains type 0")
            << false << 0 << int(Vtl15::Averaging_Undefined) << true << true;
        QTest::newRow("additional averaging of 10 minutes")
            << false << 3 << int(kTenMinutes) << true << true;
        QTest::newRow("GOST zero sequence without values")
            << true << 3 << int(Vtl15::Averaging_Undefined) << false << false;
    }
    void unbalanceWithoutResults()
    {
        QFETCH(bool, zeroSequence);
        QFETCH(int, mains);
        QFETCH(int, additionalAveraging);
        QFETCH(bool, withValues);
        QFETCH(bool, applicable);
        auto source = rows(10);
        if (withValues) {
            source->setValues(column(248, 14, 130), repeated(10, 0.5f));
            source->setValues(column(25, 14, 130), repeated(10, 0.5f));
        }
        ReportsAdapter::Options options = defaultOptions();
        options.additionalAveraging = quint8(additionalAveraging);
        Run run(std::move(source), gost(), generatorData(quint8(mains)), options);
        if (mains == 0)
            QTest::ignoreMessage(QtWarningMsg, "invalid mains type");
        const ReportsDataAsymmetry* before =
            zeroSequence ? run.set.unbalanceZero() : run.set.unbalanceNegative();
        if (zeroSequence)
            run.adapter.getUnbalanceZero();
        else
            run.adapter.getUnbalanceNegative();
        const ReportsDataAsymmetry* record =
            zeroSequence ? run.set.unbalanceZero() : run.set.unbalanceNegative();
        QVERIFY(record != before);
        for (int kind : {0, 1}) {
            QCOMPARE(record->isApplicable(kind), applicable);
            QVERIFY(std::isnan(record->value(InTolerance, kind, standardReport)));
            QVERIFY(std::isnan(record->value(Maximum, kind, standardReport)));
        }
    }

    // A micro-installation report takes the unbalance limits of its own types (U2/U1 35 and
    // 36, U0/U1 37 and 38: 2 % at 95 % and 3 % for all values; the ordinary types 7, 14, 15, 16
    // hold 0.5 %) and evaluates the generation row: the intervals with P < 0 hold 1, 2.5, 1.5 %,
    // the one with P > 0 holds 9 %.
    void microinstallationUnbalance_data()
    {
        QTest::addColumn<bool>("zeroSequence");
        QTest::newRow("negative sequence") << false;
        QTest::newRow("zero sequence") << true;
    }
    void microinstallationUnbalance()
    {
        QFETCH(bool, zeroSequence);
        auto source = rows(4);
        source->setValues(column(zeroSequence ? 25 : 248, 14, 130), {1, 2.5f, 1.5f, 9});
        source->setValues(column(5, 14, 130), {-100, -200, -50, 300});
        Norms::NormData norm = withKind(NormParameters::Microinstallations);
        const NormParameters::Type partialType = zeroSequence
            ? NormParameters::UnbalanceU0U1Partial
            : NormParameters::UnbalanceU2U1Partial;
        const NormParameters::Type weekType =
            zeroSequence ? NormParameters::UnbalanceU0U1Week : NormParameters::UnbalanceU2U1Week;
        setAvailable(norm, {partialType, weekType});
        setTolerance(norm, partialType, 2);
        setTolerance(norm, weekType, 3);
        norm.timeIntervals().setTimeInterval(partialType, 95);
        for (auto ordinary :
             {NormParameters::UnbalanceNegativePartial, NormParameters::UnbalanceNegativeWeek,
              NormParameters::UnbalanceZeroPartial, NormParameters::UnbalanceZeroWeek})
            norm.tolerances().setTolerance(ordinary, kPlus, 0.5);
        ReportsAdapter::Options options = defaultOptions();
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[11] = true; // P < 0, total
        options.microinstallationSettings.set(false, 3, 3000.0, 0.0, 0.0, channels);
        Run run(std::move(source), norm, generatorData(3), options);
        if (zeroSequence)
            run.adapter.getUnbalanceZero();
        else
            run.adapter.getUnbalanceNegative();
        const ReportsDataAsymmetry* record =
            zeroSequence ? run.set.unbalanceZero() : run.set.unbalanceNegative();
        QVERIFY(record);
        QCOMPARE(record->range(0, powerUnderZero).upper(), 2.0);
        QCOMPARE(record->range(1, powerUnderZero).upper(), 3.0);
        QCOMPARE(record->value(Time, 0, powerUnderZero), 95.0);
        QCOMPARE(record->value(InTolerance, 0, powerUnderZero), 100.0 * 2 / 3);
        QCOMPARE(record->value(InTolerance, 1, powerUnderZero), 100.0);
        QCOMPARE(record->value(Maximum, 1, powerUnderZero), 2.5);
        QVERIFY(std::isnan(record->value(Maximum, 1, powerOverZero)));
    }

    // The micro-installation voltage harmonics of the generation row: THD U and the third
    // harmonic of L1 hold 1, 2.5, 1.5 % while P < 0 and 9 % while P > 0; THD 2 % (95 %) and
    // 3 %, the third order 2 % (95 %) and 3 %, both records with their own limits.
    void microinstallationVoltageHarmonics()
    {
        auto source = rows(4);
        source->setValues(column(22, 0, 130), {1, 2.5f, 1.5f, 9});
        source->setValues(column(15, 0, 130, kTenMinutes, 3, 1), {1, 2.5f, 1.5f, 9});
        source->setValues(column(5, 7, 130), {-100, -200, -50, 300});
        source->setValues(column(5, 14, 130), {-100, -200, -50, 300});
        Norms::NormData norm = withKind(NormParameters::Microinstallations);
        setTolerance(norm, NormParameters::VoltageTHDPartial, 2);
        setTolerance(norm, NormParameters::VoltageTHDWeek, 3);
        for (int order = 2; order <= 25; ++order)
            norm.tolerances().setHarmonicLimit(order, NormParameters::HarmonicsWeek, 5);
        QVERIFY(norm.tolerances().setHarmonicLimit(3, NormParameters::HarmonicsPartial, 2));
        QVERIFY(norm.tolerances().setHarmonicLimit(3, NormParameters::HarmonicsWeek, 3));
        ReportsAdapter::Options options = defaultOptions();
        QList<bool> channels = QVector<bool>(12, false).toList();
        channels[8] = true; // P < 0, L1
        options.microinstallationSettings.set(true, 1, 3000.0, 0.0, 0.0, channels);
        Run run(std::move(source), norm, generatorData(1), options);
        run.adapter.getVoltageHarmonics();
        const ReportsDataHarmonics* partial = run.set.voltageHarmonics(0);
        const ReportsDataHarmonics* week = run.set.voltageHarmonics(1);
        QVERIFY(partial && week);
        const auto v = [](const ReportsDataHarmonics* record, int type, int slot) {
            return record->value(type, slot, powerUnderZero, Vtl15::Wire_L1, 0);
        };
        for (int slot : {0, 2}) {
            QCOMPARE(partial->tolerance(slot).upper(), 2.0);
            QCOMPARE(week->tolerance(slot).upper(), 3.0);
            QCOMPARE(v(partial, InTolerance, slot), 100.0 * 2 / 3);
            // q = 0.95, h = 1, 2/3 < 0.95: the largest of the three.
            QCOMPARE(v(partial, Maximum, slot), 2.5);
            QCOMPARE(v(week, InTolerance, slot), 100.0);
            QCOMPARE(v(week, Maximum, slot), 2.5);
        }
        QVERIFY(partial->isChannelEnabled(Vtl15::Wire_L1, powerUnderZero));
        QVERIFY(std::isnan(partial->value(InTolerance, 0, powerOverZero, Vtl15::Wire_L1, 0)));
    }

    // THD U of an ordinary norm: 8 % for 95 % of the values and 8 % for all of them; nineteen
    // values from 1.0 to 1.9 % and one 9 %. q = 0.95, h = floor(0.95 x 19) = 18 and q is not
    // above 19/20: the 19th smallest, 1.9 (the exact rank, not the next one).
    void voltageThdOfAnOrdinaryNorm()
    {
        auto source = rows(20);
        QVector<float> values;
        for (int i = 0; i < 19; ++i)
            values << 1.0f + 0.05f * float(i);
        values.insert(6, 9.0f);
        source->setValues(column(22, 0, 130), values);
        Norms::NormData norm = en50160();
        setTolerance(norm, NormParameters::VoltageTHDWeek, 8);
        Run run(std::move(source), norm);
        run.adapter.getVoltageHarmonics();
        const ReportsDataHarmonics* partial = run.set.voltageHarmonics(0);
        const ReportsDataHarmonics* week = run.set.voltageHarmonics(1);
        QCOMPARE(partial->tolerance(0).upper(), 8.0);
        QCOMPARE(week->tolerance(0).upper(), 8.0);
        QCOMPARE(partial->value(Time, 0, standardReport, Vtl15::Wire_None, 0), 95.0);
        QCOMPARE(week->value(Time, 0, standardReport, Vtl15::Wire_None, 0), 100.0);
        QCOMPARE(partial->value(InTolerance, 0, standardReport, Vtl15::Wire_L1, 0), 95.0);
        QCOMPARE(week->value(InTolerance, 0, standardReport, Vtl15::Wire_L1, 0), 95.0);
        QCOMPARE(partial->value(Maximum, 0, standardReport, Vtl15::Wire_L1, 0),
                 double(1.0f + 0.05f * 18.0f));
        QCOMPARE(week->value(Maximum, 0, standardReport, Vtl15::Wire_L1, 0), 9.0);
    }

    // The voltage column of the characteristic: a single-phase installation reads the phase
    // voltage of the evaluated channel's phase (L2: channel 1), any other the positive-sequence
    // voltage (246) on channel 14; a channel the settings do not enable stores nothing. 245 V at
    // -2000 W and 242 V at -2600 W interpolate to -2240 W at 243.8 V: 74.67 % of 3000 W.
    void microinstallationCharacteristicVoltageColumn_data()
    {
        QTest::addColumn<bool>("singlePhase");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("percent");
        QTest::newRow("single-phase L2") << true << 8 << true << 2240.0 / 30.0;
        QTest::newRow("three-phase, positive sequence") << false << 9 << true << 2240.0 / 30.0;
        QTest::newRow("channel not enabled") << true << 8 << false << qQNaN();
    }
    void microinstallationCharacteristicVoltageColumn()
    {
        QFETCH(bool, singlePhase);
        QFETCH(int, channel);
        QFETCH(bool, enabled);
        QFETCH(double, percent);
        const QVector<float> voltages{245, 242, 230};
        auto source = rows(3);
        // The columns the installation does not read hold 230 V throughout: no interval there
        // lies at or around 243.8 V.
        for (quint8 phase : {0, 1, 2})
            source->setValues(column(0, phase, 130),
                              singlePhase && phase == channel - 7 ? voltages : repeated(3, 230));
        source->setValues(column(246, 14, 130), singlePhase ? repeated(3, 230) : voltages);
        source->setValues(column(5, quint8(channel), 130), {-2000, -2600, 500});
        ReportsAdapter::Options options = defaultOptions();
        QList<bool> channels = QVector<bool>(12, false).toList();
        // P < 0: the evaluated phase, or another one so that the row stays in use.
        channels[8 + (enabled ? channel - 7 : 3)] = true;
        options.microinstallationSettings.set(singlePhase, singlePhase ? 1 : 3, 3000.0, 0.0, 0.0,
                                              channels);
        Run run(std::move(source), withKind(NormParameters::Microinstallations),
                generatorData(singlePhase ? 1 : 3), options);
        run.adapter.getAdditionalDataForMicroinstallation();
        const ReportsMicroinstallationData* data = run.set.microinstallationData();
        QVERIFY(data);
        QVERIFY2(same(data->characteristicPercent(quint8(channel), 1), percent),
                 qPrintable(QString::number(data->characteristicPercent(quint8(channel), 1))));
    }
};

VTL_TEST_MAIN_CORE(TstReportsAdapter)
#include "tst_reportsadapter.moc"
