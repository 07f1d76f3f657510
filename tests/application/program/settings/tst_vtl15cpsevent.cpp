#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"

#include "NormEventsData.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

namespace {

constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kTime = Vtl15CpsSingleEvent::EventThresholdType_Time;
constexpr int kBoth = 254;

} // namespace

class TstVtl15CpsEvent : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
    }

private slots:
    void defaults()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        QVERIFY(!events.isEventCheckedStored(0));
        QVERIFY(!events.isEventChecked(0));
        QVERIFY(events.isEventAvailable(0));
        QCOMPARE(events.eventThreshold(0, kMax, 0), 0.0);
        QCOMPARE(events.eventThresholdValue(15, kMax, 0, 50), 0.0);
        QCOMPARE(events.eventThresholdLimits(0, kMinMin, 0), DiscreteRange(-100, 0, 0.1));
        QCOMPARE(events.eventThresholdLimits(49, kTime, kBoth), DiscreteRange(1, 600, 1));
        QCOMPARE(events.general(), &general);
    }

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
        events.setEventChecked(128, true);
        QCOMPARE(spy.count(), 2);
        QVERIFY(events.isEventCheckedStored(6));
    }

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
        general.setControlSignalUR1Enabled(true);
        QVERIFY(events.isEventChecked(33));
    }

    void bothSidesWithOneSignal()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        events.setEventThreshold(0, kMax, kBoth, 10.0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(events.eventThreshold(0, kMax, 0), 10.0);
        QCOMPARE(events.eventThreshold(0, kMax, 3), 10.0);
        QCOMPARE(events.eventThreshold(0, kMax, kBoth), 10.0);
        events.setEventThreshold(0, kMax, kBoth, 10.0);
        QCOMPARE(spy.count(), 1);
        // Only the neutral side differs: still one change.
        events.setEventThreshold(0, kMax, 3, 12.0);
        QCOMPARE(spy.count(), 2);
        events.setEventThreshold(0, kMax, kBoth, 10.0);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(events.eventThreshold(0, kMax, 3), 10.0);
    }

    void bothSidesReadOfDifferentValues()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        events.setEventThreshold(1, kMax, 7, 5.0);
        events.setEventThreshold(1, kMax, 10, 2.0);
        QTest::ignoreMessage(QtWarningMsg, "invalid call");
        QCOMPARE(events.eventThreshold(1, kMax, kBoth), 0.0); // MinMin phase slot
        QTest::ignoreMessage(QtWarningMsg, "Invalid index");
        QCOMPARE(events.eventThreshold(1, kMax, 11), 0.0);
    }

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
        events.setEventThreshold(0, kMin, kBoth, -5.0);
        events.setEventThreshold(0, kMax, kBoth, 15.0);

        QVERIFY(!events.isEventCheckedStored(0));
        QVERIFY(events.isEventChecked(0));
        QVERIFY(events.isWaveformForcedByNorm(0));
        QCOMPARE(events.eventThreshold(0, kMin, 0), -10.0);
        QCOMPARE(events.eventThreshold(0, kMax, 4), 10.0);
        QCOMPARE(events.eventThreshold(0, kMax, 8), 10.0); // read as channel 0
        QCOMPARE(events.eventThreshold(0, kMax, 3), 15.0); // N-PE stays the user's
        QCOMPARE(events.normThreshold(0, kMin), -10.0);
        QTest::ignoreMessage(QtWarningMsg, "invalid event type");
        QVERIFY(std::isnan(events.normThreshold(0, kTime)));
        QVERIFY(std::isnan(events.normThreshold(5, kMax)));

        general.setEn50160(false);
        QCOMPARE(events.eventThreshold(0, kMin, 0), -5.0);
        QVERIFY(!events.isEventChecked(0));
    }

    void numberedThresholds()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        QTest::ignoreMessage(QtWarningMsg, "invalid limit number eMeasure:15 scNumber:1");
        QVERIFY(std::isnan(events.eventThresholdValue(15, kMax, 0, 1)));
        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        events.setEventThresholdValue(15, kMax, kBoth, 2, 5.0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(events.eventThresholdValue(15, kMax, 0, 2), 5.0);
        QCOMPARE(events.eventThresholdValue(29, kMax, 0, 0), 0.0);
        QTest::ignoreMessage(QtWarningMsg, "value hasnt threshold type 1");
        events.setEventThresholdValue(15, kMin, 0, 2, 1.0);
        QCOMPARE(spy.count(), 1);
    }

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

    void mainsTypeRules_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("available");
        QTest::newRow("dpf, mains 3") << 3 << 9 << true;
        QTest::newRow("dpf, mains 5") << 5 << 9 << false;
        QTest::newRow("unbalance, single phase") << 1 << 25 << false;
        QTest::newRow("unbalance, mains 3") << 3 << 248 << true;
    }

    void mainsTypeRules()
    {
        QFETCH(int, mains);
        QFETCH(int, measure);
        QFETCH(bool, available);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setMainsType(quint8(mains));
        QCOMPARE(int(general.mainsType()), mains);
        const Vtl15CpsEvent events(&general);
        QCOMPARE(events.isEventAvailable(measure), available);
    }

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
        general.setNominalFrequency(quint8(frequency));
        QCOMPARE(events.eventThresholdLimits(4, kMin, kBoth), minLimits);
        QCOMPARE(events.eventThresholdLimits(4, kMax, kBoth), maxLimits);
        QCOMPARE(events.eventThresholdLimits(4, kMax, kBoth).maximum(),
                 maxLimits.maximum());
    }

    void nominalValueLimits()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        const double un = general.nominalVoltageOfMains();
        QCOMPARE(events.eventThresholdLimits(0, kMax, 3), DiscreteRange(0, un, 0.1));
        QCOMPARE(events.eventThresholdLimits(20, kMax, kBoth), DiscreteRange(0, un, 0.1));
        QCOMPARE(events.eventThresholdLimits(0, kMax, 0), DiscreteRange(0, 20, 0.1));
        QCOMPARE(events.eventThresholdLimits(50, kMax, 7), DiscreteRange(1, 360, 1));
    }

    void thresholdsInUnits()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent events(&general);
        const double un = general.nominalVoltageOfMains();
        events.setEventThreshold(0, kMin, kBoth, -10.0);
        events.setEventThreshold(0, kMax, 3, 12.0);
        events.setEventThreshold(4, kMax, kBoth, 2.0);
        events.setEventThreshold(37, kMax, kBoth, 5.0);
        events.setEventThresholdValue(15, kMax, kBoth, 3, 5.0);
        events.setEventThresholdValue(24, kMax, kBoth, 0, 4.0);
        QCOMPARE(events.eventThresholdInUnits(0, kMin, 0, 0, false), un * 0.9);
        QCOMPARE(events.eventThresholdInUnits(0, kMax, 3, 0, false), 12.0);
        QCOMPARE(events.eventThresholdInUnits(4, kMax, 0, 0, false), 51.0);
        QCOMPARE(events.eventThresholdInUnits(37, kMin, 0, 7, false), un * 5.0 / 100.0);
        QCOMPARE(events.eventThresholdInUnits(15, kMax, 0, 3, false), un * 5.0 / 100.0);
        QCOMPARE(events.eventThresholdInUnits(24, kMax, 0, 0, true), 4.0);

        QSignalSpy spy(&events, &Vtl15Ipg::signalDataChanged);
        QVERIFY(!events.isHarmonicThresholdRelative(15));
        events.setHarmonicThresholdRelative(15, true);
        events.setHarmonicThresholdRelative(15, true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(events.isRelativeHarmonicThreshold(15));
        QCOMPARE(events.eventThresholdInUnits(15, kMax, 0, 3, false), 5.0);
        QVERIFY(!events.isRelativeHarmonicThreshold(0));
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 0");
        QVERIFY(!events.isHarmonicThresholdRelative(0));
    }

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
        for (quint8 channel : {0, 1, 2, 14})
            expected << Vtl15CmgValueMacroType(5, channel, Vtl15CmgValueMacroType::kAnyValue);
        QCOMPARE(types, expected);
        const QVector<Vtl15CmgValueMacroType> dipsFirst = events.checkedEventValueTypes(1);
        QCOMPARE(dipsFirst.first(), Vtl15CmgValueMacroType(0, 0, 2));
        QCOMPARE(dipsFirst.size(), expected.size());

        general.setFirmwareLevelB(true);
        QCOMPARE(events.checkedEventValueTypes(0).size(), expected.size() + 3 * 24);
        events.setEventChecked(5, false);
        QCOMPARE(events.checkedEventValueTypes(0).size(), 12 + 3 * 24);
    }

    void bothSidesLimitsThatDiffer()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        const Vtl15CpsEvent events(&general);
        QTest::ignoreMessage(QtWarningMsg, "invalid call");
        QCOMPARE(events.eventThresholdLimits(0, kMax, kBoth), DiscreteRange(-100, 0, 0.1));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpsEvent)
#include "tst_vtl15cpsevent.moc"
