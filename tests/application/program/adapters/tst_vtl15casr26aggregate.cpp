/*
 * Checks how the statistics choices of the aggregate section (minimum, maximum, average,
 * instantaneous) travel to and from the members of an R26 record. The table in memberRows is
 * central: it pairs a member with the measures that receive its choices and the one measure that
 * supplies them, and the per-member test is driven by it. Where several measures share a member,
 * reading fills them all while writing takes one, and for two power members that one depends on
 * the passive power method. The last two tests check that a write leaves a member's other settings
 * as they were.
 */
#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CasR26Aggregate.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"

using namespace Vtl15;

namespace {

using Point = Vtl15CmsR26MeasurementPoint;

// Source codes the section takes for the four choices. They are separate from the measure codes
// 128 and 129 used further down, which are passed as MeasureType.
constexpr int kMin = 128;
constexpr int kMax = 129;
constexpr int kAvg = 130;
constexpr int kInst = 131;

// The four choices of a measure as text: n minimum, x maximum, a average, i instantaneous.
// Read measures are compared as stored, since the power method hides one of each power pair.
QString sectionText(const Vtl15CpsAggregate& section, int measure, bool stored = false)
{
    const MeasureType code = MeasureType(measure);
    const auto checked = [&](int source) {
        return stored ? section.storedChecked(code, source)
                      : section.isCheckedForSource(code, source);
    };
    return QStringLiteral("%1%2%3%4")
        .arg(checked(kMin) ? "n" : "-", checked(kMax) ? "x" : "-", checked(kAvg) ? "a" : "-",
             checked(kInst) ? "i" : "-");
}

// Sets all four choices from the low bits of the pattern and clears those whose bit is off: 1
// minimum, 2 maximum, 4 average, 8 instantaneous. Pattern 13 is 1 + 4 + 8, which sectionText would
// show as "n-ai".
void setPattern(Vtl15CpsAggregate& section, int measure, int pattern)
{
    const MeasureType code = MeasureType(measure);
    section.setChecked(code, kMin, pattern & 1);
    section.setChecked(code, kMax, pattern & 2);
    section.setChecked(code, kAvg, pattern & 4);
    section.setChecked(code, kInst, pattern & 8);
}

// A member of the record by its kind and selector: v voltage, c current, V and C the crest
// factors, f frequency, p power, x parameter, e energy, g harmonics group, h and H the voltage
// and current harmonics.
Vtl15CmsR26Group memberGroup(const Point& record, char kind, int selector)
{
    // The selector counts only for p, x, e and g. H has no case of its own and falls to the
    // default, as would any letter not listed, so a new kind needs a case both here and in
    // setMemberAverages.
    switch (kind) {
    case 'v': return record.voltage().group();
    case 'c': return record.current().group();
    case 'V': return record.voltageCrestFactor().group();
    case 'C': return record.currentCrestFactor().group();
    case 'f': return record.frequency().group();
    case 'p': return record.powerMinMax(selector).group();
    case 'x': return record.parameterMinMax(selector).group();
    case 'e': return record.energyMinMax(selector).group();
    case 'g': return record.harmonicsGroup(selector);
    case 'h': return record.voltageHarmonics().group();
    default: return record.currentHarmonics().group();
    }
}

void setMemberAverages(Point& record, char kind, int selector, const Vtl15CmsR26Averages& flags)
{
    // The member comes in by value, so this changes a copy: the group is taken out, altered and
    // put back, and the caller must store the returned member in the record. Starting from the
    // existing group keeps its other fields. Being generic, it serves members of different types
    // as long as they have group and setGroup.
    const auto withFlags = [&flags](auto member) {
        Vtl15CmsR26Group group = member.group();
        group.setAverages(flags);
        member.setGroup(group);
        return member;
    };
    switch (kind) {
    case 'v': record.setVoltage(withFlags(record.voltage())); return;
    case 'c': record.setCurrent(withFlags(record.current())); return;
    case 'V': record.setVoltageCrestFactor(withFlags(record.voltageCrestFactor())); return;
    case 'C': record.setCurrentCrestFactor(withFlags(record.currentCrestFactor())); return;
    case 'f': record.setFrequency(withFlags(record.frequency())); return;
    case 'p': record.setPowerMinMax(selector, withFlags(record.powerMinMax(selector))); return;
    case 'x':
        record.setParameterMinMax(selector, withFlags(record.parameterMinMax(selector)));
        return;
    case 'e': record.setEnergyMinMax(selector, withFlags(record.energyMinMax(selector))); return;
    // A harmonics group is a bare group with no member around it, so withFlags does not fit and
    // the group is changed directly.
    case 'g': {
        Vtl15CmsR26Group group = record.harmonicsGroup(selector);
        group.setAverages(flags);
        record.setHarmonicsGroup(selector, group);
        return;
    }
    case 'h': record.setVoltageHarmonics(withFlags(record.voltageHarmonics())); return;
    default: record.setCurrentHarmonics(withFlags(record.currentHarmonics())); return;
    }
}

struct MemberRow
{
    const char* name;
    char kind;
    // Index within the kind; 0 for the kinds that have a single member.
    int selector;
    // Measures that take on the member's choices in a read, more than one where they share the
    // member.
    QList<int> readers;
    // Under a method other than Budeanu, power 1 and power 3's neighbour power 4 are written from
    // 128 and 129 instead of 6 and 8.
    int writer;
};

// Every member of the record, the measures it is read into and the measure it is written from
// (under the Budeanu method).
const QList<MemberRow>& memberRows()
{
    // Built once, on the first call. No measure appears under two members, and the per-member test
    // relies on that: it expects a measure to react to one member alone. A member added to the
    // conversion needs a row here to be covered.
    static const QList<MemberRow> rows = {
        {"voltage", 'v', 0, {0}, 0},
        {"current", 'c', 0, {1}, 1},
        {"voltage crest factor", 'V', 0, {2}, 2},
        {"current crest factor", 'C', 0, {3}, 3},
        {"frequency", 'f', 0, {4}, 4},
        {"power 0", 'p', 0, {5}, 5},
        {"power 1", 'p', 1, {6, 128}, 6},
        {"power 3", 'p', 3, {7}, 7},
        {"power 4", 'p', 4, {8, 129}, 8},
        {"parameter 0", 'x', 0, {9}, 9},
        {"parameter 1", 'x', 1, {10}, 10},
        {"parameter 2", 'x', 2, {11}, 11},
        {"energy 0", 'e', 0, {12, 240}, 12},
        {"energy 1", 'e', 1, {13, 241}, 13},
        {"energy 2", 'e', 2, {14}, 14},
        {"voltage harmonics", 'h', 0, {15}, 15},
        {"current harmonics", 'H', 0, {16}, 16},
        {"harmonics group 1", 'g', 1, {17}, 17},
        {"harmonics group 2", 'g', 2, {18}, 18},
        {"harmonics group 3", 'g', 3, {19}, 19},
        {"parameter 6", 'x', 6, {20}, 20},
        {"parameter 7", 'x', 7, {21}, 21},
        {"parameter 10", 'x', 10, {22}, 22},
        {"parameter 11", 'x', 11, {23}, 23},
        {"parameter 12", 'x', 12, {24}, 24},
        {"parameter 16", 'x', 16, {245, 246, 247, 25, 248}, 25},
        {"parameter 17", 'x', 17, {249, 250, 251, 26, 252}, 26},
        {"parameter 8", 'x', 8, {27}, 27},
        {"parameter 9", 'x', 9, {28}, 28},
    };
    return rows;
}

// Every measure some member is read into.
QList<int> allReaders()
{
    QList<int> measures;
    for (const MemberRow& row : memberRows())
        measures << row.readers;
    return measures;
}

} // namespace

// Lets a test table carry a list of measures as a column. It has to stand at global scope, outside
// the unnamed namespace, and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(QList<int>)

class TstVtl15CasR26Aggregate : public QObject
{
    Q_OBJECT

private:
    // The general sections keep a pointer to this analyzer, so it is a member of the test class
    // and outlives the sections local to each test.
    FakeRecordingAnalyzer m_analyzer;

    // Puts a general section into the state the tests share. It is called before the aggregate
    // section is built, so that section starts from a general section that already has its
    // analyzer and mains type.
    void prepare(Vtl15CpsGeneral& general)
    {
        m_analyzer.type = 2;
        general.setAnalyzer(&m_analyzer);
        general.setMainsType(3);
    }

private slots:
    // Every measure with a member of its own keeps its choices through the record; measures that
    // share a member come back with the choices of the measure it is written from.
    void roundTripKeepsChoices_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("qWriter");
        QTest::addColumn<int>("dWriter");
        QTest::newRow("Budeanu") << 0 << 6 << 8;
        QTest::newRow("IEEE 1459") << 1 << 128 << 129;
        // A third method shows that the writer depends on whether the method is 0, not on its
        // being 1.
        QTest::newRow("any method but Budeanu") << 2 << 128 << 129;
    }

    void roundTripKeepsChoices()
    {
        QFETCH(int, method);
        QFETCH(int, qWriter);
        QFETCH(int, dWriter);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(method);
        Vtl15CpsAggregate source(&general);
        QList<int> writers;
        // A position in this list equals the measure code under Budeanu. Positions 6 and 8 are
        // then replaced by the measures the tested method writes from, which must happen before
        // the patterns are handed out so that the right measure of each pair gets one.
        for (int code = 0; code <= 28; ++code)
            writers << code;
        writers.replace(6, qWriter);
        writers.replace(8, dWriter);
        // Because 7 is odd, sixteen consecutive positions get sixteen different patterns, so
        // choices that land on a neighbouring measure are noticed. Position 6 gives 45 % 16 = 13
        // ("n-ai"), position 8 gives 59 % 16 = 11 ("nx-i"), and position 11 gives 80 % 16 = 0,
        // which covers a measure with nothing chosen.
        for (int index = 0; index < writers.size(); ++index)
            setPattern(source, writers.at(index), (index * 7 + 3) % 16);
        source.setChecked(MeasureType(234), kAvg, true);

        Point record;
        record.setPassivePowerCalculationMode(method);
        const Vtl15CasR26Aggregate converter;
        converter.write(record, source);

        Vtl15CpsAggregate target(&general);
        // Measure 234 belongs to no row of memberRows. The target starts with its minimum on while
        // the source has the average on; the "--a-" expected at the end means the read must clear
        // the minimum, not just add to it.
        target.setChecked(MeasureType(234), kMin, true);
        converter.read(target, record);
        // Keyed by the writer in force, so the Q and D entries move with the method while their
        // readers stay the same.
        const QMap<int, QList<int>> shared{{qWriter, {6, 128}},
                                           {dWriter, {8, 129}},
                                           {12, {12, 240}},
                                           {13, {13, 241}},
                                           {25, {25, 245, 246, 247, 248}},
                                           {26, {26, 249, 250, 251, 252}}};
        for (int writer : writers) {
            // A writer missing from the map has its member to itself and is its own only reader.
            // Under IEEE 1459 the writer 128 yields readers 6 and 128, so measure 6 must show the
            // choices of 128 although the source gave it no pattern.
            const QList<int> readers = shared.value(writer, {writer});
            for (int reader : readers) {
                // The power method offers one measure of each power pair; the other keeps the
                // member's choices all the same.
                QVERIFY2(sectionText(target, reader, true) == sectionText(source, writer),
                         qPrintable(QStringLiteral("%1 from %2").arg(reader).arg(writer)));
            }
        }
        QCOMPARE(sectionText(target, 234, true), QStringLiteral("--a-"));
    }

    void eachMemberMeetsItsOwnMeasures_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("selector");
        QTest::addColumn<QList<int>>("readers");
        QTest::addColumn<int>("writer");
        for (const MemberRow& row : memberRows())
            QTest::newRow(row.name) << row.kind << row.selector << row.readers << row.writer;
    }

    // One member with minimum and average on is read into its measures and no other; one
    // measure with its instantaneous value on (offered for every measure) is written into its
    // member and no other.
    void eachMemberMeetsItsOwnMeasures()
    {
        QFETCH(char, kind);
        QFETCH(int, selector);
        QFETCH(QList<int>, readers);
        QFETCH(int, writer);
        // The arguments run minimum, maximum, average, instantaneous, the same order as the
        // letters of sectionText, so this value reads as "n-a-".
        const Vtl15CmsR26Averages minAndAverage(true, false, true, false);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(0);

        Point record;
        record.setPassivePowerCalculationMode(0);
        setMemberAverages(record, kind, selector, minAndAverage);
        Vtl15CpsAggregate section(&general);
        Vtl15CasR26Aggregate().read(section, record);
        // For the row "power 1", measures 6 and 128 must show "n-a-" and the others "----". The
        // stored choices are compared because method 0 would otherwise hide one of the pair.
        for (int measure : allReaders())
            QVERIFY2(sectionText(section, measure, true)
                         == (readers.contains(measure) ? QStringLiteral("n-a-") : "----"),
                     qPrintable(QString::number(measure)));

        Vtl15CpsAggregate source(&general);
        // Clears the choices of all measures first, so that whatever a new section starts with
        // cannot reach the record and blur the result.
        for (int measure : allReaders())
            setPattern(source, measure, 0);
        setPattern(source, writer, 8);
        Point written;
        written.setPassivePowerCalculationMode(0);
        Vtl15CasR26Aggregate().write(written, source);
        // Goes over the whole table, not just the tested row, to catch a choice that also spills
        // into another member. For writer 6, power 1 must hold the instantaneous flag and the
        // other members none.
        for (const MemberRow& other : memberRows()) {
            const bool own = other.kind == kind && other.selector == selector;
            QVERIFY2(memberGroup(written, other.kind, other.selector).averages()
                         == (own ? Vtl15CmsR26Averages(false, false, false, true)
                                 : Vtl15CmsR26Averages()),
                     other.name);
        }
    }

    // Settings read from an analyzer under one power method and sent under the other keep the
    // analyzer's reactive and distortion statistics.
    void switchingThePowerMethodKeepsTheChoices_data()
    {
        QTest::addColumn<int>("readMethod");
        QTest::newRow("Budeanu, then IEEE 1459") << 0;
        QTest::newRow("IEEE 1459, then Budeanu") << 1;
    }

    void switchingThePowerMethodKeepsTheChoices()
    {
        QFETCH(int, readMethod);
        Point analyzer;
        analyzer.setPassivePowerCalculationMode(readMethod);
        // The member and its group are local copies, so each has to be set back into its owner,
        // the group first, or the record would stay unchanged.
        Vtl15CmsR26MinMax q = analyzer.powerMinMax(Point::PowerType_Q);
        Vtl15CmsR26Group qGroup = q.group();
        qGroup.setAverages(Vtl15CmsR26Averages(true, false, true, false));
        q.setGroup(qGroup);
        analyzer.setPowerMinMax(Point::PowerType_Q, q);
        Vtl15CmsR26MinMax d = analyzer.powerMinMax(Point::PowerType_D);
        Vtl15CmsR26Group dGroup = d.group();
        // Differs from the Q choices above, so that Q and D being exchanged on the way would show.
        dGroup.setAverages(Vtl15CmsR26Averages(false, true, true, true));
        d.setGroup(dGroup);
        analyzer.setPowerMinMax(Point::PowerType_D, d);

        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(readMethod);
        Vtl15CpsAggregate section(&general);
        const Vtl15CasR26Aggregate converter;
        converter.read(section, analyzer);

        const int sendMethod = readMethod == 0 ? 1 : 0;
        // The method changes on the general section while the aggregate section keeps what it
        // read. Read under method 0, the Q member filled both 6 and 128; sent under method 1 it is
        // written from 128, which is why the read has to fill both measures of a pair.
        general.setPassivePowerMethod(sendMethod);
        Point sent;
        sent.setPassivePowerCalculationMode(sendMethod);
        converter.write(sent, section);
        QCOMPARE(sent.powerMinMax(Point::PowerType_Q).group().averages(),
                 Vtl15CmsR26Averages(true, false, true, false));
        QCOMPARE(sent.powerMinMax(Point::PowerType_D).group().averages(),
                 Vtl15CmsR26Averages(false, true, true, true));
    }

    // Writing keeps the group's other fields (logging, oscillograms, threshold kind).
    void writeKeepsOtherGroupFields()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        // Turns on all four choices of measure 0, which is written into the voltage member, so the
        // write has something to change there.
        setPattern(section, 0, 15);
        Point record;
        Vtl15CmsR26Voltage voltage = record.voltage();
        Vtl15CmsR26Group group = voltage.group();
        group.setLoggingEnabled(false);
        group.setValueType(true);
        voltage.setGroup(group);
        record.setVoltage(voltage);

        Vtl15CasR26Aggregate().write(record, section);
        const Vtl15CmsR26Group written = record.voltage().group();
        // Shows that the write did reach this group; without it, a write that did nothing would
        // pass the two checks below.
        QCOMPARE(written.averages(), Vtl15CmsR26Averages(true, true, true, true));
        QVERIFY(!written.loggingEnabled());
        QVERIFY(written.valueType());
    }

    // A min-max member keeps its event range when its statistics are written.
    void writeKeepsTheEventRange()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        // Measure 5 is the one written into power 0, the member that PowerType_P selects below.
        setPattern(section, 5, 15);
        Point record;
        Vtl15CmsR26MinMax power = record.powerMinMax(Point::PowerType_P);
        Vtl15CmsR26ValueRange range = power.range();
        range.setMinimum(5.0f);
        range.setMaximum(55.0f);
        // Range and member are copies, so the change has to be handed back through both levels
        // before the write.
        power.setRange(range);
        record.setPowerMinMax(Point::PowerType_P, power);

        Vtl15CasR26Aggregate().write(record, section);
        QCOMPARE(record.powerMinMax(Point::PowerType_P).range().minimum(), 5.0f);
        QCOMPARE(record.powerMinMax(Point::PowerType_P).range().maximum(), 55.0f);
        QCOMPARE(record.powerMinMax(Point::PowerType_P).group().averages(),
                 Vtl15CmsR26Averages(true, true, true, true));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26Aggregate)
#include "tst_vtl15casr26aggregate.moc"
