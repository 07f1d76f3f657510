/*
 * Checks, in both directions, how Vtl15CasR35Event converts between the event settings of a
 * section and the groups of an analyzer record. A typical test prepares a Vtl15CpsGeneral, builds
 * a Vtl15CpsEvent on it, calls write() or read() with a record, and then looks at single group
 * fields or section values. The helpers ahead of the class reach into the groups by identifier, so
 * the tests can state their expectations as tables of measure, group and field. Measure codes and
 * group identifiers are two separate numberings, and much of the checking is about the mapping
 * between them. Partial records with missing or wrongly typed groups show which of them end a
 * conversion and which are passed over with a warning.
 */
#include "VtlTest.h"

#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"
#include "GroupMaxTime.h"
#include "Vtl15CasR35Event.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>

#include <cmath>

using namespace Vtl15;

namespace {

// The thresholds types are kept as int so that they fit both Slot::type and the int columns of the
// test tables.
constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
constexpr int kTime = Vtl15CpsSingleEvent::EventThresholdType_Time;
constexpr int kHysteresis = Vtl15CpsSingleEvent::EventThresholdType_Hysteresis;
// Channel passed for each measure in these tests except 0 and 1, whose thresholds are told apart
// by channel (0 and 3 for measure 0, 7 and 10 for measure 1).
constexpr int kAny = 254;
// NaN compares unequal to everything, itself included, so code that looks for it has to use
// std::isnan() or std::isfinite() and not ==.
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

// One threshold of the section: measure, type, channel.
struct Slot
{
    int measure;
    int type;
    int channel;
};

// Every single threshold the converter carries.
const QVector<Slot>& carriedSlots()
{
    // Built on the first call and then reused. The position of a slot matters:
    // roundTripKeepsSettings() derives the test value from it, and the time slot of measure 49
    // must get a whole number afterwards.
    static const QVector<Slot> carried = [] {
        QVector<Slot> list{{0, kMax, 0},           {0, kMin, 0},  {0, kMinMin, 0},
                           {0, kMax, 3},           {1, kMin, 7},  {1, kMax, 7},
                           {1, kMin, 10},          {1, kMax, 10}, {49, kTime, kAny},
                           {37, kHysteresis, kAny}};
        // These measures have both a minimum and a maximum.
        for (int measure : {2, 3, 4, 5, 128, 7, 129, 9, 10, 11, 20, 21, 45, 203, 204, 205}) {
            list.append({measure, kMin, kAny});
            list.append({measure, kMax, kAny});
        }
        // These have a maximum. For 49 and 37 it comes in addition to the time and hysteresis
        // slots listed at the top.
        for (int measure : {12, 13, 14, 22, 23,  24,  245, 249, 27, 28, 31,
                            32, 33, 34, 46, 206, 207, 208, 49,  50, 37})
            list.append({measure, kMax, kAny});
        return list;
    }();
    return carried;
}

// The identifier must belong to a group of class Vtl15CmsR35GroupMax, for instance 20, 27 or 50;
// other classes have their own access in recordField().
float groupMaximum(OqtMeterRecordingConfiguration& record, int id)
{
    return dynamic_cast<Vtl15CmsR35GroupMax*>(record.groups().group(id))->value();
}

void setGroupMaximum(OqtMeterRecordingConfiguration& record, int id, float value)
{
    dynamic_cast<Vtl15CmsR35GroupMax*>(record.groups().group(id))->setValue(value);
}

void setRegisterEvents(OqtMeterRecordingConfiguration& record, int id, bool on)
{
    Vtl15CmsR35GroupBase* group = record.groups().group(id);
    // Working on a copy of the whole configuration and putting it back keeps its other settings,
    // such as the threshold kind and the measurement base.
    Vtl15CmsR35ParameterConfig config = group->parameterConfig();
    config.setRegisterEvents(on);
    group->setParameterConfig(config);
}

const Vtl15CmsR35ParameterConfig& configOf(OqtMeterRecordingConfiguration& record, int id)
{
    return record.groups().group(id)->parameterConfig();
}

// Index 0 of the returned list is the first order of the group; for measure 15 that is order 2, so
// order n lies at index n - 2.
QVector<float> harmonicValues(OqtMeterRecordingConfiguration& record, int id)
{
    return dynamic_cast<Vtl15CmsR35GroupHarmonics*>(record.groups().group(id))
        ->thresholds()
        .values();
}

// Where a threshold lies in a group: the group's class and the field's position in it.
enum Field {
    VoltageField,     // thresholds 0, 1, 2, then the N-PE maximum
    CurrentField,     // phase minimum, maximum, N minimum, maximum
    RangeField,       // minimum, maximum
    RangeListField,   // entry index / 2, its minimum or maximum by index % 2
    MaximumListField, // entry index
    EnergyField,      // first, second
};

// The range is taken by value: the caller gets a copy with one end replaced and the other end as
// it was, and must store it in the group itself.
Vtl15CmsR35ValueRange withEnd(Vtl15CmsR35ValueRange range, bool maximum, float value)
{
    if (maximum)
        range.setMaximum(value);
    else
        range.setMinimum(value);
    return range;
}

float endOf(const Vtl15CmsR35ValueRange& range, bool maximum)
{
    return maximum ? range.maximum() : range.minimum();
}

// Reads one threshold as the test tables address it. Group, field and index must fit together,
// since field alone decides which class the group is cast to. Example: group 46, RangeListField,
// index 5 gives range 5 / 2 = 2 and, as 5 % 2 is 1, its maximum.
float recordField(OqtMeterRecordingConfiguration& record, int id, int field, int index)
{
    Vtl15CmsR35GroupBase* group = record.groups().group(id);
    switch (field) {
    case VoltageField: {
        const auto* voltage = dynamic_cast<Vtl15CmsR35GroupVoltage*>(group);
        const float values[] = {voltage->thresholds().threshold0(),
                                voltage->thresholds().threshold1(),
                                voltage->thresholds().threshold2(), voltage->extraThreshold()};
        return values[index];
    }
    case CurrentField: {
        const auto* current = dynamic_cast<Vtl15CmsR35GroupCurrent*>(group);
        // Indexes 0 and 1 are the ends of the first range, 2 and 3 those of the second; the odd
        // index is the maximum in both.
        return endOf(index < 2 ? current->range() : current->secondRange(), index % 2 == 1);
    }
    case RangeField:
        return endOf(dynamic_cast<Vtl15CmsR35GroupMinMax*>(group)->range(), index == 1);
    case RangeListField:
        return endOf(dynamic_cast<Vtl15CmsR35GroupMinMaxMultiple*>(group)->range(index / 2),
                     index % 2 == 1);
    case MaximumListField: return dynamic_cast<Vtl15CmsR35GroupMaxMultiple*>(group)->value(index);
    // EnergyField ends up here. A new enumerator needs its own case, or its group would be treated
    // as an energy group.
    default: {
        const auto* energy = dynamic_cast<Vtl15CmsR35GroupEnergy*>(group);
        return index == 0 ? energy->thresholds().first() : energy->thresholds().second();
    }
    }
}

// Counterpart of recordField() with the same addressing. Each branch changes one threshold and
// leaves its neighbours in the group alone, so a test that reads the record afterwards sees the
// effect of that single field.
void setRecordField(OqtMeterRecordingConfiguration& record, int id, int field, int index,
                    float value)
{
    Vtl15CmsR35GroupBase* group = record.groups().group(id);
    switch (field) {
    case VoltageField: {
        auto* voltage = dynamic_cast<Vtl15CmsR35GroupVoltage*>(group);
        // The three thresholds form one value object, which is copied, changed in one place and
        // stored as a whole. The fourth, index 3, lies outside it and is set directly on the
        // group; the object then goes back unchanged.
        Vtl15CmsR35VoltageThresholds thresholds = voltage->thresholds();
        if (index == 0)
            thresholds.setThreshold0(value);
        else if (index == 1)
            thresholds.setThreshold1(value);
        else if (index == 2)
            thresholds.setThreshold2(value);
        else
            voltage->setExtraThreshold(value);
        voltage->setThresholds(thresholds);
        break;
    }
    case CurrentField: {
        auto* current = dynamic_cast<Vtl15CmsR35GroupCurrent*>(group);
        if (index < 2)
            current->setRange(withEnd(current->range(), index == 1, value));
        else
            current->setSecondRange(withEnd(current->secondRange(), index == 3, value));
        break;
    }
    case RangeField: {
        auto* range = dynamic_cast<Vtl15CmsR35GroupMinMax*>(group);
        range->setRange(withEnd(range->range(), index == 1, value));
        break;
    }
    case RangeListField: {
        auto* list = dynamic_cast<Vtl15CmsR35GroupMinMaxMultiple*>(group);
        list->setRange(index / 2, withEnd(list->range(index / 2), index % 2 == 1, value));
        break;
    }
    case MaximumListField:
        dynamic_cast<Vtl15CmsR35GroupMaxMultiple*>(group)->setValue(index, value);
        break;
    default: {
        auto* energy = dynamic_cast<Vtl15CmsR35GroupEnergy*>(group);
        Vtl15CmsR35EnergyThresholds thresholds = energy->thresholds();
        if (index == 0)
            thresholds.setFirst(value);
        else
            thresholds.setSecond(value);
        energy->setThresholds(thresholds);
    }
    }
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of the table that the slot
// of the same name with _data fills. Each test builds its own general section, event section and
// record, so they do not depend on the order in which they run.
class TstVtl15CasR35Event : public QObject
{
    Q_OBJECT

private:
    // Handed by pointer to the general section of each test. As a member it outlives those
    // sections, which are local to the test functions.
    FakeRecordingAnalyzer m_analyzer;

    // Wye point with neutral (mains type 3), full measure set, IEEE 1459 power, both control
    // signals on, 1000 A clamps: every event the converter carries is available.
    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
        general.setMainsType(3);
        general.setControlSignalUR1Enabled(true);
        general.setControlSignalUR2Enabled(true);
        general.setClampsType(2);
    }

private slots:
    // Switches and thresholds survive writing to the analyzer record and reading back, but for
    // the switches of the list groups, which the last measure of the list decides.
    void roundTripKeepsSettings()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent source(&general);

        const QVector<Slot>& carried = carriedSlots();
        // Gives each slot a value of its own, so that two swapped fields are noticed. The values
        // are multiples of 0.25, from 1.5 for the first slot to 17 for the last of the 63, and are
        // therefore exact in a float.
        for (int index = 0; index < carried.size(); ++index) {
            const Slot& slot = carried.at(index);
            source.setEventThreshold(slot.measure, slot.type, slot.channel, 1.5 + index * 0.25);
        }
        // The analyzer keeps the waveshape duration in whole seconds.
        source.setEventThreshold(49, kTime, kAny, 12);
        // Wider than carriedSlots(): 26 and the harmonic measures 15, 16, 29 and 30 have a switch
        // too, but no single threshold in that list.
        const QList<int> events{0,  1,  2,  3,  4,  5,  128, 7,   129, 9,  10,  11,  12, 13, 14,
                                15, 16, 20, 21, 22, 23, 24,  245, 26,  27, 28,  29,  30, 31, 32,
                                33, 34, 37, 49, 50, 45, 203, 204, 205, 46, 206, 207, 208};
        // Every third event is switched off, starting with measures 1, 4 and 7, so that a
        // conversion that sets all switches alike is caught. Availability is checked first because
        // the test counts on each listed event being offered.
        for (int index = 0; index < events.size(); ++index) {
            const int measure = events.at(index);
            QVERIFY2(source.isEventAvailable(measure), qPrintable(QString::number(measure)));
            source.setEventChecked(measure, index % 3 != 1);
        }
        // The list groups keep one switch: give their measures the same one.
        for (int measure : {45, 203, 204, 205, 46, 206, 207, 208})
            source.setEventChecked(measure, true);
        // Switched-off events stay off, the waveshape event among them.
        source.setEventChecked(49, false);
        // The loop had left both 49 and 37 on, at positions 33 and 32, so their off state has to
        // be set here.
        source.setEventChecked(37, false);

        // One relative and one absolute list on either side of the measure codes, so that both
        // ways of converting harmonics are used. Absolute values additionally pass through a unit
        // factor on their way to the record and back.
        source.setHarmonicThresholdRelative(15, true);
        source.setHarmonicThresholdRelative(29, true);
        source.setHarmonicThresholdRelative(16, false);
        source.setHarmonicThresholdRelative(30, false);
        // Lists 15 and 16 start at order 2, lists 29 and 30 at order 0. The relative lists rise
        // and the absolute ones fall with the order: order 10 gets 5, 90, 2.5 and 50. A list
        // stored under another measure or shifted by one order would not match.
        for (int order = 0; order <= 50; ++order) {
            if (order >= 2) {
                source.setEventThresholdValue(15, kMax, kAny, order, order * 0.5);
                source.setEventThresholdValue(16, kMax, kAny, order, 100 - order);
            }
            source.setEventThresholdValue(29, kMax, kAny, order, order * 0.25);
            source.setEventThresholdValue(30, kMax, kAny, order, 60 - order);
        }

        OqtMeterRecordingConfiguration record;
        record.configurationFlags().setMethodPower(general.passivePowerMethod());
        const Vtl15CasR35Event converter;
        QCOMPARE(converter.write(record, source), Status_Ok);

        // A second section on the same general settings. It has seen none of the values set above,
        // so what it holds after reading must have come through the record.
        Vtl15CpsEvent target(&general);
        QCOMPARE(converter.read(target, record), Status_Ok);
        for (const Slot& slot : carried) {
            const QString where = QStringLiteral("measure %1 type %2 channel %3")
                                      .arg(slot.measure)
                                      .arg(slot.type)
                                      .arg(slot.channel);
            // The section works in double and the record in float, so both sides are narrowed to
            // float before they are compared.
            QVERIFY2(float(target.eventThreshold(slot.measure, slot.type, slot.channel))
                         == float(source.eventThreshold(slot.measure, slot.type, slot.channel)),
                     qPrintable(where));
        }
        for (int measure : events)
            QVERIFY2(target.isEventChecked(measure) == source.isEventChecked(measure),
                     qPrintable(QString::number(measure)));
        for (int measure : {15, 16, 29, 30}) {
            QCOMPARE(target.isHarmonicThresholdRelative(measure),
                     source.isHarmonicThresholdRelative(measure));
            // Starts at the first order that was filled above for the measure: 2 for 15 and 16, 0
            // for 29 and 30.
            for (int order = measure < 20 ? 2 : 0; order <= 50; ++order)
                QCOMPARE(float(target.eventThresholdValue(measure, kMax, kAny, order)),
                         float(source.eventThresholdValue(measure, kMax, kAny, order)));
        }
    }

    // Group identifiers run two ahead of the measure codes from the THD groups on.
    void maximumLandsInItsGroup_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("group");
        // Expected measurement base in the group's configuration: 1 for the THD and TID rows, 0
        // for the other rows of this table.
        QTest::addColumn<int>("measurementBase");
        QTest::newRow("apparent energy") << 14 << 14 << 0;
        QTest::newRow("DC voltage") << 20 << 20 << 0;
        QTest::newRow("voltage THD") << 22 << 24 << 1;
        QTest::newRow("current THD") << 23 << 25 << 1;
        QTest::newRow("K factor") << 24 << 26 << 0;
        // The shift by two does not hold throughout: 245 and 249 fill groups 27 and 28, so that 27
        // and 28 themselves move on to 29 and 30, while phase jump keeps 50. The groups therefore
        // have to be listed one by one.
        QTest::newRow("voltage unbalance") << 245 << 27 << 0;
        QTest::newRow("current unbalance") << 249 << 28 << 0;
        QTest::newRow("Pst") << 27 << 29 << 0;
        QTest::newRow("Plt") << 28 << 30 << 0;
        QTest::newRow("voltage TID") << 31 << 33 << 1;
        QTest::newRow("current TID") << 32 << 34 << 1;
        QTest::newRow("phase jump") << 50 << 50 << 0;
    }

    void maximumLandsInItsGroup()
    {
        QFETCH(int, measure);
        QFETCH(int, group);
        QFETCH(int, measurementBase);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(measure, kMax, kAny, 7.5);
        section.setEventChecked(measure, true);

        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR35Event().write(record, section), Status_Ok);
        QCOMPARE(groupMaximum(record, group), 7.5f);
        QVERIFY(configOf(record, group).registerEvents());
        QCOMPARE(int(configOf(record, group).measurementBase()), measurementBase);
        // Kind 0 marks an absolute threshold.
        QCOMPARE(int(configOf(record, group).thresholdValue()), 0);
    }

    // Each threshold of the section has one field of one group, in both directions; the
    // voltage and frequency limits go as relative to the nominal value, the others as absolute.
    void thresholdHasItsRecordField_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("index");
        // Expected threshold kind in the group's configuration: 1 for relative, 0 for absolute.
        QTest::addColumn<int>("kind");
        QTest::newRow("voltage swell") << 0 << kMax << 0 << 0 << int(VoltageField) << 0 << 1;
        QTest::newRow("voltage dip") << 0 << kMin << 0 << 0 << int(VoltageField) << 1 << 1;
        QTest::newRow("voltage interruption")
            << 0 << kMinMin << 0 << 0 << int(VoltageField) << 2 << 1;
        QTest::newRow("N-PE voltage") << 0 << kMax << 3 << 0 << int(VoltageField) << 3 << 1;
        QTest::newRow("phase current minimum")
            << 1 << kMin << 7 << 1 << int(CurrentField) << 0 << 0;
        QTest::newRow("phase current maximum")
            << 1 << kMax << 7 << 1 << int(CurrentField) << 1 << 0;
        QTest::newRow("N current minimum") << 1 << kMin << 10 << 1 << int(CurrentField) << 2 << 0;
        QTest::newRow("N current maximum") << 1 << kMax << 10 << 1 << int(CurrentField) << 3 << 0;
        QTest::newRow("frequency minimum") << 4 << kMin << kAny << 4 << int(RangeField) << 0 << 1;
        QTest::newRow("frequency maximum") << 4 << kMax << kAny << 4 << int(RangeField) << 1 << 1;
        QTest::newRow("current crest factor")
            << 3 << kMax << kAny << 3 << int(RangeField) << 1 << 0;
        QTest::newRow("power factor minimum")
            << 10 << kMin << kAny << 10 << int(RangeField) << 0 << 0;
        // Measure 20 is spread over two groups: its minimum belongs to the first range of group
        // 22, while maximumLandsInItsGroup_data() expects its maximum in group 20.
        QTest::newRow("DC voltage minimum")
            << 20 << kMin << kAny << 22 << int(RangeListField) << 0 << 0;
        QTest::newRow("DC current minimum")
            << 21 << kMin << kAny << 23 << int(RangeField) << 0 << 0;
        // The list groups do not carry the code of their measure: 45 and 204 lie in group 46,
        // although 46 is also a measure code, and 207 lies in group 47.
        QTest::newRow("first tan phi minimum")
            << 45 << kMin << kAny << 46 << int(RangeListField) << 0 << 0;
        QTest::newRow("third tan phi maximum")
            << 204 << kMax << kAny << 46 << int(RangeListField) << 5 << 0;
        QTest::newRow("third reactive energy")
            << 207 << kMax << kAny << 47 << int(MaximumListField) << 2 << 0;
        // 12 and 240 share one event of the section: the group's second maximum is read last.
        QTest::newRow("negative active energy")
            << 240 << kMax << kAny << 12 << int(EnergyField) << 1 << 0;
    }

    void thresholdHasItsRecordField()
    {
        QFETCH(int, measure);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(int, group);
        QFETCH(int, field);
        QFETCH(int, index);
        QFETCH(int, kind);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(measure, type, channel, 7.25);
        // Confirms that the section itself accepts this combination of type and channel, so that a
        // failure further down points to the converter.
        QCOMPARE(section.eventThreshold(measure, type, channel), 7.25);

        OqtMeterRecordingConfiguration record;
        const Vtl15CasR35Event converter;
        QCOMPARE(converter.write(record, section), Status_Ok);
        QCOMPARE(recordField(record, group, field, index), 7.25f);
        QCOMPARE(int(configOf(record, group).thresholdValue()), kind);

        // Reading starts from a fresh record with one field set to another value, 3.5, so the 7.25
        // written before cannot be mistaken for the result.
        OqtMeterRecordingConfiguration read;
        setRecordField(read, group, field, index, 3.5f);
        Vtl15CpsEvent target(&general);
        QCOMPARE(converter.read(target, read), Status_Ok);
        QCOMPARE(target.eventThreshold(measure, type, channel), 3.5);
    }

    void groupsThatStopTheConversion_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::addColumn<int>("group");
        // If set, the group is present but of another class, so a cast to the expected class gives
        // null. The rows expect the same outcome as for a missing group.
        QTest::addColumn<bool>("substitute");
        QTest::addColumn<bool>("controlSignal");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<int>("status");
        // Tells whether the conversion reached its final group, which separates a skipped group
        // from one that ends the run.
        QTest::addColumn<bool>("lastStepDone");
        QTest::newRow("write without voltage")
            << true << 0 << false << true << true << int(Status_NotFound) << false;
        QTest::newRow("write with mistyped voltage")
            << true << 0 << true << true << true << int(Status_NotFound) << false;
        QTest::newRow("write without current")
            << true << 1 << false << true << true << int(Status_NotFound) << false;
        // Group 4 is treated differently by direction: without it writing stops with
        // Status_NotFound, while reading warns and goes on to the end.
        QTest::newRow("write without frequency")
            << true << 4 << false << true << true << int(Status_NotFound) << false;
        QTest::newRow("write without control signal")
            << true << 35 << false << true << true << int(Status_NotFound) << false;
        // Without a power group writing just warns; the groups after it are still written and the
        // status stays Status_Ok.
        QTest::newRow("write without power group")
            << true << 5 << false << true << true << int(Status_Ok) << true;
        QTest::newRow("write with mistyped power group")
            << true << 5 << true << true << true << int(Status_Ok) << true;
        QTest::newRow("read without voltage")
            << false << 0 << false << true << true << int(Status_NotFound) << false;
        QTest::newRow("read without current")
            << false << 1 << false << true << true << int(Status_NotFound) << false;
        QTest::newRow("read without frequency")
            << false << 4 << false << true << true << int(Status_Ok) << true;
        QTest::newRow("read without control signal")
            << false << 35 << false << true << true << int(Status_NotFound) << false;
        // With the signal switched off, reading does without group 35 altogether: no warning, and
        // the status is Status_Ok. With the signal on, the same gap ends the reading.
        QTest::newRow("read without disabled control signal")
            << false << 35 << false << false << false << int(Status_Ok) << true;
        QTest::newRow("read without RVC")
            << false << 39 << false << true << true << int(Status_NotFound) << false;
        QTest::newRow("read without waveshape")
            << false << 49 << false << true << true << int(Status_Ok) << true;
    }

    // The last step of writing is the RVC group, of reading the phase-jump group.
    void groupsThatStopTheConversion()
    {
        QFETCH(bool, writing);
        QFETCH(int, group);
        QFETCH(bool, substitute);
        QFETCH(bool, controlSignal);
        QFETCH(bool, warns);
        QFETCH(int, status);
        QFETCH(bool, lastStepDone);

        Vtl15CpsGeneral general;
        prepare(general);
        // Changed after prepare(), which turns the signal on, and before the event section is
        // built.
        general.setControlSignalUR1Enabled(controlSignal);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(37, kMax, kAny, 2.5);
        // Differs from the 45 put into the record below: after reading, 45 means that the last
        // step ran and 30 that it did not.
        section.setEventThreshold(50, kMax, kAny, 30);

        // The test itself uses group 50 in each row and group 39 in the writing rows, so new rows
        // must not remove these.
        FakePartialRecord record;
        if (substitute)
            record.partialGroups.substitutes[group] = std::make_unique<Vtl15CmsR35GroupRVC>();
        else
            record.partialGroups.missing.insert(group);
        setGroupMaximum(record, 50, 45);
        // The expected message has to be announced before the conversion, and the test fails if it
        // does not arrive. The pattern is closed with $ so that the number must match in full:
        // without it, a pattern for group 4 would accept 49 as well.
        if (warns)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^null pointer %1$").arg(group)));

        const Vtl15CasR35Event converter;
        if (writing) {
            QCOMPARE(int(converter.write(record, section)), status);
            // A fresh RVC group is expected to hold NaN as its first value, so any number there,
            // 2.5 in this test, shows that writing got to its last step.
            const float rvc =
                dynamic_cast<Vtl15CmsR35GroupRVC*>(record.groups().group(39))->firstValue();
            QCOMPARE(!std::isnan(rvc), lastStepDone);
        } else {
            QCOMPARE(int(converter.read(section, record)), status);
            QCOMPARE(section.eventThreshold(50, kMax, kAny) == 45.0, lastStepDone);
        }
    }

    void dcVoltageMaximumFromOlderGroup_data()
    {
        QTest::addColumn<bool>("rangeGroupPresent");
        QTest::addColumn<float>("rangeMaximum");
        QTest::addColumn<double>("expected");
        QTest::newRow("range group decides") << true << 9.0f << 9.0;
        // An unset maximum in the range group counts like a missing group: both fall back on the
        // 12 of group 20.
        QTest::newRow("range group unset") << true << kUnset << 12.0;
        QTest::newRow("range group missing") << false << 9.0f << 12.0;
    }

    void dcVoltageMaximumFromOlderGroup()
    {
        QFETCH(bool, rangeGroupPresent);
        QFETCH(float, rangeMaximum);
        QFETCH(double, expected);

        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        FakePartialRecord record;
        // Filled before the group may be marked as missing, because it is reached through the
        // record itself.
        dynamic_cast<Vtl15CmsR35GroupMinMaxMultiple*>(record.groups().group(22))
            ->setRange(0, Vtl15CmsR35ValueRange(1.0f, rangeMaximum));
        setGroupMaximum(record, 20, 12.0f);
        // Only group 20 gets its switch turned on, so the switch read later tells which of the two
        // groups was used.
        setRegisterEvents(record, 20, true);
        if (!rangeGroupPresent) {
            record.partialGroups.missing.insert(22);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^null pointer 22$"));
        }
        QCOMPARE(Vtl15CasR35Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(20, kMax, kAny), expected);
        // Switch and threshold come from the same group. With 9 taken from group 22 the event must
        // be off, even though group 20 is on; with 12 it must be on.
        QVERIFY(section.isEventChecked(20) == (expected == 12.0));
    }

    void harmonicListLengthIsChecked_data()
    {
        QTest::addColumn<int>("count");
        // Last order that takes its value from the list, count + 1 as long as the list fits: ten
        // values reach order 11. A list of 60 ends at order 50, and for an empty one the 1 means
        // that no order changes.
        QTest::addColumn<int>("lastOrderSet");
        QTest::newRow("ten values") << 10 << 11;
        QTest::newRow("full list") << 49 << 50;
        QTest::newRow("longer list") << 60 << 50;
        QTest::newRow("empty list") << 0 << 1;
    }

    void harmonicListLengthIsChecked()
    {
        QFETCH(int, count);
        QFETCH(int, lastOrderSet);

        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        // 77 serves as a marker for untouched orders; the list values run from 1 to at most 60 and
        // cannot be confused with it.
        for (int order = 2; order <= 50; ++order)
            section.setEventThresholdValue(15, kMax, kAny, order, 77);

        OqtMeterRecordingConfiguration record;
        auto* group = dynamic_cast<Vtl15CmsR35GroupHarmonics*>(record.groups().group(15));
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        // Marks the list as relative, so the numbers reach the section without conversion through
        // the nominal voltage.
        config.setThresholdValue(1);
        group->setParameterConfig(config);
        QVector<float> values;
        for (int index = 0; index < count; ++index)
            values.append(float(index + 1));
        group->setThresholds(Vtl15CmsR35HarmonicsThresholds(values));

        QCOMPARE(Vtl15CasR35Event().read(section, record), Status_Ok);
        QVERIFY(section.isHarmonicThresholdRelative(15));
        for (int order = 2; order <= 50; ++order) {
            // Order n takes index n - 2, which holds n - 1: order 2 gets 1 and order 11 gets 10.
            // Orders beyond the list keep their marker and are not reset.
            const double expected = order <= lastOrderSet ? order - 1 : 77;
            QCOMPARE(section.eventThresholdValue(15, kMax, kAny, order), expected);
        }
    }

    // Absolute harmonic thresholds go to the analyzer in volts of the nominal voltage.
    void harmonicThresholdsThroughDisplayUnit()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        const double nominal = section.unitChoice().unitOptions(15).at(0).factor();
        // A zero, infinite or NaN factor would make the products below say nothing about the
        // conversion.
        QVERIFY(std::isfinite(nominal) && nominal > 0);
        section.setHarmonicThresholdRelative(15, false);
        section.setEventThresholdValue(15, kMax, kAny, 2, 5);

        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR35Event().write(record, section), Status_Ok);
        QCOMPARE(configOf(record, 15).thresholdValue(), quint8(0));
        QCOMPARE(configOf(record, 15).measurementBase(), quint8(1));
        const QVector<float> written = harmonicValues(record, 15);
        QCOMPARE(written.size(), 49);
        // The section holds percent of the nominal voltage: with a nominal value of 230, the 5 set
        // for order 2 would be written as 11.5.
        QCOMPARE(written.at(0), float(5 * nominal / 100));

        auto* group = dynamic_cast<Vtl15CmsR35GroupHarmonics*>(record.groups().group(15));
        // Reuses the record just written, whose threshold kind is still absolute. A tenth of the
        // nominal value must therefore come back as 10 percent, and the single entry belongs to
        // order 2.
        group->setThresholds(Vtl15CmsR35HarmonicsThresholds(QVector<float>{float(nominal / 10)}));
        QCOMPARE(Vtl15CasR35Event().read(section, record), Status_Ok);
        QCOMPARE(float(section.eventThresholdValue(15, kMax, kAny, 2)), 10.0f);
    }

    // A unit choice outside the offered units (from a settings file) leaves the record's list.
    void invalidUnitChoiceKeepsHarmonicList()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.unitChoice().setUnitIndex(16, 5);
        section.setEventChecked(16, true);

        OqtMeterRecordingConfiguration record;
        // Keeps the list as it was before writing, to compare with it afterwards.
        const QVector<float> before =
            dynamic_cast<Vtl15CmsR35GroupHarmonics*>(record.groups().group(16))
                ->thresholds()
                .values();
        // The message names the measure and the rejected index. Writing does not fail over it: the
        // values are left alone, but the event switch still reaches the group.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid index 16 5$"));
        QCOMPARE(Vtl15CasR35Event().write(record, section), Status_Ok);
        QCOMPARE(harmonicValues(record, 16), before);
        QVERIFY(configOf(record, 16).registerEvents());
    }

    void controlSignalOffKeepsThreshold()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventChecked(33, true);
        section.setEventThreshold(33, kMax, kAny, 4.5);
        // Turned off only after the event was switched on and given its threshold, so the section
        // goes on holding settings for a signal that is not in use.
        general.setControlSignalUR1Enabled(false);

        OqtMeterRecordingConfiguration record;
        // Starts with the record's switch on, so that the off state checked below can only be the
        // work of write().
        setRegisterEvents(record, 35, true);
        const Vtl15CasR35Event converter;
        QCOMPARE(converter.write(record, section), Status_Ok);
        auto* group = dynamic_cast<Vtl15CmsR35GroupControlSignal*>(record.groups().group(35));
        QVERIFY(!group->parameterConfig().registerEvents());
        QCOMPARE(group->parameterConfig().thresholdValue(), quint8(1));
        QCOMPARE(group->threshold(), 4.5f);

        // Threshold and switch in the record now both differ from the section. Reading must ignore
        // them while the signal is off, so the section keeps 4.5 and its stored switch stays on.
        group->setThreshold(8.0f);
        setRegisterEvents(record, 35, false);
        QCOMPARE(converter.read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(33, kMax, kAny), 4.5);
        QVERIFY(section.isEventCheckedStored(33));
    }

    void unbalanceGroupCarriesOneThreshold()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(245, kMax, kAny, 3.5);

        OqtMeterRecordingConfiguration record;
        const Vtl15CasR35Event converter;
        QCOMPARE(converter.write(record, section), Status_Ok);
        QCOMPARE(groupMaximum(record, 27), 3.5f);

        // Changed from 3.5 so that the values found below must come from reading. The one maximum
        // of group 27 is handed to all five unbalance measures, although writing took it from 245.
        setGroupMaximum(record, 27, 4.5f);
        QCOMPARE(converter.read(section, record), Status_Ok);
        for (int measure : {245, 246, 247, 25, 248})
            QCOMPARE(section.eventThreshold(measure, kMax, kAny), 4.5);
    }

    // The RVC settings are taken over even where the section offers no RVC events.
    void rvcReadWhileUnavailable()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        // This averaging time makes measure 37 unavailable; the check below makes sure of that,
        // since the test would prove nothing otherwise.
        general.setAveragingTime(1);
        Vtl15CpsEvent section(&general);
        QVERIFY(!section.isEventAvailable(37));

        OqtMeterRecordingConfiguration record;
        auto* rvc = dynamic_cast<Vtl15CmsR35GroupRVC*>(record.groups().group(39));
        rvc->setFirstValue(3.0f);
        rvc->setSecondValue(1.5f);
        setRegisterEvents(record, 39, true);
        QCOMPARE(Vtl15CasR35Event().read(section, record), Status_Ok);
        // The stored switch is asked for because the event is not offered at the moment. The first
        // value of the group becomes the maximum and the second the hysteresis.
        QVERIFY(section.isEventCheckedStored(37));
        QCOMPARE(section.eventThreshold(37, kMax, kAny), 3.0);
        QCOMPARE(section.eventThreshold(37, kHysteresis, kAny), 1.5);
    }

    // Both measures of an energy group share its one switch.
    void energyGroupSwitchNeedsBothEvents()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        // Switching on 12 is enough, as 12 and 240 stand for one event in the section. For the
        // same reason the 1000 set for 12 is found below in the group's second threshold.
        section.setEventChecked(12, true);
        section.setEventThreshold(12, kMax, kAny, 1000);

        OqtMeterRecordingConfiguration record;
        const Vtl15CasR35Event converter;
        QCOMPARE(converter.write(record, section), Status_Ok);
        auto* energy = dynamic_cast<Vtl15CmsR35GroupEnergy*>(record.groups().group(12));
        QVERIFY(energy->parameterConfig().registerEvents());
        QCOMPARE(energy->thresholds().second(), 1000.0f);

        // With the group's one switch off, reading must turn off both measure codes.
        setRegisterEvents(record, 12, false);
        QCOMPARE(converter.read(section, record), Status_Ok);
        QVERIFY(!section.isEventChecked(12));
        QVERIFY(!section.isEventChecked(240));
    }

    void waveshapeDuration_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("expected");
        // The fraction is dropped, not rounded: 12.7 becomes 12 and not 13.
        QTest::newRow("whole seconds") << 12.0 << 12;
        QTest::newRow("fraction cut") << 12.7 << 12;
        // A duration that cannot be expressed in whole seconds leaves the record's 5 as it is, and
        // writing still returns Status_Ok.
        QTest::newRow("not a number keeps the record's") << double(kUnset) << 5;
        QTest::newRow("too large keeps the record's") << 1e12 << 5;
    }

    void waveshapeDuration()
    {
        QFETCH(double, seconds);
        QFETCH(int, expected);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(49, kTime, kAny, seconds);

        OqtMeterRecordingConfiguration record;
        // The pointer is taken before writing and used again afterwards, so the test counts on
        // write() changing the group in place.
        auto* waveshape = dynamic_cast<Vtl::GroupMaxTime*>(record.groups().group(49));
        waveshape->setTime(5);
        // Picks the two rows that expect a warning. NaN needs its own test, because a comparison
        // such as seconds > 1e9 is false for it.
        if (!std::isfinite(seconds) || seconds > 1e9)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid waveshape duration"));
        QCOMPARE(Vtl15CasR35Event().write(record, section), Status_Ok);
        QCOMPARE(int(waveshape->time()), expected);
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc file has to
// be included here for the meta-object that Qt Test uses to find the slots.
VTL_TEST_MAIN_CORE(TstVtl15CasR35Event)
#include "tst_vtl15casr35event.moc"
