#pragma once

#include "RecordingConfigurationEnums.h"

#include <cstdint>

// Conversions between the coded properties of a recording configuration and their frame bytes
// or bits. xxxCode gives the frame code of a value (writing), xxxValue the value of a frame code
// (reading). Each is the identity on its table and differs only outside it:
//   averagingTime          1-18, 20, 21, 255; anything else throws std::out_of_range ("map::at")
//   startMode              1-4; anything else throws std::invalid_argument ("Invalid enum for
//                          conversion!" writing, "Invalid number for conversion!" reading)
//   clamps                 the valid clamp codes; anything else gives 0
//   mainsType              1-12 and 14-16; 13 and anything else give 0
//   nominalFrequency       0-2, else 0          standardMode          0-10, else 0
//   powerMethod            0-1, else 1          thdMethod             0-1, else 0
//   thdRange (reading)     40, 50, 65, else 40
//   transientMethod        0-1, else 0          transientSamplingFrequency  0-4, else 0
// A 32-bit value above 255 takes the table's fallback; it is never cut to its low byte.

namespace OqtCommunication {
namespace PqcFieldCodes {

std::uint8_t averagingTimeCode(std::uint8_t value);
std::uint8_t averagingTimeValue(std::uint8_t code);
std::uint8_t startModeCode(std::uint8_t value);
std::uint8_t startModeValue(std::uint8_t code);
std::uint8_t clampsCode(std::uint8_t value);
std::uint8_t clampsValue(std::uint8_t code);
std::uint8_t mainsTypeCode(std::uint8_t value);
std::uint8_t mainsTypeValue(std::uint8_t code);
std::uint8_t nominalFrequencyCode(std::uint8_t value);
std::uint8_t nominalFrequencyValue(std::uint8_t code);
std::uint8_t standardModeCode(RegistrationStandardMode value);
RegistrationStandardMode standardModeValue(std::uint8_t code);
std::uint8_t powerMethodCode(std::uint32_t value);
std::uint32_t powerMethodValue(std::uint8_t code);
std::uint8_t thdMethodCode(std::uint32_t value);
std::uint32_t thdMethodValue(std::uint8_t code);
std::int32_t thdRangeValue(std::uint8_t code);
std::uint8_t transientMethodCode(TransientMethod value);
TransientMethod transientMethodValue(std::uint8_t code);
std::uint8_t transientSamplingFrequencyCode(TransientSamplingFrequency value);
TransientSamplingFrequency transientSamplingFrequencyValue(std::uint8_t code);

} // namespace PqcFieldCodes
} // namespace OqtCommunication
