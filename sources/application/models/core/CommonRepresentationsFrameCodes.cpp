#include "CommonRepresentationsFrameCodes.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace CommonRepresentations {
namespace {

// The text of std::map::at, which the frame readers and writers have always seen.
constexpr char kMissingCodeText[] = "map::at";
constexpr char kInvalidNumberText[] = "Invalid number for conversion!";
constexpr char kInvalidEnumText[] = "Invalid enum for conversion!";

constexpr unsigned char kFlagDomain[] = {0, 1};
constexpr unsigned char kCodeOf3Domain[] = {0, 1, 2};
constexpr unsigned char kCodeOf5Domain[] = {0, 1, 2, 3, 4};
constexpr unsigned char kCodeOf11Domain[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr unsigned char kCode40To65Domain[] = {40, 50, 65};
constexpr unsigned char kPointNumberDomain[] = {1, 2, 3, 4};

constexpr unsigned char kCodeOf3Fallback = 0;
constexpr unsigned char kCodeOf5Fallback = 0;
constexpr unsigned char kFlagOfGroupFallback = 0;
constexpr unsigned char kCodeOf11Fallback = 0;
constexpr unsigned char kCode40To65Fallback = 40;
constexpr unsigned char kFlagDefault1Fallback = 1;
constexpr unsigned char kFlagDefault0Fallback = 0;
constexpr unsigned char kFrameCodeFallback = 0;

struct FrameCode
{
    unsigned char from;
    unsigned char to;
};

constexpr FrameCode kFrameCodes[] = {
    {1, 1}, {2, 2},   {3, 3},   {4, 4},   {5, 5},  {6, 6},   {7, 7},   {8, 8},
    {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 0}, {14, 14}, {15, 15}, {16, 16},
};

template <typename Domain>
bool inDomain(const Domain& domain, unsigned char value)
{
    return std::find(std::begin(domain), std::end(domain), value) != std::end(domain);
}

template <typename Domain>
unsigned char withFallback(const Domain& domain, unsigned char value, unsigned char fallback)
{
    return inDomain(domain, value) ? value : fallback;
}

unsigned char flagOrThrow(unsigned char value)
{
    if (!inDomain(kFlagDomain, value))
        throw std::out_of_range(kMissingCodeText);
    return value;
}

} // namespace

unsigned char thresholdKindFromFlag(unsigned char flag)
{
    return flagOrThrow(flag);
}

unsigned char thresholdKindFlag(unsigned char thresholdKind)
{
    return flagOrThrow(thresholdKind);
}

unsigned char measurementBaseFromFlag(unsigned char flag)
{
    return flagOrThrow(flag);
}

unsigned char measurementBaseFlag(unsigned char measurementBase)
{
    return flagOrThrow(measurementBase);
}

unsigned char parameterBit9FromFlag(unsigned char flag)
{
    return flagOrThrow(flag);
}

unsigned char parameterBit9Flag(unsigned char value)
{
    return flagOrThrow(value);
}

unsigned char toCodeOf3(unsigned char byte)
{
    return withFallback(kCodeOf3Domain, byte, kCodeOf3Fallback);
}

unsigned char fromCodeOf3(unsigned char code)
{
    return withFallback(kCodeOf3Domain, code, kCodeOf3Fallback);
}

unsigned char toCodeOf5(unsigned char byte)
{
    return withFallback(kCodeOf5Domain, byte, kCodeOf5Fallback);
}

unsigned char fromCodeOf5(unsigned char code)
{
    return withFallback(kCodeOf5Domain, code, kCodeOf5Fallback);
}

unsigned char toFlagOfGroup(unsigned char byte)
{
    return withFallback(kFlagDomain, byte, kFlagOfGroupFallback);
}

unsigned char fromFlagOfGroup(unsigned char flag)
{
    return withFallback(kFlagDomain, flag, kFlagOfGroupFallback);
}

unsigned char toCodeOf11(unsigned char byte)
{
    return withFallback(kCodeOf11Domain, byte, kCodeOf11Fallback);
}

unsigned char fromCodeOf11(unsigned char code)
{
    return withFallback(kCodeOf11Domain, code, kCodeOf11Fallback);
}

unsigned char toCode40To65(unsigned char byte)
{
    return withFallback(kCode40To65Domain, byte, kCode40To65Fallback);
}

unsigned char fromCode40To65(unsigned char code)
{
    return withFallback(kCode40To65Domain, code, kCode40To65Fallback);
}

unsigned char toFlagDefault1(unsigned char byte)
{
    return withFallback(kFlagDomain, byte, kFlagDefault1Fallback);
}

unsigned char fromFlagDefault1(unsigned char flag)
{
    return withFallback(kFlagDomain, flag, kFlagDefault1Fallback);
}

unsigned char toFlagDefault0(unsigned char byte)
{
    return withFallback(kFlagDomain, byte, kFlagDefault0Fallback);
}

unsigned char fromFlagDefault0(unsigned char flag)
{
    return withFallback(kFlagDomain, flag, kFlagDefault0Fallback);
}

unsigned char validPointNumber(unsigned char number)
{
    if (!inDomain(kPointNumberDomain, number))
        throw std::invalid_argument(kInvalidNumberText);
    return number;
}

unsigned char validPointEnum(unsigned char value)
{
    if (!inDomain(kPointNumberDomain, value))
        throw std::invalid_argument(kInvalidEnumText);
    return value;
}

unsigned char frameCodeTable(unsigned char code)
{
    for (const FrameCode& row : kFrameCodes) {
        if (row.from == code)
            return row.to;
    }
    return kFrameCodeFallback;
}

} // namespace CommonRepresentations
