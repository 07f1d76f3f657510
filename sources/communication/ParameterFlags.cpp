#include "ParameterFlags.h"

#include "CommonRepresentationsFrameCodes.h"

namespace OqtCommunication {

namespace {

// Bit numbers of the flags word.
constexpr int kRegisterEventsBit = 0;
constexpr int kLogEventWaveformsBit = 1;
constexpr int kLogAverageWaveformsBit = 2;
constexpr int kThresholdValueBit = 3;
constexpr int kRegisterInstantaneousBit = 4;
constexpr int kRegisterAverageBit = 5;
constexpr int kRegisterMaximumBit = 6;
constexpr int kRegisterMinimumBit = 7;
constexpr int kMeasurementBaseBit = 8;
constexpr int kAuxiliaryCodeBit = 9;

constexpr std::uint16_t bitIf(bool set, int bit)
{
    return set ? static_cast<std::uint16_t>(1u << bit) : std::uint16_t{0};
}

constexpr std::uint8_t bitOf(std::uint16_t word, int bit)
{
    return static_cast<std::uint8_t>((word >> bit) & 1u);
}

} // namespace

ParameterFlags::ParameterFlags(bool registerEvents, bool logEventWaveforms,
                               bool logAverageWaveforms, RegistrationThresholdValues thresholdValue,
                               bool registerInstantaneous, bool registerAverage,
                               bool registerMaximum, bool registerMinimum,
                               HarmonicsBase measurementBase, std::uint8_t auxiliaryCode)
    : m_registerEvents(registerEvents)
    , m_logEventWaveforms(logEventWaveforms)
    , m_logAverageWaveforms(logAverageWaveforms)
    , m_thresholdValue(thresholdValue)
    , m_registerInstantaneous(registerInstantaneous)
    , m_registerAverage(registerAverage)
    , m_registerMaximum(registerMaximum)
    , m_registerMinimum(registerMinimum)
    , m_measurementBase(measurementBase)
    , m_auxiliaryCode(auxiliaryCode)
{
}

std::uint16_t ParameterFlags::toFrameWord() const
{
    // The three coded bits go through their tables, which refuse anything but 0 and 1.
    const unsigned char thresholdCode = CommonRepresentations::thresholdKindFlag(m_thresholdValue);
    const unsigned char baseCode = CommonRepresentations::measurementBaseFlag(m_measurementBase);
    const unsigned char auxiliaryCode = CommonRepresentations::parameterBit9Flag(m_auxiliaryCode);
    return static_cast<std::uint16_t>(bitIf(m_registerEvents, kRegisterEventsBit)
                                      | bitIf(m_logEventWaveforms, kLogEventWaveformsBit)
                                      | bitIf(m_logAverageWaveforms, kLogAverageWaveformsBit)
                                      | bitIf(thresholdCode != 0, kThresholdValueBit)
                                      | bitIf(m_registerInstantaneous, kRegisterInstantaneousBit)
                                      | bitIf(m_registerAverage, kRegisterAverageBit)
                                      | bitIf(m_registerMaximum, kRegisterMaximumBit)
                                      | bitIf(m_registerMinimum, kRegisterMinimumBit)
                                      | bitIf(baseCode != 0, kMeasurementBaseBit)
                                      | bitIf(auxiliaryCode != 0, kAuxiliaryCodeBit));
}

ParameterFlags ParameterFlags::fromFrameWord(std::uint16_t word)
{
    return ParameterFlags(
        bitOf(word, kRegisterEventsBit) != 0, bitOf(word, kLogEventWaveformsBit) != 0,
        bitOf(word, kLogAverageWaveformsBit) != 0,
        static_cast<RegistrationThresholdValues>(
            CommonRepresentations::thresholdKindFromFlag(bitOf(word, kThresholdValueBit))),
        bitOf(word, kRegisterInstantaneousBit) != 0, bitOf(word, kRegisterAverageBit) != 0,
        bitOf(word, kRegisterMaximumBit) != 0, bitOf(word, kRegisterMinimumBit) != 0,
        static_cast<HarmonicsBase>(
            CommonRepresentations::measurementBaseFromFlag(bitOf(word, kMeasurementBaseBit))),
        CommonRepresentations::parameterBit9FromFlag(bitOf(word, kAuxiliaryCodeBit)));
}

} // namespace OqtCommunication
