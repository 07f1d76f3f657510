/*
 * Keeps each prefix's divisor and letter in one table row, so that for the same code the number
 * and the unit letter agree.
 */
#include "DisplayPrefixes.h"

namespace Vtl15 {

namespace {

struct DisplayPrefix
{
    double divisor;
    const char* letter;
};

constexpr DisplayPrefix kPrefixes[] = {
    {1.0, ""},
    {1e3, "k"},
    {1e6, "M"},
    {1e9, "G"},
};

constexpr int kPrefixCount = int(sizeof kPrefixes / sizeof kPrefixes[0]);

// Upper (exclusive) nominal voltages of the codes 0 to 3.
constexpr double kNominalLimits[] = {1e5, 1e8, 1e11, 1e14};

const DisplayPrefix& prefixOf(int code)
{
    return kPrefixes[code >= 0 && code < kPrefixCount ? code : 0];
}

} // namespace

double displayPrefixDivisor(int code)
{
    return prefixOf(code).divisor;
}

QString displayPrefixLetter(int code)
{
    return QString::fromLatin1(prefixOf(code).letter);
}

int nominalVoltagePrefixCode(double volts)
{
    // Written as a negated comparison because NaN fails every comparison and would slip past volts
    // < 0.0.
    if (!(volts >= 0.0))
        return 0;
    for (int code = 0; code < kPrefixCount; ++code) {
        // The first limit above the value wins: 20000 gives 0, while exactly 1e5 gives 1.
        if (volts < kNominalLimits[code])
            return code;
    }
    return 0;
}

} // namespace Vtl15
