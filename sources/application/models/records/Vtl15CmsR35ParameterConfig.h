#pragma once

#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// The registration switches of one measurement group: whether events, waveforms and which
// statistics of the group's quantity are recorded, and two codes (threshold kind: 0 absolute,
// 1 relative; measurement base: 0 RMS, 1 fundamental) that the records only carry.
class Vtl15CmsR35ParameterConfig
{
public:
    Vtl15CmsR35ParameterConfig() = default;
    Vtl15CmsR35ParameterConfig(bool registerEvents, bool logEventWaveforms,
                               bool logAverageWaveforms, quint8 thresholdValue,
                               bool registerInstantaneous, bool registerAverage,
                               bool registerMaximum, bool registerMinimum, quint8 measurementBase);
    Vtl15CmsR35ParameterConfig(const Vtl15CmsR35ParameterConfig&) = default;
    Vtl15CmsR35ParameterConfig& operator=(const Vtl15CmsR35ParameterConfig&) = default;
    virtual ~Vtl15CmsR35ParameterConfig();

    virtual bool registerInstantaneous() const { return m_registerInstantaneous; }
    virtual bool registerAverage() const { return m_registerAverage; }
    virtual bool registerMaximum() const { return m_registerMaximum; }
    virtual bool registerMinimum() const { return m_registerMinimum; }

    bool registerEvents() const { return m_registerEvents; }
    void setRegisterEvents(bool value) { m_registerEvents = value; }
    bool logEventWaveforms() const { return m_logEventWaveforms; }
    void setLogEventWaveforms(bool value) { m_logEventWaveforms = value; }
    bool logAverageWaveforms() const { return m_logAverageWaveforms; }
    void setLogAverageWaveforms(bool value) { m_logAverageWaveforms = value; }
    quint8 thresholdValue() const { return m_thresholdValue; }
    void setThresholdValue(quint8 value) { m_thresholdValue = value; }
    void setRegisterInstantaneous(bool value) { m_registerInstantaneous = value; }
    void setRegisterAverage(bool value) { m_registerAverage = value; }
    void setRegisterMaximum(bool value) { m_registerMaximum = value; }
    void setRegisterMinimum(bool value) { m_registerMinimum = value; }
    quint8 measurementBase() const { return m_measurementBase; }
    void setMeasurementBase(quint8 value) { m_measurementBase = value; }

    // All nine fields.
    friend bool operator==(const Vtl15CmsR35ParameterConfig& a,
                           const Vtl15CmsR35ParameterConfig& b);
    friend bool operator!=(const Vtl15CmsR35ParameterConfig& a, const Vtl15CmsR35ParameterConfig& b)
    {
        return !(a == b);
    }

private:
    bool m_registerEvents = false;
    bool m_logEventWaveforms = false;
    bool m_logAverageWaveforms = false;
    quint8 m_thresholdValue = 0;
    bool m_registerInstantaneous = false;
    bool m_registerAverage = false;
    bool m_registerMaximum = false;
    bool m_registerMinimum = false;
    quint8 m_measurementBase = 0;
};

// "[Vtl15::Vtl15CmsR35ParameterConfig]" and one line per field, each "true" or "false".
QDebug operator<<(QDebug debug, const Vtl15CmsR35ParameterConfig& config);

} // namespace Vtl15
