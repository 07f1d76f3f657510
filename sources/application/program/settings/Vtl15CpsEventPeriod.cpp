/*
 * Keeps a length and a pretrigger for each kind of event recording as whole counts of a step, and
 * works out limits and times on demand from the general section, the additional section and the
 * analyzer's capabilities. Setters store the raw count, and reads clamp it to the limits of the
 * moment, so a change of mode or frequency needs no rewrite of stored data. Length is settled
 * before pretrigger, whose limits mostly derive from the clamped length. Times are count times
 * step, and the step is NaN when the settings cannot give one.
 */
#include "Vtl15CpsEventPeriod.h"

#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15IpsRecordingCapabilities.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vtl15 {

const Vtl15IpsRecordingCapabilities* Vtl15CpsEventPeriod::recordingCapabilities() const
{
    // Capabilities held by this object take precedence over the general section's. They are looked
    // up on every call, and the result is null when neither source has them.
    if (m_recordingCapabilities != nullptr)
        return m_recordingCapabilities;
    return m_general != nullptr ? m_general->analyzerRecordingCapabilities() : nullptr;
}

bool Vtl15CpsEventPeriod::isSupported() const
{
    const Vtl15IpsRecordingCapabilities* capabilities = recordingCapabilities();
    // Unknown capabilities count as unsupported here, whereas isConfigurable() treats them as
    // configurable.
    return capabilities != nullptr && capabilities->areEventPeriodsConfigurable();
}

namespace {

constexpr double kPeriod50HzMs = 20.0;
constexpr double kPeriod60HzMs = 1000.0 / 60.0;
constexpr double kRmsStepMs = 100.0;
constexpr int kOscillogramPretriggerMinimum = 2;
constexpr int kOscillogramPretriggerMargin = 2;
constexpr double kTransientPretriggerLowFraction = 0.1;
constexpr double kTransientPretriggerHighFraction = 0.9;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Array positions of the data types and parameters.
const Vtl15CmgMap<int, int>& dataTypeIndex()
{
    // The values index the first dimension of m_counts, so a new data type needs both a row here
    // and room in that array.
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_Oscillogram), 0)
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_Rms), 1)
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_Transients), 2)
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_ControlSignals), 3);
    return table;
}

const Vtl15CmgMap<int, int>& parameterIndex()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Vtl15CpsEventPeriod::Parameter_Length), 0)
        << qMakePair(int(Vtl15CpsEventPeriod::Parameter_Pretrigger), 1);
    return table;
}

const Vtl15CmgMap<int, QString>& dataTypeNames()
{
    static const Vtl15CmgMap<int, QString> table = Vtl15CmgMap<int, QString>()
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_Oscillogram),
                     QStringLiteral("DTOscillogram"))
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_Rms), QStringLiteral("DTRms"))
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_Transients), QStringLiteral("DTTransients"))
        << qMakePair(int(Vtl15CpsEventPeriod::DataType_ControlSignals),
                     QStringLiteral("DTControlSignals"));
    return table;
}

// Index of a key, or -1.
int indexIn(const Vtl15CmgMap<int, int>& table, int key)
{
    const auto it = table.constFind(key);
    return it == table.constEnd() ? -1 : it.value();
}

} // namespace

Vtl15CpsEventPeriod::Vtl15CpsEventPeriod(const Vtl15CpsGeneral* general,
                                         const Vtl15CpsAdditional* additional, QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(general)
    , m_additional(additional)
{
}

Vtl15CpsEventPeriod& Vtl15CpsEventPeriod::operator=(const Vtl15CpsEventPeriod& other)
{
    // Only the raw counts are copied. The section pointers stay, so the same counts may read
    // differently here, and no signal is emitted.
    m_counts = other.m_counts;
    return *this;
}

QString Vtl15CpsEventPeriod::dataTypeName(int dataType)
{
    return dataTypeNames().value(dataType);
}

int Vtl15CpsEventPeriod::dataTypeFromName(const QString& name)
{
    // Linear search with an exact, case-sensitive match; -1 means no data type has that name.
    for (auto it = dataTypeNames().constBegin(); it != dataTypeNames().constEnd(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

void Vtl15CpsEventPeriod::setEventPeriodValue(int dataType, int parameter, int count)
{
    const int type = indexIn(dataTypeIndex(), dataType);
    if (type < 0) {
        qWarning() << "Invalid dataType";
        return;
    }
    const int param = indexIn(parameterIndex(), parameter);
    if (param < 0) {
        qWarning() << "Invalid parameter";
        return;
    }
    int& stored = m_counts[std::size_t(type)][std::size_t(param)];
    if (stored == count)
        return;
    // Stored without clamping, so a count outside the present limits survives: 3000 oscillogram
    // periods set for inrush at 50 Hz read as 50 in normal mode and as 3000 again once inrush
    // returns.
    stored = count;
    emit signalDataChanged();
}

// Both codes must already be valid, because the -1 of an unknown one would become a huge array
// index. A pretrigger read re-enters this method for the length; the recursion ends there because
// length limits never use the pretrigger.
int Vtl15CpsEventPeriod::clamped(int dataType, int parameter) const
{
    const int stored = m_counts[std::size_t(indexIn(dataTypeIndex(), dataType))]
                               [std::size_t(indexIn(parameterIndex(), parameter))];
    const QPair<int, int> limits = eventPeriodLimits(dataType, parameter);
    // Limits can arrive reversed or negative. An inrush oscillogram of length 0 has pretrigger
    // limits 0 and -2, which become 0 to 0, so the count read is 0.
    const int low = std::max(0, std::min(limits.first, limits.second));
    const int high = std::max(0, std::max(limits.first, limits.second));
    return std::min(std::max(stored, low), high);
}

int Vtl15CpsEventPeriod::eventPeriodValue(int dataType, int parameter) const
{
    if (indexIn(dataTypeIndex(), dataType) < 0) {
        qWarning() << "Invalid dataType";
        return 0;
    }
    if (indexIn(parameterIndex(), parameter) < 0) {
        qWarning() << "Invalid parameter";
        return 0;
    }
    return clamped(dataType, parameter);
}

bool Vtl15CpsEventPeriod::isConfigurable() const
{
    // False only when capabilities exist, which lets eventPeriodLimits() dereference them in its
    // fixed branch.
    return !recordingCapabilities() || recordingCapabilities()->areEventPeriodsConfigurable();
}

double Vtl15CpsEventPeriod::periodUnit() const
{
    const int code = m_general ? m_general->nominalFrequencyCode() : -1;
    if (code == 0 || code == 2)
        return kPeriod50HzMs;
    if (code == 1)
        return kPeriod60HzMs;
    qWarning() << "invalid frequency";
    return kNoValue;
}

double Vtl15CpsEventPeriod::eventPeriodUnit(int dataType) const
{
    switch (dataType) {
    case DataType_Oscillogram: return periodUnit();
    // RMS counts are 100 ms steps on configurable analyzers but mains periods otherwise: a count
    // of 15 is 1500 ms in the first case and 300 ms at 50 Hz in the second.
    case DataType_Rms: return isConfigurable() ? kRmsStepMs : periodUnit();
    case DataType_Transients:
        if (!recordingCapabilities())
            return kNoValue;
        return recordingCapabilities()->transientSamplePeriod(
            m_additional ? m_additional->transientsSamplingFrequency() : 0);
    case DataType_ControlSignals:
        return recordingCapabilities() ? recordingCapabilities()->controlSignalStep() : kNoValue;
    default: qWarning() << "invalid data type"; return kNoValue;
    }
}

double Vtl15CpsEventPeriod::eventPeriod(int dataType, int parameter) const
{
    // A NaN step makes the result NaN, even for a count of 0.
    return eventPeriodValue(dataType, parameter) * eventPeriodUnit(dataType);
}

void Vtl15CpsEventPeriod::setEventPeriod(int dataType, int parameter, double time)
{
    // The negated comparison also rejects a NaN step.
    const double unit = eventPeriodUnit(dataType);
    // A count must come from a finite quotient: a missing unit or time would otherwise turn
    // into an undefined integer conversion.
    if (!(unit > 0.0) || !std::isfinite(unit) || !std::isfinite(time))
        return;
    // Rounds to the nearest step, halves away from zero: 210 ms at 20 ms per period is 10.5 and
    // stores 11.
    const double count = std::round(time / unit);
    // Tested while still a double, since converting an out-of-range value to int is undefined.
    if (count < double(std::numeric_limits<int>::min())
        || count > double(std::numeric_limits<int>::max()))
        return;
    setEventPeriodValue(dataType, parameter, int(count));
}

QPair<int, int> Vtl15CpsEventPeriod::lengthLimits(int dataType) const
{
    const bool dc = m_general && m_general->isDc();
    if (dataType == DataType_Oscillogram) {
        const bool inrush = m_general && m_general->isInrushStartMode();
        const int code = m_general ? m_general->nominalFrequencyCode() : -1;
        // Both frequencies span the same time: 6 to 60 periods at 60 Hz and 5 to 50 at 50 Hz are
        // 100 ms to 1 s, and the inrush maxima of 3600 and 3000 are both 60 s.
        if (code == 1)
            return inrush ? qMakePair(0, 3600) : qMakePair(6, 60);
        if (code == 0 || code == 2)
            return inrush ? qMakePair(0, 3000) : qMakePair(5, 50);
        qWarning() << "invalid frequency";
        return qMakePair(0, 0);
    }
    if (!recordingCapabilities())
        return qMakePair(0, 0);
    return recordingCapabilities()->eventLengthLimits(dataType, dc);
}

QPair<int, int> Vtl15CpsEventPeriod::pretriggerLimits(int dataType) const
{
    const bool dc = m_general && m_general->isDc();
    if (dataType == DataType_Oscillogram) {
        const bool inrush = m_general && m_general->isInrushStartMode();
        // The clamped length is used, not the stored one: a stored 80 at 50 Hz outside inrush
        // counts as 50, giving a pretrigger of 2 to 48.
        const int length = clamped(DataType_Oscillogram, Parameter_Length);
        return qMakePair(inrush ? 0 : kOscillogramPretriggerMinimum,
                         length - kOscillogramPretriggerMargin);
    }
    if (dataType == DataType_Rms) {
        if (!recordingCapabilities())
            return qMakePair(0, 0);
        return recordingCapabilities()->rmsPretriggerLimits(clamped(DataType_Rms, Parameter_Length),
                                                            dc);
    }
    if (dataType == DataType_Transients) {
        const int length = clamped(DataType_Transients, Parameter_Length);
        // Between 10 and 90 percent of the length, rounded to whole counts: a length of 40 allows
        // 4 to 36.
        return qMakePair(int(std::lround(kTransientPretriggerLowFraction * length)),
                         int(std::lround(kTransientPretriggerHighFraction * length)));
    }
    qWarning() << "invalid data type";
    return qMakePair(0, 0);
}

QPair<int, int> Vtl15CpsEventPeriod::eventPeriodLimits(int dataType, int parameter) const
{
    if (indexIn(dataTypeIndex(), dataType) < 0) {
        qWarning() << "invalid data type";
        return qMakePair(0, 0);
    }
    if (indexIn(parameterIndex(), parameter) < 0) {
        qWarning() << "invalid parameter";
        return qMakePair(0, 0);
    }
    if (!isConfigurable()) {
        const int fixed = parameter == Parameter_Length
            ? recordingCapabilities()->fixedEventLength(dataType)
            : recordingCapabilities()->fixedEventPretrigger(dataType);
        // Equal limits make clamped() return the fixed count whatever is stored.
        return qMakePair(fixed, fixed);
    }
    return parameter == Parameter_Length ? lengthLimits(dataType) : pretriggerLimits(dataType);
}

DiscreteRange Vtl15CpsEventPeriod::eventPeriodRange(int dataType, int parameter) const
{
    const QPair<int, int> limits = eventPeriodLimits(dataType, parameter);
    const double unit = eventPeriodUnit(dataType);
    // The step doubles as the range's resolution, so limits of 5 and 50 periods at 50 Hz give 100
    // to 1000 ms in steps of 20.
    return DiscreteRange(limits.first * unit, limits.second * unit, unit);
}

} // namespace Vtl15
