/*
 * Checks that event-period settings pass correctly between a point's sections and an
 * OqtMeterRecordingConfiguration record through the R35, R43 and HQZ-R57 converters. A test
 * prepares a record, a Sections object or both, runs write to fill the record or read to fill the
 * sections, and compares the result. Counts (eventPeriodValue) and durations in milliseconds
 * (eventPeriod) are checked apart, because the record keeps RMS times in milliseconds. Expected
 * warnings are registered with QTest::ignoreMessage before the converter runs, since Qt Test fails
 * a function whose registered message never arrives.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "ScheduleDateTime.h"
#include "Vtl15CasHQZR57EventPeriod.h"
#include "Vtl15CasR35EventPeriod.h"
#include "Vtl15CasR43EventPeriod.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEventPeriod.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;
using C = Vtl15CmsR35Consts;

constexpr int kWaveforms = Period::DataType_Oscillogram;
constexpr int kRms = Period::DataType_Rms;
constexpr int kTransients = Period::DataType_Transients;
constexpr int kSignals = Period::DataType_ControlSignals;
constexpr int kLength = Period::Parameter_Length;
constexpr int kBefore = Period::Parameter_Pretrigger;

// The result of groupAs is dereferenced at once, so the record must hold a group with this id; the
// test built on recordWithoutGroups() does not use this helper. Values set through the reference
// are what a later read of the record sees.
Vtl15CmsR35GroupControlSignal& signalGroup(Config& record, int id)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupControlSignal>(id);
}

Vtl15CmsR35GroupTransients& transients(Config& record)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients);
}

// A point's general, additional and event-period sections on a 50 Hz analyzer model.
struct Sections
{
    // Declaration order matters: members are built from top to bottom, and the two below receive
    // pointers to those above them. Moving general down would hand out the address of an object
    // that is not yet built.
    Vtl15CpsGeneral general;
    Vtl15CpsAdditional additional{&general};
    Vtl15CpsEventPeriod periods{&general, &additional};

    Sections(FakeRecordingAnalyzer& analyzer, quint8 frequency = 0)
    {
        general.setAnalyzer(&analyzer);
        general.setNominalFrequency(frequency);
        periods.setRecordingCapabilities(&analyzer);
    }
};

} // namespace

class TstVtl15CasR35EventPeriod : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that accept its defaults. Tests that need eventPeriodsConfigurable
    // switched off change a local analyzer instead, so the setting cannot leak into tests that run
    // later.
    FakeRecordingAnalyzer m_analyzer;

    // Gives each parameter a different number, so that a swapped or mixed-up field shows in a
    // comparison. Control signals get a length only, as the record holds just a registration time
    // for them.
    void fill(Vtl15CpsEventPeriod& periods)
    {
        periods.setEventPeriodValue(kWaveforms, kLength, 20);
        periods.setEventPeriodValue(kWaveforms, kBefore, 4);
        periods.setEventPeriodValue(kRms, kLength, 30);
        periods.setEventPeriodValue(kRms, kBefore, 5);
        periods.setEventPeriodValue(kTransients, kLength, 2000);
        periods.setEventPeriodValue(kTransients, kBefore, 1500);
        periods.setEventPeriodValue(kSignals, kLength, 40);
    }

private slots:
    void roundTripKeepsEveryValue_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("R35") << 0;
        QTest::newRow("R43") << 1;
        QTest::newRow("HQZ-R57") << 2;
    }

    // Waveform counts as counts, RMS periods as milliseconds, one registration time for both
    // control signals; the models with transients add their record's counts.
    void roundTripKeepsEveryValue()
    {
        QFETCH(int, model);
        const Vtl15CasR35EventPeriod r35;
        const Vtl15CasR43EventPeriod r43;
        const Vtl15CasHQZR57EventPeriod hqz;
        const Vtl15CasR35EventPeriod* converters[] = {&r35, &r43, &hqz};
        const Vtl15CasR35EventPeriod& converter = *converters[model];
        Sections sections(m_analyzer);
        fill(sections.periods);

        Config record;
        converter.write(record, sections.periods);
        QCOMPARE(record.pretrigger(Config::ValueKind_Waveforms), Vtl15CmsR35Pretrigger(20, 4));
        // One RMS step is 100 ms with this analyzer: 30 steps give 3000 and 5 steps give 500. The
        // waveform pair above goes in unscaled.
        QCOMPARE(record.pretrigger(Config::ValueKind_Rms), Vtl15CmsR35Pretrigger(3000, 500));
        QCOMPARE(int(signalGroup(record, C::GroupId_33_ControlSignal_MS1).registrationTime()), 40);
        QCOMPARE(int(signalGroup(record, C::GroupId_34_ControlSignal_MS2).registrationTime()), 40);
        const bool withTransients = model != 0;
        // The length parameter lands in periodBefore and the pretrigger parameter in periodAfter.
        // With R35 both are expected to be 0, although the section holds 2000 and 1500.
        QCOMPARE(int(transients(record).periodBefore()), withTransients ? 2000 : 0);
        QCOMPARE(int(transients(record).periodAfter()), withTransients ? 1500 : 0);

        Sections back(m_analyzer);
        converter.read(back.periods, record);
        for (int type : {kWaveforms, kRms, kTransients, kSignals}) {
            for (int parameter : {kLength, kBefore}) {
                if (type == kSignals && parameter == kBefore)
                    continue;
                // R35 carries no transient counts, so the section read back has nothing to match
                // here.
                if (type == kTransients && !withTransients)
                    continue;
                QCOMPARE(back.periods.eventPeriodValue(type, parameter),
                         sections.periods.eventPeriodValue(type, parameter));
            }
        }
    }

    // RMS periods are cut to whole milliseconds, never rounded up.
    void rmsPeriodsAreTruncated()
    {
        FakeRecordingAnalyzer fixed;
        fixed.eventPeriodsConfigurable = false;
        Sections sections(fixed, 1);
        // No value was set: with eventPeriodsConfigurable off the section reports 11 periods by
        // itself. At about 16.67 ms each they last 183.33 ms, which is written as 183, where
        // rounding up would give 184.
        QCOMPARE(sections.periods.eventPeriodValue(kRms, kLength), 11);
        QVERIFY(sections.periods.eventPeriod(kRms, kLength) > 183.3);
        Config record;
        Vtl15CasR35EventPeriod().write(record, sections.periods);
        QCOMPARE(record.pretrigger(Config::ValueKind_Rms), Vtl15CmsR35Pretrigger(183, 33));
    }

    // Without a nominal frequency the RMS unit is no number: the fields are written as 0.
    void rmsWithoutUnitIsZero()
    {
        FakeRecordingAnalyzer fixed;
        fixed.eventPeriodsConfigurable = false;
        Sections sections(fixed, 7);
        Config record;
        // Nonzero start values prove that write stores the zeros itself instead of leaving the
        // pretrigger alone.
        record.setPretrigger(Config::ValueKind_Rms, Vtl15CmsR35Pretrigger(9, 9));
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        Vtl15CasR35EventPeriod().write(record, sections.periods);
        QCOMPARE(record.pretrigger(Config::ValueKind_Rms), Vtl15CmsR35Pretrigger(0, 0));
    }

    // The section keeps one signal length while the record has a time in each group. With 40 in
    // the MS1 group and 50 in the MS2 group, read takes 40 and logs the mismatch.
    void ur1RegistrationTimeWins()
    {
        Config record;
        signalGroup(record, C::GroupId_33_ControlSignal_MS1).setRegistrationTime(40);
        signalGroup(record, C::GroupId_34_ControlSignal_MS2).setRegistrationTime(50);
        Sections sections(m_analyzer);
        QTest::ignoreMessage(QtWarningMsg, "UR1/UR2 registration time mismatch");
        Vtl15CasR35EventPeriod().read(sections.periods, record);
        QCOMPARE(sections.periods.eventPeriodValue(kSignals, kLength), 40);
    }

    // A record without groups: the pretriggers are still read, the rest stays.
    void missingGroupsEndTheConversion()
    {
        Config record = recordWithoutGroups();
        record.setPretrigger(Config::ValueKind_Waveforms, Vtl15CmsR35Pretrigger(30, 6));
        Sections sections(m_analyzer);
        // Filled first so that kept values can be recognised: signals must stay 40 and transients
        // 2000, while the waveform pair changes from 20/4 to 30/6.
        fill(sections.periods);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        Vtl15CasR43EventPeriod().read(sections.periods, record);
        QCOMPARE(sections.periods.eventPeriodValue(kWaveforms, kLength), 30);
        QCOMPARE(sections.periods.eventPeriodValue(kWaveforms, kBefore), 6);
        QCOMPARE(sections.periods.eventPeriodValue(kSignals, kLength), 40);
        QCOMPARE(sections.periods.eventPeriodValue(kTransients, kLength), 2000);

        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        Vtl15CasHQZR57EventPeriod().write(record, sections.periods);
        QCOMPARE(record.pretrigger(Config::ValueKind_Waveforms), Vtl15CmsR35Pretrigger(30, 6));
    }

    void inrushSetsWaveformAndRmsFromTheSpan_data()
    {
        QTest::addColumn<int>("startMode");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("before");
        // A span of one second gives 1000 + 2000 = 3000 ms. The -1 in the next row is no duration
        // but a marker that the periods read from the record must stay.
        QTest::newRow("inrush, one second") << 4 << 3000.0 << 2000.0;
        QTest::newRow("by threshold") << 2 << -1.0 << -1.0;
    }

    // Start mode 4 replaces the waveform and RMS periods read from the pretriggers by the time
    // span in milliseconds plus 2000, with 2000 before the trigger; other modes keep them.
    void inrushSetsWaveformAndRmsFromTheSpan()
    {
        QFETCH(int, startMode);
        QFETCH(double, length);
        QFETCH(double, before);
        Config record;
        record.setStartMode(StartMode(startMode));
        record.setStartTimeSpan(OqtCommunication::ScheduleDateTime(0, 0, 0, 0, 0, 1));
        record.setPretrigger(Config::ValueKind_Waveforms, Vtl15CmsR35Pretrigger(10, 3));
        record.setPretrigger(Config::ValueKind_Rms, Vtl15CmsR35Pretrigger(1000, 200));
        transients(record).setPeriodBefore(2000);
        transients(record).setPeriodAfter(1500);
        Sections sections(m_analyzer);
        // The start mode is set alike in the section and in the record, so the case does not
        // depend on which of them the converter consults.
        sections.general.setStartMode(quint8(startMode));
        Vtl15CasHQZR57EventPeriod().read(sections.periods, record);
        if (length < 0) {
            QCOMPARE(sections.periods.eventPeriodValue(kWaveforms, kLength), 10);
            QCOMPARE(sections.periods.eventPeriod(kRms, kLength), 1000.0);
        } else {
            for (int type : {kWaveforms, kRms}) {
                QCOMPARE(sections.periods.eventPeriod(type, kLength), length);
                QCOMPARE(sections.periods.eventPeriod(type, kBefore), before);
            }
        }
        QCOMPARE(sections.periods.eventPeriodValue(kTransients, kLength), 2000);
        QCOMPARE(sections.periods.eventPeriodValue(kTransients, kBefore), 1500);
    }
};

// A class with Q_OBJECT defined in a source file needs its generated moc file included there,
// after the class definition.
VTL_TEST_MAIN_CORE(TstVtl15CasR35EventPeriod)
#include "tst_vtl15casr35eventperiod.moc"
