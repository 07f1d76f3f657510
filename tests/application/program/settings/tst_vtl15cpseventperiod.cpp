/*
 * Checks how event lengths and pretriggers, stored as whole counts for four data types, are read
 * back, limited and converted to and from a time. A period object is built on a general section,
 * which supplies the mains frequency and start mode, an additional section, which supplies the
 * transient sampling frequency, and a fake analyzer that says what the model can do. A test
 * changes those inputs first and then asks the period object for units, limits and values.
 * Out-of-range counts are accepted on writing and limited on reading, so several tests write one
 * number and expect another.
 */
#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsEventPeriod.h"
#include "Vtl15CpsGeneral.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

using Limits = QPair<int, int>;

class TstVtl15CpsEventPeriod : public QObject
{
    Q_OBJECT

private:
    // Both sections are handed this object's address. Members are destroyed in reverse order, so
    // declaring it first keeps it alive until the sections are gone.
    FakeRecordingAnalyzer m_analyzer;
    Vtl15CpsGeneral m_general;
    // Takes the address of m_general, so it has to stay declared after it.
    Vtl15CpsAdditional m_additional{&m_general};

    // The test object lives through the whole run, so whatever one test sets would reach the next.
    // The fake is overwritten in place rather than replaced, which keeps the pointers already
    // given to the sections valid.
    void reset()
    {
        m_analyzer = FakeRecordingAnalyzer();
        m_general.setAnalyzer(&m_analyzer);
        m_general.setNominalFrequency(0);
        m_general.setStartMode(StartMode_Immediately);
        m_additional.setRecordingCapabilities(&m_analyzer);
        m_additional.setTransientsSamplingFrequency(0);
    }

private slots:
    // Qt Test calls init() before each test function and again before each data row, so rows
    // cannot influence one another.
    void init() { reset(); }

    // Qt Test pairs a function named like a test plus "_data" with that test. A column's name and
    // type must match the QFETCH that reads it, or the test aborts.
    void defaults_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pretrigger");
        QTest::newRow("oscillogram") << 0 << 6 << 2;
        QTest::newRow("rms") << 1 << 30 << 5;
        QTest::newRow("transients") << 2 << 2000 << 1800;
        QTest::newRow("control signals") << 3 << 20 << 0;
    }

    void defaults()
    {
        QFETCH(int, dataType);
        QFETCH(int, length);
        QFETCH(int, pretrigger);
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        QCOMPARE(period.eventPeriodValue(dataType, Vtl15CpsEventPeriod::Parameter_Length), length);
        // Control signals have no pretrigger: asking for its limits is reported as an invalid data
        // type in invalidArguments(). The 0 in that row is therefore a filler and is not compared.
        if (dataType != Vtl15CpsEventPeriod::DataType_ControlSignals) {
            QCOMPARE(period.eventPeriodValue(dataType, Vtl15CpsEventPeriod::Parameter_Pretrigger),
                     pretrigger);
        }
    }

    // A unit is the time of one count in milliseconds. Waveform counts are mains periods, 1000 /
    // 50 = 20 and 1000 / 60 = 16.67, and DC, which has no period, uses 20 as well. Rms counts are
    // 100 ms where the periods can be configured and one mains period where they are fixed; the
    // two rms rows differ in that flag alone.
    void units_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("configurable");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<double>("unit");
        QTest::newRow("waveform 50 Hz") << 0 << true << 0 << 20.0;
        QTest::newRow("waveform 60 Hz") << 1 << true << 0 << 16.666666666666668;
        QTest::newRow("waveform DC") << 2 << true << 0 << 20.0;
        QTest::newRow("rms configurable") << 1 << true << 1 << 100.0;
        QTest::newRow("rms fixed 60 Hz") << 1 << false << 1 << 16.666666666666668;
        QTest::newRow("transients") << 0 << true << 2 << 1.0;
        QTest::newRow("control signals") << 0 << true << 3 << 200.0;
    }

    void units()
    {
        QFETCH(int, frequency);
        QFETCH(bool, configurable);
        QFETCH(int, dataType);
        QFETCH(double, unit);
        m_analyzer.eventPeriodsConfigurable = configurable;
        m_general.setNominalFrequency(quint8(frequency));
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        // QCOMPARE compares doubles with a relative tolerance, so the last digit of 1000 / 60 does
        // not decide the result.
        QCOMPARE(period.eventPeriodUnit(dataType), unit);
    }

    // At 50 Hz the longest waveform is 1000 ms, or 50 counts of 20 ms. The setter takes 80 as
    // given and the getters answer 50, 1000 ms and the range 100 to 1000 in steps of one count.
    void storedLengthIsClampedOnRead()
    {
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        period.setEventPeriodValue(0, 0, 80);
        QCOMPARE(period.eventPeriodValue(0, 0), 50);
        QCOMPARE(period.eventPeriod(0, 0), 1000.0);
        // The range is the count limits 5 and 50 multiplied by the 20 ms unit, with that unit as
        // the step.
        QCOMPARE(period.eventPeriodRange(0, 0), DiscreteRange(100, 1000, 20));
        // The pretrigger limits follow the clamped length.
        QCOMPARE(period.eventPeriodLimits(0, 1), Limits(2, 48));
    }

    // At 60 Hz, 130 / 16.67 = 7.8 and 133 / 16.67 = 7.98 both round to 8. The second write leaves
    // the stored count as it was, so it must not signal a change.
    void setsTimeAsRoundedCount()
    {
        m_general.setNominalFrequency(1);
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        QSignalSpy spy(&period, &Vtl15Ipg::signalDataChanged);
        period.setEventPeriod(0, 0, 130.0);
        QCOMPARE(period.eventPeriodValue(0, 0), 8);
        QCOMPARE(spy.count(), 1);
        period.setEventPeriod(0, 0, 133.0);
        QCOMPARE(spy.count(), 1);
    }

    // round(time / unit): a half rounds away from zero.
    void timeToCount_data()
    {
        // With a 20 ms unit, 130 / 20 = 6.5 gives 7 and 129.9 / 20 = 6.495 gives 6.
        QTest::addColumn<int>("frequency");
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("count");
        QTest::newRow("50 Hz half a period rounds up") << 0 << 130.0 << 7;
        QTest::newRow("50 Hz just below the half") << 0 << 129.9 << 6;
    }

    void timeToCount()
    {
        QFETCH(int, frequency);
        QFETCH(double, time);
        QFETCH(int, count);
        m_general.setNominalFrequency(quint8(frequency));
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        period.setEventPeriod(Vtl15CpsEventPeriod::DataType_Oscillogram,
                              Vtl15CpsEventPeriod::Parameter_Length, time);
        QCOMPARE(period.eventPeriodValue(Vtl15CpsEventPeriod::DataType_Oscillogram,
                                         Vtl15CpsEventPeriod::Parameter_Length),
                 count);
    }

    // Waveform limits stand for fixed times: 100 to 1000 ms is 6 to 60 counts at 60 Hz, and the 60
    // s allowed for an inrush start is 3600 counts at 60 Hz and 3000 at 50 Hz. Pretrigger limits
    // depend on the length, here the default one: 6 - 2 = 4 for the waveform, 30 - 1 = 29 for rms,
    // and 10 to 90 % of 2000 for transients.
    void limits_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("startMode");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<Limits>("limits");
        QTest::newRow("waveform 60 Hz") << 1 << 1 << 0 << 0 << Limits(6, 60);
        QTest::newRow("waveform 60 Hz inrush") << 1 << 4 << 0 << 0 << Limits(0, 3600);
        QTest::newRow("waveform 50 Hz inrush") << 0 << 4 << 0 << 0 << Limits(0, 3000);
        QTest::newRow("waveform pretrigger inrush") << 0 << 4 << 0 << 1 << Limits(0, 4);
        QTest::newRow("rms length") << 0 << 1 << 1 << 0 << Limits(5, 60);
        QTest::newRow("rms length DC") << 2 << 1 << 1 << 0 << Limits(10, 20);
        QTest::newRow("rms pretrigger") << 0 << 1 << 1 << 1 << Limits(1, 29);
        // Equal bounds leave no choice: on DC the rms pretrigger is 3.
        QTest::newRow("rms pretrigger DC") << 2 << 1 << 1 << 1 << Limits(3, 3);
        QTest::newRow("transient pretrigger") << 0 << 1 << 2 << 1 << Limits(200, 1800);
        QTest::newRow("control signal length") << 0 << 1 << 3 << 0 << Limits(1, 100);
    }

    void limits()
    {
        QFETCH(int, frequency);
        QFETCH(int, startMode);
        QFETCH(int, dataType);
        QFETCH(int, parameter);
        // The alias is needed here: the comma inside QPair<int, int> would split the macro's
        // arguments.
        QFETCH(Limits, limits);
        m_general.setNominalFrequency(quint8(frequency));
        m_general.setStartMode(quint8(startMode));
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        QCOMPARE(period.eventPeriodLimits(dataType, parameter), limits);
    }

    // Stored counts outside the limits read back clamped; the pretrigger limits follow the
    // clamped length, and limits below zero count as zero.
    void clampedReads_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("startMode");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("pretrigger");
        QTest::addColumn<int>("readLength");
        QTest::addColumn<Limits>("pretriggerLimits");
        QTest::addColumn<int>("readPretrigger");
        // Length 3 reads as the minimum 5, so the pretrigger may be 2 to 5 - 2 = 3, and the stored
        // 0 reads as 2.
        QTest::newRow("waveform 50 Hz below the minimum")
            << 0 << 1 << 0 << 3 << 0 << 5 << Limits(2, 3) << 2;
        QTest::newRow("waveform 60 Hz below the minimum")
            << 1 << 1 << 0 << 5 << 9 << 6 << Limits(2, 4) << 4;
        QTest::newRow("waveform 60 Hz inrush one past the maximum")
            << 1 << 4 << 0 << 3601 << 3600 << 3600 << Limits(0, 3598) << 3598;
        // An inrush start permits length 0, which puts the upper pretrigger limit at 0 - 2 = -2.
        // The limits are reported as calculated, but the read treats the negative bound as zero
        // and answers 0 for the stored 5.
        QTest::newRow("waveform inrush of no length")
            << 0 << 4 << 0 << 0 << 5 << 0 << Limits(0, -2) << 0;
        // 10 % of 105 is 10.5 and 90 % is 94.5; rounding gives 11 and 95 where truncation would
        // give 10 and 94.
        QTest::newRow("transients rounded, not truncated")
            << 0 << 1 << 2 << 105 << 0 << 105 << Limits(11, 95) << 11;
        QTest::newRow("transients one past the maximum")
            << 0 << 1 << 2 << 4001 << 3601 << 4000 << Limits(400, 3600) << 3600;
    }

    void clampedReads()
    {
        QFETCH(int, frequency);
        QFETCH(int, startMode);
        QFETCH(int, dataType);
        QFETCH(int, length);
        QFETCH(int, pretrigger);
        QFETCH(int, readLength);
        QFETCH(Limits, pretriggerLimits);
        QFETCH(int, readPretrigger);
        m_general.setNominalFrequency(quint8(frequency));
        m_general.setStartMode(quint8(startMode));
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        // Both counts are written before anything is read, since the limits of the pretrigger
        // depend on the stored length.
        period.setEventPeriodValue(dataType, Vtl15CpsEventPeriod::Parameter_Length, length);
        period.setEventPeriodValue(dataType, Vtl15CpsEventPeriod::Parameter_Pretrigger, pretrigger);
        QCOMPARE(period.eventPeriodValue(dataType, Vtl15CpsEventPeriod::Parameter_Length),
                 readLength);
        QCOMPARE(period.eventPeriodLimits(dataType, Vtl15CpsEventPeriod::Parameter_Pretrigger),
                 pretriggerLimits);
        QCOMPARE(period.eventPeriodValue(dataType, Vtl15CpsEventPeriod::Parameter_Pretrigger),
                 readPretrigger);
    }

    // The unit comes from the sampling code in force, not from the stored one. Code 2 gives 0.2
    // ms; storing 3 while the model offers 1 and 2 falls back to 2 and gives the same unit.
    void transientUnitFollowsTheSamplingFrequencyInForce()
    {
        m_analyzer.samplingFrequencies = {1, 2};
        m_additional.setTransientsSamplingFrequency(2);
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        QCOMPARE(period.eventPeriodUnit(Vtl15CpsEventPeriod::DataType_Transients), 0.2);
        // A stored code the model does not offer falls to the last one below it.
        m_additional.setTransientsSamplingFrequency(3);
        QCOMPARE(period.eventPeriodUnit(Vtl15CpsEventPeriod::DataType_Transients), 0.2);
    }

    // Frequency code 3 is not a known one. Each query made under it warns once, and an announced
    // message that does not arrive fails the test, so the announcement is repeated before each
    // call.
    void unknownFrequencyHasNoUnitAndNoLength()
    {
        m_general.setNominalFrequency(3);
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        QSignalSpy spy(&period, &Vtl15Ipg::signalDataChanged);
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        QVERIFY(std::isnan(period.eventPeriodUnit(Vtl15CpsEventPeriod::DataType_Oscillogram)));
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        QCOMPARE(period.eventPeriodLimits(0, 0), Limits(0, 0));
        // A time without a unit, or one whose count is wider than the field, stores nothing.
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        period.setEventPeriod(0, 0, 100.0);
        m_general.setNominalFrequency(0);
        // 1e12 / 20 is 5e10 counts, more than a 32-bit integer holds. The frequency is valid again
        // here, so the width of the count is what stops the write.
        period.setEventPeriod(0, 0, 1e12);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(period.eventPeriodValue(0, 0), 6);
    }

    // A model with fixed periods ignores the stored defaults of 30 and 5: both rms limits become
    // 11, the length reads as 11 and the pretrigger as 2.
    void fixedPeriodsWhereNotConfigurable()
    {
        m_analyzer.eventPeriodsConfigurable = false;
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        QCOMPARE(period.eventPeriodLimits(1, 0), Limits(11, 11));
        QCOMPARE(period.eventPeriodValue(1, 0), 11);
        QCOMPARE(period.eventPeriodValue(1, 1), 2);
    }

    // Valid data types are 0 to 3 and valid parameters 0 and 1. Bad writes are dropped without a
    // signal, bad reads answer 0, (0, 0) or NaN. The value accessors and the limit and unit
    // queries word their warnings differently, and ignoreMessage compares the text exactly.
    void invalidArguments()
    {
        Vtl15CpsEventPeriod period(&m_general, &m_additional);
        period.setRecordingCapabilities(&m_analyzer);
        QSignalSpy spy(&period, &Vtl15Ipg::signalDataChanged);
        QTest::ignoreMessage(QtWarningMsg, "Invalid dataType");
        period.setEventPeriodValue(4, 0, 3);
        QTest::ignoreMessage(QtWarningMsg, "Invalid parameter");
        period.setEventPeriodValue(0, 2, 3);
        QTest::ignoreMessage(QtWarningMsg, "Invalid dataType");
        QCOMPARE(period.eventPeriodValue(-1, 0), 0);
        QTest::ignoreMessage(QtWarningMsg, "invalid data type");
        // Data type 3 is valid by itself; it is the pretrigger that control signals lack.
        QCOMPARE(period.eventPeriodLimits(3, 1), Limits(0, 0));
        QTest::ignoreMessage(QtWarningMsg, "invalid parameter");
        QCOMPARE(period.eventPeriodLimits(0, 5), Limits(0, 0));
        QTest::ignoreMessage(QtWarningMsg, "invalid data type");
        QCOMPARE(period.eventPeriodLimits(4, 0), Limits(0, 0));
        QTest::ignoreMessage(QtWarningMsg, "Invalid parameter");
        QCOMPARE(period.eventPeriodValue(0, 2), 0);
        QTest::ignoreMessage(QtWarningMsg, "invalid data type");
        QVERIFY(std::isnan(period.eventPeriodUnit(7)));
        QCOMPARE(spy.count(), 0);
    }

    void timeWithoutUnitStoresNothing()
    {
        Vtl15CpsEventPeriod period(&m_general, &m_additional); // no analyzer features: no units
        QSignalSpy spy(&period, &Vtl15Ipg::signalDataChanged);
        period.setEventPeriod(2, 0, 500.0);
        // A NaN time must be dropped as well: converting NaN to an integer count is undefined in
        // C++.
        period.setEventPeriod(0, 0, std::nan(""));
        QCOMPARE(spy.count(), 0);
    }

    void dataTypeNames()
    {
        QCOMPARE(Vtl15CpsEventPeriod::dataTypeName(0), QStringLiteral("DTOscillogram"));
        QCOMPARE(Vtl15CpsEventPeriod::dataTypeName(3), QStringLiteral("DTControlSignals"));
        QCOMPARE(Vtl15CpsEventPeriod::dataTypeFromName(QStringLiteral("DTRms")), 1);
        // -1 marks an unknown name; it cannot be mistaken for a type, as those start at 0.
        QCOMPARE(Vtl15CpsEventPeriod::dataTypeFromName(QStringLiteral("DTOther")), -1);
    }

    // The value 10 differs from the default 6, so an assignment that copied nothing would show.
    // The spy is attached before the assignment, which must not signal.
    void assignmentCopiesSilently()
    {
        Vtl15CpsEventPeriod source(&m_general, &m_additional);
        source.setEventPeriodValue(0, 0, 10);
        Vtl15CpsEventPeriod target(&m_general, &m_additional);
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        QCOMPARE(spy.count(), 0);
        QCOMPARE(target.eventPeriodValue(0, 0), 10);
    }
};

// The test class with Q_OBJECT is defined in this source file, so its moc code has to be included
// after the class; without it the meta-object functions are undefined at link time.
VTL_TEST_MAIN_CORE(TstVtl15CpsEventPeriod)
#include "tst_vtl15cpseventperiod.moc"
