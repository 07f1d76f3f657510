/*
 * Tests how a section of recording settings stores values, reports changes and answers with values
 * adapted to the general section and the analyzer. Most slots build a general section, hand its
 * address to the section under test, write through setters and read back through getters that may
 * differ from what was stored. A signal spy counts change signals where silence or a single report
 * matters. Slots ending in _data fill a table, and Qt Test then runs the slot of the same name
 * once per row.
 */
#include "VtlTest.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "NormParameters.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

class TstVtl15CpsAdditional : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        Vtl15CpsGeneral general;
        const Vtl15CpsAdditional additional(&general);
        QCOMPARE(additional.thdCalculation(), 1);
        QCOMPARE(int(additional.startMode()), 1);
        QVERIFY(additional.pointName().isEmpty());
        QCOMPARE(additional.pointNumber(), 0);
        QCOMPARE(additional.hysteresis(), 0.0);
        QCOMPARE(additional.transientsSamplingFrequency(), 0);
        QCOMPARE(int(additional.transientsDetectionMethod()), 0);
        QCOMPARE(additional.controlSignalUR1Frequency(), 5.0);
        QCOMPARE(additional.controlSignalUR2Frequency(), 5.0);
        QCOMPARE(additional.general(), &general);
    }

    // Each number selects the case of the same number in the write lambda of the test. The switch
    // there has no default, so a row without its case would write nothing and fail on the missing
    // signal.
    void settersSignalOncePerChange_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("thd") << 0;
        QTest::newRow("startMode") << 1;
        QTest::newRow("pointName") << 2;
        QTest::newRow("hysteresis") << 3;
        QTest::newRow("samplingFrequency") << 4;
        QTest::newRow("detectionMethod") << 5;
        QTest::newRow("ur1") << 6;
        QTest::newRow("ur2") << 7;
    }

    void settersSignalOncePerChange()
    {
        QFETCH(int, field);
        Vtl15CpsGeneral general;
        Vtl15CpsAdditional additional(&general);
        QSignalSpy spy(&additional, &Vtl15Ipg::signalDataChanged);
        // The false branch has to repeat the value checked in defaults(), because the first write
        // must be no change. For field 3 the writes are 0.0, 1.5 and 1.5, and just the step from
        // 0.0 to 1.5 signals.
        const auto write = [&](bool changed) {
            switch (field) {
            case 0: additional.setThdCalculation(changed ? 0 : 1); break;
            case 1: additional.setStartMode(changed ? 2 : 1); break;
            case 2: additional.setPointName(changed ? QStringLiteral("Feeder") : QString()); break;
            case 3: additional.setHysteresis(changed ? 1.5 : 0.0); break;
            case 4: additional.setTransientsSamplingFrequency(changed ? 3 : 0); break;
            case 5: additional.setTransientsDetectionMethod(changed ? 1 : 0); break;
            case 6: additional.setControlSignalUR1Frequency(changed ? 216.66 : 5.0); break;
            case 7: additional.setControlSignalUR2Frequency(changed ? 316.66 : 5.0); break;
            }
        };
        write(false);
        QCOMPARE(spy.count(), 0);
        write(true);
        QCOMPARE(spy.count(), 1);
        write(true);
        QCOMPARE(spy.count(), 1);
    }

    // NaN is unequal even to itself, so a setter that compares old and new values sees a change
    // both from 0.0 to NaN and from NaN to NaN.
    void nanAlwaysCountsAsChange()
    {
        Vtl15CpsAdditional additional(nullptr);
        QSignalSpy spy(&additional, &Vtl15Ipg::signalDataChanged);
        additional.setHysteresis(std::nan(""));
        additional.setHysteresis(std::nan(""));
        QCOMPARE(spy.count(), 2);
    }

    // Unlike the setters in the table above, this one stores its value without a signal, so a
    // listener on signalDataChanged does not learn of it.
    void pointNumberIsPlain()
    {
        Vtl15CpsAdditional additional(nullptr);
        QSignalSpy spy(&additional, &Vtl15Ipg::signalDataChanged);
        additional.setPointNumber(3);
        QCOMPARE(additional.pointNumber(), 3);
        QCOMPARE(spy.count(), 0);
    }

    // A stored value that the list contains is kept, even if a lower one stands behind it, as with
    // 1 in {1, 0}. Otherwise the list is searched from its end for the first value below the
    // stored one: 2 in {0, 1, 3} passes 3 and gives 1, where a search from the start would give 0.
    // With nothing below, the last entry is taken, so 3 in {4, 5} gives 5. An empty list leaves
    // the stored value.
    void fitsStoredValueToModelList_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<int>("expected");
        QTest::newRow("thd not offered") << 1 << QList<int>{0} << 0;
        QTest::newRow("thd offered") << 1 << QList<int>{1, 0} << 1;
        QTest::newRow("last below") << 3 << QList<int>{1, 2} << 2;
        QTest::newRow("none below") << 3 << QList<int>{4, 5} << 5;
        QTest::newRow("empty list") << 3 << QList<int>{} << 3;
        QTest::newRow("zero with nothing below") << 0 << QList<int>{1} << 1;
        QTest::newRow("searched from the end") << 2 << QList<int>{0, 1, 3} << 1;
    }

    void fitsStoredValueToModelList()
    {
        QFETCH(int, stored);
        QFETCH(QList<int>, offered);
        QFETCH(int, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.thdModes = offered;
        analyzer.samplingFrequencies = offered;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        Vtl15CpsAdditional additional(&general);
        additional.setRecordingCapabilities(&analyzer);
        additional.setThdCalculation(stored);
        additional.setTransientsSamplingFrequency(stored);
        QCOMPARE(additional.thdCalculation(), expected);
        QCOMPARE(additional.transientsSamplingFrequency(), expected);
        // The fitted value is not written back, so the stored one can still be read after the
        // getter has answered with another.
        QCOMPARE(additional.thdCalculationStored(), stored);
    }

    // Forcing needs the norm switched on and firmware without the choice. Analyzer type 0 with
    // extended voltage harmonics in the norm is the exception: the stored 0 stands there, while
    // type 5 with the same norm still answers 1.
    void thdForcedByNormRecording_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<bool>("firmwareSupported");
        QTest::addColumn<bool>("harmonicsExtended");
        QTest::addColumn<bool>("forced");
        QTest::newRow("norm off") << 5 << false << false << false << false;
        QTest::newRow("norm on") << 5 << true << false << false << true;
        QTest::newRow("norm on, extended harmonics") << 5 << true << false << true << true;
        QTest::newRow("norm on, R18 without extended harmonics")
            << 0 << true << false << false << true;
        QTest::newRow("norm on, R18 with extended harmonics")
            << 0 << true << false << true << false;
        QTest::newRow("firmware supports choice") << 5 << true << true << false << false;
    }

    void thdForcedByNormRecording()
    {
        QFETCH(int, analyzerType);
        QFETCH(bool, en50160);
        QFETCH(bool, firmwareSupported);
        QFETCH(bool, harmonicsExtended);
        QFETCH(bool, forced);
        FakeRecordingAnalyzer analyzer;
        analyzer.type = analyzerType;
        // Both modes are offered, so fitting to the model list changes nothing, and a 1 read after
        // storing 0 can come only from the forcing.
        analyzer.thdModes = {0, 1};
        FakeNormSource norms;
        norms.addNorm(QStringLiteral("norm.xml"),
                      harmonicsExtended
                          ? QList<int>{Norms::NormParameters::VoltageHarmonicsExtended}
                          : QList<int>{});
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setNormSource(&norms);
        general.setNormName(QStringLiteral("norm.xml"));
        general.setEn50160(en50160);
        general.setFirmwareSupported(firmwareSupported);
        Vtl15CpsAdditional additional(&general);
        additional.setRecordingCapabilities(&analyzer);
        additional.setThdCalculation(0);
        QCOMPARE(additional.isThdCalculationForced(), forced);
        QCOMPARE(additional.thdCalculation(), forced ? 1 : 0);
    }

    void controlSignalFrequencies()
    {
        Vtl15CpsGeneral general;
        Vtl15CpsAdditional additional(&general);
        additional.setControlSignalUR1Frequency(216.66);
        additional.setControlSignalUR2Frequency(316.66);
        QCOMPARE(additional.controlSignalFrequency(1), 316.66);
        QCOMPARE(additional.controlSignalFrequency(0), 216.66);
        // Index 1 selects the second frequency; the out-of-range 2 falls back to the first, just
        // as 0 does.
        QCOMPARE(additional.controlSignalFrequency(2), 216.66);

        QCOMPARE(additional.controlSignalFrequencyRange(), DiscreteRange(5.0, 3000.0, 0.01));
        general.setNominalFrequency(2);
        QCOMPARE(additional.controlSignalFrequencyRange(), DiscreteRange(5.0, 3000.0, 0.01));

        general.setNominalFrequency(3);
        // The warning has to be announced before the call that emits it, and one announcement
        // covers one message, hence the second one for the detached section. Nominal frequency
        // code 3 and a missing general section both end in the range (0, 0, 1).
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        QCOMPARE(additional.controlSignalFrequencyRange(), DiscreteRange(0.0, 0.0, 1.0));

        const Vtl15CpsAdditional detached(nullptr);
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        QCOMPARE(detached.controlSignalFrequencyRange(), DiscreteRange(0.0, 0.0, 1.0));
    }

    // Assignment copies the values but leaves the target's own general section alone: it was built
    // on null and stays so. The THD mode is compared as stored, to bypass the getter that adapts
    // it.
    void assignmentCopiesValuesSilently()
    {
        Vtl15CpsGeneral general;
        Vtl15CpsAdditional source(&general);
        source.setThdCalculation(0);
        source.setPointName(QStringLiteral("Main"));
        source.setPointNumber(2);
        source.setHysteresis(2.5);
        source.setControlSignalUR2Frequency(110.0);
        Vtl15CpsAdditional target(nullptr);
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        QCOMPARE(spy.count(), 0);
        QCOMPARE(target.thdCalculationStored(), 0);
        QCOMPARE(target.pointName(), QStringLiteral("Main"));
        QCOMPARE(target.pointNumber(), 2);
        QCOMPARE(target.hysteresis(), 2.5);
        QCOMPARE(target.controlSignalUR2Frequency(), 110.0);
        QVERIFY(target.general() == nullptr);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpsAdditional)
#include "tst_vtl15cpsadditional.moc"
