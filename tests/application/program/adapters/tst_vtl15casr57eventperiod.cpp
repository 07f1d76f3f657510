/*
 * Checks how converters carry transients settings and event periods between a device record and
 * the sections of a measurement point. The two-way tests fill a source section, write it to a
 * Config, check the raw fields there and then read the record into a fresh section, so an error in
 * one direction cannot be hidden by its mirror in the other. The span tests turn a start duration
 * into seconds, and the inrush tests follow that duration into the waveform and RMS periods. An
 * expected warning is announced before the call that logs it, because QTest matches it against
 * later messages and fails the test if it does not come.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeRecordingAnalyzer.h"

#include "OqtMeterRecordingConfiguration.h"
#include "ScheduleDateTime.h"
#include "Vtl15CasR35EventPeriod.h"
#include "Vtl15CasR57Additional.h"
#include "Vtl15CasR57EventPeriod.h"
#include "Vtl15CmsR35GroupTransients.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEventPeriod.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;

namespace {

using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;
using Span = OqtCommunication::ScheduleDateTime;
using C = Vtl15CmsR35Consts;

constexpr int kWaveforms = Period::DataType_Oscillogram;
constexpr int kRms = Period::DataType_Rms;
constexpr int kTransients = Period::DataType_Transients;
constexpr int kLength = Period::Parameter_Length;
constexpr int kBefore = Period::Parameter_Pretrigger;

// Gives access to the group inside the record, so a setter called on the result changes what a
// converter later reads from that record. The record must hold the group, since the pointer is
// dereferenced as it comes.
Vtl15CmsR35GroupTransients& transients(Config& record)
{
    return *record.groups().groupAs<Vtl15CmsR35GroupTransients>(C::GroupId_35_Transients);
}

// A point's general, additional and event-period sections on a 50 Hz model.
struct Sections
{
    // The order of these members matters: additional and periods are constructed with the
    // addresses of the members declared above them.
    Vtl15CpsGeneral general;
    Vtl15CpsAdditional additional{&general};
    Vtl15CpsEventPeriod periods{&general, &additional};

    Sections(FakeRecordingAnalyzer& analyzer, int startMode)
    {
        general.setAnalyzer(&analyzer);
        general.setNominalFrequency(0);
        general.setStartMode(quint8(startMode));
        periods.setRecordingCapabilities(&analyzer);
    }
};

// A record whose waveform and RMS pretriggers read as other periods than the inrush rule gives.
Config recordWithPretriggers(int startMode, const Span& span)
{
    Config record;
    record.setStartMode(StartMode(startMode));
    record.setStartTimeSpan(span);
    // A pretrigger of 10 periods is far from the 2000 ms of the inrush rule, which is 100 periods
    // at 50 Hz, so the test can tell which converter step set the value last.
    record.setPretrigger(Config::ValueKind_Waveforms, Vtl15CmsR35Pretrigger(10, 3));
    record.setPretrigger(Config::ValueKind_Rms, Vtl15CmsR35Pretrigger(1000, 200));
    // These two counts differ from each other, so swapping length and pretrigger would show when
    // inrushRule() compares them with 2000 and 1500.
    transients(record).setPeriodBefore(2000);
    transients(record).setPeriodAfter(1500);
    return record;
}

} // namespace

// Needed for QTest columns of this type; the macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(OqtCommunication::ScheduleDateTime)

class TstVtl15CasR57EventPeriod : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

private slots:
    void additionalTransientsBothWays_data()
    {
        // Each row follows one code through both directions. Document code 5 goes to the device as
        // 4 and returns as 5, while 0 and 1 both become 0, so the way back can give just one of
        // them, which is 1.
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("readBack");
        QTest::newRow("Disabled") << 0 << 0 << 1;
        QTest::newRow("10MHz") << 1 << 0 << 1;
        QTest::newRow("5MHz") << 2 << 1 << 2;
        QTest::newRow("100kHz") << 5 << 4 << 5;
    }

    // Sampling code 0 is sent as 0 and reads back as 1; the detection method goes unchanged.
    void additionalTransientsBothWays()
    {
        QFETCH(int, document);
        QFETCH(int, device);
        QFETCH(int, readBack);
        Vtl15CpsAdditional additional(nullptr);
        additional.setTransientsSamplingFrequency(document);
        additional.setTransientsDetectionMethod(1);
        Config record;
        Vtl15CasR57Additional().write(record, additional);
        QCOMPARE(transients(record).samplingFrequency(), device);
        QCOMPARE(int(transients(record).detectionMethod()), 1);

        Vtl15CpsAdditional target(nullptr);
        Vtl15CasR57Additional().read(target, record);
        QCOMPARE(target.transientsSamplingFrequencyStored(), readBack);
        QCOMPARE(int(target.transientsDetectionMethod()), 1);
    }

    // A code without a counterpart logs a warning and resets the target to 0; the old value does
    // not stay. The nonzero values put in first, document code 3 and device code 5, make that
    // reset visible.
    void additionalCodesWithoutMeaning()
    {
        Config record;
        transients(record).setSamplingFrequency(5);
        Vtl15CpsAdditional additional(nullptr);
        additional.setTransientsSamplingFrequency(3);
        QTest::ignoreMessage(QtWarningMsg, "invalid data type 5");
        Vtl15CasR57Additional().read(additional, record);
        QCOMPARE(additional.transientsSamplingFrequencyStored(), 0);

        // The record still holds device code 5 here, so the final 0 comes from this write.
        additional.setTransientsSamplingFrequency(6);
        QTest::ignoreMessage(QtWarningMsg, "invalid data type 6");
        Vtl15CasR57Additional().write(record, additional);
        QCOMPARE(transients(record).samplingFrequency(), 0);
    }

    // Transients record length and pretrigger counts go to group 37 and come back.
    void eventPeriodTransientsBothWays()
    {
        Sections source(m_analyzer, 1);
        source.periods.setEventPeriodValue(kTransients, kLength, 3000);
        source.periods.setEventPeriodValue(kTransients, kBefore, 600);
        Config record;
        Vtl15CasR57EventPeriod().write(record, source.periods);
        // The record length is kept in periodBefore and the pretrigger in periodAfter, which the
        // names do not suggest. Using 3000 and 600 would reveal an exchange of the two.
        QCOMPARE(transients(record).periodBefore(), 3000u);
        QCOMPARE(transients(record).periodAfter(), 600u);

        Sections target(m_analyzer, 1);
        Vtl15CasR57EventPeriod().read(target.periods, record);
        QCOMPARE(target.periods.eventPeriodValue(kTransients, kLength), 3000);
        QCOMPARE(target.periods.eventPeriodValue(kTransients, kBefore), 600);
    }

    void withoutTransientsGroupKeepsTheOtherPeriods()
    {
        Config record = recordWithoutGroups();
        Sections target(m_analyzer, 1);
        // Set before the read, so that the final check shows the skipped step left the count alone
        // and did not zero it.
        target.periods.setEventPeriodValue(kTransients, kLength, 2500);
        QTest::ignoreMessage(QtWarningMsg, "null pointer"); // the control-signal step
        QTest::ignoreMessage(QtWarningMsg, "null pointer"); // the transients step
        Vtl15CasR57EventPeriod().read(target.periods, record);
        QCOMPARE(target.periods.eventPeriodValue(kTransients, kLength), 2500);
    }

    void spanSeconds_data()
    {
        QTest::addColumn<Span>("span");
        QTest::addColumn<quint64>("seconds");
        QTest::newRow("empty") << Span() << quint64(0);
        QTest::newRow("one day") << Span(0, 0, 1, 0, 0, 0) << quint64(86400);
        // A year counts as 360 days (31104000 s) and a month as 30 days (2592000 s), so this is a
        // duration and not calendar time. The row adds up to 36561906 s, and the different number
        // in each field exposes mixed-up factors.
        QTest::newRow("every field")
            << Span(1, 2, 3, 4, 5, 6)
            << quint64(31104000 + 2 * 2592000 + 3 * 86400 + 4 * 3600 + 5 * 60 + 6);
        // 2^32 seconds: a 32-bit count would wrap to 0.
        QTest::newRow("2^32 s") << Span(138, 1, 0, 6, 28, 16) << (quint64(1) << 32);
        // With the flag set to false the expected year is 0xFFFF and not 0x7FFF: spanSeconds
        // counts all 16 bits of the year word, including the one the flag occupies. The cast to
        // quint64 in the expected value keeps the product from overflowing an int.
        Span largest(0x7FFF, 255, 255, 255, 255, 255);
        largest.setFlagClear(false);
        QTest::newRow("whole year word") << largest
                                         << quint64(0xFFFF) * 31104000 + 255ull * 2592000
                + 255ull * 86400 + 255ull * 3600 + 255ull * 60 + 255ull;
    }

    void spanSeconds()
    {
        QFETCH(Span, span);
        QFETCH(quint64, seconds);
        QCOMPARE(Vtl15CasR57EventPeriod::spanSeconds(span), seconds);
    }

    void inrushRule_data()
    {
        QTest::addColumn<int>("startMode");
        QTest::addColumn<Span>("span");
        QTest::addColumn<double>("length");       // -1: the R35 read values stay
        QTest::addColumn<bool>("fullPretrigger"); // false: the section limits it to the length
        // D = 0 gives 1000 x 0 + 2000 = 2000 ms, and D = 3 in the next row gives 5000 ms. For 2^32
        // s the result is out of range, so that row expects the R35 values, just like the start
        // mode that is not inrush.
        QTest::newRow("inrush, no duration") << 4 << Span() << 2000.0 << false;
        QTest::newRow("inrush, three seconds") << 4 << Span(0, 0, 0, 0, 0, 3) << 5000.0 << true;
        QTest::newRow("inrush, 2^32 seconds") << 4 << Span(138, 1, 0, 6, 28, 16) << -1.0 << false;
        QTest::newRow("by threshold") << 2 << Span(0, 0, 0, 0, 0, 3) << -1.0 << false;
    }

    // Start mode 4 sets the waveform and RMS lengths to 1000 x D + 2000 ms and their pretriggers
    // to 2000 ms; a length beyond the section's range keeps the R35 value instead of a wrapped
    // or undefined one. The transients counts come from group 37 in every case.
    void inrushRule()
    {
        QFETCH(int, startMode);
        QFETCH(Span, span);
        QFETCH(double, length);
        QFETCH(bool, fullPretrigger);
        const Config record = recordWithPretriggers(startMode, span);
        // The same record read by the R35 converter serves as the baseline, so rows that keep the
        // R35 values need no numbers of their own.
        Sections r35(m_analyzer, startMode);
        Vtl15CasR35EventPeriod().read(r35.periods, record);
        Sections sections(m_analyzer, startMode);
        Vtl15CasR57EventPeriod().read(sections.periods, record);
        if (length < 0) {
            for (int type : {kWaveforms, kRms})
                QCOMPARE(sections.periods.eventPeriodValue(type, kLength),
                         r35.periods.eventPeriodValue(type, kLength));
        } else {
            for (int type : {kWaveforms, kRms}) {
                // eventPeriod gives milliseconds, whereas eventPeriodValue gives the stored count;
                // the rule is stated in milliseconds, so it is compared in that unit.
                QCOMPARE(sections.periods.eventPeriod(type, kLength), length);
                if (fullPretrigger)
                    QCOMPARE(sections.periods.eventPeriod(type, kBefore), 2000.0);
            }
        }
        QCOMPARE(sections.periods.eventPeriodValue(kTransients, kLength), 2000);
        QCOMPARE(sections.periods.eventPeriodValue(kTransients, kBefore), 1500);
    }
};

// The .moc include that follows is required because the Q_OBJECT class is defined in a .cpp file.
VTL_TEST_MAIN_CORE(TstVtl15CasR57EventPeriod)
#include "tst_vtl15casr57eventperiod.moc"
