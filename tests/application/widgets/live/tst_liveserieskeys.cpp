// ctest-labels: unit
// The series keys of the live bar views: unit codes by unit and reference, the wire's channel,
// the flag byte on a calculated N current, the voltage-limits and extra-entry keys, and the
// comparison that decides whether a graph gets its series again.
#include "FakeRecordingAnalyzer.h"
#include "LiveSeriesKeys.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

class TstLiveSeriesKeys : public QObject
{
    Q_OBJECT

private slots:
    // Code 0 is absolute, 1 percent of the fundamental and 2 percent of RMS. The reference counts
    // only when the unit is percent, so "U absolute" gives 0 although its reference is 1.
    void unitCodes_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("reference");
        QTest::addColumn<int>("code");
        QTest::newRow("U percent of fundamental") << 15 << 1 << 0 << 1;
        QTest::newRow("I percent of RMS") << 16 << 1 << 1 << 2;
        QTest::newRow("U absolute") << 15 << 0 << 1 << 0;
        QTest::newRow("power in percent") << 18 << 1 << 1 << 0;
    }

    void unitCodes()
    {
        QFETCH(int, measureType);
        QFETCH(int, unit);
        QFETCH(int, reference);
        QFETCH(int, code);
        // 15 and 16 are passed as the voltage and current types to match against. Type 18 is
        // neither, so it gets code 0 even in percent.
        QCOMPARE(int(liveSeriesUnit(measureType, 15, 16, unit, reference)), code);
    }

    void keysOfTheWire()
    {
        // The measure type decides which channel a wire means: N becomes N-PE for the voltage type
        // 15, while L1 stays the plain L1 channel for the current type 16.
        const Vtl15CmgValueTypeWithUnit voltage = liveSeriesKey(15, Wire_N, 1);
        QCOMPARE(int(voltage.valueType().channel()), int(MeasureChannel_NPE));
        QCOMPARE(voltage.valueType().value(), Vtl15CmgValueType::kValueAverage);
        QCOMPARE(int(voltage.averaging()), int(undefinedAveraging));
        QCOMPARE(int(liveSeriesKey(16, Wire_L1, 0).valueType().channel()), int(MeasureChannel_L1));

        // The limits belong to a voltage, so wire L2 gives L2-N, and the unit is 1 without being
        // passed in.
        const Vtl15CmgValueTypeWithUnit limits = liveVoltageLimitsKey(Wire_L2);
        QCOMPARE(limits.valueType().value(), kVoltageLimitsValue);
        QCOMPARE(int(limits.valueType().channel()), int(MeasureChannel_L2N));
        QCOMPARE(limits.unit(), 1);

        // The extra entry belongs to no wire, hence the Any channel, and it is keyed as
        // instantaneous where the series are averages.
        const Vtl15CmgValueTypeWithUnit extra = liveAdditionalButtonKey(224);
        QCOMPARE(int(extra.valueType().channel()), int(MeasureChannel_Any));
        QCOMPARE(extra.valueType().value(), Vtl15CmgValueType::kValueInstantaneous);
    }

    void calculatedNCurrentIsFlagged()
    {
        Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
            Vtl15CagPresenterSettings::SettingsSource_Remote);
        // Must be the current point of the remote settings, the one the live keys consult; flags
        // set on another point would not show in them.
        Vtl15CpsGeneral& general =
            settings
                .measurementPoint(
                    Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().currentPoint())
                .general();
        // Built before the settings change, because the flag is fixed when the key is made.
        const QList<Vtl15CmgValueTypeWithUnit> before = {liveSeriesKey(16, Wire_N, 0)};
        QVERIFY(!before.first().valueType().calculated());
        FakeRecordingAnalyzer analyzer;
        // The fake analyzer is a local object, so the earlier pointer is kept and put back before
        // the fake is destroyed.
        const Vtl15IpsAnalyzerCapabilities* previous = general.analyzer();
        general.setAnalyzer(&analyzer);
        general.setMainsType(3);
        general.setClampsType(1);
        general.setNCurrentEnabled(true);
        general.setNCurrentCalculationEnabled(true);
        QVERIFY(isLiveNCurrentCalculated());
        const QList<Vtl15CmgValueTypeWithUnit> after = {liveSeriesKey(16, Wire_N, 0)};
        QVERIFY(after.first().valueType().calculated());
        // The flag byte alone makes the lists differ; the equality of value types ignores it.
        QVERIFY(liveSeriesDiffer(before, after));
        QVERIFY(!liveSeriesDiffer(after, after));
        general.setNCurrentCalculationEnabled(false);
        general.setAnalyzer(previous);
    }
};

VTL_TEST_MAIN(TstLiveSeriesKeys)
#include "tst_liveserieskeys.moc"
