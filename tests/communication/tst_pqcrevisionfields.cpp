// Each property of a revision-8 frame lands at its own field: changed alone in a default
// configuration, it changes the written frame first at the field's offset and nowhere at or past
// the field's end, with the byte given, and the frame reads back as the changed configuration.
// Revisions 9 and 7 are revision 8 with one record more or two fewer; revision 5 carries two
// records as maximum-only ones, so that its later fields lie 16 bytes earlier.

#include "OqtRecordingConfigurationData.h"
#include "PqcFrames.h"
#include "VtlTest.h"

#include <functional>
#include <vector>

using namespace OqtCommunication;

using Change = std::function<void(IOqtRecordingConfigurationData&)>;
// addColumn<Change> and QFETCH pass the setter call through Qt's metatype system, so the type is
// declared here before its first use. The macro specialises a Qt template and so stands at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

namespace {

using Frame = std::vector<std::uint8_t>;

// Selectors for createConfiguration and writeConfiguration, not revision numbers: kRevision5 is 0,
// yet the frame written with it starts with the byte 5. setRevision, in contrast, takes the number
// itself.
constexpr int kRevision5 = 0;
constexpr int kRevision7 = 1;
constexpr int kRevision8 = 2;
constexpr int kRevision9 = 3;
// The tests want the first difference at the field's offset itself. 1.0f is 00 00 80 3F and would
// differ from a default of 0 only from its third byte on, so the row would report offset + 2.
constexpr float kMarkedFloat = 1.1f; // bytes CD CC 8C 3F: the first one is not 0

// Each call builds a new object, so a test can change one configuration while another still gives
// the unchanged frame.
std::unique_ptr<IOqtRecordingConfigurationData> defaults()
{
    return createConfiguration(kRevision8);
}

// The first and the last byte in which two frames of one length differ, or -1 and -1.
QPair<int, int> changedRange(const Frame& before, const Frame& after)
{
    // -1 stays in place when the frames are equal, so a setter that changes nothing fails the
    // comparison with the expected offset.
    int first = -1;
    int last = -1;
    // The loop runs over the length of the second frame, so the first one must be at least as
    // long.
    for (int i = 0; i < int(after.size()); ++i) {
        if (after[std::size_t(i)] != before[std::size_t(i)]) {
            if (first < 0)
                first = i;
            // Overwritten at each difference, so it ends on the last one. Equal bytes in between
            // do not matter: differences at 409 and 412 alone give the pair 409, 412.
            last = i;
        }
    }
    return qMakePair(first, last);
}

// Starts from the record's own default flags and turns on event registration alone, so the
// record's values and its other flags stay at their defaults.
template <typename Record>
Record registeringEvents()
{
    Record record;
    ParameterFlags flags = record.flags();
    flags.setRegisterEvents(true);
    // The flags were changed in a local copy and reach the record only through this call.
    record.setFlags(flags);
    return record;
}

// The same flag on a default ParameterFlags, for records whose constructor takes the flags
// together with explicit values. Default flags are written as 08 00; event registration makes the
// first byte 09.
ParameterFlags registering()
{
    ParameterFlags flags;
    flags.setRegisterEvents(true);
    return flags;
}

// Taking a const Change& turns each row's generic lambda into a Change before it is streamed. The
// data column is declared with that type, and a bare lambda would not match it.
void addRow(const char* name, int offset, int size, int firstByte, const Change& change)
{
    // The values must follow the order and types of the addColumn calls, and the columns must
    // exist before the first row is added.
    QTest::newRow(name) << offset << size << firstByte << change;
}

// The setter's name doubles as the row's label. 0xCD is the lowest byte of kMarkedFloat, which is
// stored first.
#define FLOAT_ROW(setter, offset)                                                                  \
    addRow(#setter, offset, 4, 0xCD, [](auto& d) { d.setter(kMarkedFloat); })
// Both bytes of 0x0101 are 01, so the first byte changes from a default of 0 in either byte order.
// The row therefore pins the position of the word, not its byte order.
#define WORD_ROW(setter, offset) addRow(#setter, offset, 2, 0x01, [](auto& d) { d.setter(0x0101); })
// 257 is 0x0101, so its two bytes are 01 just like the other five arguments, and the field starts
// with 01 whichever part is stored first.
#define TIME_ROW(setter, offset)                                                                   \
    addRow(#setter, offset, 7, 0x01,                                                               \
           [](auto& d) { d.setter(ScheduleDateTime(257, 1, 1, 1, 1, 1)); })
// Record has to be named because registeringEvents cannot deduce it from the setter. Only the
// flags at the start of the record change, from 08 to 09; the size gives the record's full extent.
#define GROUP_ROW(setter, Record, offset, size)                                                    \
    addRow(#setter, offset, size, 0x09, [](auto& d) { d.setter(registeringEvents<Record>()); })

} // namespace

// Qt Test runs each private slot as a test and calls a slot whose name ends in _data first, to
// fill the table for the slot of the same name. The slots share no members, so their order does
// not matter.
class TstPqcRevisionFields : public QObject
{
    Q_OBJECT

private slots:
    // A row's value must differ from the default in the field's first byte, or the first
    // difference lies elsewhere. Offset plus size mostly gives the next row's offset, which helps
    // to check an edited row.
    void propertyLandsAtItsField_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("firstByte");
        QTest::addColumn<Change>("change");

        // Byte 0 holds the revision number, so the properties start at 1.
        addRow("pointNumber", 1, 1, 0x02, [](auto& d) { d.setPointNumber(2); });
        addRow("pointName", 2, 256, 0x41, [](auto& d) { d.setPointName("A"); });
        FLOAT_ROW(setNominalVoltage, 258);
        addRow("nominalFrequency", 262, 1, 0x01, [](auto& d) { d.setNominalFrequency(1); });
        addRow("mainsType", 263, 1, 0x02, [](auto& d) { d.setMainsType(2); });
        // The previous row ends at 264; bytes 264 to 267 belong to no row of this table. The
        // sixteen transducer floats then fill 268 to 331.
        FLOAT_ROW(setVoltageTransducerL1Primary, 268);
        FLOAT_ROW(setVoltageTransducerL1Secondary, 272);
        FLOAT_ROW(setVoltageTransducerL2Primary, 276);
        FLOAT_ROW(setVoltageTransducerL2Secondary, 280);
        FLOAT_ROW(setVoltageTransducerL3Primary, 284);
        FLOAT_ROW(setVoltageTransducerL3Secondary, 288);
        FLOAT_ROW(setVoltageTransducerNpePrimary, 292);
        FLOAT_ROW(setVoltageTransducerNpeSecondary, 296);
        FLOAT_ROW(setCurrentTransducerI1Primary, 300);
        FLOAT_ROW(setCurrentTransducerI1Secondary, 304);
        FLOAT_ROW(setCurrentTransducerI2Primary, 308);
        FLOAT_ROW(setCurrentTransducerI2Secondary, 312);
        FLOAT_ROW(setCurrentTransducerI3Primary, 316);
        FLOAT_ROW(setCurrentTransducerI3Secondary, 320);
        FLOAT_ROW(setCurrentTransducerNPrimary, 324);
        FLOAT_ROW(setCurrentTransducerNSecondary, 328);
        addRow("averagingTimeGeneral", 332, 1, 0x0E,
               [](auto& d) { d.setAveragingTimeGeneral(14); });
        addRow("averagingTimeVoltage", 333, 1, 0x0E,
               [](auto& d) { d.setAveragingTimeVoltage(14); });
        addRow("averagingTimeCurrent", 334, 1, 0x0E,
               [](auto& d) { d.setAveragingTimeCurrent(14); });
        // Fields are packed without alignment: this word starts at the odd offset 335, and the
        // zeroing threshold, a float, at 409.
        WORD_ROW(setHysteresisVoltageCurrent, 335);
        WORD_ROW(setHysteresisGeneral, 337);
        addRow("startMode", 339, 1, 0x02, [](auto& d) { d.setStartMode(2); });
        // Eight times of 7 bytes each take 56 bytes, from 340 up to 396.
        TIME_ROW(setInterval1Start, 340);
        TIME_ROW(setInterval1End, 347);
        TIME_ROW(setInterval2Start, 354);
        TIME_ROW(setInterval2End, 361);
        TIME_ROW(setInterval3Start, 368);
        TIME_ROW(setInterval3End, 375);
        TIME_ROW(setInterval4Start, 382);
        TIME_ROW(setInterval4End, 389);
        WORD_ROW(setPretriggerWaveformsFirst, 396);
        WORD_ROW(setPretriggerWaveformsSecond, 398);
        WORD_ROW(setPretriggerRmsFirst, 400);
        WORD_ROW(setPretriggerRmsSecond, 402);
        addRow("registrationStandardMode", 404, 1, 0x03,
               [](auto& d) { d.setRegistrationStandardMode(RegistrationStandardMode::GOST); });
        WORD_ROW(setConfigurationFlagsValue, 405);
        // Field 46: the power method's bit 3 is set by default (power method 1).
        addRow("aggregateInrushVoltage", 407, 1, 0x09,
               [](auto& d) { d.setAggregateInrushVoltage(true); });
        // Seven rows share byte 407, each expecting the default 08 with its own bit added: 08 + 02
        // = 0A here, 08 + 04 = 0C for the next.
        addRow("aggregateNpe", 407, 1, 0x0A, [](auto& d) { d.setAggregateNpe(true); });
        addRow("aggregateVoltagePhaseToPhase", 407, 1, 0x0C,
               [](auto& d) { d.setAggregateVoltagePhaseToPhase(true); });
        // Power method 0 clears the one bit that is set by default, which leaves 00. The rows
        // after it keep that bit: 08 + 10 = 18, 08 + 20 = 28 and 08 + 40 = 48.
        addRow("powerMethod 0", 407, 1, 0x00, [](auto& d) { d.setPowerMethod(0); });
        addRow("thdMethod 1", 407, 1, 0x18, [](auto& d) { d.setThdMethod(1); });
        addRow("aggregateDcVoltagePhaseToPhase", 407, 1, 0x28,
               [](auto& d) { d.setAggregateDcVoltagePhaseToPhase(true); });
        addRow("phaseToPhaseMinMaxVoltage", 407, 1, 0x48,
               [](auto& d) { d.setPhaseToPhaseMinMaxVoltage(true); });
        addRow("currentZeroingEnabled", 408, 1, 0x01,
               [](auto& d) { d.setCurrentZeroingEnabled(true); });
        FLOAT_ROW(setCurrentZeroingThreshold, 409);
        addRow("thdCalculationRange", 413, 1, 0x28, [](auto& d) { d.setThdCalculationRange(40); });

        // From here the records follow one another without gaps: 414 + 18 = 432, 432 + 18 = 450,
        // and so on to the end of the frame.
        GROUP_ROW(setGroupVoltage, VoltageGroupSettings, 414, 18);
        GROUP_ROW(setGroupCurrent, CurrentGroupSettings, 432, 18);
        GROUP_ROW(setGroupCrestFactorVoltage, MinMaxGroupSettings, 450, 10);
        GROUP_ROW(setGroupCrestFactorCurrent, MinMaxGroupSettings, 460, 10);
        GROUP_ROW(setGroupFrequency, MinMaxGroupSettings, 470, 10);
        GROUP_ROW(setGroupPowerP, MinMaxGroupSettings, 480, 10);
        GROUP_ROW(setGroupPowerQ, MinMaxGroupSettings, 490, 10);
        GROUP_ROW(setGroupPowerS, MinMaxGroupSettings, 500, 10);
        GROUP_ROW(setGroupPowerD, MinMaxGroupSettings, 510, 10);
        GROUP_ROW(setGroupDpf, MinMaxGroupSettings, 520, 10);
        GROUP_ROW(setGroupPf, MinMaxGroupSettings, 530, 10);
        GROUP_ROW(setGroupTgPhi, MinMaxGroupSettings, 540, 10);
        GROUP_ROW(setGroupEnergyEp, MinMaxGroupSettings, 550, 10);
        GROUP_ROW(setGroupEnergyEq, MinMaxGroupSettings, 560, 10);
        GROUP_ROW(setGroupEnergyEs, MaxGroupSettings, 570, 6);
        GROUP_ROW(setGroupHarmonicsVoltage, HarmonicsGroupSettings, 576, 258);
        GROUP_ROW(setGroupHarmonicsCurrent, HarmonicsGroupSettings, 834, 258);
        GROUP_ROW(setGroupHarmonicsAngle, GroupSettings, 1092, 2);
        GROUP_ROW(setGroupHarmonicsPowerP, GroupSettings, 1094, 2);
        GROUP_ROW(setGroupHarmonicsPowerQ, GroupSettings, 1096, 2);
        GROUP_ROW(setGroupId22, MinMaxExtendedGroupSettings, 1098, 18);
        GROUP_ROW(setGroupId23, MinMaxGroupSettings, 1116, 10);
        GROUP_ROW(setGroupThdVoltage, MaxGroupSettings, 1126, 6);
        GROUP_ROW(setGroupThdCurrent, MaxGroupSettings, 1132, 6);
        GROUP_ROW(setGroupKFactor, MaxGroupSettings, 1138, 6);
        GROUP_ROW(setGroupAsymmetryVoltage, MaxGroupSettings, 1144, 6);
        GROUP_ROW(setGroupAsymmetryCurrent, MaxGroupSettings, 1150, 6);
        GROUP_ROW(setGroupPst, MaxGroupSettings, 1156, 6);
        GROUP_ROW(setGroupPlt, MaxGroupSettings, 1162, 6);
        GROUP_ROW(setGroupInterharmonicsVoltage, InterharmonicsGroupSettings, 1168, 266);
        GROUP_ROW(setGroupInterharmonicsCurrent, InterharmonicsGroupSettings, 1434, 266);
        GROUP_ROW(setGroupTidVoltage, MaxGroupSettings, 1700, 6);
        GROUP_ROW(setGroupTidCurrent, MaxGroupSettings, 1706, 6);
        GROUP_ROW(setGroupControlSignal1, ControlSignalGroupSettings, 1712, 12);
        GROUP_ROW(setGroupControlSignal2, ControlSignalGroupSettings, 1724, 12);
        GROUP_ROW(setGroupTransients, TransientsGroupSettings, 1736, 16);
        GROUP_ROW(setGroupTemperature, MinMaxGroupSettings, 1752, 10);
        // Revision 5 ends before this record. Its frame is 1762 - 16 = 1746 bytes long.
        GROUP_ROW(setGroupRvc, RvcGroupSettings, 1762, 6);
        GROUP_ROW(setGroupPowerP4q, MinMaxExtendedGroupSettings, 1768, 18);
        GROUP_ROW(setGroupPowerQ4q, FourQuadrantGroupSettings, 1786, 34);
        GROUP_ROW(setGroupPowerS4q, MinMaxExtendedGroupSettings, 1820, 18);
        GROUP_ROW(setGroupPowerDSn, MinMaxExtendedGroupSettings, 1838, 18);
        GROUP_ROW(setGroupDpf4q, FourQuadrantGroupSettings, 1856, 34);
        GROUP_ROW(setGroupPf4q, FourQuadrantGroupSettings, 1890, 34);
        GROUP_ROW(setGroupTgPhi4q, FourQuadrantGroupSettings, 1924, 34);
        GROUP_ROW(setGroupEnergyEq4q, FourValueGroupSettings, 1958, 18);
        GROUP_ROW(setGroupEnergyEs4q, PairGroupSettings, 1976, 10);
        GROUP_ROW(setGroupWaveshape, WaveshapeGroupSettings, 1986, 8);
        GROUP_ROW(setGroupPhaseJump, MaxGroupSettings, 1994, 6);
        GROUP_ROW(setGroupTdd, TddGroupSettings, 2000, 10);
        // The last record ends at 2010 + 2 = 2012, the frame length that the test checks.
        GROUP_ROW(setGroupPhasor, GroupSettings, 2010, 2);
    }

    void propertyLandsAtItsField()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(int, firstByte);
        QFETCH(Change, change);
        const Frame before = writeConfiguration(*defaults(), kRevision8);
        auto changed = defaults();
        change(*changed);
        const Frame after = writeConfiguration(*changed, kRevision8);
        // A failed QCOMPARE leaves the slot, so a frame of the wrong length is never indexed
        // below.
        QCOMPARE(after.size(), std::size_t(2012));
        const QPair<int, int> changedBytes = changedRange(before, after);
        // This sets the lower bound of the change and the next check the upper one; together they
        // confine it to the field.
        QCOMPARE(changedBytes.first, offset);
        QVERIFY2(changedBytes.second < offset + size,
                 qPrintable(QString::number(changedBytes.second)));
        QCOMPARE(int(after[std::size_t(offset)]), firstByte);
        // readConfiguration gets no selector and has to take the revision from the frame. The
        // comparison covers the whole configuration, so a value read into the wrong property fails
        // too.
        const auto read = readConfiguration(after);
        QVERIFY(*read == *changed);
    }

    // Revision 8 does not carry the extension record: it is written nowhere and reads back as
    // its default.
    void extensionIsNotCarried()
    {
        auto changed = defaults();
        changed->setGroupExtension(registeringEvents<ExtensionGroupSettings>());
        QVERIFY(writeConfiguration(*changed, kRevision8)
                == writeConfiguration(*defaults(), kRevision8));
        QVERIFY(readConfiguration(writeConfiguration(*changed, kRevision8))->groupExtension()
                == ExtensionGroupSettings());
    }

    // Revision 9 is revision 8 and the extension record at 2012; revision 7 stops after the
    // phase-jump record at 2000.
    void neighbouringRevisions()
    {
        // The TDD and phasor records are the two that revision 7 lacks, 10 + 2 = 12 bytes. They
        // get values other than their defaults so that their loss shows when the frame is read
        // back.
        auto data = defaults();
        data->setGroupTdd(TddGroupSettings(ParameterFlags(), 7.0f, 3.0f));
        data->setGroupPhasor(registeringEvents<GroupSettings>());
        data->setGroupExtension(ExtensionGroupSettings(ParameterFlags(), 1.0f, 2.0f));
        const Frame v8 = writeConfiguration(*data, kRevision8);
        const Frame v9 = writeConfiguration(*data, kRevision9);
        const Frame v7 = writeConfiguration(*data, kRevision7);
        QCOMPARE(v9.size(), std::size_t(2022));
        QCOMPARE(v7.size(), std::size_t(2000));
        QCOMPARE(int(v9[0]), 9);
        QCOMPARE(int(v7[0]), 7);
        // Byte 0 is skipped because it holds the differing revision numbers. This form of
        // std::equal takes its length from the first range, so the shorter frame comes first.
        QVERIFY(std::equal(v8.begin() + 1, v8.end(), v9.begin() + 1));
        QVERIFY(std::equal(v7.begin() + 1, v7.end(), v8.begin() + 1));
        // Flags 08 00, then first 1.0 and second 2.0.
        const QByteArray extension(reinterpret_cast<const char*>(v9.data()) + 2012, 10);
        // The length is passed to QByteArray explicitly, so zero bytes do not cut the data short.
        // Floats are stored lowest byte first: 1.0 is 00 00 80 3f and 2.0 is 00 00 00 40.
        QCOMPARE(extension.toHex(), QByteArray("08000000803f00000040"));

        QVERIFY(readConfiguration(v9)->groupExtension() == data->groupExtension());
        const auto fromV7 = readConfiguration(v7);
        QCOMPARE(int(fromV7->revision()), 7);
        QVERIFY(fromV7->groupTdd() == TddGroupSettings());
        QVERIFY(fromV7->groupPhasor() == GroupSettings());
        QVERIFY(fromV7->groupPhaseJump() == data->groupPhaseJump());
    }

    // The rows begin with the last record before the narrowed ones, which still lies at 1096 as in
    // revision 8, and end with the last record that revision 5 carries, at 1736 + 10 = 1746.
    void revision5Fields_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("firstByte");
        QTest::addColumn<Change>("change");
        GROUP_ROW(setGroupHarmonicsPowerQ, GroupSettings, 1096, 2);
        // This record shrinks from 18 to 6 bytes and the next from 10 to 6. The 12 + 4 = 16 bytes
        // saved move the voltage THD record from 1126 to 1110, and all later rows by the same
        // amount.
        GROUP_ROW(setGroupId22, MinMaxExtendedGroupSettings, 1098, 6);
        GROUP_ROW(setGroupId23, MinMaxGroupSettings, 1104, 6);
        GROUP_ROW(setGroupThdVoltage, MaxGroupSettings, 1110, 6);
        GROUP_ROW(setGroupThdCurrent, MaxGroupSettings, 1116, 6);
        GROUP_ROW(setGroupKFactor, MaxGroupSettings, 1122, 6);
        GROUP_ROW(setGroupAsymmetryVoltage, MaxGroupSettings, 1128, 6);
        GROUP_ROW(setGroupAsymmetryCurrent, MaxGroupSettings, 1134, 6);
        GROUP_ROW(setGroupPst, MaxGroupSettings, 1140, 6);
        GROUP_ROW(setGroupPlt, MaxGroupSettings, 1146, 6);
        GROUP_ROW(setGroupInterharmonicsVoltage, InterharmonicsGroupSettings, 1152, 266);
        GROUP_ROW(setGroupInterharmonicsCurrent, InterharmonicsGroupSettings, 1418, 266);
        GROUP_ROW(setGroupTidVoltage, MaxGroupSettings, 1684, 6);
        GROUP_ROW(setGroupTidCurrent, MaxGroupSettings, 1690, 6);
        GROUP_ROW(setGroupControlSignal1, ControlSignalGroupSettings, 1696, 12);
        GROUP_ROW(setGroupControlSignal2, ControlSignalGroupSettings, 1708, 12);
        GROUP_ROW(setGroupTransients, TransientsGroupSettings, 1720, 16);
        GROUP_ROW(setGroupTemperature, MinMaxGroupSettings, 1736, 10);
    }

    void revision5Fields()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(int, firstByte);
        QFETCH(Change, change);
        const Frame before = writeConfiguration(*defaults(), kRevision5);
        // Created as revision 8 like every configuration here; the selector given to
        // writeConfiguration decides the layout and the revision byte.
        auto changed = defaults();
        change(*changed);
        const Frame after = writeConfiguration(*changed, kRevision5);
        QCOMPARE(after.size(), std::size_t(1746));
        QCOMPARE(int(after[0]), 5);
        const QPair<int, int> changedBytes = changedRange(before, after);
        QCOMPARE(changedBytes.first, offset);
        QVERIFY(changedBytes.second < offset + size);
        QCOMPARE(int(after[std::size_t(offset)]), firstByte);
        const auto read = readConfiguration(after);
        // The configuration read back reports revision 5, so the expected one must too before the
        // two are compared as wholes.
        changed->setRevision(5);
        QVERIFY(*read == *changed);
    }

    // The two maximum-only records keep their flags and maximum; the other values come back 0,
    // and the records revision 5 does not carry come back as their defaults.
    void revision5NarrowsAndDrops()
    {
        // Each record gets something other than its default, so a later match with a
        // default-constructed record shows that the data was dropped. The values within a narrowed
        // record differ, which shows which one survives.
        auto data = defaults();
        data->setGroupId22(MinMaxExtendedGroupSettings(registering(), 2.0f, 1.0f, 3.0f, 4.0f));
        data->setGroupId23(MinMaxGroupSettings(registering(), 7.0f, 3.0f));
        data->setGroupRvc(RvcGroupSettings(registering(), -1, 2));
        data->setGroupWaveshape(WaveshapeGroupSettings(registering(), 1.0f, 3));
        data->setGroupPowerQ4q(registeringEvents<FourQuadrantGroupSettings>());
        data->setGroupPhaseJump(registeringEvents<MaxGroupSettings>());
        data->setGroupTdd(TddGroupSettings(registering(), 7.0f, 3.0f));
        data->setGroupPhasor(registeringEvents<GroupSettings>());
        data->setGroupExtension(ExtensionGroupSettings(registering(), 1.0f, 2.0f));
        const Frame v5 = writeConfiguration(*data, kRevision5);
        QCOMPARE(v5.size(), std::size_t(1746));
        // Only the two narrowed records differ from a default configuration's frame.
        auto carried = defaults();
        // The full records are copied, with the values that revision 5 leaves out. Equal frames
        // then show that the other seven records set above left no trace.
        carried->setGroupId22(data->groupId22());
        carried->setGroupId23(data->groupId23());
        QVERIFY(v5 == writeConfiguration(*carried, kRevision5));
        const auto read = readConfiguration(v5);
        // Of 2, 1, 3 and 4 only the first, the maximum, survives; of 7 and 3 in the next record,
        // only 7.
        QVERIFY(read->groupId22() == MinMaxExtendedGroupSettings(registering(), 2.0f, 0, 0, 0));
        QVERIFY(read->groupId23() == MinMaxGroupSettings(registering(), 7.0f, 0));
        QVERIFY(read->groupRvc() == RvcGroupSettings());
        QVERIFY(read->groupWaveshape() == WaveshapeGroupSettings());
        QVERIFY(read->groupPowerQ4q() == FourQuadrantGroupSettings());
        QVERIFY(read->groupPhaseJump() == MaxGroupSettings());
        QVERIFY(read->groupTdd() == TddGroupSettings());
        QVERIFY(read->groupPhasor() == GroupSettings());
        QVERIFY(read->groupExtension() == ExtensionGroupSettings());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below, after
// the class definition.
VTL_TEST_MAIN_CORE(TstPqcRevisionFields)
#include "tst_pqcrevisionfields.moc"
