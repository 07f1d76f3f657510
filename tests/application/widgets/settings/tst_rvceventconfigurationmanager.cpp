// ctest-labels: gui
// The rapid-voltage-change widgets of the voltage page over a real point: the enabled and
// checked states by availability, the norm and the event, threshold and hysteresis with their
// ranges loaded and stored, the ranges kept below each other and below the voltage span, and
// one dataChanged per widget change.
#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "RVCEventConfigurationManager.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "VtlTest.h"

#include "NormParameters.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>

using namespace Vtl15;
using Vtl::RVCEventConfigurationManager;
using Vtl::RVCEventPointSettings;

namespace {

// The event number given to both the event settings and the oscillogram settings of a point.
constexpr int kRvc = 37;
// This number and the next pick the value within the event: 2 the threshold, 4 the hysteresis.
constexpr int kThreshold = 2;
constexpr int kHysteresis = 4;
// The third argument of the threshold calls for this event; the voltage thresholds further down
// are set with 0 there.
constexpr int kAny = 254;

// The four widgets with the manager that works on them. The manager holds their addresses, so it
// is declared last: it is built after them and destroyed before them.
struct Widgets
{
    QCheckBox event;
    Vtl15CwgDoubleSpinBox threshold;
    Vtl15CwgDoubleSpinBox hysteresis;
    QCheckBox waveform;
    RVCEventConfigurationManager manager;

    Widgets() { manager.setWidgets(&event, &threshold, &hysteresis, &waveform); }
};

} // namespace

// The recording analyzer is shared by the slots, while points and widgets are built anew in each,
// so stored values do not leak from one test to the next.
class TstRVCEventConfigurationManager : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

private slots:
    void loadAndStore()
    {
        Vtl15CpsMeasurementPoint point;
        // The point takes the analyzer by address. Without one the event is not available, as
        // unavailableEvent() shows, and its widgets would stay disabled.
        point.general().setAnalyzer(&m_analyzer);
        point.event().setEventChecked(kRvc, true);
        // Threshold and hysteresis get different values, so a manager that mixed up the two boxes
        // would fail.
        point.event().setEventThreshold(kRvc, kThreshold, kAny, 3.0);
        point.event().setEventThreshold(kRvc, kHysteresis, kAny, 1.5);
        point.oscillogram().setChecked(1, kRvc, true);

        Widgets w;
        w.manager.load(RVCEventPointSettings(point));
        QVERIFY(w.event.isEnabled());
        QVERIFY(w.event.isChecked());
        QVERIFY(w.waveform.isEnabled());
        QVERIFY(w.waveform.isChecked());
        QVERIFY(w.threshold.isEnabled());
        QVERIFY(w.hysteresis.isEnabled());
        QCOMPARE(w.threshold.value(), 3.0);
        QCOMPARE(w.hysteresis.value(), 1.5);
        // load() takes over the limits of the point along with the values, so the range a user can
        // enter is the one the point gives for this event.
        QCOMPARE(w.threshold.range(), point.event().eventThresholdLimits(kRvc, kThreshold, kAny));
        QCOMPARE(w.hysteresis.range(), point.event().eventThresholdLimits(kRvc, kHysteresis, kAny));

        w.threshold.setValue(4.25);
        w.hysteresis.setValue(2.0);
        w.waveform.setChecked(false);
        // Until store() is called the edits live in the widgets only; one call writes all three of
        // them to the point.
        w.manager.store(RVCEventPointSettings(point));
        QCOMPARE(point.event().eventThreshold(kRvc, kThreshold, kAny), 4.25);
        QCOMPARE(point.event().eventThreshold(kRvc, kHysteresis, kAny), 2.0);
        QVERIFY(!point.oscillogram().isChecked(1, kRvc));

        w.event.setChecked(false);
        w.manager.store(RVCEventPointSettings(point));
        QVERIFY(!point.event().isEventChecked(kRvc));
        // The enabled states are checked after a fresh load. With the event stored as unchecked,
        // its three dependent widgets are disabled.
        w.manager.load(RVCEventPointSettings(point));
        QVERIFY(!w.threshold.isEnabled());
        QVERIFY(!w.hysteresis.isEnabled());
        QVERIFY(!w.waveform.isEnabled());
    }

    // Values outside the boxes' ranges (an analyzer's factory threshold of 0) are shown pulled
    // into them and stay as stored until the user enters others.
    void valuesOutsideTheRangesStayUntilEdited()
    {
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&m_analyzer);
        point.event().setEventChecked(kRvc, true);
        const DiscreteRange threshold = point.event().eventThresholdLimits(kRvc, kThreshold, kAny);
        // A minimum above zero is a precondition of the test: otherwise the 0.0 stored below would
        // lie inside the range and nothing would be pulled.
        QVERIFY(threshold.minimum() > 0.0);
        point.event().setEventThreshold(kRvc, kThreshold, kAny, 0.0);
        point.event().setEventThreshold(kRvc, kHysteresis, kAny, 0.0);
        // The point itself keeps 0.0 without clamping it, so any later change of the value must
        // come from the manager.
        QCOMPARE(point.event().eventThreshold(kRvc, kThreshold, kAny), 0.0);

        Widgets w;
        w.manager.load(RVCEventPointSettings(point));
        QCOMPARE(w.threshold.value(), threshold.minimum());
        // An edit of another widget, so that store() has something to write while both boxes are
        // untouched.
        w.waveform.setChecked(!w.waveform.isChecked());
        w.manager.store(RVCEventPointSettings(point));
        QCOMPARE(point.event().eventThreshold(kRvc, kThreshold, kAny), 0.0);
        QCOMPARE(point.event().eventThreshold(kRvc, kHysteresis, kAny), 0.0);

        // One step above the minimum is inside the range and differs from the value shown, so it
        // counts as an entry by the user.
        w.threshold.setValue(threshold.minimum() + threshold.step());
        w.manager.store(RVCEventPointSettings(point));
        QCOMPARE(point.event().eventThreshold(kRvc, kThreshold, kAny), w.threshold.value());
        // Edits are told apart per box: entering a threshold does not write the pulled hysteresis.
        QCOMPARE(point.event().eventThreshold(kRvc, kHysteresis, kAny), 0.0);
    }

    void unavailableEvent()
    {
        Vtl15CpsMeasurementPoint point; // no analyzer: nothing is available
        Widgets w;
        // The box is checked beforehand so that load() has to clear it, not merely leave it alone.
        w.event.setChecked(true);
        w.manager.load(RVCEventPointSettings(point));
        QVERIFY(!w.event.isEnabled());
        QVERIFY(!w.event.isChecked());
        QVERIFY(!w.threshold.isEnabled());
        QVERIFY(!w.hysteresis.isEnabled());
    }

    // Locked needs both the recording flag and one of the norm's parameters.
    void lockedByNorm_data()
    {
        using NP = Norms::NormParameters;
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<QList<int>>("parameters");
        QTest::addColumn<bool>("locked");
        QTest::newRow("percentile") << true << QList<int>{NP::VoltagePercentile} << true;
        QTest::newRow("frequency no sync")
            << true << QList<int>{NP::FrequencyNoSyncWeek, NP::FrequencyNoSyncPartial} << true;
        QTest::newRow("micro-installations") << true << QList<int>{NP::Microinstallations} << true;
        QTest::newRow("percentile, flag off")
            << false << QList<int>{NP::VoltagePercentile} << false;
        // The flag alone does not lock: the norm must also list one of the parameters.
        QTest::newRow("flag on, none of them") << true << QList<int>{} << false;
    }

    // The norm source holds a single norm. The point refers to it by name, so the name added and
    // the name set on the point must match.
    void lockedByNorm()
    {
        QFETCH(bool, en50160);
        QFETCH(QList<int>, parameters);
        QFETCH(bool, locked);
        FakeGeneralAnalyzer analyzer;
        FakeNormSource norms;
        norms.addNorm(QStringLiteral("norm.xml"), parameters);
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&analyzer);
        point.general().setNormSource(&norms);
        point.general().setNormName(QStringLiteral("norm.xml"));
        point.general().setFirmwareVersion(QStringLiteral("1.40"));
        point.general().setEn50160(en50160);
        point.event().setEventChecked(kRvc, true);
        // The event must be available here; otherwise the widgets would be disabled for that
        // reason and the locked rows would pass without any lock.
        QVERIFY(point.event().isEventAvailable(kRvc));
        Widgets w;
        w.manager.load(RVCEventPointSettings(point));
        QCOMPARE(w.event.isEnabled(), !locked);
        QCOMPARE(w.threshold.isEnabled(), !locked);
        QCOMPARE(w.hysteresis.isEnabled(), !locked);
        // The waveform box stays usable in the locked rows too: the norm fixes the event and its
        // limits, not the recording of the waveform.
        QVERIFY(w.waveform.isEnabled());
    }

    void rangesKeptConsistent_data()
    {
        QTest::addColumn<bool>("voltageChecked");
        QTest::addColumn<double>("thresholdMaximum");
        QTest::addColumn<double>("hysteresisMaximum");
        // Threshold 3.0, hysteresis range up to 5.0 in steps of 0.1; the voltage thresholds
        // -10 and +8 span 18.
        QTest::newRow("voltage event off") << false << 10.0 << 2.9;
        // Both rows expect the same: 18 less one step is 17.9, above the box's own maximum of 10,
        // so the span does not narrow the threshold. The hysteresis ends one step below the
        // threshold, 3.0 - 0.1 = 2.9.
        QTest::newRow("voltage event on") << true << 10.0 << 2.9;
    }

    void rangesKeptConsistent()
    {
        QFETCH(bool, voltageChecked);
        QFETCH(double, thresholdMaximum);
        QFETCH(double, hysteresisMaximum);
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&m_analyzer);
        point.event().setEventChecked(0, voltageChecked);
        // Thresholds 1 and 2 of event 0 are the lower and upper voltage limits; the span is their
        // distance, 8 - (-10) = 18.
        point.event().setEventThreshold(0, 1, 0, -10.0);
        point.event().setEventThreshold(0, 2, 0, 8.0);

        Widgets w;
        // The ranges are set by hand and load() is not called: updateRanges() works on what the
        // boxes hold at the moment.
        w.threshold.setRange(DiscreteRange(0.0, 10.0, 0.1));
        w.threshold.setValue(3.0);
        w.hysteresis.setRange(DiscreteRange(0.0, 5.0, 0.1));
        // 4.0 lies above the coming maximum of 2.9, so the value has to move with the range.
        w.hysteresis.setValue(4.0);
        w.manager.updateRanges(point.event());
        QCOMPARE(w.threshold.maximum(), thresholdMaximum);
        QVERIFY(qFuzzyCompare(w.hysteresis.maximum(), hysteresisMaximum));
        QVERIFY(qFuzzyCompare(w.hysteresis.value(), hysteresisMaximum)); // clamped
        QCOMPARE(w.threshold.value(), 3.0);
    }

    // The span is 2.5 - (-2.0) = 4.5, so the threshold may reach 4.4 and is pulled down from 6.0.
    // The hysteresis limit follows from the threshold after that pull, 4.4 - 0.1 = 4.3; taken from
    // the old 6.0 it would have stayed at 5.0.
    void voltageSpanLimitsThreshold()
    {
        Vtl15CpsMeasurementPoint point;
        point.general().setAnalyzer(&m_analyzer);
        point.event().setEventChecked(0, true);
        point.event().setEventThreshold(0, 1, 0, -2.0);
        point.event().setEventThreshold(0, 2, 0, 2.5);
        Widgets w;
        w.threshold.setRange(DiscreteRange(0.0, 10.0, 0.1));
        w.threshold.setValue(6.0);
        w.hysteresis.setRange(DiscreteRange(0.0, 5.0, 0.1));
        w.manager.updateRanges(point.event());
        QVERIFY(qFuzzyCompare(w.threshold.maximum(), 4.4)); // 4.5 less one step
        QVERIFY(qFuzzyCompare(w.threshold.value(), 4.4));
        // Subtracting steps of 0.1 in binary floating point need not give exactly 4.3, hence the
        // fuzzy comparison.
        QVERIFY(qFuzzyCompare(w.hysteresis.maximum(), 4.3));
    }

    // No load() is needed: setWidgets(), called in the constructor of Widgets, is enough for the
    // manager to report changes.
    void oneSignalPerChange()
    {
        Widgets w;
        // The spy is not cleared between the steps, so the count runs from 1 to 4 and a doubled
        // signal shows at the step that caused it.
        QSignalSpy spy(&w.manager, &RVCEventConfigurationManager::dataChanged);
        w.event.setChecked(true);
        QCOMPARE(spy.count(), 1);
        w.waveform.setChecked(true);
        QCOMPARE(spy.count(), 2);
        // The new value must differ from the current one, as a spin box emits nothing when its
        // value stays the same.
        w.threshold.setValue(1.0);
        QCOMPARE(spy.count(), 3);
        w.hysteresis.setValue(0.5);
        QCOMPARE(spy.count(), 4);
    }
};

// The class carries Q_OBJECT in a source file, so its moc output is included below.
VTL_TEST_MAIN(TstRVCEventConfigurationManager)
#include "tst_rvceventconfigurationmanager.moc"
