#include "OqtMeterRecordingConfiguration.h"

#include "Vtl15CegcR35Float.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

using Number = Vtl15CmgR35Consts::RegIntervalNumber;

constexpr int kLabelWidth = 23;
// What averagingTime() answers for a kind that has no averaging time.
constexpr Averaging kAveragingOfOtherKinds = Averaging_HalfPeriod;

const Vtl15CmsTimeInterval& sharedDefaultInterval()
{
    static const Vtl15CmsTimeInterval interval;
    return interval;
}

const Vtl15CmsR35Pretrigger& sharedDefaultPretrigger()
{
    static const Vtl15CmsR35Pretrigger pretrigger;
    return pretrigger;
}

template <typename K, typename V>
bool mapsEqual(const Vtl15CmgMap<K, V>& a, const Vtl15CmgMap<K, V>& b)
{
    if (a.size() != b.size())
        return false;
    for (auto left = a.constBegin(), right = b.constBegin(); left != a.constEnd();
         ++left, ++right) {
        if (left.key() != right.key() || !(left.value() == right.value()))
            return false;
    }
    return true;
}

bool spansEqual(const OqtCommunication::ScheduleDateTime& a,
                const OqtCommunication::ScheduleDateTime& b)
{
    return a.yearWord == b.yearWord && a.month == b.month && a.day == b.day && a.hour == b.hour
        && a.minute == b.minute && a.second == b.second;
}

QByteArray label(const char* text)
{
    return QByteArray("\n") + QByteArray(text).leftJustified(kLabelWidth, ' ');
}

} // namespace

OqtMeterRecordingConfiguration::OqtMeterRecordingConfiguration()
{
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
        m_clamps.insert(wire, Clamps_None);
        m_voltageTransducers.insert(wire, Vtl15CmsR35Transducer());
        m_currentTransducers.insert(wire, Vtl15CmsR35Transducer());
    }
    // One new interval for all four: a new interval reads the clock, and four readings could
    // only differ by a tick.
    const Vtl15CmsTimeInterval interval;
    for (Number number :
         {Vtl15CmgR35Consts::RegIntervalNumber_1, Vtl15CmgR35Consts::RegIntervalNumber_2,
          Vtl15CmgR35Consts::RegIntervalNumber_3, Vtl15CmgR35Consts::RegIntervalNumber_4})
        m_registrationIntervals.insert(number, interval);
    m_pretriggers.insert(ValueKind_Waveforms, Vtl15CmsR35Pretrigger());
    m_pretriggers.insert(ValueKind_Rms, Vtl15CmsR35Pretrigger());
}

OqtMeterRecordingConfiguration&
OqtMeterRecordingConfiguration::operator=(const OqtMeterRecordingConfiguration& other)
{
    if (this == &other)
        return *this;
    // The groups are the only member whose copy allocates; copy them first so that a failure
    // leaves this configuration untouched. The other members are implicitly shared or plain.
    Vtl15CmsR35Groups groups(other.m_groups);
    m_pointName = other.m_pointName;
    m_nominalVoltage = other.m_nominalVoltage;
    m_nominalFrequency = other.m_nominalFrequency;
    m_mainsType = other.m_mainsType;
    m_clamps = other.m_clamps;
    m_voltageTransducers = other.m_voltageTransducers;
    m_currentTransducers = other.m_currentTransducers;
    m_averagingGeneral = other.m_averagingGeneral;
    m_averagingVoltage = other.m_averagingVoltage;
    m_averagingCurrent = other.m_averagingCurrent;
    m_hysteresisVoltageCurrent = other.m_hysteresisVoltageCurrent;
    m_hysteresisGeneral = other.m_hysteresisGeneral;
    m_startMode = other.m_startMode;
    m_registrationIntervals = other.m_registrationIntervals;
    m_pretriggers = other.m_pretriggers;
    m_flags = other.m_flags;
    m_groups.swap(groups);
    m_currentZeroing = other.m_currentZeroing;
    m_harmonics = other.m_harmonics;
    m_startTimeSpan = other.m_startTimeSpan;
    return *this;
}

OqtMeterRecordingConfiguration::~OqtMeterRecordingConfiguration() = default;

Vtl15CmsR35ConfigurationFlags& OqtMeterRecordingConfiguration::configurationFlags()
{
    return m_flags;
}

void OqtMeterRecordingConfiguration::setConfigurationFlags(
    const Vtl15CmsR35ConfigurationFlags& flags)
{
    m_flags = flags;
}

Vtl15CmsR35Groups& OqtMeterRecordingConfiguration::groups()
{
    return m_groups;
}

void OqtMeterRecordingConfiguration::setGroups(const Vtl15CmsR35Groups& groups)
{
    m_groups = groups;
}

Clamps OqtMeterRecordingConfiguration::clamps(Wire wire) const
{
    return m_clamps.value(wire, Clamps_None);
}

void OqtMeterRecordingConfiguration::setClamps(Wire wire, Clamps clamps)
{
    m_clamps.insert(wire, clamps);
}

const OqtMeterRecordingConfiguration::TransducerMap*
OqtMeterRecordingConfiguration::transducers(ValueKind kind) const
{
    switch (kind) {
    case ValueKind_Voltage: return &m_voltageTransducers;
    case ValueKind_Current: return &m_currentTransducers;
    default: return nullptr;
    }
}

Vtl15CmsR35Transducer OqtMeterRecordingConfiguration::transducer(ValueKind kind, Wire wire) const
{
    const TransducerMap* map = transducers(kind);
    return map ? map->value(wire) : Vtl15CmsR35Transducer();
}

void OqtMeterRecordingConfiguration::setTransducer(ValueKind kind, Wire wire,
                                                   const Vtl15CmsR35Transducer& transducer)
{
    if (kind == ValueKind_Voltage)
        m_voltageTransducers.insert(wire, transducer);
    else if (kind == ValueKind_Current)
        m_currentTransducers.insert(wire, transducer);
}

Averaging OqtMeterRecordingConfiguration::averagingTime(ValueKind kind) const
{
    switch (kind) {
    case ValueKind_General: return m_averagingGeneral;
    case ValueKind_Voltage: return m_averagingVoltage;
    case ValueKind_Current: return m_averagingCurrent;
    default: return kAveragingOfOtherKinds;
    }
}

void OqtMeterRecordingConfiguration::setAveragingTime(ValueKind kind, Averaging averaging)
{
    switch (kind) {
    case ValueKind_General: m_averagingGeneral = averaging; break;
    case ValueKind_Voltage: m_averagingVoltage = averaging; break;
    case ValueKind_Current: m_averagingCurrent = averaging; break;
    default: break;
    }
}

float OqtMeterRecordingConfiguration::hysteresis(ValueKind kind) const
{
    if (kind == ValueKind_General)
        return m_hysteresisGeneral;
    if (kind == ValueKind_VoltageCurrent)
        return m_hysteresisVoltageCurrent;
    return invalidFloat();
}

void OqtMeterRecordingConfiguration::setHysteresis(ValueKind kind, float hysteresis)
{
    if (kind == ValueKind_General)
        m_hysteresisGeneral = hysteresis;
    else if (kind == ValueKind_VoltageCurrent)
        m_hysteresisVoltageCurrent = hysteresis;
}

Vtl15CmsTimeInterval OqtMeterRecordingConfiguration::registrationInterval(Number number) const
{
    const auto found = m_registrationIntervals.constFind(number);
    return found == m_registrationIntervals.constEnd() ? sharedDefaultInterval() : found.value();
}

void OqtMeterRecordingConfiguration::setRegistrationInterval(Number number,
                                                             const Vtl15CmsTimeInterval& interval)
{
    m_registrationIntervals.insert(number, interval);
}

Vtl15CmsR35Pretrigger OqtMeterRecordingConfiguration::pretrigger(ValueKind kind) const
{
    const auto found = m_pretriggers.constFind(kind);
    return found == m_pretriggers.constEnd() ? sharedDefaultPretrigger() : found.value();
}

void OqtMeterRecordingConfiguration::setPretrigger(ValueKind kind,
                                                   const Vtl15CmsR35Pretrigger& pretrigger)
{
    m_pretriggers.insert(kind, pretrigger);
}

void OqtMeterRecordingConfiguration::setCurrentZeroing(const Vtl15CmsR35CurrentZeroing& zeroing)
{
    m_currentZeroing.setEnabled(zeroing.enabled());
    m_currentZeroing.setThreshold(zeroing.threshold());
}

void OqtMeterRecordingConfiguration::setStartTimeSpan(
    const OqtCommunication::ScheduleDateTime& span)
{
    m_startTimeSpan = span;
}

bool operator==(const OqtMeterRecordingConfiguration& a, const OqtMeterRecordingConfiguration& b)
{
    return a.m_pointName == b.m_pointName
        && Vtl15CegcR35Float::isEqual(a.m_nominalVoltage, b.m_nominalVoltage)
        && a.m_nominalFrequency == b.m_nominalFrequency && a.m_mainsType == b.m_mainsType
        && mapsEqual(a.m_clamps, b.m_clamps)
        && mapsEqual(a.m_voltageTransducers, b.m_voltageTransducers)
        && mapsEqual(a.m_currentTransducers, b.m_currentTransducers)
        && a.m_averagingGeneral == b.m_averagingGeneral
        && a.m_averagingVoltage == b.m_averagingVoltage
        && a.m_averagingCurrent == b.m_averagingCurrent
        && Vtl15CegcR35Float::isEqual(a.m_hysteresisVoltageCurrent, b.m_hysteresisVoltageCurrent)
        && Vtl15CegcR35Float::isEqual(a.m_hysteresisGeneral, b.m_hysteresisGeneral)
        && a.m_startMode == b.m_startMode
        && mapsEqual(a.m_registrationIntervals, b.m_registrationIntervals)
        && mapsEqual(a.m_pretriggers, b.m_pretriggers) && a.m_flags == b.m_flags
        && a.m_groups == b.m_groups && a.m_currentZeroing == b.m_currentZeroing
        && a.m_harmonics == b.m_harmonics && spansEqual(a.m_startTimeSpan, b.m_startTimeSpan);
}

QDebug operator<<(QDebug debug, const OqtMeterRecordingConfiguration& configuration)
{
    using Kind = OqtMeterRecordingConfiguration;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debug << "[Vtl15::Vtl15CmsR35Point]" << label("point name:").constData()
          << configuration.pointName() << label("nominal voltage:").constData()
          << configuration.nominalVoltage() << label("nominal frequency:").constData()
          << int(configuration.nominalFrequency()) << label("mains type:").constData()
          << int(configuration.mainsType());

    const struct
    {
        const char* text;
        Wire wire;
    } clampsLines[] = {{"clamps I1:", Wire_L1},
                       {"clamps I2:", Wire_L2},
                       {"clamps I3:", Wire_L3},
                       {"clamps N:", Wire_N}};
    for (const auto& line : clampsLines)
        debug << label(line.text).constData() << int(configuration.clamps(line.wire));

    const struct
    {
        const char* text;
        Kind::ValueKind kind;
        Wire wire;
    } transducerLines[] = {{"voltage transducer L1:", Kind::ValueKind_Voltage, Wire_L1},
                           {"voltage transducer L2:", Kind::ValueKind_Voltage, Wire_L2},
                           {"voltage transducer L3:", Kind::ValueKind_Voltage, Wire_L3},
                           {"voltage transducer NPE:", Kind::ValueKind_Voltage, Wire_PE},
                           {"current transducer L1:", Kind::ValueKind_Current, Wire_L1},
                           {"current transducer L2:", Kind::ValueKind_Current, Wire_L2},
                           {"current transducer L3:", Kind::ValueKind_Current, Wire_L3},
                           {"current transducer N:", Kind::ValueKind_Current, Wire_N}};
    for (const auto& line : transducerLines)
        debug << label(line.text).constData() << configuration.transducer(line.kind, line.wire);

    debug << label("averaging time general:").constData()
          << int(configuration.averagingTime(Kind::ValueKind_General))
          << label("averaging time voltage:").constData()
          << int(configuration.averagingTime(Kind::ValueKind_Voltage))
          << label("averaging time current:").constData()
          << int(configuration.averagingTime(Kind::ValueKind_Current))
          << label("histeresis vol/curr:").constData()
          << configuration.hysteresis(Kind::ValueKind_VoltageCurrent)
          << label("histeresis general:").constData()
          << configuration.hysteresis(Kind::ValueKind_General) << label("start mode:").constData()
          << int(configuration.startMode());

    const struct
    {
        const char* text;
        Number number;
    } intervalLines[] = {{"reg interval 1:", Vtl15CmgR35Consts::RegIntervalNumber_1},
                         {"reg interval 2:", Vtl15CmgR35Consts::RegIntervalNumber_2},
                         {"reg interval 3:", Vtl15CmgR35Consts::RegIntervalNumber_3},
                         {"reg interval 4:", Vtl15CmgR35Consts::RegIntervalNumber_4}};
    for (const auto& line : intervalLines)
        debug << label(line.text).constData() << configuration.registrationInterval(line.number);

    debug << label("pretrigger waveforms:").constData()
          << configuration.pretrigger(Kind::ValueKind_Waveforms)
          << label("pretrigger rms:").constData() << configuration.pretrigger(Kind::ValueKind_Rms)
          << label("flags:").constData() << configuration.configurationFlags()
          << label("groups:").constData() << configuration.groups()
          << label("current zeroing:").constData() << configuration.currentZeroing();
    return debug;
}

} // namespace Vtl15
