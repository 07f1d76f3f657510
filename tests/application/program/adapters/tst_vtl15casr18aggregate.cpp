// The R18 aggregation converter: the groups of its measures, the DC fallbacks, the
// phase-to-phase voltage kept as its average only and the groups the R18 has not.

#include "VtlTest.h"

#include "AggregateTestFlags.h"
#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CasR18Aggregate.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QAtomicInt>

using namespace Vtl15;
using namespace AggregateTestFlags;

namespace {

// Counts the warnings that begin with a text while it lives; every other message goes on to the
// handler that was there before.
class WarningCounter
{
public:
    explicit WarningCounter(const char* prefix)
    {
        s_prefix = prefix;
        s_count = 0;
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count.loadRelaxed(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg && text.startsWith(QLatin1String(s_prefix)))
            s_count.ref();
        else if (s_previous)
            s_previous(type, context, text);
    }
    static inline const char* s_prefix = nullptr;
    static inline QAtomicInt s_count;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

class TstVtl15CasR18Aggregate : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

    // Wye point with neutral, full measure set.
    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
        general.setMainsType(3);
    }

private slots:
    // Every measure the R18 records keeps its four choices through the record; measures that
    // share a group get the flags of the one the group is written from.
    void roundTripKeepsChoices()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate source(&general);

        const QMap<int, QList<int>> shared{{128, {6, 128}},
                                           {129, {8, 129}},
                                           {12, {12, 240}},
                                           {13, {13, 241}},
                                           {25, {25, 245, 246, 247, 248}},
                                           {26, {26, 249, 250, 251, 252}},
                                           {115, {114, 115}},
                                           {205, {45, 203, 204, 205}},
                                           {208, {46, 206, 207, 208}}};
        QList<int> measures;
        for (int code = 0; code <= 32; ++code)
            measures << code;
        measures << 51;
        for (const QList<int>& group : shared)
            measures << group;
        for (int code : measures) {
            int writer = code;
            for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
                if (it.value().contains(code))
                    writer = it.key();
            }
            const int seed = writer * 5 + 3;
            setSectionFlags(source, code,
                            {(seed & 1) != 0, (seed & 2) != 0, (seed & 4) != 0, (seed & 8) != 0});
        }
        source.setChecked(MeasureType(234), kAvg, true);

        OqtMeterRecordingConfiguration record;
        record.configurationFlags().setMethodPower(general.passivePowerMethod());
        const Vtl15CasR18Aggregate converter;
        converter.write(record, source);
        QVERIFY(record.configurationFlags().aggregateVolP2P());

        Vtl15CpsAggregate target(&general);
        converter.read(target, record);
        for (int code : measures)
            QCOMPARE(QString::number(code) + text(sectionFlags(target, code)),
                     QString::number(code) + text(sectionFlags(source, code)));
        QCOMPARE(text(sectionFlags(target, 234)), QStringLiteral("--a-"));
    }

    // Group 6 follows the record's power method; a list group takes the last measure's flags.
    void writeChoosesTheMeasure_data()
    {
        QTest::addColumn<int>("sectionMethod");
        QTest::addColumn<int>("recordMethod");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("average");
        QTest::newRow("Budeanu reads measure 6") << 0 << 0 << 6 << 6 << true;
        QTest::newRow("IEEE 1459 reads measure 128") << 1 << 1 << 128 << 6 << true;
        QTest::newRow("IEEE 1459 ignores measure 6") << 0 << 1 << 6 << 6 << false;
        QTest::newRow("IEEE 1459 reads measure 129") << 1 << 1 << 129 << 8 << true;
        QTest::newRow("first of a list") << 1 << 1 << 114 << 40 << false;
        QTest::newRow("last of a list") << 1 << 1 << 115 << 40 << true;
        QTest::newRow("DC voltage") << 1 << 1 << 20 << 22 << true;
        QTest::newRow("current TID") << 1 << 1 << 32 << 34 << true;
    }

    void writeChoosesTheMeasure()
    {
        QFETCH(int, sectionMethod);
        QFETCH(int, recordMethod);
        QFETCH(int, measure);
        QFETCH(int, group);
        QFETCH(bool, average);
        Vtl15CpsGeneral general;
        prepare(general);
        general.setPassivePowerMethod(sectionMethod);
        Vtl15CpsAggregate section(&general);
        section.setChecked(MeasureType(measure), kAvg, true);
        QVERIFY(section.isCheckedForSource(MeasureType(measure), kAvg));
        OqtMeterRecordingConfiguration record;
        record.configurationFlags().setMethodPower(recordMethod);
        Vtl15CasR18Aggregate().write(record, section);
        QCOMPARE(groupFlags(record, group).avg, average);
    }

    // Switching the power method between a read and a send keeps the analyzer's choices.
    void switchingThePowerMethodKeepsTheChoices_data() { addPowerMethodSwitchRows(); }
    void switchingThePowerMethodKeepsTheChoices()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        checkPowerMethodSwitch<Vtl15CasR18Aggregate>(general);
    }

    // Control signals, temperature and the DC phase-to-phase voltage are not the R18's: their
    // groups and flag keep what the record held.
    // One group with minimum and average on, read into a fresh section, reaches the stored
    // choices of the measures of its row (whether the point offers them or not); the measure next
    // to them keeps all four off.
    void readsEachGroupIntoItsMeasures_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("measures");
        QTest::addColumn<int>("untouched");
        QTest::newRow("0") << 0 << QList<int>{0} << 1;
        QTest::newRow("5") << 5 << QList<int>{5} << 6;
        QTest::newRow("6") << 6 << QList<int>{6, 128} << 7;
        QTest::newRow("8") << 8 << QList<int>{8, 129} << 9;
        QTest::newRow("12") << 12 << QList<int>{12, 240} << 13;
        QTest::newRow("13") << 13 << QList<int>{13, 241} << 14;
        QTest::newRow("19") << 19 << QList<int>{19} << 20;
        QTest::newRow("20, group 22 all off") << 20 << QList<int>{20} << 21;
        QTest::newRow("22") << 22 << QList<int>{20} << 21;
        QTest::newRow("23") << 23 << QList<int>{21} << 20;
        QTest::newRow("24") << 24 << QList<int>{22} << 23;
        QTest::newRow("26") << 26 << QList<int>{24} << 25;
        QTest::newRow("27") << 27 << QList<int>{245, 246, 247, 25, 248} << 26;
        QTest::newRow("28") << 28 << QList<int>{249, 250, 251, 26, 252} << 25;
        QTest::newRow("29") << 29 << QList<int>{27} << 28;
        QTest::newRow("34") << 34 << QList<int>{32} << 31;
        QTest::newRow("40") << 40 << QList<int>{114, 115} << 51;
        QTest::newRow("46") << 46 << QList<int>{45, 203, 204, 205} << 46;
        QTest::newRow("47") << 47 << QList<int>{46, 206, 207, 208} << 45;
        QTest::newRow("51") << 51 << QList<int>{51} << 115;
    }

    void readsEachGroupIntoItsMeasures()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, measures);
        QFETCH(int, untouched);
        OqtMeterRecordingConfiguration record;
        setGroupFlags(record, group, {true, false, true, false});
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        Vtl15CasR18Aggregate().read(section, record);
        const auto stored = [&section](int measure) {
            const MeasureType code = MeasureType(measure);
            return QString::number(measure)
                + text({section.storedChecked(code, kMin), section.storedChecked(code, kMax),
                        section.storedChecked(code, kAvg), section.storedChecked(code, kInst)});
        };
        for (int measure : measures)
            QCOMPARE(stored(measure), QString::number(measure) + QStringLiteral("n-a-"));
        QCOMPARE(stored(untouched), QString::number(untouched) + QStringLiteral("----"));
    }

    void groupsTheR18HasNotStayUntouched()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        for (int measure : {33, 34, 36, 202})
            setSectionFlags(section, measure, {true, true, true, true});
        OqtMeterRecordingConfiguration record;
        for (int id : {35, 36, 38})
            setGroupFlags(record, id, {false, true, false, true});
        record.configurationFlags().setAggregateVolDcP2P(false);
        Vtl15CasR18Aggregate().write(record, section);
        for (int id : {35, 36, 38})
            QCOMPARE(text(groupFlags(record, id)), QStringLiteral("-x-i"));
        QVERIFY(!record.configurationFlags().aggregateVolDcP2P());
    }

    // The DC group is read when the newer group (22 for the voltage, 23 for the current) is
    // missing or gave none of the four.
    void dcVoltageFallsBackToDcGroup_data()
    {
        QTest::addColumn<int>("newGroup");
        QTest::addColumn<int>("dcGroup");
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("newGroupPresent");
        QTest::addColumn<Flags>("newFlags");
        QTest::addColumn<QString>("expected");
        QTest::newRow("group 22 decides")
            << 22 << 20 << 20 << true << Flags{false, false, true, false} << QStringLiteral("--a-");
        QTest::newRow("group 22 all off")
            << 22 << 20 << 20 << true << Flags{} << QStringLiteral("-x--");
        QTest::newRow("group 22 missing")
            << 22 << 20 << 20 << false << Flags{} << QStringLiteral("-x--");
        QTest::newRow("group 23 decides for the DC current")
            << 23 << 21 << 21 << true << Flags{false, false, true, false} << QStringLiteral("--a-");
        QTest::newRow("group 23 all off")
            << 23 << 21 << 21 << true << Flags{} << QStringLiteral("-x--");
    }

    void dcVoltageFallsBackToDcGroup()
    {
        QFETCH(int, newGroup);
        QFETCH(int, dcGroup);
        QFETCH(int, measure);
        QFETCH(bool, newGroupPresent);
        QFETCH(Flags, newFlags);
        QFETCH(QString, expected);
        FakePartialRecord record;
        setGroupFlags(record, newGroup, newFlags);
        setGroupFlags(record, dcGroup, {false, true, false, false});
        if (!newGroupPresent)
            record.partialGroups.missing.insert(newGroup);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        Vtl15CasR18Aggregate().read(section, record);
        QCOMPARE(text(sectionFlags(section, measure)), expected);
    }

    // Reading switches off the minimum, maximum and instantaneous value of measure 234.
    void phaseToPhaseVoltageHasAverageOnly()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        setSectionFlags(section, 234, {true, true, false, true});
        OqtMeterRecordingConfiguration record;
        record.configurationFlags().setAggregateVolP2P(true);
        Vtl15CasR18Aggregate().read(section, record);
        QCOMPARE(text(sectionFlags(section, 234)), QStringLiteral("--a-"));
    }

    // A missing list group is logged once, however many measures it carries; a missing single
    // group is skipped without a word, and the others are still converted.
    void missingGroupsAreSkipped()
    {
        FakePartialRecord record;
        setGroupFlags(record, 51, {true, false, false, false});
        record.partialGroups.missing = {5, 40};
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        setSectionFlags(section, 5, {false, false, true, false});
        {
            const WarningCounter warnings("invalid type 40");
            Vtl15CasR18Aggregate().read(section, record);
            QCOMPARE(warnings.count(), 1);
        }
        QCOMPARE(text(sectionFlags(section, 5)), QStringLiteral("--a-"));
        QCOMPARE(text(sectionFlags(section, 51)), QStringLiteral("n---"));

        setSectionFlags(section, 51, {false, true, false, false});
        {
            const WarningCounter warnings("invalid type 40");
            Vtl15CasR18Aggregate().write(record, section);
            QCOMPARE(warnings.count(), 1);
        }
        QCOMPARE(text(groupFlags(record, 51)), QStringLiteral("-x--"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18Aggregate)
#include "tst_vtl15casr18aggregate.moc"
