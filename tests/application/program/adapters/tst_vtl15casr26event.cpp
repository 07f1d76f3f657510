#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CasR26Event.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

using Point = Vtl15CmsR26MeasurementPoint;

constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kAny = 254;

// One threshold of the section: measure, type, channel.
struct Slot
{
    int measure;
    int type;
    int channel;
};

// Every single threshold the converter carries under the IEEE 1459 power method.
const QVector<Slot>& carriedSlots()
{
    static const QVector<Slot> carried = [] {
        QVector<Slot> list{{0, kMax, 0}, {0, kMin, 0}, {0, kMinMin, 0}, {0, kMax, 3},
                           {1, kMin, 7}, {1, kMax, 7}, {1, kMin, 10},   {1, kMax, 10}};
        for (int measure : {2, 3, 4, 5, 128, 7, 129, 9, 10, 11}) {
            list.append({measure, kMin, kAny});
            list.append({measure, kMax, kAny});
        }
        for (int measure : {12, 240, 13, 241, 14, 20, 21, 22, 23, 24, 245, 249, 27, 28})
            list.append({measure, kMax, kAny});
        return list;
    }();
    return carried;
}

} // namespace

class TstVtl15CasR26Event : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

    // Wye point with neutral on an R26-family analyzer that offers every measure.
    void prepare(Vtl15CpsGeneral& general)
    {
        m_analyzer.type = 2;
        general.setAnalyzer(&m_analyzer);
        general.setMainsType(3);
        general.setClampsType(2);
    }

private slots:
    // Switches and thresholds survive writing and reading back; the harmonic lists too.
    void roundTripKeepsSettings()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent source(&general);
        const QVector<Slot>& carried = carriedSlots();
        for (int index = 0; index < carried.size(); ++index) {
            const Slot& slot = carried.at(index);
            source.setEventThreshold(slot.measure, slot.type, slot.channel, 1.5 + index * 0.25);
        }
        const QList<int> events{0,  1,  2,  3,  4,  5,  128, 7,  129, 9,   10,  11, 12,
                                13, 14, 15, 16, 20, 21, 22,  23, 24,  245, 249, 27, 28};
        for (int index = 0; index < events.size(); ++index) {
            const int measure = events.at(index);
            QVERIFY2(source.isEventAvailable(measure), qPrintable(QString::number(measure)));
            source.setEventChecked(measure, index % 3 != 1);
        }
        // An energy group keeps one switch for both of its measures.
        source.setEventChecked(240, source.isEventChecked(12));
        source.setEventChecked(241, source.isEventChecked(13));
        source.setHarmonicThresholdRelative(15, true);
        source.setHarmonicThresholdRelative(16, false);
        for (int order = 2; order <= 50; ++order) {
            source.setEventThresholdValue(15, kMax, kAny, order, order * 0.5);
            source.setEventThresholdValue(16, kMax, kAny, order, 100 - order);
        }

        Point record;
        record.setPassivePowerCalculationMode(1);
        const Vtl15CasR26Event converter;
        converter.write(record, source);
        // Absolute current harmonics reach the analyzer in amperes: order 2 at 98 % of the
        // 1000 A of the clamps is 980 A (relative voltage harmonics stay in percent).
        QCOMPARE(general.clampsNominalCurrent(general.clampsType()), 1000.0);
        QCOMPARE(record.currentHarmonics().thresholds().at(0), 980.0f);
        QCOMPARE(record.voltageHarmonics().thresholds().at(0), 1.0f);

        Vtl15CpsEvent target(&general);
        converter.read(target, record);
        for (const Slot& slot : carried) {
            const QString where = QStringLiteral("measure %1 type %2 channel %3")
                                      .arg(slot.measure)
                                      .arg(slot.type)
                                      .arg(slot.channel);
            QVERIFY2(float(target.eventThreshold(slot.measure, slot.type, slot.channel))
                         == float(source.eventThreshold(slot.measure, slot.type, slot.channel)),
                     qPrintable(where));
        }
        for (int measure : events)
            QVERIFY2(target.isEventChecked(measure) == source.isEventChecked(measure),
                     qPrintable(QString::number(measure)));
        for (int measure : {15, 16}) {
            QCOMPARE(target.isHarmonicThresholdRelative(measure),
                     source.isHarmonicThresholdRelative(measure));
            for (int order = 2; order <= 50; ++order)
                QCOMPARE(float(target.eventThresholdValue(measure, kMax, kAny, order)),
                         float(source.eventThresholdValue(measure, kMax, kAny, order)));
        }
    }

    void passivePowerModeChoosesTheMeasure_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("logging");
        // Q and D share one event per method; only the measure of the record's mode counts, and
        // a measure the point's method does not offer is off.
        QTest::newRow("Budeanu point, mode 0") << 0 << 0 << true;
        QTest::newRow("Budeanu point, mode 1") << 0 << 1 << false;
        QTest::newRow("IEEE 1459 point, mode 0") << 1 << 0 << false;
        QTest::newRow("IEEE 1459 point, mode 1") << 1 << 1 << true;
        QTest::newRow("IEEE 1459 point, mode 2") << 1 << 2 << true;
    }

    void passivePowerModeChoosesTheMeasure()
    {
        QFETCH(int, method);
        QFETCH(int, mode);
        QFETCH(bool, logging);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(method);
        Vtl15CpsEvent section(&general);
        section.setEventCheckedStored(6, true);
        section.setEventCheckedStored(8, true);
        section.setEventThreshold(6, kMin, kAny, 1.0);
        section.setEventThreshold(6, kMax, kAny, 2.0);
        section.setEventThreshold(129, kMin, kAny, 3.0);
        section.setEventThreshold(129, kMax, kAny, 4.0);

        Point record;
        record.setPassivePowerCalculationMode(mode);
        Vtl15CasR26Event().write(record, section);
        const Vtl15CmsR26MinMax q = record.powerMinMax(Point::PowerType_Q);
        const Vtl15CmsR26MinMax d = record.powerMinMax(Point::PowerType_D);
        QCOMPARE(q.group().loggingEnabled(), logging);
        QCOMPARE(d.group().loggingEnabled(), logging);
        QCOMPARE(q.range().minimum(), 1.0f);
        QCOMPARE(q.range().maximum(), 2.0f);
        QCOMPARE(d.range().minimum(), 3.0f);
        QCOMPARE(d.range().maximum(), 4.0f);
    }

    // The record fields each write sets besides the thresholds.
    void writeSetsGroupKinds()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(22, kMax, kAny, 8.0);
        section.setEventThreshold(0, kMax, 3, 12.0);
        // Measures 12 and 240 share one event of the section.
        section.setEventChecked(12, true);
        section.setEventThreshold(240, kMax, kAny, 1000.0);

        Point record;
        Vtl15CasR26Event().write(record, section);
        const Vtl15CmsR26MinMax thd = record.parameterMinMax(Point::ParameterType_VoltageThd);
        QCOMPARE(thd.range().minimum(), 0.0f);
        QCOMPARE(thd.range().maximum(), 8.0f);
        QCOMPARE(thd.group().harmonicsBase(), OqtCommunication::HarmonicsBase_H01);
        QCOMPARE(record.voltageHarmonics().group().harmonicsBase(),
                 OqtCommunication::HarmonicsBase_H01);
        QVERIFY(record.voltage().group().valueType());
        QVERIFY(record.frequency().group().valueType());
        QVERIFY(!record.current().group().valueType());

        const Vtl15CmsR26VoltageThreshold neutral = record.voltage().threshold(Wire_N);
        QCOMPARE(neutral.supertension(), 12.0f);
        QCOMPARE(neutral.fall(), -90.0f);
        QCOMPARE(neutral.powerFailure(), -90.0f);

        const Vtl15CmsR26MinMax active = record.energyMinMax(Point::EnergyType_Active);
        QVERIFY(active.group().loggingEnabled());
        QCOMPARE(active.range().minimum(), 1000.0f);
        QCOMPARE(active.range().maximum(), 1000.0f);
    }

    // With EN 50160 on the analyzer defines the voltage event by the norm; nothing else is read.
    void en50160ReadsOnlyVoltage()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventChecked(0, false);
        section.setEventThreshold(1, kMax, 7, 33.0);

        Point record;
        record.setEn50160Enabled(true);
        Vtl15CmsR26En50160 en50160 = record.en50160();
        en50160.setPowerFailureTolerance(-95.0f);
        en50160.setFallTolerance(-10.0f);
        en50160.setSupertensionTolerance(10.0f);
        record.setEn50160(en50160);
        Vtl15CmsR26Current current = record.current();
        current.setRange(Wire_L1, Vtl15CmsR26ValueRange(1.0f, 2.0f));
        record.setCurrent(current);

        Vtl15CasR26Event().read(section, record);
        QVERIFY(section.isEventChecked(0));
        QCOMPARE(section.eventThreshold(0, kMinMin, 0), -95.0);
        QCOMPARE(section.eventThreshold(0, kMin, 0), -10.0);
        QCOMPARE(section.eventThreshold(0, kMax, 0), 10.0);
        QCOMPARE(section.eventThreshold(1, kMax, 7), 33.0);
    }

    void unbalanceReadIntoItsFiveMeasures()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        Point record;
        Vtl15CmsR26MinMax unbalance = record.parameterMinMax(Point::ParameterType_VoltageUnbalance);
        unbalance.setRange(Vtl15CmsR26ValueRange(0.0f, 4.5f));
        record.setParameterMinMax(Point::ParameterType_VoltageUnbalance, unbalance);
        Vtl15CasR26Event().read(section, record);
        for (int measure : {245, 246, 247, 25, 248})
            QCOMPARE(section.eventThreshold(measure, kMax, kAny), 4.5);
    }

    // A unit choice outside the offered units (from a settings file) keeps the record's list.
    void invalidUnitChoiceKeepsHarmonics()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.unitChoice().setUnitIndex(16, 5);
        section.setEventThresholdValue(16, kMax, kAny, 2, 9.0);

        Point record;
        const QVector<float> before = record.currentHarmonics().thresholds();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid index 16 5$"));
        Vtl15CasR26Event().write(record, section);
        QCOMPARE(record.currentHarmonics().thresholds(), before);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26Event)
#include "tst_vtl15casr26event.moc"
