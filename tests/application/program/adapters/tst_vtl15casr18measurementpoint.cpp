// ctest-variants: dst
// The R18 whole-point converter: a point written to the record and read back keeps what the
// R18 carries, and the general section goes first.

#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18MeasurementPoint.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsPeriods.h"

using namespace Vtl15;

namespace {

// These four are passed as the kind of statistic to setChecked() and isCheckedForSource(). The
// number 128 also occurs below as a measure, MeasureType(128), which has nothing to do with kMin:
// only the argument position tells the two apart.
constexpr int kMin = 128;
constexpr int kMax = 129;
constexpr int kAvg = 130;
constexpr int kInst = 131;
constexpr int kMaxThreshold = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kMinThreshold = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kAny = 254;
constexpr int kPeriodic = Vtl15CpsOscillogramOverridable::OscillogramSource_Periodic;
constexpr int kEvent = Vtl15CpsOscillogramOverridable::OscillogramSource_Event;

// Measures whose statistics have a group of their own on the R18; those up to 32 except 17 to
// 19 have events too.
const QList<int> kOwnGroupMeasures{0,  1,  2,  3,  4,  5,  7,  9,  10, 11, 14,
                                   17, 18, 19, 22, 23, 24, 27, 28, 31, 32, 51};

// Used both when the source is filled and when the target is compared, so the two loops cover the
// same measures. Of the list above, 17, 18, 19 and 51 give false; 14, 22 and 32 give true.
bool hasEvent(int measure)
{
    return measure <= 32 && (measure < 17 || measure > 19);
}

} // namespace

class TstVtl15CasR18MeasurementPoint : public QObject
{
    Q_OBJECT

private:
    // The sections and the lookup are handed a pointer to this one object. As a member it outlives
    // the points, which are locals of the tests.
    FakeRecordingAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

    // Gives one analyzer to the general section and to the four sections that ask for recording
    // capabilities; the event and periods sections get none here. A target point goes through this
    // before it is read into, just as a source does before it is filled.
    void prepare(Vtl15CpsMeasurementPoint& point)
    {
        point.general().setAnalyzer(&m_analyzer);
        point.aggregate().setRecordingCapabilities(&m_analyzer);
        point.additional().setRecordingCapabilities(&m_analyzer);
        point.oscillogram().setRecordingCapabilities(&m_analyzer);
        point.eventPeriod().setRecordingCapabilities(&m_analyzer);
    }

private slots:
    void initTestCase() { m_lookup.analyzers.insert(QStringLiteral("OQT-R18"), &m_analyzer); }

    // A point away from its defaults reaches the record as the R18 takes it: the N input with
    // the phases' clamps even when the section asks for a calculated N current (the R18 has
    // none), the hysteresis in tenths of a percent, the harmonic limits in volts up to order 40
    // and 0 above, no N-PE limit, and the recording periods with their times as they are, whatever
    // time offset the R35 family has stored.
    void writesEverySectionAsTheR18TakesIt()
    {
        using Config = OqtMeterRecordingConfiguration;
        // The offset is static, shared by the whole process, so it is saved here and put back
        // after the write.
        const int offset = Vtl15CpsPeriods::periodTimeOffset();
        // Any offset other than 0 makes the start time check below meaningful: if the converter
        // applied it, the period would not come out at 10:00.
        Vtl15CpsPeriods::setPeriodTimeOffset(-7200);
        Vtl15CpsMeasurementPoint point;
        prepare(point);
        Vtl15CpsGeneral& general = point.general();
        general.setNominalFrequency(0);
        general.setClampsType(1);
        general.setMainsType(Mains_WyeN);
        general.setNCurrentEnabled(true);
        general.setNCurrentCalculationEnabled(true);
        general.setNominalVoltageValue(230.0);
        point.additional().setHysteresis(1.5);
        point.event().setEventChecked(0, true);
        point.event().setEventThreshold(0, kMaxThreshold, MeasureChannel_NPE, 2.0);
        point.event().setEventThresholdValue(15, kMaxThreshold, kAny, 5, 4.0);
        // Order 45 gets a limit of its own so that the 0 expected for it below shows the converter
        // dropping a value, not one that was never set.
        point.event().setEventThresholdValue(15, kMaxThreshold, kAny, 45, 1.0);
        const QDateTime start(QDate(2024, 3, 5), QTime(10, 0), Qt::LocalTime);
        point.periods().period(1).setStartEnabled(true);
        point.periods().period(1).startDateTime().setValue(start);

        Config record;
        // Taken from the fresh record before the write. It may be NaN, which is unequal even to
        // itself, so the check below has a separate branch for that case.
        const float npeBefore =
            record.groups().groupAs<Vtl15CmsR35GroupVoltage>(0)->extraThreshold();
        Vtl15CasR18MeasurementPoint(&m_lookup).write(record, point);
        // Restored before the first check, because a failing QCOMPARE or QVERIFY returns from the
        // function at once and would leave the changed offset to the tests that follow.
        Vtl15CpsPeriods::setPeriodTimeOffset(offset);

        QCOMPARE(int(record.clamps(Wire_L1)), 1);
        QCOMPARE(int(record.clamps(Wire_L2)), 1);
        QCOMPARE(int(record.clamps(Wire_N)), 1);
        QCOMPARE(record.nominalVoltage(), 230.0f);
        // 1.5 % becomes 15 tenths, and the section's single value goes into both kinds of the
        // record.
        QCOMPARE(record.hysteresis(Config::ValueKind_General), 15.0f);
        QCOMPARE(record.hysteresis(Config::ValueKind_VoltageCurrent), 15.0f);
        const auto* voltage = record.groups().groupAs<Vtl15CmsR35GroupVoltage>(0);
        QVERIFY(voltage->parameterConfig().registerEvents());
        QVERIFY(qIsNaN(npeBefore) ? qIsNaN(voltage->extraThreshold())
                                  : voltage->extraThreshold() == npeBefore);
        // Order 5 in the first unit, volts: 4 % of 230 V; order 45 is beyond the R18's 40.
        const QVector<float> harmonics =
            record.groups().groupAs<Vtl15CmsR35GroupHarmonics>(15)->thresholds().values();
        // One value for each order from 2 to 50, so an order sits at index order - 2: index 3 is
        // order 5 and index 43 is order 45.
        QCOMPARE(harmonics.size(), 49);
        QCOMPARE(harmonics.at(3), 9.2f);
        QCOMPARE(harmonics.at(43), 0.0f);
        const Vtl15CmsTimeInterval interval =
            record.registrationInterval(Vtl15CmgR35Consts::RegIntervalNumber_1);
        QVERIFY(interval.startEnabled());
        // Compared as text down to the minute, so only the wall clock time counts, not the time
        // specification of the QDateTime that comes back.
        QCOMPARE(interval.start().toQDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                 QStringLiteral("2024-03-05 10:00"));
    }

    // The general section goes first, so the aggregation takes the power groups by the method
    // the record has just been given: under IEEE 1459 group 6 comes from measure 128, not 6.
    void powerGroupFollowsTheMethodJustWritten()
    {
        Vtl15CpsMeasurementPoint point;
        prepare(point);
        point.general().setPassivePowerMethod(1);
        // Measures 128 and 6 get opposite settings, so the average flag of group 6 tells which of
        // them it was taken from.
        point.aggregate().setChecked(MeasureType(128), kAvg, true);
        point.aggregate().setChecked(MeasureType(6), kAvg, false);
        OqtMeterRecordingConfiguration record;
        // The record must start with method 0. Otherwise the check on group 6 could pass even if
        // the aggregation ran before the method was written.
        QCOMPARE(int(record.configurationFlags().methodPower()), 0);
        Vtl15CasR18MeasurementPoint(&m_lookup).write(record, point);
        QVERIFY(record.groups().group(6)->parameterConfig().registerAverage());
    }

    // Fills a source point, writes it to a record and reads that into a fresh target. Values are
    // mostly compared with the source or with the formula that set them, so a change to the
    // filling loops needs the same change in the checking loops.
    void roundTripKeepsThePoint()
    {
        Vtl15CpsMeasurementPoint source;
        prepare(source);
        Vtl15CpsGeneral& general = source.general();
        general.setNominalFrequency(0);
        general.setClampsType(2);
        // Code 7 is the two-clamp form of wye. The record carries it as plain wye with no clamps
        // on L2 and N, and the read has to recover 7 from those clamps.
        general.setMainsType(7);
        general.setAveragingTime(12);
        general.setPassivePowerMethod(1);
        general.setNominalVoltageValue(230);
        general.currentTransducer().setPrimary(500);
        general.currentTransducer().setSecondary(5);
        general.currentTransducer().setChecked(true);

        // The flags follow the position in the list, not the measure, so neighbours differ.
        // Position 0 has minimum and instantaneous on and its event off; position 1 has the
        // reverse; position 3 has minimum off, instantaneous on and its event on. The maximum is
        // left as it was and is compared all the same.
        for (int index = 0; index < kOwnGroupMeasures.size(); ++index) {
            const MeasureType measure = MeasureType(kOwnGroupMeasures.at(index));
            source.aggregate().setChecked(measure, kMin, index % 2 == 0);
            source.aggregate().setChecked(measure, kAvg, true);
            source.aggregate().setChecked(measure, kInst, index % 3 == 0);
            if (hasEvent(measure))
                source.event().setEventChecked(measure, index % 2 == 1);
        }
        source.aggregate().setChecked(MeasureType(128), kMax, true);
        // Measures 2 and 3 get both a lower and an upper limit with different values, for measure
        // 2 these are 1.0 and 2.25, so limits that changed places would show. Halves and quarters
        // are exact in binary, so storing them as float adds no rounding.
        for (int measure : {2, 3, 5, 9})
            source.event().setEventThreshold(measure, kMinThreshold, kAny, measure * 0.5);
        for (int measure : {2, 3, 14, 22, 24, 27, 31})
            source.event().setEventThreshold(measure, kMaxThreshold, kAny, measure + 0.25);
        for (int order = 2; order <= 40; ++order)
            source.event().setEventThresholdValue(15, kMaxThreshold, kAny, order, order * 0.5);

        source.additional().setPointName(QStringLiteral("Feeder 3"));
        source.additional().setHysteresis(2.5);
        source.additional().setStartMode(2);
        // Four different values, so a data type or parameter exchanged on the way would show.
        source.eventPeriod().setEventPeriodValue(0, 0, 40);
        source.eventPeriod().setEventPeriodValue(0, 1, 10);
        source.eventPeriod().setEventPeriodValue(1, 0, 45);
        source.eventPeriod().setEventPeriodValue(1, 1, 20);
        source.oscillogram().setChecked(kPeriodic, 0, true);
        source.oscillogram().setChecked(kEvent, 1, true);
        // Much of Europe put its clocks forward on 31 March 2024, so in such a zone this start
        // lies in standard time on the day before the change.
        const QDateTime start(QDate(2024, 3, 30), QTime(10, 0));
        source.periods().period(2).startDateTime().setValue(start);
        source.periods().period(2).setStartEnabled(true);

        OqtMeterRecordingConfiguration record;
        const Vtl15CasR18MeasurementPoint converter(&m_lookup);
        QCOMPARE(converter.write(record, source), Status_Ok);
        // The general converter ran first: groups 6 and 8 follow the IEEE 1459 power method.
        QVERIFY(record.groups().group(6)->parameterConfig().registerMaximum());

        Vtl15CpsMeasurementPoint target;
        prepare(target);
        QCOMPARE(converter.read(target, record, QStringLiteral("1.10")), Status_Ok);
        QCOMPARE(int(target.general().mainsType()), 7);
        QCOMPARE(int(target.general().clampsType()), 2);
        QCOMPARE(target.general().passivePowerMethod(), 1);
        QCOMPARE(target.general().nominalVoltageOfMains(), 230.0);
        QVERIFY(target.general().currentTransducer().isChecked());
        QCOMPARE(target.general().currentTransducer().primary(), 500.0);
        for (int code : kOwnGroupMeasures) {
            const MeasureType measure = MeasureType(code);
            for (int kind : {kMin, kMax, kAvg, kInst})
                QVERIFY2(target.aggregate().isCheckedForSource(measure, kind)
                             == source.aggregate().isCheckedForSource(measure, kind),
                         qPrintable(QStringLiteral("%1 %2").arg(code).arg(kind)));
            if (hasEvent(code))
                QVERIFY2(target.event().isEventChecked(code) == source.event().isEventChecked(code),
                         qPrintable(QString::number(code)));
        }
        QVERIFY(target.aggregate().isCheckedForSource(MeasureType(128), kMax));
        for (int measure : {2, 3, 5, 9})
            QCOMPARE(target.event().eventThreshold(measure, kMinThreshold, kAny), measure * 0.5);
        for (int measure : {2, 3, 14, 22, 24, 27, 31})
            QCOMPARE(target.event().eventThreshold(measure, kMaxThreshold, kAny), measure + 0.25);
        // Orders 41 to 50 were never set in the source and must read as 0. The limits pass through
        // the record as float volts, for example 1.5 % of 230 V is 3.45 V, which is not exact in
        // binary, so both sides are compared as float.
        for (int order = 2; order <= 50; ++order)
            QCOMPARE(float(target.event().eventThresholdValue(15, kMaxThreshold, kAny, order)),
                     order <= 40 ? float(order * 0.5) : 0.0f);
        QCOMPARE(target.additional().pointName(), QStringLiteral("Feeder 3"));
        QCOMPARE(target.additional().hysteresis(), 2.5);
        QCOMPARE(int(target.additional().startMode()), 2);
        for (int dataType : {0, 1}) {
            for (int parameter : {0, 1})
                QCOMPARE(target.eventPeriod().eventPeriodValue(dataType, parameter),
                         source.eventPeriod().eventPeriodValue(dataType, parameter));
        }
        // Fixed numbers besides the comparison with the source: if the setter had ignored the
        // values, source and target would still agree.
        QCOMPARE(target.eventPeriod().eventPeriodValue(1, 0), 45);
        QCOMPARE(target.eventPeriod().eventPeriodValue(1, 1), 20);
        QVERIFY(target.oscillogram().isChecked(kPeriodic, 0));
        QVERIFY(!target.oscillogram().isChecked(kEvent, 0));
        QVERIFY(target.oscillogram().isChecked(kEvent, 1));
        QCOMPARE(target.periods().period(2).startDateTime().value(), start);
        QVERIFY(target.periods().period(2).isStartEnabled());
    }

    // A record without its voltage group: the event converter stops and says so, the other
    // sections are still converted.
    void missingVoltageGroupIsReported()
    {
        FakePartialRecord record;
        // Group 0 is the voltage group, the one the event converter asks for.
        record.partialGroups.missing.insert(0);
        Vtl15CpsMeasurementPoint point;
        prepare(point);
        point.additional().setPointName(QStringLiteral("Feeder 4"));
        const Vtl15CasR18MeasurementPoint converter(&m_lookup);
        // Each ignoreMessage() covers one message and must come before the call that prints it;
        // the test also fails if the message does not appear. The write and the read therefore
        // each need their own.
        QTest::ignoreMessage(QtWarningMsg, "null pointer 0");
        QCOMPARE(converter.write(record, point), Status_NotFound);
        // The point name arrives although the status is an error, so a failed section does not
        // keep the others from being written.
        QCOMPARE(record.pointName(), QStringLiteral("Feeder 4"));

        Vtl15CpsMeasurementPoint back;
        prepare(back);
        QTest::ignoreMessage(QtWarningMsg, "null pointer 0");
        QCOMPARE(converter.read(back, record, QStringLiteral("1.10")), Status_NotFound);
        QCOMPARE(back.additional().pointName(), QStringLiteral("Feeder 4"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18MeasurementPoint)
#include "tst_vtl15casr18measurementpoint.moc"
