/*
 * Builds the table of frame slots for one revision and the reference frame that goes with it.
 * slotsOfRevision fills a SlotList with the shared head and one of the two tails, then drops the
 * slots that start beyond the frame. handBuiltFrame encodes the remaining values into bytes at
 * their literal offsets. Each slot also carries a getter, so the same table serves to check the
 * data object against the bytes. Both functions must be given the same revision and frame size,
 * because the slots decide where bytes are written.
 */
#pragma once

#include "IOqtRecordingConfigurationData.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

// Every value slot of a recording-configuration frame, written out by hand from the frame layout:
// its byte offset, its width and the property of the data object that carries it. A test fills a
// frame of zeros slot by slot with a value of its own, reads it, checks each property, and writes
// it again. No offset here is computed by the code under test, so a value read from or written to
// the wrong place, or two values swapped in reader and writer alike, shows.

namespace PqcTest {

using OqtCommunication::IOqtRecordingConfigurationData;
using Data = IOqtRecordingConfigurationData;

// The width selects the encoding in handBuiltFrame: one byte for Byte, two for UInt16, Int16 and
// FlagsWord, four for Int32 and Float. Bit sets a single bit in a byte that other slots may share.
enum class SlotWidth {
    Byte,
    Bit,
    UInt16,
    Int16,
    Int32,
    Float,
    FlagsWord
};

// SlotList fills this struct by position, so reordering the members would silently change what the
// initializers mean. A new member belongs at the end with a default, as bit has. A double
// represents every 32-bit integer and every float exactly, so one value type serves all widths.
struct Slot
{
    // Counted from the start of the frame, where byte 0 is the revision. Several bit slots may
    // have the same offset.
    std::size_t offset;
    SlotWidth width;
    // The value the test puts there; a bit slot's bit number is in bit.
    double value;
    // Returns the property as a double, so that it compares directly with value; a bool property
    // comes out as 0 or 1.
    std::function<double(const Data&)> get;
    // Counted from the lowest bit, 0 to 7, and read only when the width is Bit.
    int bit = 0;
};

// Collects slots in call order. Nothing checks for overlaps or gaps, so each group helper's size
// has to agree with the offset that the caller gives the next group.
class SlotList
{
public:
    // A float unique to the slot and exact in 32 bits.
    void f32(std::size_t offset, std::function<double(const Data&)> get)
    {
        // Offset 258 gives 258.25. The quarter shows a reader that treats the field as an integer,
        // and a value read from a neighbouring slot points back to the offset it came from.
        m_slots.push_back({offset, SlotWidth::Float, double(offset) + 0.25, std::move(get)});
    }
    // An unsigned 16-bit number with its high bit set, unique to the slot.
    void u16(std::size_t offset, std::function<double(const Data&)> get)
    {
        // Offset 335 (0x14F) gives 0x814F, or 33103; a reader that takes the field as signed would
        // return -32433 instead. The value stays unique only for offsets below 0x8000.
        m_slots.push_back({offset, SlotWidth::UInt16, double(0x8000 | offset), std::move(get)});
    }
    // A signed 16-bit number, negative so that a lost sign shows: offset 1764 gives -1764, which
    // an unsigned read would turn into 63772.
    void i16(std::size_t offset, std::function<double(const Data&)> get)
    {
        m_slots.push_back({offset, SlotWidth::Int16, -double(offset), std::move(get)});
    }
    // A signed 32-bit number chosen by the caller. It must be whole and within the int32 range,
    // since handBuiltFrame converts it through std::int32_t.
    void i32(std::size_t offset, double value, std::function<double(const Data&)> get)
    {
        m_slots.push_back({offset, SlotWidth::Int32, value, std::move(get)});
    }
    // A byte whose value the slot's code table keeps as it is.
    void byte(std::size_t offset, int value, std::function<double(const Data&)> get)
    {
        m_slots.push_back({offset, SlotWidth::Byte, double(value), std::move(get)});
    }
    // One bit of a byte. A slot with value false is recorded too, although it writes nothing: its
    // getter must still give 0 while neighbouring bits are set.
    void bit(std::size_t offset, int bit, bool value, std::function<double(const Data&)> get)
    {
        m_slots.push_back({offset, SlotWidth::Bit, value ? 1.0 : 0.0, std::move(get), bit});
    }
    // A group record's flags word: bits 0-9 vary from group to group, bits 10-15 stay 0.
    template <typename Record>
    void flags(std::size_t offset, Record record)
    {
        // The set lowest bit keeps the word from being zero, and the mask clears bits 10-15. For
        // offset 414, 414 * 0x9E is 0xFF84, which becomes 0xFF85 and then 0x385.
        const double word = double(((offset * 0x9E) | 1) & 0x3FF);
        m_slots.push_back({offset, SlotWidth::FlagsWord, word, [record](const Data& d) {
                               return double(record(d).flags().toFrameWord());
                           }});
    }
    // A schedule date-time: the year word (flag bit included), then five bytes.
    template <typename Stamp>
    void dateTime(std::size_t offset, Stamp stamp)
    {
        // The record takes seven bytes, so the next one starts at offset + 7. For offset 340 the
        // year word is 0x8154, the day 30 and the minute 40, while month, hour and second are the
        // same in every stamp.
        u16(offset, [stamp](const Data& d) { return double(stamp(d).yearWord); });
        byte(offset + 2, 12, [stamp](const Data& d) { return double(stamp(d).month); });
        // The remainder runs from 0 to 30, so a start offset divisible by 31 would give day 0. The
        // offsets passed by addSharedHead give days from 3 to 30.
        byte(offset + 3, int(offset % 31), [stamp](const Data& d) { return double(stamp(d).day); });
        byte(offset + 4, 23, [stamp](const Data& d) { return double(stamp(d).hour); });
        // The remainder is taken from the start of the stamp, not from the minute's own offset,
        // and stays within 0-59.
        byte(offset + 5, int(offset % 60),
             [stamp](const Data& d) { return double(stamp(d).minute); });
        byte(offset + 6, 59, [stamp](const Data& d) { return double(stamp(d).second); });
    }

    // Group records, their values in frame order behind the flags word.
    template <typename Record>
    void maxGroup(std::size_t at, Record record)
    {
        // Six bytes: the flags word and one float.
        flags(at, record);
        f32(at + 2, [record](const Data& d) { return record(d).maximum(); });
    }
    // Ten bytes, with the minimum in front of the maximum. The larger group helpers build on this
    // order, so a change here moves their values as well.
    template <typename Record>
    void minMaxGroup(std::size_t at, Record record)
    {
        flags(at, record);
        f32(at + 2, [record](const Data& d) { return record(d).minimum(); });
        f32(at + 6, [record](const Data& d) { return record(d).maximum(); });
    }
    // Eighteen bytes: the ten of the min-max group, then the second pair, again minimum first.
    template <typename Record>
    void extendedGroup(std::size_t at, Record record)
    {
        minMaxGroup(at, record);
        f32(at + 10, [record](const Data& d) { return record(d).minimum2(); });
        f32(at + 14, [record](const Data& d) { return record(d).maximum2(); });
    }
    // Thirty-four bytes: the extended group followed by the third and fourth pairs.
    template <typename Record>
    void fourQuadrantGroup(std::size_t at, Record record)
    {
        extendedGroup(at, record);
        f32(at + 18, [record](const Data& d) { return record(d).minimum3(); });
        f32(at + 22, [record](const Data& d) { return record(d).maximum3(); });
        f32(at + 26, [record](const Data& d) { return record(d).minimum4(); });
        f32(at + 30, [record](const Data& d) { return record(d).maximum4(); });
    }
    // Takes 2 + 4 * count bytes, so 64 values need 258 and 66 values need 266. The record's
    // values() must hold at least count elements, and each getter captures its own index by value
    // because it runs after the loop has ended.
    template <typename Record>
    void arrayGroup(std::size_t at, std::size_t count, Record record)
    {
        flags(at, record);
        for (std::size_t i = 0; i < count; ++i)
            f32(at + 2 + 4 * i, [record, i](const Data& d) { return record(d).values()[i]; });
    }
    // Twelve bytes. The level stands where a min-max group has its minimum, and a 16-bit code
    // closes the record.
    template <typename Record>
    void controlSignalGroup(std::size_t at, Record record)
    {
        flags(at, record);
        f32(at + 2, [record](const Data& d) { return record(d).level(); });
        f32(at + 6, [record](const Data& d) { return record(d).maximum(); });
        u16(at + 10, [record](const Data& d) { return double(record(d).code()); });
    }
    // Sixteen bytes. The two single-byte codes sit between the flags word and the threshold, which
    // puts the threshold at + 4 rather than + 2.
    template <typename Record>
    void transientsGroup(std::size_t at, Record record)
    {
        flags(at, record);
        byte(at + 2, 3, [record](const Data& d) { return double(record(d).samplingFrequency()); });
        byte(at + 3, 1, [record](const Data& d) { return double(record(d).detectionMethod()); });
        f32(at + 4, [record](const Data& d) { return record(d).threshold(); });
        // With the group at 1736 the periods are -1736000 and 173600000. Both need more than 16
        // bits, so a truncated read shows, and both fit in an int32.
        i32(at + 8, -double(at) * 1000,
            [record](const Data& d) { return record(d).periodBefore(); });
        i32(at + 12, double(at) * 100000,
            [record](const Data& d) { return record(d).periodAfter(); });
    }

    // The reference is valid only as long as the list; slotsOfRevision copies the slots it keeps
    // before its list goes away.
    const std::vector<Slot>& entries() const { return m_slots; }

private:
    std::vector<Slot> m_slots;
};

// Fields 1-69, which every revision has at the same place (field 0 is the revision, field 2 the
// point name, both tested on their own).
inline void addSharedHead(SlotList& s)
{
    s.byte(1, 4, [](const Data& d) { return d.pointNumber(); });
    s.f32(258, [](const Data& d) { return d.nominalVoltage(); });
    s.byte(262, 2, [](const Data& d) { return d.nominalFrequency(); });
    s.byte(263, 14, [](const Data& d) { return d.mainsType(); });
    s.byte(264, 1, [](const Data& d) { return d.clampsI1(); });
    s.byte(265, 2, [](const Data& d) { return d.clampsI2(); });
    s.byte(266, 16, [](const Data& d) { return d.clampsI3(); });
    s.byte(267, 25, [](const Data& d) { return d.clampsN(); });
    s.f32(268, [](const Data& d) { return d.voltageTransducerL1Primary(); });
    s.f32(272, [](const Data& d) { return d.voltageTransducerL1Secondary(); });
    s.f32(276, [](const Data& d) { return d.voltageTransducerL2Primary(); });
    s.f32(280, [](const Data& d) { return d.voltageTransducerL2Secondary(); });
    s.f32(284, [](const Data& d) { return d.voltageTransducerL3Primary(); });
    s.f32(288, [](const Data& d) { return d.voltageTransducerL3Secondary(); });
    s.f32(292, [](const Data& d) { return d.voltageTransducerNpePrimary(); });
    s.f32(296, [](const Data& d) { return d.voltageTransducerNpeSecondary(); });
    s.f32(300, [](const Data& d) { return d.currentTransducerI1Primary(); });
    s.f32(304, [](const Data& d) { return d.currentTransducerI1Secondary(); });
    s.f32(308, [](const Data& d) { return d.currentTransducerI2Primary(); });
    s.f32(312, [](const Data& d) { return d.currentTransducerI2Secondary(); });
    s.f32(316, [](const Data& d) { return d.currentTransducerI3Primary(); });
    s.f32(320, [](const Data& d) { return d.currentTransducerI3Secondary(); });
    s.f32(324, [](const Data& d) { return d.currentTransducerNPrimary(); });
    s.f32(328, [](const Data& d) { return d.currentTransducerNSecondary(); });
    s.byte(332, 4, [](const Data& d) { return d.averagingTimeGeneral(); });
    s.byte(333, 21, [](const Data& d) { return d.averagingTimeVoltage(); });
    s.byte(334, 255, [](const Data& d) { return d.averagingTimeCurrent(); });
    s.u16(335, [](const Data& d) { return d.hysteresisVoltageCurrent(); });
    s.u16(337, [](const Data& d) { return d.hysteresisGeneral(); });
    s.byte(339, 3, [](const Data& d) { return d.startMode(); });
    // Eight stamps of seven bytes each, start before end for every interval, fill bytes 340 to 395
    // without a gap.
    s.dateTime(340, [](const Data& d) { return d.interval1Start(); });
    s.dateTime(347, [](const Data& d) { return d.interval1End(); });
    s.dateTime(354, [](const Data& d) { return d.interval2Start(); });
    s.dateTime(361, [](const Data& d) { return d.interval2End(); });
    s.dateTime(368, [](const Data& d) { return d.interval3Start(); });
    s.dateTime(375, [](const Data& d) { return d.interval3End(); });
    s.dateTime(382, [](const Data& d) { return d.interval4Start(); });
    s.dateTime(389, [](const Data& d) { return d.interval4End(); });
    s.u16(396, [](const Data& d) { return d.pretriggerWaveformsFirst(); });
    s.u16(398, [](const Data& d) { return d.pretriggerWaveformsSecond(); });
    s.u16(400, [](const Data& d) { return d.pretriggerRmsFirst(); });
    s.u16(402, [](const Data& d) { return d.pretriggerRmsSecond(); });
    s.byte(404, 6, [](const Data& d) { return double(d.registrationStandardMode()); });
    s.u16(405, [](const Data& d) { return d.configurationFlagsValue(); });
    // Neighbouring bits alternate, which makes byte 407 equal to 0x55. Two adjacent flags
    // exchanged in the reader therefore give wrong values.
    s.bit(407, 0, true, [](const Data& d) { return d.aggregateInrushVoltage(); });
    s.bit(407, 1, false, [](const Data& d) { return d.aggregateNpe(); });
    s.bit(407, 2, true, [](const Data& d) { return d.aggregateVoltagePhaseToPhase(); });
    s.bit(407, 3, false, [](const Data& d) { return d.powerMethod(); });
    s.bit(407, 4, true, [](const Data& d) { return d.thdMethod(); });
    s.bit(407, 5, false, [](const Data& d) { return d.aggregateDcVoltagePhaseToPhase(); });
    s.bit(407, 6, true, [](const Data& d) { return d.phaseToPhaseMinMaxVoltage(); });
    s.bit(408, 0, true, [](const Data& d) { return d.currentZeroingEnabled(); });
    s.f32(409, [](const Data& d) { return d.currentZeroingThreshold(); });
    s.byte(413, 65, [](const Data& d) { return d.thdCalculationRange(); });

    // Voltage: value1-value4; current: minimum1, maximum1, minimum2, maximum2.
    const auto voltage = [](const Data& d) { return d.groupVoltage(); };
    // The voltage and current records have property names of their own, so their slots are spelled
    // out here instead of going through extendedGroup, although they take the same eighteen bytes.
    s.flags(414, voltage);
    s.f32(416, [voltage](const Data& d) { return voltage(d).value1(); });
    s.f32(420, [voltage](const Data& d) { return voltage(d).value2(); });
    s.f32(424, [voltage](const Data& d) { return voltage(d).value3(); });
    s.f32(428, [voltage](const Data& d) { return voltage(d).value4(); });
    const auto current = [](const Data& d) { return d.groupCurrent(); };
    s.flags(432, current);
    s.f32(434, [current](const Data& d) { return current(d).minimum1(); });
    s.f32(438, [current](const Data& d) { return current(d).maximum1(); });
    s.f32(442, [current](const Data& d) { return current(d).minimum2(); });
    s.f32(446, [current](const Data& d) { return current(d).maximum2(); });
    // From here each min-max group starts ten bytes after the one before. The maximum-only group
    // at 570 takes six, which brings the harmonics to 576.
    s.minMaxGroup(450, [](const Data& d) { return d.groupCrestFactorVoltage(); });
    s.minMaxGroup(460, [](const Data& d) { return d.groupCrestFactorCurrent(); });
    s.minMaxGroup(470, [](const Data& d) { return d.groupFrequency(); });
    s.minMaxGroup(480, [](const Data& d) { return d.groupPowerP(); });
    s.minMaxGroup(490, [](const Data& d) { return d.groupPowerQ(); });
    s.minMaxGroup(500, [](const Data& d) { return d.groupPowerS(); });
    s.minMaxGroup(510, [](const Data& d) { return d.groupPowerD(); });
    s.minMaxGroup(520, [](const Data& d) { return d.groupDpf(); });
    s.minMaxGroup(530, [](const Data& d) { return d.groupPf(); });
    s.minMaxGroup(540, [](const Data& d) { return d.groupTgPhi(); });
    s.minMaxGroup(550, [](const Data& d) { return d.groupEnergyEp(); });
    s.minMaxGroup(560, [](const Data& d) { return d.groupEnergyEq(); });
    s.maxGroup(570, [](const Data& d) { return d.groupEnergyEs(); });
    s.arrayGroup(576, 64, [](const Data& d) { return d.groupHarmonicsVoltage(); });
    s.arrayGroup(834, 64, [](const Data& d) { return d.groupHarmonicsCurrent(); });
    // These three groups consist of the flags word alone. The last one ends at 1098, where the
    // tails of all revisions begin.
    s.flags(1092, [](const Data& d) { return d.groupHarmonicsAngle(); });
    s.flags(1094, [](const Data& d) { return d.groupHarmonicsPowerP(); });
    s.flags(1096, [](const Data& d) { return d.groupHarmonicsPowerQ(); });
}

// Fields 72-86, THD voltage to temperature: the same groups in the same order in every
// revision, from the offset of the THD voltage group on (1126 from revision 7, 1110 in
// revision 5).
inline void addThdToTemperature(SlotList& s, std::size_t at)
{
    // Offsets are relative to the start of the block, which is 636 bytes long. From 1126 it ends
    // at 1762, where the RVC group follows; from 1110 it ends at 1746.
    s.maxGroup(at, [](const Data& d) { return d.groupThdVoltage(); });
    s.maxGroup(at + 6, [](const Data& d) { return d.groupThdCurrent(); });
    s.maxGroup(at + 12, [](const Data& d) { return d.groupKFactor(); });
    s.maxGroup(at + 18, [](const Data& d) { return d.groupAsymmetryVoltage(); });
    s.maxGroup(at + 24, [](const Data& d) { return d.groupAsymmetryCurrent(); });
    s.maxGroup(at + 30, [](const Data& d) { return d.groupPst(); });
    s.maxGroup(at + 36, [](const Data& d) { return d.groupPlt(); });
    s.arrayGroup(at + 42, 66, [](const Data& d) { return d.groupInterharmonicsVoltage(); });
    s.arrayGroup(at + 308, 66, [](const Data& d) { return d.groupInterharmonicsCurrent(); });
    s.maxGroup(at + 574, [](const Data& d) { return d.groupTidVoltage(); });
    s.maxGroup(at + 580, [](const Data& d) { return d.groupTidCurrent(); });
    s.controlSignalGroup(at + 586, [](const Data& d) { return d.groupControlSignal1(); });
    s.controlSignalGroup(at + 598, [](const Data& d) { return d.groupControlSignal2(); });
    s.transientsGroup(at + 610, [](const Data& d) { return d.groupTransients(); });
    s.minMaxGroup(at + 626, [](const Data& d) { return d.groupTemperature(); });
}

// Fields 70-101 of revisions 7, 8 and 9; the caller keeps those below the frame's end.
inline void addTailOfRevision8(SlotList& s)
{
    // Eighteen bytes for this group and ten for the next lead to 1126, the start of the THD block.
    s.extendedGroup(1098, [](const Data& d) { return d.groupId22(); });
    s.minMaxGroup(1116, [](const Data& d) { return d.groupId23(); });
    addThdToTemperature(s, 1126);
    const auto rvc = [](const Data& d) { return d.groupRvc(); };
    s.flags(1762, rvc);
    // The two values differ in sign: the first is signed and the second unsigned, so they get
    // slots of different kinds, -1764 and 0x86E6.
    s.i16(1764, [rvc](const Data& d) { return rvc(d).first(); });
    s.u16(1766, [rvc](const Data& d) { return rvc(d).second(); });
    s.extendedGroup(1768, [](const Data& d) { return d.groupPowerP4q(); });
    s.fourQuadrantGroup(1786, [](const Data& d) { return d.groupPowerQ4q(); });
    s.extendedGroup(1820, [](const Data& d) { return d.groupPowerS4q(); });
    s.extendedGroup(1838, [](const Data& d) { return d.groupPowerDSn(); });
    s.fourQuadrantGroup(1856, [](const Data& d) { return d.groupDpf4q(); });
    s.fourQuadrantGroup(1890, [](const Data& d) { return d.groupPf4q(); });
    s.fourQuadrantGroup(1924, [](const Data& d) { return d.groupTgPhi4q(); });
    const auto eq4q = [](const Data& d) { return d.groupEnergyEq4q(); };
    s.flags(1958, eq4q);
    s.f32(1960, [eq4q](const Data& d) { return eq4q(d).first(); });
    s.f32(1964, [eq4q](const Data& d) { return eq4q(d).second(); });
    s.f32(1968, [eq4q](const Data& d) { return eq4q(d).third(); });
    s.f32(1972, [eq4q](const Data& d) { return eq4q(d).fourth(); });
    const auto es4q = [](const Data& d) { return d.groupEnergyEs4q(); };
    s.flags(1976, es4q);
    s.f32(1978, [es4q](const Data& d) { return es4q(d).first(); });
    s.f32(1982, [es4q](const Data& d) { return es4q(d).second(); });
    const auto waveshape = [](const Data& d) { return d.groupWaveshape(); };
    s.maxGroup(1986, waveshape);
    // The code lies directly behind the six bytes of the maximum group and extends the record to
    // eight, so the phase jump group starts at 1994.
    s.u16(1992, [waveshape](const Data& d) { return double(waveshape(d).code()); });
    s.maxGroup(1994, [](const Data& d) { return d.groupPhaseJump(); });
    // TDD: minimum before maximum, as in the min-max record.
    s.minMaxGroup(2000, [](const Data& d) { return d.groupTdd(); });
    // Flags only, so the extension group follows two bytes later.
    s.flags(2010, [](const Data& d) { return d.groupPhasor(); });
    const auto extension = [](const Data& d) { return d.groupExtension(); };
    s.flags(2012, extension);
    s.f32(2014, [extension](const Data& d) { return extension(d).first(); });
    s.f32(2018, [extension](const Data& d) { return extension(d).second(); });
}

// Fields 70-86 of revision 5: groups 22 and 23 carry flags and maximum only, everything behind
// them lies 16 bytes earlier, and the frame ends with the temperature group.
inline void addTailOfRevision5(SlotList& s)
{
    // Two groups of six bytes stand here in place of eighteen and ten, which is where the 16 bytes
    // of difference in all later offsets come from.
    s.maxGroup(1098, [](const Data& d) { return d.groupId22(); });
    s.maxGroup(1104, [](const Data& d) { return d.groupId23(); });
    addThdToTemperature(s, 1110);
}

// The frameSlots of a frame of the revision (5, 7, 8 or 9) of frameSize bytes.
inline std::vector<Slot> slotsOfRevision(int revision, std::size_t frameSize)
{
    SlotList list;
    addSharedHead(list);
    // Any revision other than 5 gets the long tail; the size filter below is what tells 7, 8 and 9
    // apart.
    if (revision == 5)
        addTailOfRevision5(list);
    else
        addTailOfRevision8(list);
    std::vector<Slot> frameSlots;
    for (const Slot& slot : list.entries()) {
        // Only the start of a slot is compared, so frameSize must fall on a slot boundary. With
        // 2012, for example, the phasor flags at 2010 stay and the extension group from 2012 on is
        // dropped.
        if (slot.offset < frameSize)
            frameSlots.push_back(slot);
    }
    return frameSlots;
}

// A frame of zeros with the revision byte and every slot filled with its value, little-endian.
inline std::vector<std::uint8_t> handBuiltFrame(int revision, std::size_t frameSize,
                                                const std::vector<Slot>& frameSlots)
{
    // Bytes without a slot keep this zero, among them the point name between the point number and
    // offset 258.
    std::vector<std::uint8_t> frame(frameSize, 0);
    // The revision has no slot and is set here; frameSize must therefore be at least 1.
    frame[0] = std::uint8_t(revision);
    // Writes the lowest bytes of bits, least significant first, so 0x814F becomes 4F 81. There is
    // no bounds check, which is why the slots have to be filtered for this same frame size first.
    const auto put = [&frame](std::size_t at, std::uint32_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i)
            frame[at + std::size_t(i)] = std::uint8_t(bits >> (8 * i));
    };
    for (const Slot& slot : frameSlots) {
        switch (slot.width) {
        case SlotWidth::Byte: put(slot.offset, std::uint32_t(slot.value), 1); break;
        case SlotWidth::Bit:
            // The bit is merged into the byte, since a plain assignment would erase the bits that
            // earlier slots set there. A zero needs no write because the frame starts out zeroed.
            if (slot.value != 0)
                frame[slot.offset] = std::uint8_t(frame[slot.offset] | (1u << slot.bit));
            break;
        case SlotWidth::UInt16:
        case SlotWidth::FlagsWord: put(slot.offset, std::uint32_t(slot.value), 2); break;
        // A negative double must pass through std::int32_t, because converting it directly to an
        // unsigned type is undefined. The low two bytes then hold the two's complement value:
        // -1764 is written as 1C F9.
        case SlotWidth::Int16: put(slot.offset, std::uint32_t(std::int32_t(slot.value)), 2); break;
        case SlotWidth::Int32: put(slot.offset, std::uint32_t(std::int32_t(slot.value)), 4); break;
        case SlotWidth::Float: {
            // The bit pattern of the float is copied, not its numeric value: 258.25 is 0x43812000
            // and is written as 00 20 81 43.
            const float value = float(slot.value);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            put(slot.offset, bits, 4);
            break;
        }
        }
    }
    return frame;
}

} // namespace PqcTest
