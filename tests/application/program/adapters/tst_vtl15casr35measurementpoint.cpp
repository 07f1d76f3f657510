/*
 * Checks that the measurement-point converter handles the general section ahead of the sections
 * that depend on it. In the write test the point's power method has to reach the record before the
 * reactive-power flags are derived from it. In the read test the control signal has to be switched
 * on in the point before its statistics and event are taken over. Both tests build their converter
 * through converter(), which relies on initTestCase() having registered the analyzer under
 * kModule.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR35MeasurementPoint.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CpsMeasurementPoint.h"

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;
using C = Vtl15CmsR35Consts;

const QString kModule = QStringLiteral("OQT-R35");
constexpr int kAverage = 130;
constexpr int kMaximum = 129;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kAny = 254;

} // namespace

class TstVtl15CasR35MeasurementPoint : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

    Vtl15CasR35MeasurementPoint converter() const
    {
        return Vtl15CasR35MeasurementPoint(kModule, &m_lookup);
    }

private slots:
    void initTestCase() { m_lookup.analyzers.insert(kModule, &m_analyzer); }

    void writesTheGeneralSectionFirst_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("reactiveMeasure");
        // Each row pairs a method with a measure offered under it: method 1 goes with measure 128,
        // method 0 with measure 6.
        QTest::newRow("IEEE 1459 over a Budeanu record") << 1 << 128;
        QTest::newRow("Budeanu over an IEEE 1459 record") << 0 << 6;
    }

    // The record's power method is the point's before the reactive-power group is filled: its
    // statistics and its event come from the measure the point's method offers.
    void writesTheGeneralSectionFirst()
    {
        QFETCH(int, method);
        QFETCH(int, reactiveMeasure);
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&m_analyzer);
        point.general().setAveragingTime(12);
        point.general().setMainsType(3);
        point.general().setPassivePowerMethod(method);
        point.aggregate().setChecked(MeasureType(reactiveMeasure), kAverage, true);
        point.event().setEventChecked(reactiveMeasure, true);
        point.event().setEventThreshold(reactiveMeasure, kMax, kAny, 1500.0);
        // These two checks show that the point accepted the selections, so a failure further down
        // lies in the conversion.
        QVERIFY(point.aggregate().isCheckedForSource(MeasureType(reactiveMeasure), kAverage));
        QVERIFY(point.event().isEventChecked(reactiveMeasure));

        Config record;
        // The record starts with the other method: for method 1 it holds 1 - 1 = 0, so a match
        // after write() proves that the value was carried over.
        record.configurationFlags().setMethodPower(1 - method);
        QCOMPARE(converter().write(record, point), Status_Ok);
        QCOMPARE(int(record.configurationFlags().methodPower()), method);
        // Measure 128 and measure 6 both end up in this one group.
        const Vtl15CmsR35ParameterConfig& reactive =
            record.groups().group(C::GroupId_6_Power_Q)->parameterConfig();
        QVERIFY(reactive.registerAverage());
        QVERIFY(reactive.registerEvents());
    }

    // The control-signal switch is read from the record before the statistics and the event of
    // the signal, which only a switched-on signal has.
    void readsTheGeneralSectionFirst()
    {
        Config record;
        record.setMainsType(Mains_WyeN);
        record.setNominalVoltage(230.0f);
        record.setAveragingTime(Config::ValueKind_General, Averaging(12));
        auto* signal =
            record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(C::GroupId_33_ControlSignal_MS1);
        // This is a copy, so the two flags take effect only through setParameterConfig() below.
        Vtl15CmsR35ParameterConfig config = signal->parameterConfig();
        config.setRegisterMaximum(true);
        config.setRegisterEvents(true);
        signal->setParameterConfig(config);
        signal->setThreshold(100.0f);

        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&m_analyzer);
        // The switch is off beforehand, so read() must be what turns it on.
        QVERIFY(!point.general().isControlSignalUR1Enabled());
        QCOMPARE(converter().read(point, record, QStringLiteral("1.40")), Status_Ok);
        QVERIFY(point.general().isControlSignalUR1Enabled());
        QVERIFY(point.aggregate().isCheckedForSource(MeasureType(33), kMaximum));
        QVERIFY(point.event().isEventChecked(33));
        // The threshold of 100 comes back as 100: the nominal voltage of 230 does not scale it.
        QCOMPARE(point.event().eventThreshold(33, kMax, kAny), 100.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR35MeasurementPoint)
#include "tst_vtl15casr35measurementpoint.moc"
