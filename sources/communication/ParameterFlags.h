#pragma once

#include "RecordingConfigurationEnums.h"

#include <cstdint>

namespace OqtCommunication {

// The parameter flags of one measurement group of a recording configuration: what is recorded,
// which waveforms are logged and how thresholds and harmonics are referred. A plain value.
class ParameterFlags
{
public:
    ParameterFlags() = default;
    ParameterFlags(bool registerEvents, bool logEventWaveforms, bool logAverageWaveforms,
                   RegistrationThresholdValues thresholdValue, bool registerInstantaneous,
                   bool registerAverage, bool registerMaximum, bool registerMinimum,
                   HarmonicsBase measurementBase, std::uint8_t auxiliaryCode);

    bool registerEvents() const { return m_registerEvents; }
    void setRegisterEvents(bool value) { m_registerEvents = value; }
    bool logEventWaveforms() const { return m_logEventWaveforms; }
    void setLogEventWaveforms(bool value) { m_logEventWaveforms = value; }
    bool logAverageWaveforms() const { return m_logAverageWaveforms; }
    void setLogAverageWaveforms(bool value) { m_logAverageWaveforms = value; }
    RegistrationThresholdValues thresholdValue() const { return m_thresholdValue; }
    void setThresholdValue(RegistrationThresholdValues value) { m_thresholdValue = value; }
    bool registerInstantaneous() const { return m_registerInstantaneous; }
    void setRegisterInstantaneous(bool value) { m_registerInstantaneous = value; }
    bool registerAverage() const { return m_registerAverage; }
    void setRegisterAverage(bool value) { m_registerAverage = value; }
    bool registerMaximum() const { return m_registerMaximum; }
    void setRegisterMaximum(bool value) { m_registerMaximum = value; }
    bool registerMinimum() const { return m_registerMinimum; }
    void setRegisterMinimum(bool value) { m_registerMinimum = value; }
    HarmonicsBase measurementBase() const { return m_measurementBase; }
    void setMeasurementBase(HarmonicsBase value) { m_measurementBase = value; }
    std::uint8_t auxiliaryCode() const { return m_auxiliaryCode; }
    void setAuxiliaryCode(std::uint8_t value) { m_auxiliaryCode = value; }

    // The 16-bit flags word of a frame (bits 0-9; bits 10-15 are 0). Throws std::out_of_range
    // ("map::at") when thresholdValue, measurementBase or auxiliaryCode is neither 0 nor 1.
    std::uint16_t toFrameWord() const;
    // Reads a flags word; bits 10-15 are ignored. Never throws.
    static ParameterFlags fromFrameWord(std::uint16_t word);

    friend bool operator==(const ParameterFlags& a, const ParameterFlags& b)
    {
        return a.m_registerEvents == b.m_registerEvents
            && a.m_logEventWaveforms == b.m_logEventWaveforms
            && a.m_logAverageWaveforms == b.m_logAverageWaveforms
            && a.m_thresholdValue == b.m_thresholdValue
            && a.m_registerInstantaneous == b.m_registerInstantaneous
            && a.m_registerAverage == b.m_registerAverage
            && a.m_registerMaximum == b.m_registerMaximum
            && a.m_registerMinimum == b.m_registerMinimum
            && a.m_measurementBase == b.m_measurementBase && a.m_auxiliaryCode == b.m_auxiliaryCode;
    }
    friend bool operator!=(const ParameterFlags& a, const ParameterFlags& b) { return !(a == b); }

private:
    bool m_registerEvents = false;
    bool m_logEventWaveforms = false;
    bool m_logAverageWaveforms = false;
    RegistrationThresholdValues m_thresholdValue = RegistrationThresholdValues_Relative;
    bool m_registerInstantaneous = false;
    bool m_registerAverage = false;
    bool m_registerMaximum = false;
    bool m_registerMinimum = false;
    HarmonicsBase m_measurementBase = HarmonicsBase_Rms;
    std::uint8_t m_auxiliaryCode = 0;
};

} // namespace OqtCommunication
