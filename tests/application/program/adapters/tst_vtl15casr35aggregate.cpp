/*
 * Checks which recording groups of an R35 configuration the minimum, maximum, average and
 * instantaneous choices of a section's measures are written to and read from. Tests set flags on
 * one side, run Vtl15CasR35Aggregate and compare compact flag texts or lists of the groups or
 * measures reached. A measure code and its group number often differ, several measures can share a
 * group, and some choices live in record flags instead. Vtl15CpsGeneral, set up by prepare(), has
 * to be ready before a section is filled, and the record's power method before a write that
 * depends on it.
 */
#include "VtlTest.h"

#include "AggregateTestFlags.h"
#include "FakePartialRecord.h"
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CasR35Aggregate.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;
using namespace AggregateTestFlags;

namespace {

// The four statistics in the order used by Flags and by its text form: n, x, a and i, with a dash
// for one that is off.
constexpr int kSources[] = {kMin, kMax, kAvg, kInst};

// Guards tests that expect an empty result: if the section had refused the choice, nothing would
// be written and the test would pass without checking anything.
bool hasAnySource(const Vtl15CpsAggregate& section, int measure)
{
    for (int source : kSources) {
        if (section.isCheckedForSource(MeasureType(measure), source))
            return true;
    }
    return false;
}

} // namespace

// A test's general settings, sections and records are local to it; only the fake analyzer is
// shared.
class TstVtl15CasR35Aggregate : public QObject
{
    Q_OBJECT

private:
    // The general settings get a pointer to it. As a member it outlives the settings that each
    // test creates on its stack.
    FakeRecordingAnalyzer m_analyzer;

    // Wye point with neutral (mains type 3), full measure set, IEEE 1459 power, both control
    // signals on.
    void prepare(Vtl15CpsGeneral& general)
    {
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
        general.setMainsType(3);
        general.setControlSignalUR1Enabled(true);
        general.setControlSignalUR2Enabled(true);
    }

private slots:
    // Every measure that has a group of its own keeps its four choices through the analyzer
    // record; measures that share a group get the flags of the one the group is written from.
    void roundTripKeepsChoices()
    {
        // Source and target are both built on this object, so they work under the same mains type,
        // power method and signal switches.
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate source(&general);

        // Measure written from -> measures read from the same group.
        const QMap<int, QList<int>> shared{{128, {6, 128}},
                                           {129, {8, 129}},
                                           {12, {12, 240}},
                                           {13, {13, 241}},
                                           {25, {25, 245, 246, 247, 248}},
                                           {26, {26, 249, 250, 251, 252}},
                                           {114, {114, 115}},
                                           {45, {45, 203, 204, 205}},
                                           {46, {46, 206, 207, 208}},
                                           {33, {33, 228}},
                                           {34, {34, 229}}};
        QList<int> measures;
        // Some of these codes, such as 6 or 25, are added again from the shared lists below. That
        // does no harm, since a code gets the same pattern each time.
        for (int code = 0; code <= 36; ++code)
            measures << code;
        measures << 51;
        for (const QList<int>& group : shared)
            measures << group;

        // A different pattern per writing measure, the same for the measures that share its group.
        int seed = 0;
        // Finds the measure whose flags end up in the group, because only its pattern can come
        // back: 203 takes the pattern of 45, and 6 that of 128. A code in no list is its own
        // writer.
        for (int code : measures) {
            int writer = code;
            for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
                if (it.value().contains(code))
                    writer = it.key();
            }
            // The low four bits choose the statistics. Writer 12 gives 63, all four on; writer 1
            // gives 8, instantaneous only; writer 128 gives 643, whose low bits are 3, so minimum
            // and maximum. For signal 34 the value is 173 with low bits 13, of which only the
            // average remains.
            seed = writer * 5 + 3;
            // Control signals are recorded with their maximum and average only.
            const bool signal = writer == 33 || writer == 34;
            setSectionFlags(source, code,
                            {!signal && (seed & 1) != 0, (seed & 2) != 0, (seed & 4) != 0,
                             !signal && (seed & 8) != 0});
        }
        // Enough of the pattern is on for the comparison to mean something.
        int checked = 0;
        // Counts what the section really holds, not what was asked for, as a refused choice would
        // be off on both sides and compare equal.
        for (int code : measures) {
            const Flags flags = sectionFlags(source, code);
            checked += int(flags.min) + int(flags.max) + int(flags.avg) + int(flags.inst);
        }
        QVERIFY(checked > 60);

        OqtMeterRecordingConfiguration record;
        // Must come before the write: the record's method, not the section's, decides whether
        // groups 6 and 8 are filled from measures 128 and 129.
        record.configurationFlags().setMethodPower(general.passivePowerMethod());
        Vtl15CasR35Aggregate converter;
        converter.write(record, source);

        Vtl15CpsAggregate target(&general);
        converter.read(target, record);
        // The measure code is put in front of the flag text so that a failed comparison names the
        // measure.
        for (int code : measures)
            QCOMPARE(QString::number(code) + text(sectionFlags(target, code)),
                     QString::number(code) + text(sectionFlags(source, code)));
    }

    // Group identifiers run two ahead of the measure codes from the THD groups on; lists of
    // measures share a group, where the last one decides.
    void writeLandsInItsGroup_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<QList<int>>("groups");
        QTest::newRow("voltage") << 0 << QList<int>{0};
        // The DC measures are written to two groups each, their own number and the one two higher,
        // so a reader of either group finds the choice.
        QTest::newRow("DC voltage") << 20 << QList<int>{20, 22};
        QTest::newRow("DC current") << 21 << QList<int>{21, 23};
        QTest::newRow("voltage THD") << 22 << QList<int>{24};
        QTest::newRow("voltage unbalance") << 25 << QList<int>{27};
        QTest::newRow("voltage interharmonics") << 29 << QList<int>{31};
        QTest::newRow("current TID") << 32 << QList<int>{34};
        QTest::newRow("temperature") << 36 << QList<int>{38};
        // 115 is written after 114 to the same group and is off here, so it clears the average
        // that 114 had set.
        QTest::newRow("first of a list") << 114 << QList<int>{};
        QTest::newRow("last of a list") << 115 << QList<int>{40};
        // Under IEEE 1459 group 6 is filled from 128, so the group number has nothing to do with
        // the measure code.
        QTest::newRow("reactive power IEEE 1459") << 128 << QList<int>{6};
        // Not shifted: this group has the same number as its measure.
        QTest::newRow("TDD") << 51 << QList<int>{51};
    }

    void writeLandsInItsGroup()
    {
        QFETCH(int, measure);
        QFETCH(QList<int>, groups);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        section.setChecked(MeasureType(measure), kAvg, true);
        // Makes sure that the section accepted the choice; the row with an empty list would
        // otherwise pass for the wrong reason.
        QVERIFY(section.isCheckedForSource(MeasureType(measure), kAvg));

        OqtMeterRecordingConfiguration record;
        record.configurationFlags().setMethodPower(general.passivePowerMethod());
        Vtl15CasR35Aggregate().write(record, section);
        QList<int> averaged;
        // Looks through every group the record has, so an average that lands in a wrong group
        // fails the test as surely as one that is missing. The result keeps the order of
        // groupIds().
        for (int id : record.groups().groupIds()) {
            if (groupFlags(record, id).avg)
                averaged << id;
        }
        QCOMPARE(averaged, groups);
    }

    // A measure with every statistic it offers on reaches exactly these groups.
    void writeFillsOnlyItsGroups_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<QList<int>>("groups");
        QTest::newRow("K factor") << 24 << QList<int>{26};
        QTest::newRow("current unbalance") << 26 << QList<int>{28};
        QTest::newRow("Pst") << 27 << QList<int>{29};
        QTest::newRow("Plt") << 28 << QList<int>{30};
        // 240 shares group 12 with measure 12, and the group is written from 12, so the choice for
        // 240 reaches no group.
        QTest::newRow("negative active energy") << 240 << QList<int>{};
        // 203, 204, 205 and 45 share group 46. 203 is written before 205, which is off and
        // overwrites its flags.
        QTest::newRow("tan phi, not last") << 203 << QList<int>{};
        QTest::newRow("tan phi, last") << 205 << QList<int>{46};
        QTest::newRow("reactive energy, last") << 208 << QList<int>{47};
    }

    void writeFillsOnlyItsGroups()
    {
        QFETCH(int, measure);
        QFETCH(QList<int>, groups);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        // Turns on whatever the measure offers, so the rows need not know which statistics those
        // are.
        section.setCheckedAllSources(MeasureType(measure), true);
        QVERIFY(hasAnySource(section, measure));

        OqtMeterRecordingConfiguration record;
        // Clears the groups first, so that any flag found after the write was put there by the
        // converter and is not a preset of a new record.
        for (int id : record.groups().groupIds())
            setGroupFlags(record, id, {});
        record.configurationFlags().setMethodPower(general.passivePowerMethod());
        Vtl15CasR35Aggregate().write(record, section);
        QList<int> written;
        for (int id : record.groups().groupIds()) {
            if (text(groupFlags(record, id)) != QLatin1String("----"))
                written << id;
        }
        QCOMPARE(written, groups);
    }

    // Each group read alone gives its flags to exactly its measures.
    void readLandsInItsMeasures_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("measures");
        QTest::newRow("voltage") << 0 << QList<int>{0};
        // Both power methods' measures get the flags on reading, although a write fills the group
        // from only one of them.
        QTest::newRow("reactive power") << 6 << QList<int>{6, 128};
        QTest::newRow("distortion power") << 8 << QList<int>{8, 129};
        QTest::newRow("active energy") << 12 << QList<int>{12, 240};
        QTest::newRow("reactive energy") << 13 << QList<int>{13, 241};
        // The phase-to-phase DC voltage, 202, is not in the list: its record flag is off here, and
        // without it the group's minimum and maximum are not used.
        QTest::newRow("DC voltage") << 22 << QList<int>{20};
        QTest::newRow("DC current") << 23 << QList<int>{21};
        QTest::newRow("voltage THD") << 24 << QList<int>{22};
        QTest::newRow("current THD") << 25 << QList<int>{23};
        QTest::newRow("K factor") << 26 << QList<int>{24};
        QTest::newRow("current unbalance") << 28 << QList<int>{26, 249, 250, 251, 252};
        QTest::newRow("Pst") << 29 << QList<int>{27};
        QTest::newRow("current TID") << 34 << QList<int>{32};
        // The norm twins 228 and 229 are offered only with the norm's measure set.
        QTest::newRow("control signal 1") << 35 << QList<int>{33};
        QTest::newRow("control signal 2") << 36 << QList<int>{34};
        QTest::newRow("temperature") << 38 << QList<int>{36};
        QTest::newRow("tan phi by quadrant") << 46 << QList<int>{45, 203, 204, 205};
        QTest::newRow("reactive energy by quadrant") << 47 << QList<int>{46, 206, 207, 208};
        QTest::newRow("TDD") << 51 << QList<int>{51};
    }

    void readLandsInItsMeasures()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, measures);
        Vtl15CpsGeneral general;
        prepare(general);
        OqtMeterRecordingConfiguration record;
        for (int id : record.groups().groupIds())
            setGroupFlags(record, id, {});
        // With all other groups cleared, a measure that shows a flag can have it only from this
        // group.
        setGroupFlags(record, group, {true, true, true, true});

        Vtl15CpsAggregate section(&general);
        Vtl15CasR35Aggregate().read(section, record);
        QList<int> reached;
        // Goes through all codes from 0 to 255, so a measure reached by mistake shows up as well.
        // The break adds a code once however many statistics are on, and the rising codes give the
        // order of the expected lists.
        for (int code = 0; code < 256; ++code) {
            for (int source : kSources) {
                if (section.storedChecked(MeasureType(code), source)) {
                    reached << code;
                    break;
                }
            }
        }
        QCOMPARE(reached, measures);
    }

    void dcPhaseToPhaseVoltageFromRecordFlag_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<Flags>("group22");
        QTest::addColumn<Flags>("group20");
        QTest::addColumn<QString>("expected");
        QTest::newRow("group 22 min/max")
            << true << Flags{true, true, false, false} << Flags{} << "nxa-";
        // The flag rules the whole measure: with it off, the minimum and maximum of group 22 are
        // dropped too.
        QTest::newRow("flag off") << false << Flags{true, true, false, false} << Flags{} << "----";
        // A single flag is enough for group 22 to count as the source. Its minimum and maximum are
        // off, so those of group 20 must not be mixed in, and the average comes from the record
        // flag.
        QTest::newRow("group 22 average, group 20 ignored")
            << true << Flags{false, false, true, false} << Flags{true, true, false, false}
            << "--a-";
        // With group 22 all off the source is group 20, which has the minimum only; the record
        // flag adds the average.
        QTest::newRow("group 22 all off, from group 20")
            << true << Flags{} << Flags{true, false, false, false} << "n-a-";
    }

    // The phase-to-phase DC voltage: its average is the record flag, its minimum and maximum
    // come from the group the DC voltage was read from.
    void dcPhaseToPhaseVoltageFromRecordFlag()
    {
        QFETCH(bool, flag);
        QFETCH(Flags, group22);
        QFETCH(Flags, group20);
        QFETCH(QString, expected);
        Vtl15CpsGeneral general;
        prepare(general);
        OqtMeterRecordingConfiguration record;
        setGroupFlags(record, 22, group22);
        setGroupFlags(record, 20, group20);
        record.configurationFlags().setAggregateVolDcP2P(flag);
        Vtl15CpsAggregate section(&general);
        // Switched on before the read so that the dash in last place proves it was cleared, as no
        // expected text has an instantaneous choice.
        section.setChecked(MeasureType(202), kInst, true);
        Vtl15CasR35Aggregate().read(section, record);
        QCOMPARE(text(sectionFlags(section, 202)), expected);
    }

    void dcVoltageFallsBackToDcGroup_data()
    {
        QTest::addColumn<bool>("newGroupPresent");
        QTest::addColumn<Flags>("group22");
        QTest::addColumn<Flags>("group20");
        QTest::addColumn<Flags>("expected");
        // Group 22 has one flag set and therefore decides alone; the maximum of group 20 is not
        // added to it.
        QTest::newRow("group 22 decides")
            << true << Flags{false, false, true, false} << Flags{false, true, false, false}
            << Flags{false, false, true, false};
        // All flags off in group 22 are taken as no choice made, and group 20 is used instead.
        QTest::newRow("group 22 all off") << true << Flags{} << Flags{false, true, false, false}
                                          << Flags{false, true, false, false};
        QTest::newRow("group 22 missing") << false << Flags{} << Flags{true, true, false, false}
                                          << Flags{true, true, false, false};
    }

    void dcVoltageFallsBackToDcGroup()
    {
        QFETCH(bool, newGroupPresent);
        QFETCH(Flags, group22);
        QFETCH(Flags, group20);
        QFETCH(Flags, expected);

        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        // A record that can report chosen groups as missing while the others stay usable.
        FakePartialRecord record;
        setGroupFlags(record, 22, group22);
        setGroupFlags(record, 20, group20);
        if (!newGroupPresent) {
            record.partialGroups.missing.insert(22);
            // The anchors matter: without them the pattern would also accept a warning about
            // another number that merely contains 22.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid type 22$"));
        }
        Vtl15CasR35Aggregate().read(section, record);
        QCOMPARE(text(sectionFlags(section, 20)), text(expected));
    }

    // With method 0 the groups are not filled from 128 and 129, the only measures checked in the
    // test, so both flags stay off.
    void powerMethodChoosesSourceOfGroups6And8_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Budeanu") << 0 << false;
        QTest::newRow("IEEE 1459") << 1 << true;
    }

    void powerMethodChoosesSourceOfGroups6And8()
    {
        QFETCH(int, method);
        QFETCH(bool, expected);
        Vtl15CpsGeneral general;
        prepare(general);
        // The section stays on method 1 in both rows so that it accepts 128 and 129. Only the
        // method in the record varies, which shows that the record decides.
        general.setPassivePowerMethod(1);
        Vtl15CpsAggregate section(&general);
        section.setChecked(MeasureType(128), kMin, true);
        section.setChecked(MeasureType(129), kAvg, true);
        QVERIFY(section.isCheckedForSource(MeasureType(128), kMin));

        OqtMeterRecordingConfiguration record;
        record.configurationFlags().setMethodPower(method);
        Vtl15CasR35Aggregate().write(record, section);
        QCOMPARE(groupFlags(record, 6).min, expected);
        QCOMPARE(groupFlags(record, 8).avg, expected);
    }

    // Switching the power method between a read and a send keeps the analyzer's choices.
    void switchingThePowerMethodKeepsTheChoices_data() { addPowerMethodSwitchRows(); }
    // The rows and the steps come from the shared helpers; the converter is passed as a template
    // argument, so the same check can run for another converter class.
    void switchingThePowerMethodKeepsTheChoices()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        checkPowerMethodSwitch<Vtl15CasR35Aggregate>(general);
    }

    // Groups of several measures keep one set of flags: the last measure written decides, and
    // reading gives every measure of the group the same flags.
    void measureListsShareOneGroup()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        section.setChecked(MeasureType(114), kAvg, true);
        section.setChecked(MeasureType(115), kMax, true);

        OqtMeterRecordingConfiguration record;
        Vtl15CasR35Aggregate converter;
        converter.write(record, section);
        // 114 asked for the average and 115 for the maximum. 115 is written last and replaces all
        // four flags, so the average is gone and the two are not merged.
        QCOMPARE(text(groupFlags(record, 40)), QStringLiteral("-x--"));

        // Changed after the write, so what the target shows for 25 and 245 to 248 must come from
        // this record and cannot be left over from the source section.
        setGroupFlags(record, 27, {true, false, true, false});
        Vtl15CpsAggregate target(&general);
        converter.read(target, record);
        for (int code : {245, 246, 247, 25, 248})
            QCOMPARE(text(sectionFlags(target, code)), QStringLiteral("n-a-"));
        QCOMPARE(text(sectionFlags(target, 114)), QStringLiteral("-x--"));
        QCOMPARE(text(sectionFlags(target, 115)), QStringLiteral("-x--"));
    }

    void controlSignalFollowsItsSwitch()
    {
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        section.setChecked(MeasureType(33), kMax, true);
        section.setChecked(MeasureType(33), kAvg, true);
        QVERIFY(section.isCheckedForSource(MeasureType(33), kMax));
        // Switched off only after the choices were made and checked, so the section still has
        // stored choices that the write must not send.
        general.setControlSignalUR1Enabled(false);

        OqtMeterRecordingConfiguration record;
        // All four flags are on beforehand, so the result shows which ones the write clears and
        // which ones it leaves.
        setGroupFlags(record, 35, {true, true, true, true});
        Vtl15CasR35Aggregate converter;
        converter.write(record, section);
        // Maximum and average cleared; the two flags the converter does not own stay.
        QCOMPARE(text(groupFlags(record, 35)), QStringLiteral("n--i"));

        Vtl15CpsAggregate target(&general);
        target.setChecked(MeasureType(228), kAvg, true);
        // Taken before the read as the reference. The group is then cleared, so a read that
        // ignored the switch would turn the average of 228 off.
        const Flags before33 = sectionFlags(target, 33);
        const Flags before228 = sectionFlags(target, 228);
        setGroupFlags(record, 35, {false, false, false, false});
        converter.read(target, record);
        QCOMPARE(text(sectionFlags(target, 33)), text(before33));
        QCOMPARE(text(sectionFlags(target, 228)), text(before228));
    }

    void phaseToPhaseVoltageFromRecordFlag_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("minMaxPermitted");
        QTest::addColumn<QString>("expected");
        // The record flag alone gives the average. Minimum and maximum of group 0 are added only
        // if the second flag permits it, and in the last row not even then, because the average is
        // off.
        QTest::newRow("average only") << true << false << "--a-";
        QTest::newRow("with group 0 min/max") << true << true << "nxa-";
        QTest::newRow("off") << false << true << "----";
    }

    void phaseToPhaseVoltageFromRecordFlag()
    {
        QFETCH(bool, flag);
        QFETCH(bool, minMaxPermitted);
        QFETCH(QString, expected);
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        // An old instantaneous choice must be cleared by the read; group 0 has that flag on too,
        // and it must not be taken over.
        section.setChecked(MeasureType(234), kInst, true);

        OqtMeterRecordingConfiguration record;
        // The average is off in group 0 on purpose: where the result shows an average, it can come
        // only from the record flag.
        setGroupFlags(record, 0, {true, true, false, true});
        record.configurationFlags().setAggregateVolP2P(flag);
        record.configurationFlags().setPhaseToPhaseMinmaxVoltage(minMaxPermitted);
        Vtl15CasR35Aggregate().read(section, record);
        QCOMPARE(text(sectionFlags(section, 234)), expected);

        // Writing keeps the average in the record flag.
        OqtMeterRecordingConfiguration written;
        // Written to a new record, so the flag found there comes from the section and not from the
        // record that was read.
        Vtl15CasR35Aggregate().write(written, section);
        QCOMPARE(written.configurationFlags().aggregateVolP2P(), flag);
    }

    // A missing group is logged and skipped; the groups after it are still converted.
    void missingGroupIsSkipped()
    {
        // Choices are placed on both sides of the gap: 7 comes soon after the missing group 5, and
        // 51 at the far end, after the missing group 36 as well.
        Vtl15CpsGeneral general;
        prepare(general);
        Vtl15CpsAggregate section(&general);
        section.setChecked(MeasureType(5), kAvg, true);
        section.setChecked(MeasureType(7), kAvg, true);
        section.setChecked(MeasureType(51), kMax, true);

        FakePartialRecord record;
        record.partialGroups.missing = {5, 36};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid type 5$"));
        Vtl15CasR35Aggregate().write(record, section);
        QVERIFY(groupFlags(record, 7).avg);
        QVERIFY(groupFlags(record, 51).max);

        // Replaces the average by the minimum, so the read is seen to take group 7 from the record
        // as it is now. Group 51 keeps the maximum from the write.
        setGroupFlags(record, 7, {true, false, false, false});
        Vtl15CpsAggregate target(&general);
        // The read logs its own warning, and an announced message is used up by one arrival, so it
        // has to be announced again.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid type 5$"));
        Vtl15CasR35Aggregate().read(target, record);
        QCOMPARE(text(sectionFlags(target, 7)), QStringLiteral("n---"));
        QCOMPARE(text(sectionFlags(target, 51)), QStringLiteral("-x--"));
    }
};

// Supplies the program's entry point; the moc output included after it belongs to the class
// defined above.
VTL_TEST_MAIN_CORE(TstVtl15CasR35Aggregate)
#include "tst_vtl15casr35aggregate.moc"
