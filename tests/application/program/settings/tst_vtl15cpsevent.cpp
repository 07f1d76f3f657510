/*
 * Checks the section that holds a recording's events: which of them can be used and are on, their
 * thresholds, the limits and units of those thresholds, and the list of value types to record. A
 * test sets up a general section on a fake analyzer, builds the event section on a pointer to it,
 * then writes through one method and reads back through another. The event section keeps the
 * user's flags and thresholds, and its answers combine them with the mains, firmware and norm
 * settings of the general section, so many tests change the general section afterwards and ask
 * again. Functions ending in _data supply the rows for the test of the same name.
 */
#include "VtlTest.h"
#include "WarningCollector.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"

#include "NormEventsData.h"
#include "NormParameters.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

namespace {

// Plain int copies of the enumerators, so that they fit the int columns of the data tables and can
// be counted through in a loop. thresholdTypesOfEveryCode uses them as list positions, which needs
// MinMin to be 0 and the rest to follow in this order up to Hysteresis at 4.
constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kTime = Vtl15CpsSingleEvent::EventThresholdType_Time;
constexpr int kHysteresis = Vtl15CpsSingleEvent::EventThresholdType_Hysteresis;
// Channel argument that addresses the phase side and the neutral side of a threshold together. A
// write stores the value on both. A read gives the common value if the sides agree, otherwise it
// warns and falls back to the MinMin phase slot.
constexpr int kBoth = 254;
constexpr int kRvc = 37;

using NP = Norms::NormParameters;

// A general section under EN 50160 with the percentile norm of norms chosen, on an analyzer that
// takes norms from firmware 1.20 (its firmware 1.40, a wye mains).
void choosePercentileNorm(Vtl15CpsGeneral& general, FakeGeneralAnalyzer& analyzer,
                          FakeNormSource& norms)
{
    // The two versions differ on purpose. Firmware 1.40 passes both, while the 1.25 used in
    // recordedEventsFollowTheDocument still reaches the 1.20 for norms but not the 1.30 for the
    // RVC rule, so there just the RVC entries go.
    analyzer.requiredVersion = QStringLiteral("1.30");
    analyzer.normVersion = QStringLiteral("1.20");
    norms.addNorm(QStringLiteral("percentile.xml"), {NP::VoltagePercentile});
    // The fakes are handed over by address, so callers declare them before the general section.
    // Locals are destroyed in reverse order, and the fakes thus outlive the section that refers to
    // them.
    general.setAnalyzer(&analyzer);
    general.setNormSource(&norms);
    general.setNormName(QStringLiteral("percentile.xml"));
    general.setFirmwareVersion(QStringLiteral("1.40"));
    general.setMainsType(3);
    general.setEn50160(true);
}

} // namespace

class TstVtl15CpsEvent : public QObject
{
    Q_OBJECT

private:
    // One analyzer serves all tests that call prepare, because Qt Test runs the slots on a single
    // object. A test that needs other analyzer settings has to create its own, as scaledLimits
    // does for its clamps list; changing this one would leak into the tests that run later.
    FakeRecordingAnalyzer m_analyzer;

    // Gives the section an analyzer and an averaging time other than 1. With the value 1 the
    // half-period rule would take away events such as measure 5, and tests about something else
    // would fail; see halfPeriodAveraging.
    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
    }

private slots:
    // A new section has its events off but available, with thresholds of 0.0. The limits do not
    // depend on those values: the voltage MinMin threshold already has its range of -100 to 0
    // percent.
    void defaults()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        // Two different questions: isEventCheckedStored gives the user's own flag, isEventChecked
        // gives the result after availability and the norm are taken into account. They agree here
        // because nothing is set and no norm is on.
        QVERIFY(!events.isEventCheckedStored(0));
        QVERIFY(!events.isEventChecked(0));
        QVERIFY(events.isEventAvailable(0));
        QCOMPARE(events.eventThreshold(0, kMax, 0), 0.0);
        // Measure 15 keeps a threshold for separate harmonic orders, and 50 is the highest order
        // it accepts, so this reads the far end of its storage.
        QCOMPARE(events.eventThresholdValue(15, kMax, 0, 50), 0.0);
        QCOMPARE(events.eventThresholdLimits(0, kMinMin, 0), DiscreteRange(-100, 0, 0.1));
        QCOMPARE(events.eventThresholdLimits(49, kTime, kBoth), DiscreteRange(1, 600, 1));
        QCOMPARE(events.general(), &general);
    }

    // The index is a position in the event table and not the measure code: code 37 sits at 33 and
    // code 50 at 43, the last of the 44 positions. Several codes may lead to one position, and a
    // code without an event gives -1, which callers must test before they use it as an index.
    void sharedMeasureCodes_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("index");
        QTest::newRow("voltage") << 0 << 0;
        QTest::newRow("Q IEEE 1459 shares Budeanu") << 128 << 6;
        QTest::newRow("negative energy P") << 240 << 12;
        QTest::newRow("sequence component") << 247 << 20;
        QTest::newRow("RVC") << 37 << 33;
        QTest::newRow("phase jump") << 50 << 43;
        QTest::newRow("not an event") << 36 << -1;
    }

    void sharedMeasureCodes()
    {
        QFETCH(int, measure);
        QFETCH(int, index);
        QCOMPARE(Vtl15CpsEventOverridable::eventIndex(measure), index);
    }

    // The setter compares before it stores, so repeating a value sends no signal. Listeners can
    // therefore treat the signal as a real change of the document.
    void checkedSignalsOncePerChange()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        events.setEventChecked(5, true);
        events.setEventChecked(5, true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(events.isEventChecked(5));
        // Shared codes reach the same event.
        QVERIFY(events.isEventCheckedStored(5));
        // Code 128 and code 6 lead to the same position, so writing through the first is seen
        // through the second. This is the second real change and brings the count to 2.
        events.setEventChecked(128, true);
        QCOMPARE(spy.count(), 2);
        QVERIFY(events.isEventCheckedStored(6));
    }

    // setEventChecked drops a request for an event that is not available, while
    // setEventCheckedStored writes the flag regardless. The stored flag then waits: isEventChecked
    // stays false until the event becomes available.
    void unavailableEventIsNotStored()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QVERIFY(!events.isEventAvailable(33)); // UR1 control signal off
        events.setEventChecked(33, true);
        QVERIFY(!events.isEventCheckedStored(33));
        events.setEventCheckedStored(33, true);
        QVERIFY(events.isEventCheckedStored(33));
        QVERIFY(!events.isEventChecked(33));
        // Nothing is written to the event section here. Availability is worked out from the
        // general section, so the flag stored earlier takes effect as soon as the signal is
        // enabled.
        general.setControlSignalUR1Enabled(true);
        QVERIFY(events.isEventChecked(33));
    }

    // A write to both sides touches two stored values but is one change for listeners. The signal
    // is sent once if at least one side changes and not at all if both already hold the value.
    void bothSidesWithOneSignal()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        events.setEventThreshold(0, kMax, kBoth, 10.0);
        QCOMPARE(spy.count(), 1);
        // Channel 0 belongs to the phase side of the voltage event and channel 3 to its neutral
        // side, so these reads show that both slots were written.
        QCOMPARE(events.eventThreshold(0, kMax, 0), 10.0);
        QCOMPARE(events.eventThreshold(0, kMax, 3), 10.0);
        QCOMPARE(events.eventThreshold(0, kMax, kBoth), 10.0);
        events.setEventThreshold(0, kMax, kBoth, 10.0);
        QCOMPARE(spy.count(), 1);
        // Only the neutral side differs: still one change.
        events.setEventThreshold(0, kMax, 3, 12.0);
        QCOMPARE(spy.count(), 2);
        // The phase side already holds 10.0 and the neutral side goes from 12.0 back to 10.0. A
        // setter that looked at the phase side alone would miss this change and leave the neutral
        // side at 12.0.
        events.setEventThreshold(0, kMax, kBoth, 10.0);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(events.eventThreshold(0, kMax, 3), 10.0);
    }

    void bothSidesReadOfDifferentValues()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        // For measure 1, channel 7 writes the phase side and channel 10 the neutral side, which
        // leaves 5.0 against 2.0 for the read of both sides below.
        events.setEventThreshold(1, kMax, 7, 5.0);
        events.setEventThreshold(1, kMax, 10, 2.0);
        // The expected warning has to be announced before the call that prints it. Qt Test also
        // fails the test if the message does not arrive, so this line checks the warning as well
        // as hiding it.
        QTest::ignoreMessage(QtWarningMsg, "invalid call");
        QCOMPARE(events.eventThreshold(1, kMax, kBoth), 0.0); // MinMin phase slot
        // Channel 11 is refused for this event. The read warns and returns 0.0 rather than NaN, so
        // a caller cannot tell a bad channel from a threshold of zero by the value alone.
        QTest::ignoreMessage(QtWarningMsg, "Invalid index");
        QCOMPARE(events.eventThreshold(1, kMax, 11), 0.0);
    }

    // Where the norm governs the RVC (a percentile norm under EN 50160) it gives the RVC's limit;
    // a threshold it keeps none of stays the user's, read without a warning and written back
    // unchanged.
    void rvcUnderTheNormKeepsTheUsersOtherThresholds()
    {
        FakeGeneralAnalyzer analyzer;
        FakeNormSource norms;
        Vtl15CpsGeneral general;
        choosePercentileNorm(general, analyzer, norms);
        Vtl15CpsEvent events(&general);
        // This norm holds a single threshold, the RVC limit of 3.0. It has nothing for the Min
        // type, which is the case the rest of the test depends on.
        auto norm = std::make_shared<Norms::NormEventsData>();
        QVERIFY(norm->setThreshold(Norms::NormEventsData::EventType_Rvc, 3.0));
        events.setNormEvents(norm);
        // Writing while the norm governs still stores the user's values. The Max of 5.0 is hidden
        // behind the norm's 3.0, and the Min of 2.0 stays visible because the norm offers no
        // replacement.
        events.setEventThreshold(kRvc, kMax, kBoth, 5.0);
        events.setEventThreshold(kRvc, kMin, kBoth, 2.0);
        QVERIFY(events.isThresholdFromNorm(kRvc, 0));
        QCOMPARE(events.eventThreshold(kRvc, kMax, 0), 3.0);
        QStringList warnings;
        {
            // The inner block limits how long warnings are gathered, so the check for silence
            // covers the Min read and nothing before it. Without the collector a stray warning
            // would go to the log and the test would still pass.
            const VtlTest::WarningCollector collector(&warnings);
            QCOMPARE(events.eventThreshold(kRvc, kMin, 0), 2.0);
        }
        QCOMPARE(warnings, QStringList());
    }

    // The norm lies over the user's settings and does not overwrite them. With EN 50160 on, flags
    // and thresholds are answered from the norm where it has a value; with it off, the stored ones
    // appear again unchanged.
    void normDrivenThresholds()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        general.setEn50160(true);
        Vtl15CpsEvent events(&general);
        auto norm = std::make_shared<Norms::NormEventsData>();
        QVERIFY(norm->setThreshold(Norms::NormEventsData::EventType_Swell, 10.0));
        QVERIFY(norm->setThreshold(Norms::NormEventsData::EventType_Dip, -10.0));
        events.setNormEvents(norm);
        // The user's values are chosen to differ from the norm's, -5 against -10 and 15 against
        // 10, so that every read below shows which of the two sources answered.
        events.setEventThreshold(0, kMin, kBoth, -5.0);
        events.setEventThreshold(0, kMax, kBoth, 15.0);

        // The norm turns the voltage event on without touching the stored flag. That is why the
        // event goes off again at the end, when EN 50160 is switched off.
        QVERIFY(!events.isEventCheckedStored(0));
        QVERIFY(events.isEventChecked(0));
        QVERIFY(events.isWaveformForcedByNorm(0));
        QCOMPARE(events.eventThreshold(0, kMin, 0), -10.0);
        QCOMPARE(events.eventThreshold(0, kMax, 4), 10.0);
        QCOMPARE(events.eventThreshold(0, kMax, 8), 10.0); // read as channel 0
        QCOMPARE(events.eventThreshold(0, kMax, 3), 15.0); // N-PE stays the user's
        QCOMPARE(events.normThreshold(0, kMin), -10.0);
        // The norm has no duration threshold for voltage, so asking for the Time type warns and
        // gives NaN. Measure 5 has no norm threshold and gives NaN too, so callers need isnan
        // before they use the result.
        QTest::ignoreMessage(QtWarningMsg, "invalid event type");
        QVERIFY(std::isnan(events.normThreshold(0, kTime)));
        QVERIFY(std::isnan(events.normThreshold(5, kMax)));

        // Switching the norm off brings back -5.0, the value written while the norm was in force.
        // An editor can thus store thresholds in either state without losing them.
        general.setEn50160(false);
        QCOMPARE(events.eventThreshold(0, kMin, 0), -5.0);
        QVERIFY(!events.isEventChecked(0));
    }

    // Measures with harmonic orders keep one threshold for an order, addressed by the number
    // argument. Harmonic measure 15 refuses order 1 and accepts 2, while interharmonic measure 29
    // accepts order 0.
    void numberedThresholds()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QTest::ignoreMessage(QtWarningMsg, "invalid limit number eMeasure:15 scNumber:1");
        QVERIFY(std::isnan(events.eventThresholdValue(15, kMax, 0, 1)));
        // The spy is attached after the failed read, so it counts the writes alone. The single
        // write to both sides at order 2 must give exactly one signal.
        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        events.setEventThresholdValue(15, kMax, kBoth, 2, 5.0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(events.eventThresholdValue(15, kMax, 0, 2), 5.0);
        QCOMPARE(events.eventThresholdValue(29, kMax, 0, 0), 0.0);
        // Type 1 is Min, and harmonics have a Max threshold but no Min. The write is refused with
        // a warning and sends no signal, so the count stays at 1.
        QTest::ignoreMessage(QtWarningMsg, "value hasnt threshold type 1");
        events.setEventThresholdValue(15, kMin, 0, 2, 1.0);
        QCOMPARE(spy.count(), 1);
    }

    // Two kinds of bad request. A known measure without the asked type gives NaN, and a code with
    // no event is reported as an invalid measure, with its write dropped and its flag read as
    // false. Neither may send a change signal.
    void missingThresholdTypeAndMeasure()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        QTest::ignoreMessage(QtWarningMsg, "measure 2 hasnt threshold type 0");
        QVERIFY(std::isnan(events.eventThreshold(2, kMinMin, 0)));
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 36");
        events.setEventThreshold(36, kMax, 0, 1.0);
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 36");
        QVERIFY(!events.isEventCheckedStored(36));
        QCOMPARE(spy.count(), 0);
    }

    // An averaging time of 1 stands for half-period averaging. It rules out power event 5 but
    // leaves voltage event 0 and wave shape event 49 available.
    void halfPeriodAveraging()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        general.setAveragingTime(1);
        const Vtl15CpsEvent events(&general);
        QVERIFY(!events.isEventAvailable(5));
        QVERIFY(events.isEventAvailable(49));
        QVERIFY(events.isEventAvailable(0));
    }

    // Rows for events that depend on the mains connection. The measure labelled dpf is missing on
    // mains 4, 5, 6, 7, 9, 11 and 12 and present on 1, 2, 3, 8 and 10. The unbalance and sequence
    // rows are missing on mains 1 and 2 and present on 3 and 4.
    void mainsTypeRules_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("available");
        QTest::newRow("dpf, mains 3") << 3 << 9 << true;
        QTest::newRow("dpf, mains 5") << 5 << 9 << false;
        // Row names carry the mains number so that a failure can be traced to its row. The buffer
        // from qPrintable lives until the end of the statement, which is enough because newRow
        // copies the name.
        for (int mains : {4, 6, 7, 9, 11, 12})
            QTest::newRow(qPrintable(QStringLiteral("dpf, mains %1").arg(mains)))
                << mains << 9 << false;
        for (int mains : {1, 2, 8, 10})
            QTest::newRow(qPrintable(QStringLiteral("dpf, mains %1").arg(mains)))
                << mains << 9 << true;
        QTest::newRow("unbalance, single phase") << 1 << 25 << false;
        QTest::newRow("unbalance, mains 3") << 3 << 248 << true;
        QTest::newRow("voltage unbalance, split phase") << 2 << 25 << false;
        QTest::newRow("current unbalance, single phase") << 1 << 26 << false;
        QTest::newRow("current sequence, split phase") << 2 << 252 << false;
        QTest::newRow("voltage sequence, delta") << 4 << 245 << true;
    }

    void mainsTypeRules()
    {
        QFETCH(int, mains);
        QFETCH(int, measure);
        QFETCH(bool, available);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setMainsType(quint8(mains));
        // Confirms that the section took the code. If it had kept another mains type, the
        // availability check below would test the wrong connection and might still pass.
        QCOMPARE(int(general.mainsType()), mains);
        const Vtl15CpsEvent events(&general);
        QCOMPARE(events.isEventAvailable(measure), available);
    }

    // The limits are percentages of the nominal frequency and describe one band of 40 to 70 Hz. At
    // 50 Hz that is -20 to 40 percent; at 60 Hz it is (40 - 60) / 60 = -33.3 and (70 - 60) / 60 =
    // 16.7 percent. The DC code uses the same limits as 50 Hz.
    void frequencyLimits_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<DiscreteRange>("minLimits");
        QTest::addColumn<DiscreteRange>("maxLimits");
        QTest::newRow("50 Hz") << 0 << DiscreteRange(-20, 0, 0.1) << DiscreteRange(0, 40, 0.1);
        QTest::newRow("60 Hz") << 1 << DiscreteRange(-33.333333333333336, 0, 0.1)
                               << DiscreteRange(0, 16.666666666666668, 0.1);
        QTest::newRow("DC") << 2 << DiscreteRange(-20, 0, 0.1) << DiscreteRange(0, 40, 0.1);
    }

    void frequencyLimits()
    {
        QFETCH(int, frequency);
        QFETCH(DiscreteRange, minLimits);
        QFETCH(DiscreteRange, maxLimits);
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        // The frequency is set after the event section was built, so limits fixed at construction
        // would fail the 60 Hz row.
        general.setNominalFrequency(quint8(frequency));
        QCOMPARE(events.eventThresholdLimits(4, kMin, kBoth), minLimits);
        QCOMPARE(events.eventThresholdLimits(4, kMax, kBoth), maxLimits);
        QCOMPARE(events.eventThresholdLimits(4, kMax, kBoth).maximum(), maxLimits.maximum());
    }

    // Limits that follow the nominal voltage, the clamps' nominal current with the current
    // transducer, and the voltage transducer's ratio, on documents with known nominal values.
    void scaledLimits_data()
    {
        // Clamps codes in these rows: 0 is no clamps, 1 has a nominal current of 3000 A, 2 has
        // 1000 A and 16 is automatic detection. A transducer with a primary of 0.0 stays switched
        // off in the test body.
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("voltageCode");
        QTest::addColumn<int>("clamps");
        QTest::addColumn<double>("ctPrimary"); // 0: no current transducer
        QTest::addColumn<double>("ctSecondary");
        QTest::addColumn<double>("vtPrimary"); // 0: no voltage transducer
        QTest::addColumn<double>("vtSecondary");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<DiscreteRange>("limits");

        // Un: phase-to-neutral with a neutral, phase-to-phase without.
        QTest::newRow("N-PE voltage, wye 230 V") << 3 << 230 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0
                                                 << kMax << 3 << DiscreteRange(0, 230, 0.1);
        // The voltage code is still 230, but a delta has no neutral and uses its phase-to-phase
        // value. The limit is the named 400 V, not 230 times the root of 3, which would be about
        // 398.4.
        QTest::newRow("N-PE voltage, delta 230/400 V")
            << 4 << 230 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0 << kMax << 3
            << DiscreteRange(0, 400, 0.1);
        QTest::newRow("DC voltage, wye 230 V") << 3 << 230 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 20
                                               << kMax << kBoth << DiscreteRange(0, 230, 0.1);
        // Same event and type as the N-PE rows, but on a phase channel. There the threshold is a
        // percentage, so the limit stays at 20 whatever the nominal voltage is.
        QTest::newRow("voltage swell stays in percent")
            << 4 << 230 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0 << kMax << 0
            << DiscreteRange(0, 20, 0.1);
        QTest::newRow("phase jump is fixed") << 3 << 230 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 50
                                             << kMax << 7 << DiscreteRange(1, 360, 1);

        // In: the clamps' nominal current times the current-transducer ratio.
        QTest::newRow("current max, 1000 A clamps")
            << 3 << 230 << 2 << 0.0 << 0.0 << 0.0 << 0.0 << 1 << kMax << 0
            << DiscreteRange(0, 1000, 0.1);
        // The clamps' 3000 A times the ratio 5 / 1 gives 15000. Channel 10 is the neutral side of
        // the current event, and it follows the same nominal current as the phases.
        QTest::newRow("N current min, 3000 A clamps, CT 5:1")
            << 3 << 230 << 1 << 5.0 << 1.0 << 0.0 << 0.0 << 1 << kMin << 10
            << DiscreteRange(0, 15000, 0.1);
        // A ratio below one shrinks the limit: 1000 A times 1 / 4 is 250.
        QTest::newRow("DC current, 1000 A clamps, CT 1:4")
            << 3 << 230 << 2 << 1.0 << 4.0 << 0.0 << 0.0 << 21 << kMax << kBoth
            << DiscreteRange(0, 250, 0.1);
        // Without clamps the nominal current is 0 and the range collapses to the single value 0.
        // Code that divides by the width of the range has to expect this.
        QTest::newRow("current, no clamps") << 3 << 230 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 1
                                            << kMax << 0 << DiscreteRange(0, 0, 0.1);
        // Automatic detection has no nominal current: the limit is 1 000 000 A.
        QTest::newRow("current, detected clamps") << 3 << 230 << 16 << 5.0 << 1.0 << 0.0 << 0.0 << 1
                                                  << kMax << 0 << DiscreteRange(0, 1000000, 0.1);

        // Transients: 50 r to 5000 r in steps of 10 r.
        QTest::newRow("transient, no VT") << 3 << 230 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 35 << kMax
                                          << kBoth << DiscreteRange(50, 5000, 10);
        // The ratio r is 1000 / 100 = 10, so the minimum, the maximum and the step all grow
        // tenfold: 500 to 50000 in steps of 100. The next row has r = 0.5, which halves them to
        // 25, 2500 and 5.
        QTest::newRow("transient, VT 1000:100")
            << 3 << 230 << 0 << 0.0 << 0.0 << 1000.0 << 100.0 << 35 << kMax << kBoth
            << DiscreteRange(500, 50000, 100);
        QTest::newRow("transient, VT 100:200") << 3 << 230 << 0 << 0.0 << 0.0 << 100.0 << 200.0
                                               << 35 << kMax << 0 << DiscreteRange(25, 2500, 5);
    }

    void scaledLimits()
    {
        QFETCH(int, mains);
        QFETCH(int, voltageCode);
        QFETCH(int, clamps);
        QFETCH(double, ctPrimary);
        QFETCH(double, ctSecondary);
        QFETCH(double, vtPrimary);
        QFETCH(double, vtSecondary);
        QFETCH(int, measure);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(DiscreteRange, limits);
        FakeRecordingAnalyzer analyzer;
        // Lists the clamps codes that the rows use. This is why the test has its own analyzer, and
        // the comparison of clampsType below confirms that the code was accepted and not replaced.
        analyzer.clamps = {0, 1, 2, 16};
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(12);
        const Vtl15CpsEvent events(&general);
        // Changed after the section exists: the limits follow the general section.
        general.setMainsType(quint8(mains));
        general.setNominalVoltage(voltageCode);
        general.setClampsType(quint8(clamps));
        QCOMPARE(int(general.clampsType()), clamps);
        // A zero primary marks a row without this transducer. Skipping the block leaves it
        // unchecked, so the nominal current is used without a ratio.
        if (ctPrimary > 0) {
            general.currentTransducer().setChecked(true);
            general.currentTransducer().setPrimary(ctPrimary);
            general.currentTransducer().setSecondary(ctSecondary);
        }
        if (vtPrimary > 0) {
            general.voltageTransducer().setChecked(true);
            general.voltageTransducer().setPrimary(vtPrimary);
            general.voltageTransducer().setSecondary(vtSecondary);
        }
        QCOMPARE(events.eventThresholdLimits(measure, type, channel), limits);
    }

    // Thresholds in physical units on a wye 230 V, 50 Hz document with 1000 A clamps.
    void thresholdsInUnits_data()
    {
        // The convert flag matters for the control signals alone: measure 33 with 2.0 stored reads
        // as 2.0 without it and as 230 x 2 / 100 = 4.6 with it. The unit index matters for the
        // harmonics, where 0 gives volts or amperes and 1 the stored percentage.
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("convert");
        QTest::addColumn<int>("unit");         // display unit index of the measure
        QTest::addColumn<double>("ctPrimary"); // 0: no current transducer
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("expected");

        // Voltage: Un x (v + 100) / 100, volts as stored on N-PE.
        QTest::newRow("voltage dip") << 0 << kMin << 0 << 0 << false << 0 << 0.0 << -10.0 << 207.0;
        // A stored percentage is a deviation from the nominal voltage and not a share of it: 230 x
        // (10 + 100) / 100 = 253. In the same way a dip of -10 gives 207 and an interruption of
        // -100 gives 0.
        QTest::newRow("voltage swell, L2")
            << 0 << kMax << 8 << 0 << false << 0 << 0.0 << 10.0 << 253.0;
        QTest::newRow("interruption at -100 %")
            << 0 << kMinMin << 1 << 0 << false << 0 << 0.0 << -100.0 << 0.0;
        // On N-PE the stored number is already in volts, so 12.0 comes back as it is. Applying the
        // phase formula here would give 257.6.
        QTest::newRow("N-PE swell in volts")
            << 0 << kMax << 3 << 0 << false << 0 << 0.0 << 12.0 << 12.0;
        // Frequency: fn x (v + 100) / 100.
        QTest::newRow("frequency max") << 4 << kMax << 0 << 0 << false << 0 << 0.0 << 2.0 << 51.0;
        // Control signals: as stored, or Un x v / 100 in volts whatever unit is chosen.
        QTest::newRow("UR1 as stored") << 33 << kMax << 0 << 0 << false << 0 << 0.0 << 2.0 << 2.0;
        QTest::newRow("UR1 in volts") << 33 << kMax << 0 << 0 << true << 0 << 0.0 << 2.0 << 4.6;
        QTest::newRow("UR2 in volts") << 34 << kMax << 1 << 0 << true << 0 << 0.0 << 150.0 << 345.0;
        // The display unit is set to percent, yet the convert flag still gives volts: 230 x 5000 /
        // 100 = 11500. 5000 is the top of the control signals' range.
        QTest::newRow("UR2 at its limit, percent chosen")
            << 34 << kMax << 0 << 0 << true << 1 << 0.0 << 5000.0 << 11500.0;
        // Harmonics in the chosen unit: Un or In x v / 100, or the percent as stored.
        QTest::newRow("voltage harmonic in volts")
            << 15 << kMax << 0 << 3 << false << 0 << 0.0 << 5.0 << 11.5;
        QTest::newRow("current harmonic in amperes")
            << 16 << kMax << 0 << 5 << false << 0 << 0.0 << 4.0 << 40.0;
        // The current transducer raises the nominal current from 1000 to 5000 A, so 4 percent
        // becomes 200 A. Without it the same threshold is 40 A, as in the row before.
        QTest::newRow("current harmonic, CT 5:1")
            << 16 << kMax << 1 << 5 << false << 0 << 5.0 << 4.0 << 200.0;
        QTest::newRow("current harmonic, order 50")
            << 16 << kMax << 2 << 50 << true << 0 << 0.0 << 0.5 << 5.0;
        QTest::newRow("current harmonic in percent")
            << 16 << kMax << 0 << 5 << false << 1 << 0.0 << 4.0 << 4.0;
        // Order 0 is valid for interharmonics and is not treated as a missing number: 1.5 percent
        // of 1000 A is 15 A.
        QTest::newRow("current interharmonic, order 0")
            << 30 << kMax << 0 << 0 << false << 0 << 0.0 << 1.5 << 15.0;
        // Every other measure as stored.
        QTest::newRow("K factor") << 24 << kMax << 0 << 0 << true << 0 << 0.0 << 4.0 << 4.0;
    }

    void thresholdsInUnits()
    {
        QFETCH(int, measure);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(int, number);
        QFETCH(bool, convert);
        QFETCH(int, unit);
        QFETCH(double, ctPrimary);
        QFETCH(double, stored);
        QFETCH(double, expected);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setMainsType(3);
        general.setNominalVoltage(230);
        general.setNominalFrequency(0);
        general.setClampsType(2);
        if (ctPrimary > 0) {
            general.currentTransducer().setChecked(true);
            general.currentTransducer().setPrimary(ctPrimary);
            general.currentTransducer().setSecondary(1.0);
        }
        Vtl15CpsEvent events(&general);
        // The unit choice is touched just for rows that need index 1. The others rely on index 0,
        // which is what a new section starts with.
        if (unit != 0)
            events.unitChoice().setUnitIndex(quint8(measure), unit);
        // The value is stored on both sides, so that whichever channel the row names, the
        // conversion finds it and the channel decides nothing but how it is read.
        events.setEventThresholdValue(measure, type, kBoth, number, stored);
        QCOMPARE(events.eventThresholdInUnits(measure, type, channel, number, convert), expected);
    }

    // The frequency threshold in hertz at each nominal frequency: fn x (v + 100) / 100; DC has
    // no nominal frequency.
    void frequencyThresholdInHertz_data()
    {
        // The same number means a different frequency at each nominal value: 1 percent above 50 Hz
        // is 50.5 Hz, and 2 percent below 60 Hz is 60 x 98 / 100 = 58.8 Hz. The DC row expects NaN
        // because there is nothing to take a percentage of.
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("expected");
        QTest::newRow("50 Hz, 1 % above") << 0 << kMax << 1.0 << 50.5;
        QTest::newRow("60 Hz, 2 % below") << 1 << kMin << -2.0 << 58.8;
        QTest::newRow("DC") << 2 << kMax << 1.0 << qQNaN();
    }

    void frequencyThresholdInHertz()
    {
        QFETCH(int, frequency);
        QFETCH(int, type);
        QFETCH(double, stored);
        QFETCH(double, expected);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setNominalFrequency(quint8(frequency));
        Vtl15CpsEvent events(&general);
        events.setEventThreshold(4, type, kBoth, stored);
        const double hertz = events.eventThresholdInUnits(4, type, 0, 0, false);
        // NaN is not equal to itself under ==, so the row without a result is checked with isnan
        // instead of by comparison.
        if (std::isnan(expected))
            QVERIFY(std::isnan(hertz));
        else
            QCOMPARE(hertz, expected);
    }

    // The RVC threshold is Un x (Max on N-PE) / 100 whatever is asked for.
    void rvcThresholdInUnits()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        // Mains 4 is the delta, so the nominal voltage is 400 and not 230. The Max of 5 percent
        // then gives 20 V.
        general.setMainsType(4);
        general.setNominalVoltage(230);
        Vtl15CpsEvent events(&general);
        events.setEventThreshold(kRvc, kMax, kBoth, 5.0);
        // The Min is set to another value so that a wrong choice would show: it would give 400 x 2
        // / 100 = 8 V. The last check asks for Min on channel 0 with number 7 and the convert
        // flag, and all four are ignored.
        events.setEventThreshold(kRvc, kMin, kBoth, 2.0);
        QCOMPARE(events.eventThresholdInUnits(kRvc, kMax, 3, 0, false), 20.0);
        QCOMPARE(events.eventThresholdInUnits(kRvc, kMin, 0, 7, true), 20.0);
    }

    // An order outside the harmonic range, or a display unit the measure does not offer, gives
    // no value.
    void thresholdInUnitsWithoutValue()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        general.setClampsType(2);
        Vtl15CpsEvent events(&general);
        // Order 1 is outside the range of harmonic measure 16. The conversion reports it in the
        // same words as eventThresholdValue and returns NaN, even with the convert flag set.
        QTest::ignoreMessage(QtWarningMsg, "invalid limit number eMeasure:16 scNumber:1");
        QVERIFY(std::isnan(events.eventThresholdInUnits(16, kMax, 0, 1, true)));

        events.setEventThresholdValue(16, kMax, kBoth, 5, 4.0);
        // The threshold at order 5 is valid and stored, so the unit is the one thing that can
        // fail. Index 2 is accepted by the setter here and is reported at the moment the threshold
        // is converted.
        events.unitChoice().setUnitIndex(16, 2);
        QTest::ignoreMessage(QtWarningMsg, "Invalid index");
        QVERIFY(std::isnan(events.eventThresholdInUnits(16, kMax, 0, 5, false)));
    }

    // The choice between percent and physical unit for a harmonic is the same state as its unit
    // index: choosing relative makes unitIndex return 1. The setter follows the one-signal rule,
    // so the repeated call adds nothing.
    void harmonicRelativeChoice()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        QVERIFY(!events.isHarmonicThresholdRelative(15));
        events.setHarmonicThresholdRelative(15, true);
        events.setHarmonicThresholdRelative(15, true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(events.isRelativeHarmonicThreshold(15));
        QCOMPARE(events.unitChoice().unitIndex(15), 1);
        // Both getters return false for the voltage event, but isHarmonicThresholdRelative expects
        // a harmonic measure and warns about code 0. isRelativeHarmonicThreshold is the one to ask
        // when the measure may be of any kind.
        QVERIFY(!events.isRelativeHarmonicThreshold(0));
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 0");
        QVERIFY(!events.isHarmonicThresholdRelative(0));
    }

    // Builds the expected list by hand for two events on the default mains and compares order as
    // well as content. The voltage event gives 4 channels x 3 kinds = 12 entries and the power
    // event 4, so there are 16 with firmware level B off.
    void checkedEventValueTypes()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        general.setFirmwareLevelB(false);
        Vtl15CpsEvent events(&general);
        QVERIFY(events.checkedEventValueTypes(0).isEmpty());
        events.setEventChecked(0, true);
        events.setEventChecked(5, true);
        const QVector<Vtl15CmgValueMacroType> types = events.checkedEventValueTypes(0);
        // Voltage: phases 0-2 and L2 (8) by kind, then power on phases and the total.
        QVector<Vtl15CmgValueMacroType> expected;
        for (quint8 channel : {0, 1, 2, 8}) {
            for (qint32 kind : {1, 2, 3})
                expected << Vtl15CmgValueMacroType(0, channel, kind);
        }
        // A power event has no kinds, so it gets one entry on a channel with the kAnyValue marker.
        // Channel 14 is the total and comes after the phases.
        for (quint8 channel : {0, 1, 2, 14})
            expected << Vtl15CmgValueMacroType(5, channel, Vtl15CmgValueMacroType::kAnyValue);
        QCOMPARE(types, expected);
        // The argument chooses the order, not the content: 1 puts kind 2, the dips, in front of
        // kind 1. The size has to stay the same, or entries would be lost in the reordering.
        const QVector<Vtl15CmgValueMacroType> dipsFirst = events.checkedEventValueTypes(1);
        QCOMPARE(dipsFirst.first(), Vtl15CmgValueMacroType(0, 0, 2));
        QCOMPARE(dipsFirst.size(), expected.size());

        general.setFirmwareLevelB(true);
        // Level B adds 24 voltage variants on each of the three phases, 72 in all, which makes 88.
        // Channel 8 gets none of them.
        QCOMPARE(events.checkedEventValueTypes(0).size(), expected.size() + 3 * 24);
        // Removing the power event takes away exactly its 4 entries, leaving 12 + 72 = 84. The
        // variants belong to the voltage event and stay.
        events.setEventChecked(5, false);
        QCOMPARE(events.checkedEventValueTypes(0).size(), 12 + 3 * 24);

        // The inverters' 3-phase 4-wire system registers the voltage events as the wye does,
        // their 1-phase system as the 1-phase system with a neutral.
        general.setFirmwareLevelB(false);
        // By now the power event is off and level B is off again, so this list holds the 12
        // voltage entries of the wye. It is the reference for mains 16.
        const QVector<Vtl15CmgValueMacroType> wye = events.checkedEventValueTypes(0);
        general.setMainsType(16);
        QCOMPARE(events.checkedEventValueTypes(0), wye);
        general.setMainsType(1);
        const QVector<Vtl15CmgValueMacroType> singlePhase = events.checkedEventValueTypes(0);
        // An empty list would satisfy the comparisons that follow, so the single-phase list is
        // first shown to have entries, and fewer of them than the wye.
        QVERIFY(!singlePhase.isEmpty());
        QVERIFY(singlePhase.size() < wye.size());
        general.setMainsType(14);
        QCOMPARE(events.checkedEventValueTypes(0), singlePhase);
    }

    // The recorded-event list follows every input it is built from, including those the general
    // section stores without a signal (the firmware version and the norm source).
    void recordedEventsFollowTheDocument_data()
    {
        // A row names a change, the entry to look for, and whether the list holds it before and
        // after. The entry is picked so that the change decides its presence, for example channel
        // 2, which is lost when the mains becomes single phase.
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("mains type") << "mains 1" << 0 << 2 << 1 << true << false;
        // The voltage event is not checked by the user in this test. It is in the list because the
        // norm turns it on, so switching EN 50160 off removes it.
        QTest::newRow("EN 50160 off") << "EN 50160 off" << 0 << 0 << 1 << true << false;
        // Channel 8 of the voltage event depends on firmware level A, and value 18 in the next row
        // is one of the variants that come with level B. The two levels can thus be switched and
        // observed separately.
        QTest::newRow("firmware level A") << "level A off" << 0 << 8 << 1 << true << false;
        QTest::newRow("firmware level B") << "level B off" << 0 << 0 << 18 << true << false;
        QTest::newRow("norm name") << "plain norm" << kRvc << 0 << 2 << true << false;
        QTest::newRow("firmware version") << "firmware 1.25" << kRvc << 0 << 2 << true << false;
        QTest::newRow("norm source") << "no norms" << kRvc << 1 << 3 << true << false;
        // The one row that goes from absent to present. It changes the event section itself, while
        // the rows above change the general section.
        QTest::newRow("stored flag") << "phase jump on" << 50 << 1
                                     << int(Vtl15CmgValueMacroType::kAnyValue) << false << true;
    }

    void recordedEventsFollowTheDocument()
    {
        QFETCH(QString, change);
        QFETCH(int, measure);
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(bool, before);
        QFETCH(bool, after);
        FakeGeneralAnalyzer analyzer;
        FakeNormSource norms;
        norms.addNorm(QStringLiteral("plain.xml"), {});
        // An empty norm source for the row that takes the norms away. It is declared before the
        // general section so that it is still alive when that section is destroyed.
        const FakeNormSource noNorms;
        Vtl15CpsGeneral general;
        choosePercentileNorm(general, analyzer, norms);
        general.setFirmwareLevelA(true);
        general.setFirmwareLevelB(true);
        Vtl15CpsEvent events(&general);
        const Vtl15CmgValueMacroType entry(quint8(measure), quint8(channel), value);
        // Asking once before the change is part of the test. If the section kept this first answer
        // and did not notice the change, the second check would get the old list and fail.
        QCOMPARE(events.checkedEventValueTypes(0).contains(entry), before);

        // The row's text selects the setter to call. A name that matches no branch fails the test,
        // so a misspelt row cannot pass without having changed anything.
        if (change == QLatin1String("mains 1"))
            general.setMainsType(1);
        else if (change == QLatin1String("EN 50160 off"))
            general.setEn50160(false);
        else if (change == QLatin1String("level A off"))
            general.setFirmwareLevelA(false);
        else if (change == QLatin1String("level B off"))
            general.setFirmwareLevelB(false);
        else if (change == QLatin1String("plain norm"))
            general.setNormName(QStringLiteral("plain.xml"));
        else if (change == QLatin1String("firmware 1.25"))
            general.setFirmwareVersion(QStringLiteral("1.25"));
        else if (change == QLatin1String("no norms"))
            general.setNormSource(&noNorms);
        else if (change == QLatin1String("phase jump on"))
            events.setEventChecked(50, true);
        else
            QFAIL("unknown change");
        QCOMPARE(events.checkedEventValueTypes(0).contains(entry), after);
    }

    // The Max limits of the voltage event are 0 to 20 percent on a phase channel and 0 to the
    // nominal voltage on N-PE, so there is no common answer. As with thresholds, the call warns
    // and falls back to the MinMin phase entry, -100 to 0.
    void bothSidesLimitsThatDiffer()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        QTest::ignoreMessage(QtWarningMsg, "invalid call");
        QCOMPARE(events.eventThresholdLimits(0, kMax, kBoth), DiscreteRange(-100, 0, 0.1));
    }

    // Rows for the ways in which the RVC event can be on: by a norm with suitable parameters, or
    // by the user's own flag. The last row shows that the stored flag is enough with the norm off.
    void rvcCheckedByNorm_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<QList<int>>("parameters");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("checked");
        const QList<int> percentile{NP::VoltagePercentile};
        const QList<int> noSync{NP::FrequencyNoSyncWeek, NP::FrequencyNoSyncPartial};
        QTest::newRow("percentile norm") << true << percentile << "1.40" << false << true;
        QTest::newRow("frequency without sync") << true << noSync << "1.40" << false << true;
        // Adding the Ecuadorian parameter cancels the effect of the two frequency parameters.
        // Testing for the frequency parameters alone would turn the event on here by mistake.
        QTest::newRow("Ecuadorian frequency without sync")
            << true << (noSync + QList<int>{NP::EcuadorianEn50160}) << "1.40" << false << false;
        QTest::newRow("micro-installations only")
            << true << QList<int>{NP::Microinstallations} << "1.40" << false << false;
        // The parameters are the same as in the first row. Firmware 1.20 is below the required
        // 1.30, and that is enough to keep the event off.
        QTest::newRow("firmware below the rule") << true << percentile << "1.20" << false << false;
        // 1.100 is above the required 1.30 as a number, though not as a text.
        QTest::newRow("firmware numerically above")
            << true << percentile << "1.100" << false << true;
        QTest::newRow("norm off") << false << percentile << "1.40" << false << false;
        QTest::newRow("stored, norm off") << false << percentile << "1.40" << true << true;
    }

    // Under EN 50160 the RVC event is on by the norm when the firmware knows the rule and the norm
    // has the voltage-percentile or the frequency-without-synchronisation parameters.
    void rvcCheckedByNorm()
    {
        QFETCH(bool, en50160);
        QFETCH(QList<int>, parameters);
        QFETCH(QString, firmware);
        QFETCH(bool, stored);
        QFETCH(bool, checked);
        FakeGeneralAnalyzer analyzer;
        // The version needed for norms is set to 1.00, below the firmware of all the rows, so
        // requiredVersion is the one version limit that decides the outcome.
        analyzer.requiredVersion = QStringLiteral("1.30");
        analyzer.normVersion = QStringLiteral("1.00");
        FakeNormSource norms;
        norms.addNorm(QStringLiteral("norm.xml"), parameters);
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setNormSource(&norms);
        general.setNormName(QStringLiteral("norm.xml"));
        general.setFirmwareVersion(firmware);
        general.setEn50160(en50160);
        Vtl15CpsEvent events(&general);
        // The event must be available, otherwise isEventChecked would be false for that reason and
        // the negative rows would prove nothing about the norm rule.
        QVERIFY(events.isEventAvailable(kRvc));
        events.setEventCheckedStored(kRvc, stored);
        QCOMPARE(events.isEventChecked(kRvc), checked);
        // The voltage event follows EN 50160 alone. It is on even in the rows where the firmware
        // or the norm's parameters keep the RVC event off.
        QCOMPARE(events.isEventChecked(0), en50160);
    }

    // The set code is the general section's summary of averaging, norm and firmware. Codes 1, 3
    // and 4 allow all the events listed, code 0 leaves out measures such as 5 and 15, and code 2
    // leaves the voltage event.
    void measureSetRule_data()
    {
        QTest::addColumn<int>("averaging");
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<QList<int>>("unavailable");
        // The analyzer does not offer half-period averaging, so only the set code rules out
        // measure 5 here, not the half-period averaging rule.
        QTest::newRow("code 0: half-period set")
            << 1 << false << "1.40" << 0 << QList<int>{0, 1, 35, 49, 50}
            << QList<int>{2, 4, 5, 15, 24};
        QTest::newRow("code 1: all")
            << 3 << false << "1.40" << 1 << QList<int>{0, 1, 5, 15, 49} << QList<int>();
        // A norm recording on firmware older than the norm set: the voltage event alone.
        QTest::newRow("code 2: voltage only")
            << 12 << true << "1.20" << 2 << QList<int>{0} << QList<int>{1, 5, 35, 49, 50};
        // Firmware 1.30 equals the version set for norms and already counts as new enough, so the
        // boundary is inclusive. With 1.20 the same recording gets code 2.
        QTest::newRow("code 3: all")
            << 12 << true << "1.30" << 3 << QList<int>{0, 1, 5, 49} << QList<int>();
        QTest::newRow("code 4: all")
            << 12 << false << "1.20" << 4 << QList<int>{0, 1, 5, 49} << QList<int>();
    }

    void measureSetRule()
    {
        QFETCH(int, averaging);
        QFETCH(bool, en50160);
        QFETCH(QString, firmware);
        QFETCH(int, code);
        QFETCH(QList<int>, available);
        QFETCH(QList<int>, unavailable);
        FakeGeneralAnalyzer analyzer;
        analyzer.normVersion = QStringLiteral("1.30");
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(quint8(averaging));
        general.setFirmwareVersion(firmware);
        general.setEn50160(en50160);
        // Checks that the row really reaches the code it is about. Without this, a wrong code
        // could give the same availability and hide the mistake.
        QCOMPARE(general.measureSetCode(0), code);
        QVERIFY(general.averagingTime(0) != 1);
        const Vtl15CpsEvent events(&general);
        for (int measure : available)
            QVERIFY2(events.isEventAvailable(measure), qPrintable(QString::number(measure)));
        for (int measure : unavailable)
            QVERIFY2(!events.isEventAvailable(measure), qPrintable(QString::number(measure)));
    }

    // An unknown nominal-frequency code keeps the frequency limits it had, while the other
    // limits still follow the general section.
    void invalidFrequencyKeepsFrequencyLimits()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        // Starts at 60 Hz rather than 50 Hz, so that limits which are kept (maximum 16.7) can be
        // told from limits which fell back to those of 50 Hz (maximum 40).
        general.setNominalFrequency(1);
        const Vtl15CpsEvent events(&general);
        const DiscreteRange sixtyHertz = events.eventThresholdLimits(4, kMax, kBoth);
        QCOMPARE(sixtyHertz.maximum(), 16.666666666666668);

        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        general.setNominalFrequency(7);
        QCOMPARE(events.eventThresholdLimits(4, kMax, kBoth), sixtyHertz);
        QCOMPARE(events.eventThresholdLimits(4, kMin, kBoth).minimum(), -33.333333333333336);

        // The invalid frequency code 7 is still in place, so the next recalculation warns about it
        // again although it was the voltage that changed. The N-PE limit moves to 400 while the
        // frequency limits stay at their 60 Hz values.
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        general.setNominalVoltage(400);
        QCOMPARE(events.eventThresholdLimits(0, kMax, 3), DiscreteRange(0, 400, 0.1));
        QCOMPARE(events.eventThresholdLimits(4, kMax, kBoth), sixtyHertz);
    }

    // The phase channels expected for each mains type. Two phases give 2 x 2 + 1 = 5 entries:
    // values 2 and 3 on channel 0, the same on channel 1, then the closing entry on channel 3.
    void rvcValueTypes_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<int>>("phases");
        QTest::newRow("single phase") << 1 << QList<int>{0};
        QTest::newRow("split phase") << 2 << QList<int>{0, 1};
        QTest::newRow("wye") << 3 << QList<int>{0, 1, 2};
    }

    // The RVC event records both quantities on every phase, then one polyphase entry on channel 3;
    // the order of the dips does not move them.
    void rvcValueTypes()
    {
        QFETCH(int, mains);
        QFETCH(QList<int>, phases);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setMainsType(quint8(mains));
        QCOMPARE(int(general.mainsType()), mains);
        Vtl15CpsEvent events(&general);
        // The user's flag is enough to put the event in the list, so no norm is needed. No other
        // event is checked, which lets the whole list be compared.
        events.setEventChecked(kRvc, true);
        QVector<Vtl15CmgValueMacroType> expected;
        for (int channel : phases) {
            expected << Vtl15CmgValueMacroType(kRvc, quint8(channel), 2)
                     << Vtl15CmgValueMacroType(kRvc, quint8(channel), 3);
        }
        expected << Vtl15CmgValueMacroType(kRvc, 3, Vtl15CmgValueMacroType::kAnyValue);
        QCOMPARE(events.checkedEventValueTypes(0), expected);
        QCOMPARE(events.checkedEventValueTypes(1), expected);
    }

    // The 44 events with every measure code that selects each: setting a code's flag sets it for
    // exactly the codes of its row.
    void everyCodeOfTheEventTable()
    {
        // The position of a row is the event index and its first code is the one used for writing.
        // The order is not that of the codes, so a new event must be entered at the position that
        // eventIndex returns for it.
        const QList<QList<int>> rows = {{0},
                                        {1},
                                        {2},
                                        {3},
                                        {4},
                                        {5},
                                        {6, 128},
                                        {7},
                                        {8, 129},
                                        {9},
                                        {10},
                                        {11},
                                        {12, 240},
                                        {13, 241},
                                        {14},
                                        {15},
                                        {16},
                                        {22},
                                        {23},
                                        {24},
                                        {25, 245, 246, 247, 248},
                                        {26, 249, 250, 251, 252},
                                        {27},
                                        {28},
                                        {29},
                                        {30},
                                        {31},
                                        {32},
                                        {20},
                                        {21},
                                        {35},
                                        {33},
                                        {34},
                                        {37},
                                        {46},
                                        {206},
                                        {207},
                                        {208},
                                        {45},
                                        {203},
                                        {204},
                                        {205},
                                        {49},
                                        {50}};
        QCOMPARE(rows.size(), Vtl15CpsEventOverridable::kEventCount);
        QList<int> allCodes;
        for (const QList<int>& row : rows)
            allCodes += row;
        Vtl15CpsGeneral general;
        prepare(general);
        for (int index = 0; index < rows.size(); ++index) {
            for (int code : rows.at(index))
                QCOMPARE(Vtl15CpsEventOverridable::eventIndex(code), index);
            // A new section for each row starts with all flags off. A shared one would still hold
            // the flags of earlier rows, and the check that other codes read false would fail.
            Vtl15CpsEvent events(&general);
            // The stored setter is used because it does not ask for availability. setEventChecked
            // would drop the control-signal events, which are off in this document.
            events.setEventCheckedStored(rows.at(index).first(), true);
            // The loop covers the codes of all rows and not just the current one, so it finds a
            // code that fails to share its flag as well as one that shares a flag with the wrong
            // event. qAsConst keeps the loop from detaching the list.
            for (int code : qAsConst(allCodes))
                QVERIFY2(events.isEventCheckedStored(code) == rows.at(index).contains(code),
                         qPrintable(QStringLiteral("row %1, code %2").arg(index).arg(code)));
        }
        // Codes next to the valid groups, which catch a range that is one too wide: 127 and 130
        // enclose 128 and 129, 244 and 253 enclose 245 to 252, and 209 follows 208.
        for (int code : {17, 18, 19, 36, 38, 47, 127, 130, 209, 239, 242, 244, 253, 255})
            QCOMPARE(Vtl15CpsEventOverridable::eventIndex(code), -1);
    }

    // Which of the five threshold types each event code has.
    void thresholdTypesOfEveryCode()
    {
        // Both ends are included, so range(0, 11) gives twelve codes.
        auto range = [](int first, int last) {
            QList<int> codes;
            for (int code = first; code <= last; ++code)
                codes << code;
            return codes;
        };
        const QList<int> minCodes =
            range(0, 11) + QList<int>{128, 129, 45, 203, 204, 205, 21, 20, 37};
        // This list holds all 56 codes that lead to an event: every event has a Max threshold. A
        // Min threshold exists for 21 of the codes, and the other types for one code each.
        const QList<int> maxCodes = range(0, 16) + range(20, 35)
            + QList<int>{37, 45, 46, 49, 50, 128, 129} + range(203, 208) + QList<int>{240, 241}
            + range(245, 252);
        // The position in this list is the threshold type, from MinMin at 0 to Hysteresis at 4.
        // Adding a threshold type means adding a list here in the matching place.
        const QList<QList<int>> byType = {{0}, minCodes, maxCodes, {49}, {37}};
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        // Goes through the whole range of an 8-bit code. Codes without an event are skipped
        // because they have no table row whose types could be compared.
        for (int code = 0; code < 256; ++code) {
            if (Vtl15CpsEventOverridable::eventIndex(code) < 0)
                continue;
            for (int type = kMinMin; type <= kHysteresis; ++type)
                QVERIFY2(events.hasThresholdType(code, type) == byType.at(type).contains(code),
                         qPrintable(QStringLiteral("code %1, type %2").arg(code).arg(type)));
        }
    }

    // Rows at the edges of the allowed numbers. Order 50 is the last for harmonics and
    // interharmonics, interharmonics do not go below 0, and a measure without orders refuses
    // number 1.
    void thresholdNumberRange_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("harmonic order 50") << 15 << 50 << true;
        QTest::newRow("harmonic order 51") << 16 << 51 << false;
        QTest::newRow("interharmonic order -1") << 29 << -1 << false;
        QTest::newRow("interharmonic order 50") << 30 << 50 << true;
        QTest::newRow("interharmonic order 51") << 29 << 51 << false;
        QTest::newRow("plain measure, number 1") << 0 << 1 << false;
    }

    void thresholdNumberRange()
    {
        QFETCH(int, measure);
        QFETCH(int, number);
        QFETCH(bool, valid);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QCOMPARE(events.isValidThresholdNumber(measure, number), valid);
        // The warning quotes the measure and the number, so its text is built from the row. It is
        // announced before the write because that is the call expected to print it; for valid rows
        // nothing is announced.
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("invalid limit number eMeasure:%1 "
                                                           "scNumber:%2")
                                                .arg(measure)
                                                .arg(number)));
        events.setEventThresholdValue(measure, kMax, kBoth, number, 7.5);
        if (valid)
            QCOMPARE(events.eventThresholdValue(measure, kMax, 0, number), 7.5);
    }

    // The limits that depend on nothing, row by row, on both sides.
    void fixedLimits_data()
    {
        // Several measures share a row where their limits are equal, which also ties together
        // codes of one event, such as 6 and 128. Type and channel are part of the row because one
        // event can have different limits for each.
        QTest::addColumn<QList<int>>("measures");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<DiscreteRange>("limits");
        // A dip ends at -99 percent, whereas the MinMin threshold of the same event, used for
        // interruptions, goes down to -100.
        QTest::newRow("voltage dip") << QList<int>{0} << kMin << 1 << DiscreteRange(-99, 0, 0.1);
        // The range starts at 1 and not at 0: a crest factor is the peak divided by the RMS value,
        // and a peak is not smaller than the RMS value.
        QTest::newRow("crest factors min")
            << QList<int>{2, 3} << kMin << kBoth << DiscreteRange(1, 10, 0.1);
        QTest::newRow("crest factors max")
            << QList<int>{2, 3} << kMax << kBoth << DiscreteRange(1, 10, 0.1);
        QTest::newRow("powers min")
            << QList<int>{5, 6, 7, 8, 128, 129} << kMin << 14 << DiscreteRange(0, 999900000, 0.1);
        QTest::newRow("powers max")
            << QList<int>{5, 6, 7, 8} << kMax << kBoth << DiscreteRange(0, 999900000, 0.1);
        QTest::newRow("power factors")
            << QList<int>{9, 10} << kMin << kBoth << DiscreteRange(0, 1, 0.01);
        QTest::newRow("power factors max")
            << QList<int>{9, 10} << kMax << kBoth << DiscreteRange(0, 1, 0.01);
        QTest::newRow("tangents min")
            << QList<int>{11, 45, 203, 204, 205} << kMin << kBoth << DiscreteRange(0, 10, 0.01);
        QTest::newRow("tangents max")
            << QList<int>{11, 45, 203, 204, 205} << kMax << kBoth << DiscreteRange(0, 10, 0.01);
        QTest::newRow("energies") << QList<int>{12, 13, 46, 206, 207, 208, 14, 240, 241} << kMax
                                  << kBoth << DiscreteRange(0, 9900000000000.0, 0.1);
        QTest::newRow("voltage percentages")
            << QList<int>{15, 22, 29, 30, 31} << kMax << kBoth << DiscreteRange(0, 100, 0.1);
        // Current measures may go up to 200 percent, twice the limit of the voltage measures in
        // the row before.
        QTest::newRow("current percentages")
            << QList<int>{16, 23, 32} << kMax << kBoth << DiscreteRange(0, 200, 0.1);
        QTest::newRow("K factor") << QList<int>{24} << kMax << kBoth << DiscreteRange(0, 50, 0.1);
        QTest::newRow("unbalance and flicker")
            << QList<int>{25, 26, 27, 28, 245, 252} << kMax << kBoth << DiscreteRange(0, 20, 0.1);
        QTest::newRow("control signals")
            << QList<int>{33, 34} << kMax << kBoth << DiscreteRange(0, 5000, 0.01);
        QTest::newRow("wave shape") << QList<int>{49} << kMax << kBoth << DiscreteRange(1, 100, 1);
        QTest::newRow("RVC") << QList<int>{kRvc} << kMax << kBoth << DiscreteRange(0.02, 90, 0.01);
        QTest::newRow("RVC hysteresis")
            << QList<int>{kRvc} << kHysteresis << kBoth << DiscreteRange(0.01, 10, 0.01);
    }

    void fixedLimits()
    {
        QFETCH(QList<int>, measures);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(DiscreteRange, limits);
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        for (int measure : measures)
            QVERIFY2(events.eventThresholdLimits(measure, type, channel) == limits,
                     qPrintable(QString::number(measure)));
    }

    // A code outside the table has the limits of the first event.
    void limitsOfAnUnknownCode()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 36");
        // The range returned is that of the voltage swell on a phase channel, 0 to 20 percent. It
        // looks like a normal answer, so a caller has to check the code with eventIndex and not by
        // the limits.
        QCOMPARE(events.eventThresholdLimits(36, kMax, 0), DiscreteRange(0, 20, 0.1));
    }

    // Each control-signal event needs its own signal switched on.
    void controlSignalEvents_data()
    {
        // All four combinations of the two switches. The rows with one signal on would fail if the
        // switches were swapped or if either of them enabled both events.
        QTest::addColumn<bool>("ur1");
        QTest::addColumn<bool>("ur2");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("none") << false << false << false << false;
        QTest::newRow("UR1 only") << true << false << true << false;
        QTest::newRow("UR2 only") << false << true << false << true;
        QTest::newRow("both") << true << true << true << true;
    }

    void controlSignalEvents()
    {
        QFETCH(bool, ur1);
        QFETCH(bool, ur2);
        QFETCH(bool, first);
        QFETCH(bool, second);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setControlSignalUR1Enabled(ur1);
        general.setControlSignalUR2Enabled(ur2);
        const Vtl15CpsEvent events(&general);
        QCOMPARE(events.isEventAvailable(33), first);
        QCOMPARE(events.isEventAvailable(34), second);
    }

    // Under EN 50160 the norm gives the voltage thresholds on the phase and phase-to-phase
    // channels (channel 8 read as channel 0); the N-PE channel and the others keep the user's.
    void normVoltageThresholdsByChannel_data()
    {
        // The channels the norm does not cover are listed as well, so that a rule written too
        // widely is noticed. For them the user's thresholds have to remain visible while EN 50160
        // is on.
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("fromNorm");
        for (int channel : {0, 1, 2, 4, 5, 6, 8})
            QTest::newRow(qPrintable(QStringLiteral("channel %1").arg(channel))) << channel << true;
        for (int channel : {3, 7, 9, 14})
            QTest::newRow(qPrintable(QStringLiteral("channel %1").arg(channel)))
                << channel << false;
    }

    void normVoltageThresholdsByChannel()
    {
        QFETCH(int, channel);
        QFETCH(bool, fromNorm);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setEn50160(true);
        Vtl15CpsEvent events(&general);
        auto norm = std::make_shared<Norms::NormEventsData>();
        QVERIFY(norm->setThreshold(Norms::NormEventsData::EventType_Swell, 10.0));
        QVERIFY(norm->setThreshold(Norms::NormEventsData::EventType_Dip, -10.0));
        QVERIFY(norm->setThreshold(Norms::NormEventsData::EventType_Interruption, -95.0));
        events.setNormEvents(norm);
        // Norm and user differ for each of the three types: -95 against -90, -10 against -5 and 10
        // against 15. A value taken from the wrong source is therefore visible, whichever type it
        // concerns.
        events.setEventThreshold(0, kMinMin, kBoth, -90.0);
        events.setEventThreshold(0, kMin, kBoth, -5.0);
        events.setEventThreshold(0, kMax, kBoth, 15.0);
        QCOMPARE(events.eventThreshold(0, kMinMin, channel), fromNorm ? -95.0 : -90.0);
        QCOMPARE(events.eventThreshold(0, kMin, channel), fromNorm ? -10.0 : -5.0);
        QCOMPARE(events.eventThreshold(0, kMax, channel), fromNorm ? 10.0 : 15.0);
    }

    // A mains code outside 1 to 12 has no phase channels: a power event is recorded on the
    // total alone.
    void recordedEventsOfAnUnknownMainsType()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        general.setMainsType(13);
        Vtl15CpsEvent events(&general);
        events.setEventChecked(5, true);
        // A collector is used because one ignoreMessage accounts for a single message, and how
        // often this warning comes is not part of what is tested. It is enough that the text
        // appears among the collected ones.
        QStringList warnings;
        QVector<Vtl15CmgValueMacroType> types;
        {
            const VtlTest::WarningCollector collector(&warnings);
            types = events.checkedEventValueTypes(0);
        }
        QVERIFY2(warnings.contains(QStringLiteral("invalid mainsType")),
                 qPrintable(warnings.join('|')));
        QCOMPARE(types,
                 QVector<Vtl15CmgValueMacroType>(
                     {Vtl15CmgValueMacroType(5, 14, Vtl15CmgValueMacroType::kAnyValue)}));
    }

    // The voltage events of a wye with both firmware levels: the kinds on every channel, then the
    // three variant lists on every phase; order 1 puts the dips first in both.
    void voltageEventValueTypesInOrder_data()
    {
        // Both orders hold the same 84 entries for the wye: 4 channels x 3 kinds, then 3 phases x
        // 3 lists x 8 values.
        QTest::addColumn<int>("order");
        QTest::newRow("swells first") << 0;
        QTest::newRow("dips first") << 1;
    }

    void voltageEventValueTypesInOrder()
    {
        QFETCH(int, order);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setMainsType(3);
        general.setFirmwareLevelA(true);
        general.setFirmwareLevelB(true);
        Vtl15CpsEvent events(&general);
        events.setEventChecked(0, true);
        const QList<qint32> kinds = order == 1 ? QList<qint32>{2, 1, 3} : QList<qint32>{1, 2, 3};
        // The three lists run in parallel: each dips value is one less than the swells value in
        // the same place, and each third value is one more, as in 41, 42 and 43. The third list
        // stays last in either order, like kind 3.
        const QList<qint32> swells{18, 42, 74, 106, 138, 170, 202, 234};
        const QList<qint32> dips{17, 41, 73, 105, 137, 169, 201, 233};
        const QList<qint32> third{19, 43, 75, 107, 139, 171, 203, 235};
        const QList<QList<qint32>> lists = order == 1 ? QList<QList<qint32>>{dips, swells, third}
                                                      : QList<QList<qint32>>{swells, dips, third};
        QVector<Vtl15CmgValueMacroType> expected;
        for (quint8 channel : {0, 1, 2, 8}) {
            for (qint32 kind : kinds)
                expected << Vtl15CmgValueMacroType(0, channel, kind);
        }
        // The variants are listed for phases 0 to 2 and not for channel 8. On a phase one list is
        // finished before the next begins, so the order is phase, then list, then value.
        for (quint8 channel : {0, 1, 2}) {
            for (const QList<qint32>& values : lists) {
                for (qint32 value : values)
                    expected << Vtl15CmgValueMacroType(0, channel, value);
            }
        }
        QCOMPARE(events.checkedEventValueTypes(order), expected);
    }
};

// The macro provides the program's entry point for this class. The .moc include after it is needed
// because a class with Q_OBJECT is defined in this source file itself; without it the meta-object
// code is not compiled in and linking fails.
VTL_TEST_MAIN_CORE(TstVtl15CpsEvent)
#include "tst_vtl15cpsevent.moc"
