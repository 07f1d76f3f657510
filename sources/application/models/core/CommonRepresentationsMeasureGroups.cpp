#include "CommonRepresentationsMeasureGroups.h"

#include "Vtl15MeasureType.h"

#include <algorithm>
#include <iterator>

namespace CommonRepresentations {
namespace {

// Each group ascending, so that membership is a binary search.
constexpr unsigned char kCurrentMeasureTypes[] = {
    1,   3,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  16,  17,  18,  19,  21,  23,
    24,  26,  30,  32,  45,  46,  51,  112, 113, 114, 115, 128, 129, 195, 196, 197, 203, 204,
    205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222,
    225, 226, 227, 233, 236, 237, 238, 239, 240, 241, 242, 243, 249, 250, 251, 252,
};
static_assert(std::size(kCurrentMeasureTypes) == 70, "the current group has 70 codes");

constexpr unsigned char kVoltageMeasureTypes[] = {
    0,  2,  4,   15,  20,  22,  25,  27,  28,  29,  31,  33,  34,  35,
    37, 38, 202, 224, 228, 229, 232, 234, 235, 245, 246, 247, 248,
};
static_assert(std::size(kVoltageMeasureTypes) == 27, "the voltage group has 27 codes");

constexpr unsigned char kUnbalanceMeasureTypes[] = {
    Vtl15::MTVoltageUnbalanceZero,
    Vtl15::MTCurrentUnbalanceZero,
    Vtl15::MTVoltageUnbalanceNegative,
    Vtl15::MTCurrentUnbalanceNegative,
};

template <typename Group>
bool isIn(const Group& group, unsigned char measureType)
{
    return std::binary_search(std::begin(group), std::end(group), measureType);
}

} // namespace

bool isCurrentMeasureType(unsigned char measureType)
{
    return isIn(kCurrentMeasureTypes, measureType);
}

bool isVoltageMeasureType(unsigned char measureType)
{
    return isIn(kVoltageMeasureTypes, measureType);
}

bool isUnbalanceMeasureType(unsigned char measureType)
{
    return isIn(kUnbalanceMeasureTypes, measureType);
}

std::set<unsigned char> currentMeasureTypes()
{
    return {std::begin(kCurrentMeasureTypes), std::end(kCurrentMeasureTypes)};
}

} // namespace CommonRepresentations
