/*
 * Pairs a compile-time table of frame sizes with the functions that write and read those frames.
 * The functions take bare pointers without a length, so groupFrameSize is the only statement of
 * how many bytes must lie behind them. Table and functions are tied together by hand: a changed
 * layout needs the write overload, the read overload and the size changed in one step. Both the
 * size and the overload depend on the static type of the record.
 */
#pragma once

#include "ControlSignalGroupSettings.h"
#include "CurrentGroupSettings.h"
#include "ExtensionGroupSettings.h"
#include "FourQuadrantGroupSettings.h"
#include "FourValueGroupSettings.h"
#include "GroupSettings.h"
#include "HarmonicsGroupSettings.h"
#include "InterharmonicsGroupSettings.h"
#include "MaxGroupSettings.h"
#include "MinMaxExtendedGroupSettings.h"
#include "MinMaxGroupSettings.h"
#include "PairGroupSettings.h"
#include "RvcGroupSettings.h"
#include "TddGroupSettings.h"
#include "TransientsGroupSettings.h"
#include "VoltageGroupSettings.h"
#include "WaveshapeGroupSettings.h"

#include <cstddef>
#include <cstdint>

// Frame forms of the group records of a recording configuration: the 16-bit flags word, then the
// record's values little-endian (floats as IEEE singles), in the frame order of each record,
// which differs from its memory order for some records. groupFrameSize<T> is the number of bytes.
// Writing throws std::out_of_range ("map::at") when a coded flag is neither 0 nor 1; reading
// never throws. Callers guarantee that the bytes exist.

namespace OqtCommunication {

// A type without a specialization gets 0, and a derived record does not inherit the size of its
// base. The functions, in contrast, do accept a derived record through a base overload, so a new
// record type needs its own entry here as well as its own overloads.
template <typename Record>
inline constexpr std::size_t groupFrameSize = 0;
// Flags and four floats: 2 + 4 * 4 = 18.
template <>
inline constexpr std::size_t groupFrameSize<VoltageGroupSettings> = 18;
template <>
inline constexpr std::size_t groupFrameSize<CurrentGroupSettings> = 18;
template <>
inline constexpr std::size_t groupFrameSize<MinMaxGroupSettings> = 10;
template <>
inline constexpr std::size_t groupFrameSize<MaxGroupSettings> = 6;
// Of the 258 bytes 2 are flags, which leaves 256 for 64 floats.
template <>
inline constexpr std::size_t groupFrameSize<HarmonicsGroupSettings> = 258;
// The flags word alone, the least that a record takes.
template <>
inline constexpr std::size_t groupFrameSize<GroupSettings> = 2;
template <>
inline constexpr std::size_t groupFrameSize<MinMaxExtendedGroupSettings> = 18;
// 2 + 66 * 4 = 266, so it depends on InterharmonicsGroupSettings::kValueCount.
template <>
inline constexpr std::size_t groupFrameSize<InterharmonicsGroupSettings> = 266;
// Flags 2, level 4, maximum 4 and code 2 give 12; the code takes half a float slot.
template <>
inline constexpr std::size_t groupFrameSize<ControlSignalGroupSettings> = 12;
// Flags 2, two one-byte codes, a four-byte threshold and two four-byte periods give 16.
template <>
inline constexpr std::size_t groupFrameSize<TransientsGroupSettings> = 16;
// Three 16-bit words: the flags and two values.
template <>
inline constexpr std::size_t groupFrameSize<RvcGroupSettings> = 6;
// Eight floats behind the flags: 2 + 8 * 4 = 34.
template <>
inline constexpr std::size_t groupFrameSize<FourQuadrantGroupSettings> = 34;
template <>
inline constexpr std::size_t groupFrameSize<FourValueGroupSettings> = 18;
template <>
inline constexpr std::size_t groupFrameSize<PairGroupSettings> = 10;
// The code adds only two bytes to flags and maximum: 2 + 4 + 2 = 8.
template <>
inline constexpr std::size_t groupFrameSize<WaveshapeGroupSettings> = 8;
template <>
inline constexpr std::size_t groupFrameSize<TddGroupSettings> = 10;
template <>
inline constexpr std::size_t groupFrameSize<ExtensionGroupSettings> = 10;

// The writers fill exactly groupFrameSize of the record type, starting at out, and do not return
// the count; a caller that joins several records has to advance the pointer itself.
void writeGroupFrame(const VoltageGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const CurrentGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const MinMaxGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const MaxGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const HarmonicsGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const GroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const MinMaxExtendedGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const InterharmonicsGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const ControlSignalGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const TransientsGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const RvcGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const FourQuadrantGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const FourValueGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const PairGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const WaveshapeGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const TddGroupSettings& record, std::uint8_t* out);
void writeGroupFrame(const ExtensionGroupSettings& record, std::uint8_t* out);

// The readers store into an existing record, which the caller keeps owning. Values are taken over
// without a range check.
void readGroupFrame(const std::uint8_t* in, VoltageGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, CurrentGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, MinMaxGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, MaxGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, HarmonicsGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, GroupSettings& record);
void readGroupFrame(const std::uint8_t* in, MinMaxExtendedGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, InterharmonicsGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, ControlSignalGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, TransientsGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, RvcGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, FourQuadrantGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, FourValueGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, PairGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, WaveshapeGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, TddGroupSettings& record);
void readGroupFrame(const std::uint8_t* in, ExtensionGroupSettings& record);

} // namespace OqtCommunication
