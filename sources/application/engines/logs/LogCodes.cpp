/*
 * Translates a log line's code into a kind and a cause, and a cause into its stored byte and back.
 * The two code tables are looked up independently, so a code can have a kind but no cause row.
 * Each lookup falls back to a fixed value instead of failing.
 */
#include "LogCodes.h"

namespace Vtl {

namespace {

using CodeRow = QPair<std::string, quint8>;
using StorageRow = QPair<quint8, quint8>;

} // namespace

const Vtl15::Vtl15CmgMap<std::string, quint8> LogCodes::s_logCodeKind =
    Vtl15::Vtl15CmgMap<std::string, quint8>()
    << CodeRow("M01", 0) << CodeRow("M02", 0) << CodeRow("M03", 0) << CodeRow("M04", 0)
    << CodeRow("M05", 0) << CodeRow("M06", 0) << CodeRow("M07", 0) << CodeRow("M08", 0)
    << CodeRow("M09", 0) << CodeRow("M11", 1) << CodeRow("M12", 1) << CodeRow("M13", 1)
    << CodeRow("M14", 1) << CodeRow("M15", 1) << CodeRow("M16", 1) << CodeRow("M17", 1)
    << CodeRow("M18", 1) << CodeRow("M19", 1) << CodeRow("A00", 2) << CodeRow("I35", 3)
    << CodeRow("I15", 4);

// M05 to M08 and M14 have rows giving 14, the same answer as a code with no row, such as I35, so
// callers cannot tell the two apart.
const Vtl15::Vtl15CmgMap<std::string, quint8> LogCodes::s_logCodeCause =
    Vtl15::Vtl15CmgMap<std::string, quint8>()
    << CodeRow("M01", 0) << CodeRow("M02", 1) << CodeRow("M03", 2) << CodeRow("M04", 3)
    << CodeRow("M05", 14) << CodeRow("M06", 14) << CodeRow("M07", 14) << CodeRow("M08", 14)
    << CodeRow("M09", 4) << CodeRow("A00", 5) << CodeRow("M11", 5) << CodeRow("M12", 6)
    << CodeRow("M13", 7) << CodeRow("M14", 14) << CodeRow("M15", 8) << CodeRow("M16", 9)
    << CodeRow("M17", 10) << CodeRow("M18", 11) << CodeRow("M19", 12);

// Stored bytes must stay distinct for channelNumberOf to recover the cause: 14 is stored as 254
// and reads back as 14.
const Vtl15::Vtl15CmgMap<quint8, quint8> LogCodes::s_causeStorageCode =
    Vtl15::Vtl15CmgMap<quint8, quint8>()
    << StorageRow(0, 0) << StorageRow(1, 1) << StorageRow(2, 2) << StorageRow(3, 3)
    << StorageRow(4, 4) << StorageRow(5, 5) << StorageRow(6, 6) << StorageRow(7, 7)
    << StorageRow(8, 8) << StorageRow(9, 9) << StorageRow(10, 10) << StorageRow(11, 11)
    << StorageRow(12, 12) << StorageRow(13, 253) << StorageRow(14, 254) << StorageRow(15, 255);

quint8 LogCodes::recordKindOf(const std::string& code)
{
    return s_logCodeKind.value(code, kUnknownKind);
}

quint8 LogCodes::recordChannelOf(const std::string& code)
{
    return s_logCodeCause.value(code, kNoCause);
}

quint8 LogCodes::channelCodeOf(quint8 cause)
{
    // Cause 20 has no row, so the fallback lookup of 15 gives 255.
    return s_causeStorageCode.value(cause, s_causeStorageCode.value(kUnknownCause));
}

quint8 LogCodes::channelNumberOf(quint8 storedByte)
{
    // The map is ordered by cause: the first match is the smallest cause.
    for (auto row = s_causeStorageCode.cbegin(); row != s_causeStorageCode.cend(); ++row) {
        if (row.value() == storedByte)
            return row.key();
    }
    // A byte such as 100 matches no row and reads as 15, just as 255 does.
    return kUnknownCause;
}

} // namespace Vtl
