// The R18 event converter: harmonic limits up to order 40, the groups the R18 lacks, the DC
// fallbacks and the groups a conversion cannot go on without.

#include "VtlTest.h"

#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CasR18Event.h"
#include "Vtl15CmsR35GroupCurrent.h"
#include "Vtl15CmsR35GroupEnergy.h"
#include "Vtl15CmsR35GroupHarmonics.h"
#include "Vtl15CmsR35GroupInterharmonics.h"
#include "Vtl15CmsR35GroupMax.h"
#include "Vtl15CmsR35GroupMaxMultiple.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupVoltage.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <cmath>

using namespace Vtl15;

namespace {

constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
// Passed as the channel for limits that are not held per channel. Measure 0 is addressed with
// channels 0 and 3 in these tests, measure 1 with 7 and 10.
constexpr int kAny = 254;

// The group is used without a null check, so the id must be one the record holds.
const Vtl15CmsR35ParameterConfig& configOf(OqtMeterRecordingConfiguration& record, int id)
{
    return record.groups().group(id)->parameterConfig();
}

// Changes a copy of the group's configuration and stores it back whole, so the threshold kind and
// the measurement base beside the event flag keep their values.
void setRegisterEvents(OqtMeterRecordingConfiguration& record, int id, bool on)
{
    Vtl15CmsR35GroupBase* group = record.groups().group(id);
    Vtl15CmsR35ParameterConfig config = group->parameterConfig();
    config.setRegisterEvents(on);
    group->setParameterConfig(config);
}

// Gives null when the record has no such group or when the group is of another class. orderValues
// uses that to tell its two list classes apart; the other callers use the pointer at once, so
// their id and class must match.
template <typename Group>
Group* groupOf(OqtMeterRecordingConfiguration& record, int id)
{
    return dynamic_cast<Group*>(record.groups().group(id));
}

// Position 0 is order 2 in a harmonics list and order 0 in an interharmonics list. Any id that is
// not a harmonics group must be an interharmonics group.
QVector<float> orderValues(OqtMeterRecordingConfiguration& record, int id)
{
    if (auto* harmonics = groupOf<Vtl15CmsR35GroupHarmonics>(record, id))
        return harmonics->thresholds().values();
    return groupOf<Vtl15CmsR35GroupInterharmonics>(record, id)->thresholds().values();
}

// Every group from 2 on holds numbers of its own and records events: a range (g, 100 + g), a
// maximum 100 + g, an energy pair (100 + g, 200 + g), list entry i (10 g + i, 1000 + 10 g + i).
void fillGroups(OqtMeterRecordingConfiguration& record)
{
    // Groups 0 and 1 are left out because their limits have classes of their own, for voltage and
    // current; a test that needs them fills them itself.
    for (int id = 2; id <= 52; ++id) {
        // Not every id in the range need have a group.
        Vtl15CmsR35GroupBase* group = record.groups().group(id);
        if (!group)
            continue;
        setRegisterEvents(record, id, true);
        const float g = float(id);
        // The first class that matches decides how the group is filled. A group of none of these
        // classes gets its event flag and keeps its limits.
        if (auto* list = dynamic_cast<Vtl15CmsR35GroupMinMaxMultiple*>(group)) {
            // Group 46, entry 3 becomes (463, 1463), so a limit of 1463 names both the group and
            // the entry it was read from.
            for (int i = 0; i < list->rangeCount(); ++i)
                list->setRange(i, Vtl15CmsR35ValueRange(10 * g + i, 1000 + 10 * g + i));
        } else if (auto* maxima = dynamic_cast<Vtl15CmsR35GroupMaxMultiple*>(group)) {
            for (int i = 0; i < maxima->valueCount(); ++i)
                maxima->setValue(i, 1000 + 10 * g + i);
        } else if (auto* range = dynamic_cast<Vtl15CmsR35GroupMinMax*>(group)) {
            range->setRange(Vtl15CmsR35ValueRange(g, 100 + g));
        } else if (auto* maximum = dynamic_cast<Vtl15CmsR35GroupMax*>(group)) {
            // Group 14 gets 114. A range group has the same 100 + g at its upper end, so the
            // maximum identifies the group whichever of the two classes it is.
            maximum->setValue(100 + g);
        } else if (auto* energy = dynamic_cast<Vtl15CmsR35GroupEnergy*>(group)) {
            energy->setThresholds(Vtl15CmsR35EnergyThresholds(100 + g, 200 + g));
        }
    }
}

// Where a written limit lands in a group: the range's ends, the maximum, the energy pair, or
// entry i of a list.
enum Field {
    RangeMin,
    RangeMax,
    Maximum,
    EnergyFirst,
    EnergySecond,
    EntryMin,
    EntryMax,
    Entry
};

// Reads back one limit of a group as a double. The index matters for list entries only, and the
// default branch serves Entry. The cast behind each branch must succeed, so the field has to suit
// the group's class: group 22 takes EntryMin or EntryMax, group 23 RangeMin or RangeMax.
double fieldOf(OqtMeterRecordingConfiguration& record, int id, int field, int index)
{
    switch (field) {
    case RangeMin: return groupOf<Vtl15CmsR35GroupMinMax>(record, id)->range().minimum();
    case RangeMax: return groupOf<Vtl15CmsR35GroupMinMax>(record, id)->range().maximum();
    case Maximum: return groupOf<Vtl15CmsR35GroupMax>(record, id)->value();
    case EnergyFirst: return groupOf<Vtl15CmsR35GroupEnergy>(record, id)->thresholds().first();
    case EnergySecond: return groupOf<Vtl15CmsR35GroupEnergy>(record, id)->thresholds().second();
    case EntryMin:
        return groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, id)->range(index).minimum();
    case EntryMax:
        return groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, id)->range(index).maximum();
    default: return groupOf<Vtl15CmsR35GroupMaxMultiple>(record, id)->value(index);
    }
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without it. Most tests fill a section or a record, convert it once and
// compare single limits. Limits that should be left alone, or overwritten, are first given a
// number that the conversion would not produce, so that the two outcomes can be told apart.
class TstVtl15CasR18Event : public QObject
{
    Q_OBJECT

private:
    // The general section of each test receives a pointer to this analyzer. As a member of the
    // test object it outlives those sections, which are locals of the test functions.
    FakeRecordingAnalyzer m_analyzer;

    // Wye point with neutral, 230 V, every measure available.
    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
        general.setMainsType(3);
        general.setClampsType(2);
        // absoluteHarmonicsInVolts depends on this value: it gives the volt unit its factor of
        // 230.
        general.setNominalVoltageValue(230);
    }

private slots:
    // Orders above 40 are not the R18's: the list carries zeros there, whatever the section
    // holds, and reading sets those orders to 0.
    void ordersAboveFortyAreZero_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("firstOrder");
        // The size counts up to order 50 although the R18 stops at 40: orders 2 to 50 make 49
        // entries, orders 0 to 50 make 51.
        QTest::addColumn<int>("listSize");
        QTest::newRow("voltage harmonics") << 15 << 15 << 2 << 49;
        QTest::newRow("current harmonics") << 16 << 16 << 2 << 49;
        // Measure and group numbers differ for the interharmonics: measure 29 goes with group 31
        // and measure 30 with group 32.
        QTest::newRow("voltage interharmonics") << 29 << 31 << 0 << 51;
        QTest::newRow("current interharmonics") << 30 << 32 << 0 << 51;
    }

    void ordersAboveFortyAreZero()
    {
        QFETCH(int, measure);
        QFETCH(int, group);
        QFETCH(int, firstOrder);
        QFETCH(int, listSize);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent source(&general);
        // With relative limits the numbers reach the record unscaled, so they can be compared
        // directly with what was set.
        source.setHarmonicThresholdRelative(measure, true);
        // Each order gets a number of its own, so a list shifted by one entry would show. The
        // halves are exact in a float, which lets the written values be compared without rounding.
        for (int order = firstOrder; order <= 50; ++order)
            source.setEventThresholdValue(measure, kMax, kAny, order, order + 0.5);

        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR18Event().write(record, source), Status_Ok);
        const QVector<float> values = orderValues(record, group);
        QCOMPARE(values.size(), listSize);
        for (int index = 0; index < listSize; ++index) {
            const int order = firstOrder + index;
            // In a harmonics list index 38 is order 40 and holds 40.5, and index 39 is the first
            // zero. In an interharmonics list the last limit is 40.5 at index 40.
            QCOMPARE(values.at(index), order <= 40 ? float(order + 0.5) : 0.0f);
        }
        QCOMPARE(configOf(record, group).measurementBase(), quint8(1));
        // 1 goes with relative limits; absoluteHarmonicsInVolts expects 0 here for limits in
        // volts.
        QCOMPARE(configOf(record, group).thresholdValue(), quint8(1));

        Vtl15CpsEvent target(&general);
        // The 77 shows that reading really writes the zeros above order 40 and does not just leave
        // them as they were.
        for (int order = firstOrder; order <= 50; ++order)
            target.setEventThresholdValue(measure, kMax, kAny, order, 77);
        QCOMPARE(Vtl15CasR18Event().read(target, record), Status_Ok);
        QVERIFY(target.isHarmonicThresholdRelative(measure));
        for (int order = firstOrder; order <= 50; ++order)
            QCOMPARE(target.eventThresholdValue(measure, kMax, kAny, order),
                     order <= 40 ? order + 0.5 : 0.0);
    }

    // A short list sets the orders it holds, leaves the rest up to 40 and zeroes 41 to 50.
    void shortHarmonicListSetsItsOrders()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        for (int order = 2; order <= 50; ++order)
            section.setEventThresholdValue(15, kMax, kAny, order, 77);
        OqtMeterRecordingConfiguration record;
        auto* group = groupOf<Vtl15CmsR35GroupHarmonics>(record, 15);
        Vtl15CmsR35ParameterConfig config = group->parameterConfig();
        // Marks the list as relative, so its values are taken as they stand and not converted from
        // volts.
        config.setThresholdValue(1);
        group->setParameterConfig(config);
        QVector<float> values;
        // Ten values, 1 to 10, belong to orders 2 to 11.
        for (int index = 0; index < 10; ++index)
            values.append(float(index + 1));
        group->setThresholds(Vtl15CmsR35HarmonicsThresholds(values));

        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        for (int order = 2; order <= 50; ++order) {
            // Order 11 is the last one in the list and reads 10. Order 12 keeps its 77, and so
            // does order 40; order 41 becomes 0.
            const double expected = order <= 11 ? order - 1 : order <= 40 ? 77 : 0;
            QCOMPARE(section.eventThresholdValue(15, kMax, kAny, order), expected);
        }
    }

    // With the harmonic unit in volts, 5 % of Un 230 V goes to the analyzer as 11.5.
    void absoluteHarmonicsInVolts()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setHarmonicThresholdRelative(15, false);
        // The unit choice applies because the limit is absolute. The next check makes sure that
        // option 0 is the one with factor 230, on which the expected 11.5 rests.
        section.unitChoice().setUnitIndex(15, 0);
        QCOMPARE(section.unitChoice().unitOptions(15).at(0).factor(), 230.0);
        section.setEventThresholdValue(15, kMax, kAny, 2, 5);

        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(configOf(record, 15).thresholdValue(), quint8(0));
        // Entry 0 is order 2: 5 / 100 * 230 = 11.5.
        QCOMPARE(orderValues(record, 15).at(0), 11.5f);

        // Overwrites the 5 in the section, so that the 5.0 expected below can only come from the
        // record: 11.5 / 230 * 100.
        section.setEventThresholdValue(15, kMax, kAny, 2, 1);
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThresholdValue(15, kMax, kAny, 2), 5.0);
    }

    // A unit index outside the measure's options (from a settings file) is refused: the
    // record's list stays as it was.
    void invalidUnitIndexChangesNoList()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.unitChoice().setUnitIndex(16, 5);
        section.setEventChecked(16, true);
        // This limit must not reach the record, since there is no factor to convert it with.
        section.setEventThresholdValue(16, kMax, kAny, 2, 3);

        OqtMeterRecordingConfiguration record;
        const QVector<float> before = orderValues(record, 16);
        // Has to stand before the write that logs the warning. Qt Test also fails the test if the
        // announced message never comes, so this checks the warning as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid index 16 5$"));
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(orderValues(record, 16), before);
        // Only the list is refused. The event flag of the same group is still written, and the
        // conversion ends with Status_Ok.
        QVERIFY(configOf(record, 16).registerEvents());
    }

    // Without the voltage or the current group (or, writing, the frequency group) the
    // conversion stops with Status_NotFound; what follows is left as it was.
    void missingGroupEndsConversion_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<bool>("writing");
        QTest::addColumn<int>("status");
        QTest::newRow("voltage, writing") << 0 << true << int(Status_NotFound);
        QTest::newRow("current, writing") << 1 << true << int(Status_NotFound);
        QTest::newRow("frequency, writing") << 4 << true << int(Status_NotFound);
        QTest::newRow("voltage, reading") << 0 << false << int(Status_NotFound);
        QTest::newRow("current, reading") << 1 << false << int(Status_NotFound);
        // The frequency group is needed for writing only. Reading without it logs the warning and
        // goes on.
        QTest::newRow("frequency, reading") << 4 << false << int(Status_Ok);
        // Stands for the groups a conversion can do without: the warning comes, but the later
        // groups are still converted.
        QTest::newRow("THD, writing") << 24 << true << int(Status_Ok);
    }

    void missingGroupEndsConversion()
    {
        QFETCH(int, missing);
        QFETCH(bool, writing);
        QFETCH(int, status);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventChecked(0, true);
        section.setEventThreshold(0, kMax, 0, 110);
        // Measure 28 belongs to group 30, the flicker group that shows below whether the
        // conversion got that far.
        section.setEventChecked(28, true);
        section.setEventThreshold(28, kMax, kAny, 9);

        FakePartialRecord record;
        setRegisterEvents(record, 0, true);
        groupOf<Vtl15CmsR35GroupVoltage>(record, 0)->setThresholds(
            Vtl15CmsR35VoltageThresholds(120, 80, 10));
        // The record starts with 5 and events off, the section with 9 and events on. After a write
        // the group shows which side it holds.
        groupOf<Vtl15CmsR35GroupMax>(record, 30)->setValue(5);
        setRegisterEvents(record, 30, false);
        // Marked only after the record is filled, because group 0 is itself filled above and is
        // the missing one in some rows.
        record.partialGroups.missing.insert(missing);

        // Expected in every row, including those that end with Status_Ok.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("null pointer %1").arg(missing)));
        Vtl15CpsEvent target(&general);
        const Vtl15CasR18Event converter;
        const Status result =
            writing ? converter.write(record, section) : converter.read(target, record);
        QCOMPARE(int(result), status);
        // The flicker group comes late in both directions: it is converted only when nothing
        // stopped the conversion.
        const bool completed = status == int(Status_Ok);
        if (writing) {
            QCOMPARE(groupOf<Vtl15CmsR35GroupMax>(record, 30)->value(), completed ? 9.0f : 5.0f);
            QCOMPARE(configOf(record, 30).registerEvents(), completed);
        } else {
            // Compares two truth values: the limit must be 5 after a completed read and must be
            // something else after a stopped one.
            QCOMPARE(target.eventThreshold(28, kMax, kAny) == 5.0, completed);
        }
    }

    // The R18 has no N-PE limit: the voltage group's is neither written nor read.
    void noNeutralVoltageLimit()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(0, kMax, 3, 12);
        section.setEventThreshold(0, kMinMin, 0, 10);
        section.setEventThreshold(0, kMin, 0, 90);
        section.setEventThreshold(0, kMax, 0, 110);
        OqtMeterRecordingConfiguration record;
        auto* voltage = groupOf<Vtl15CmsR35GroupVoltage>(record, 0);
        // The voltage group has a place for this limit. The 4 differs from the 12 in the section,
        // so an unwanted write would show.
        voltage->setExtraThreshold(4);
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(voltage->extraThreshold(), 4.0f);
        // The three thresholds are in the order maximum, minimum, lowest minimum: 110, 90, 10.
        QCOMPARE(voltage->thresholds().threshold0(), 110.0f);
        QCOMPARE(voltage->thresholds().threshold1(), 90.0f);
        QCOMPARE(voltage->thresholds().threshold2(), 10.0f);
        QCOMPARE(configOf(record, 0).thresholdValue(), quint8(1));

        Vtl15CpsEvent target(&general);
        // 13 differs from the 4 in the record, so it stays only if reading passes over this limit.
        target.setEventThreshold(0, kMax, 3, 13);
        QCOMPARE(Vtl15CasR18Event().read(target, record), Status_Ok);
        QCOMPARE(target.eventThreshold(0, kMax, 3), 13.0);
        QCOMPARE(target.eventThreshold(0, kMinMin, 0), 10.0);
    }

    // One limit for the voltage unbalance family: written from 245, read into all five.
    void unbalanceFamilyShareOneLimit()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        // Setting 245 is enough because the family shares one event. writesEachGroupFromItsMeasure
        // sets measure 25 instead and finds its 1025 in the same group 27.
        section.setEventThreshold(245, kMax, kAny, 2);
        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(groupOf<Vtl15CmsR35GroupMax>(record, 27)->value(), 2.0f);

        Vtl15CpsEvent target(&general);
        QCOMPARE(Vtl15CasR18Event().read(target, record), Status_Ok);
        for (int measure : {245, 246, 247, 25, 248})
            QCOMPARE(target.eventThreshold(measure, kMax, kAny), 2.0);
    }

    // A list group holding fewer entries than its measures reads only those it holds.
    void shortListGroupReadsItsEntries()
    {
        OqtMeterRecordingConfiguration record;
        auto* group = groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, 46);
        // The group normally serves 45, 203, 204 and 205 in that order. Two entries cover 45 and
        // 203 only.
        group->setRanges({Vtl15CmsR35ValueRange(-1, 1), Vtl15CmsR35ValueRange(-2, 2)});
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        // The 9 must survive for the two measures that have no entry in the shortened list.
        section.setEventThreshold(204, kMax, kAny, 9);
        section.setEventThreshold(205, kMax, kAny, 9);
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(45, kMax, kAny), 1.0);
        QCOMPARE(section.eventThreshold(203, kMin, kAny), -2.0);
        QCOMPARE(section.eventThreshold(204, kMax, kAny), 9.0);
        QCOMPARE(section.eventThreshold(205, kMax, kAny), 9.0);
    }

    // The DC voltage maximum comes from group 20 when group 22 is missing or has none.
    void dcVoltageFallback_data()
    {
        QTest::addColumn<bool>("rangeGroupPresent");
        QTest::addColumn<float>("rangeMaximum");
        QTest::addColumn<double>("expected");
        QTest::newRow("no range group") << false << 0.0f << 33.0;
        // NaN is how a range says that it has no maximum. A plain 0 would be a limit like any
        // other.
        QTest::newRow("range without maximum")
            << true << std::numeric_limits<float>::quiet_NaN() << 33.0;
        QTest::newRow("range with maximum") << true << 44.0f << 44.0;
    }

    void dcVoltageFallback()
    {
        QFETCH(bool, rangeGroupPresent);
        QFETCH(float, rangeMaximum);
        QFETCH(double, expected);
        FakePartialRecord record;
        // Group 22 is a list even for the DC voltage, and entry 0 is the one that counts. For the
        // current, group 23 is a single range.
        if (rangeGroupPresent)
            groupOf<Vtl15CmsR35GroupMinMaxMultiple>(record, 22)
                ->setRange(0, Vtl15CmsR35ValueRange(1, rangeMaximum));
        else
            record.partialGroups.missing.insert(22);
        groupOf<Vtl15CmsR35GroupMax>(record, 20)->setValue(33);

        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        // Announced for the row without the group only; in the other rows the warning does not
        // come, and waiting for it would fail the test.
        if (!rangeGroupPresent)
            QTest::ignoreMessage(QtWarningMsg, "null pointer 22");
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(20, kMax, kAny), expected);
    }

    // The DC current maximum comes from group 21 when group 23 has none.
    void dcCurrentFallback_data()
    {
        QTest::addColumn<float>("rangeMaximum");
        QTest::addColumn<double>("expected");
        // The 33 is the value the test puts in group 21. The minimum of group 23 stays at 1 in
        // both rows, so a range that is only half set still triggers the fallback.
        QTest::newRow("range without maximum") << std::numeric_limits<float>::quiet_NaN() << 33.0;
        QTest::newRow("range with maximum") << 44.0f << 44.0;
    }

    void dcCurrentFallback()
    {
        QFETCH(float, rangeMaximum);
        QFETCH(double, expected);
        OqtMeterRecordingConfiguration record;
        groupOf<Vtl15CmsR35GroupMinMax>(record, 23)
            ->setRange(Vtl15CmsR35ValueRange(1, rangeMaximum));
        groupOf<Vtl15CmsR35GroupMax>(record, 21)->setValue(33);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(21, kMax, kAny), expected);
    }

    // Each group is read into the measures of its row and no other: the numbers show which
    // group a limit came from, and every measure takes the group's event flag. The two energies
    // of a group share one event in the section, which keeps the second limit read.
    void readsEachGroupIntoItsMeasures_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("expected");
        struct Row
        {
            int measure;
            int type;
            int channel;
            double expected;
        };
        // The numbers follow fillGroups. Measure 20 expects 220 and 1220, entry 0 of group 22, and
        // not the 120 of group 20. Measure 205 expects 1463, entry 3 of group 46. Measures 12 and
        // 240 both expect 212, the second number of group 12, because it replaces the 112 read
        // first. Measure 1 takes channel 7 from the first current range and channel 10 from the
        // second.
        const Row rows[] = {
            {0, kMax, 0, 110},       {0, kMin, 0, 90},       {0, kMinMin, 0, 10},
            {1, kMin, 7, 0.5},       {1, kMax, 7, 50},       {1, kMin, 10, 0.25},
            {1, kMax, 10, 25},       {2, kMin, kAny, 2},     {2, kMax, kAny, 102},
            {4, kMax, kAny, 104},    {6, kMax, kAny, 106},   {128, kMax, kAny, 106},
            {8, kMin, kAny, 8},      {129, kMin, kAny, 8},   {11, kMax, kAny, 111},
            {12, kMax, kAny, 212},   {240, kMax, kAny, 212}, {13, kMax, kAny, 213},
            {241, kMax, kAny, 213},  {14, kMax, kAny, 114},  {20, kMin, kAny, 220},
            {20, kMax, kAny, 1220},  {21, kMin, kAny, 23},   {21, kMax, kAny, 123},
            {22, kMax, kAny, 124},   {23, kMax, kAny, 125},  {24, kMax, kAny, 126},
            {245, kMax, kAny, 127},  {248, kMax, kAny, 127}, {25, kMax, kAny, 127},
            {249, kMax, kAny, 128},  {26, kMax, kAny, 128},  {252, kMax, kAny, 128},
            {27, kMax, kAny, 129},   {28, kMax, kAny, 130},  {31, kMax, kAny, 133},
            {32, kMax, kAny, 134},   {45, kMin, kAny, 460},  {45, kMax, kAny, 1460},
            {205, kMax, kAny, 1463}, {46, kMax, kAny, 1470}, {206, kMax, kAny, 1471},
            {208, kMax, kAny, 1473},
        };
        // A measure can have several rows, so type and channel are needed to keep the row names
        // apart.
        for (const Row& row : rows)
            QTest::addRow("measure %d type %d channel %d", row.measure, row.type, row.channel)
                << row.measure << row.type << row.channel << row.expected;
    }

    void readsEachGroupIntoItsMeasures()
    {
        QFETCH(int, measure);
        QFETCH(int, type);
        QFETCH(int, channel);
        QFETCH(double, expected);
        OqtMeterRecordingConfiguration record;
        fillGroups(record);
        // fillGroups starts at 2, so the voltage and current groups get their flags and limits
        // here.
        setRegisterEvents(record, 0, true);
        setRegisterEvents(record, 1, true);
        groupOf<Vtl15CmsR35GroupVoltage>(record, 0)->setThresholds(
            Vtl15CmsR35VoltageThresholds(110, 90, 10));
        groupOf<Vtl15CmsR35GroupCurrent>(record, 1)->setRange(Vtl15CmsR35ValueRange(0.5f, 50));
        groupOf<Vtl15CmsR35GroupCurrent>(record, 1)->setSecondRange(
            Vtl15CmsR35ValueRange(0.25f, 25));
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        QCOMPARE(Vtl15CasR18Event().read(section, record), Status_Ok);
        QCOMPARE(section.eventThreshold(measure, type, channel), expected);
        QVERIFY(section.isEventCheckedStored(measure));
    }

    // Each group is written from the measure of its row, with the threshold kind and measurement
    // base of its step: measure m holds (m, 1000 + m). Codes that share an event with a lower
    // one (128, 129, 240, 241, 245 to 252) are not set, so each event keeps its own number.
    void writesEachGroupFromItsMeasure_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("kind");
        // -1 means that the row does not check the measurement base.
        QTest::addColumn<int>("base");
        struct Row
        {
            int group;
            int field;
            int index;
            double expected;
            int kind;
            int base;
        };
        // Groups 20 and 22 both expect 1020, as the DC voltage is written to the older and the
        // newer group; 21 and 23 do the same with 1021. Group 12 has 1012 in both places because
        // its two energies share one event. Entry 3 of group 46 is measure 205, hence 1205, and
        // entry 3 of group 47 is measure 208, hence 1208.
        const Row rows[] = {
            {2, RangeMin, 0, 2, 0, -1},         {2, RangeMax, 0, 1002, 0, -1},
            {4, RangeMax, 0, 1004, 1, -1},      {6, RangeMax, 0, 1006, 0, -1},
            {8, RangeMin, 0, 8, 0, -1},         {11, RangeMax, 0, 1011, 0, -1},
            {12, EnergyFirst, 0, 1012, 0, -1},  {12, EnergySecond, 0, 1012, 0, -1},
            {13, EnergySecond, 0, 1013, 0, -1}, {14, Maximum, 0, 1014, 0, -1},
            {20, Maximum, 0, 1020, 0, -1},      {21, Maximum, 0, 1021, 0, -1},
            {22, EntryMin, 0, 20, 0, -1},       {22, EntryMax, 0, 1020, 0, -1},
            {23, RangeMax, 0, 1021, 0, -1},     {24, Maximum, 0, 1022, 0, 1},
            {25, Maximum, 0, 1023, 0, 1},       {26, Maximum, 0, 1024, 0, -1},
            {27, Maximum, 0, 1025, 0, -1},      {28, Maximum, 0, 1026, 0, -1},
            {29, Maximum, 0, 1027, 0, -1},      {30, Maximum, 0, 1028, 0, -1},
            {33, Maximum, 0, 1031, 0, 1},       {34, Maximum, 0, 1032, 0, 1},
            {46, EntryMin, 0, 45, 0, -1},       {46, EntryMax, 3, 1205, 0, -1},
            {47, Entry, 0, 1046, 0, -1},        {47, Entry, 3, 1208, 0, -1},
        };
        for (const Row& row : rows)
            QTest::addRow("group %d field %d entry %d", row.group, row.field, row.index)
                << row.group << row.field << row.index << row.expected << row.kind << row.base;
    }

    void writesEachGroupFromItsMeasure()
    {
        QFETCH(int, group);
        QFETCH(int, field);
        QFETCH(int, index);
        QFETCH(double, expected);
        QFETCH(int, kind);
        QFETCH(int, base);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        // Setting one of these would replace the limit of the lower code: 245 comes after 25 in
        // the loop and would turn the 1025 expected in group 27 into 1245.
        const QSet<int> sharing{128, 129, 240, 241, 245, 246, 247, 248, 249, 250, 251, 252};
        // Measures 0 and 1 are skipped because their limits are held per channel and no row looks
        // at their groups.
        for (int measure = 2; measure <= 255; ++measure) {
            if (sharing.contains(measure))
                continue;
            section.setEventThreshold(measure, kMin, kAny, measure);
            section.setEventThreshold(measure, kMax, kAny, 1000 + measure);
        }
        OqtMeterRecordingConfiguration record;
        QCOMPARE(Vtl15CasR18Event().write(record, section), Status_Ok);
        QCOMPARE(fieldOf(record, group, field, index), expected);
        QCOMPARE(int(configOf(record, group).thresholdValue()), kind);
        // Checked only where the row names a base, which it does for groups 24, 25, 33 and 34.
        if (base >= 0)
            QCOMPARE(int(configOf(record, group).measurementBase()), base);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18Event)
#include "tst_vtl15casr18event.moc"
