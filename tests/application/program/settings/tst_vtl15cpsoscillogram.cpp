/*
 * Checks when a waveform recording is stored, forced, available and finally in effect, for the
 * periodic and the event source. The tests build a chain: a general section on an analyzer, an
 * event section on the general one, and the oscillogram on both, declared in that order so that
 * what is pointed to outlives its user. The stored flag is the bare choice, while isChecked also
 * weighs availability and the force of the norm. Most tests share one analyzer member, so a change
 * to it has to be undone.
 */
#include "VtlTest.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsOscillogram.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// The oscillogram takes its source as an int, which also lets invalidArguments pass numbers that
// are no source at all.
constexpr int kPeriodic = Vtl15CpsOscillogramOverridable::OscillogramSource_Periodic;
constexpr int kEvent = Vtl15CpsOscillogramOverridable::OscillogramSource_Event;

} // namespace

class TstVtl15CpsOscillogram : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a flag changed in one test is seen by the next.
    FakeRecordingAnalyzer m_analyzer;

    // Averaging time 12 is a value with which periodic waveforms are available;
    // periodicAvailability replaces it with 1 to see them refused.
    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
    }

private slots:
    void defaultsAreOff_data()
    {
        QTest::addColumn<int>("measure");
        // These six codes are the ones the tests use as valid. Another code, such as 5, logs a
        // warning and reads as false.
        for (int measure : {0, 1, 35, 49, 50, 37})
            QTest::newRow(qPrintable(QString::number(measure))) << measure;
    }

    void defaultsAreOff()
    {
        QFETCH(int, measure);
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        const Vtl15CpsOscillogram oscillogram(&general, &events);
        QVERIFY(!oscillogram.isCheckedStored(kPeriodic, measure));
        QVERIFY(!oscillogram.isCheckedStored(kEvent, measure));
        QVERIFY(!oscillogram.isChecked(kPeriodic, measure));
    }

    // Each measure of the table has a flag of its own, and the two sources keep apart.
    void eachMeasureHasItsOwnFlag_data()
    {
        QTest::addColumn<int>("measure");
        for (int measure : {0, 1, 35, 49, 50, 37})
            QTest::newRow(qPrintable(QString::number(measure))) << measure;
    }

    void eachMeasureHasItsOwnFlag()
    {
        QFETCH(int, measure);
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        Vtl15CpsOscillogram oscillogram(&general, &events);
        // One flag is set and all six are read back. With measure 35, the periodic flag of 35 is
        // true, the other five are false, and all six event flags are false.
        oscillogram.setCheckedStored(kPeriodic, measure, true);
        for (int other : {0, 1, 35, 49, 50, 37}) {
            QCOMPARE(oscillogram.isCheckedStored(kPeriodic, other), other == measure);
            QVERIFY(!oscillogram.isCheckedStored(kEvent, other));
        }
    }

    // Only the voltage waveform of an event is forced, and only with the norm recording on.
    void forcedOnlyForVoltageEventUnderNorm_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("forced");
        QTest::newRow("voltage event, norm on") << true << kEvent << 0 << true;
        QTest::newRow("voltage event, norm off") << false << kEvent << 0 << false;
        QTest::newRow("current event, norm on") << true << kEvent << 1 << false;
        QTest::newRow("RVC event, norm on") << true << kEvent << 37 << false;
        QTest::newRow("periodic voltage, norm on") << true << kPeriodic << 0 << false;
    }

    // Nothing is checked by hand in any row, so the forced state comes from the norm setting, the
    // source and the measure alone.
    void forcedOnlyForVoltageEventUnderNorm()
    {
        QFETCH(bool, en50160);
        QFETCH(int, source);
        QFETCH(int, measure);
        QFETCH(bool, forced);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setEn50160(en50160);
        const Vtl15CpsEvent events(&general);
        const Vtl15CpsOscillogram oscillogram(&general, &events);
        QCOMPARE(oscillogram.isForced(source, measure), forced);
    }

    // Forced counts only where the event is available: a model that does not measure the
    // voltage records no voltage waveform, norm or not.
    void forcedNeedsTheEvent()
    {
        // A separate analyzer is used because a measure is removed from it, which would otherwise
        // reach the tests that use the shared one.
        FakeGeneralAnalyzer analyzer;
        analyzer.measures.remove(0);
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setEn50160(true);
        const Vtl15CpsEvent events(&general);
        Vtl15CpsOscillogram oscillogram(&general, &events);
        oscillogram.setCheckedStored(kEvent, 0, true);
        // Forced and stored are both true here, and isChecked is still false: availability
        // outranks them.
        QVERIFY(oscillogram.isForced(kEvent, 0));
        QVERIFY(!oscillogram.isAvailable(kEvent, 0));
        QVERIFY(!oscillogram.isChecked(kEvent, 0));
    }

    // The first row is the accepted case. The others take away the model's support, the averaging
    // time or the clamps, and the last gives the clamps back.
    void periodicAvailability_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("clamps");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("available");
        QTest::newRow("voltage") << true << 12 << 0 << 0 << true;
        QTest::newRow("model without periodic logging") << false << 12 << 0 << 0 << false;
        QTest::newRow("half period") << true << 1 << 0 << 35 << false;
        QTest::newRow("current without clamps") << true << 12 << 0 << 1 << false;
        QTest::newRow("current with clamps") << true << 12 << 1 << 1 << true;
    }

    void periodicAvailability()
    {
        QFETCH(bool, supported);
        QFETCH(int, averaging);
        QFETCH(int, clamps);
        QFETCH(int, measure);
        QFETCH(bool, available);
        m_analyzer.periodicWaveforms = supported;
        Vtl15CpsGeneral general;
        prepare(general);
        // Replaces the averaging time set by prepare, so it has to come after that call.
        general.setAveragingTime(quint8(averaging));
        general.setClampsType(quint8(clamps));
        const Vtl15CpsEvent events(&general);
        Vtl15CpsOscillogram oscillogram(&general, &events);
        // Support for periodic waveforms is read through this second interface, which the same
        // fake also provides.
        oscillogram.setRecordingCapabilities(&m_analyzer);
        QCOMPARE(oscillogram.isAvailable(kPeriodic, measure), available);
        // The analyzer is shared, so the flag goes back to true for the rows and tests that
        // follow.
        m_analyzer.periodicWaveforms = true;
    }

    // The event source can be changed only while its event is checked. The first call is dropped
    // without a signal, and of the two later ones only the first changes something, hence a count
    // of 1.
    void eventSourceFollowsEvent()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        Vtl15CpsOscillogram oscillogram(&general, &events);
        QSignalSpy spy(&oscillogram, &Vtl15Ipg::signalDataChanged);
        oscillogram.setChecked(kEvent, 49, true);
        QCOMPARE(spy.count(), 0);
        events.setEventChecked(49, true);
        oscillogram.setChecked(kEvent, 49, true);
        oscillogram.setChecked(kEvent, 49, true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(oscillogram.isChecked(kEvent, 49));
        // Switching the event off hides the waveform but keeps the stored choice.
        events.setEventChecked(49, false);
        QVERIFY(!oscillogram.isChecked(kEvent, 49));
        QVERIFY(oscillogram.isCheckedStored(kEvent, 49));
    }

    void normForcesVoltageWaveform()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        general.setEn50160(true);
        const Vtl15CpsEvent events(&general);
        const Vtl15CpsOscillogram oscillogram(&general, &events);
        // The norm checks the voltage event without setEventChecked, which is what makes its
        // waveform available.
        QVERIFY(events.isEventChecked(0));
        QVERIFY(oscillogram.isForced(kEvent, 0));
        QVERIFY(!oscillogram.isForced(kPeriodic, 0));
        // Forcing is worked out on reading and not written to the flag, so the user's own choice
        // is not overwritten.
        QVERIFY(!oscillogram.isCheckedStored(kEvent, 0));
        QVERIFY(oscillogram.isChecked(kEvent, 0));
    }

    // Wrong arguments give a warning and false, and a wrong write sends no signal.
    void invalidArguments()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        Vtl15CpsOscillogram oscillogram(&general, &events);
        QSignalSpy spy(&oscillogram, &Vtl15Ipg::signalDataChanged);
        QTest::ignoreMessage(QtWarningMsg, "Invalid OscillogramSource");
        QVERIFY(!oscillogram.isCheckedStored(2, 0));
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 5");
        QVERIFY(!oscillogram.isCheckedStored(0, 5));
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 5");
        // Source and measure are both wrong here, and the warning expected is the one about the
        // measure.
        oscillogram.setCheckedStored(7, 5, true);
        QCOMPARE(spy.count(), 0);
    }

    void assignmentCopiesSilently()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        Vtl15CpsOscillogram source(&general, &events);
        source.setCheckedStored(kPeriodic, 37, true);
        Vtl15CpsOscillogram target(&general, &events);
        // The spy is attached before the assignment, so any signal sent while copying would be
        // counted.
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        QCOMPARE(spy.count(), 0);
        QVERIFY(target.isCheckedStored(kPeriodic, 37));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpsOscillogram)
#include "tst_vtl15cpsoscillogram.moc"
