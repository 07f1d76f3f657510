/*
 * Drives the event converter in both directions between an event section, which hangs on a general
 * section with a fake analyzer, and a measurement point record. Most tests set thresholds and
 * switches on one side, call write or read once, and compare the other side; some write and then
 * read into a second section. The section keeps doubles under measure, type and channel, while the
 * record keeps floats per wire or in min-max members, so many expectations are about which measure
 * lands in which member and in which unit. Helper tables above the test class list the thresholds
 * and members that the broader tests loop over.
 */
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

// Threshold types as plain ints, so they fit into a Slot and into the int arguments. For the
// voltage, measure 0, they reach the record as power failure (min-min), fall (min) and
// supertension (max).
constexpr int kMinMin = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
constexpr int kMin = Vtl15CpsSingleEvent::EventThresholdType_Min;
constexpr int kMax = Vtl15CpsSingleEvent::EventThresholdType_Max;
// Channel given for measures whose threshold is not split by wire. Measures 0 and 1 are split and
// need a real channel.
constexpr int kAny = 254;

// One threshold of the section: measure, type, channel.
struct Slot
{
    // Code of the measure in the section, not a type number of the record: measure 22, for
    // example, goes to parameter type 10.
    int measure;
    int type;
    // For measure 0, channel 0 is the phases and 3 the neutral; for measure 1 these are 7 and 10.
    // Other measures take kAny.
    int channel;
};

// Every single threshold the converter carries under the IEEE 1459 power method.
const QVector<Slot>& carriedSlots()
{
    // Built once on first use and returned by reference. The order matters to the round trip,
    // which derives each value from the position in this list.
    static const QVector<Slot> carried = [] {
        QVector<Slot> list{{0, kMax, 0}, {0, kMin, 0}, {0, kMinMin, 0}, {0, kMax, 3},
                           {1, kMin, 7}, {1, kMax, 7}, {1, kMin, 10},   {1, kMax, 10}};
        // Measures with both a minimum and a maximum. Q and D appear as 128 and 129, the measures
        // of the IEEE 1459 method, and not as 6 and 8.
        for (int measure : {2, 3, 4, 5, 128, 7, 129, 9, 10, 11}) {
            list.append({measure, kMin, kAny});
            list.append({measure, kMax, kAny});
        }
        // Measures set by their maximum alone. 12 with 240 and 13 with 241 share a threshold, so
        // of each pair the value set last is the one that stays.
        for (int measure : {12, 240, 13, 241, 14, 20, 21, 22, 23, 24, 245, 249, 27, 28})
            list.append({measure, kMax, kAny});
        return list;
    }();
    return carried;
}

// A single min-max member of the record: "crestU", "crestI", "frequency", or "power",
// "parameter" or "energy" with its type.
Vtl15CmsR26MinMax minMaxOf(const Point& record, const QString& member, int type)
{
    // The three members that exist once ignore the type. The result is a copy: changing it leaves
    // the record as it was until setMinMaxOf puts it back.
    if (member == QStringLiteral("crestU"))
        return record.voltageCrestFactor();
    if (member == QStringLiteral("crestI"))
        return record.currentCrestFactor();
    if (member == QStringLiteral("frequency"))
        return record.frequency();
    if (member == QStringLiteral("power"))
        return record.powerMinMax(type);
    if (member == QStringLiteral("parameter"))
        return record.parameterMinMax(type);
    // Reached by "energy" and by every name not matched above, so a misspelt member in a data row
    // would test an energy member instead of failing here.
    return record.energyMinMax(type);
}

// Counterpart of minMaxOf. Both must map the same names to the same members, or a test would
// prepare one member and check another.
void setMinMaxOf(Point& record, const QString& member, int type, const Vtl15CmsR26MinMax& value)
{
    if (member == QStringLiteral("crestU"))
        record.setVoltageCrestFactor(value);
    else if (member == QStringLiteral("crestI"))
        record.setCurrentCrestFactor(value);
    else if (member == QStringLiteral("frequency"))
        record.setFrequency(value);
    else if (member == QStringLiteral("power"))
        record.setPowerMinMax(type, value);
    else if (member == QStringLiteral("parameter"))
        record.setParameterMinMax(type, value);
    else
        record.setEnergyMinMax(type, value);
}

// Every single min-max member the event converter carries, with its type.
const QVector<QPair<QString, int>>& minMaxMembers()
{
    // Tests loop over this list to bring the members to a known state before the call under test.
    // A member left out would keep its default value, and the test could no longer tell an
    // untouched field from a written one.
    static const QVector<QPair<QString, int>> members = [] {
        QVector<QPair<QString, int>> list{{"crestU", 0}, {"crestI", 0}, {"frequency", 0},
                                          {"energy", 0}, {"energy", 1}, {"energy", 2}};
        // The types of P, Q, S and D in that order, as the data rows below name them.
        for (int type : {0, 1, 3, 4})
            list.append({"power", type});
        // The same twelve parameter types that have rows in writeFillsEachMember_data and
        // readFillsEachMeasure_data; a new type belongs in all three places.
        for (int type : {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 16, 17})
            list.append({"parameter", type});
        return list;
    }();
    return members;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The sections and records are local to each test, so apart from the fake
// analyzer nothing carries over.
class TstVtl15CasR26Event : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and passed to the general section by pointer. As a member it outlives
    // the sections, which are locals of the test functions.
    FakeRecordingAnalyzer m_analyzer;

    // Wye point with neutral on an R26-family analyzer that offers every measure.
    void prepare(Vtl15CpsGeneral& general)
    {
        m_analyzer.type = 2;
        general.setAnalyzer(&m_analyzer);
        general.setMainsType(3);
        // The nominal current of this clamps type, 1000 A, is the base for absolute current
        // harmonics. Another type would change the expected 980 A and 40 A.
        general.setClampsType(2);
    }

private slots:
    // Switches and thresholds survive writing and reading back; the harmonic lists too.
    void roundTripKeepsSettings()
    {
        // One section is filled, written to a record and read into a second section; the two
        // sections are then compared. A fault that mirrors itself in write and read would pass
        // here, which is why other tests look at each direction alone.
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent source(&general);
        const QVector<Slot>& carried = carriedSlots();
        for (int index = 0; index < carried.size(); ++index) {
            const Slot& slot = carried.at(index);
            // Each slot gets its own value, from 1.5 at index 0 to 11.75 at index 41, so swapped
            // slots show up. Steps of 0.25 are exact in a float and lose nothing in the record.
            source.setEventThreshold(slot.measure, slot.type, slot.channel, 1.5 + index * 0.25);
        }
        // Includes the harmonic measures 15 and 16, which have no slot in the table. 240 and 241
        // are absent because they follow 12 and 13.
        const QList<int> events{0,  1,  2,  3,  4,  5,  128, 7,  129, 9,   10,  11, 12,
                                13, 14, 15, 16, 20, 21, 22,  23, 24,  245, 249, 27, 28};
        for (int index = 0; index < events.size(); ++index) {
            const int measure = events.at(index);
            // Checked first because a measure that is not offered counts as off, and comparing two
            // switches that are both off would prove nothing.
            QVERIFY2(source.isEventAvailable(measure), qPrintable(QString::number(measure)));
            // Gives the pattern on, off, on, so neighbours often differ. Measure 12 at index 12 is
            // on, measure 13 at index 13 is off.
            source.setEventChecked(measure, index % 3 != 1);
        }
        // An energy group keeps one switch for both of its measures.
        source.setEventChecked(240, source.isEventChecked(12));
        source.setEventChecked(241, source.isEventChecked(13));
        // One list relative and one absolute, so a single round trip takes both unit paths:
        // percent carried over as it is, and percent turned into amperes and back.
        source.setHarmonicThresholdRelative(15, true);
        source.setHarmonicThresholdRelative(16, false);
        // Orders 2 to 50 make 49 thresholds per list. Voltage rises from 1 to 25 % and current
        // falls from 98 to 50 %, so exchanged or shifted lists cannot match.
        for (int order = 2; order <= 50; ++order) {
            source.setEventThresholdValue(15, kMax, kAny, order, order * 0.5);
            source.setEventThresholdValue(16, kMax, kAny, order, 100 - order);
        }

        Point record;
        // Mode 1 goes with the IEEE 1459 measures 128 and 129. With mode 0 the converter would
        // look at 6 and 8, and the switch of 128, which is on, would go out as off.
        record.setPassivePowerCalculationMode(1);
        const Vtl15CasR26Event converter;
        converter.write(record, source);
        // Absolute current harmonics reach the analyzer in amperes: order 2 at 98 % of the
        // 1000 A of the clamps is 980 A (relative voltage harmonics stay in percent).
        QCOMPARE(general.clampsNominalCurrent(general.clampsType()), 1000.0);
        QCOMPARE(record.currentHarmonics().thresholds().at(0), 980.0f);
        // Order 2 was set to 2 * 0.5 = 1 %, and order 2 is entry 0 of the list.
        QCOMPARE(record.voltageHarmonics().thresholds().at(0), 1.0f);

        // The target hangs on the same general section, because turning amperes back into percent
        // needs the same clamps as the way out.
        Vtl15CpsEvent target(&general);
        converter.read(target, record);
        for (const Slot& slot : carried) {
            const QString where = QStringLiteral("measure %1 type %2 channel %3")
                                      .arg(slot.measure)
                                      .arg(slot.type)
                                      .arg(slot.channel);
            // The record stores floats, so both sides are narrowed before the exact comparison.
            // The text in where identifies the slot when one fails.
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
            // The current values went from percent to amperes and back, so they are compared as
            // floats too.
            for (int order = 2; order <= 50; ++order)
                QCOMPARE(float(target.eventThresholdValue(measure, kMax, kAny, order)),
                         float(source.eventThresholdValue(measure, kMax, kAny, order)));
        }
    }

    void passivePowerModeChoosesTheMeasure_data()
    {
        // method belongs to the general section and mode to the record. They are set
        // independently, so rows can make them disagree.
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("logging");
        // Q and D share one event per method; only the measure of the record's mode counts, and
        // a measure the point's method does not offer is off.
        QTest::newRow("Budeanu point, mode 0") << 0 << 0 << true;
        // Mode 1 selects 128 and 129, which a Budeanu point does not offer, so logging is off
        // although the stored switches are on.
        QTest::newRow("Budeanu point, mode 1") << 0 << 1 << false;
        // The opposite mismatch: mode 0 selects 6 and 8, which are not offered under IEEE 1459.
        QTest::newRow("IEEE 1459 point, mode 0") << 1 << 0 << false;
        QTest::newRow("IEEE 1459 point, mode 1") << 1 << 1 << true;
        // Mode 2 is expected to select the same measures as mode 1.
        QTest::newRow("IEEE 1459 point, mode 2") << 1 << 2 << true;
    }

    // Separates the switch from the thresholds: the logging flag depends on the row, while the
    // ranges are the same in every row.
    void passivePowerModeChoosesTheMeasure()
    {
        QFETCH(int, method);
        QFETCH(int, mode);
        QFETCH(bool, logging);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(method);
        Vtl15CpsEvent section(&general);
        // The stored switch is set for 6 and 8 in every row, also where the method does not offer
        // these measures. Each row therefore starts with the events stored as on.
        section.setEventCheckedStored(6, true);
        section.setEventCheckedStored(8, true);
        section.setEventThreshold(6, kMin, kAny, 1.0);
        section.setEventThreshold(6, kMax, kAny, 2.0);
        // Q gets its limits through 6 and D through 129 on purpose. All rows expect both ranges,
        // so 6 and 128, and likewise 8 and 129, must reach the same thresholds.
        section.setEventThreshold(129, kMin, kAny, 3.0);
        section.setEventThreshold(129, kMax, kAny, 4.0);

        Point record;
        record.setPassivePowerCalculationMode(mode);
        Vtl15CasR26Event().write(record, section);
        const Vtl15CmsR26MinMax q = record.powerMinMax(Point::PowerType_Q);
        const Vtl15CmsR26MinMax d = record.powerMinMax(Point::PowerType_D);
        // Only these two flags vary. A row with logging off still expects the full ranges below,
        // so the converter must not skip the member when its event is off.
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
        // Looks at what write adds on its own: value type, harmonics base, and limits that the
        // section was never given.
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(22, kMax, kAny, 8.0);
        section.setEventThreshold(0, kMax, 3, 12.0);
        // Measures 12 and 240 share one event of the section.
        section.setEventChecked(12, true);
        // The switch is set through 12 and the limit through 240. Both must end up in the one
        // active energy member checked at the end.
        section.setEventThreshold(240, kMax, kAny, 1000.0);

        Point record;
        Vtl15CasR26Event().write(record, section);
        const Vtl15CmsR26MinMax thd = record.parameterMinMax(Point::ParameterType_VoltageThd);
        // THD has only a maximum in the section, so the lower end goes out as 0.
        QCOMPARE(thd.range().minimum(), 0.0f);
        QCOMPARE(thd.range().maximum(), 8.0f);
        QCOMPARE(thd.group().harmonicsBase(), OqtCommunication::HarmonicsBase_H01);
        QCOMPARE(record.voltageHarmonics().group().harmonicsBase(),
                 OqtCommunication::HarmonicsBase_H01);
        // Voltage and frequency thresholds go out marked as relative, the current ones as
        // absolute.
        QVERIFY(record.voltage().group().valueType());
        QVERIFY(record.frequency().group().valueType());
        QVERIFY(!record.current().group().valueType());

        const Vtl15CmsR26VoltageThreshold neutral = record.voltage().threshold(Wire_N);
        // Only the maximum of channel 3 comes from the section; the other two values are supplied
        // by write.
        QCOMPARE(neutral.supertension(), 12.0f);
        QCOMPARE(neutral.fall(), -90.0f);
        QCOMPARE(neutral.powerFailure(), -90.0f);

        const Vtl15CmsR26MinMax active = record.energyMinMax(Point::EnergyType_Active);
        QVERIFY(active.group().loggingEnabled());
        // An energy member has the shared limit at both ends, here 1000 to 1000, unlike the
        // maximum-only members that start at 0.
        QCOMPARE(active.range().minimum(), 1000.0f);
        QCOMPARE(active.range().maximum(), 1000.0f);
    }

    void writeFillsEachMember_data()
    {
        // member and type select what minMaxOf fetches. The other columns are the expected range,
        // logging flag, relative flag and whether the harmonics base is H01.
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<bool>("logging");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<bool>("h01");
        // The section of writeFillsEachMember holds Min m + 0.25 and Max m + 0.5 for each
        // measure m; the events 2, 4, 6, 9, 11, 12, 14, 21, 22, 24, 245 and 28 are on. Measures
        // 12 and 240 share one event and one threshold. Maximum-only members get the minimum 0.
        QTest::newRow("voltage crest factor")
            << "crestU" << 0 << 2.25f << 2.5f << true << false << false;
        QTest::newRow("current crest factor")
            << "crestI" << 0 << 3.25f << 3.5f << false << false << false;
        // Frequency is the one row with the relative flag set.
        QTest::newRow("frequency") << "frequency" << 0 << 4.25f << 4.5f << true << true << false;
        QTest::newRow("power P") << "power" << 0 << 5.25f << 5.5f << false << false << false;
        // 6.25 to 6.5 shows that Q was taken from measure 6, which needs the Budeanu method on the
        // point and mode 0 in the record.
        QTest::newRow("power Q") << "power" << 1 << 6.25f << 6.5f << true << false << false;
        QTest::newRow("power S") << "power" << 3 << 7.25f << 7.5f << false << false << false;
        QTest::newRow("power D") << "power" << 4 << 8.25f << 8.5f << false << false << false;
        QTest::newRow("DPF") << "parameter" << 0 << 9.25f << 9.5f << true << false << false;
        QTest::newRow("PF") << "parameter" << 1 << 10.25f << 10.5f << false << false << false;
        QTest::newRow("tan phi") << "parameter" << 2 << 11.25f << 11.5f << true << false << false;
        // Both ends are 12 + 0.5 = 12.5, because the limit shared by 12 and 240 fills the minimum
        // and the maximum.
        QTest::newRow("active energy") << "energy" << 0 << 12.5f << 12.5f << true << false << false;
        QTest::newRow("reactive energy")
            << "energy" << 1 << 13.5f << 13.5f << false << false << false;
        // Apparent energy has just measure 14 and no partner, so it behaves like the maximum-only
        // members and starts at 0.
        QTest::newRow("apparent energy")
            << "energy" << 2 << 0.0f << 14.5f << true << false << false;
        QTest::newRow("DC voltage") << "parameter" << 6 << 0.0f << 20.5f << false << false << false;
        QTest::newRow("DC current") << "parameter" << 7 << 0.0f << 21.5f << true << false << false;
        // The two THD rows are the ones that expect the H01 base; the other members must lose the
        // Rms base they are given beforehand without gaining H01.
        QTest::newRow("THD U") << "parameter" << 10 << 0.0f << 22.5f << true << false << true;
        QTest::newRow("THD I") << "parameter" << 11 << 0.0f << 23.5f << false << false << true;
        QTest::newRow("K factor") << "parameter" << 12 << 0.0f << 24.5f << true << false << false;
        // The written value is that of measure 245, 245 + 0.5. Reading spreads the same member
        // over five measures.
        QTest::newRow("voltage unbalance")
            << "parameter" << 16 << 0.0f << 245.5f << true << false << false;
        QTest::newRow("current unbalance")
            << "parameter" << 17 << 0.0f << 249.5f << false << false << false;
        QTest::newRow("Pst") << "parameter" << 8 << 0.0f << 27.5f << false << false << false;
        QTest::newRow("Plt") << "parameter" << 9 << 0.0f << 28.5f << true << false << false;
    }

    // Each member of the record from the measure the point's table names for it, over a record
    // whose members held other values before.
    void writeFillsEachMember()
    {
        // Each row repeats the whole preparation and the write, then checks a single member, so a
        // failure names the member concerned.
        QFETCH(QString, member);
        QFETCH(int, type);
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(bool, logging);
        QFETCH(bool, relative);
        QFETCH(bool, h01);
        Vtl15CpsGeneral general;
        prepare(general);
        // Budeanu on the point and in the record: Q and D are written from 6 and 8.
        general.setPassivePowerMethod(0);
        Vtl15CpsEvent section(&general);
        for (int measure :
             {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 245, 249, 27, 28}) {
            // Maximum-only measures have no minimum to set. Asking the section keeps this loop in
            // line with what it offers.
            if (section.hasThresholdType(measure, kMin))
                section.setEventThreshold(measure, kMin, kAny, measure + 0.25);
            section.setEventThreshold(measure, kMax, kAny, measure + 0.5);
        }
        // These switches are on and all others stay as they are in a new section, which the rows
        // with logging false rely on.
        for (int measure : {2, 4, 6, 9, 11, 12, 14, 21, 22, 24, 245, 28}) {
            QVERIFY2(section.isEventAvailable(measure), qPrintable(QString::number(measure)));
            section.setEventChecked(measure, true);
        }

        Point record;
        // Matches the method set on the point; a different mode would turn Q off, and its row
        // expects logging on.
        record.setPassivePowerCalculationMode(0);
        for (const auto& other : minMaxMembers()) {
            // Group and range are reached through copies: the group is changed and put back into
            // the min-max value, which is then put back into the record. Leaving out either step
            // would lose the preparation.
            Vtl15CmsR26MinMax before = minMaxOf(record, other.first, other.second);
            Vtl15CmsR26Group group = before.group();
            group.setValueType(true);
            group.setLoggingEnabled(true);
            group.setHarmonicsBase(OqtCommunication::HarmonicsBase_Rms);
            before.setGroup(group);
            // No row expects -7, so an end of the range that write leaves alone fails the
            // comparison. The flags set above do the same for rows that expect false.
            before.setRange(Vtl15CmsR26ValueRange(-7.0f, -7.0f));
            setMinMaxOf(record, other.first, other.second, before);
        }
        Vtl15CasR26Event().write(record, section);

        const Vtl15CmsR26MinMax written = minMaxOf(record, member, type);
        QCOMPARE(written.range().minimum(), minimum);
        QCOMPARE(written.range().maximum(), maximum);
        QCOMPARE(written.group().loggingEnabled(), logging);
        QCOMPARE(written.group().valueType(), relative);
        // Reduced to a yes or no, so a row need not say which other base the member has.
        QCOMPARE(written.group().harmonicsBase() == OqtCommunication::HarmonicsBase_H01, h01);
    }

    void readFillsEachMeasure_data()
    {
        // minMaxMeasures should receive both ends of the range; maxMeasures should receive the
        // upper end only.
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("minMaxMeasures");
        QTest::addColumn<QList<int>>("maxMeasures");
        // The record's member holds the range 1.5 to 2.5, the section 0 everywhere before.
        // An energy member gives its minimum to the first measure and its maximum to the second,
        // which share one threshold: the maximum is what stays.
        QTest::newRow("crest U") << "crestU" << 0 << QList<int>{2} << QList<int>{};
        QTest::newRow("crest I") << "crestI" << 0 << QList<int>{3} << QList<int>{};
        QTest::newRow("frequency") << "frequency" << 0 << QList<int>{4} << QList<int>{};
        QTest::newRow("P") << "power" << 0 << QList<int>{5} << QList<int>{};
        // Q is read into the measures of both methods, 6 and 128, whichever the point uses. D does
        // the same with 8 and 129.
        QTest::newRow("Q") << "power" << 1 << QList<int>{6, 128} << QList<int>{};
        QTest::newRow("S") << "power" << 3 << QList<int>{7} << QList<int>{};
        QTest::newRow("D") << "power" << 4 << QList<int>{8, 129} << QList<int>{};
        QTest::newRow("DPF") << "parameter" << 0 << QList<int>{9} << QList<int>{};
        QTest::newRow("PF") << "parameter" << 1 << QList<int>{10} << QList<int>{};
        QTest::newRow("tan phi") << "parameter" << 2 << QList<int>{11} << QList<int>{};
        QTest::newRow("active energy") << "energy" << 0 << QList<int>{} << QList<int>{12, 240};
        QTest::newRow("reactive energy") << "energy" << 1 << QList<int>{} << QList<int>{13, 241};
        QTest::newRow("apparent energy") << "energy" << 2 << QList<int>{} << QList<int>{14};
        QTest::newRow("DC U") << "parameter" << 6 << QList<int>{} << QList<int>{20};
        QTest::newRow("DC I") << "parameter" << 7 << QList<int>{} << QList<int>{21};
        QTest::newRow("THD U") << "parameter" << 10 << QList<int>{} << QList<int>{22};
        QTest::newRow("THD I") << "parameter" << 11 << QList<int>{} << QList<int>{23};
        QTest::newRow("K factor") << "parameter" << 12 << QList<int>{} << QList<int>{24};
        // One value of the record goes to five measures of the section.
        QTest::newRow("unbalance U")
            << "parameter" << 16 << QList<int>{} << QList<int>{245, 246, 247, 25, 248};
        QTest::newRow("unbalance I")
            << "parameter" << 17 << QList<int>{} << QList<int>{249, 250, 251, 26, 252};
        QTest::newRow("Pst") << "parameter" << 8 << QList<int>{} << QList<int>{27};
        QTest::newRow("Plt") << "parameter" << 9 << QList<int>{} << QList<int>{28};
    }

    void readFillsEachMeasure()
    {
        // Reverse of writeFillsEachMember: one member of the record is given a range and switched
        // on, and the measures of the section are checked after the read.
        QFETCH(QString, member);
        QFETCH(int, type);
        QFETCH(QList<int>, minMaxMeasures);
        QFETCH(QList<int>, maxMeasures);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        Point record;
        // Sets all listed members to 0 and off first, so that 1.5, 2.5 or an event that is on can
        // only come from the member of the row.
        for (const auto& other : minMaxMembers()) {
            Vtl15CmsR26MinMax value = minMaxOf(record, other.first, other.second);
            Vtl15CmsR26Group group = value.group();
            group.setLoggingEnabled(false);
            value.setGroup(group);
            value.setRange(Vtl15CmsR26ValueRange(0.0f, 0.0f));
            setMinMaxOf(record, other.first, other.second, value);
        }
        Vtl15CmsR26MinMax value = minMaxOf(record, member, type);
        Vtl15CmsR26Group group = value.group();
        group.setLoggingEnabled(true);
        value.setGroup(group);
        value.setRange(Vtl15CmsR26ValueRange(1.5f, 2.5f));
        setMinMaxOf(record, member, type, value);

        Vtl15CasR26Event().read(section, record);
        for (int measure : minMaxMeasures) {
            // 1.5 and 2.5 are exact in a float, so the doubles can be compared without narrowing.
            QCOMPARE(section.eventThreshold(measure, kMin, kAny), 1.5);
            QCOMPARE(section.eventThreshold(measure, kMax, kAny), 2.5);
            // A measure the point does not offer reads as off even if its event was set, as 6 does
            // under IEEE 1459. Only available measures have to show the switch.
            QVERIFY(section.isEventChecked(measure) || !section.isEventAvailable(measure));
        }
        for (int measure : maxMeasures) {
            QCOMPARE(section.eventThreshold(measure, kMax, kAny), 2.5);
            // The lower end, 1.5, must not slip into a measure that should get the maximum alone.
            if (section.hasThresholdType(measure, kMin))
                QCOMPARE(section.eventThreshold(measure, kMin, kAny), 0.0);
            QVERIFY(section.isEventChecked(measure) || !section.isEventAvailable(measure));
        }
        // The other events were off in the record.
        for (int measure : {2, 5, 9, 20, 27}) {
            // A sample of other events, leaving out those of the row itself: the P row skips 5 and
            // checks 2, 9, 20 and 27.
            if (!minMaxMeasures.contains(measure) && !maxMeasures.contains(measure))
                QVERIFY2(!section.isEventChecked(measure), qPrintable(QString::number(measure)));
        }
    }

    void harmonicsInTheRecordsUnits_data()
    {
        // percent is what the section holds in either unit; inRecord is the number expected in the
        // record.
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("percent");
        QTest::addColumn<float>("inRecord");
        // Absolute thresholds travel in volts or amperes of the nominal value (230 V, the 1000 A
        // of clamps type 2), relative ones in percent; order n is the threshold n - 2.
        QTest::newRow("U absolute, order 2") << 15 << false << 2 << 5.0 << 11.5f;
        // Relative, so 2.5 stays 2.5; order 5 is entry 3.
        QTest::newRow("U relative, order 5") << 15 << true << 5 << 2.5 << 2.5f;
        // 4 % of 1000 A is 40 A. Order 50 is entry 48, the last of the list.
        QTest::newRow("I absolute, order 50") << 16 << false << 50 << 4.0 << 40.0f;
        QTest::newRow("I relative, order 3") << 16 << true << 3 << 7.0 << 7.0f;
    }

    void harmonicsInTheRecordsUnits()
    {
        QFETCH(int, measure);
        QFETCH(bool, relative);
        QFETCH(int, order);
        QFETCH(double, percent);
        QFETCH(float, inRecord);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setNominalVoltage(230);
        // Confirms the base of the absolute voltage rows before using it: 5 % of 230 V is 11.5 V.
        QCOMPARE(general.nominalVoltageOfMains(), 230.0);
        Vtl15CpsEvent section(&general);
        section.setHarmonicThresholdRelative(measure, relative);
        section.setEventThresholdValue(measure, kMax, kAny, order, percent);

        Point record;
        Vtl15CasR26Event().write(record, section);
        // Measure 15 is the voltage list, 16 the current list.
        const Vtl15CmsR26Harmonics written =
            measure == 15 ? record.voltageHarmonics() : record.currentHarmonics();
        QCOMPARE(written.thresholds().at(order - 2), inRecord);
        QCOMPARE(written.group().valueType(), relative);
        QCOMPARE(written.group().harmonicsBase(), OqtCommunication::HarmonicsBase_H01);

        Vtl15CpsEvent target(&general);
        // The target starts with the opposite unit, so a match afterwards shows that the read set
        // it.
        target.setHarmonicThresholdRelative(measure, !relative);
        Vtl15CasR26Event().read(target, record);
        QCOMPARE(target.isHarmonicThresholdRelative(measure), relative);
        // Back in percent whatever unit the record used. The value has passed through a float,
        // hence the narrowing.
        QCOMPARE(float(target.eventThresholdValue(measure, kMax, kAny, order)), float(percent));
    }

    // The voltage and current thresholds of every wire, and the wire-8 voltage defaults.
    void writeFillsEveryWire()
    {
        // Every limit has its own number, so a mix-up of phase and neutral or of minimum and
        // maximum shows.
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(0, kMax, 0, 11.0);
        section.setEventThreshold(0, kMin, 0, -12.0);
        section.setEventThreshold(0, kMinMin, 0, -95.0);
        section.setEventThreshold(0, kMax, 3, 14.0);
        section.setEventThreshold(1, kMin, 7, 1.0);
        section.setEventThreshold(1, kMax, 7, 500.0);
        section.setEventThreshold(1, kMin, 10, 2.0);
        section.setEventThreshold(1, kMax, 10, 50.0);
        section.setEventChecked(1, true);

        Point record;
        Vtl15CasR26Event().write(record, section);
        // The section has one set of limits for the phases, and write must repeat it on L1, L2 and
        // L3.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            const Vtl15CmsR26VoltageThreshold phase = record.voltage().threshold(wire);
            QCOMPARE(phase.supertension(), 11.0f);
            QCOMPARE(phase.fall(), -12.0f);
            QCOMPARE(phase.powerFailure(), -95.0f);
            QCOMPARE(record.current().range(wire), Vtl15CmsR26ValueRange(1.0f, 500.0f));
        }
        QCOMPARE(record.voltage().threshold(Wire_N).supertension(), 14.0f);
        QCOMPARE(record.current().range(Wire_N), Vtl15CmsR26ValueRange(2.0f, 50.0f));
        QVERIFY(record.current().group().loggingEnabled());
        // Only event 1 was switched on. The voltage flag stays off although voltage limits were
        // set.
        QVERIFY(!record.voltage().group().loggingEnabled());
    }

    // The wire-8 threshold is a new one: whatever the record held, its dip and interruption go
    // out as -90.
    void writeReplacesTheNeutralVoltageThreshold()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        section.setEventThreshold(0, kMax, 3, 14.0);
        Point record;
        Vtl15CmsR26Voltage voltage = record.voltage();
        // None of these values equals what write should produce, so any remainder of the old
        // threshold would be seen.
        Vtl15CmsR26VoltageThreshold before;
        before.setSupertension(30.0f);
        before.setFall(-50.0f);
        before.setPowerFailure(-60.0f);
        voltage.setThreshold(Wire_N, before);
        record.setVoltage(voltage);

        Vtl15CasR26Event().write(record, section);
        const Vtl15CmsR26VoltageThreshold neutral = record.voltage().threshold(Wire_N);
        QCOMPARE(neutral.supertension(), 14.0f);
        QCOMPARE(neutral.fall(), -90.0f);
        QCOMPARE(neutral.powerFailure(), -90.0f);
    }

    // Reading takes the phase thresholds from wire 1 (L1) and the neutral ones from wire 8.
    void readTakesWireOneAndWireEight()
    {
        Point record;
        Vtl15CmsR26Voltage voltage = record.voltage();
        Vtl15CmsR26Current current = record.current();
        const QList<Wire> wires{Wire_L1, Wire_L2, Wire_L3, Wire_N};
        for (int index = 0; index < wires.size(); ++index) {
            // The four wires get different values: L1 has 11, -11, -91 and 1 to 100; the neutral
            // has 14, -14, -94 and 4 to 400.
            Vtl15CmsR26VoltageThreshold threshold;
            threshold.setSupertension(float(11 + index));
            threshold.setFall(float(-11 - index));
            threshold.setPowerFailure(float(-91 - index));
            voltage.setThreshold(wires.at(index), threshold);
            current.setRange(wires.at(index),
                             Vtl15CmsR26ValueRange(float(index + 1), float(100 * (index + 1))));
        }
        record.setVoltage(voltage);
        record.setCurrent(current);

        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        Vtl15CasR26Event().read(section, record);
        // L1 gives 11; the 12 and 13 of L2 and L3 must not appear anywhere in the section.
        QCOMPARE(section.eventThreshold(0, kMax, 0), 11.0);
        QCOMPARE(section.eventThreshold(0, kMin, 0), -11.0);
        QCOMPARE(section.eventThreshold(0, kMinMin, 0), -91.0);
        QCOMPARE(section.eventThreshold(0, kMax, 3), 14.0);
        QCOMPARE(section.eventThreshold(1, kMin, 7), 1.0);
        QCOMPARE(section.eventThreshold(1, kMax, 7), 100.0);
        // The neutral current range, 4 to 400, goes to channel 10.
        QCOMPARE(section.eventThreshold(1, kMin, 10), 4.0);
        QCOMPARE(section.eventThreshold(1, kMax, 10), 400.0);
    }

    // With EN 50160 on the analyzer defines the voltage event by the norm; nothing else is read.
    void en50160ReadsOnlyVoltage()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsEvent section(&general);
        // Off beforehand, so finding it on later shows that the read switched it on.
        section.setEventChecked(0, false);
        // A marker: the record holds 2 for this limit, so 33 survives only if the current is not
        // read.
        section.setEventThreshold(1, kMax, 7, 33.0);

        Point record;
        record.setEn50160Enabled(true);
        Vtl15CmsR26En50160 en50160 = record.en50160();
        // The tolerances of the norm take the place of the voltage thresholds: power failure goes
        // to min-min, fall to min and supertension to max.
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

    // The other members keep the defaults of a new record here, so the spreading is shown without
    // the preparation of readFillsEachMeasure.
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
        // Sets the index directly, since setHarmonicThresholdRelative takes a bool and can only
        // express two choices.
        section.unitChoice().setUnitIndex(16, 5);
        // Gives the section a value that would replace entry 0 if the list were written after all.
        section.setEventThresholdValue(16, kMax, kAny, 2, 9.0);

        Point record;
        // A copy taken before the write, to compare the whole list with afterwards.
        const QVector<float> before = record.currentHarmonics().thresholds();
        // Must be announced before the write. Qt Test also fails the test if the message never
        // comes, so the warning itself is checked: measure 16, index 5.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid index 16 5$"));
        Vtl15CasR26Event().write(record, section);
        QCOMPARE(record.currentHarmonics().thresholds(), before);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing.
VTL_TEST_MAIN_CORE(TstVtl15CasR26Event)
#include "tst_vtl15casr26event.moc"
