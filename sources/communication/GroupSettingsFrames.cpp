/*
 * Converts group records to and from their frame bytes, with one write and one read overload per
 * record type. Each overload handles the flags word first and then places the values at fixed
 * offsets from the start of the record's frame, so the two functions of a pair must name the same
 * offsets in the same order. The overload is chosen by the static type of the record: a derived
 * record passed as a reference to its base is converted in the base's shorter form. No overload
 * checks a length or keeps state.
 */
#include "GroupSettingsFrames.h"

#include "PqcByteOrder.h"
#include "PqcFieldCodes.h"

namespace OqtCommunication {

using namespace PqcByteOrder;

namespace {

// These are sizes in the frame, not in memory; sizeof a record may differ because of padding and
// member order.
constexpr std::size_t kFlagsWordBytes = 2;
constexpr std::size_t kFloatBytes = 4;
constexpr std::size_t kWordBytes = 2;

// Offset of the n-th four-byte value behind the flags word.
constexpr std::size_t valueAt(std::size_t n)
{
    // Slot 0 starts at byte 2, slot 1 at 6 and slot 7 at 30. The values are thus not aligned to
    // four bytes within the frame, which is why they go through the byte helpers and not through a
    // float pointer.
    return kFlagsWordBytes + n * kFloatBytes;
}

// Takes the base type, so it serves every record type. The frame word is computed before any byte
// is stored, so when toFrameWord throws, the output is still untouched.
void writeFlags(const GroupSettings& record, std::uint8_t* out)
{
    putU16(out, record.flags().toFrameWord());
}

// Replaces the record's flags as a whole; nothing of the earlier flags is merged in.
void readFlags(const std::uint8_t* in, GroupSettings& record)
{
    record.setFlags(ParameterFlags::fromFrameWord(getU16(in)));
}

// Count is deduced from the array, so the number of bytes written follows the record's slot count:
// 66 floats fill bytes 2 to 265. The flags word in front is left to writeFlags.
template <std::size_t Count>
void writeFloats(const std::array<float, Count>& values, std::uint8_t* out)
{
    for (std::size_t i = 0; i < Count; ++i)
        putFloat(out + valueAt(i), values[i]);
}

// Mirror of writeFloats; it fills the caller's array in place and needs 2 + 4 * Count readable
// bytes.
template <std::size_t Count>
void readFloats(const std::uint8_t* in, std::array<float, Count>& values)
{
    for (std::size_t i = 0; i < Count; ++i)
        values[i] = getFloat(in + valueAt(i));
}

} // namespace

// The form for a record with flags only. Since the other records derive from GroupSettings, a
// record type without an overload of its own would land here or at a nearer base and lose its
// values without a compile error.
void writeGroupFrame(const GroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
}

void readGroupFrame(const std::uint8_t* in, GroupSettings& record)
{
    readFlags(in, record);
}

void writeGroupFrame(const MaxGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.maximum());
}

void readGroupFrame(const std::uint8_t* in, MaxGroupSettings& record)
{
    readFlags(in, record);
    record.setMaximum(getFloat(in + valueAt(0)));
}

// The minimum goes first, in contrast to the constructors of the extended range records, which
// take the maximum first.
void writeGroupFrame(const MinMaxGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.minimum());
    putFloat(out + valueAt(1), record.maximum());
}

void readGroupFrame(const std::uint8_t* in, MinMaxGroupSettings& record)
{
    readFlags(in, record);
    record.setMinimum(getFloat(in + valueAt(0)));
    record.setMaximum(getFloat(in + valueAt(1)));
}

// Byte for byte the same layout as the minimum and maximum record, but kept as an overload of its
// own for this type.
void writeGroupFrame(const TddGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.minimum());
    putFloat(out + valueAt(1), record.maximum());
}

void readGroupFrame(const std::uint8_t* in, TddGroupSettings& record)
{
    readFlags(in, record);
    record.setMinimum(getFloat(in + valueAt(0)));
    record.setMaximum(getFloat(in + valueAt(1)));
}

// The first range fills slots 0 and 1, the second slots 2 and 3; the last float ends at byte 18.
void writeGroupFrame(const MinMaxExtendedGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.minimum());
    putFloat(out + valueAt(1), record.maximum());
    putFloat(out + valueAt(2), record.minimum2());
    putFloat(out + valueAt(3), record.maximum2());
}

void readGroupFrame(const std::uint8_t* in, MinMaxExtendedGroupSettings& record)
{
    readFlags(in, record);
    record.setMinimum(getFloat(in + valueAt(0)));
    record.setMaximum(getFloat(in + valueAt(1)));
    record.setMinimum2(getFloat(in + valueAt(2)));
    record.setMaximum2(getFloat(in + valueAt(3)));
}

// The first 18 bytes equal the frame of the MinMaxExtendedGroupSettings base; ranges three and
// four follow in slots 4 to 7, so the frame ends at 30 + 4 = 34.
void writeGroupFrame(const FourQuadrantGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.minimum());
    putFloat(out + valueAt(1), record.maximum());
    putFloat(out + valueAt(2), record.minimum2());
    putFloat(out + valueAt(3), record.maximum2());
    putFloat(out + valueAt(4), record.minimum3());
    putFloat(out + valueAt(5), record.maximum3());
    putFloat(out + valueAt(6), record.minimum4());
    putFloat(out + valueAt(7), record.maximum4());
}

void readGroupFrame(const std::uint8_t* in, FourQuadrantGroupSettings& record)
{
    readFlags(in, record);
    record.setMinimum(getFloat(in + valueAt(0)));
    record.setMaximum(getFloat(in + valueAt(1)));
    record.setMinimum2(getFloat(in + valueAt(2)));
    record.setMaximum2(getFloat(in + valueAt(3)));
    record.setMinimum3(getFloat(in + valueAt(4)));
    record.setMaximum3(getFloat(in + valueAt(5)));
    record.setMinimum4(getFloat(in + valueAt(6)));
    record.setMaximum4(getFloat(in + valueAt(7)));
}

// The code takes two bytes at offset 6, directly behind the maximum.
void writeGroupFrame(const WaveshapeGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.maximum());
    // Only the low 16 bits of the code fit in the frame: 0x12345 would be written as 0x2345.
    putU16(out + valueAt(1), static_cast<std::uint16_t>(record.code()));
}

void readGroupFrame(const std::uint8_t* in, WaveshapeGroupSettings& record)
{
    readFlags(in, record);
    record.setMaximum(getFloat(in + valueAt(0)));
    record.setCode(getU16(in + valueAt(1)));
}

// The level comes before the maximum here, so this is not the waveshape frame with a level
// appended, and the base overload cannot be reused for the first part.
void writeGroupFrame(const ControlSignalGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.level());
    putFloat(out + valueAt(1), record.maximum());
    // Slot 2 starts at byte 10 and holds just two bytes, so the frame ends at 12.
    putU16(out + valueAt(2), static_cast<std::uint16_t>(record.code()));
}

// Must follow the order of the writer: reading the maximum from slot 0 would silently swap it with
// the level, as both are floats.
void readGroupFrame(const std::uint8_t* in, ControlSignalGroupSettings& record)
{
    readFlags(in, record);
    record.setLevel(getFloat(in + valueAt(0)));
    record.setMaximum(getFloat(in + valueAt(1)));
    record.setCode(getU16(in + valueAt(2)));
}

void writeGroupFrame(const PairGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.first());
    putFloat(out + valueAt(1), record.second());
}

void readGroupFrame(const std::uint8_t* in, PairGroupSettings& record)
{
    readFlags(in, record);
    record.setFirst(getFloat(in + valueAt(0)));
    record.setSecond(getFloat(in + valueAt(1)));
}

// Slots 0 and 1 match the pair record's frame; the two further values follow.
void writeGroupFrame(const FourValueGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.first());
    putFloat(out + valueAt(1), record.second());
    putFloat(out + valueAt(2), record.third());
    putFloat(out + valueAt(3), record.fourth());
}

void readGroupFrame(const std::uint8_t* in, FourValueGroupSettings& record)
{
    readFlags(in, record);
    record.setFirst(getFloat(in + valueAt(0)));
    record.setSecond(getFloat(in + valueAt(1)));
    record.setThird(getFloat(in + valueAt(2)));
    record.setFourth(getFloat(in + valueAt(3)));
}

// Same layout as a pair record, but the type derives from GroupSettings directly, so without this
// overload only its flags would be written.
void writeGroupFrame(const ExtensionGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.first());
    putFloat(out + valueAt(1), record.second());
}

void readGroupFrame(const std::uint8_t* in, ExtensionGroupSettings& record)
{
    readFlags(in, record);
    record.setFirst(getFloat(in + valueAt(0)));
    record.setSecond(getFloat(in + valueAt(1)));
}

void writeGroupFrame(const VoltageGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.value1());
    putFloat(out + valueAt(1), record.value2());
    putFloat(out + valueAt(2), record.value3());
    putFloat(out + valueAt(3), record.value4());
}

void readGroupFrame(const std::uint8_t* in, VoltageGroupSettings& record)
{
    readFlags(in, record);
    record.setValue1(getFloat(in + valueAt(0)));
    record.setValue2(getFloat(in + valueAt(1)));
    record.setValue3(getFloat(in + valueAt(2)));
    record.setValue4(getFloat(in + valueAt(3)));
}

// The order is range by range, not both minimums first; the reader below relies on it.
void writeGroupFrame(const CurrentGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putFloat(out + valueAt(0), record.minimum1());
    putFloat(out + valueAt(1), record.maximum1());
    putFloat(out + valueAt(2), record.minimum2());
    putFloat(out + valueAt(3), record.maximum2());
}

void readGroupFrame(const std::uint8_t* in, CurrentGroupSettings& record)
{
    readFlags(in, record);
    record.setMinimum1(getFloat(in + valueAt(0)));
    record.setMaximum1(getFloat(in + valueAt(1)));
    record.setMinimum2(getFloat(in + valueAt(2)));
    record.setMaximum2(getFloat(in + valueAt(3)));
}

void writeGroupFrame(const HarmonicsGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    writeFloats(record.values(), out);
}

// The record is not const, so values() is expected to give the array itself, which readFloats then
// fills without a temporary copy.
void readGroupFrame(const std::uint8_t* in, HarmonicsGroupSettings& record)
{
    readFlags(in, record);
    readFloats(in, record.values());
}

// The 66 slots start at byte 2, and the last one begins at 2 + 65 * 4 = 262.
void writeGroupFrame(const InterharmonicsGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    writeFloats(record.values(), out);
}

void readGroupFrame(const std::uint8_t* in, InterharmonicsGroupSettings& record)
{
    readFlags(in, record);
    readFloats(in, record.values());
}

// Two single-byte codes sit between the flags and the first float, so valueAt does not fit here.
// The offsets are 2 for the frequency, 3 for the method, 4 for the threshold, 8 for the period
// before and 12 for the period after, 16 bytes in all.
void writeGroupFrame(const TransientsGroupSettings& record, std::uint8_t* out)
{
    constexpr std::size_t kFrequencyByte = kFlagsWordBytes;
    constexpr std::size_t kMethodByte = kFrequencyByte + 1;
    constexpr std::size_t kThresholdAt = kMethodByte + 1;
    writeFlags(record, out);
    out[kFrequencyByte] = PqcFieldCodes::transientSamplingFrequencyCode(record.samplingFrequency());
    out[kMethodByte] = PqcFieldCodes::transientMethodCode(record.detectionMethod());
    putFloat(out + kThresholdAt, record.threshold());
    // The periods travel as 32-bit patterns; a negative value such as -1 is stored as 0xFFFFFFFF
    // and turned back by the cast in the reader.
    putU32(out + kThresholdAt + kFloatBytes, static_cast<std::uint32_t>(record.periodBefore()));
    putU32(out + kThresholdAt + 2 * kFloatBytes, static_cast<std::uint32_t>(record.periodAfter()));
}

// The offsets repeat those of the writer and have to be changed together with them.
void readGroupFrame(const std::uint8_t* in, TransientsGroupSettings& record)
{
    constexpr std::size_t kFrequencyByte = kFlagsWordBytes;
    constexpr std::size_t kMethodByte = kFrequencyByte + 1;
    constexpr std::size_t kThresholdAt = kMethodByte + 1;
    readFlags(in, record);
    // The bytes are codes, not the values themselves; the lookups here are the counterparts of
    // those in the writer.
    record.setSamplingFrequency(PqcFieldCodes::transientSamplingFrequencyValue(in[kFrequencyByte]));
    record.setDetectionMethod(PqcFieldCodes::transientMethodValue(in[kMethodByte]));
    record.setThreshold(getFloat(in + kThresholdAt));
    record.setPeriodBefore(static_cast<std::int32_t>(getU32(in + kThresholdAt + kFloatBytes)));
    record.setPeriodAfter(static_cast<std::int32_t>(getU32(in + kThresholdAt + 2 * kFloatBytes)));
}

// Both values are 16-bit words, at bytes 2 and 4; the first is signed, the second unsigned.
void writeGroupFrame(const RvcGroupSettings& record, std::uint8_t* out)
{
    writeFlags(record, out);
    putU16(out + kFlagsWordBytes, static_cast<std::uint16_t>(record.first()));
    putU16(out + kFlagsWordBytes + kWordBytes, record.second());
}

void readGroupFrame(const std::uint8_t* in, RvcGroupSettings& record)
{
    readFlags(in, record);
    // The cast restores the sign: the word 0xFFFB becomes -5 and not 65531.
    record.setFirst(static_cast<std::int16_t>(getU16(in + kFlagsWordBytes)));
    record.setSecond(getU16(in + kFlagsWordBytes + kWordBytes));
}

} // namespace OqtCommunication
