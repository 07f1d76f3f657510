// The general information of a norm report over stored rows: the sample counts of the standard
// report and the excluded samples by the flagging, the frequency count, the event limits of the
// norm, the nominal values by mains type (transducer included), the averaging, the mains type,
// the characteristics code, and the defaults without generator data and availability.

#include "NormData.h"
#include "ReportRowsSource.h"
#include "ReportsDataLimits.h"
#include "ReportsDataLoader.h"
#include "ReportsDataNominalValues.h"
#include "ReportsGeneralInfo.h"
#include "ReportsGeneratorData.h"
#include "ReportsMeasureAvailability.h"
#include "Vtl15Wire.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;
using VtlTest::AggregatedRows;
using VtlTest::ReportRowsSource;

namespace {

// Stands for a row without a value in a column; such a row drops out of that column's count.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const QVector<quint64> kMinutes = {10, 20, 30, 40, 50, 60};
// The period begins on the first stored row and ends on the last, yet the counts expect five of
// the six rows, so one of the two bounds does not take its row in.
const Vtl15::Vtl15CmtDateTimeRange kPeriod(AggregatedRows::timeOf(10), AggregatedRows::timeOf(60));

// Builds the key under which a column is stored. The general information finds a column by this
// key, so the trailing 0 of the value type and the unit 0 are part of the match.
Vtl15::Vtl15CmgValueTypeWithUnit counted(quint8 type, quint8 channel, int code, quint8 averaging)
{
    return Vtl15::Vtl15CmgValueTypeWithUnit(Vtl15::Vtl15CmgValueType(type, channel, code, 0),
                                            Vtl15::Averaging(averaging), 0);
}

ReportsMeasureAvailability wyeAvailability()
{
    ReportsMeasureAvailability::Fields f;
    f.analyzerType = 5;
    f.mainsType = 3;
    f.en50160 = true;
    f.fullSetCapability = true;
    f.normAveraging = 13;
    f.mainAveraging = 13;
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would not end.
    for (int t = 0; t < 256; ++t)
        f.supportedMeasureTypes << quint8(t);
    f.channels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
    return ReportsMeasureAvailability(f);
}

// Ten-minute voltages of L1-L3 (L1 misses one row), the 10-second frequency and the flags.
std::unique_ptr<ReportRowsSource> recording()
{
    auto source = std::make_unique<ReportRowsSource>(kMinutes);
    // Rows 20, 30 and 50 carry flags, but two exclusions are expected, so a nonzero flag value
    // alone does not exclude a row. All three lie inside the period whichever bound drops out.
    source->setValues(Vtl15::ReportsDataLoader::timeFlagsColumn(13), {0, 0x40, 1, 0, 0x41, 0});
    source->setValues(counted(0, 0, 130, 13), {230, 231, kNaN, 233, 234, 235});
    source->setValues(counted(0, 1, 130, 13), {230, 231, 232, 233, 234, 235});
    source->setValues(counted(0, 2, 130, 13), {230, kNaN, kNaN, 233, 234, 235});
    source->setValues(counted(235, 0, 131, 7), {50, 50, kNaN, 50, 50, 50});
    return source;
}

// The mains type and the transducer switch are the inputs that vary. Of the fixed values, 230 is
// the nominal voltage without a transducer, 15000 the one with it, and 50 the nominal frequency.
ReportsGeneratorData generatorData(quint8 mains, bool transducer)
{
    ReportsGeneratorData data;
    data.set(QStringLiteral("Point"), mains, 0, 1, 230, transducer, true, 15000.0, 100.0, 50.0, {},
             0, 0.0, 0.0, true, true);
    return data;
}

} // namespace

class TstReportsGeneralInfo : public QObject
{
    Q_OBJECT

private slots:
    void countsAndLimits()
    {
        // The loader takes over the source, so each test builds a fresh recording.
        const Vtl15::ReportsDataLoader loader(kPeriod, recording(), qQNaN(), qQNaN());
        const Norms::NormData norm;
        const ReportsGeneratorData data = generatorData(3, false);
        const ReportsMeasureAvailability availability = wyeAvailability();
        const ReportsGeneralInfo builder(loader, 3600, kPeriod, norm, &data, &availability, 1, 255,
                                         0.0);
        const ReportsDataGeneralInfo& info = builder.info();
        // L2 has all five rows of the period; the flag mode 1 keeps three of them.
        QCOMPARE(info.samplesCount(13, Vtl15::Wire_None, standardReport), 5);
        // Five rows in the period less the three that the flag mode keeps.
        QCOMPARE(info.excludedSamplesCount(Vtl15::Wire_None, standardReport), 2);
        // Row 30 has no frequency, which leaves four of the five rows of the period.
        QCOMPARE(info.frequencySamplesCount(standardReport), 4);
        QCOMPARE(info.samplesCount(7, Vtl15::Wire_None, standardReport), 4);
        // Nothing counted at 3 s.
        QCOMPARE(info.samplesCount(5, Vtl15::Wire_None, standardReport), 0);
        QCOMPARE(info.timeShift(), qint64(3600));
        QCOMPARE(info.timeRange(), kPeriod);
        QCOMPARE(int(info.averaging()), 13);
        QCOMPARE(int(info.mainsType()), 3);
        QCOMPARE(info.characteristicsCode(), 5);
        const ReportsDataLimits limits = info.limits();
        // The limits are compared with the norm object itself instead of fixed numbers, so the
        // test holds for whatever thresholds a default norm carries.
        QCOMPARE(limits.value(ReportsDataLimits::Limit_Swells),
                 norm.events().threshold(Norms::NormEventsData::EventType_Swell));
        QCOMPARE(limits.value(ReportsDataLimits::Limit_Dips),
                 norm.events().threshold(Norms::NormEventsData::EventType_Dip));
        QCOMPARE(limits.value(ReportsDataLimits::Limit_ShortLong),
                 norm.events().interruptionThreshold());
    }

    void nominalValues_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("transducer");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("phaseToPhase");
        QTest::newRow("single phase") << 1 << false << 230.0 << qQNaN();
        // The two phases of a split-phase supply add up: 2 x 230 = 460.
        QTest::newRow("split phase") << 2 << false << 230.0 << 460.0;
        // Without a transducer the expected value is the customary 400, not 230 x sqrt(3) =
        // 398.37; the comparison is tight enough to tell them apart.
        QTest::newRow("wye") << 3 << false << 230.0 << 400.0;
        // With a transducer the factor is exact: 15000 x sqrt(3) is about 25980.8.
        QTest::newRow("wye with transducer") << 3 << true << 15000.0 << 15000.0 * std::sqrt(3.0);
        QTest::newRow("inverter 4-wire") << 16 << false << 230.0 << 400.0;
        QTest::newRow("inverter 3-wire") << 15 << false << qQNaN() << 400.0;
        QTest::newRow("delta") << 4 << false << qQNaN() << 400.0;
        // For a delta supply the transducer's 15000 is already the phase-to-phase value, so no
        // factor is applied.
        QTest::newRow("delta with transducer") << 4 << true << qQNaN() << 15000.0;
        QTest::newRow("13 none") << 13 << false << qQNaN() << qQNaN();
        QTest::newRow("0 none") << 0 << false << qQNaN() << qQNaN();
        QTest::newRow("single phase 14") << 14 << false << 230.0 << qQNaN();
        QTest::newRow("17 none") << 17 << false << qQNaN() << qQNaN();
    }
    void nominalValues()
    {
        QFETCH(int, mains);
        QFETCH(bool, transducer);
        QFETCH(double, phase);
        QFETCH(double, phaseToPhase);
        const Vtl15::ReportsDataLoader loader(kPeriod, recording(), qQNaN(), qQNaN());
        const ReportsGeneratorData data = generatorData(quint8(mains), transducer);
        // The availability is null on purpose: the nominal values follow from the mains type in
        // the generator data alone.
        const ReportsGeneralInfo builder(loader, 0, kPeriod, Norms::NormData(), &data, nullptr, 0,
                                         255, 0.0);
        const ReportsDataNominalValues values = builder.info().nominalValues();
        // NaN is unequal to itself, so two missing values need their own test. If just one side is
        // NaN, qFuzzyCompare yields false and the values count as different.
        const auto same = [](double a, double b) {
            return (std::isnan(a) && std::isnan(b)) || qFuzzyCompare(a, b);
        };
        QVERIFY(same(values.value(ReportsDataNominalValues::VoltagePhase), phase));
        QVERIFY(same(values.value(ReportsDataNominalValues::VoltagePhase2Phase), phaseToPhase));
        // The frequency is expected for mains types without any nominal voltage too, such as 0, 13
        // and 17.
        QCOMPARE(values.value(ReportsDataNominalValues::Frequency), 50.0);
    }

    void withoutInputs()
    {
        const Vtl15::ReportsDataLoader loader(kPeriod, recording(), qQNaN(), qQNaN());
        const ReportsGeneralInfo builder(loader, 0, kPeriod, Norms::NormData(), nullptr, nullptr, 0,
                                         255, 0.0);
        const ReportsDataGeneralInfo& info = builder.info();
        QCOMPARE(int(info.averaging()), 255);
        // Mains type 1 is the fallback, but it brings no nominal voltage: the 230 V of the
        // single-phase row above come from the generator data, which is null here.
        QCOMPARE(int(info.mainsType()), 1);
        QCOMPARE(info.characteristicsCode(), 0);
        // Without the availability nothing counts as measured.
        QCOMPARE(info.samplesCount(13, Vtl15::Wire_None, standardReport), 0);
        QVERIFY(std::isnan(info.nominalValues().value(ReportsDataNominalValues::VoltagePhase)));
    }
};

VTL_TEST_MAIN_CORE(TstReportsGeneralInfo)
#include "tst_reportsgeneralinfo.moc"
