#include "ReportsDataCurrentHarmonics.h"

#include "Vtl15CmgMap.h"
#include "Vtl15Wire.h"

#include <QtCore/QtGlobal>

#include <cmath>
#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kHarmonicValues = std::size_t(ReportsDataCurrentHarmonics::kValueSlots)
    * ReportsDataCurrentHarmonics::kHarmonics * ReportsDataCurrentHarmonics::kPhaseSlots
    * ReportsDataCurrentHarmonics::kCheckKinds * kPowerClassSlots
    * ReportsDataCurrentHarmonics::kDays;

// Value kind -> slot; Minimum and every other kind use slot 0.
const Vtl15::Vtl15CmgMap<int, int>& valueSlotTable()
{
    static const Vtl15::Vtl15CmgMap<int, int> table = Vtl15::Vtl15CmgMap<int, int>()
        << qMakePair(int(InTolerance), 0) << qMakePair(int(Maximum), 1) << qMakePair(int(Time), 2);
    return table;
}

// Phase -> slot; the total shares the slot of L1, any other phase uses slot 0.
const Vtl15::Vtl15CmgMap<int, int>& phaseSlotTable()
{
    using namespace Vtl15;
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(Wire_None), 0) << qMakePair(int(Wire_L1), 0) << qMakePair(int(Wire_L2), 1)
        << qMakePair(int(Wire_L3), 2);
    return table;
}

bool dayInTable(int day)
{
    return day >= 0 && day < ReportsDataCurrentHarmonics::kDays;
}

bool harmonicInTable(int harmonic)
{
    return harmonic >= 0 && harmonic < ReportsDataCurrentHarmonics::kHarmonics;
}

} // namespace

ReportsDataCurrentHarmonics::ReportsDataCurrentHarmonics()
{
    for (auto& kind : m_tddValues) {
        for (auto& phase : kind)
            phase.fill(kNaN);
    }
    for (auto& phase : m_phaseEvaluated)
        phase.fill(true);
    for (auto* flags : {&m_harmonicDayFlags, &m_tddDayFlags}) {
        for (auto& phase : *flags) {
            for (auto& kind : phase)
                kind.fill(true);
        }
    }
}

ReportsDataCurrentHarmonics::~ReportsDataCurrentHarmonics() = default;

int ReportsDataCurrentHarmonics::phaseSlot(int phase)
{
    return phaseSlotTable().value(phase, 0);
}

int ReportsDataCurrentHarmonics::checkSlot(int checkKind)
{
    return checkKind >= 0 && checkKind < kCheckKinds ? checkKind : kCheckKinds - 1;
}

bool ReportsDataCurrentHarmonics::valueKey(int valueType, int phase, int day, int& valueSlot,
                                           int& phaseIndex)
{
    valueSlot = valueSlotTable().value(valueType, 0);
    if (valueSlot >= kValueSlots) {
        qWarning("value type index out of range");
        return false;
    }
    phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("wire index out of range");
        return false;
    }
    if (!dayInTable(day)) {
        qWarning("days index out of range");
        return false;
    }
    return true;
}

long long ReportsDataCurrentHarmonics::harmonicCell(int valueType, int harmonic, int phase,
                                                    int checkKind, int powerClass, int day) const
{
    int valueSlot = 0;
    int phaseIndex = 0;
    if (!valueKey(valueType, phase, day, valueSlot, phaseIndex))
        return -1;
    if (!harmonicInTable(harmonic)) {
        qWarning("index out of range");
        return -1;
    }
    if (!phaseRuleHolds(valueType, phase))
        return -1;
    long long index = valueSlot;
    index = index * kHarmonics + harmonic;
    index = index * kPhaseSlots + phaseIndex;
    index = index * kCheckKinds + checkSlot(checkKind);
    index = index * kPowerClassSlots + powerZeroIndex(powerClass);
    return index * kDays + day;
}

double ReportsDataCurrentHarmonics::harmonicValue(int valueType, int harmonic, int phase,
                                                  int checkKind, int powerClass, int day) const
{
    const long long index = harmonicCell(valueType, harmonic, phase, checkKind, powerClass, day);
    if (index < 0 || !m_harmonicValues)
        return kNaN;
    return (*m_harmonicValues)[std::size_t(index)];
}

void ReportsDataCurrentHarmonics::setHarmonicValue(double value, int valueType, int harmonic,
                                                   int phase, int checkKind, int powerClass,
                                                   int day)
{
    const long long index = harmonicCell(valueType, harmonic, phase, checkKind, powerClass, day);
    if (index < 0)
        return;
    if (!m_harmonicValues)
        m_harmonicValues = std::make_unique<std::vector<double>>(kHarmonicValues, kNaN);
    (*m_harmonicValues)[std::size_t(index)] = value;
}

CommonRepresentations::ToleranceRange
ReportsDataCurrentHarmonics::harmonicRange(int harmonic, int checkKind) const
{
    if (!harmonicInTable(harmonic)) {
        qWarning("current harmonics index out of range");
        return {};
    }
    return m_harmonicRanges[harmonic][checkSlot(checkKind)];
}

void ReportsDataCurrentHarmonics::setHarmonicRange(
    int harmonic, const CommonRepresentations::ToleranceRange& range, int checkKind)
{
    if (!harmonicInTable(harmonic)) {
        qWarning("current harmonics index out of range");
        return;
    }
    m_harmonicRanges[harmonic][checkSlot(checkKind)] = range;
}

bool ReportsDataCurrentHarmonics::isHarmonicValid(int valueType, int harmonic, int phase,
                                                  int checkKind, int powerClass, int day) const
{
    switch (valueType) {
    case Maximum:
        return harmonicRange(harmonic, checkKind).upper()
            >= harmonicValue(Maximum, harmonic, phase, checkKind, powerClass, day);
    case Time: return true;
    case InTolerance:
        // The required share is kept for day 0 only.
        return harmonicValue(Time, harmonic, Vtl15::Wire_None, checkKind, powerClass, 0)
            <= harmonicValue(InTolerance, harmonic, phase, checkKind, powerClass, day);
    default: qWarning("invalid value type"); return false;
    }
}

bool ReportsDataCurrentHarmonics::isHarmonicExcluded(int harmonic) const
{
    if (!m_skipHarmonicsWithoutLimit)
        return false;
    const double upper = harmonicRange(harmonic, 0).upper();
    return upper == 0.0 || std::isnan(upper);
}

bool ReportsDataCurrentHarmonics::allHarmonicsValid(int checkKind, int valueType,
                                                    const QList<int>& phases, int powerClass,
                                                    int day, int firstHarmonic,
                                                    int endHarmonic) const
{
    for (const int phase : phases) {
        for (int harmonic = firstHarmonic; harmonic < endHarmonic; ++harmonic) {
            if (isHarmonicValid(valueType, harmonic, phase, checkKind, powerClass, day)
                || !isPhaseEvaluated(phase, powerClass))
                continue;
            if (!std::isnan(harmonicValue(valueType, harmonic, phase, checkKind, powerClass, day)))
                return false;
        }
    }
    return true;
}

double ReportsDataCurrentHarmonics::minimumHarmonicValue(int valueType, int phase,
                                                         int harmonicCount, int checkKind,
                                                         int powerClass, int day) const
{
    if (valueType != InTolerance && valueType != Maximum) {
        qWarning("Invalis value type");
        return kNaN;
    }
    const int bound =
        harmonicCount >= 1 && harmonicCount <= kHarmonics - 1 ? harmonicCount : kHarmonics;
    double minimum = std::numeric_limits<double>::max();
    for (int harmonic = 1; harmonic < bound; ++harmonic) {
        if (isHarmonicExcluded(harmonic))
            continue;
        const double v = harmonicValue(valueType, harmonic, phase, checkKind, powerClass, day);
        if (!std::isnan(v) && v < minimum)
            minimum = v;
    }
    return minimum;
}

bool ReportsDataCurrentHarmonics::dayFlagKey(int phase, int day, bool& refusedAnswer,
                                             int& phaseIndex)
{
    phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("index out of range");
        refusedAnswer = false;
        return false;
    }
    if (!dayInTable(day)) {
        qWarning("days index out of range");
        refusedAnswer = true;
        return false;
    }
    return true;
}

bool ReportsDataCurrentHarmonics::harmonicDayFlag(int phase, int checkKind, int day) const
{
    bool refused = false;
    int phaseIndex = 0;
    if (!dayFlagKey(phase, day, refused, phaseIndex))
        return refused;
    return m_harmonicDayFlags[phaseIndex][checkSlot(checkKind)][day];
}

void ReportsDataCurrentHarmonics::setHarmonicDayFlag(bool flag, int phase, int checkKind, int day)
{
    bool refused = false;
    int phaseIndex = 0;
    if (dayFlagKey(phase, day, refused, phaseIndex))
        m_harmonicDayFlags[phaseIndex][checkSlot(checkKind)][day] = flag;
}

bool ReportsDataCurrentHarmonics::tddDayFlag(int phase, int checkKind, int day) const
{
    bool refused = false;
    int phaseIndex = 0;
    if (!dayFlagKey(phase, day, refused, phaseIndex))
        return refused;
    return m_tddDayFlags[phaseIndex][checkSlot(checkKind)][day];
}

void ReportsDataCurrentHarmonics::setTddDayFlag(bool flag, int phase, int checkKind, int day)
{
    bool refused = false;
    int phaseIndex = 0;
    if (dayFlagKey(phase, day, refused, phaseIndex))
        m_tddDayFlags[phaseIndex][checkSlot(checkKind)][day] = flag;
}

double ReportsDataCurrentHarmonics::tddValue(int valueType, int phase, int day) const
{
    int valueSlot = 0;
    int phaseIndex = 0;
    if (!valueKey(valueType, phase, day, valueSlot, phaseIndex)
        || !phaseRuleHolds(valueType, phase))
        return kNaN;
    return m_tddValues[valueSlot][phaseIndex][day];
}

void ReportsDataCurrentHarmonics::setTddValue(double value, int valueType, int phase, int day)
{
    int valueSlot = 0;
    int phaseIndex = 0;
    if (valueKey(valueType, phase, day, valueSlot, phaseIndex) && phaseRuleHolds(valueType, phase))
        m_tddValues[valueSlot][phaseIndex][day] = value;
}

bool ReportsDataCurrentHarmonics::isTddValid(int valueType, int phase, int day) const
{
    switch (valueType) {
    case Maximum: return m_tddRange.upper() >= tddValue(Maximum, phase, day);
    case Time: return true;
    case InTolerance:
        return tddValue(Time, Vtl15::Wire_None, 0) <= tddValue(InTolerance, phase, day);
    default: qWarning("invalid value type"); return false;
    }
}

bool ReportsDataCurrentHarmonics::allTddValid(int valueType, const QList<int>& phases,
                                              int powerClass, int day) const
{
    for (const int phase : phases) {
        if (isTddValid(valueType, phase, day) || !isPhaseEvaluated(phase, powerClass))
            continue;
        if (!std::isnan(tddValue(valueType, phase, day)))
            return false;
    }
    return true;
}

bool ReportsDataCurrentHarmonics::isPhaseEvaluated(int phase, int powerClass) const
{
    const int phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("wire index out of range");
        return false;
    }
    return m_phaseEvaluated[phaseIndex][powerZeroIndex(powerClass)];
}

void ReportsDataCurrentHarmonics::setPhaseEvaluated(bool evaluated, int phase, int powerClass)
{
    const int phaseIndex = phaseSlot(phase);
    if (phaseIndex >= kPhaseSlots) {
        qWarning("wire index out of range");
        return;
    }
    m_phaseEvaluated[phaseIndex][powerZeroIndex(powerClass)] = evaluated;
}

void ReportsDataCurrentHarmonics::selectTddLimit(double iscIl)
{
    for (auto it = m_tddClasses.constBegin(); it != m_tddClasses.constEnd(); ++it) {
        if (it.value().contains(iscIl)) {
            m_tddLimit = m_tddLimits.value(it.key(), 0.0);
            return;
        }
    }
}

double ReportsDataCurrentHarmonics::harmonicLimitFirst(int harmonic) const
{
    return m_harmonicLimitsFirst.value(harmonic, kNaN);
}

double ReportsDataCurrentHarmonics::harmonicLimitSecond(int harmonic) const
{
    return m_harmonicLimitsSecond.value(harmonic, kNaN);
}

} // namespace Reports
