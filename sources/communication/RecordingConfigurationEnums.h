#pragma once

#include <cstdint>

// The enumerations that a recording configuration and its frames carry. All values are explicit:
// they reach frames, settings and files. A value read from a frame or an analyzer may lie outside
// the listed enumerators and is kept as it is.

namespace OqtCommunication {

// Whether the event thresholds of a measurement group are absolute values or relative to the
// nominal value ("Absolute" 0, "Relative" 1).
enum RegistrationThresholdValues : std::uint8_t {
    RegistrationThresholdValues_Absolute = 0,
    RegistrationThresholdValues_Relative = 1
};

// What harmonic levels are referred to: the RMS value ("RMS") or the fundamental ("H01").
enum HarmonicsBase : std::uint8_t {
    HarmonicsBase_Rms = 0,
    HarmonicsBase_H01 = 1
};

// Sampling frequency of the transients recording (32-bit in memory, one byte in a frame).
enum TransientSamplingFrequency : std::uint32_t {
    TransientSamplingFrequency_Disabled = 0,
    TransientSamplingFrequency_10MHz = 1,
    TransientSamplingFrequency_5MHz = 2,
    TransientSamplingFrequency_1MHz = 3,
    TransientSamplingFrequency_500kHz = 4,
    TransientSamplingFrequency_100kHz = 5
};

// How transients are detected ("Threshold" 0, "RateOfRise" 1).
enum TransientMethod : std::uint8_t {
    TransientMethod_Threshold = 0,
    TransientMethod_RateOfRise = 1
};

// The norm a recording is evaluated against while the analyzer records (32-bit in memory, one
// byte in a frame).
enum class RegistrationStandardMode : std::int32_t {
    Disabled = 0,
    EN50160 = 1,
    Polish = 2,
    GOST = 3,
    IEEE_519 = 4,
    Chilean = 5,
    NEC22087 = 6,
    Microinstallations_1s = 7,
    Microinstallations_5s = 8,
    Microinstallations_10s = 9,
    Microinstallations_30s = 10
};

} // namespace OqtCommunication
