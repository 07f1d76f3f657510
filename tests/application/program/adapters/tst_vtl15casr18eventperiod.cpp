// The R18 event-period converter: waveform lengths and pretriggers as counts, the RMS trace's
// as time, both ways.

#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "R35PointTestData.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18EventPeriod.h"
#include "Vtl15CasR35EventPeriod.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEventPeriod.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;

namespace {

// A point's general, additional and event-period sections on an analyzer model.
struct Sections
{
    Vtl15CpsGeneral general;
    Vtl15CpsAdditional additional{&general};
    Period periods{&general, &additional};

    Sections(FakeRecordingAnalyzer& analyzer, quint8 frequency)
    {
        general.setAnalyzer(&analyzer);
        general.setNominalFrequency(frequency);
        periods.setRecordingCapabilities(&analyzer);
    }
};

void fill(Period& periods)
{
    periods.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length, 40);
    periods.setEventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Pretrigger, 10);
    periods.setEventPeriodValue(Period::DataType_Rms, Period::Parameter_Length, 45);
    periods.setEventPeriodValue(Period::DataType_Rms, Period::Parameter_Pretrigger, 20);
}

} // namespace

class TstVtl15CasR18EventPeriod : public QObject
{
    Q_OBJECT

private slots:
    // What the analyzer receives for a known section: the waveform counts as they are, the RMS
    // length and pretrigger in milliseconds (45 and 20 steps of 100 ms on a model whose periods
    // are set; on one with fixed periods, 11 and 2 mains periods of 20 ms or 16.7 ms, cut
    // towards zero), the same as the R35 converter writes for the same section.
    void theRmsTraceGoesAsTime_data()
    {
        QTest::addColumn<bool>("configurable");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("waveformLength");
        QTest::addColumn<int>("waveformPretrigger");
        QTest::addColumn<int>("rmsLength");
        QTest::addColumn<int>("rmsPretrigger");

        QTest::newRow("set, 50 Hz") << true << 0 << 40 << 10 << 4500 << 2000;
        QTest::newRow("set, 60 Hz") << true << 1 << 40 << 10 << 4500 << 2000;
        QTest::newRow("fixed, 50 Hz") << false << 0 << 10 << 1 << 220 << 40;
        QTest::newRow("fixed, 60 Hz") << false << 1 << 10 << 1 << 183 << 33;
    }
    void theRmsTraceGoesAsTime()
    {
        QFETCH(bool, configurable);
        QFETCH(int, frequency);
        QFETCH(int, waveformLength);
        QFETCH(int, waveformPretrigger);
        QFETCH(int, rmsLength);
        QFETCH(int, rmsPretrigger);
        FakeRecordingAnalyzer analyzer;
        analyzer.eventPeriodsConfigurable = configurable;
        Sections sections(analyzer, quint8(frequency));
        fill(sections.periods);

        Config record;
        Vtl15CasR18EventPeriod().write(record, sections.periods);
        QCOMPARE(record.pretrigger(Config::ValueKind_Waveforms).periodBefore(),
                 quint16(waveformLength));
        QCOMPARE(record.pretrigger(Config::ValueKind_Waveforms).periodAfter(),
                 quint16(waveformPretrigger));
        QCOMPARE(record.pretrigger(Config::ValueKind_Rms).periodBefore(), quint16(rmsLength));
        QCOMPARE(record.pretrigger(Config::ValueKind_Rms).periodAfter(), quint16(rmsPretrigger));

        Config r35Record;
        Vtl15CasR35EventPeriod().write(r35Record, sections.periods);
        QVERIFY(r35Record.pretrigger(Config::ValueKind_Rms)
                == record.pretrigger(Config::ValueKind_Rms));
    }

    // Writing replaces the two pretrigger entries and nothing else of the record.
    void writeTouchesOnlyThePretriggers()
    {
        FakeRecordingAnalyzer analyzer;
        analyzer.eventPeriodsConfigurable = true;
        Sections sections(analyzer, 0);
        fill(sections.periods);

        Config record = R35PointTestData::comparableRecord();
        record.setPointName(QStringLiteral("Feeder 7"));
        record.setNominalVoltage(230.0f);
        record.setHysteresis(Config::ValueKind_General, 15.0f);
        record.setHysteresis(Config::ValueKind_VoltageCurrent, 20.0f);
        Vtl15CmsR35ConfigurationFlags flags;
        flags.setFlagsWord(0x03A5);
        flags.setMethodThd(1);
        record.setConfigurationFlags(flags);
        Vtl15CmsR35Pretrigger old;
        old.setPeriodBefore(7);
        old.setPeriodAfter(8);
        record.setPretrigger(Config::ValueKind_Waveforms, old);
        record.setPretrigger(Config::ValueKind_Rms, old);

        // 40 and 10 waveform counts; 45 and 20 RMS steps of 100 ms as milliseconds.
        Config expected = record;
        Vtl15CmsR35Pretrigger waveforms;
        waveforms.setPeriodBefore(40);
        waveforms.setPeriodAfter(10);
        expected.setPretrigger(Config::ValueKind_Waveforms, waveforms);
        Vtl15CmsR35Pretrigger rms;
        rms.setPeriodBefore(4500);
        rms.setPeriodAfter(2000);
        expected.setPretrigger(Config::ValueKind_Rms, rms);

        Vtl15CasR18EventPeriod().write(record, sections.periods);
        QVERIFY(record == expected);
    }

    // The periods the analyzer holds come back as the counts they were sent from, whatever the
    // section held before; a record without pretriggers writes its own.
    void readTakesWhatTheAnalyzerHolds()
    {
        FakeRecordingAnalyzer analyzer;
        Sections sent(analyzer, 0);
        fill(sent.periods);
        Config record;
        Vtl15CasR18EventPeriod().write(record, sent.periods);

        Sections back(analyzer, 0);
        Vtl15CasR18EventPeriod().read(back.periods, record);
        QCOMPARE(
            back.periods.eventPeriodValue(Period::DataType_Oscillogram, Period::Parameter_Length),
            40);
        QCOMPARE(back.periods.eventPeriodValue(Period::DataType_Oscillogram,
                                               Period::Parameter_Pretrigger),
                 10);
        QCOMPARE(back.periods.eventPeriodValue(Period::DataType_Rms, Period::Parameter_Length), 45);
        QCOMPARE(back.periods.eventPeriodValue(Period::DataType_Rms, Period::Parameter_Pretrigger),
                 20);

        Config again;
        Vtl15CasR18EventPeriod().write(again, back.periods);
        QVERIFY(again.pretrigger(Config::ValueKind_Rms)
                == record.pretrigger(Config::ValueKind_Rms));
        QVERIFY(again.pretrigger(Config::ValueKind_Waveforms)
                == record.pretrigger(Config::ValueKind_Waveforms));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18EventPeriod)
#include "tst_vtl15casr18eventperiod.moc"
