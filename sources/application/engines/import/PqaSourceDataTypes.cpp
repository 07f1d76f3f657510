/*
 * Maps a measure type to the data type its values are stored with, using one range table per
 * record family and a shared lookup. The row gives a base code and a rule, and the rule decides
 * whether the measure-set code, the nominal frequency code or the duplicate flag changes the
 * result. The three public functions differ only in their table and in the measure-set codes that
 * leave grouped types without a stored form. DataType_Invalid is the answer for each combination
 * that has none.
 */
#include "PqaSourceDataTypes.h"

#include "Vtl15SmstDataType.h"

#include <cstddef>

namespace Vtl15 {

namespace {

// Grouped and Fundamental rows can become copies or be masked out by the family; the other rules
// return straight from the switch and ignore the duplicate flag.
enum class Rule : quint8 {
    // Base code; a duplicate under measure-set code 1 is stored as a copy.
    Grouped,
    // Voltage and current: grouped, but under measure-set code 0 an array per nominal frequency.
    Fundamental,
    // The code whatever the measure-set code.
    Fixed,
    // The code under measure-set code 3 only.
    SetThree,
    // The code under measure-set codes 2 and 3 only.
    SetTwoOrThree,
    // The code under measure-set code 2 only.
    SetTwo
};

struct DataTypeRow
{
    // Both ends belong to the range. The lookup takes the first row that fits, so ranges within a
    // table should not overlap.
    quint8 first;
    quint8 last;
    quint8 code;
    Rule rule;
};

// Measure-type ranges, inclusive; a type not listed has no stored form.
constexpr DataTypeRow kRows[] = {
    {0, 0, DataType_Int16xCoef0, Rule::Fundamental},
    {1, 1, DataType_Int16xCoef1, Rule::Fundamental},
    {2, 3, DataType_Int16div100, Rule::Grouped},
    {4, 4, DataType_Int16ValidatedDiv100, Rule::Grouped},
    {5, 8, DataType_Float32, Rule::Grouped},
    {9, 10, DataType_Int16div100, Rule::Grouped},
    {11, 14, DataType_Float32, Rule::Grouped},
    {15, 15, DataType_Int16xCoef0, Rule::Grouped},
    {16, 16, DataType_Int16xCoef1, Rule::Grouped},
    {17, 17, DataType_Int16div5000, Rule::Grouped},
    {18, 19, DataType_Float32, Rule::Grouped},
    {20, 20, DataType_Int16xCoef0, Rule::Grouped},
    {21, 21, DataType_Int16xCoef1, Rule::Grouped},
    {22, 26, DataType_Int16div100, Rule::Grouped},
    {27, 28, DataType_Int16ValidatedDiv100, Rule::Grouped},
    {29, 29, DataType_Int16xCoef0, Rule::Grouped},
    {30, 30, DataType_Int16xCoef1, Rule::Grouped},
    {31, 32, DataType_Int16div100, Rule::Grouped},
    {33, 34, DataType_Int16xCoef0, Rule::Grouped},
    {36, 36, DataType_Float32, Rule::Fixed},
    {45, 46, DataType_Float32, Rule::Grouped},
    {51, 51, DataType_Int16xCoef1_Int16xCoef1, Rule::Grouped},
    {112, 113, DataType_Float32, Rule::Fixed},
    {114, 115, DataType_Float32, Rule::Grouped},
    {128, 129, DataType_Float32, Rule::Grouped},
    {195, 196, DataType_Float32, Rule::Grouped},
    {202, 202, DataType_Int16xCoef0, Rule::Grouped},
    {203, 208, DataType_Float32, Rule::Grouped},
    {209, 222, DataType_Float32, Rule::Fixed},
    {228, 229, DataType_Int16xCoef0_Array200, Rule::SetThree},
    {230, 230, DataType_TimeRangeV2, Rule::Fixed},
    {231, 231, DataType_Int8_Status, Rule::Fixed},
    {232, 232, DataType_Float32_Coef0, Rule::Fixed},
    {233, 233, DataType_Float32_Coef1, Rule::Fixed},
    {234, 234, DataType_Int16xCoef0, Rule::Grouped},
    {235, 235, DataType_Int16ValidatedDiv100_EqualSpacedArray60, Rule::SetTwoOrThree},
    {236, 239, DataType_Float32, Rule::Fixed},
    {240, 241, DataType_Float32, Rule::Grouped},
    {242, 243, DataType_Float32, Rule::Fixed},
    {245, 247, DataType_Int16xCoef0, Rule::Grouped},
    {248, 248, DataType_Int16div100, Rule::Grouped},
    {249, 251, DataType_Int16xCoef1, Rule::Grouped},
    {252, 252, DataType_Int16div100, Rule::Grouped},
    {254, 254, DataType_Int8_Status, Rule::Fixed},
};

// The R18 records: fewer power types, and no stored form of the measure types 112 to 115, 242
// and 243 that its groups list.
constexpr DataTypeRow kR18Rows[] = {
    {0, 0, DataType_Int16xCoef0, Rule::Fundamental},
    {1, 1, DataType_Int16xCoef1, Rule::Fundamental},
    {2, 3, DataType_Int16div100, Rule::Grouped},
    {4, 4, DataType_Int16ValidatedDiv100, Rule::Grouped},
    {5, 8, DataType_Float32, Rule::Grouped},
    {9, 10, DataType_Int16div100, Rule::Grouped},
    {11, 14, DataType_Float32, Rule::Grouped},
    {15, 15, DataType_Int16xCoef0, Rule::Grouped},
    {16, 16, DataType_Int16xCoef1, Rule::Grouped},
    {20, 20, DataType_Int16xCoef0, Rule::Grouped},
    {21, 21, DataType_Int16xCoef1, Rule::Grouped},
    {22, 23, DataType_Int16div100, Rule::Grouped},
    {25, 26, DataType_Int16div100, Rule::Grouped},
    {27, 28, DataType_Int16ValidatedDiv100, Rule::Grouped},
    {128, 129, DataType_Float32, Rule::Grouped},
    {230, 230, DataType_TimeRangeV2, Rule::Fixed},
    {231, 231, DataType_Int8_Status, Rule::Fixed},
    {232, 232, DataType_Float32_Coef0, Rule::Fixed},
    {233, 233, DataType_Float32_Coef1, Rule::Fixed},
    {234, 234, DataType_Int16xCoef0, Rule::Grouped},
    {235, 235, DataType_Int16ValidatedDiv100_EqualSpacedArray60, Rule::SetTwo},
    {236, 239, DataType_Float32, Rule::Fixed},
    {240, 241, DataType_Float32, Rule::Grouped},
    {245, 247, DataType_Int16xCoef0, Rule::Grouped},
    {248, 248, DataType_Int16div100, Rule::Grouped},
    {249, 251, DataType_Int16xCoef1, Rule::Grouped},
    {252, 252, DataType_Int16div100, Rule::Grouped},
};

// The R26-family records: tan phi as a ratio of hundredths, 15-minute powers and tan phi as the
// pairs of their two halves; the leading columns have their own types, not these.
constexpr DataTypeRow kR26Rows[] = {
    {0, 0, DataType_Int16xCoef0, Rule::Fundamental},
    {1, 1, DataType_Int16xCoef1, Rule::Fundamental},
    {2, 3, DataType_Int16div100, Rule::Grouped},
    {4, 4, DataType_Int16ValidatedDiv100, Rule::Grouped},
    {5, 8, DataType_Float32, Rule::Grouped},
    {9, 11, DataType_Int16div100, Rule::Grouped},
    {12, 14, DataType_Float32, Rule::Grouped},
    {15, 15, DataType_Int16xCoef0, Rule::Grouped},
    {16, 16, DataType_Int16xCoef1, Rule::Grouped},
    {17, 17, DataType_Int16div5000, Rule::Grouped},
    {18, 19, DataType_Float32, Rule::Grouped},
    {20, 20, DataType_Int16xCoef0, Rule::Grouped},
    {21, 21, DataType_Int16xCoef1, Rule::Grouped},
    {22, 26, DataType_Int16div100, Rule::Grouped},
    {27, 28, DataType_Int16ValidatedDiv100, Rule::Grouped},
    {128, 129, DataType_Float32, Rule::Grouped},
    {234, 234, DataType_Int16xCoef0, Rule::Grouped},
    {235, 235, DataType_Int16ValidatedDiv100_EqualSpacedArray60, Rule::SetTwo},
    {236, 238, DataType_Float32x2, Rule::Fixed},
    {239, 239, DataType_Int16x2, Rule::Fixed},
    {240, 241, DataType_Float32, Rule::Grouped},
    {245, 247, DataType_Int16xCoef0, Rule::Grouped},
    {248, 248, DataType_Int16div100, Rule::Grouped},
    {249, 251, DataType_Int16xCoef1, Rule::Grouped},
    {252, 252, DataType_Int16div100, Rule::Grouped},
};

// Arrays of voltage (0) and current (1) recorded under measure-set code 0, per nominal
// frequency code 0 and 1.
constexpr quint8 kFundamentalArrays[2][2] = {
    {DataType_Int16xCoef0_Array20, DataType_Int16xCoef0_Array24},
    {DataType_Int16xCoef1_Array20, DataType_Int16xCoef1_Array24},
};

// groupedWithout: the measure-set codes (bits) under which a grouped type has no stored form.
template <std::size_t N>
quint8 sourceDataType(const DataTypeRow (&rows)[N], unsigned groupedWithout, int measureSetCode,
                      quint8 frequencyCode, quint8 measureType, bool duplicate)
{
    // Besides rejecting unknown codes, this bounds the shift by measureSetCode further down; a
    // negative shift count would be undefined.
    if (measureSetCode < 0 || measureSetCode > 4)
        return DataType_Invalid;
    for (const DataTypeRow& row : rows) {
        // A type in a gap between ranges matches no row and ends at the final return: 35 in kRows
        // lies between 33-34 and 36, and 24 in kR18Rows between 22-23 and 25-26.
        if (measureType < row.first || measureType > row.last)
            continue;
        switch (row.rule) {
        // Returned before the family mask is tested, so a fixed type such as 236 keeps its code
        // under measure-set code 0 even in the R18 and R26 families.
        case Rule::Fixed: return row.code;
        case Rule::SetThree: return measureSetCode == 3 ? row.code : quint8(DataType_Invalid);
        case Rule::SetTwoOrThree:
            return measureSetCode == 2 || measureSetCode == 3 ? row.code : quint8(DataType_Invalid);
        case Rule::Fundamental:
            // Code 0 is settled completely in this branch, so the mask bit for code 0 does not
            // take the arrays away from voltage and current.
            if (measureSetCode == 0) {
                // The array table has two columns, for frequency codes 0 and 1; a higher code
                // would index past them.
                if (frequencyCode > 1)
                    return DataType_Invalid;
                // The measure type serves directly as the row index, which holds because the
                // Fundamental rows cover just types 0 and 1. Current (1) with frequency code 1
                // gives DataType_Int16xCoef1_Array24. Giving this rule to another type requires
                // extending the array table.
                return kFundamentalArrays[measureType][frequencyCode];
            }
            // Under codes 1 to 4 voltage and current go on to the same mask and copy tests as
            // grouped types.
            break;
        case Rule::SetTwo: return measureSetCode == 2 ? row.code : quint8(DataType_Invalid);
        case Rule::Grouped: break;
        }
        // One bit per measure-set code. The R18 mask is 1 | 8 = 9: code 3 tests bit 8 and is
        // rejected, while code 2 tests bit 4 and passes.
        if (groupedWithout & (1u << measureSetCode))
            return DataType_Invalid;
        // Only code 1 turns a repeat into a copy. Under the other codes a duplicate keeps the
        // row's own type, so the caller may pass the flag without checking the code first.
        if (measureSetCode == 1 && duplicate)
            return DataType_Copy;
        return row.code;
    }
    return DataType_Invalid;
}

// Masks for groupedWithout, with the bit position equal to the measure-set code.
constexpr unsigned kSetZero = 1u << 0;
constexpr unsigned kSetThree = 1u << 3;

} // namespace

quint8 pqaR35SourceDataType(int measureSetCode, quint8 frequencyCode, quint8 measureType,
                            bool duplicate)
{
    // An empty mask: grouped types have a stored form under each code from 0 to 4.
    return sourceDataType(kRows, 0, measureSetCode, frequencyCode, measureType, duplicate);
}

quint8 pqaR18SourceDataType(int measureSetCode, quint8 frequencyCode, quint8 measureType,
                            bool duplicate)
{
    // Grouped types are missing under codes 0 and 3, which for code 3 includes voltage and
    // current, as they reach the mask test there.
    return sourceDataType(kR18Rows, kSetZero | kSetThree, measureSetCode, frequencyCode,
                          measureType, duplicate);
}

quint8 pqaR26SourceDataType(int measureSetCode, quint8 frequencyCode, quint8 measureType,
                            bool duplicate)
{
    // Only code 0 is masked: measure type 4 has no stored form under code 0 but gives
    // DataType_Int16ValidatedDiv100 under code 3, where R18 has none.
    return sourceDataType(kR26Rows, kSetZero, measureSetCode, frequencyCode, measureType,
                          duplicate);
}

} // namespace Vtl15
