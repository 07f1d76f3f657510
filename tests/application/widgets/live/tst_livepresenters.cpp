// ctest-labels: unit
// The live views' presenters over the live-mode presentation: values forwarded by unit and chart
// base, angles in degrees, arguments out of range refused with the warning and nothing changed,
// the held wire of the curve presenters, and the 60 Hz cut of the waveform samples.
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CalHarmonics.h"
#include "Vtl15CalInterharmonics.h"
#include "Vtl15CalMeasurements.h"
#include "Vtl15CalPhasor.h"
#include "Vtl15CalTimePlot.h"
#include "Vtl15CalWaveforms.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtCore/QtMath>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;

namespace {

// The presenters' methods are mostly static and read this one shared model, so a test writes raw
// data through this reference and then asks the presenter for the same cell, wire or curve.
Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

// Looked up again on each call, so it follows the point named in the live status data. These are
// settings, not live data: init() does not touch them, which is why tests that change the mains
// type or the nominal frequency set them back at the end.
Vtl15CpsGeneral& pointGeneral()
{
    Vtl15Cps& settings = Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Remote);
    return settings.measurementPoint(live().statusData().currentPoint()).general();
}

// Element i is start + i, so a single compared value tells both which list was read and at which
// index: 103 can only be index 3 of the ramp that starts at 100.
QVector<float> ramp(int count, float start)
{
    QVector<float> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = start + float(i);
    return values;
}

} // namespace

class TstLivePresenters : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Tests that expect an unset cell or a
    // single curve point depend on it.
    void init() { live().clearData(); }

    void measurementsRefuseCellsOutsideTheTable_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("column");
        // Each row has one bad index and one good one: 64 and 8 lie just past the last cell (63,
        // 7), and -1 lies below the first.
        QTest::newRow("measure 64") << 64 << 0;
        QTest::newRow("column 8") << 0 << 8;
        QTest::newRow("measure -1") << -1 << 0;
    }

    void measurementsRefuseCellsOutsideTheTable()
    {
        QFETCH(int, measure);
        QFETCH(int, column);
        // The last valid cell is read first, so a table that became smaller fails here and is not
        // mistaken for a correct refusal below.
        live().measurements().data().setValue(63, 7, 12.5f);
        QCOMPARE(Vtl15CalMeasurements::value(63, 7), 12.5f);
        // Has to stand before the call that warns. It covers one message, and the test also fails
        // if that message never comes.
        QTest::ignoreMessage(QtWarningMsg, "invalid argument");
        QVERIFY(std::isnan(Vtl15CalMeasurements::value(measure, column)));
    }

    void phasorAnglesReadInDegrees()
    {
        Vtl15CplPhasorData& data = live().phasor().data();
        // The model holds radians: pi/2 goes in and 90 comes out, rounded because the float
        // conversion is not exact. The voltage on the same wire must pass through unconverted.
        data.setValue(Vtl15CplPhasorData::Measure_VoltageAngle, Wire_L2, float(M_PI_2));
        data.setValue(Vtl15CplPhasorData::Measure_Voltage, Wire_L2, 230.0f);
        QCOMPARE(qRound(Vtl15CalPhasor::value(Vtl15CplPhasorData::Measure_VoltageAngle, Wire_L2)),
                 90);
        QCOMPARE(Vtl15CalPhasor::value(Vtl15CplPhasorData::Measure_Voltage, Wire_L2), 230.0f);
        QTest::ignoreMessage(QtWarningMsg, "invalid argument");
        // A refused phasor measure reads as 0, unlike a refused cell of the measurements table,
        // which reads as NaN.
        QCOMPARE(Vtl15CalPhasor::value(5, Wire_L2), 0.0f);
    }

    void phasorLoadCharacterAndAsymmetry()
    {
        Vtl15CplMeasurementsData& measurements = live().measurements().data();
        measurements.setValue(5, 1, 100.0f);
        measurements.setValue(6, 1, -20.0f);
        // The character is the product of rows 5 and 6 of the column: 100 times -20 gives -2000,
        // so the sign of row 6 survives. In column 2 row 6 was never set.
        QCOMPARE(Vtl15CalPhasor::reactiveCharacter(1), -2000.0f);
        // No reactive power in column 2: no character, not a sign of nothing.
        measurements.setValue(5, 2, 100.0f);
        QVERIFY(std::isnan(Vtl15CalPhasor::reactiveCharacter(2)));

        live().phasor().data().setVoltageAsymmetry(0, 1.5f);
        pointGeneral().setMainsType(3);
        QCOMPARE(Vtl15CalPhasor::voltageAsymmetry(0), 1.5f);
        // The stored asymmetry stays 1.5; only the mains type changes, so the NaN below comes from
        // the reading and not from missing data.
        pointGeneral().setMainsType(1);
        QVERIFY(Vtl15CalPhasor::isSingleOrSplitPhase());
        QVERIFY(std::isnan(Vtl15CalPhasor::voltageAsymmetry(0)));
        pointGeneral().setMainsType(3);
    }

    void harmonicsFollowUnitAndChartBase()
    {
        // The value getters take no wire, so the current wire must be the one whose data are
        // filled here.
        Vtl15CalHarmonics::setCurrentWire(Wire_L3);
        Vtl15CplHarmonicsData& data = live().harmonics().data(Wire_L3);
        // The starts 1, 100 and 200 keep the three voltage lists apart: index 3 reads 4 as an
        // absolute value, 103 as percent of the fundamental and 203 as percent of RMS.
        data.setVoltageValues(ramp(51, 1.0f));
        data.setVoltagePercentOfFundamental(ramp(51, 100.0f));
        data.setVoltagePercentOfRms(ramp(51, 200.0f));
        data.setActivePowerValues(ramp(51, 5.0f));

        Vtl15CalHarmonics::setUnit(0);
        QCOMPARE(Vtl15CalHarmonics::voltageValues().at(3), 4.0f);
        Vtl15CalHarmonics::setUnit(1);
        Vtl15CalHarmonics::setChartMode(0);
        QCOMPARE(Vtl15CalHarmonics::voltageValues().at(3), 103.0f);
        Vtl15CalHarmonics::setChartMode(1);
        QCOMPARE(Vtl15CalHarmonics::voltageValues().at(3), 203.0f);
        QVERIFY(Vtl15CalHarmonics::isPercentUnit());

        // A bad unit or mode changes nothing.
        QTest::ignoreMessage(QtWarningMsg, "invalid argument: 2");
        Vtl15CalHarmonics::setUnit(2);
        QTest::ignoreMessage(QtWarningMsg, "invalid argument");
        Vtl15CalHarmonics::setChartMode(-1);
        // Both still hold the values set before the refused calls.
        QCOMPARE(Vtl15CalHarmonics::unit(), 1);
        QCOMPARE(Vtl15CalHarmonics::chartMode(), 1);

        // The unit is still percent here, yet power comes back as stored: index 1 is 5 + 1 = 6.
        // Index 0 was stored as 5 but reads as NaN.
        const QVector<float> power = Vtl15CalHarmonics::activePowerValues();
        QVERIFY(std::isnan(power.at(0)));
        QCOMPARE(power.at(1), 6.0f);

        // Limits stand beside orders 2 to 25 only.
        const QVector<float> limits = Vtl15CalHarmonics::normLimits();
        // As long as the value lists, so that one index means the same order in both; an order
        // without a limit holds NaN.
        QCOMPARE(limits.size(), 51);
        QVERIFY(std::isnan(limits.at(1)));
        QVERIFY(!std::isnan(limits.at(2)));
        QVERIFY(!std::isnan(limits.at(25)));
        QVERIFY(std::isnan(limits.at(26)));
        // Unit, chart mode and wire outlast this test in static state, and the next test reads
        // Wire_L1 back from its signal.
        Vtl15CalHarmonics::setUnit(0);
        Vtl15CalHarmonics::setChartMode(0);
        Vtl15CalHarmonics::setCurrentWire(Wire_L1);
    }

    void harmonicsScalesMeasureTypesAndActivity()
    {
        Vtl15CalHarmonics presenter;
        // The scale comes first and the measure type second: type 5 gets scale 2. Type 2 is
        // refused below, and its getter falls back to 0.
        presenter.slotSetScale(2, 5);
        presenter.slotSetScale(1, 9);
        QCOMPARE(Vtl15CalHarmonics::scale(5), 2);
        QCOMPARE(Vtl15CalHarmonics::scale(9), 1);
        QTest::ignoreMessage(QtWarningMsg, "invalid argument");
        presenter.slotSetScale(3, 2);
        QTest::ignoreMessage(QtWarningMsg, "invalid argument: 2");
        QCOMPARE(Vtl15CalHarmonics::scale(2), 0);

        Vtl15CalHarmonics::setWireVisible(false, 224);
        QVERIFY(!Vtl15CalHarmonics::isWireVisible(224));
        Vtl15CalHarmonics::setWireVisible(true, 224);
        QVERIFY(Vtl15CalHarmonics::isWireVisible(224));
        QTest::ignoreMessage(QtWarningMsg, "invalid argument");
        QVERIFY(!Vtl15CalHarmonics::isWireVisible(20));
        QTest::ignoreMessage(QtWarningMsg, "invalid argument: 20");
        QVERIFY(!Vtl15CalHarmonics::wireColor(20).isValid());

        // The spy must be connected before the activation, which emits the signal once, with the
        // current wire as its second argument.
        QSignalSpy told(&presenter, &Vtl15CalHarmonics::signalWireSelectorSet);
        presenter.setActive(true);
        QVERIFY(Vtl15CalHarmonics::isActive());
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(1).toInt(), int(Wire_L1));
    }

    void interharmonicsIndexesAndFlag()
    {
        Vtl15CalInterharmonics presenter;
        presenter.slotSetScale(1, 2);
        QCOMPARE(Vtl15CalInterharmonics::scale(2), 1);
        // Going back to 0 shows that 0 is a scale that can be set and not just the initial value.
        presenter.slotSetScale(0, 2);
        QCOMPARE(Vtl15CalInterharmonics::scale(2), 0);
        Vtl15CalInterharmonics::setColor(QColor(1, 2, 3), 1);
        QCOMPARE(Vtl15CalInterharmonics::color(1), QColor(1, 2, 3));
        QTest::ignoreMessage(QtWarningMsg, "invalid argument: 2");
        QVERIFY(!Vtl15CalInterharmonics::color(2).isValid());
        QTest::ignoreMessage(QtWarningMsg, "invalid unit");
        Vtl15CplInterharmonics& model = live().interharmonics();
        // Unit 3 goes into the model past the presenter. The warning is announced before both
        // calls, so the test does not say which of them gives it.
        model.user(model.currentWire()).setUnit(3);
        QVERIFY(!Vtl15CalInterharmonics::isPercentUnit());
        model.user(model.currentWire()).setUnit(0);
    }

    void curvePresentersHoldAnIndexedWire()
    {
        // This presenter keeps its wire in the object. A refused wire leaves the held one, and
        // series, colours and scales then follow it.
        Vtl15CalTimePlot timePlot;
        timePlot.setWire(Wire_L2);
        QTest::ignoreMessage(QtWarningMsg, "invalid argument");
        timePlot.setWire(Wire_PE);
        QCOMPARE(timePlot.wire(), Wire_L2);
        live().timePlot().data(Wire_L2).append(1.0f, 2.0f);
        QCOMPARE(timePlot.series().count(), 1);
        // The colour is the held wire's channel of that quantity.
        live().timePlot().user(Wire_L2).setColor(QColor(9, 9, 9), 5);
        QCOMPARE(timePlot.color(1), QColor(9, 9, 9));
        timePlot.slotSetScale(0, 1);
        QCOMPARE(timePlot.user().scale(1), 0);
    }

    void sixtyHertzWaveformsShowOnePeriod_data()
    {
        QTest::addColumn<int>("frequencyCode");
        QTest::addColumn<int>("shown");
        // The model always gets 400 samples; at code 0 all of them are shown, at code 1 only the
        // first period's count.
        QTest::newRow("50 Hz") << 0 << 400;
        QTest::newRow("60 Hz") << 1 << Vtl15CalWaveforms::kSixtyHertzSampleCount;
    }

    void sixtyHertzWaveformsShowOnePeriod()
    {
        QFETCH(int, frequencyCode);
        QFETCH(int, shown);
        pointGeneral().setNominalFrequency(quint8(frequencyCode));
        // Confirms that the settings took the code, so a wrong sample count below points to the
        // presenter.
        QCOMPARE(int(pointGeneral().nominalFrequencyCode()), frequencyCode);
        live().waveforms().data(Wire_L1).setVoltageSamples(ramp(400, 0.0f));
        Vtl15CalWaveforms waveforms;
        QCOMPARE(waveforms.voltageSamples().size(), shown);
        pointGeneral().setNominalFrequency(0);
    }
};

VTL_TEST_MAIN(TstLivePresenters)
#include "tst_livepresenters.moc"
