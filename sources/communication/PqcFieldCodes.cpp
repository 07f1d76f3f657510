#include "PqcFieldCodes.h"

#include "CommonRepresentationsAveraging.h"
#include "CommonRepresentationsClamps.h"
#include "CommonRepresentationsFrameCodes.h"

#include <limits>

namespace OqtCommunication {
namespace PqcFieldCodes {

namespace {

// A byte that none of the tables of 32-bit values holds: a value above 255 must take the table's
// fallback instead of being cut to its low byte (256 would otherwise be written as 0).
constexpr unsigned char kNoCodeByte = std::numeric_limits<unsigned char>::max();

unsigned char narrowCode(std::uint32_t value)
{
    return value <= kNoCodeByte ? static_cast<unsigned char>(value) : kNoCodeByte;
}

unsigned char narrowCode(std::int32_t value)
{
    return value >= 0 ? narrowCode(static_cast<std::uint32_t>(value)) : kNoCodeByte;
}

} // namespace

std::uint8_t averagingTimeCode(std::uint8_t value)
{
    return CommonRepresentations::fromAveraging(static_cast<Vtl15::Averaging>(value));
}

std::uint8_t averagingTimeValue(std::uint8_t code)
{
    return CommonRepresentations::toAveraging(code);
}

std::uint8_t startModeCode(std::uint8_t value)
{
    return CommonRepresentations::validPointEnum(value);
}

std::uint8_t startModeValue(std::uint8_t code)
{
    return CommonRepresentations::validPointNumber(code);
}

std::uint8_t clampsCode(std::uint8_t value)
{
    return CommonRepresentations::validClamp(value);
}

std::uint8_t clampsValue(std::uint8_t code)
{
    return CommonRepresentations::validClamp(code);
}

std::uint8_t mainsTypeCode(std::uint8_t value)
{
    return CommonRepresentations::frameCodeTable(value);
}

std::uint8_t mainsTypeValue(std::uint8_t code)
{
    return CommonRepresentations::frameCodeTable(code);
}

std::uint8_t nominalFrequencyCode(std::uint8_t value)
{
    return CommonRepresentations::fromCodeOf3(value);
}

std::uint8_t nominalFrequencyValue(std::uint8_t code)
{
    return CommonRepresentations::toCodeOf3(code);
}

std::uint8_t standardModeCode(RegistrationStandardMode value)
{
    return CommonRepresentations::fromCodeOf11(narrowCode(static_cast<std::int32_t>(value)));
}

RegistrationStandardMode standardModeValue(std::uint8_t code)
{
    return static_cast<RegistrationStandardMode>(CommonRepresentations::toCodeOf11(code));
}

std::uint8_t powerMethodCode(std::uint32_t value)
{
    return CommonRepresentations::fromFlagDefault1(narrowCode(value));
}

std::uint32_t powerMethodValue(std::uint8_t code)
{
    return CommonRepresentations::toFlagDefault1(code);
}

std::uint8_t thdMethodCode(std::uint32_t value)
{
    return CommonRepresentations::fromFlagDefault0(narrowCode(value));
}

std::uint32_t thdMethodValue(std::uint8_t code)
{
    return CommonRepresentations::toFlagDefault0(code);
}

std::int32_t thdRangeValue(std::uint8_t code)
{
    return CommonRepresentations::toCode40To65(code);
}

std::uint8_t transientMethodCode(TransientMethod value)
{
    return CommonRepresentations::fromFlagOfGroup(value);
}

TransientMethod transientMethodValue(std::uint8_t code)
{
    return static_cast<TransientMethod>(CommonRepresentations::toFlagOfGroup(code));
}

std::uint8_t transientSamplingFrequencyCode(TransientSamplingFrequency value)
{
    return CommonRepresentations::fromCodeOf5(narrowCode(static_cast<std::uint32_t>(value)));
}

TransientSamplingFrequency transientSamplingFrequencyValue(std::uint8_t code)
{
    return static_cast<TransientSamplingFrequency>(CommonRepresentations::toCodeOf5(code));
}

} // namespace PqcFieldCodes
} // namespace OqtCommunication
