/*
 * Maps averaging codes to period lengths through one table, which also defines which codes are
 * accepted. Every public function goes through the same linear lookup: the yes/no test reports a
 * miss as false, while the conversions turn it into std::out_of_range. A code added to the table
 * is thus accepted everywhere at once.
 */
#include "CommonRepresentationsAveraging.h"

#include <algorithm>
#include <stdexcept>

namespace CommonRepresentations {
namespace {

struct AveragingLength
{
    Vtl15::Averaging averaging;
    // 0 marks a code without a fixed length, which the multiple test must not divide by.
    qint64 milliseconds;
};

// The accepted codes with their lengths, ascending by code.
constexpr AveragingLength kAveragingLengths[] = {
    {Vtl15::Averaging_HalfPeriod, 10},  {Vtl15::Averaging_Period, 20},
    {Vtl15::Averaging_200ms, 200},      {Vtl15::Averaging_1s, 1000},
    {Vtl15::Averaging_3s, 3000},        {Vtl15::Averaging_5s, 5000},
    {Vtl15::Averaging_10s, 10000},      {Vtl15::Averaging_15s, 15000},
    {Vtl15::Averaging_30s, 30000},      {Vtl15::Averaging_1min, 60000},
    {Vtl15::Averaging_3min, 180000},    {Vtl15::Averaging_5min, 300000},
    {Vtl15::Averaging_10min, 600000},   {Vtl15::Averaging_15min, 900000},
    {Vtl15::Averaging_30min, 1800000},  {Vtl15::Averaging_60min, 3600000},
    {Vtl15::Averaging_120min, 7200000}, {Vtl15::Averaging_Pqa10min, 600000},
    {Vtl15::Averaging_All, 0},          {Vtl15::Averaging_Pqa15min, 900000},
    {Vtl15::Averaging_Undefined, 0},
};

// The text of std::map::at, which the callers of these conversions have always seen.
constexpr char kMissingCodeText[] = "map::at";

// Returns a pointer into the static table, or null for a code that has no row.
const AveragingLength* lengthOf(unsigned char code)
{
    for (const AveragingLength& row : kAveragingLengths) {
        if (row.averaging == code)
            return &row;
    }
    return nullptr;
}

const AveragingLength& checkedLengthOf(unsigned char code)
{
    const AveragingLength* row = lengthOf(code);
    if (!row)
        throw std::out_of_range(kMissingCodeText);
    return *row;
}

} // namespace

bool isAcceptedAveraging(unsigned char code)
{
    return lengthOf(code) != nullptr;
}

Vtl15::Averaging toAveraging(unsigned char code)
{
    return checkedLengthOf(code).averaging;
}

unsigned char fromAveraging(Vtl15::Averaging averaging)
{
    // An enum variable can hold a value without a row, so this direction is checked too.
    return checkedLengthOf(averaging).averaging;
}

qint64 averagingMilliseconds(Vtl15::Averaging averaging)
{
    return checkedLengthOf(averaging).milliseconds;
}

bool isAveragingMultiple(Vtl15::Averaging first, Vtl15::Averaging second)
{
    const qint64 firstMs = averagingMilliseconds(first);
    const qint64 secondMs = averagingMilliseconds(second);
    // Prevents a remainder by zero below.
    if (firstMs == 0 || secondMs == 0)
        return false;
    // The order of the arguments does not matter. For 5 and 15 min, 900000 % 300000 is 0, so true;
    // for 3 and 10 min, 600000 % 180000 leaves 60000, so false.
    return std::max(firstMs, secondMs) % std::min(firstMs, secondMs) == 0;
}

} // namespace CommonRepresentations
