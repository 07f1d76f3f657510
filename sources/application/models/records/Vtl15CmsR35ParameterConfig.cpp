#include "Vtl15CmsR35ParameterConfig.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The threshold-value and measurement-base codes print as the switch they stand for: 0 (absolute,
// RMS) false, 1 (relative, fundamental) true. A code outside the table prints false.
const Vtl15CmgMap<quint8, bool>& codeSwitches()
{
    static const Vtl15CmgMap<quint8, bool> switches = Vtl15CmgMap<quint8, bool>()
        << qMakePair(quint8(0), false) << qMakePair(quint8(1), true);
    return switches;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

Vtl15CmsR35ParameterConfig::Vtl15CmsR35ParameterConfig(bool registerEvents, bool logEventWaveforms,
                                                       bool logAverageWaveforms,
                                                       quint8 thresholdValue,
                                                       bool registerInstantaneous,
                                                       bool registerAverage, bool registerMaximum,
                                                       bool registerMinimum, quint8 measurementBase)
    : m_registerEvents(registerEvents)
    , m_logEventWaveforms(logEventWaveforms)
    , m_logAverageWaveforms(logAverageWaveforms)
    , m_thresholdValue(thresholdValue)
    , m_registerInstantaneous(registerInstantaneous)
    , m_registerAverage(registerAverage)
    , m_registerMaximum(registerMaximum)
    , m_registerMinimum(registerMinimum)
    , m_measurementBase(measurementBase)
{
}

Vtl15CmsR35ParameterConfig::~Vtl15CmsR35ParameterConfig() = default;

bool operator==(const Vtl15CmsR35ParameterConfig& a, const Vtl15CmsR35ParameterConfig& b)
{
    return a.m_registerEvents == b.m_registerEvents
        && a.m_logEventWaveforms == b.m_logEventWaveforms
        && a.m_logAverageWaveforms == b.m_logAverageWaveforms
        && a.m_thresholdValue == b.m_thresholdValue
        && a.m_registerInstantaneous == b.m_registerInstantaneous
        && a.m_registerAverage == b.m_registerAverage && a.m_registerMaximum == b.m_registerMaximum
        && a.m_registerMinimum == b.m_registerMinimum && a.m_measurementBase == b.m_measurementBase;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35ParameterConfig& config)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CmsR35ParameterConfig]"
                    << "\n\tregister events:        " << boolText(config.registerEvents())
                    << "\n\tlog event waveforms:    " << boolText(config.logEventWaveforms())
                    << "\n\tlog average waveforms:  " << boolText(config.logAverageWaveforms())
                    << "\n\tthreshold value:        "
                    << boolText(codeSwitches().value(config.thresholdValue(), false))
                    << "\n\tregister instantaneous: " << boolText(config.registerInstantaneous())
                    << "\n\tregister avarage:       " << boolText(config.registerAverage())
                    << "\n\tregister maximum:       " << boolText(config.registerMaximum())
                    << "\n\tregister minimum:       " << boolText(config.registerMinimum())
                    << "\n\tmeasurement base:       "
                    << boolText(codeSwitches().value(config.measurementBase(), false));
    return debug;
}

} // namespace Vtl15
