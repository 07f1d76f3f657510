// ctest-variants: dst
// An R26 point: every general and additional field the whole-point converter writes, the two
// oscillogram flags of the voltage and current groups, and the four periods stored with their
// times as they are.

#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "GeneralTestData.h"

#include "Vtl15CasR26MeasurementPoint.h"
#include "Vtl15CasR26Oscillogram.h"
#include "Vtl15CasR26Periods.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogram.h"
#include "Vtl15CpsPeriods.h"

using namespace Vtl15;

class TstVtl15CasR26Point : public QObject
{
    Q_OBJECT

private slots:
    // A point whose general and additional sections are away from their defaults reaches the
    // record field by field: the transducer's primary as nominal voltage, the N clamps as the
    // phases' (the R26 has no calculated N current), equal unused current ratings on all four
    // wires, and the hysteresis in percent as the document keeps it, not in tenths as the R35
    // family sends it.
    void writesTheGeneralAndAdditionalFields()
    {
        FakeGeneralAnalyzer analyzer;
        FakeAnalyzerLookup lookup;
        Vtl15CpsMeasurementPoint point;
        Vtl15CpsGeneral& general = point.general();
        GeneralTestData::prepareWyeAwayFromDefaults(general, &analyzer);
        point.additional().setThdCalculation(1);
        point.additional().setStartMode(StartMode_AccordingTime);
        point.additional().setPointName(QStringLiteral("Substation"));
        point.additional().setHysteresis(0.5);

        Vtl15CmsR26MeasurementPoint record;
        Vtl15CasR26MeasurementPoint(QStringLiteral("OQT-R26"), &lookup).write(record, point);

        QCOMPARE(int(record.mainsType()), 3);
        QCOMPARE(int(record.nominalFrequency()), 1);
        QCOMPARE(record.nominalVoltage(), 20000.0f);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            QCOMPARE(int(record.clamp(wire)), 2);
            QCOMPARE(record.voltageTransducer(wire), qMakePair(20000.0f, 100.0f));
            QCOMPARE(record.currentTransducer(wire), qMakePair(1.0f, 1.0f));
        }
        QCOMPARE(int(record.averagingTime()), 10);
        QVERIFY(!record.en50160Enabled());
        QVERIFY(record.npeAgregation());
        QCOMPARE(record.passivePowerCalculationMode(), 1);
        QCOMPARE(int(record.borderAvgVoltageTime()), 3);
        QCOMPARE(int(record.borderAvgCurrentTime()), 4);
        QCOMPARE(record.thdCalculationRange40(), 1);
        QCOMPARE(int(record.startMode()), 3);
        QCOMPARE(record.name(), QStringLiteral("Substation"));
        QCOMPARE(record.uvHysteresis(), 0.5f);
        QCOMPARE(record.eventsHysteresis(), 0.5f);
    }

    void oscillogramFlags_data()
    {
        QTest::addColumn<bool>("voltageAverage");
        QTest::addColumn<bool>("voltageEvent");
        QTest::addColumn<bool>("currentAverage");
        QTest::addColumn<bool>("currentEvent");
        QTest::newRow("all off") << false << false << false << false;
        QTest::newRow("voltage with averages") << true << false << false << false;
        QTest::newRow("current with events") << false << false << false << true;
        QTest::newRow("mixed") << true << false << false << true;
    }

    void oscillogramFlags()
    {
        QFETCH(bool, voltageAverage);
        QFETCH(bool, voltageEvent);
        QFETCH(bool, currentAverage);
        QFETCH(bool, currentEvent);
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(12);
        general.setClampsType(1);
        Vtl15CpsEvent events(&general);
        // Waveforms with events are logged only for quantities whose events are on.
        events.setEventChecked(MTVoltage, true);
        events.setEventChecked(MTCurrent, true);
        Vtl15CpsOscillogram section(&general, &events);
        section.setRecordingCapabilities(&analyzer);
        section.setCheckedStored(0, MTVoltage, voltageAverage);
        section.setCheckedStored(1, MTVoltage, voltageEvent);
        section.setCheckedStored(0, MTCurrent, currentAverage);
        section.setCheckedStored(1, MTCurrent, currentEvent);

        Vtl15CmsR26MeasurementPoint record;
        Vtl15CmsR26Voltage voltage = record.voltage();
        Vtl15CmsR26Group group = voltage.group();
        group.setLoggingEnabled(false);
        voltage.setGroup(group);
        record.setVoltage(voltage);
        Vtl15CasR26Oscillogram().write(record, section);
        QCOMPARE(record.voltage().group().averageOscillogramEnabled(), voltageAverage);
        QCOMPARE(record.voltage().group().eventOscillogramEnabled(), voltageEvent);
        QCOMPARE(record.current().group().averageOscillogramEnabled(), currentAverage);
        QCOMPARE(record.current().group().eventOscillogramEnabled(), currentEvent);
        // Only the oscillogram flags belong to the waveform logging.
        QVERIFY(!record.voltage().group().loggingEnabled());

        Vtl15CpsOscillogram back(&general, &events);
        back.setRecordingCapabilities(&analyzer);
        back.setCheckedStored(0, MTVoltage, !voltageAverage);
        Vtl15CasR26Oscillogram().read(back, record);
        QCOMPARE(back.isCheckedStored(0, MTVoltage), voltageAverage);
        QCOMPARE(back.isCheckedStored(1, MTVoltage), voltageEvent);
        QCOMPARE(back.isCheckedStored(0, MTCurrent), currentAverage);
        QCOMPARE(back.isCheckedStored(1, MTCurrent), currentEvent);
    }

    void periodsKeepTheirTimes()
    {
        // A zone offset set for the R35 family does not move R26 periods.
        const int offset = Vtl15CpsPeriods::periodTimeOffset();
        Vtl15CpsPeriods::setPeriodTimeOffset(3600);
        const Vtl15CpsGeneral general;
        Vtl15CpsPeriods section(&general);
        const QDateTime start(QDate(2024, 7, 1), QTime(10, 0), Qt::LocalTime);
        for (int number = 1; number <= 4; ++number) {
            Vtl15CpsSinglePeriod& period = section.period(number);
            period.setStartEnabled(number != 2);
            period.startDateTime().setValue(start.addDays(number));
            period.setStopEnabled(number != 3);
            period.stopDateTime().setValue(start.addDays(number).addSecs(90 * 60));
        }
        Vtl15CmsR26MeasurementPoint record;
        Vtl15CasR26Periods().write(record, section);
        // The record keeps the wall-clock fields.
        const QDateTime stored =
            record.registrationPeriod(RegistrationPeriod_1).start().toQDateTime();
        QCOMPARE(stored.date(), start.addDays(1).date());
        QCOMPARE(stored.time(), start.time());

        Vtl15CpsPeriods back(&general);
        Vtl15CasR26Periods().read(back, record);
        for (int number = 1; number <= 4; ++number) {
            QCOMPARE(back.period(number).isStartEnabled(), number != 2);
            QCOMPARE(back.period(number).isStopEnabled(), number != 3);
            QCOMPARE(back.period(number).startDateTime(), start.addDays(number));
            QCOMPARE(back.period(number).stopDateTime(), start.addDays(number).addSecs(90 * 60));
        }
        Vtl15CpsPeriods::setPeriodTimeOffset(offset);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26Point)
#include "tst_vtl15casr26point.moc"
